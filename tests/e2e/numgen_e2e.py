#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""End-to-end cases for numgen: the installed executable on a real X server.

    numgen_e2e.py --exe STAGE/bin/numgen --out DIR CASE
    numgen_e2e.py --list

Exit codes: 0 passed, 1 failed. On a failure the screen goes to
DIR/CASE/fail.png; NUMGEN_TEST_OUT, when set, is the folder for the case's
files in place of DIR/CASE. --list prints the cases, one a line. CMake
registers one test for each function case_NAME, read from this file's text
without running it.

A case is a function case_NAME(session, executable, out) below; it is given
a session bus with accessibility switched on when it has accessible = True.
"""

import os
import signal
import sys
import traceback

from harness.numgen import (ABOUT, ABOUT_WIDTH, BOUND, CAPTION, CLIENT_SIZE, CLOSED_WIDTH, FRAME_H,
                            FRAME_W, GREY, INIT, ORIGIN, START, START_BUTTON, SWITCH,
                            WHITE, BLACK, MainWindow, desktop_entry, plain_button, scaled,
                            title_of)
from harness.runner import parse_cases_command
from harness.session import Session
from harness.waits import wait_for

# --- the cases ---------------------------------------------------------------

def case_window(s, exe, out):
    """A fresh window: its caption, its place and its client size."""
    main = MainWindow(s, s.start(exe))
    assert main.win.title() == CAPTION, main.win.title()
    x, y, w, h = main.win.client_rect()
    assert (w, h) == CLIENT_SIZE, f"client area {w} x {h}, want {CLIENT_SIZE}"
    ox, oy, _, _ = main.win.outer_rect()
    assert (ox, oy) == ORIGIN, f"outer top-left {ox},{oy}, want {ORIGIN}"
    title = title_of(exe)
    icon_name = s.text_prop(main.win.xwin, "_NET_WM_ICON_NAME")
    assert icon_name == title, f"task name {icon_name!r}, want {title!r}"
    icon = s.prop(main.win.xwin, "_NET_WM_ICON")
    sizes = []
    while icon is not None and len(icon) >= 2:
        sizes.append((icon[0], icon[1]))
        icon = icon[2 + icon[0] * icon[1]:]
    assert (32, 32) in sizes, f"window icon sizes {sizes}"
    main.shoot(os.path.join(out, "main-window.png"))


def case_identity(s, exe, out):
    """The window, its menu entry, its metainfo and its icon all carry one
    application id; the instance part of WM_CLASS stays the program's title."""
    prefix, desktop_id, keys = desktop_entry(exe)
    main = MainWindow(s, s.start(exe))
    wm_class = s.prop(main.win.xwin, "WM_CLASS")
    assert wm_class is not None, "the window has no WM_CLASS"
    instance, window_class = wm_class.decode().split("\0")[:2]
    assert instance == title_of(exe), f"WM_CLASS instance {instance!r}"
    assert window_class == desktop_id == keys.get("StartupWMClass") == keys.get("Icon"), (
        f"WM_CLASS class {window_class!r}, desktop id {desktop_id!r}, "
        f"StartupWMClass {keys.get('StartupWMClass')!r}, Icon {keys.get('Icon')!r}")
    metainfo = os.path.join(prefix, "share", "metainfo", desktop_id + ".metainfo.xml")
    with open(metainfo, encoding="utf-8") as f:
        text = f.read()
    assert f"<id>{desktop_id}</id>" in text, f"{metainfo} has another id"
    assert f'<launchable type="desktop-id">{desktop_id}.desktop</launchable>' in text
    for size in ("16x16", "32x32", "48x48", "64x64", "128x128", "256x256"):
        icon = os.path.join(prefix, "share", "icons", "hicolor", size, "apps", desktop_id + ".png")
        assert os.path.isfile(icon), f"no icon {icon}"
    main.win.close()
    code = main.program.wait()
    assert code == 0, f"exit code {code}"


def case_sequence(s, exe, out):
    """A fresh program answers five Enters with the program's fixed sequence."""
    main = MainWindow(s, s.start(exe))
    values = main.enter_sequence(5)
    assert values == [0, 31, 861, 202, 272], values
    main.shoot(os.path.join(out, "after-sequence.png"))


def case_hex_bound(s, exe, out):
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


def case_empty_bound(s, exe, out):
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


case_empty_bound.accessible = True


def box_text(s, pid, title):
    """The texts inside the program's box captioned title, as AT-SPI reads them."""
    app = s.a11y.application(pid)
    boxes = [n for n in (app.walk() if app else []) if n.name == title and n.role != "application"]
    return [n.name for box in boxes for n in box.walk() if n is not box and n.name] or None


