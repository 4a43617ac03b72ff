# SPDX-License-Identifier: MIT
"""A private X session for driving numgen as a user would.

Each test gets its own Xvfb display with a session bus and openbox on it (or
with no window manager, for the system-call test of tests/robust), starts the
executable there, and talks to it only through the X server: XTEST key and
mouse events (xdotool), the clipboard (xclip), window properties and
geometry, screenshots (ImageMagick's import) and the process's exit code.

Every wait polls a condition against a deadline; nothing sleeps a fixed time.

Test programs in other languages get the same session from

    xsession.py serve WORKDIR

which starts it and writes the environment for the programs on it to
standard output (NAME=VALUE entries, each ended by a NUL byte, and one more
NUL after the last). A line "window-manager" on standard input starts
openbox and is answered "ok" (or "failed: why"); the end of standard input
ends the session.
"""

import argparse
import os
import select
import subprocess
import sys
import time

from Xlib import X, XK, Xatom, display, protocol
from Xlib.ext import xtest

HERE = os.path.dirname(os.path.abspath(__file__))
OPENBOX_RC = os.path.join(HERE, "openbox-rc.xml")
FONTS = os.path.join(HERE, "..", "support", "fonts.conf")

DEADLINE = float(os.environ.get("NUMGEN_E2E_DEADLINE", "15"))

# Frame convention of the program: the client area is the outer size less 8 x 27.
FRAME_W, FRAME_H = 8, 27


class Timeout(AssertionError):
    pass


def wait_for(what, probe, deadline=DEADLINE, interval=0.02, seen=None):
    """Polls probe() until it returns something truthy and returns that.
    seen(), when given, tells what there was instead on a timeout."""
    end = time.monotonic() + deadline
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            instead = f"; there was {seen()!r}" if seen else ""
            raise Timeout(f"timed out after {deadline:g} s waiting for {what}{instead}")
        time.sleep(interval)
        interval = min(interval * 1.5, 0.2)


def parse_cases_command(cases, folder_prefix=""):
    """The command line of a script of cases: CASE --exe EXE --out DIR, or
    --list, which prints the case names and ends the script.
    Returns the case's name, the executable and the case's own folder
    (NUMGEN_TEST_OUT when set, else DIR/<folder_prefix><case>), made."""
    parser = argparse.ArgumentParser()
    parser.add_argument("case", nargs="?", choices=sorted(cases))
    parser.add_argument("--exe")
    parser.add_argument("--out")
    parser.add_argument("--list", action="store_true", help="print the cases and exit")
    args = parser.parse_args()
    if args.list:
        print("\n".join(cases))
        sys.exit(0)
    if not (args.case and args.exe and args.out):
        parser.error("CASE, --exe and --out are needed")
    folder = os.environ.get("NUMGEN_TEST_OUT") or os.path.join(args.out,
                                                               folder_prefix + args.case)
    os.makedirs(folder, exist_ok=True)
    return args.case, args.exe, folder


def _free_display_numbers(start):
    for n in range(start, start + 400):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            yield n


def finish(faults):
    """Prints each fault and ends the script: exit code 0 with none, else 1."""
    for fault in faults:
        print("FAULT: " + fault)
    sys.exit(1 if faults else 0)


# What the user's environment may hold that would change the programs on the
# test display: another display server, Qt's scaling and style settings, an
# input method, the desktop's own session bus.
FOREIGN = ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XMODIFIERS",
           "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
           "GTK_IM_MODULE", "SESSION_MANAGER")


