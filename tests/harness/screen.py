# SPDX-License-Identifier: MIT
"""The screen of a session: screenshots and grabbed pixels (ImageMagick's
import)."""

from harness.waits import wait_for


class Screen:
    """Screenshots and pixels of a session (a part of Session)."""

    def screenshot(self, path, rect=None, settled=False):
        """Saves the screen (or the rectangle x, y, w, h of it) as path; when
        settled, first lets the window manager catch up (its frame drawn
        anew) and waits until two grabs in a row show the same pixels (the
        program done painting)."""
        crop = []
        if rect:
            x, y, w, h = rect
            crop = ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        if settled:
            self.sync_window_manager()
            last = [None]

            def steady():
                pixels = self.run("import", "-window", "root", *crop, "rgb:-")
                same, last[0] = pixels == last[0], pixels
                return same
            wait_for("the screen to settle", steady)
        self.run("import", "-window", "root", *crop, path)
        return path

    def pixels(self, rect, settled=False):
        """The pixels of the rectangle x, y, w, h of the screen; when settled,
        once two grabs in a row show the same."""
        x, y, w, h = rect

        def grab():
            return Pixels(w, h, self.run("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                                         "+repage", "-depth", "8", "rgb:-"))
        if not settled:
            return grab()
        last = [None]

        def steady():
            now = grab()
            same, last[0] = now == last[0], now
            return now if same else None
        return wait_for("the screen to settle", steady)


class Pixels:
    """A grabbed rectangle of the screen: width x height pixels, 8-bit RGB."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def __eq__(self, other):
        return isinstance(other, Pixels) and (self.width, self.height, self.data) == (
            other.width, other.height, other.data)

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def differing(self, other):
        """How many pixels differ from those of a grab of the same size."""
        return sum(1 for i in range(0, len(self.data), 3) if self.data[i:i + 3] != other.data[i:i + 3])
