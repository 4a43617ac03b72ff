# SPDX-License-Identifier: MIT
"""openbox on a session's display: starting it, waiting until it has caught
up, and the chords that it binds."""

import os
import select
import subprocess
import time

from Xlib import X, XK, Xatom, protocol
from Xlib.ext import xtest

from harness.waits import DEADLINE, Timeout, wait_for

OPENBOX_RC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "openbox-rc.xml")


class WindowManager:
    """The window manager of a session (a part of Session)."""

    wm_running = False

    def start_window_manager(self):
        """Starts openbox and waits until it takes key and mouse input."""
        self.procs.append(subprocess.Popen(
            ["openbox", "--sm-disable", "--config-file", OPENBOX_RC], env=self.env,
            stdout=subprocess.DEVNULL, stderr=self._log("openbox.log")))
        self.wm_running = True
        # openbox claims the display (_NET_SUPPORTING_WM_CHECK) before it has
        # read its settings and grabbed its key bindings; it answers in its
        # event loop, which it enters after that.
        self.sync_window_manager("openbox to be ready for input")
        # The first key sent through XTEST switches the core keyboard to the
        # XTEST device, and the server tells every client that the keyboard
        # mapping changed. openbox then lets go of its key grabs and takes
        # them again: a chord that is the session's first keys (Alt+F4) could
        # come in between and reach the window. So the session makes that
        # switch itself, with a Shift press, and waits for openbox to be done.
        shift = self.dpy.keysym_to_keycode(XK.XK_Shift_L)
        xtest.fake_input(self.dpy, X.KeyPress, shift)
        xtest.fake_input(self.dpy, X.KeyRelease, shift)
        self.dpy.sync()
        self.sync_window_manager("openbox to take its keys again on the test keyboard")

    def sync_window_manager(self, what="the window manager to catch up"):
        """Waits until the window manager has handled every event that has
        reached it so far, such as a click that it holds until it has
        focused and raised the window. It answers a frame extents request
        from its event loop, in turn; the server carries out one client's
        requests in order, so once the answer is on our window, all it did
        before is done. Requests that come while it starts up are dropped:
        ask again."""
        if not self.wm_running:
            return
        probe = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        request, extents = self.atom("_NET_REQUEST_FRAME_EXTENTS"), self.atom("_NET_FRAME_EXTENTS")

        def answered():
            self.root.send_event(
                protocol.event.ClientMessage(window=probe, client_type=request, data=(32, [0] * 5)),
                event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
            return probe.get_full_property(extents, Xatom.CARDINAL)
        wait_for(what, answered)
        probe.destroy()
        self.dpy.sync()

    def window_manager_key(self, window, chord, presses=5):
        """Presses a chord that the window manager binds (alt+F4) while window
        has the focus, until the manager takes it. The session starts so that
        openbox holds its key grabs; should a press still reach the window
        itself, it is pressed again, up to presses times. Says where each
        press went on standard output; returns the number of presses."""
        keycode = self.dpy.keysym_to_keycode(XK.string_to_keysym(chord.split("+")[-1]))
        mask = X.KeyPressMask | X.FocusChangeMask | X.StructureNotifyMask
        window.change_attributes(event_mask=mask)
        self.dpy.sync()
        while self.dpy.pending_events():
            self.dpy.next_event()
        for press in range(1, presses + 1):
            self.key(chord)
            outcome = self._chord_outcome(window, keycode)
            print(f"{chord}, press {press}: {outcome}")
            if outcome != "received by the window":
                return press
        raise AssertionError(f"the window manager did not take {chord} in {presses} presses")

    def _chord_outcome(self, window, keycode):
        """Waits until the X server shows where the chord went: to the window
        manager's grab (the window loses the focus to it, or closes), or to
        the window itself (a key press of the chord's key)."""
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            if not self.dpy.pending_events():
                select.select([self.dpy], [], [], max(0.0, end - time.monotonic()))
                if not self.dpy.pending_events():
                    continue
            event = self.dpy.next_event()
            if getattr(event, "window", None) != window:
                continue
            if event.type == X.FocusOut and event.mode == X.NotifyGrab:
                return "taken by the window manager"
            if event.type in (X.UnmapNotify, X.DestroyNotify):
                return "the window closed"
            if event.type == X.KeyPress and event.detail == keycode:
                return "received by the window"
        raise Timeout(f"timed out after {DEADLINE:g} s waiting for the chord to arrive anywhere")
