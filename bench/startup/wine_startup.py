#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up benchmark of the Windows build under Wine: from the spawn of
`wine numgen.exe` to the first map of its window on an Xvfb display, and the
resident memory of its process then, for the program and for the floor (a
bare window of the window system's own, Win32Floor.cpp), side by side in one
run; and the size of numgen.exe.

    cmake --preset windows-release && cmake --build --preset windows-release
    PYTHONPATH=tests bench/startup/wine_startup.py [--runs N] [--build DIR]

DIR is the optimised Windows build tree (build/windows-release) that holds
numgen/numgen.exe and bench/startup/startup_floor_win32.exe. The programs
run in a prefix made from the template that the windows preset's build makes
(build/windows/wine/template; NUMGEN_WINE_TEMPLATE names another). The prefix's wineserver runs for
the whole benchmark, as it does on a desktop where Wine is in use; each run
ends its program with SIGKILL once the window is mapped.
"""
import argparse
import os
import select
import signal
import statistics
import sys
import tempfile
import time

from Xlib import X, display as xdisplay

from harness.display import start_xvfb
from harness.wine import TEMPLATE, WinePrefix

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WARM_UP_RUNS = 3
RUN_DEADLINE_S = 30
# The main window of each, by its caption: Wine maps other windows of a
# program too (numgen's task window, which shows nothing).
CAPTIONS = {"program": "Генератор случайных чисел ...", "floor": "Floor"}


class MapWatch:
    """Notes when a top-level window of a caption is mapped on the display:
    a client of its own listening to the root window's SubstructureNotify."""

    def __init__(self, display_name):
        self.dpy = xdisplay.Display(display_name)
        self.root = self.dpy.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.name = self.dpy.intern_atom("_NET_WM_NAME")
        self.utf8 = self.dpy.intern_atom("UTF8_STRING")
        self.dpy.sync()

    def fileno(self):
        return self.dpy.fileno()

    def caption(self, window):
        try:
            value = window.get_full_property(self.name, self.utf8)
        except Exception:  # a window that is gone again has no caption
            return None
        return value.value.decode("utf-8", "replace") if value else None

    def mapped(self, caption):
        """Whether a window with that caption was mapped among the events
        that have arrived."""
        seen = False
        while self.dpy.pending_events():
            event = self.dpy.next_event()
            if event.type == X.MapNotify and not event.override:
                seen = seen or self.caption(event.window) == caption
        return seen

    def drain(self):
        while self.dpy.pending_events():
            self.dpy.next_event()


def resident_kib(pid):
    """The process's peak resident memory so far (VmHWM), in KiB."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def run_once(prefix, exe, caption, watch):
    """Milliseconds from the spawn to the first mapped top-level window, and
    the peak resident memory then in MiB."""
    watch.drain()
    started = time.monotonic_ns()
    pid = os.posix_spawnp("wine", ["wine", exe], prefix.env, file_actions=[
        (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)])
    deadline = time.monotonic() + RUN_DEADLINE_S
    mapped = None
    while mapped is None:
        if time.monotonic() > deadline:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            sys.exit(f"{exe} showed no window in {RUN_DEADLINE_S} s")
        if select.select([watch], [], [], 0.05)[0] and watch.mapped(caption):
            mapped = (time.monotonic_ns() - started) / 1e6
    peak = resident_kib(pid) / 1024
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    return {"mapped": mapped, "peak": peak}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=30, help="measured runs of each")
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "windows-release"))
    args = parser.parse_args()
    programs = [("program", os.path.join(args.build, "numgen", "numgen.exe")),
                ("floor", os.path.join(args.build, "bench", "startup", "startup_floor_win32.exe"))]
    for _, exe in programs:
        if not os.path.isfile(exe):
            sys.exit(f"no {exe}: build the windows-release preset first")
    os.environ.setdefault(TEMPLATE, os.path.join(ROOT, "build", "windows", "wine", "template"))
    xvfb, display = start_xvfb((1280, 1024))
    scratch = tempfile.TemporaryDirectory(prefix="wine-startup-bench-")
    env = {k: v for k, v in os.environ.items() if k != "WAYLAND_DISPLAY"}
    env["DISPLAY"] = display
    prefix = WinePrefix(scratch.name, env)
    prefix.start_server()
    watch = MapWatch(display)
    results = {name: [] for name, _ in programs}
    try:
        for _ in range(WARM_UP_RUNS):
            for name, exe in programs:
                run_once(prefix, exe, CAPTIONS[name], watch)
        for i in range(args.runs):
            for name, exe in (programs if i % 2 == 0 else programs[::-1]):
                results[name].append(run_once(prefix, exe, CAPTIONS[name], watch))
    finally:
        prefix.close()
        xvfb.terminate()
        xvfb.wait()
        scratch.cleanup()

    def median(name, key):
        return statistics.median(run[key] for run in results[name])

    print(f"{args.runs} runs each under Wine on Xvfb {display}, nproc "
          f"{len(os.sched_getaffinity(0))}, load average {os.getloadavg()[0]:.1f}")
    print(f"{'':10}{'window mapped median':>22}{'min':>10}{'max':>10}{'peak RSS median':>18}")
    for name, _ in programs:
        times = [run["mapped"] for run in results[name]]
        print(f"{name:10}{median(name, 'mapped'):19.1f} ms{min(times):7.1f} ms{max(times):7.1f} ms"
              f"{median(name, 'peak'):14.1f} MiB")
    print(f"{'ratio':10}{median('program', 'mapped') / median('floor', 'mapped'):21.2f}x"
          f"{'':20}{median('program', 'peak') / median('floor', 'peak'):17.2f}x")
    print(f"numgen.exe: {os.path.getsize(programs[0][1])} bytes")


if __name__ == "__main__":
    main()
