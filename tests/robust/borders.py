#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the real program in the surroundings a desktop session can give
it at its worst, on a private Xvfb display with openbox, and checks how each
start ends.

    borders.py CASE --exe NUMGEN --out DIR   (--list: the cases)

streams      standard streams closed, standard error a pipe nobody reads;
descriptors  a ladder of descriptor limits (ulimit -n);
data_size    a ladder of data-size limits (ulimit -d);
file_size    a file-size limit of 0 (ulimit -f) with a cold font cache;
wedged       a display that accepts the connection and never answers;
dying        a display whose connection is cut after the server's k-th
             message, for a ladder of k, and once the window is up;
depth        screens of 8 and 16 bits a pixel.

Each row of a case must end as its table says: the main window, which
answers a Start and then closes with exit code 0, or an exit code with a
line on standard error; within its deadline, and never by a signal. Prints
what every row ended in.
"""
import os
import re
import subprocess
import time

from harness.numgen import MainWindow
from harness.runner import case, run_on_display
from harness.session import Session
from harness.waits import Timeout, wait_for
from harness.xproxy import CutProxy, Wedged

HERE = os.path.dirname(os.path.abspath(__file__))

# How long a start may take to show how it ends: a window or an exit.
DEADLINE_S = 15
# The program gives a display this long to answer its set-up, then ends.
SET_UP_BOUND_S = 10

WINDOW = "window"
FONTS = os.path.normpath(os.path.join(HERE, "..", "support", "fonts.conf"))


def started(s, argv, env, streams=None):
    """The program started with a command (a prefix and the executable),
    environment and standard streams of the row's own."""
    return s.start(argv[-1], prefix=argv[:-1], env=env, stdin=subprocess.DEVNULL,
                   streams=streams)


def ending(s, program, deadline=DEADLINE_S):
    """("window", MainWindow) or ("exit", code) once the start shows which."""
    def shown():
        code = program.poll()
        if code is not None:
            return ("exit", code)
        return ("window", None) if program.windows() else None
    try:
        kind, code = wait_for("a window or an exit", shown, deadline=deadline,
                              seen=program.describe)
    except Timeout as hang:
        program.kill()
        program.wait()
        raise AssertionError(f"hangs: {hang}")
    return (kind, MainWindow(s, program) if kind == "window" else code)


def check(s, program, want, line=None, deadline=DEADLINE_S):
    """What the start ended in, as a row of the printed table; raises
    AssertionError where that is not want (WINDOW or an exit code), or
    where the last line of its output does not match line."""
    kind, what = ending(s, program, deadline)
    seconds = time.monotonic() - program.started
    if kind == "window":
        if want != WINDOW:
            program.kill()
            raise AssertionError(f"the main window opened, want exit {want}")
        # A window that shows can still be one that answers nothing.
        s.key("Return")
        value = what.result()
        if not value.isdigit():
            raise AssertionError(f"a Start was answered with {value!r}")
        what.win.close()
        code = program.wait()
        if code != 0:
            raise AssertionError(f"closed, then exit status {code}")
        return f"window, a Start drew {value}, closed: exit 0 ({seconds:.2f} s to the window)"
    said = program.output().strip().splitlines()
    last = said[-1] if said else ""
    if what < 0:
        raise AssertionError(f"killed by signal {-what}; {last!r}")
    if what != want:
        raise AssertionError(f"exit status {what}, want {want}; {last!r}")
    if line and not re.search(line, last):
        raise AssertionError(f"exit {what} with the line {last!r}, want one like {line!r}")
    return f"exit {what} after {seconds:.2f} s: {last}"


def run_rows(rows):
    """Runs (label, function) rows; prints each one's ending, returns the faults."""
    faults = []
    for label, row in rows:
        try:
            print(f"{label:>32}: {row()}")
        except AssertionError as fault:
            print(f"{label:>32}: FAULT {fault}")
            faults.append(f"{label}: {fault}")
    return faults


@case()
def streams(s, exe, out):
    """Standard streams closed, or standard error a pipe whose reader has
    gone: the program works as usual. Without XDG_RUNTIME_DIR, Qt has a
    warning to write at start-up."""
    env = {k: v for k, v in s.env.items() if k != "XDG_RUNTIME_DIR"}

    def closed():
        def close_standard():
            for fd in (0, 1, 2):
                os.close(fd)
        streams = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
                   "stderr": subprocess.DEVNULL, "preexec_fn": close_standard}
        return check(s, started(s, [exe], env, streams), WINDOW)

    def unread():
        reader, writer = os.pipe()
        os.close(reader)
        streams = {"stdin": subprocess.DEVNULL, "stdout": writer, "stderr": writer}
        try:
            program = started(s, [exe], env, streams)
        finally:
            os.close(writer)
        return check(s, program, WINDOW)

    return run_rows([("0, 1 and 2 closed", closed),
                     ("standard error read by nobody", unread)])


# (soft, hard) descriptor limits and the ending of each. The program needs
# 32 free descriptors to start, above the three standard ones; where the
# hard limit allows, it raises the soft one.
DESCRIPTOR_ROWS = [((4, 4), 255), ((7, 7), 255), ((8, 8), 255), ((9, 9), 255), ((34, 34), 255),
                   ((35, 35), WINDOW), ((9, 4096), WINDOW), ((4, 4096), WINDOW)]


