# SPDX-License-Identifier: MIT
"""The screen of a session: screenshots and grabbed pixels (ImageMagick's
import), and pixels kept as PNG files (ImageMagick's convert)."""

import subprocess

from harness.waits import DEADLINE, wait_for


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

    @classmethod
    def load(cls, path):
        """The pixels of a picture file."""
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                              text=True, check=True, timeout=DEADLINE).stdout.split()
        data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                              check=True, timeout=DEADLINE).stdout
        return cls(int(size[0]), int(size[1]), data)

    def save(self, path):
        """Writes the pixels as a PNG file that holds nothing but them (no
        date, no profile), so that the same pixels give the same bytes."""
        subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8", "rgb:-",
                        "-strip", "-define", "png:exclude-chunks=date,time", "png:" + path],
                       input=self.data, check=True, timeout=DEADLINE)
        return path

    def __eq__(self, other):
        return isinstance(other, Pixels) and (self.width, self.height, self.data) == (
            other.width, other.height, other.data)

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def differing(self, other):
        """How many pixels differ from those of a grab of the same size."""
        return sum(1 for i in range(0, len(self.data), 3) if self.data[i:i + 3] != other.data[i:i + 3])

    def difference(self, other):
        """How this picture differs from other, over the area of both (a pixel
        that only one of them has differs): (count, bounding box x, y, w, h or
        None, a picture of the area with the differing pixels red on the
        other's pixels paled)."""
        width, height = max(self.width, other.width), max(self.height, other.height)
        out = bytearray(3 * width * height)
        count, box = 0, None
        for y in range(height):
            for x in range(width):
                mine = self.at(x, y) if x < self.width and y < self.height else None
                theirs = other.at(x, y) if x < other.width and y < other.height else None
                i = 3 * (y * width + x)
                if mine == theirs:
                    out[i:i + 3] = bytes(160 + c * 3 // 8 for c in theirs)
                    continue
                out[i:i + 3] = b"\xff\x00\x00"
                count += 1
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y),
                                                        max(box[2], x), max(box[3], y))
        if box is not None:
            box = (box[0], box[1], box[2] - box[0] + 1, box[3] - box[1] + 1)
        return count, box, Pixels(width, height, bytes(out))
