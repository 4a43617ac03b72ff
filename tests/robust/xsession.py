"""A private Xvfb display and the program's windows on it, for the tests that
run the real program on an X server. Debian's python3-xlib only."""
import os
import select
import subprocess
import time

from Xlib import X, XK, Xatom, display as xdisplay
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

START_DEADLINE_S = 30


def wait_until(condition, deadline_s=START_DEADLINE_S):
    """Polls the condition until it holds (True) or the deadline passes (False)."""
    deadline = time.monotonic() + deadline_s
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.02)  # polling with a deadline
    return False


class Xvfb:
    def __init__(self):
        # Numbers of our own, away from the ones other suites start from; a
        # number another server takes at the same moment is skipped.
        first = 400 + os.getpid() % 200
        for number in range(first, first + 100):
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            read_end, write_end = os.pipe()
            process = subprocess.Popen(
                ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0",
                 "1024x768x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=[write_end], stderr=subprocess.DEVNULL)
            os.close(write_end)
            ready, _, _ = select.select([read_end], [], [], START_DEADLINE_S)
            answer = os.read(read_end, 64).decode().strip() if ready else ""
            os.close(read_end)
            if answer == str(number):
                try:
                    self.x = xdisplay.Display(f":{number}")
                except Exception:
                    process.kill()
                    process.wait()
                    continue
                self.process, self.number, self.name = process, answer, f":{number}"
                return
            process.kill()
            process.wait()
        raise RuntimeError("Xvfb did not start on any free display")

    def close(self):
        self.x.close()
        self.process.terminate()
        self.process.wait()

    def client_windows(self):
        """The viewable top-level windows that a client created (no window
        manager runs, so they are the root's children)."""
        found = []
        pid_atom = self.x.intern_atom("_NET_WM_PID")
        for window in self.x.screen().root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                if window.get_full_property(pid_atom, Xatom.CARDINAL) is None:
                    continue
                found.append(window)
            except Exception:  # the window went away meanwhile
                continue
        return found

    def wait_for_window(self, process, deadline_s=START_DEADLINE_S):
        """The largest viewable client window, once there is one, while the
        process that should open it runs."""
        deadline = time.monotonic() + deadline_s
        while time.monotonic() < deadline:
            if process.poll() is not None:
                raise RuntimeError(f"ended with {process.returncode} before a window appeared")
            windows = self.client_windows()
            if windows:
                def area(w):
                    g = w.get_geometry()
                    return g.width * g.height
                return max(windows, key=area)
            time.sleep(0.02)  # polling with a deadline
        raise RuntimeError("no window appeared")

    def picture(self, window):
        geometry = window.get_geometry()
        return window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap,
                                0xFFFFFFFF).data

    def press_keys(self, window, keysyms):
        """Focuses the window, as a window manager would, and types the keys
        through the XTEST extension."""
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()
        for keysym in keysyms:
            keycode = self.x.keysym_to_keycode(keysym)
            xtest.fake_input(self.x, X.KeyPress, keycode)
            xtest.fake_input(self.x, X.KeyRelease, keycode)
        self.x.sync()

    def wait_for_change(self, window, before, deadline_s=START_DEADLINE_S):
        return wait_until(lambda: self.picture(window) != before, deadline_s)

    def request_close(self, window):
        """What a window manager sends for the Close command: WM_DELETE_WINDOW."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        message = xevent.ClientMessage(window=window, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=0)
        self.x.sync()
