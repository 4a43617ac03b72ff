#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up benchmark: from exec to the main window's first complete paint on
an Xvfb display, and the peak resident memory, for the program and for the
floor (the leanest Qt Widgets window like it), side by side in one run, with
the installed programs a user might start instead beside them.

    PYTHONPATH=tests bench/startup/startup.py [--runs N] [--no-build]

(tests/ holds the harness whose display it runs on).

Builds numgen_startup and startup_floor with the release preset, starts its
own Xvfb, runs each a few times to warm the caches, then N times in turns, and
prints the medians and the ratios program/floor.

The program and the floor report their own phases (QuitAfterFirstPaint.cpp).
The peers are timed from outside only, as whole processes: from the spawn to
the first map of a top-level window on the display, seen as a MapNotify on
the root window (SubstructureNotify); no window manager runs there, so a
window is mapped the moment its client asks. The peer is then ended
(SIGTERM to its process group) and its peak resident memory and CPU time are
the kernel's figures for the process. The same map time is taken for the
program and the floor too, for the column all rows share.
"""
import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from harness.display import start_xvfb

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(ROOT, "build", "release", "bench", "startup")
PROGRAMS = [("program", "numgen_startup"), ("floor", "startup_floor")]
# The programs a user might start instead: name, command line.
PEERS = [("xcalc", ["xcalc"]),
         ("galculator", ["galculator"]),
         ("zenity --entry", ["zenity", "--entry"]),
         ("kcalc", ["kcalc"]),
         ("gnome-calculator", ["gnome-calculator"])]
WARM_UP_RUNS = 3
RUN_DEADLINE_S = 30


def build():
    subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "release", "--target",
                    *[target for _, target in PROGRAMS]], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)


PHASES = [("application-ns", "exec to application object"),
          ("show-ns", "to window shown"),
          ("expose-ns", "to window exposed"),
          ("first-paint-ns", "to first paint flushed")]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


class MapWatch:
    """Notes when a top-level window is mapped on the display: a client of
    the display of its own (Xlib through ctypes), listening to the root
    window's SubstructureNotify events."""
    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

    def __init__(self, display_name):
        xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        for name in ("XSync",):
            getattr(xlib, name).argtypes = [ctypes.c_void_p, ctypes.c_int]
        for name in ("XConnectionNumber", "XPending"):
            getattr(xlib, name).argtypes = [ctypes.c_void_p]
        xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.xlib = xlib
        self.display = xlib.XOpenDisplay(display_name.encode())
        if not self.display:
            sys.exit(f"cannot open display {display_name}")
        xlib.XSelectInput(self.display, xlib.XDefaultRootWindow(self.display),
                          self.SUBSTRUCTURE_NOTIFY_MASK)
        xlib.XSync(self.display, 0)
        self.event = XEvent()

    def fileno(self):
        return self.xlib.XConnectionNumber(self.display)

    def mapped(self):
        """Whether a top-level window (not a menu or tooltip) has been
        mapped among the events that have arrived."""
        seen = False
        while self.xlib.XPending(self.display):
            self.xlib.XNextEvent(self.display, ctypes.byref(self.event))
            if self.event.type == self.MAP_NOTIFY and not self.event.xmap.override_redirect:
                seen = True
        return seen

    def drain(self):
        self.mapped()


