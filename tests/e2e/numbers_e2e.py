#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drawing numbers: a sequence of draws, a hexadecimal bound, an empty bound
with its error box, and long bounds with theirs.

    numbers_e2e.py CASE --exe STAGE/bin/numgen --out DIR   (--list: the cases)
"""

import os

from Xlib import Xatom

from harness.numgen import (BOUND, MainWindow, RESULT, START, SWITCH, box_text, focused,
                            plain_button, title_of)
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



# Bounds whose message fills a box: 224 digits make 255 characters with the
# rest of the message, a longer bound is cut with it.
LONG_BOUNDS = (224, 225, 255)
RULE = "-" * 27
# What a window manager must not offer on a box, and what the box asks for
# in its Motif hints: no minimise and no maximise button or function.
NO_ACTIONS = ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
              "_NET_WM_ACTION_MAXIMIZE_VERT")
MWM_MINIMIZE, MWM_MAXIMIZE = 8, 16
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 32, 64


def box_message(bound):
    return ("'" + bound + "' is not a valid integer value")[:255] + "."


def text_right_edge(pixels, button):
    """The rightmost column of dark text above the box's button."""
    return max((x for y in range(button[1]) for x in range(pixels.width)
                if max(pixels.at(x, y)) < 128 and max(pixels.at(x, y)) - min(pixels.at(x, y)) < 24),
               default=-1)


def frame_faults(s, main, box):
    """Where the box is not framed as a dialog kept above the main window."""
    faults = []
    atoms = lambda name: [s.dpy.get_atom_name(a) for a in (s.prop(box.xwin, name) or [])]
    if atoms("_NET_WM_WINDOW_TYPE")[:1] != ["_NET_WM_WINDOW_TYPE_DIALOG"]:
        faults.append(f"window type {atoms('_NET_WM_WINDOW_TYPE')}")
    if "_NET_WM_STATE_MODAL" not in atoms("_NET_WM_STATE"):
        faults.append(f"state {atoms('_NET_WM_STATE')}")
    if not s.prop(box.xwin, "WM_TRANSIENT_FOR"):
        faults.append("the box is transient for no window")
    hints = box.xwin.get_wm_normal_hints()
    size = tuple(box.client_rect()[2:])
    if not (hints.min_width, hints.min_height) == (hints.max_width, hints.max_height) == size:
        faults.append(f"size hints {hints.min_width} x {hints.min_height} to {hints.max_width} x "
                      f"{hints.max_height}, size {size}")
    mwm = s.prop(box.xwin, "_MOTIF_WM_HINTS")
    if not mwm or mwm[1] & (MWM_MINIMIZE | MWM_MAXIMIZE) or mwm[2] & (MWM_DECOR_MINIMIZE |
                                                                     MWM_DECOR_MAXIMIZE):
        faults.append(f"Motif hints {list(mwm) if mwm else None}")
    # openbox 3.6 offers every dialog minimise all the same, whatever it asks.
    actions = atoms("_NET_WM_ALLOWED_ACTIONS")
    offered = [a for a in NO_ACTIONS if a in actions]
    if offered or "_NET_WM_ACTION_CLOSE" not in actions:
        faults.append(f"openbox offers {actions}")
    # A click on the main window leaves the box above it, and active.
    main.click(RESULT)
    box.wait_active()
    stacking = s.prop(s.root, "_NET_CLIENT_LIST_STACKING", Xatom.WINDOW) or []
    if not (main.win.id in stacking and box.id in stacking and
            stacking.index(box.id) > stacking.index(main.win.id)):
        faults.append(f"the box is not above the main window: {stacking}")
    return faults


@case()
def long_bounds(s, exe, out):
    """The box of a bound of 224, 225 and 255 digits at 96, 120 and 192 dpi on
    a screen of 1024 x 768: inside the work area with its frame and its OK
    button, the text clear of its edges; Ctrl+C copies its caption, text and
    button, and it keeps to a dialog's frame."""
    faults = []
    work_x, work_y, work_w, work_h = s.prop(s.root, "_NET_WORKAREA", Xatom.CARDINAL)[:4]
    for dpi in (96, 120, 192):
        s.root.change_property(s.atom("RESOURCE_MANAGER"), s.atom("STRING"), 8,
                               f"Xft.dpi:\t{dpi}\n".encode())
        s.dpy.sync()
        main = MainWindow(s, s.start(exe), dpi=dpi)
        main.click(SWITCH)
        for count in LONG_BOUNDS:
            name = f"{count} digits at {dpi} dpi"
            bound = ("0123456789" * 26)[:count]
            s.set_clipboard(bound)
            main.click(BOUND)
            s.key("ctrl+a", "ctrl+v", "Return")
            box = main.program.wait_window(exclude=[main.win])
            box.wait_active()
            s.screenshot(os.path.join(out, f"box-{count}-{dpi}.png"))
            x, y, w, h = outer = box.outer_rect()
            if x < work_x or y < work_y or x + w > work_x + work_w or y + h > work_y + work_h:
                faults.append(f"{name}: the box {outer} leaves the work area")
            cx, cy, cw, ch = box.client_rect()
            left, top = max(cx, 0), max(cy, 0)
            shown = (left, top, min(cx + cw, s.size[0]) - left, min(cy + ch, s.size[1]) - top)
            pixels = s.pixels(shown, settled=True)
            button, _ = plain_button(pixels)
            edge = text_right_edge(pixels, button)
            if edge > pixels.width - 5:
                faults.append(f"{name}: the text runs to the box's edge (x = {edge} of {cw})")
            if count == LONG_BOUNDS[0]:
                marker = f"<no copy at {dpi}>"
                s.set_clipboard(marker)
                s.key("ctrl+c")
                copied = s.copied(marker)
                want = "\n".join([RULE, title_of(exe), RULE, box_message(bound), RULE, "OK",
                                  RULE, ""])
                if copied != want:
                    faults.append(f"{name}: Ctrl+C copied {copied!r}, want {want!r}")
                if box.id not in {w.id for w in main.program.windows()}:
                    faults.append(f"{name}: Ctrl+C answered the box")
                faults += [f"{name}: {fault}" for fault in frame_faults(s, main, box)]
            s.key("Return")
            wait_for("the error box to close",
                     lambda: box.id not in {w.id for w in main.program.windows()})
            main.win.wait_active()
        main.win.close()
        code = main.program.wait()
        if code != 0:
            faults.append(f"exit code {code} at {dpi} dpi")
    return faults


if __name__ == "__main__":
    run_on_display()
