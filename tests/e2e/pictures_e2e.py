#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What reaches the screen, pinned by reviewed pictures: the program on its own
Xvfb with the tests' fonts, worked by real keys through every state its
actions reach, at 96, 120 and 192 pixels per inch, and at 96 and 192 the box
of a bound of 224 digits, whose text breaks into lines. In each state the
client area of the window (the error box's own in the box states) must
equal, pixel for pixel, tests/e2e/pictures/STATE-DPI.png; for numgen.exe under
Wine, the Windows build's tests/e2e/pictures/win32/STATE-DPI.png.

    pictures_e2e.py --exe STAGE/bin/numgen --out DIR CASE
    pictures_e2e.py --list
    pictures_e2e.py --regenerate --exe STAGE/bin/numgen --out DIR

A picture that differs leaves STATE-DPI-grab.png, -reference.png and
-difference.png (the differing pixels red) in DIR/CASE, and the failure names
how many pixels differ and their bounding box. --regenerate takes every
reference anew, and the README's pictures in docs/ from the same grabs
(tests/e2e/regenerate-pictures builds, stages and runs it).

The caret blinks in the bound box in the states that leave the focus there
(CARET_STATES). No area is left out of the comparison: the reference holds the
caret shown, and a grab matches when it is the same picture in that phase of
the blink.

Exit codes: 0 passed, 1 failed (the screen then in DIR/CASE/fail.png).
"""

import argparse
import os
import shutil
import sys

from harness.numgen import BOUND, MainWindow
from harness.runner import case, run_on_display
from harness.screen import Pixels
from harness.session import Session
from harness.waits import Timeout, wait_for
from harness.wine import is_windows_program

HERE = os.path.dirname(os.path.abspath(__file__))
DOCS = os.path.join(HERE, "..", "..", "docs")
# The README's pictures, the Linux build's: which grab each one is.
DOCS_PICTURES = {"main-window.png": "opened-96", "about-panel.png": "about-96"}
# The states whose grab has the focus in the bound box, where the caret blinks.
CARET_STATES = ("bound", "drawn")
# The densities with a picture of the box of a long bound, and that bound: a
# message of 255 characters, the most a box says.
LONG_BOX_DPIS = (96, 192)
LONG_BOUND = ("0123456789" * 23)[:224]
# Large enough for the About panel at 192 dpi (1072 pixels wide, from x = 200).
SCREEN = (1600, 900)


def references(exe):
    """The folder of the reference pictures of the build that exe is."""
    folder = os.path.join(HERE, "pictures")
    return os.path.join(folder, "win32") if is_windows_program(exe) else folder


def error_box(s, main, key):
    """Presses key and returns the error box it brings up, active: the first
    window of the program that it did not have before (the Windows build has
    its task window beside the main window)."""
    before = main.program.windows()
    s.key(*key)
    box = main.program.wait_window(exclude=before)
    box.wait_active()
    return box


def answer(s, main, box):
    """Answers the box with Enter and waits for the main window."""
    s.key("Return")
    wait_for("the error box to close",
             lambda: box.id not in {w.id for w in main.program.windows()})
    main.win.wait_active()


def visit(s, main, picture, long_box):
    """Works the window by keys through its states, from the window as it
    opens, and calls picture(state, window) in each; with long_box last the
    box of LONG_BOUND."""
    picture("opened", main.win)
    # Over Initialization and the result box to the bound switch, on, back
    # into the bound box.
    s.key("Tab", "Tab", "Tab", "space", "shift+Tab")
    s.type("250")
    picture("bound", main.win)
    s.key("Return", "Return")  # Start twice: 0, then 7 below 250
    picture("drawn", main.win)
    s.type("x")
    box = error_box(s, main, ["Return"])
    picture("error", box)
    answer(s, main, box)
    s.key("Tab", "Tab", "space")  # over the switch to About
    picture("about", main.win)
    s.key("space")  # "<<"
    picture("closed", main.win)
    if long_box:
        # The long bound pasted over the bound box's text, and the pointer
        # off every window again.
        s.set_clipboard(LONG_BOUND)
        main.click(BOUND)
        s.run("xdotool", "mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))
        box = error_box(s, main, ["ctrl+a", "ctrl+v", "Return"])
        picture("long-error", box)
        answer(s, main, box)


def grab(s, window, state):
    """The window's client area once it has settled; in a caret state, once
    it blinks between two pictures (one, another, the first again), the one
    with the caret shown (the darker)."""
    if state not in CARET_STATES:
        return s.pixels(window.client_rect(), settled=True)
    seen = []

    def blinking():
        now = s.pixels(window.client_rect(), settled=True)
        if not seen or now != seen[-1]:
            seen.append(now)
        return len(seen) >= 3 and seen[-1] == seen[-3]
    wait_for(f"the caret to blink in {state}", blinking)
    return min(seen[-2:], key=lambda pixels: sum(pixels.data))


def compare(s, window, name, out, folder):
    """Waits until the window's client area is the reference picture in
    folder; else leaves the grab, the reference and their difference in out
    and fails with the count and the bounding box of the differing pixels."""
    path = os.path.join(folder, name + ".png")
    assert os.path.exists(path), (f"no reference {path}: take it with "
                                  "tests/e2e/regenerate-pictures and review it")
    reference = Pixels.load(path)
    last = [None]

    def matches():
        last[0] = s.pixels(window.client_rect(), settled=True)
        return last[0] == reference
    try:
        wait_for(f"{name} to be its reference", matches)
    except Timeout:
        count, box, difference = last[0].difference(reference)
        for suffix, pixels in (("grab", last[0]), ("reference", reference),
                               ("difference", difference)):
            pixels.save(os.path.join(out, f"{name}-{suffix}.png"))
        raise AssertionError(
            f"{name}: {count} pixels differ from {path}, within x, y, w, h = {box} (grab "
            f"{last[0].width} x {last[0].height}, reference {reference.width} x "
            f"{reference.height}); {name}-grab.png, -reference.png and -difference.png in {out}")


def run(s, exe, dpi, take):
    """Starts the program at dpi (Xft.dpi, or Wine's LogPixels), calls
    take(name, window, state) in each state and ends the program."""
    s.run("xdotool", "mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))  # off every window
    s.set_density(dpi)
    main = MainWindow(s, s.start(exe), dpi=dpi)
    visit(s, main, lambda state, window: take(f"{state}-{dpi}", window, state),
          dpi in LONG_BOX_DPIS)
    main.win.close()
    code = main.program.wait()
    assert code == 0, f"exit code {code}"


def check(s, exe, out, dpi):
    folder = references(exe)
    run(s, exe, dpi, lambda name, window, state: compare(s, window, name, out, folder))


@case(screen=SCREEN, windows=True)
def pictures_96(s, exe, out):
    """Every state at 96 dpi is its reference picture."""
    check(s, exe, out, 96)


@case(screen=SCREEN, windows=True)
def pictures_120(s, exe, out):
    """Every state at 120 dpi is its reference picture."""
    check(s, exe, out, 120)


@case(screen=SCREEN, windows=True)
def pictures_192(s, exe, out):
    """Every state at 192 dpi is its reference picture."""
    check(s, exe, out, 192)


def regenerate(exe, out):
    """Takes every reference of exe's build anew, and for the Linux build
    the README's pictures from them."""
    pictures = references(exe)
    os.makedirs(pictures, exist_ok=True)
    for dpi in (96, 120, 192):
        folder = os.path.join(out, f"regenerate-{dpi}")
        with Session(folder, width=SCREEN[0], height=SCREEN[1]) as s:
            def take(name, window, state):
                path = grab(s, window, state).save(os.path.join(pictures, name + ".png"))
                print(f"wrote {os.path.relpath(path)}")
            run(s, exe, dpi, take)
    if is_windows_program(exe):
        return
    for picture, name in DOCS_PICTURES.items():
        path = os.path.join(DOCS, picture)
        shutil.copyfile(os.path.join(pictures, name + ".png"), path)
        print(f"wrote {os.path.relpath(path)}")


if __name__ == "__main__":
    if "--regenerate" in sys.argv:
        parser = argparse.ArgumentParser()
        parser.add_argument("--regenerate", action="store_true")
        parser.add_argument("--exe", required=True)
        parser.add_argument("--out", required=True)
        args = parser.parse_args()
        regenerate(os.path.abspath(args.exe), os.path.abspath(args.out))
    else:
        run_on_display()
