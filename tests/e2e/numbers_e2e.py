#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drawing numbers: a sequence of draws, a hexadecimal bound, and an empty
bound with its error box.

    numbers_e2e.py CASE --exe STAGE/bin/numgen --out DIR   (--list: the cases)
"""

import os

from harness.numgen import BOUND, MainWindow, START, SWITCH, box_text, focused, title_of
from harness.runner import case, run_on_display
from harness.waits import wait_for


@case(windows=True)
def sequence(s, exe, out):
    """A fresh program answers five Enters with the program's fixed sequence."""
    main = MainWindow(s, s.start(exe))
    values = main.enter_sequence(5)
    assert values == [0, 31, 861, 202, 272], values
    main.shoot(os.path.join(out, "after-sequence.png"))


@case(windows=True)
def hex_bound(s, exe, out):
    """A bound typed as $10 draws below 16, in the fixed sequence for 16."""
    main = MainWindow(s, s.start(exe))
    main.click(SWITCH)
    main.click(BOUND)
    s.type("$10")
    got = []
    for _ in range(6):
        main.click(START)
        got.append(int(main.result()))
    want = [0, 0, 13, 3, 4, 10]  # the first draws from start-up below 16
    assert got == want, f"{got}, want {want}"
    main.shoot(os.path.join(out, "hex-bound.png"))


@case(accessible=True)
def empty_bound(s, exe, out):
    """An empty bound brings the error box; the result box and the sequence stay."""
    main = MainWindow(s, s.start(exe))
    main.click(START)
    assert main.result() == "0"
    main.click(SWITCH)
    main.click(START)
    box = main.program.wait_window(exclude=[main.win])
    title = title_of(exe)
    assert box.title() == title, f"error box caption {box.title()!r}, want {title!r}"
    box.wait_active()
    s.screenshot(os.path.join(out, "error-box.png"))
    text = "'' is not a valid integer value."
    said = wait_for("the error box's text for a screen reader",
                    lambda: box_text(s, main.program.pid, title))
    assert text in said, f"the error box says {said}, want {text!r}"
    s.key("Return")
    wait_for("the error box to close", lambda: box.id not in {w.id for w in main.program.windows()})
    main.win.wait_active()
    wait_for("the focus back on Start", lambda: focused(s, main.program.pid) == ("push button", "Пуск"),
             seen=lambda: focused(s, main.program.pid))
    assert main.result() == "0", "the failed Start changed the result box"
    main.click(BOUND)
    s.type("1000")
    main.click(START)
    assert main.result() == "31", "the failed Start took a number from the sequence"




if __name__ == "__main__":
    run_on_display()