def case_box_look(s, exe, out):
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


case_box_look.accessible = True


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


def case_button_frames(s, exe, out):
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


def case_sigterm(s, exe, out):
    """SIGTERM, a task manager's End, ends the program as closing its window
    does, with exit code 0: while it runs, and while its error box waits."""
    for with_box in (False, True):
        program = s.start(exe)
        main = MainWindow(s, program)
        if with_box:
            main.click(SWITCH)
            main.click(START)
            program.wait_window(exclude=[main.win]).wait_active()
        os.kill(program.pid, signal.SIGTERM)
        code = program.wait()
        assert code == 0, f"{'with' if with_box else 'without'} the box: exit status {code}"


def case_about(s, exe, out):
    """About widens the window to 536, "<<" narrows it to 345; the place stays."""
    main = MainWindow(s, s.start(exe))
    x0, y0, w0, h0 = main.win.client_rect()
    for round_ in (1, 2):
        main.click(ABOUT)
        wait_for("the About width", lambda: main.win.client_rect()[2] == ABOUT_WIDTH)
        assert main.win.client_rect() == (x0, y0, ABOUT_WIDTH, h0), main.win.client_rect()
        if round_ == 1:
            main.shoot(os.path.join(out, "about-panel.png"))
        main.click(ABOUT)
        wait_for("the closed width", lambda: main.win.client_rect()[2] == CLOSED_WIDTH)
        assert main.win.client_rect() == (x0, y0, CLOSED_WIDTH, h0), main.win.client_rect()
    main.shoot(os.path.join(out, "about-closed.png"))


def case_dpi120(s, exe, out):
    """At 120 pixels per inch (Xft.dpi) the layout is scaled once by 120/96."""
    s.root.change_property(s.atom("RESOURCE_MANAGER"), s.atom("STRING"), 8, b"Xft.dpi:\t120\n")
    s.dpy.sync()
    main = MainWindow(s, s.start(exe), dpi=120)
    x, y, w, h = main.win.client_rect()
    assert (w, h) == (430 - FRAME_W, 195 - FRAME_H), f"client area {w} x {h}"
    assert main.win.outer_rect()[:2] == ORIGIN, main.win.outer_rect()
    main.shoot(os.path.join(out, "dpi120.png"))
    main.click(START)
    assert main.result() == "0"
    main.click(ABOUT)
    wait_for("the About width, not scaled", lambda: main.win.client_rect()[2] == ABOUT_WIDTH,
             seen=main.win.client_rect)


def case_minimise(s, exe, out):
    """Minimised and restored, the window comes back with the focus where it was."""
    main = MainWindow(s, s.start(exe))
    pid = main.program.pid
    s.key("Tab")
    wait_for("the focus on Initialization",
             lambda: focused(s, pid) == ("push button", "Инициализация"))
    hidden = s.atom("_NET_WM_STATE_HIDDEN")
    state = lambda: s.prop(main.win.xwin, "_NET_WM_STATE") or []
    s.run("xdotool", "windowminimize", str(main.win.id))
    wait_for("the window to be minimised", lambda: hidden in state(), seen=state)
    s.run("xdotool", "windowactivate", str(main.win.id))
    wait_for("the window to be restored", lambda: hidden not in state(), seen=state)
    main.win.wait_active()
    wait_for("the focus back on Initialization",
             lambda: focused(s, pid) == ("push button", "Инициализация"),
             seen=lambda: focused(s, pid))
    assert main.win.client_rect()[2:] == CLIENT_SIZE


case_minimise.accessible = True


def case_close(s, exe, out):
    """Closing the window through its frame ends the program with exit code 0."""
    for way in ("WM_DELETE_WINDOW", "alt+F4"):
        program = s.start(exe)
        main = MainWindow(s, program)
        if way == "WM_DELETE_WINDOW":
            main.win.close()
        else:
            s.window_manager_key(main.win.xwin, way)
        code = program.wait()
        assert code == 0, f"closed by {way}: exit code {code}\n{program.output()}"


def case_two_copies(s, exe, out):
    """Two copies side by side each draw the same sequence from their start."""
    first = MainWindow(s, s.start(exe))
    second_program = s.start(exe)
    second = MainWindow(s, second_program)
    second.win.move(600, 103)
    wait_for("the second copy to move", lambda: second.win.outer_rect()[0] == 600)
    a, b = [], []
    for _ in range(3):
        for main, got in ((first, a), (second, b)):
            main.click(START)
            got.append(int(main.result()))
    assert a == b == [0, 31, 861], f"first {a}, second {b}"
    s.screenshot(os.path.join(out, "two-copies.png"))


