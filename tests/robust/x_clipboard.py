#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Bad input pasted into the bound box of the real program through the X
clipboard (a megabyte, which X hands over in INCR pieces; invalid UTF-8;
characters outside code page 1251), on its own Xvfb display with openbox.
Start must answer every paste with the right number or the right error box.

    x_clipboard.py CASE --exe NUMGEN --out DIR   (--list: the cases)

The error box's text is read through the accessibility bus, as a screen
reader reads it.
"""
from harness.numgen import BOUND, CAPTION, RESULT, START, SWITCH, centre
from harness.runner import case, run_on_display
from harness.waits import wait_for

TEMPLATE = "' is not a valid integer value"
MEGABYTE = 1 << 20

# (what, bytes offered as UTF8_STRING, the number shown, or the box's message)
PASTES = [
    ("a megabyte after 254 blanks and 1", b" " * 254 + b"1" + b"x" * MEGABYTE, "0", None),
    ("a megabyte of digits", b"1" * MEGABYTE, None, ("'" + "1" * 254)[:255]),
    ("invalid UTF-8", b"\xff7\xc0", None, "'?7?" + TEMPLATE),
    ("outside code page 1251", "５😀".encode(), None, "'??" + TEMPLATE),
    ("control character", b"7\x01", None, "'7\x01" + TEMPLATE),
]


def copied(s, keys, marker):
    """The text that the keys copy to the clipboard, once it is there."""
    s.set_clipboard(marker)
    s.key(*keys)
    return s.copied(marker)


def box_texts(s, pid, caption):
    """The texts inside the program's box with that caption, as AT-SPI reads them."""
    app = s.a11y.application(pid)
    boxes = [n for n in (app.walk() if app else []) if n.name == caption and n.role != "application"]
    return [n.name for box in boxes for n in box.walk() if n is not box and n.name] or None


@case(accessible=True)
def x_clipboard(s, exe, out):
    failures = []
    program = s.start(exe)
    main_window = program.wait_window(CAPTION)
    main_window.wait_active()

    def result():
        main_window.click(*centre(RESULT))
        main_window.wait_active()
        return copied(s, ["Home", "shift+End", "ctrl+c"], "<no copy>")

    # Two draws with the bound switched off, so the result box shows 31.
    main_window.click(*centre(START))
    main_window.click(*centre(START))
    assert result() == "31", "the first two draws are not 0, 31"
    main_window.click(*centre(SWITCH))

    for what, data, number, message in PASTES:
        s.offer_clipboard(data, "UTF8_STRING")
        main_window.click(*centre(BOUND))
        s.key("ctrl+a", "ctrl+v")
        main_window.click(*centre(START))
        if number is not None:
            got = result()
            if got != number:
                failures.append(f"{what}: the result box shows {got!r}, want {number!r}")
            continue
        box = program.wait_window(exclude=[main_window])
        box.wait_active()
        text = wait_for("the error box's text for a screen reader",
                        lambda: box_texts(s, program.pid, box.title()))
        if message + "." not in text:
            failures.append(f"{what}: the error box says {text!r}, want {message + '.'!r}")
        s.key("Return")
        wait_for("the error box to close",
                 lambda: box.id not in {w.id for w in program.windows()})
        main_window.wait_active()
    main_window.close()
    code = program.wait()
    if code != 0:
        failures.append(f"exit code {code}")
    return failures


if __name__ == "__main__":
    run_on_display()
