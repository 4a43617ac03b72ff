#!/usr/bin/python3
# SPDX-License-Identifier: MIT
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
    # A display number of our own, skipping any that another server holds.
    first = 600 + os.getpid() % 200
    for number in range(first, first + 100):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen",
                                 "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                                pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        ready, _, _ = select.select([read_end], [], [], RUN_DEADLINE_S)
        answer = os.read(read_end, 64).decode().strip() if ready else ""
        os.close(read_end)
        if answer == str(number):
            return xvfb, f":{number}"
        xvfb.kill()
        xvfb.wait()
    sys.exit("Xvfb did not start")


PHASES = [("application-ns", "exec to application object"),
          ("show-ns", "to window shown"),
          ("expose-ns", "to window exposed"),
          ("first-paint-ns", "to first paint flushed")]


def run_once(executable, env):
    """Returns the milliseconds from exec to each phase's end, keyed as
    PHASES, "peak" in MiB and "cpu", the process's CPU milliseconds."""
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
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{executable} ended with {os.waitstatus_to_exitcode(status)}")
    # CPU time, all threads, to the end of the process: less swayed than
    # the wall clock by whatever else the machine runs.
    result = {"cpu": (usage.ru_utime + usage.ru_stime) * 1000}
    for line in output.decode().splitlines():
        key, _, value = line.partition(" ")
        if key.endswith("-ns"):
            result.setdefault(key, (int(value) - started) / 1e6)
        elif key == "peak-kib":
            result["peak"] = int(value) / 1024  # the last report, at exit, counts
    missing = [key for key, _ in PHASES if key not in result] + \
        ([] if "peak" in result else ["peak-kib"])
    if missing:
        sys.exit(f"{executable} did not report {', '.join(missing)}")
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=40, help="measured runs of each (at least 20)")
    parser.add_argument("--no-build", action="store_true", help="use the executables as built")
    args = parser.parse_args()
    if args.runs < 20:
        parser.error("--runs: medians need at least 20 runs")
    if not args.no_build:
        build()

    xvfb, display = start_xvfb()
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("QT_") and k not in ("WAYLAND_DISPLAY",)}
    env["DISPLAY"] = display
    runtime_dir = tempfile.TemporaryDirectory(prefix="startup-bench-")
    env["XDG_RUNTIME_DIR"] = runtime_dir.name  # created 0700, as Qt wants it
    results = {name: [] for name, _ in PROGRAMS}
    try:
        for _ in range(WARM_UP_RUNS):
            for _, target in PROGRAMS:
                run_once(os.path.join(BUILD, target), env)
        for i in range(args.runs):
            # In turns, and each order half the time, so drift hits both alike.
            order = PROGRAMS if i % 2 == 0 else PROGRAMS[::-1]
            for name, target in order:
                results[name].append(run_once(os.path.join(BUILD, target), env))
    finally:
        xvfb.terminate()
        xvfb.wait()
        runtime_dir.cleanup()

    def median(name, key):
        return statistics.median(run[key] for run in results[name])

    total = PHASES[-1][0]
    print(f"{args.runs} runs each on Xvfb {display}, nproc {len(os.sched_getaffinity(0))}, "
          f"load average {os.getloadavg()[0]:.1f}")
    print(f"{'':10}{'start-up median':>17}{'min':>10}{'max':>10}{'peak RSS median':>18}"
          f"{'CPU time median':>18}")
    for name, _ in PROGRAMS:
        times = [run[total] for run in results[name]]
        print(f"{name:10}{median(name, total):14.1f} ms{min(times):7.1f} ms{max(times):7.1f} ms"
              f"{median(name, 'peak'):14.1f} MiB{median(name, 'cpu'):15.1f} ms")
    print(f"{'ratio':10}{median('program', total) / median('floor', total):15.2f}x{'':20}"
          f"{median('program', 'peak') / median('floor', 'peak'):15.2f}x"
          f"{median('program', 'cpu') / median('floor', 'cpu'):17.2f}x")
    print("targets: start-up within 1.15x of the floor, memory within 1.10x")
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
