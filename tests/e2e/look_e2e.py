#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The classic look: the error box while it waits, and the frames of the
push buttons as the focus moves.

    look_e2e.py CASE --exe STAGE/bin/numgen --out DIR   (--list: the cases)
"""

import os

from harness.numgen import (ABOUT, BLACK, BOUND, GREY, INIT, MainWindow, START, START_BUTTON,
                            SWITCH, WHITE, focused, plain_button, scaled)
from harness.runner import case, run_on_display
from harness.waits import wait_for


@case(accessible=True)
def box_look(s, exe, out):
    """While the error box waits, the main window keeps its look to the pixel
    and takes no input; the box's OK is a plain grey push button. Afterwards
    the window is active again with the focus where it was."""
    main = MainWindow(s, s.start(exe))
    pid = main.program.pid
    main.click(SWITCH)
    main.click(BOUND)
    s.type("abc")
    s.key("Tab", "Tab", "Tab")  # over the switch and About to Start
    wait_for("the focus on Start", lambda: focused(s, pid) == START_BUTTON,
             seen=lambda: focused(s, pid))
    client = main.win.client_rect()
    before = s.pixels(client, settled=True)
    s.key("Return")
    box = main.program.wait_window(exclude=[main.win])
    box.wait_active()
    during = s.pixels(client, settled=True)
    s.screenshot(os.path.join(out, "box-look.png"))
    assert during == before, f"{during.differing(before)} pixels of the main window changed"
    button, coloured = plain_button(s.pixels(box.client_rect(), settled=True))
    assert not coloured, f"coloured pixels in the box's button {button}: {coloured[:5]}"

    # Clicks on About and Start behind the box; the box is answered after
    # them, so whatever they did has been done by the time it closes. Keys
    # cannot be aimed at the main window: the X focus stays with the box.
    # A screen reader's press goes through the controls' enabled state.
    main.click(ABOUT)
    main.click(START)
    app = s.a11y.application(pid)
    pressable = [n.name for n in app.find("push button")
                 if n.name in ("Пуск", "About") and "enabled" in n.states]
    assert not pressable, f"a screen reader could press {pressable} behind the box"
    box.wait_active()  # the window manager hands the focus back to the modal box
    s.key("Return")
    wait_for("the error box to close", lambda: box.id not in {w.id for w in main.program.windows()})
    others = [w.title() for w in main.program.windows() if w.id != main.win.id]
    assert not others, f"input reached the main window behind the box: {others}"
    main.win.wait_active()
    wait_for("the focus back on Start", lambda: focused(s, pid) == START_BUTTON,
             seen=lambda: focused(s, pid))
    assert main.win.client_rect() == client, "About ran behind the box"
    wait_for("the main window as it was", lambda: s.pixels(client) == before)




def outline_and_ring(pixels, rect):
    """The colours on the rectangle's outline, side by side, and those of the
    ring of pixels just outside it."""
    x0, y0, w, h = rect
    x1, y1 = x0 + w - 1, y0 + h - 1
    sides = {
        "top": [pixels.at(x, y0) for x in range(x0 + 1, x1)],
        "left": [pixels.at(x0, y) for y in range(y0 + 1, y1)],
        "bottom": [pixels.at(x, y1) for x in range(x0, x1 + 1)],
        "right": [pixels.at(x1, y) for y in range(y0, y1 + 1)],
    }
    ring = ([pixels.at(x, y0 - 1) for x in range(x0 - 1, x1 + 2)] +
            [pixels.at(x, y1 + 1) for x in range(x0 - 1, x1 + 2)] +
            [pixels.at(x0 - 1, y) for y in range(y0, y1 + 1)] +
            [pixels.at(x1 + 1, y) for y in range(y0, y1 + 1)])
    return sides, ring


def button_faults(pixels, rect, active):
    """What is wrong with a button drawn at rect: each button covers exactly
    its rectangle; an active one is framed in black all round, a plain one has
    its highlight on the top and left sides."""
    sides, ring = outline_and_ring(pixels, rect)
    faults = []
    if any(colour != GREY for colour in ring):
        faults.append("drawn outside its rectangle")
    for side, colours in sides.items():
        if GREY in colours:
            faults.append(f"{side} side left to the background")
        elif active and any(colour != BLACK for colour in colours):
            faults.append(f"{side} side not in the active frame")
        elif not active and side in ("top", "left") and any(colour != WHITE for colour in colours):
            faults.append(f"{side} side without the highlight")
    return faults


@case()
def button_frames(s, exe, out):
    """The active buttons (those Enter presses) are framed and still cover
    exactly their rectangles, as the plain ones do, at 96 and 120 pixels per
    inch, wherever the focus puts the emphasis."""
    buttons = {"Start": START, "Initialization": INIT, "About": ABOUT}
    # Tab from Start: Initialization, the result box (both bitmap buttons
    # active), the bound switch, About.
    steps = [("Start",), ("Initialization",), ("Start", "Initialization"),
             ("Start", "Initialization"), ("About",)]
    for dpi in (96, 120):
        s.root.change_property(s.atom("RESOURCE_MANAGER"), s.atom("STRING"), 8,
                               f"Xft.dpi:\t{dpi}\n".encode())
        s.dpy.sync()
        program = s.start(exe)
        main = MainWindow(s, program, dpi=dpi)
        client = main.win.client_rect()
        for step, active in enumerate(steps):
            if step:
                s.key("Tab")

            def faults():
                pixels = s.pixels(client, settled=True)
                found = {}
                for name, (left, top, width, height) in buttons.items():
                    x, y = scaled(left, dpi), scaled(top, dpi)
                    rect = (x, y, scaled(left + width, dpi) - x, scaled(top + height, dpi) - y)
                    wrong = button_faults(pixels, rect, name in active)
                    if wrong:
                        found[name] = wrong
                return found
            wait_for(f"{' and '.join(active)} active at {dpi} dpi, every button in its rectangle",
                     lambda: not faults(), seen=faults)
        main.shoot(os.path.join(out, f"buttons-{dpi}.png"))
        main.win.close()
        assert program.wait() == 0


if __name__ == "__main__":
    run_on_display()
