# SPDX-License-Identifier: MIT
"""The runner of a script of cases. A case is a function declared with

    @case()                      # or @case(accessible=True), @case(screen=(w, h))
    def NAME(session, executable, out):

its options given to the decorator; CMake registers one test for each,
reading the decorator and the name from the script's text. A script runs
one case, named on its command line:

    SCRIPT CASE --exe EXE --out DIR     (SCRIPT --list: the cases)
"""

import argparse
import os
import sys
import traceback

# The cases of this process's script, by name: (function, options).
CASES = {}


def case(**options):
    """Declares the function below as a case with those options."""
    def declare(function):
        CASES[function.__name__] = (function, options)
        return function
    return declare


def parse_cases_command(folder_prefix=""):
    """The command line of a script of cases: CASE --exe EXE --out DIR, or
    --list, which prints the case names and ends the script.
    Returns the case's name, the executable and the case's own folder
    (NUMGEN_TEST_OUT when set, else DIR/<folder_prefix><case>), made."""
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
    folder = os.environ.get("NUMGEN_TEST_OUT") or os.path.join(args.out,
                                                               folder_prefix + args.case)
    os.makedirs(folder, exist_ok=True)
    return args.case, args.exe, folder


def run_on_display(folder_prefix=""):
    """Runs the named case in a session of its own (with accessibility on
    when the case asks for it, on a screen of the size it names) and ends
    the script: exit code 0 when it passed, else 1, with the screen in
    fail.png and the programs' output."""
    from harness.session import Session
    name, exe, out = parse_cases_command(folder_prefix)
    function, options = CASES[name]
    fail_shot = os.path.join(out, "fail.png")
    if os.path.exists(fail_shot):
        os.remove(fail_shot)
    try:
        width, height = options.get("screen", (1024, 768))
        with Session(out, accessible=options.get("accessible", False), width=width,
                     height=height) as session:
            try:
                function(session, exe, out)
            except BaseException:
                session.screenshot(fail_shot)
                for program in session.programs:
                    sys.stderr.write(f"--- numgen pid {program.pid} output:\n{program.output()}")
                raise
    except BaseException:  # dogtail's own errors are no Exception
        traceback.print_exc()
        print(f"the case's files (the screen of the failure in fail.png): {out}")
        sys.exit(1)
    print(f"passed; files in {out}")
    sys.exit(0)


def finish(faults):
    """Prints each fault and ends the script: exit code 0 with none, else 1."""
    for fault in faults:
        print("FAULT: " + fault)
    sys.exit(1 if faults else 0)
