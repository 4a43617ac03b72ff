# SPDX-License-Identifier: MIT
"""Input as a user gives it: XTEST keys and mouse clicks (xdotool) and the
clipboard (xclip)."""

import subprocess

from harness.waits import DEADLINE, wait_for


class Input:
    """Keys, the mouse and the clipboard of a session (a part of Session)."""

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "20", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "20", text)

    def click_at(self, x, y):
        """A left click at (x, y) on the root. openbox holds a click on a
        window until it has focused it and passes it on; keys sent in the
        meantime would reach the window first. So this returns once openbox
        has passed the click on. (xdotool exits after the server has carried
        out its requests.)"""
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")
        self.sync_window_manager()

    def clipboard(self):
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env,
                                capture_output=True, timeout=DEADLINE)
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None

    def copied(self, marker, deadline=DEADLINE):
        """Waits until the clipboard holds something other than marker."""
        return wait_for("a copy on the clipboard",
                        lambda: (lambda text: None if text in (None, marker) else text)(
                            self.clipboard()),
                        deadline=deadline, seen=self.clipboard)

    def offer_clipboard(self, data, target=None):
        """Puts the bytes data on the clipboard, offered as target when given."""
        # xclip forks and keeps owning the selection until someone else takes it.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"] + (["-t", target] if target else []),
                       env=self.env, input=data, check=True, timeout=DEADLINE,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def set_clipboard(self, text):
        self.offer_clipboard(text.encode())
        wait_for("our clipboard marker", lambda: self.clipboard() == text)
