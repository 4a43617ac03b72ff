#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The keyboard and the accessibility tree: every control reached and worked
by keys, and the tree a screen reader reads.

    keyboard_e2e.py CASE --exe STAGE/bin/numgen --out DIR   (--list: the cases)
"""

from harness.numgen import ABOUT, CAPTION, MainWindow, START, SWITCH, focused
from harness.runner import case, run_on_display
from harness.waits import wait_for


@case(accessible=True)
def keys(s, exe, out):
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




@case(accessible=True)
def accessible(s, exe, out):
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
        for label in ("Результат:", "Границы числа:"):
            assert app.find("text", label)[0].label == label, f"the box {label!r} lost its label"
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



if __name__ == "__main__":
    run_on_display()
