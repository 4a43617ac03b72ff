# SPDX-License-Identifier: MIT
"""The real assistive clients on a test session: Orca and dogtail.

Orca runs with no synthesizer: what it would say is read from its debug log,
one "SPEECH OUTPUT: '...'" line per utterance. It is Debian's Orca, started
through its own modules by

    python3 -m harness.screenreader orca PREFS_DIR LOG

rather than through /usr/bin/orca, which refuses to start while any other
Orca of the same user runs (it asks pgrep), so that cases on separate
displays could not run side by side. The log is line-buffered, so a case can
wait for an utterance as soon as Orca has made it.

dogtail is imported into the case's own process once the session's buses
are up (see dogtail_root).
"""

import os
import re
import subprocess
import sys

from harness.program import log_text
from harness.waits import DEADLINE, wait_for

# The utterance, then the voice (or a list of voices):
# "SPEECH OUTPUT: 'Пуск push button.' {'established': ...}".
SAID = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?\[?\{'")
# Orca logs this once its event listeners are registered and its main loop
# is about to run; events sent from then on reach it.
READY = "ORCA: Starting registry"


class Orca:
    """Orca on the session's display and buses, its speech read from its log."""

    def __init__(self, session):
        self.s = session
        self.prefs = os.path.join(session.workdir, "orca-prefs")
        self.log = os.path.join(session.workdir, "orca.log")
        os.makedirs(self.prefs, exist_ok=True)
        if os.path.exists(self.log):  # a log of an earlier run would read as ready
            os.remove(self.log)
        with open(os.path.join(session.workdir, "orca-out.log"), "wb") as out:
            self.proc = subprocess.Popen([sys.executable, "-m", "harness.screenreader", "orca",
                                          self.prefs, self.log],
                                         env=session.env, stdout=out, stderr=subprocess.STDOUT)
        session.procs.append(self.proc)
        wait_for("Orca to listen", lambda: self._alive() and READY in self._text())
        self.heard = 0  # utterances before this index have been consumed

    def _alive(self):
        if self.proc.poll() is not None:
            raise AssertionError(f"Orca exited with {self.proc.returncode}")
        return True

    def _text(self):
        return log_text(self.log)

    def said(self):
        """Every utterance so far, in order."""
        return [m.group(1) for line in self._text().splitlines() if (m := SAID.search(line))]

    def fresh(self):
        """The utterances after the last one heard."""
        return self.said()[self.heard:]

    def wait_said(self, what, accept, deadline=DEADLINE):
        """Waits until the utterances since the last one heard satisfy
        accept(list); returns the shortest such run and marks it heard."""
        def probe():
            self._alive()
            fresh = self.fresh()
            return next((fresh[:n] for n in range(1, len(fresh) + 1) if accept(fresh[:n])), None)
        got = wait_for(f"Orca to say {what}", probe, deadline=deadline, seen=self.fresh)
        self.heard += len(got)
        return got


def contains(*texts):
    """accept() for wait_said: some utterance holds every one of texts."""
    return lambda fresh: any(all(t in u for t in texts) for u in fresh)


def dogtail_root(session):
    """dogtail's root of the session's accessibility tree. dogtail reads the
    buses from the process environment when it is first imported, so a case
    imports it only here, once; it checks no desktop setting for
    accessibility (the session switched it on on the bus) and keeps no logs."""
    os.environ.update(session.env)
    from dogtail.config import config
    config.checkForA11y = False
    # dogtail's logger is made as it is first imported, with the default
    # that it writes a file: the default changes before that.
    config.defaults["logDebugToFile"] = False
    config.logDebugToStdOut = False
    config.actionDelay = 0  # the cases wait for what they need themselves
    config.defaultDelay = 0
    config.searchBackoffDuration = 0.05
    from dogtail import tree
    # GLib ends a process whose session bus closes with SIGTERM: the case
    # must outlive its bus as the session is torn down.
    from gi.repository import Gio
    Gio.bus_get_sync(Gio.BusType.SESSION, None).set_exit_on_close(False)
    return tree.root


def run_orca(prefs, log):
    """Orca's own start (/usr/bin/orca) less its check for other Orcas, with
    no speech server, braille or sounds."""
    from orca import debug, settings
    debug.debugLevel = debug.LEVEL_ALL if os.environ.get("NUMGEN_ORCA_DEBUG") else debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", encoding="utf-8", buffering=1)
    settings.speechServerFactory = "none"
    settings.speechFactoryModules = []
    settings.enableBraille = False
    settings.enableSound = False
    settings.enableKeyEcho = False  # the keys are the case's; what they do is the program's
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] != "orca":
        sys.exit("usage: python3 -m harness.screenreader orca PREFS_DIR LOG")
    sys.exit(run_orca(sys.argv[2], sys.argv[3]))
