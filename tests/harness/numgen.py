# SPDX-License-Identifier: MIT
"""numgen as seen from outside: its caption and title rule, where its
controls are, its desktop entry, the look of a plain button, and its main
window worked as a user works it. Every script takes these facts from here."""

import os

from harness.waits import DEADLINE, Timeout
from harness.wine import is_windows_program

# Frame convention of the program: the client area is the outer size less 8 x 27.
FRAME_W, FRAME_H = 8, 27

CAPTION = "Генератор случайных чисел ..."
# How often the result box's text is copied before a read gives up.
COPY_ATTEMPTS = 3


def title_of(executable):
    """The program's title from its file name: cut at the first full stop,
    every character but the first lower-cased (so numgen stays numgen and
    NUMGEN.EXE becomes Numgen)."""
    name = os.path.basename(executable).split(".")[0]
    return name[:1] + name[1:].lower()


# Where the controls are, in client coordinates at 96 pixels per inch.
START = (8, 96, 89, 25)
INIT = (104, 96, 137, 25)
RESULT = (96, 64, 137, 17)
BOUND = (128, 40, 105, 17)
SWITCH = (16, 16, 80, 17)  # the box and the start of its caption
ABOUT = (256, 96, 65, 25)  # "About" and "<<" share this place

ORIGIN = (200, 103)
CLIENT_SIZE = (344 - FRAME_W, 156 - FRAME_H)
# The outer widths that About and "<<" set at 96 pixels per inch.
ABOUT_OUTER, CLOSED_OUTER = 536, 345
ABOUT_WIDTH = ABOUT_OUTER - FRAME_W
CLOSED_WIDTH = CLOSED_OUTER - FRAME_W


def scaled(value, dpi):
    """value * dpi / 96, rounded to the nearest integer, halves away from zero."""
    return (2 * value * dpi + 96) // 192


def client_width(outer, dpi):
    """The client width of an outer width at 96 pixels per inch, scaled as the
    program scales the window: from its left edge x = 200 to 200 + outer."""
    return scaled(ORIGIN[0] + outer, dpi) - scaled(ORIGIN[0], dpi) - FRAME_W


def client_size(dpi):
    """The client area's size as the window opens at dpi."""
    outer_w, outer_h = CLIENT_SIZE[0] + FRAME_W, CLIENT_SIZE[1] + FRAME_H
    return (client_width(outer_w, dpi),
            scaled(ORIGIN[1] + outer_h, dpi) - scaled(ORIGIN[1], dpi) - FRAME_H)


def active_main_window(session, program):
    """The program's main window once it is active. Under Wine the window
    manager decides whether a new window is focused, and on a busy machine
    openbox was seen to leave it unfocused: there the window is activated as
    a click on it would."""
    window = program.wait_window(CAPTION)
    if is_windows_program(program.executable):
        session.run("xdotool", "windowactivate", str(window.id))
    window.wait_active()
    return window