def clean_environment(workdir, display_name=None):
    """The environment for the programs on the display: a home and XDG
    directories of their own inside workdir (so that the user's Qt and
    window manager settings are not read), the test fonts only, the standard
    system directories, the locale that every Debian has (C.UTF-8; the
    user's language and formats would change Qt's texts and keyboard
    handling), and nothing of the desktop the tests were started from."""
    env = {k: v for k, v in os.environ.items()
           if k not in FOREIGN and not k.startswith(("QT_", "LC_")) and k != "LANGUAGE"}
    env["LANG"] = "C.UTF-8"
    dirs = {"HOME": "home", "XDG_CONFIG_HOME": "config", "XDG_DATA_HOME": "data",
            "XDG_CACHE_HOME": "cache", "XDG_RUNTIME_DIR": "runtime"}
    for var, name in dirs.items():
        env[var] = os.path.join(workdir, name)
        os.makedirs(env[var], mode=0o700, exist_ok=True)
    env.update(XDG_CONFIG_DIRS="/etc/xdg", XDG_DATA_DIRS="/usr/local/share:/usr/share",
               FONTCONFIG_FILE=os.path.normpath(FONTS))
    env.pop("DISPLAY", None)
    if display_name:
        env["DISPLAY"] = display_name
    return env


def start_session_bus(env, log):
    """A dbus-daemon for the programs of one test, as every desktop has a
    session bus: returns the process and puts its address into env. Without
    any bus, libdbus would start one through dbus-launch (where dbus-x11 is
    installed) that outlives the program."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           env=env, stdout=subprocess.PIPE, stderr=log, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        bus.wait()
        raise RuntimeError("the session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    return bus


class Session:
    """Xvfb, a session bus and openbox on a free display; a context manager
    that tears them down. Without window_manager the display has no window
    manager at all."""

    def __init__(self, workdir, accessible=False, width=1024, height=768, window_manager=True,
                 depth=24):
        self.workdir = workdir
        self.depth = depth
        self.accessible = accessible
        self.window_manager = window_manager
        self.wm_running = False
        self.a11y = None
        self.size = (width, height)
        self.procs = []
        self.programs = []
        self.xvfb = None
        self.dpy = None
        self.name = None
        self.env = None

    def __enter__(self):
        os.makedirs(self.workdir, exist_ok=True)
        self._start_xvfb()
        self.env = clean_environment(self.workdir, self.name)
        self.dpy = display.Display(self.name)
        self.root = self.dpy.screen().root
        self._start_session_bus()
        if self.window_manager:
            self.start_window_manager()
        if self.accessible:
            self._start_accessibility()
        return self

    def __exit__(self, *exc):
        for program in self.programs:
            if program.poll() is None:
                program.kill()
                program.wait()
        if self.dpy is not None:
            self.dpy.close()
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        return False

    def _log(self, name):
        return open(os.path.join(self.workdir, name), "ab")

    def _start_xvfb(self):
        # Xvfb writes the display number to -displayfd once it accepts
        # connections, and exits if another server won the number meanwhile.
        start = 100 + os.getpid() % 300
        for n in _free_display_numbers(start):
            rfd, wfd = os.pipe()
            proc = subprocess.Popen(
                ["Xvfb", f":{n}", "-displayfd", str(wfd), "-noreset", "-nolisten", "tcp",
                 "-screen", "0", f"{self.size[0]}x{self.size[1]}x{self.depth}"],
                pass_fds=(wfd,), stdout=subprocess.DEVNULL, stderr=self._log("xvfb.log"))
            os.close(wfd)
            with os.fdopen(rfd) as ready:
                answered = select.select([ready], [], [], DEADLINE)[0]
                answer = ready.readline().strip() if answered else ""
            if answer == str(n):
                self.procs.append(proc)
                self.xvfb = proc
                self.name = f":{n}"
                return
            proc.kill()
            proc.wait()
        raise RuntimeError("no free X display number")

    def _start_session_bus(self):
        self.procs.append(start_session_bus(self.env, self._log("dbus.log")))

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

    def _start_accessibility(self):
        # Accessibility switched on the way a screen reader switches it on,
        # before the program starts.
        self.a11y = Accessibility(self.env["DBUS_SESSION_BUS_ADDRESS"])

    # --- X properties -----------------------------------------------------

    def atom(self, name):
        return self.dpy.intern_atom(name)

    def prop(self, window, name, kind=X.AnyPropertyType):
        self.dpy.sync()
        try:
            value = window.get_full_property(self.atom(name), kind)
        except Exception:  # the window may be gone already
            return None
        return None if value is None else value.value

    def text_prop(self, window, name):
        value = self.prop(window, name)
        if value is None:
            return None
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    def clients(self):
        ids = self.prop(self.root, "_NET_CLIENT_LIST", Xatom.WINDOW)
        return [self.dpy.create_resource_object("window", i) for i in (ids or [])]

    def active_window(self):
        ids = self.prop(self.root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW)
        return ids[0] if ids else None

    # --- tools ------------------------------------------------------------

    def run(self, *argv, stdin=None):
        return subprocess.run(argv, env=self.env, input=stdin, capture_output=True,
                              check=True, timeout=DEADLINE).stdout

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "20", *keys)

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

    def type(self, text):
        self.run("xdotool", "type", "--delay", "20", text)

    def click_at(self, x, y):
        """A left click at (x, y) on the root. openbox holds a click on a
        window until it has focused it and passes it on; keys sent in the
        meantime would reach the window first. So this returns once openbox
        has passed the click on. (xdotool exits after the server has carried
        out its requests.)"""
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")
        self.sync_window_manager()

    def screenshot(self, path, rect=None, settled=False):
        """Saves the screen (or the rectangle x, y, w, h of it) as path; when
        settled, first lets the window manager catch up (its frame drawn
        anew) and waits until two grabs in a row show the same pixels (the
        program done painting)."""
        crop = []
        if rect:
            x, y, w, h = rect
            crop = ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        if settled:
            self.sync_window_manager()
            last = [None]

            def steady():
                pixels = self.run("import", "-window", "root", *crop, "rgb:-")
                same, last[0] = pixels == last[0], pixels
                return same
            wait_for("the screen to settle", steady)
        self.run("import", "-window", "root", *crop, path)
        return path

    def pixels(self, rect, settled=False):
        """The pixels of the rectangle x, y, w, h of the screen; when settled,
        once two grabs in a row show the same."""
        x, y, w, h = rect

        def grab():
            return Pixels(w, h, self.run("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                                         "+repage", "-depth", "8", "rgb:-"))
        if not settled:
            return grab()
        last = [None]

        def steady():
            now = grab()
            same, last[0] = now == last[0], now
            return now if same else None
        return wait_for("the screen to settle", steady)

    def clipboard(self):
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env,
                                capture_output=True, timeout=DEADLINE)
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None

    def copied(self, marker):
        """Waits until the clipboard holds something other than marker."""
        return wait_for("a copy on the clipboard",
                        lambda: (lambda text: None if text in (None, marker) else text)(
                            self.clipboard()),
                        seen=self.clipboard)

    def offer_clipboard(self, data, target=None):
        """Puts the bytes data on the clipboard, offered as target when given."""
        # xclip forks and keeps owning the selection until someone else takes it.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"] + (["-t", target] if target else []),
                       env=self.env, input=data, check=True, timeout=DEADLINE,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def set_clipboard(self, text):
        self.offer_clipboard(text.encode())
        wait_for("our clipboard marker", lambda: self.clipboard() == text)

    def start(self, executable):
        program = Program(self, executable)
        self.programs.append(program)
        return program


class Pixels:
    """A grabbed rectangle of the screen: width x height pixels, 8-bit RGB."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def __eq__(self, other):
        return isinstance(other, Pixels) and (self.width, self.height, self.data) == (
            other.width, other.height, other.data)

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def differing(self, other):
        """How many pixels differ from those of a grab of the same size."""
        return sum(1 for i in range(0, len(self.data), 3) if self.data[i:i + 3] != other.data[i:i + 3])


