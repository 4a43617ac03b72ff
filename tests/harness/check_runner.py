#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks the runner of the case scripts on a script of its own, whose
cases need no display: a case passes only when it neither raises nor
returns a fault, each fault it returns is printed, and an option that the
runner does not know stops the script before any case runs.

    check_runner.py WORK_DIR
"""
import os
import subprocess
import sys

SCRIPT = '''
import os
from harness.runner import case, run_on_display

@case(session=None)
def passes(session, exe, folder):
    assert session is None and os.path.isdir(folder) and os.path.isabs(exe)

@case(session=None)
def raises(session, exe, folder):
    raise AssertionError("raised on purpose")

@case(session=None)
def returns_faults(session, exe, folder):
    return ["the first fault", "the second fault"]

if os.environ.get("UNKNOWN_OPTION"):
    @case(acessible=True)
    def misspelt(session, exe, folder):
        pass

run_on_display()
'''

# (case, environment, exit code, lines the output must hold)
ROWS = [
    ("passes", {}, 0, ["passed; files in "]),
    ("raises", {}, 1, ["AssertionError: raised on purpose", "the case's files: "]),
    ("returns_faults", {}, 1, ["FAULT: the first fault", "FAULT: the second fault"]),
    ("passes", {"UNKNOWN_OPTION": "1"}, 1, ["@case() knows no option acessible"]),
]


def main():
    work = os.path.abspath(sys.argv[1])
    os.makedirs(work, exist_ok=True)
    script = os.path.join(work, "cases.py")
    with open(script, "w") as f:
        f.write(SCRIPT)
    faults = []
    listed = subprocess.run([sys.executable, script, "--list"], capture_output=True, text=True)
    if listed.stdout.split() != ["passes", "raises", "returns_faults"]:
        faults.append(f"--list printed {listed.stdout!r}")
    for name, env, code, lines in ROWS:
        folder = os.path.join(work, name)
        run = subprocess.run([sys.executable, script, name, "--exe", "numgen", "--out", folder],
                             env=dict(os.environ, **env), capture_output=True, text=True)
        said = run.stdout + run.stderr
        if run.returncode != code:
            faults.append(f"{name} {env}: exit code {run.returncode}, want {code}:\n{said}")
        faults += [f"{name} {env}: no line {line!r} in:\n{said}" for line in lines
                   if line not in said]
    for fault in faults:
        print("FAULT: " + fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
