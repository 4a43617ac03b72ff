#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the real program under a ladder of starved limits, on a private
Xvfb display with openbox, and checks how each start ends.

    starved.py CASE --exe NUMGEN --out DIR   (--list: the cases)

stack   the stack limit (ulimit -s, soft and hard) from 16 KiB up to the
        default, and three soft limits with no hard limit;
memory  the address-space limit (ulimit -v) from below the smallest at which
        the libraries load up to above the one at which the window opens:
        both found first, then every rung in between, finer near the window.

Every start must end in one of: the main window (closed, then exit code 0),
the runtime-error box "Error" (closed, then 202), the fatal error box
"Application Error" (closed, then 1), exit code 255, or the dynamic loader's
refusal (127); within a few seconds, and never by a signal. An exit 127, or
under the address-space limit a signal, is the loader's when the process
ended before the loader called the program's first function of its own (its
debug log, LD_DEBUG=files, tells), whatever the loader said: that depends on
the libraries of the machine, and where memory runs out in some of its steps
the loader itself crashes. The ladder prints what the loader said, and runs
every page just below the smallest limit at which the program starts, where
the loader's last refusals lie. At the smallest
stacks the dynamic loader itself sometimes runs out of stack before any of
the program's code runs (the kernel puts the stack's start at a random
offset); the stack ladder runs under strace to tell that apart from a fault
of the program, and starts such a rung again. The runtime-error box's button
is checked to be a plain grey push button. Prints what every rung ended in;
the rungs' logs and traces are in DIR/rungs.
"""
import os
import re
import resource
import shutil
import subprocess
import time

from harness.numgen import CAPTION, plain_button
from harness.runner import case, run_on_display
from harness.waits import Timeout, wait_for

# How long a start may take to show how it ends, and a closed window to end.
RUNG_DEADLINE_S = 10
# Starts again of a rung whose loader ran out of stack, at most.
LOADER_RETRIES = 10

MAIN, RUNTIME, FATAL, NO_START, LOADER = (
    "main window", "runtime-error box, 202", "fatal error box, 1", "exit 255", "loader's refusal")
BOX_EXIT = {CAPTION: (MAIN, 0), "Error": (RUNTIME, 202), "Application Error": (FATAL, 1)}

KIB = 1024
STACK_RUNGS_KIB = [16, 20, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 256, 384, 512,
                   1024, 2048, 4096, 8192]
SOFT_ONLY_RUNGS_KIB = [16, 32, 64]
MEMORY_LOW, MEMORY_HIGH = 8 * 1024 * KIB, 1024 * 1024 * KIB
COARSE, FINE, PAGE = 512 * KIB, 64 * KIB, 4 * KIB
# Pages just below the smallest limit at which the libraries load, every one
# a rung: the loader runs out at a different step of its work on each.
LAST_REFUSALS = 32


class LoaderCrash(Exception):
    """The dynamic loader of an image ran out of stack before the program's
    code ran."""


def trace_phase(log_path, pid):
    """Where the traced process was when it ended: in the loader or in the
    program's code, of the first image or of the runtime-error box's."""
    phase = "first image's loader"
    with open(log_path, errors="replace") as log:
        for line in log:
            if not line.startswith(f"{pid} "):
                continue
            if "rt_sigaction(SIGSEGV" in line and "SA_ONSTACK" in line:
                phase = "first image"  # the program's fault handler is set up
            elif "execve(\"/proc/self/exe\"" in line or (
                    "<... execve resumed>" in line and phase == "first image"):
                if line.rstrip().endswith("= 0"):
                    phase = "box image's loader"
            elif "rt_sigprocmask(SIG_UNBLOCK, [SEGV]" in line:
                phase = "box image"  # the box mode has begun
    return phase


def loader_began_program(log_prefix, exe):
    """Whether the dynamic loader, by its debug logs (log_prefix.<pid>, one per
    process), went on to call a function of the program exe itself: the
    first is in its .preinit_array, then its initialisers, then its entry."""
    marks = tuple(f"{step}: {exe}" for step in ("calling preinit", "calling init",
                                                "transferring control"))
    folder, prefix = os.path.split(log_prefix)
    for name in os.listdir(folder):
        if name.startswith(prefix + "."):
            with open(os.path.join(folder, name), errors="replace") as log:
                if any(line.rstrip().endswith(marks) for line in log):
                    return True
    return False


def loader_wording(said, exe):
    """The loader's message without the program's path in front."""
    line = said.splitlines()[-1] if said else ""
    return line[len(exe) + 2:] if line.startswith(exe + ": ") else line


class Start:
    """One start of the program under a limit."""

    def __init__(self, s, work, exe, name, limit, traced):
        self.s, self.traced, self.exe = s, traced, exe
        self.output = os.path.join(work, f"{name}.log")
        self.trace = os.path.join(work, f"{name}.strace")
        self.loader_log = os.path.join(work, f"{name}.ld")
        prefix = ["prlimit", limit]
        if traced:
            prefix = ["strace", "-f", "-qq", "-o", self.trace, "-e",
                      "trace=execve,rt_sigaction,rt_sigprocmask", "-e", "signal=SIGSEGV",
                      *prefix]
        env = dict(s.env, LD_DEBUG="files", LD_DEBUG_OUTPUT=self.loader_log)
        program = s.start(exe, prefix=prefix, env=env, cwd=work, log=self.output)
        self.proc, self.started = program.proc, program.started
        self.pid = self.proc.pid if not traced else wait_for(
            "strace's first line", self._traced_pid, deadline=RUNG_DEADLINE_S)

    def _traced_pid(self):
        if not os.path.exists(self.trace):
            return None
        with open(self.trace) as log:
            first = log.readline()
        match = re.match(r"(\d+) ", first)
        return int(match.group(1)) if match else None

    def said(self):
        with open(self.output, "rb") as out:
            return out.read().decode("utf-8", "replace").strip()

    def wchan(self):
        try:
            with open(f"/proc/{self.pid}/wchan") as wchan:
                return wchan.read().strip()
        except OSError:
            return "gone"

    def ending(self):
        """(ending, seconds, remark) once the start has shown how it ends;
        raises AssertionError for an ending that is not allowed."""
        def shown():
            code = self.proc.poll()
            if code is not None:
                return ("exit", code)
            for window in self.s.windows_of(self.pid):
                if window.title() in BOX_EXIT:
                    return ("window", window)
            return None
        try:
            kind, what = wait_for("an ending", shown, deadline=RUNG_DEADLINE_S,
                                  seen=lambda: f"no window and no exit; it waits in {self.wchan()}")
        except Timeout as hang:
            self.proc.kill()
            self.proc.wait()
            raise AssertionError(f"hangs: {hang}")
        seconds = time.monotonic() - self.started
        if kind == "exit":
            return self._exited(what, seconds)
        title = what.title()
        ending, code = BOX_EXIT[title]
        remark = ""
        if ending == RUNTIME:
            button, coloured = plain_button(self.s.pixels(what.client_rect(), settled=True))
            if coloured:
                raise AssertionError(f"coloured pixels in the box's button {button}")
            remark = "plain OK"
        what.close()
        try:
            status = self.proc.wait(RUNG_DEADLINE_S)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise AssertionError(f"{title!r} closed, but the program did not end")
        if status != code:
            raise AssertionError(f"{title!r} closed, then exit status {status}, want {code}; "
                                 f"{self.said()[-300:]}")
        return ending, seconds, remark

    def _exited(self, code, seconds):
        said = self.said()
        if code == 255:
            return NO_START, seconds, said.splitlines()[-1] if said else ""
        if code == 127 or (code < 0 and not self.traced):
            how = f"exit status {code}" if code > 0 else f"killed by signal {-code}"
            if loader_began_program(self.loader_log, self.exe):
                raise AssertionError(f"{how} with no window after the program's code began: "
                                     f"{said[-300:]}")
            if code == 127:
                return LOADER, seconds, "127: " + loader_wording(said, self.exe)
            return LOADER, seconds, f"{how}, in the loader"
        if code < 0 and self.traced:
            phase = trace_phase(self.trace, self.pid)
            if phase.endswith("loader"):
                raise LoaderCrash(phase)
            raise AssertionError(f"killed by signal {-code} in the {phase}")
        raise AssertionError(f"exit status {code} with no window: {said[-300:]}")


def run_rung(s, work, exe, name, limit, traced=False, box_loader_may_crash=True):
    """(ending, seconds, remark, loaders that crashed) of one rung, started again
    while its loader runs out of stack."""
    crashes = []
    while True:
        start = Start(s, work, exe, f"{name}-{len(crashes)}", limit, traced)
        try:
            ending, seconds, remark = start.ending()
            return ending, seconds, remark, crashes
        except LoaderCrash as crash:
            if str(crash) == "box image's loader" and not box_loader_may_crash:
                raise AssertionError(f"the {crash} ran out of stack") from None
            crashes.append(str(crash))
            if len(crashes) > LOADER_RETRIES:
                raise AssertionError(f"the loader ran out of stack {len(crashes)} times in a row")


def stack_ladder(s, work, exe):
    soft, _ = resource.getrlimit(resource.RLIMIT_STACK)
    default = soft // KIB if soft != resource.RLIM_INFINITY else 8192
    rungs = [(f"{kib} KiB", f"--stack={kib * KIB}", True)
             for kib in sorted({k for k in STACK_RUNGS_KIB if k < default} | {default})]
    # With the hard limit left open the runtime-error box's image gets room
    # of its own, so its loader never runs short (the first image's may).
    rungs += [(f"{kib} KiB soft", f"--stack={kib * KIB}:unlimited", False)
              for kib in SOFT_ONLY_RUNGS_KIB]
    results, faults = [], []
    for label, limit, box_loader_may_crash in rungs:
        try:
            ending, seconds, remark, crashes = run_rung(
                s, work, exe, "stack-" + label.replace(" ", "-"), limit, traced=True,
                box_loader_may_crash=box_loader_may_crash)
            note = f"; started again after: the {', the '.join(crashes)} ran out of stack" if crashes else ""
            results.append(f"stack {label:>13}: {ending} after {seconds:.2f} s"
                           f"{' (' + remark + ')' if remark else ''}{note}")
        except AssertionError as fault:
            faults.append(f"stack {label}: {fault}")
            results.append(f"stack {label:>13}: FAULT {fault}")
    return results, faults


def memory_ladder(s, work, exe):
    cache = {}

    def ending_at(limit):
        if limit not in cache:
            cache[limit] = run_rung(s, work, exe, f"as-{limit // KIB}", f"--as={limit}")
        return cache[limit][0]

    def lowest(where, low, high, step=FINE):
        """The smallest limit in (low, high] at steps of step where
        where(ending) holds, given it does not hold at low and holds at high."""
        while high - low > step:
            middle = (low + high) // 2 // step * step
            if middle <= low:
                break
            if where(ending_at(middle)):
                high = middle
            else:
                low = middle
        return high

    faults = []
    try:
        if ending_at(MEMORY_LOW) != LOADER:
            faults.append(f"{MEMORY_LOW // KIB} KiB is expected to be too small to load")
        if ending_at(MEMORY_HIGH) != MAIN:
            faults.append(f"the window does not open at {MEMORY_HIGH // KIB} KiB")
        if faults:
            return [], faults
        loads = lowest(lambda e: e != LOADER, MEMORY_LOW, MEMORY_HIGH)
        loads = lowest(lambda e: e != LOADER, loads - FINE, loads, PAGE)
        opens = lowest(lambda e: e == MAIN, loads, MEMORY_HIGH)
    except AssertionError as fault:
        return [], [f"while looking for the ladder's ends: {fault}"]
    rungs = set(range(loads - 2 * COARSE, opens + 4 * COARSE, COARSE))
    rungs |= set(range(opens - 16 * FINE, opens + 16 * FINE, FINE))
    rungs |= {loads - FINE, loads, opens - FINE, opens}
    rungs |= set(range(loads - LAST_REFUSALS * PAGE, loads + PAGE, PAGE))
    results, rows = [], []
    for limit in sorted(rungs):
        try:
            ending, seconds, remark, _ = cache.get(limit) or run_rung(
                s, work, exe, f"as-{limit // KIB}", f"--as={limit}")
            rows.append((limit, ending, seconds, remark))
        except AssertionError as fault:
            faults.append(f"address space {limit // KIB} KiB: {fault}")
            rows.append((limit, "FAULT " + str(fault), 0.0, ""))
    results.append(f"the libraries load from {loads // KIB} KiB, the window opens from "
                   f"{opens // KIB} KiB; {len(rows)} rungs:")
    # Runs of one ending, with the slowest of them; the loader's refusals
    # with what the loader said, from the limit on which it said it.
    for run in runs_of(rows, lambda row: row[1]):
        slowest = max(row[2] for row in run)
        remark = run[0][3] if run[0][1] != LOADER else ""
        results.append(f"  {run[0][0] // KIB:>7} to {run[-1][0] // KIB:>7} KiB: {run[0][1]} "
                       f"({len(run)} rungs, slowest {slowest:.2f} s)"
                       f"{'; ' + remark if remark else ''}")
        if run[0][1] == LOADER:
            for said in runs_of(run, lambda row: row[3]):
                results.append(f"      from {said[0][0] // KIB:>7} KiB: {said[0][3]}")
    return results, faults


def runs_of(rows, key):
    """The rows cut into runs of one key."""
    runs = []
    for row in rows:
        if runs and key(runs[-1][0]) == key(row):
            runs[-1].append(row)
        else:
            runs.append([row])
    return runs


def climbed(ladder, s, exe, out):
    """Runs the ladder with its rungs' files in out/rungs, emptied first (a
    loader's log of an earlier run must not count); prints what every rung
    ended in and returns the faults."""
    work = os.path.join(out, "rungs")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    results, faults = ladder(s, work, exe)
    for line in results:
        print(line)
    return faults


@case()
def stack(s, exe, out):
    return climbed(stack_ladder, s, exe, out)


@case()
def memory(s, exe, out):
    return climbed(memory_ladder, s, exe, out)


if __name__ == "__main__":
    run_on_display()