class MainWindow:
    """The numgen main window, seen and worked from outside."""

    def __init__(self, session, program, dpi=96):
        self.s = session
        self.program = program
        self.dpi = dpi
        self.win = active_main_window(session, program)
        self.reads = 0

    def click(self, rect):
        """Clicks the middle of a control, given its place at 96 pixels per inch."""
        left, top, width, height = rect
        x0, y0 = scaled(left, self.dpi), scaled(top, self.dpi)
        x1, y1 = scaled(left + width, self.dpi), scaled(top + height, self.dpi)
        self.win.click((x0 + x1) // 2, (y0 + y1) // 2)

    def result(self):
        """The result box's text, copied out through the clipboard. Under Wine
        the program's copy reaches X through Wine's clipboard manager, which
        can take in our marker after the program's copy when the machine is
        busy: the copy is made again until it arrives."""
        self.reads += 1
        marker = f"<no copy {self.program.pid}.{self.reads}>"
        self.s.set_clipboard(marker)
        self.click(RESULT)
        self.win.wait_active()
        for attempt in range(COPY_ATTEMPTS):
            self.s.key("Home", "shift+End", "ctrl+c")
            try:
                return self.s.copied(marker, DEADLINE / COPY_ATTEMPTS)
            except Timeout:
                if attempt + 1 == COPY_ATTEMPTS:
                    raise

    def enter_sequence(self, count):
        """Presses Enter count times, reading the result box after each."""
        values = []
        for _ in range(count):
            self.s.key("Return")
            values.append(int(self.result()))
        return values

    def shoot(self, path):
        return self.s.screenshot(path, self.win.outer_rect(), settled=True)


# Where nothing is drawn at 96 pixels per inch but the window's grey, along
# the client area's right and bottom edges: right of the picture and the
# About button, below the row of buttons. A scroll bar would show there.
EMPTY_RIGHT_FROM, EMPTY_BELOW_FROM = 322, 122
# Where a text in each font is alone in the window as it opens: "Результат:"
# in font A (Label1, up to the result box's frame) and "About" in font B,
# inside Button1's frame and bevel. (left, top, right, bottom) at 96 pixels
# per inch; the inset keeps the bevel out at any density.
TEXT_IN_FONT_A = (16, 58, 95, 88)
TEXT_IN_FONT_B = (256, 96, 321, 121)
FRAME_INSET = 4


def empty_edges(pixels, dpi):
    """The pixels along the right and bottom edges of a grab of the client
    area that are not the window's grey: none unless a scroll bar shows."""
    right, below = scaled(EMPTY_RIGHT_FROM, dpi), scaled(EMPTY_BELOW_FROM, dpi)
    return [(x, y) for y in range(pixels.height) for x in range(pixels.width)
            if (x >= right or y >= below) and pixels.at(x, y) != GREY]


def ink_size(pixels, rect, dpi, inset=0):
    """Width and height of what is dark (the text's ink) inside rect, given at
    96 pixels per inch, of a grab of the client area."""
    left, top, right, bottom = (scaled(v, dpi) for v in rect)
    margin = scaled(inset, dpi)
    dark = [(x, y) for y in range(top + margin, bottom - margin)
            for x in range(left + margin, right - margin) if max(pixels.at(x, y)) < 100]
    if not dark:
        return None
    xs, ys = [x for x, _ in dark], [y for _, y in dark]
    return max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def text_inks(pixels, dpi):
    """The ink sizes of the texts in font A and font B as the window opens."""
    return (ink_size(pixels, TEXT_IN_FONT_A, dpi),
            ink_size(pixels, TEXT_IN_FONT_B, dpi, FRAME_INSET))


def centre(rect):
    """The middle of a control's rectangle x, y, w, h at 96 pixels per inch."""
    left, top, width, height = rect
    return (2 * left + width) // 2, (2 * top + height) // 2


def desktop_entry(exe):
    """The installed desktop entry beside the executable (PREFIX/bin/numgen):
    its desktop id and its keys."""
    prefix = os.path.dirname(os.path.dirname(os.path.abspath(exe)))
    folder = os.path.join(prefix, "share", "applications")
    entries = [name for name in os.listdir(folder) if name.endswith(".desktop")]
    assert len(entries) == 1, f"desktop entries {entries} in {folder}"
    keys = {}
    with open(os.path.join(folder, entries[0]), encoding="utf-8") as entry:
        for line in entry:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep:
                keys[key] = value
    return prefix, entries[0][:-len(".desktop")], keys


# Colours of the classic look: the window's and the button face's grey, the
# button's highlight and its frame.
GREY, WHITE, BLACK = (192, 192, 192), (255, 255, 255), (0, 0, 0)
START_BUTTON = ("push button", "Пуск")


def plain_button(pixels):
    """The rectangle (x, y, w, h) of the box's button in a grab of the box's
    client area, and whether any pixel in it is coloured: the push button is
    the one thing drawn with long black lines, its frame."""
    rows = []
    for y in range(pixels.height):
        run, longest = 0, None
        for x in range(pixels.width):
            run = run + 1 if pixels.at(x, y) == BLACK else 0
            if run >= 40:
                longest = x
        if longest is not None:
            rows.append((y, longest))
    assert rows, "no push button with a black frame in the box"
    top, bottom = rows[0][0], rows[-1][0]
    right = rows[0][1]
    left = right
    while left > 0 and pixels.at(left - 1, top) == BLACK:
        left -= 1
    coloured = [(x, y) for y in range(top, bottom + 1) for x in range(left, right + 1)
                if max(pixels.at(x, y)) - min(pixels.at(x, y)) > 24]
    return (left, top, right - left + 1, bottom - top + 1), coloured


# What a screen reader reads of the program.

def box_text(s, pid, title):
    """The texts inside the program's box captioned title, as AT-SPI reads them."""
    app = s.a11y.application(pid)
    boxes = [n for n in (app.walk() if app else []) if n.name == title and n.role != "application"]
    return [n.name for box in boxes for n in box.walk() if n is not box and n.name] or None


def focused(s, pid):
    """(role, name) of the control that a screen reader says has the focus."""
    app = s.a11y.application(pid)
    nodes = [n for n in (app.walk() if app else []) if "focused" in n.states]
    return (nodes[-1].role, nodes[-1].name) if nodes else None
