#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""numgen on a Wayland desktop: the installed executable under a headless
weston of the test's own.

    wayland_e2e.py CASE --exe STAGE/bin/numgen --out DIR   (--list: the cases)

  xwayland  weston with XWayland, and both DISPLAY and WAYLAND_DISPLAY set:
            the window opens on the X server, with the application id as its
            window class, and is closed through it (WM_DELETE_WINDOW).
  native    weston alone, only WAYLAND_DISPLAY set: the window opens as a
            Wayland surface with the application id; the compositor's record
            of the program's requests shows it. The headless compositor has
            no input and no way to send a close of its own, so the case ends
            the program with SIGTERM, as a task manager does, which the
            program answers as a close of its window.
  scaled    weston alone with an output of scale 2: the window is the layout
            at 192 pixels per inch in the output's pixels, drawn at that
            scale, not enlarged by the compositor.

These two end with exit code 0. The compositor is each case's session.

  native_box, xwayland_box
            the box of the program's shell, which the headless compositor
            gives no way to bring up by input: a start-up failure of the
            shell's test program (NUMGEN_SHELL_CHILD) shows the fatal error
            box, natively and on XWayland. It asks for a dialog's frame, a
            size of its own that cannot change; closed, the program ends
            with exit code 1.
"""

import functools
import os
import re
import shutil
import signal
import socket as sockets
import subprocess
import tempfile

from Xlib import X, display, error, protocol

from harness.display import clean_environment, start_session_bus
from harness.numgen import CAPTION, client_size, desktop_entry, title_of
from harness.program import log_text
from harness.runner import case, run_on_display
from harness.waits import DEADLINE, Timeout, wait_for


class Weston:
    """A headless weston on a socket in a runtime folder of its own. Its log
    records every request and event of its clients (the "proto" scope)."""

    def __init__(self, workdir, xwayland=False, scale=1):
        self.workdir = workdir
        self.xwayland = xwayland
        self.scale = scale
        self.runtime = None
        self.socket = "wayland-numgen"
        self.log = os.path.join(workdir, "weston.log")
        self.proc = None
        self.bus = None
        self.base_env = None
        self.x_display = None

    def __enter__(self):
        # The socket's path must fit a socket address (108 bytes), wherever
        # the build tree is.
        self.runtime = tempfile.mkdtemp(prefix="numgen-weston-")
        if os.path.exists(self.log):
            os.remove(self.log)
        argv = ["weston", "--backend=headless-backend.so", f"--socket={self.socket}",
                "--no-config", "--idle-time=0", f"--log={self.log}", "--logger-scopes=log,proto"]
        if self.xwayland:
            argv.append("--xwayland")
        if self.scale != 1:
            argv.append(f"--scale={self.scale}")
        # The programs get a home, fonts and session bus of their own, as on
        # the X displays of the harness.
        self.base_env = clean_environment(self.workdir)
        self.base_env["XDG_RUNTIME_DIR"] = self.runtime
        with open(os.path.join(self.workdir, "dbus.log"), "ab") as log:
            self.bus = start_session_bus(self.base_env, log)
        with open(os.path.join(self.workdir, "weston.out"), "wb") as out:
            self.proc = subprocess.Popen(argv, env=self.base_env, stdout=out,
                                         stderr=subprocess.STDOUT)
        socket = os.path.join(self.runtime, self.socket)
        wait_for("weston to accept clients", lambda: self._alive() and accepts(socket))
        if self.xwayland:
            # Weston listens for X clients on the first free display and
            # starts XWayland when the first one connects.
            number = wait_for("weston's X display", lambda: self._alive() and re.search(
                r"xserver listening on display :(\d+)", self.text()))
            self.x_display = ":" + number.group(1)
        return self

    def __exit__(self, *exc):
        for proc in (self.proc, self.bus):
            if proc and proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(DEADLINE)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)
        return False

    def leave_failure(self, folder):
        print(f"weston's log: {self.log}")

    def _alive(self):
        if self.proc.poll() is not None:
            raise AssertionError(f"weston exited with {self.proc.poll()}:\n{self.text()[-2000:]}")
        return True

    def text(self):
        return log_text(self.log)

    def requests(self, request, client=r"\S+"):
        """The arguments of every request of that name in the log, such as
        "xdg_toplevel.set_app_id", of every client or of the one given."""
        interface, name = request.split(".")
        pattern = rf"\] client {client} rq {interface}@\d+\.{name}\((.*)\)$"
        return re.findall(pattern, self.text(), re.M)

    def client(self, request, arguments):
        """The client that made that request with those arguments, as the log
        names it; None before it has."""
        interface, name = request.split(".")
        pattern = rf"\] client (\S+) rq {interface}@\d+\.{name}\({re.escape(arguments)}\)$"
        found = re.search(pattern, self.text(), re.M)
        return found and found.group(1)

    def environment(self, x11):
        env = dict(self.base_env, WAYLAND_DISPLAY=self.socket)
        # Qt's Wayland client library and Mesa's EGL keep some of what they
        # allocate until the process ends, which the sanitizer build's leak
        # check at exit reports. They are built without frame pointers: only
        # a full unwind shows the library that tests/sanitizer/lsan.supp
        # names.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        if x11:
            env["DISPLAY"] = self.x_display
        return env


def accepts(path):
    """Whether a socket listens at path."""
    with sockets.socket(sockets.AF_UNIX, sockets.SOCK_STREAM) as probe:
        try:
            probe.connect(path)
            return True
        except OSError:
            return False


def start(exe, env, workdir):
    log = open(os.path.join(workdir, "numgen.log"), "wb")
    return subprocess.Popen([exe], env=env, cwd=workdir, stdout=log, stderr=subprocess.STDOUT)


def output(workdir):
    with open(os.path.join(workdir, "numgen.log"), encoding="utf-8", errors="replace") as f:
        return f.read()


def finished(program, workdir):
    try:
        code = program.wait(DEADLINE)
    except subprocess.TimeoutExpired:
        raise Timeout(f"numgen did not end within {DEADLINE:g} s")
    assert code == 0, f"numgen ended with {code}:\n{output(workdir)}"


def x_windows_of(dpy, pid):
    """The X windows of the process pid anywhere in the tree, with their
    properties read."""
    pid_atom = dpy.intern_atom("_NET_WM_PID")
    name_atom = dpy.intern_atom("_NET_WM_NAME")
    found = []
    stack = [dpy.screen().root]
    while stack:
        window = stack.pop()
        try:
            stack.extend(window.query_tree().children)
            owner = window.get_full_property(pid_atom, X.AnyPropertyType)
            if owner and owner.value[0] == pid:
                name = window.get_full_property(name_atom, X.AnyPropertyType)
                viewable = window.get_attributes().map_state == X.IsViewable
                found.append((window, name.value.decode() if name else None, viewable))
        except error.BadWindow:
            continue  # gone while we looked
    return found


@case(session=functools.partial(Weston, xwayland=True))
def xwayland(weston, exe, workdir):
    _, desktop_id, _ = desktop_entry(exe)
    program = start(exe, weston.environment(x11=True), workdir)
    dpy = display.Display(weston.x_display)
    try:
        def window():
            if program.poll() is not None:
                raise AssertionError(f"numgen exited with {program.poll()}:\n{output(workdir)}")
            shown = [w for w, name, viewable in x_windows_of(dpy, program.pid)
                     if name == CAPTION and viewable]
            return shown[0] if shown else None
        main = wait_for("the window on XWayland", window, seen=lambda: x_windows_of(dpy, program.pid))
        wm_class = main.get_full_property(dpy.intern_atom("WM_CLASS"), X.AnyPropertyType)
        instance, window_class = wm_class.value.decode().split("\0")[:2]
        assert (instance, window_class) == (title_of(exe), desktop_id), f"WM_CLASS {wm_class.value!r}"
        # What the window keeps on X11: its icon and its task name.
        icon = main.get_full_property(dpy.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
        assert icon and tuple(icon.value[:2]) == (32, 32), "the window carries no 32 x 32 icon"
        icon_name = main.get_full_property(dpy.intern_atom("_NET_WM_ICON_NAME"), X.AnyPropertyType)
        assert icon_name and icon_name.value.decode() == title_of(exe), f"task name {icon_name}"
        # Nothing of the program reached weston as a Wayland window.
        assert f'"{desktop_id}"' not in weston.requests("xdg_toplevel.set_app_id"), \
            "the program opened a native Wayland window"
        protocols = dpy.intern_atom("WM_PROTOCOLS")
        main.send_event(protocol.event.ClientMessage(
            window=main, client_type=protocols,
            data=(32, [dpy.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0])))
        dpy.flush()
        finished(program, workdir)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        dpy.close()


@case(session=Weston)
def native(weston, exe, workdir):
    _, desktop_id, _ = desktop_entry(exe)
    program = start(exe, weston.environment(x11=False), workdir)
    try:
        def opened():
            if program.poll() is not None:
                raise AssertionError(f"numgen exited with {program.poll()}:\n{output(workdir)}")
            return (f'"{desktop_id}"' in weston.requests("xdg_toplevel.set_app_id") and
                    f'"{CAPTION}"' in weston.requests("xdg_toplevel.set_title"))
        wait_for("a Wayland window with the application id and the caption", opened,
                 seen=lambda: (weston.requests("xdg_toplevel.set_app_id"),
                               weston.requests("xdg_toplevel.set_title")))
        # The window is drawn: a buffer reaches the compositor after it.
        wait_for("the window's first buffer", lambda: re.search(
            r"set_app_id\(\"" + re.escape(desktop_id) + r"\"\)(?s:.*)rq wl_surface@\d+\.attach",
            weston.text()))
        program.send_signal(signal.SIGTERM)
        finished(program, workdir)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def start_failing_shell(env, workdir):
    """The shell's test program, whose main window fails as it is made."""
    child = os.environ["NUMGEN_SHELL_CHILD"]
    return subprocess.Popen([child], env=dict(env, SHELL_CHILD_SCENARIO="failing-form"), cwd=workdir,
                            stdout=open(os.path.join(workdir, "numgen.log"), "wb"),
                            stderr=subprocess.STDOUT)


