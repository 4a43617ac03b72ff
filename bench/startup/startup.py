#!/usr/bin/python3
"""Start-up benchmark: from exec to the main window's first complete paint on
an Xvfb display, and the peak resident memory, for the program and for the
floor (the leanest Qt Widgets window like it), side by side in one run.

    bench/startup/startup.py [--runs N] [--no-build]

Builds numgen_startup and startup_floor with the release preset, starts its
own Xvfb, runs each a few times to warm the caches, then N times in turns, and
prints the medians and the ratios program/floor.
"""
import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(ROOT, "build", "release", "bench", "startup")
PROGRAMS = [("program", "numgen_startup"), ("floor", "startup_floor")]
WARM_UP_RUNS = 3
RUN_DEADLINE_S = 30


def build():
    subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "release", "--target",
                    *[target for _, target in PROGRAMS]], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                            pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    ready, _, _ = select.select([read_end], [], [], RUN_DEADLINE_S)
    if not ready:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    display = os.read(read_end, 64).decode().strip()
    os.close(read_end)
    return xvfb, ":" + display


def run_once(executable, env):
    """Returns (milliseconds from exec to first paint, peak MiB)."""
    read_end, write_end = os.pipe()
    started = time.monotonic_ns()
    pid = os.posix_spawn(executable, [executable], env,
                         file_actions=[(os.POSIX_SPAWN_DUP2, write_end, 1)])
    os.close(write_end)
    output = b""
    deadline = time.monotonic() + RUN_DEADLINE_S
    while True:
        ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
        if not ready:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            sys.exit(f"{executable} did not finish its first paint in {RUN_DEADLINE_S} s")
        chunk = os.read(read_end, 4096)
        if not chunk:
            break
        output += chunk
    os.close(read_end)
    _, status, _ = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{executable} ended with {os.waitstatus_to_exitcode(status)}")
    painted, peak = None, None
    for line in output.decode().splitlines():
        key, _, value = line.partition(" ")
        if key == "first-paint-ns":
            painted = int(value)
        elif key == "peak-kib":
            peak = int(value)  # the last report, at exit, counts
    if painted is None or peak is None:
        sys.exit(f"{executable} reported no first paint")
    return (painted - started) / 1e6, peak / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=25, help="measured runs of each (at least 20)")
    parser.add_argument("--no-build", action="store_true", help="use the executables as built")
    args = parser.parse_args()
    if not args.no_build:
        build()

    xvfb, display = start_xvfb()
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("QT_") and k not in ("WAYLAND_DISPLAY",)}
    env["DISPLAY"] = display
    runtime_dir = tempfile.TemporaryDirectory(prefix="startup-bench-")
    env["XDG_RUNTIME_DIR"] = runtime_dir.name  # created 0700, as Qt wants it
    results = {name: ([], []) for name, _ in PROGRAMS}
    try:
        for _ in range(WARM_UP_RUNS):
            for _, target in PROGRAMS:
                run_once(os.path.join(BUILD, target), env)
        for i in range(args.runs):
            # In turns, and each order half the time, so drift hits both alike.
            order = PROGRAMS if i % 2 == 0 else PROGRAMS[::-1]
            for name, target in order:
                ms, mib = run_once(os.path.join(BUILD, target), env)
                results[name][0].append(ms)
                results[name][1].append(mib)
    finally:
        xvfb.terminate()
        xvfb.wait()
        runtime_dir.cleanup()

    print(f"{args.runs} runs each on Xvfb {display}, {os.cpu_count()} cores (nproc {len(os.sched_getaffinity(0))})")
    print(f"{'':10}{'start-up median':>17}{'min':>9}{'max':>9}{'peak RSS median':>18}")
    medians = {}
    for name, _ in PROGRAMS:
        times, peaks = results[name]
        medians[name] = (statistics.median(times), statistics.median(peaks))
        print(f"{name:10}{medians[name][0]:14.1f} ms{min(times):6.1f} ms{max(times):6.1f} ms"
              f"{medians[name][1]:14.1f} MiB")
    time_ratio = medians["program"][0] / medians["floor"][0]
    memory_ratio = medians["program"][1] / medians["floor"][1]
    print(f"{'ratio':10}{time_ratio:15.2f}x{'':18}{memory_ratio:15.2f}x"
          f"   (targets: 1.15x start-up, 1.10x memory)")


if __name__ == "__main__":
    main()
