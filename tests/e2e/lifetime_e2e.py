#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""How the window's life goes: minimised and restored, closed by the window
manager, ended by SIGTERM, and two copies side by side.

    lifetime_e2e.py CASE --exe STAGE/bin/numgen --out DIR   (--list: the cases)
"""

import os
import signal

from harness.numgen import CLIENT_SIZE, MainWindow, START, SWITCH, focused
from harness.runner import case, run_on_display
from harness.waits import wait_for


@case()
def sigterm(s, exe, out):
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


@case(accessible=True)
def minimise(s, exe, out):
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




@case(windows=True)
def close(s, exe, out):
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


@case()
def two_copies(s, exe, out):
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


if __name__ == "__main__":
    run_on_display()
