# SPDX-License-Identifier: MIT
"""A private X session for driving numgen as a user would: Xvfb, a session
bus and openbox on a free display, and the programs started on it; a context
manager that tears them down. The session talks to the program only through
the X server."""

import os
import subprocess
import sys

from Xlib import display

from harness.accessibility import Accessibility
from harness.display import clean_environment, start_session_bus, start_xvfb
from harness.input import Input
from harness.program import Program
from harness.screen import Screen
from harness.waits import DEADLINE
from harness.window_manager import WindowManager
from harness.windows import Windows
from harness.wine import WinePrefix, is_windows_program


class Session(Windows, WindowManager, Input, Screen):
    """Xvfb, a session bus and openbox on a free display. Without
    window_manager the display has no window manager at all; with
    accessible, accessibility is switched on before any program starts."""

    def __init__(self, workdir, accessible=False, width=1024, height=768, window_manager=True,
                 depth=24):
        self.workdir = workdir
        self.depth = depth
        self.accessible = accessible
        self.window_manager = window_manager
        self.a11y = None
        self.size = (width, height)
        self.procs = []
        self.programs = []
        self.xvfb = None
        self.dpy = None
        self.name = None
        self.env = None
        self.wine = None
        self.dpi = 96

    def __enter__(self):
        os.makedirs(self.workdir, exist_ok=True)
        self.xvfb, self.name = start_xvfb(self.size, self.depth, self._log("xvfb.log"))
        self.procs.append(self.xvfb)
        self.env = clean_environment(self.workdir, self.name)
        self.dpy = display.Display(self.name)
        self.root = self.dpy.screen().root
        self.procs.append(start_session_bus(self.env, self._log("dbus.log")))
        if self.window_manager:
            self.start_window_manager()
        if self.accessible:
            # Switched on the way a screen reader switches it on, before the
            # program starts.
            self.a11y = Accessibility(self.env["DBUS_SESSION_BUS_ADDRESS"])
        return self

    def __exit__(self, *exc):
        for program in self.programs:
            if program.poll() is None:
                program.kill()
                program.wait()
        if self.wine is not None:
            self.wine.close()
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

    def leave_failure(self, folder):
        """What a failed case leaves for its reader: the screen in
        folder/fail.png and the output of every program it started."""
        self.screenshot(os.path.join(folder, "fail.png"))
        for program in self.programs:
            sys.stderr.write(f"--- numgen pid {program.pid} output:\n{program.output()}")

    def _log(self, name):
        return open(os.path.join(self.workdir, name), "ab")

    def run(self, *argv, stdin=None, env=None):
        """Runs a tool on the display and returns its standard output."""
        return subprocess.run(argv, env=env or self.env, input=stdin, capture_output=True,
                              check=True, timeout=DEADLINE).stdout

    def set_density(self, dpi):
        """The display's density for the programs started from now on: the X
        resource Xft.dpi, which Qt reads, and the Wine prefix's LogPixels."""
        self.dpi = dpi
        self.root.change_property(self.atom("RESOURCE_MANAGER"), self.atom("STRING"), 8,
                                  f"Xft.dpi:\t{dpi}\n".encode())
        self.dpy.sync()
        if self.wine is not None:
            self.wine.set_density(dpi)

    def start_wine(self):
        """The session's Wine prefix and its server, made at the first call."""
        if self.wine is None:
            self.wine = WinePrefix(self.workdir, self.env, self.dpi)
        self.wine.start_server()
        return self.wine

    def start(self, executable, launcher=None, **how):
        """Starts the executable on the display (see Program for how); a
        Windows program under Wine, in the session's prefix, started by the
        launcher (wine, or another command of Wine's) after how's prefix."""
        if is_windows_program(executable):
            wine = self.start_wine()
            how["env"] = dict(wine.env, **how.get("env", {}))
            how["prefix"] = (*how.get("prefix", ()), *(launcher or wine.launcher()))
        program = Program(self, executable, **how)
        self.programs.append(program)
        return program
