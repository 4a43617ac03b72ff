# SPDX-License-Identifier: MIT
"""The display of the C++ tests:

    python3 -m harness.serve WORKDIR

starts a session without a window manager and writes the environment for
the programs on it to standard output (NAME=VALUE entries, each ended by a
NUL byte, and one more NUL after the last). A line "window-manager" on
standard input starts openbox and is answered "ok" (or "failed: why"); the
end of standard input ends the session."""

import signal
import sys

from harness.session import Session


def serve(workdir):
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # tear down on SIGTERM too
    out = sys.stdout.buffer
    with Session(workdir, window_manager=False) as session:
        out.write(b"".join(f"{k}={v}".encode() + b"\0" for k, v in session.env.items()) + b"\0")
        out.flush()
        for line in sys.stdin:
            if line.strip() == "window-manager":
                try:
                    session.start_window_manager()
                    answer = "ok"
                except Exception as error:  # told to the test, which fails with it
                    answer = f"failed: {error}"
            else:
                answer = f"failed: no such request {line.strip()!r}"
            out.write(answer.encode() + b"\n")
            out.flush()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: python3 -m harness.serve WORKDIR")
    serve(sys.argv[1])
