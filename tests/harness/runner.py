# SPDX-License-Identifier: MIT
"""The runner of a script of cases, the one shape of every script that
drives the built program from outside. A case is a function declared with

    @case()                      an X session: Xvfb, a session bus, openbox
    @case(accessible=True)       ... with accessibility switched on first
    @case(window_manager=False)  ... with no window manager
    @case(session=None)          no session: the case makes its own
    @case(session=MAKE)          a session of another kind, MAKE(folder)
    @case(screen=(W, H))         an X session whose screen is W x H (1024 x 768)
    @case(windows=True)          ... for numgen.exe under Wine too
    def NAME(session, executable, folder):

A case is the Linux build's; with windows=True the Windows build registers it
too, for numgen.exe, which the session then starts under Wine (harness.wine).

It fails by raising, or by returning a list of faults, each printed. CMake
registers one test for each case, reading the decorator and the name from
the script's text. A script runs one case, named on its command line:

    SCRIPT CASE --exe EXE --out DIR     (SCRIPT --list: the cases)

DIR is the case's folder, for its files and its session's (NUMGEN_TEST_OUT
in its place when set). Exit code 0 when the case passed, else 1, with what
its session leaves of the failure: for an X session the screen in
DIR/fail.png and the output of the programs it started.
"""

import argparse
import contextlib
import os
import sys
import traceback

# The cases of this process's script, by name: (function, options).
CASES = {}
OPTIONS = {"accessible", "window_manager", "session", "screen", "windows"}


def case(**options):
    """Declares the function below as a case with those options."""
    unknown = set(options) - OPTIONS
    if unknown:
        raise TypeError(f"@case() knows no option {', '.join(sorted(unknown))}")

    def declare(function):
        CASES[function.__name__] = (function, options)
        return function
    return declare


def parse_cases_command():
    """The command line of a script of cases: CASE --exe EXE --out DIR, or
    --list, which prints the case names and ends the script.
    Returns the case's name, the executable's absolute path and the case's
    folder, made."""
    parser = argparse.ArgumentParser()
    parser.add_argument("case", nargs="?", choices=sorted(CASES))
    parser.add_argument("--exe")
    parser.add_argument("--out")
    parser.add_argument("--list", action="store_true", help="print the cases and exit")
    args = parser.parse_args()
    if args.list:
        print("\n".join(CASES))
        sys.exit(0)
    if not (args.case and args.exe and args.out):
        parser.error("CASE, --exe and --out are needed")
    folder = os.path.abspath(os.environ.get("NUMGEN_TEST_OUT") or args.out)
    os.makedirs(folder, exist_ok=True)
    return args.case, os.path.abspath(args.exe), folder


def session_of(folder, options):
    """The session that a case's options ask for, as a context manager."""
    if "session" in options:
        make = options["session"]
        return contextlib.nullcontext() if make is None else make(folder)
    from harness.session import Session
    width, height = options.get("screen", (1024, 768))
    return Session(folder, accessible=options.get("accessible", False),
                   window_manager=options.get("window_manager", True), width=width, height=height)


class Faults(Exception):
    """The faults that a case returned."""


def run_on_display():
    """Runs the case named on the command line in the session it asks for
    and ends the script (see above)."""
    name, exe, folder = parse_cases_command()
    function, options = CASES[name]
    fail_shot = os.path.join(folder, "fail.png")
    if os.path.exists(fail_shot):
        os.remove(fail_shot)
    try:
        with session_of(folder, options) as session:
            try:
                faults = function(session, exe, folder)
                if faults:
                    raise Faults(faults)
            except BaseException:
                if session is not None:
                    session.leave_failure(folder)
                raise
    except Faults as faults:
        for fault in faults.args[0]:
            print("FAULT: " + fault)
        print(f"the case's files: {folder}")
        sys.exit(1)
    except BaseException:  # dogtail's own errors are no Exception
        traceback.print_exc()
        print(f"the case's files: {folder}")
        sys.exit(1)
    print(f"passed; files in {folder}")
    sys.exit(0)