def ended_with_one(program, workdir):
    try:
        code = program.wait(DEADLINE)
    except subprocess.TimeoutExpired:
        raise Timeout(f"the program did not end within {DEADLINE:g} s")
    assert code == 1, f"the program ended with {code}:\n{output(workdir)}"


@case(session=Weston)
def native_box(weston, exe, workdir):
    program = start_failing_shell(weston.environment(x11=False), workdir)
    try:
        wait_for("the box's buffer", lambda: re.search(
            r'set_title\("Application Error"\)(?s:.*)rq wl_surface@\d+\.attach', weston.text()))
        minimum = weston.requests("xdg_toplevel.set_min_size")
        maximum = weston.requests("xdg_toplevel.set_max_size")
        assert minimum and minimum == maximum and minimum[-1] != "0, 0", \
            f"the box may be resized: minimum {minimum}, maximum {maximum}"
        program.send_signal(signal.SIGTERM)
        ended_with_one(program, workdir)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


@case(session=functools.partial(Weston, scale=2))
def scaled(weston, exe, workdir):
    # Qt's own title bar, drawn into the window's surface, is left out, so
    # that the surface is the client area.
    env = dict(weston.environment(x11=False), QT_WAYLAND_DISABLE_WINDOWDECORATION="1")
    program = start(exe, env, workdir)
    try:
        # The compositor's own shell is a client too, with buffers of its own.
        client = wait_for("the program's window", lambda: program.poll() is None and weston.client(
            "xdg_toplevel.set_title", f'"{CAPTION}"'), seen=lambda: output(workdir))
        wait_for("the window's first buffer", lambda: program.poll() is None and weston.requests(
            "wl_surface.attach", re.escape(client)), seen=lambda: output(workdir))
        # A surface's size is in whole units of the output's scale, so an odd
        # length of the layout comes out one pixel longer.
        want = tuple(weston.scale * -(-length // weston.scale) for length in client_size(192))
        geometry = weston.requests("xdg_surface.set_window_geometry", re.escape(client))
        seen = tuple(weston.scale * int(v) for v in geometry[-1].split(",")[2:])
        assert seen == want, f"window {seen[0]} x {seen[1]} in the output's pixels, want {want}"
        scales = set(weston.requests("wl_surface.set_buffer_scale", re.escape(client)))
        assert scales == {str(weston.scale)}, f"buffer scales {scales}"
        buffers = [tuple(int(v) for v in args.split(",")[2:4])
                   for args in weston.requests("wl_shm_pool.create_buffer", re.escape(client))]
        assert buffers and buffers[0] == want, f"buffers {buffers}, want {want}"
        program.send_signal(signal.SIGTERM)
        finished(program, workdir)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


@case(session=functools.partial(Weston, xwayland=True))
def xwayland_box(weston, exe, workdir):
    program = start_failing_shell(weston.environment(x11=True), workdir)
    dpy = display.Display(weston.x_display)
    try:
        def box():
            if program.poll() is not None:
                raise AssertionError(f"exited with {program.poll()}:\n{output(workdir)}")
            shown = [w for w, name, viewable in x_windows_of(dpy, program.pid)
                     if name == "Application Error" and viewable]
            return shown[0] if shown else None
        window = wait_for("the box on XWayland", box, seen=lambda: x_windows_of(dpy, program.pid))
        types = window.get_full_property(dpy.intern_atom("_NET_WM_WINDOW_TYPE"), X.AnyPropertyType)
        types = [dpy.get_atom_name(a) for a in types.value] if types else []
        assert types[:1] == ["_NET_WM_WINDOW_TYPE_DIALOG"], f"window type {types}"
        hints = window.get_wm_normal_hints()
        assert (hints.min_width, hints.min_height) == (hints.max_width, hints.max_height) != (0, 0), \
            f"size hints {hints}"
        mwm = window.get_full_property(dpy.intern_atom("_MOTIF_WM_HINTS"), X.AnyPropertyType)
        assert mwm and not mwm.value[1] & (8 | 16) and not mwm.value[2] & (32 | 64), \
            f"Motif hints {list(mwm.value) if mwm else None}: minimise or maximise"
        protocols = dpy.intern_atom("WM_PROTOCOLS")
        window.send_event(protocol.event.ClientMessage(
            window=window, client_type=protocols,
            data=(32, [dpy.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0])))
        dpy.flush()
        ended_with_one(program, workdir)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        dpy.close()


if __name__ == "__main__":
    run_on_display()
