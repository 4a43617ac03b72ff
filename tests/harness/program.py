# SPDX-License-Identifier: MIT
"""The program under test as a process on a session's display: started
(behind a command prefix such as prlimit or strace, when given) with its
output in a log, its windows, its exit."""

import os
import subprocess
import time

from Xlib import X, Xatom

from harness.waits import DEADLINE, Timeout, wait_for


def log_text(path):
    """The text of a process's log so far ("" before it is made)."""
    try:
        with open(path, "rb") as log:
            return log.read().decode("utf-8", "replace")
    except FileNotFoundError:
        return ""


class Program:
    """The executable under test, started on the session's display."""

    def __init__(self, session, executable, prefix=(), env=None, cwd=None, log=None,
                 stdin=None, streams=None):
        """Runs prefix + [executable] (prlimit, strace, ...) in the session's
        environment (or env) and work folder (or cwd), with its output in log
        (numgen-N.log in the work folder), unless streams gives the Popen
        streams of its own."""
        self.s = session
        self.log = log or os.path.join(session.workdir, f"numgen-{len(session.programs)}.log")
        with open(self.log, "wb") as out:
            if streams is None:
                streams = {"stdin": stdin, "stdout": out, "stderr": subprocess.STDOUT}
            self.proc = subprocess.Popen([*prefix, executable],
                                         env=session.env if env is None else env,
                                         cwd=cwd or session.workdir, **streams)
        self.started = time.monotonic()
        self.pid = self.proc.pid
        self.executable = executable

    def poll(self):
        return self.proc.poll()

    def kill(self):
        self.proc.kill()

    def wait(self, deadline=DEADLINE):
        try:
            return self.proc.wait(deadline)
        except subprocess.TimeoutExpired:
            raise Timeout(f"numgen (pid {self.pid}) did not exit within {deadline:g} s")

    def output(self):
        return log_text(self.log)

    def windows(self):
        """This process's managed top-level windows, in mapping order."""
        return self.s.windows_of(self.pid)

    def wait_window(self, title=None, exclude=()):
        """The first window of this process (with that title) that is not in exclude."""
        skip = {w.id for w in exclude}

        def probe():
            if self.poll() is not None:
                raise AssertionError(f"numgen exited with {self.poll()}:\n{self.output()}")
            for window in self.windows():
                if window.id not in skip and (title is None or window.title() == title):
                    return window
            return None
        return wait_for(f"a window titled {title!r}" if title else "a new window", probe,
                        seen=self.describe)

    def describe(self):
        """What there is to see of the program: its process state and the
        windows on the display, for a message when a wait fails."""
        try:
            with open(f"/proc/{self.pid}/wchan") as wchan:
                state = f"numgen waits in {wchan.read().strip() or 'nothing'}"
        except OSError:
            state = "numgen is gone"
        clients = [(hex(w.id), self.s.text_prop(w, "_NET_WM_NAME"),
                    self.s.prop(w, "_NET_WM_PID", Xatom.CARDINAL)) for w in self.s.clients()]
        mapped = sum(1 for w in self.s.root.query_tree().children
                     if w.get_attributes().map_state == X.IsViewable)
        return f"{state}; managed windows {clients}; {mapped} mapped at the root"