def run_once(executable, env, watch):
    """Returns the milliseconds from exec to each phase's end, keyed as
    PHASES, "mapped" (its window, as the watch saw it), "peak" in MiB and
    "cpu", the process's CPU milliseconds."""
    watch.drain()
    read_end, write_end = os.pipe()
    started = time.monotonic_ns()
    pid = os.posix_spawn(executable, [executable], env,
                         file_actions=[(os.POSIX_SPAWN_DUP2, write_end, 1)])
    os.close(write_end)
    result = {}
    output = b""
    deadline = time.monotonic() + RUN_DEADLINE_S
    while True:
        waiting = [read_end] + ([watch] if "mapped" not in result else [])
        ready, _, _ = select.select(waiting, [], [], max(0, deadline - time.monotonic()))
        if not ready:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            sys.exit(f"{executable} did not finish its first paint in {RUN_DEADLINE_S} s")
        if watch in ready and watch.mapped():
            result["mapped"] = (time.monotonic_ns() - started) / 1e6
        if read_end not in ready:
            continue
        chunk = os.read(read_end, 4096)
        if not chunk:
            break
        output += chunk
    os.close(read_end)
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{executable} ended with {os.waitstatus_to_exitcode(status)}")
    # CPU time, all threads, to the end of the process: less swayed than
    # the wall clock by whatever else the machine runs.
    result["cpu"] = (usage.ru_utime + usage.ru_stime) * 1000
    for line in output.decode().splitlines():
        key, _, value = line.partition(" ")
        if key.endswith("-ns"):
            result.setdefault(key, (int(value) - started) / 1e6)
        elif key == "peak-kib":
            result["peak"] = int(value) / 1024  # the last report, at exit, counts
    missing = [key for key, _ in PHASES if key not in result] + \
        ([] if "peak" in result else ["peak-kib"])
    if "mapped" not in result:
        missing.append("a mapped window")
    if missing:
        sys.exit(f"{executable} did not report {', '.join(missing)}")
    return result


def end_group(pid):
    """Ends the process group led by pid: SIGTERM, then SIGKILL if it is
    still there after a grace time. Returns the leader's resource usage."""
    for sig, grace in ((signal.SIGTERM, 5), (signal.SIGKILL, RUN_DEADLINE_S)):
        try:
            os.killpg(pid, sig)
        except ProcessLookupError:
            pass
        end = time.monotonic() + grace
        while time.monotonic() < end:
            reaped, _, usage = os.wait4(pid, os.WNOHANG)
            if reaped:
                return usage
            time.sleep(0.005)
    sys.exit(f"process {pid} did not end")


def run_peer(argv, env, watch):
    """Runs a peer until its first top-level window is mapped and ends it.
    Returns "mapped" in milliseconds from the spawn, "peak" in MiB and "cpu"
    in milliseconds, or None when it showed no window in time."""
    watch.drain()
    started = time.monotonic_ns()
    pid = os.posix_spawnp(argv[0], argv, env, setsid=True, file_actions=[
        (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)])
    mapped = usage = None
    deadline = time.monotonic() + RUN_DEADLINE_S
    while mapped is None and usage is None and time.monotonic() < deadline:
        ready, _, _ = select.select([watch], [], [], 0.05)
        if ready and watch.mapped():
            mapped = (time.monotonic_ns() - started) / 1e6
        else:
            reaped, _, usage = os.wait4(pid, os.WNOHANG)
            usage = usage if reaped else None
    if usage is None:
        usage = end_group(pid)
    if mapped is None:
        return None
    return {"mapped": mapped, "peak": usage.ru_maxrss / 1024,
            "cpu": (usage.ru_utime + usage.ru_stime) * 1000}