class Window:
    """One top-level client window, with geometry as the X server reports it."""

    def __init__(self, session, xwin):
        self.s = session
        self.xwin = xwin
        self.id = xwin.id

    def title(self):
        return self.s.text_prop(self.xwin, "_NET_WM_NAME") or self.s.text_prop(self.xwin, "WM_NAME")

    def client_rect(self):
        """(x, y, width, height) of the client area on the root, from xwininfo."""
        out = self.s.run("xwininfo", "-id", str(self.id)).decode()
        fields = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def frame_extents(self):
        extents = self.s.prop(self.xwin, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
        return tuple(extents) if extents else (0, 0, 0, 0)  # left, right, top, bottom

    def outer_rect(self):
        """The frame's rectangle as the window manager draws it."""
        x, y, w, h = self.client_rect()
        left, right, top, bottom = self.frame_extents()
        return x - left, y - top, w + left + right, h + top + bottom

    def is_active(self):
        return self.s.active_window() == self.id

    def wait_active(self):
        wait_for(f"window {self.id:#x} to be active", self.is_active)

    def click(self, x, y):
        """A left click at client coordinates (x, y)."""
        cx, cy, _, _ = self.client_rect()
        self.s.click_at(cx + x, cy + y)

    def close(self):
        """Asks the window to close the way a window manager does (WM_DELETE_WINDOW)."""
        protocols = self.s.atom("WM_PROTOCOLS")
        event = protocol.event.ClientMessage(
            window=self.xwin, client_type=protocols,
            data=(32, [self.s.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        self.xwin.send_event(event)
        self.s.dpy.flush()

    def move(self, x, y):
        self.s.run("xdotool", "windowmove", str(self.id), str(x), str(y))


class Program:
    """The executable under test, started on the session's display."""

    def __init__(self, session, executable):
        self.s = session
        n = len(session.programs)
        self.log = os.path.join(session.workdir, f"numgen-{n}.log")
        with open(self.log, "wb") as log:
            self.proc = subprocess.Popen([executable], env=session.env, cwd=session.workdir,
                                         stdout=log, stderr=subprocess.STDOUT)
        self.pid = self.proc.pid

    def poll(self):
        return self.proc.poll()

    def kill(self):
        self.proc.kill()

    def wait(self, deadline=DEADLINE):
        try:
            return self.proc.wait(deadline)
        except subprocess.TimeoutExpired:
            raise Timeout(f"numgen (pid {self.pid}) did not exit within {deadline:g} s")

    def output(self):
        with open(self.log, "rb") as log:
            return log.read().decode("utf-8", "replace")

    def windows(self):
        """This process's managed top-level windows, in mapping order."""
        mine = []
        for xwin in self.s.clients():
            pid = self.s.prop(xwin, "_NET_WM_PID", Xatom.CARDINAL)
            if pid and pid[0] == self.pid:
                mine.append(Window(self.s, xwin))
        return mine

    def wait_window(self, title=None, exclude=()):
        """The first window of this process (with that title) that is not in exclude."""
        skip = {w.id for w in exclude}

        def probe():
            if self.poll() is not None:
                raise AssertionError(f"numgen exited with {self.poll()}:\n{self.output()}")
            for window in self.windows():
                if window.id not in skip and (title is None or window.title() == title):
                    return window
            return None
        return wait_for(f"a window titled {title!r}" if title else "a new window", probe,
                        seen=self.describe)

    def describe(self):
        """What there is to see of the program: its process state and the
        windows on the display, for a message when a wait fails."""
        try:
            with open(f"/proc/{self.pid}/wchan") as wchan:
                state = f"numgen waits in {wchan.read().strip() or 'nothing'}"
        except OSError:
            state = "numgen is gone"
        clients = [(hex(w.id), self.s.text_prop(w, "_NET_WM_NAME"),
                    self.s.prop(w, "_NET_WM_PID", Xatom.CARDINAL)) for w in self.s.clients()]
        mapped = sum(1 for w in self.s.root.query_tree().children
                     if w.get_attributes().map_state == X.IsViewable)
        return f"{state}; managed windows {clients}; {mapped} mapped at the root"


class Node:
    """One accessible object as AT-SPI shows it to a screen reader."""

    def __init__(self, role, name, states, text, children, label=None):
        self.role, self.name, self.states, self.text, self.children = (
            role, name, states, text, children)
        self.label = label  # the name of the label it is labelled by, if any

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find(self, role=None, name=None):
        """The nodes of that role and name, or labelled by a label of that name."""
        return [n for n in self.walk() if (role is None or n.role == role)
                and (name is None or name in (n.name, n.label))]

    def dump(self, depth=0):
        line = f"{'  ' * depth}{self.role} {self.name!r}"
        if self.text is not None:
            line += f" text={self.text!r}"
        line += f" {sorted(self.states)}"
        return "\n".join([line] + [c.dump(depth + 1) for c in self.children])


# The AT-SPI relation (AtspiRelationType) from a control to its label.
LABELLED_BY = 2

# AT-SPI state numbers (AtspiStateType) that the cases read.
STATES = {1: "active", 4: "checked", 7: "editable", 8: "enabled", 11: "focusable",
          12: "focused", 21: "resizable", 24: "sensitive", 25: "showing", 26: "single line",
          30: "visible", 39: "default", 41: "checkable", 43: "read only"}


class Accessibility:
    """The accessibility bus, read with python3-dbus like a screen reader does."""

    def __init__(self, session_address):
        import dbus
        self.dbus = dbus
        session = dbus.bus.BusConnection(session_address)
        launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
        dbus.Interface(launcher, "org.freedesktop.DBus.Properties").Set(
            "org.a11y.Status", "IsEnabled", True)
        self.bus = dbus.bus.BusConnection(dbus.Interface(launcher, "org.a11y.Bus").GetAddress())

    def _iface(self, name, path, interface):
        return self.dbus.Interface(self.bus.get_object(name, path, introspect=False), interface)

    def _node(self, name, path):
        acc = self._iface(name, path, "org.a11y.atspi.Accessible")
        props = self._iface(name, path, "org.freedesktop.DBus.Properties")
        bits = acc.GetState()
        states = {STATES.get(32 * word + bit, str(32 * word + bit))
                  for word, value in enumerate(bits) for bit in range(32) if value >> bit & 1}
        text = None
        if "org.a11y.atspi.Text" in acc.GetInterfaces():
            text = str(self._iface(name, path, "org.a11y.atspi.Text").GetText(0, -1))
        children = [self._node(str(n), str(p)) for n, p in acc.GetChildren()]
        labels = [target for kind, targets in acc.GetRelationSet() if kind == LABELLED_BY
                  for target in targets]
        label = str(self._iface(str(labels[0][0]), str(labels[0][1]),
                                "org.freedesktop.DBus.Properties").Get(
            "org.a11y.atspi.Accessible", "Name")) if labels else None
        return Node(str(acc.GetRoleName()), str(props.Get("org.a11y.atspi.Accessible", "Name")),
                    states, text, children, label)

    def application(self, pid):
        """The accessible tree of the process pid, or None while it has none."""
        registry = self._iface("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                               "org.a11y.atspi.Accessible")
        owner = self.dbus.Interface(self.bus.get_object("org.freedesktop.DBus",
                                                        "/org/freedesktop/DBus"),
                                    "org.freedesktop.DBus")
        for name, path in registry.GetChildren():
            try:
                if owner.GetConnectionUnixProcessID(name) == pid:
                    return self._node(str(name), str(path))
            except self.dbus.DBusException:
                continue  # an application that has just gone
        return None


def serve(workdir):
    """The session for a test program in another language (see the top)."""
    import signal
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # tear down on SIGTERM too
    out = sys.stdout.buffer
    with Session(workdir, window_manager=False) as session:
        out.write(b"".join(f"{k}={v}".encode() + b"\0" for k, v in session.env.items()) + b"\0")
        out.flush()
        for line in sys.stdin:
            if line.strip() == "window-manager":
                try:
                    session.start_window_manager()
                    answer = "ok"
                except Exception as error:  # told to the test, which fails with it
                    answer = f"failed: {error}"
            else:
                answer = f"failed: no such request {line.strip()!r}"
            out.write(answer.encode() + b"\n")
            out.flush()


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "serve":
        sys.exit(f"usage: {sys.argv[0]} serve WORKDIR")
    serve(sys.argv[2])
