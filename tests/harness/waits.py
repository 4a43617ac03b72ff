# SPDX-License-Identifier: MIT
"""Waiting for a condition: every wait polls it against a deadline; nothing
sleeps a fixed time."""

import os
import time

DEADLINE = float(os.environ.get("NUMGEN_E2E_DEADLINE", "15"))


class Timeout(AssertionError):
    pass


def wait_for(what, probe, deadline=DEADLINE, interval=0.02, seen=None):
    """Polls probe() until it returns something truthy and returns that.
    seen(), when given, tells what there was instead on a timeout."""
    end = time.monotonic() + deadline
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            instead = f"; there was {seen()!r}" if seen else ""
            raise Timeout(f"timed out after {deadline:g} s waiting for {what}{instead}")
        time.sleep(interval)
        interval = min(interval * 1.5, 0.2)