def private_environment(display, scratch):
    """The environment every run gets: the display, and a runtime directory
    and a home of its own, which a peer may write its settings into."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("QT_") and k not in ("WAYLAND_DISPLAY",)}
    env["DISPLAY"] = display
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)  # as Qt wants it
    env["XDG_RUNTIME_DIR"] = runtime
    home = os.path.join(scratch, "home")
    env["HOME"] = home
    for key, path in (("XDG_CONFIG_HOME", ".config"), ("XDG_CACHE_HOME", ".cache"),
                      ("XDG_DATA_HOME", ".local/share"), ("XDG_STATE_HOME", ".local/state")):
        env[key] = os.path.join(home, path)
        os.makedirs(env[key])
    return env


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=40, help="measured runs of each (at least 20)")
    parser.add_argument("--no-build", action="store_true", help="use the executables as built")
    args = parser.parse_args()
    if args.runs < 20:
        parser.error("--runs: medians need at least 20 runs")
    if not args.no_build:
        build()

    peers = [(name, argv) for name, argv in PEERS if shutil.which(argv[0])]
    skipped = [(name, "not installed") for name, argv in PEERS if not shutil.which(argv[0])]
    xvfb, display = start_xvfb((1280, 1024))
    scratch = tempfile.TemporaryDirectory(prefix="startup-bench-")
    env = private_environment(display, scratch.name)
    watch = MapWatch(display)
    # Every row of the table, run the same way in every turn.
    rows = [(name, lambda target=target: run_once(os.path.join(BUILD, target), env, watch))
            for name, target in PROGRAMS]
    rows += [(name, lambda argv=argv: run_peer(argv, env, watch)) for name, argv in peers]
    results = {name: [] for name, _ in rows}
    try:
        for _ in range(WARM_UP_RUNS):
            for name, run in rows:
                if name not in dict(skipped) and run() is None:
                    skipped.append((name, f"showed no window within {RUN_DEADLINE_S} s"))
        rows = [(name, run) for name, run in rows if name not in dict(skipped)]
        for i in range(args.runs):
            # In turns, and each order half the time, so drift hits all alike.
            for name, run in (rows if i % 2 == 0 else rows[::-1]):
                results[name].append(run())
    finally:
        xvfb.terminate()
        xvfb.wait()
        scratch.cleanup()
    for name, _ in rows:
        if None in results[name]:
            skipped.append((name, "showed no window in a measured run"))
            del results[name]

    def median(name, key):
        return statistics.median(run[key] for run in results[name])

    def cell(name, key, unit, width):
        known = name in results and key in results[name][0]
        return f"{median(name, key):{width - len(unit) - 1}.1f} {unit}" if known else \
            f"{'-':>{width}}"

    total = PHASES[-1][0]
    print(f"{args.runs} runs each on Xvfb {display}, nproc {len(os.sched_getaffinity(0))}, "
          f"load average {os.getloadavg()[0]:.1f}")
    print(f"{'':18}{'first paint median':>19}{'min':>10}{'max':>10}"
          f"{'window mapped median':>22}{'peak RSS median':>17}{'CPU time median':>17}")
    for name in results:
        times = [run[total] for run in results[name]] if total in results[name][0] else []
        extremes = f"{min(times):7.1f} ms{max(times):7.1f} ms" if times else f"{'-':>10}{'-':>10}"
        print(f"{name:18}{cell(name, total, 'ms', 19)}{extremes}{cell(name, 'mapped', 'ms', 22)}"
              f"{cell(name, 'peak', 'MiB', 17)}{cell(name, 'cpu', 'ms', 17)}")
        if name == "floor":
            def ratio(key):
                return median("program", key) / median("floor", key)
            print(f"{'ratio':18}{ratio(total):18.2f}x{'':20}"
                  + f"{ratio('mapped'):21.2f}x"
                  + f"{ratio('peak'):16.2f}x{ratio('cpu'):16.2f}x")
    for name, reason in skipped:
        print(f"{name:18}skipped: {reason}")
    print("targets: start-up within 1.10x of the floor, memory within 1.10x")
    print("peers: from the spawn to the first map of their window (MapNotify on the root, no "
          "window manager), then ended; peak RSS and CPU time of the process as the kernel "
          "counts them")
    print("\nMedian length of each phase:")
    print(f"{'':28}" + "".join(f"{name:>12}" for name, _ in PROGRAMS))
    previous = None
    for key, label in PHASES:
        row = []
        for name, _ in PROGRAMS:
            lengths = [run[key] - (run[previous] if previous else 0) for run in results[name]]
            row.append(statistics.median(lengths))
        print(f"{label:28}" + "".join(f"{value:9.1f} ms" for value in row))
        previous = key


if __name__ == "__main__":
    main()