@case()
def descriptors(s, exe, out):
    """ulimit -n: refused at once with a line that names the limit, or a
    start that works (the soft limit raised where the hard one allows)."""
    def row(soft, hard, want):
        line = rf"too few file descriptors to start \(ulimit -n {soft};"
        return lambda: check(s, started(s, ["prlimit", f"--nofile={soft}:{hard}", exe], s.env),
                             want, line)
    return run_rows([(f"ulimit -n {soft}, hard {hard}", row(soft, hard, want))
                     for (soft, hard), want in DESCRIPTOR_ROWS])


# Data-size limits in MiB and the ending of each: the program asks for
# 64 MiB of room besides what its libraries take.
DATA_ROWS = [(4, 255), (16, 255), (32, 255), (64, 255), (128, WINDOW)]


@case()
def data_size(s, exe, out):
    """ulimit -d: refused at once with the line for too little memory (not
    a missing thread or display), or a start that works."""
    def row(mib, want):
        return lambda: check(s, started(s, ["prlimit", f"--data={mib << 20}", exe], s.env),
                             want, r"not enough memory to start")
    return run_rows([(f"ulimit -d {mib} MiB", row(mib, want)) for mib, want in DATA_ROWS])


@case()
def file_size(s, exe, out):
    """ulimit -f 0 with a font cache that fontconfig wants to write: the
    write fails, the program works."""
    cold = os.path.join(out, "cold-cache")
    os.makedirs(cold, exist_ok=True)
    with open(FONTS) as fonts:
        config = fonts.read()
    # Only a cache folder of the test's own, empty, so the cache is written.
    config = re.sub(r"\s*<cachedir[^>]*>[^<]*</cachedir>", "", config)
    config = config.replace("<fontconfig>", f"<fontconfig>\n  <cachedir>{cold}</cachedir>")
    fonts_conf = os.path.join(out, "fonts-cold.conf")
    with open(fonts_conf, "w") as conf:
        conf.write(config)
    env = dict(s.env, FONTCONFIG_FILE=fonts_conf)
    return run_rows([("ulimit -f 0, cold font cache",
                      lambda: check(s, started(s, ["prlimit", "--fsize=0", exe], env), WINDOW))])


@case()
def wedged(s, exe, out):
    """A display that accepts the connection and never answers: the program
    ends once the set-up bound is over, with a line that names the display."""
    with Wedged() as wedged:
        env = dict(s.env, DISPLAY=wedged.name)
        program = started(s, [exe], env)
        line = rf'the X display "{re.escape(wedged.name)}" did not answer within'
        return run_rows([("a display that never answers",
                          lambda: check(s, program, 255, line, SET_UP_BOUND_S + DEADLINE_S))])


def proxied(s, proxy):
    """The environment for a program on the proxy's display. Qt is to do
    without shared memory, whose descriptors the proxy does not pass on."""
    return dict(s.env, DISPLAY=proxy.name, QT_XCB_NO_MITSHM="1")


# The server's messages after which the connection is cut: the set-up
# reply is the first, a start-up to the window takes about 380.
CUT_AFTER = [0, 1, 2, 3, 5, 7, 10, 15, 20, 34, 50, 100, 200, 300]


@case()
def dying(s, exe, out):
    """The display's connection cut after the server's k-th message, and
    once the window is up: the program ends with 255 and a line, whatever
    it was doing."""
    def cut_at(k):
        def row():
            with CutProxy(s.name, cut_after=k) as proxy:
                # Cut before the set-up's answer, the display is one that
                # cannot be opened; after it, one that was lost.
                line = (rf'X display "{re.escape(proxy.name)}"' if k == 0 else
                        rf'lost the connection to the X display "{re.escape(proxy.name)}"')
                program = started(s, [exe], proxied(s, proxy))
                result = check(s, program, 255, line)
                return f"{result} (messages passed: {proxy.passed()})"
        return row

    def after_window():
        with CutProxy(s.name) as proxy:
            program = started(s, [exe], proxied(s, proxy))
            kind, what = ending(s, program)
            if kind != "window":
                raise AssertionError(f"exit {what} before the window showed")
            passed = proxy.passed()
            proxy.cut()
            line = rf'lost the connection to the X display "{re.escape(proxy.name)}"'
            return f"{check(s, program, 255, line)} (messages passed: {passed})"

    return run_rows([(f"cut after message {k}", cut_at(k)) for k in CUT_AFTER] +
                    [("cut with the window up", after_window)])


DEPTH_ROWS = [(8, 255), (16, WINDOW)]


@case(session=None)
def depth(s, exe, out):
    """Screens of 8 and 16 bits a pixel: the program refuses the first at
    once, with a line that names the depth, and works on the second."""
    faults = []
    for depth, want in DEPTH_ROWS:
        with Session(os.path.join(out, f"depth-{depth}"), depth=depth,
                     window_manager=want == WINDOW) as screen:
            line = rf"has {depth}-bit colour"
            faults += run_rows([(f"{depth} bits a pixel", lambda: check(
                screen, started(screen, [exe], screen.env), want, line))])
    return faults


if __name__ == "__main__":
    run_on_display()
