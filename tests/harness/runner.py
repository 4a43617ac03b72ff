# SPDX-License-Identifier: MIT
"""The command line of a script of cases and how a script ends."""

import argparse
import os
import sys


def parse_cases_command(cases, folder_prefix=""):
    """The command line of a script of cases: CASE --exe EXE --out DIR, or
    --list, which prints the case names and ends the script.
    Returns the case's name, the executable and the case's own folder
    (NUMGEN_TEST_OUT when set, else DIR/<folder_prefix><case>), made."""
    parser = argparse.ArgumentParser()
    parser.add_argument("case", nargs="?", choices=sorted(cases))
    parser.add_argument("--exe")
    parser.add_argument("--out")
    parser.add_argument("--list", action="store_true", help="print the cases and exit")
    args = parser.parse_args()
    if args.list:
        print("\n".join(cases))
        sys.exit(0)
    if not (args.case and args.exe and args.out):
        parser.error("CASE, --exe and --out are needed")
    folder = os.environ.get("NUMGEN_TEST_OUT") or os.path.join(args.out,
                                                               folder_prefix + args.case)
    os.makedirs(folder, exist_ok=True)
    return args.case, args.exe, folder


def finish(faults):
    """Prints each fault and ends the script: exit code 0 with none, else 1."""
    for fault in faults:
        print("FAULT: " + fault)
    sys.exit(1 if faults else 0)