def focused(s, pid):
    """(role, name) of the control that a screen reader says has the focus;
    the name of an edit box is its label's."""
    app = s.a11y.application(pid)
    nodes = [n for n in (app.walk() if app else []) if "focused" in n.states]
    return (nodes[-1].role, nodes[-1].name or nodes[-1].label) if nodes else None


def case_keys(s, exe, out):
    """Tab, Shift+Tab, arrows, Space and Enter, followed through a screen reader."""
    main = MainWindow(s, s.start(exe))
    pid = main.program.pid

    def expect_focus(role, name=""):
        wait_for(f"the focus on {role} {name!r}", lambda: focused(s, pid) == (role, name),
                 seen=lambda: focused(s, pid))

    start, init = ("push button", "Пуск"), ("push button", "Инициализация")
    result, bound = ("text", "Результат:"), ("text", "Границы числа:")
    switch, about = ("check box", "Изменить границу"), ("push button", "About")
    expect_focus(*start)
    for control in (init, result, switch, about, start):
        s.key("Tab")
        expect_focus(*control)
    s.key("shift+Tab")
    expect_focus(*about)
    s.key("Right")
    expect_focus(*start)
    s.key("Left")
    expect_focus(*about)
    s.key("Up")
    expect_focus(*switch)

    s.key("space")
    wait_for("the bound switch to be checked", lambda: any(
        "checked" in n.states for n in s.a11y.application(pid).find("check box")))
    s.key("shift+Tab")
    expect_focus(*bound)  # the bound box now follows the result box
    s.type("1000")
    texts = lambda: [n.text for n in s.a11y.application(pid).find("text")]
    s.key("ctrl+Return")  # Enter in an edit box presses Start
    wait_for("the first number", lambda: "0" in texts(), seen=texts)
    s.key("shift+Return")
    wait_for("the second number", lambda: "31" in texts(), seen=texts)
    expect_focus(*bound)
    s.key("Escape", "shift+Tab", "shift+Tab")
    expect_focus(*init)
    assert main.program.poll() is None, "Esc closed the window"


case_keys.accessible = True


def case_accessible(s, exe, out):
    """A screen reader finds every control with its role, name and state."""
    main = MainWindow(s, s.start(exe))
    pid = main.program.pid
    app = wait_for("the program on the accessibility bus", lambda: s.a11y.application(pid))
    try:
        for role, name in (("push button", "Пуск"), ("push button", "Инициализация"),
                           ("push button", "About"), ("check box", "Изменить границу"),
                           ("label", "Результат:"), ("label", "Границы числа:"),
                           ("text", "Результат:"), ("text", "Границы числа:"),
                           ("push button", "<<"), ("frame", CAPTION)):
            assert app.find(role, name), f"no {role} {name!r}"
        assert len(app.find("text")) == 2, "want two edit boxes"
        switch = app.find("check box")[0]
        assert "checked" not in switch.states
        assert "default" in app.find("push button", "Пуск")[0].states, "Enter's button unannounced"
        bound_label = app.find("label", "Границы числа:")[0]
        assert "enabled" not in bound_label.states, "the bound label is not greyed"
    except AssertionError:
        print(app.dump())
        raise
    main.click(START)
    main.click(SWITCH)

    def read():
        tree = s.a11y.application(pid)
        switch = tree.find("check box")[0]
        result = tree.find("text")
        return tree if "checked" in switch.states and any(n.text == "0" for n in result) else None
    tree = wait_for("Start and the ticked switch to show", read)
    assert "enabled" in tree.find("label", "Границы числа:")[0].states
    main.click(ABOUT)
    expect = ("push button", "<<")
    wait_for("the focus on \"<<\"", lambda: focused(s, pid) == expect, seen=lambda: focused(s, pid))


case_accessible.accessible = True


CASES = {name[len("case_"):]: fn for name, fn in globals().items() if name.startswith("case_")}


def main():
    name, exe, out = parse_cases_command(CASES)
    fail_shot = os.path.join(out, "fail.png")
    if os.path.exists(fail_shot):
        os.remove(fail_shot)
    try:
        case = CASES[name]
        with Session(out, accessible=getattr(case, "accessible", False)) as session:
            try:
                case(session, exe, out)
            except BaseException:
                session.screenshot(fail_shot)
                for program in session.programs:
                    sys.stderr.write(f"--- numgen pid {program.pid} output:\n{program.output()}")
                raise
    except Exception:
        traceback.print_exc()
        print(f"screenshot of the failure: {fail_shot}")
        return 1
    print(f"passed; screenshots in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
