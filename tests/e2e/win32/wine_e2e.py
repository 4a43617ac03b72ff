#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The Windows program under Wine on Xvfb with openbox: its task window, the
boxes, the title of a renamed copy, two copies, the exit codes. The cases
that both builds share (the sequence, a bound, the window's close) are in
the Linux build's scripts, declared windows=True.

    wine_e2e.py CASE --exe BUILD/numgen/numgen.exe --out DIR   (--list: the cases)

The shell's child program (tests/app/win32/shell_child.exe) provokes what
numgen.exe cannot: a form that fails, memory that runs out, an exhausted
stack. window_probe.exe (beside this script's build) reads the windows of a
process, as nothing of Wine's windows reaches an accessibility bridge. Both
are found in the build tree next to the program, or named by
NUMGEN_WIN32_CHILD and NUMGEN_WIN32_PROBE.

Each case has a Wine prefix of its own, made from the build's template
(harness.wine), whose server runs for the case and is ended after it.
"""

import functools
import os
import shutil
import subprocess

from harness.numgen import (ABOUT, ABOUT_OUTER, CAPTION, CLOSED_OUTER, MainWindow,
                            active_main_window, client_width, empty_edges, scaled)
from harness.runner import case, run_on_display
from harness.screen import Pixels
from harness.session import Session
from harness.waits import DEADLINE, wait_for
from harness.wine import WinePrefix, set_user_values

SEQUENCE = ["0", "31", "861", "202", "272"]
RULE = "---------------------------\\r\\n"
SCREEN = (1280, 1024)


class WineSession(Session):
    """The harness's X session with openbox, its Wine prefix made at once,
    with the system's colours that colours names in place of the classic
    ones."""

    def __init__(self, workdir, colours=None):
        super().__init__(workdir, width=SCREEN[0], height=SCREEN[1])
        self.colours = colours or {}

    def __enter__(self):
        super().__enter__()
        try:
            self.wine = WinePrefix(self.workdir, self.env, self.dpi)
            if self.colours:
                set_user_values(self.wine.path, "Control Panel\\Colors", self.colours)
            self.start_wine()
        except BaseException:
            super().__exit__(None, None, None)
            raise
        return self

    def start_exe(self, exe, scenario=None):
        return self.start(exe, env={"SHELL_CHILD_SCENARIO": scenario} if scenario else {})

    def probe(self, name, clipboard=False):
        """{process id: [top-level window]} of every process of that file
        name; a window is a dict of its fields and "children"."""
        argv = ["wine", helper("NUMGEN_WIN32_PROBE", "tests/e2e/win32/window_probe.exe"), name]
        out = subprocess.run(argv + (["clipboard"] if clipboard else []), env=self.wine.env,
                             capture_output=True, check=True, timeout=DEADLINE).stdout
        processes, window, self.clipboard_text = {}, None, None
        for line in out.decode("utf-8", "replace").splitlines():
            kind, _, rest = line.partition(" ")
            if kind == "clipboard":
                self.clipboard_text = rest
            elif kind == "process":
                tops = processes.setdefault(int(rest), [])
            elif kind in ("top", "child"):
                fields = rest.split(" ", 7)
                entry = {"class": fields[0], "visible": fields[1] == "1",
                         "enabled": fields[2] == "1",
                         "rect": tuple(int(f) for f in fields[3:7]),
                         "text": fields[7] if len(fields) > 7 else "", "children": []}
                if kind == "top":
                    window = entry
                    tops.append(window)
                else:
                    window["children"].append(entry)
        return processes


# The build tree's layout: numgen/numgen.exe, tests/...
BUILD = None


def helper(variable, path):
    return os.environ.get(variable) or os.path.join(BUILD, path)


def top(windows, cls, visible=True):
    """The first top-level window of that class (and visibility), or None."""
    for window in windows:
        if window["class"] == cls and window["visible"] == visible:
            return window
    return None


def result_text(form):
    """Edit1's text: the result box is the lower of the two edit boxes."""
    edits = [c for c in form["children"] if c["class"] == "Edit"]
    return max(edits, key=lambda c: c["rect"][1])["text"]


def only_process(s, name):
    """The windows of the one running process of that file name, once it has
    some."""
    def probe():
        processes = s.probe(name)
        return next(iter(processes.values()), None) if len(processes) == 1 else None
    return wait_for(f"one process {name} with windows", probe, seen=lambda: s.probe(name))


def wait_window(s, name, cls, what=None, program=None):
    """The windows of the process once a visible window of class cls shows.
    For a program that has just started, the probe waits for X to show a
    window of it beside its task window first: asked while the program is
    still making its windows, Wine's cross-process messages were seen to
    wait for ever."""
    if program is not None:
        task = name.split(".")[0]
        task = task[:1] + task[1:].lower()
        wait_for("a window of the program beside its task",
                 lambda: len(program.windows()) >= 2
                 or any(w.title() != task for w in program.windows()),
                 seen=program.describe)

    def probe():
        for windows in s.probe(name).values():
            if top(windows, cls):
                return windows
        return None
    windows = wait_for(what or f"a {cls} window of {name}", probe, seen=lambda: s.probe(name))
    if program is not None and cls == "NumgenForm":
        active_main_window(s, program)  # the keys that follow go to it
    return windows


def wait_gone(s, name, cls):
    return wait_for(f"the {cls} of {name} to close",
                    lambda: all(top(w, cls) is None for w in s.probe(name).values()),
                    seen=lambda: s.probe(name))


def press_start_until(s, name, value):
    """Enter on the main form, then the result box's text once it is value."""
    s.key("Return")
    return wait_for(f"the result {value}",
                    lambda: any(top(w, "NumgenForm") and result_text(top(w, "NumgenForm")) == value
                                for w in s.probe(name).values()),
                    seen=lambda: s.probe(name))


def finish(program, code):
    got = program.wait()
    assert got == code, f"exit code {got}, expected {code}:\n{program.output()}"


def box_answered(s, name, program, code=None):
    """Enter on the box; the box closes (and the program ends with code)."""
    s.key("Return")
    if code is None:
        wait_gone(s, name, "NumgenStopBox")
    else:
        finish(program, code)


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


def start_with_bound(s, program, name, text):
    """Switches the bound on, types text into it and clicks Пуск."""
    form = top(wait_window(s, name, "NumgenForm", program=program), "NumgenForm")
    switch = next(c for c in form["children"] if c["text"] == "Изменить границу")
    bound = next(c for c in form["children"] if c["class"] == "Edit" and not c["enabled"])
    start = next(c for c in form["children"] if c["text"] == "Пуск")
    s.click_at(*centre(switch["rect"]))
    s.click_at(*centre(bound["rect"]))
    s.type(text)
    s.click_at(*centre(start["rect"]))


def client_size(dpi):
    """The client area of the layout at dpi: the outer rectangle from 200, 103
    to 544, 259 scaled, less the frame of 8 x 27 pixels."""
    return client_width(344, dpi), scaled(103 + 156, dpi) - scaled(103, dpi) - 27


@case(session=WineSession, windows=True)
def densities(s, exe, out):
    """At 96, 120, 144 and 192 pixels per inch (the system's LogPixels) the
    window has the client size of the layout scaled to it and no scroll bar;
    About widens it to show the five lines, "<<" narrows it again."""
    faults = []
    for dpi in (96, 120, 144, 192):
        s.set_density(dpi)
        main = MainWindow(s, s.start(exe), dpi=dpi)
        x, y, w, h = main.win.client_rect()
        if (w, h) != client_size(dpi):
            faults.append(f"{dpi} dpi: client area {w} x {h}, want {client_size(dpi)}")
        stray = empty_edges(s.pixels((x, y, w, h), settled=True), dpi)
        if stray:
            faults.append(f"{dpi} dpi: {len(stray)} pixels along the right and bottom edges are "
                          f"not the window's grey (a scroll bar?), the first at {stray[0]}")
        for outer, what in ((ABOUT_OUTER, "About"), (CLOSED_OUTER, '"<<"')):
            main.click(ABOUT)
            want = client_width(outer, dpi)
            try:
                wait_for(f"{what} to make the window {want} wide",
                         lambda: main.win.client_rect()[2] == want,
                         seen=lambda: main.win.client_rect())
            except AssertionError as error:
                faults.append(f"{dpi} dpi: {error}")
            if what == "About":
                main.shoot(os.path.join(out, f"about-{dpi}.png"))
        main.win.close()
        finish(main.program, 0)
    return faults


# A dark, high-contrast scheme: light text on black everywhere the system's
# colours reach.
DARK_SCHEME = {"ButtonFace": "0 0 0", "ButtonText": "255 255 255", "ButtonShadow": "255 255 255",
               "ButtonHilight": "0 0 0", "ButtonDkShadow": "255 255 255", "Window": "0 0 0",
               "WindowText": "255 255 255", "WindowFrame": "255 255 255", "GrayText": "0 255 0",
               "Hilight": "0 255 255", "HilightText": "0 0 0"}
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures", "win32")


@case(session=functools.partial(WineSession, colours=DARK_SCHEME), windows=True)
def dark_scheme(s, exe, out):
    """Under a dark, high-contrast colour scheme the window looks as under
    the classic one, pixel for pixel: its colours are its own."""
    s.run("xdotool", "mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))  # off every window
    main = MainWindow(s, s.start(exe))
    reference = Pixels.load(os.path.join(PICTURES, "opened-96.png"))
    last = []

    def same():
        last[:] = [s.pixels(main.win.client_rect(), settled=True)]
        return last[0] == reference
    try:
        wait_for("the window as under the classic scheme", same)
    except AssertionError:
        count, box, difference = last[0].difference(reference)
        last[0].save(os.path.join(out, "dark-grab.png"))
        difference.save(os.path.join(out, "dark-difference.png"))
        raise AssertionError(f"{count} pixels differ from opened-96.png within {box}")
    main.win.close()
    finish(main.program, 0)


@case(session=WineSession, windows=True)
def keys(s, exe, out):
    """Tab visits Пуск, Инициализация, the result box, the bound switch and
    About, and Enter presses the focused button: on About it opens the panel
    and leaves the focus on "<<", whose Enter closes it; arrows on a button
    move the focus, Esc changes nothing."""
    main = MainWindow(s, s.start(exe))
    s.key("Tab", "Tab", "Tab", "Tab", "Return")  # About
    wait_for("About to widen the window",
             lambda: main.win.client_rect()[2] == client_width(ABOUT_OUTER, 96),
             seen=lambda: main.win.client_rect())
    s.key("Escape", "Return")  # "<<", which About gave the focus
    wait_for('"<<" to narrow the window',
             lambda: main.win.client_rect()[2] == client_width(CLOSED_OUTER, 96),
             seen=lambda: main.win.client_rect())
    # "<<" left the focus on Пуск: Left wraps back to About.
    s.key("Left", "Return")
    wait_for("About from Left on Пуск",
             lambda: main.win.client_rect()[2] == client_width(ABOUT_OUTER, 96),
             seen=lambda: main.win.client_rect())
    assert main.program.poll() is None, "a key closed the window"
    main.win.close()
    finish(main.program, 0)


@case(session=WineSession, windows=True)
def task_window(s, exe, out):
    """The application window is the task: of class TApplication, titled
    with the title, of no size at the screen's centre, the main form's owner
    on X as in Windows; minimising the main form minimises it, and restoring
    it brings the main form back, with the focus where it was."""
    program = s.start_exe(exe)
    windows = wait_window(s, "numgen.exe", "NumgenForm", program=program)
    task = top(windows, "TApplication")
    faults = []
    if task is None or task["text"] != "numgen" or task["rect"] != (640, 512, 0, 0):
        faults.append(f"application window {task}")
    press_start_until(s, "numgen.exe", "0")
    form = next(w for w in program.windows() if w.title() == CAPTION)
    s.run("xdotool", "windowminimize", str(form.id))
    wait_for("the main form hidden with the task",
             lambda: top(only_process(s, "numgen.exe"), "NumgenForm", visible=False))
    task_x = [w for w in s.clients() if s.text_prop(w, "_NET_WM_NAME") == "numgen"]
    s.run("xdotool", "windowactivate", str(task_x[0].id))
    wait_for("the main form back", lambda: top(only_process(s, "numgen.exe"), "NumgenForm"))
    # Which window the window manager then focuses is its own affair (under
    # load openbox was seen to focus none); activated, the main form has the
    # focus where it was, on Пуск.
    s.run("xdotool", "windowactivate", str(form.id))
    form.wait_active()
    press_start_until(s, "numgen.exe", "31")
    s.key("alt+F4")
    finish(program, 0)
    return faults


@case(session=WineSession, windows=True)
def minimised_start(s, exe, out):
    """Started with a minimised show command (start /min), the program shows
    its main window and its task in the normal state all the same."""
    program = s.start(exe, launcher=("wine", "start", "/wait", "/min", "/unix"))
    def shown():
        clients = [w for w in s.clients() if s.text_prop(w, "_NET_WM_NAME") in (
            "numgen", "Генератор случайных чисел ...")]
        return clients if len(clients) == 2 else None
    clients = wait_for("the main window and the task on X", shown)
    wait_window(s, "numgen.exe", "NumgenForm")
    states = [s.prop(w, "WM_STATE", s.atom("WM_STATE"))[0] for w in clients]
    # Alt+F4 goes to the focused window, which openbox on a busy machine may
    # not have made the main window (its process here is start.exe's child,
    # so active_main_window cannot find it by the program's windows).
    form = next(w for w in clients if s.text_prop(w, "_NET_WM_NAME") == CAPTION)
    s.run("xdotool", "windowactivate", str(form.id))
    wait_for("the main window active", lambda: s.active_window() == form.id,
             seen=s.active_window)
    s.key("alt+F4")
    finish(program, 0)
    # WM_STATE 1 is NormalState, 3 IconicState.
    return [f"WM_STATE {states}"] if states != [1, 1] else []


@case(session=WineSession, windows=True)
def task_close(s, exe, out):
    """Close on the task (what End Task sends) closes the main window: exit
    code 0."""
    program = s.start_exe(exe)
    wait_window(s, "numgen.exe", "NumgenForm", program=program)
    task = next(w for w in program.windows() if w.title() == "numgen")
    task.close()
    finish(program, 0)


@case(session=WineSession, windows=True)
def error_box(s, exe, out):
    """A bound of 224 letters: the error box shows the whole message inside
    the screen, its caption is the title, every window of the program is
    disabled under it, Ctrl+C copies it, Enter answers it, and the main form
    is active again with the result box as it was."""
    program = s.start_exe(exe)
    letters = "".join(chr(ord("a") + i % 26) for i in range(224))
    start_with_bound(s, program, "numgen.exe", letters)
    windows = wait_window(s, "numgen.exe", "NumgenStopBox")
    s.screenshot(os.path.join(out, "error-box-96.png"), settled=True)
    box = top(windows, "NumgenStopBox")
    faults = []
    x, y, w, h = box["rect"]
    if x < 0 or y < 0 or x + w > SCREEN[0] or y + h > SCREEN[1]:
        faults.append(f"the box {box['rect']} is not inside the screen")
    if box["text"] != "numgen":
        faults.append(f"caption {box['text']!r}")
    for other in windows:
        if other is not box and other["visible"] and other["enabled"]:
            faults.append(f"{other['class']} enabled under the box")
    s.key("ctrl+c")
    message = f"'{letters}' is not a valid integer value."
    expected = f"{RULE}numgen\\r\\n{RULE}{message}\\r\\n{RULE}OK\\r\\n{RULE}"
    wait_for("the box on the clipboard",
             lambda: (s.probe("numgen.exe", clipboard=True), s.clipboard_text)[1] == expected,
             seen=lambda: s.clipboard_text)
    box_answered(s, "numgen.exe", program)
    windows = only_process(s, "numgen.exe")
    if not all(w["enabled"] for w in windows if w["visible"]):
        faults.append("a window stays disabled after the box")
    if result_text(top(windows, "NumgenForm")) != "":
        faults.append("the result box changed")
    # The focus is back on Пуск: Enter shows the box again.
    s.key("Return")
    wait_window(s, "numgen.exe", "NumgenStopBox", "the box again from Enter on Пуск")
    box_answered(s, "numgen.exe", program)
    s.key("alt+F4")
    finish(program, 0)
    return faults


@case(session=WineSession, windows=True)
def renamed_copy(s, exe, out):
    """A copy named Мой.Генератор.exe is titled Мой: the application
    window's text and the error box's caption."""
    copy = os.path.join(out, "Мой.Генератор.exe")
    shutil.copy(exe, copy)
    program = s.start_exe(copy)
    windows = wait_window(s, "Мой.Генератор.exe", "NumgenForm", program=program)
    faults = []
    if top(windows, "TApplication")["text"] != "Мой":
        faults.append(f"application window {top(windows, 'TApplication')}")
    start_with_bound(s, program, "Мой.Генератор.exe", "x")
    windows = wait_window(s, "Мой.Генератор.exe", "NumgenStopBox")
    if top(windows, "NumgenStopBox")["text"] != "Мой":
        faults.append(f"box caption {top(windows, 'NumgenStopBox')['text']!r}")
    box_answered(s, "Мой.Генератор.exe", program)
    s.key("alt+F4")
    finish(program, 0)
    return faults


@case(session=WineSession, windows=True)
def two_copies(s, exe, out):
    """Two copies side by side, each with its own windows and generator."""
    first = s.start_exe(exe)
    wait_window(s, "numgen.exe", "NumgenForm", program=first)
    press_start_until(s, "numgen.exe", "0")
    press_start_until(s, "numgen.exe", "31")
    second = s.start_exe(exe)
    wait_for("the second copy's window", lambda: len(second.windows()) >= 2)
    wait_for("two copies", lambda: sum(1 for w in s.probe("numgen.exe").values()
                                       if top(w, "NumgenForm")) == 2)
    # The second copy is active: its first number is the sequence's first.
    s.key("Return")
    wait_for("0 in the second copy and 31 in the first",
             lambda: sorted(result_text(top(w, "NumgenForm"))
                            for w in s.probe("numgen.exe").values()) == ["0", "31"])
    s.key("alt+F4")
    finish(second, 0)
    form = next(w for w in first.windows() if w.title().startswith("Генератор"))
    s.run("xdotool", "windowactivate", str(form.id))
    form.wait_active()
    press_start_until(s, "numgen.exe", "861")
    s.key("alt+F4")
    finish(first, 0)


def child():
    return helper("NUMGEN_WIN32_CHILD", "tests/app/win32/shell_child.exe")


@case(session=WineSession, windows=True)
def cannot_start(s, exe, out):
    """Without its application window the task cannot start: exit code 255,
    nothing shown."""
    finish(s.start_exe(child(), "no-window"), 255)
    assert not s.clients(), "a window was shown"


@case(session=WineSession, windows=True)
def fatal_at_start(s, exe, out):
    """An error while the main form is made, or memory running out then:
    the fatal error box, then exit code 1."""
    faults = []
    for scenario, lines in (
        ("failing-form", ("Exception EConvertError in", "The form cannot be built.")),
        ("no-memory", ("Exception std::bad_alloc in", "std::bad_alloc.")),
    ):
        program = s.start_exe(child(), scenario)
        windows = wait_window(s, "shell_child.exe", "NumgenStopBox", program=program)
        box = top(windows, "NumgenStopBox")
        s.screenshot(os.path.join(out, f"{scenario}.png"), settled=True)
        if box["text"] != "Application Error":
            faults.append(f"{scenario}: caption {box['text']!r}")
        s.probe("shell_child.exe")
        s.key("ctrl+c")
        copied = wait_for("the box on the clipboard",
                          lambda: (s.probe("shell_child.exe", clipboard=True),
                                   s.clipboard_text)[1] or None)
        if not all(line in copied for line in lines) or "module shell_child.exe at " not in copied:
            faults.append(f"{scenario}: the box says {copied!r}")
        box_answered(s, "shell_child.exe", program, 1)
    return faults


@case(session=WineSession, windows=True)
def errors_in_a_handler(s, exe, out):
    """An error object escaping a handler shows the error box, anything else
    the fatal error box; after either the program goes on, and ends with 0
    when closed."""
    for scenario, caption in (("error", "shell_child"), ("foreign", "Application Error")):
        program = s.start_exe(child(), scenario)
        windows = wait_window(s, "shell_child.exe", "NumgenStopBox", program=program)
        assert top(windows, "NumgenStopBox")["text"] == caption, windows
        box_answered(s, "shell_child.exe", program)
        assert program.poll() is None, f"{scenario}: the program ended"
        wait_for("the form active", lambda: top(only_process(s, "shell_child.exe"), "NumgenForm"))
        s.key("alt+F4")
        finish(program, 0)


@case(session=WineSession, windows=True)
def stack_overflow(s, exe, out):
    """An exhausted stack: the window is hidden, "Runtime error 202 at
    XXXX:XXXX." shows, and the program ends with exit code 202."""
    program = s.start_exe(child(), "stack")
    windows = wait_window(s, "shell_child.exe", "NumgenStopBox", program=program)
    s.screenshot(os.path.join(out, "runtime-error.png"), settled=True)
    faults = []
    if top(windows, "NumgenForm"):
        faults.append("the main form is still shown")
    s.key("ctrl+c")
    copied = wait_for("the box on the clipboard",
                      lambda: (s.probe("shell_child.exe", clipboard=True), s.clipboard_text)[1])
    text = copied.split(RULE)[2]
    if not (text.startswith("Runtime error 202 at ") and len(text) == len(
            "Runtime error 202 at 0000:0000.\\r\\n")):
        faults.append(f"the box says {text!r}")
    box_answered(s, "shell_child.exe", program, 202)
    return faults


@case(session=WineSession, windows=True)
def session_end(s, exe, out):
    """The session's end (wineboot --end-session) is granted: exit code 0."""
    program = s.start_exe(exe)
    wait_window(s, "numgen.exe", "NumgenForm", program=program)
    subprocess.run(["wineboot", "--end-session"], env=s.wine.env, timeout=DEADLINE,
                   capture_output=True)
    finish(program, 0)


if __name__ == "__main__":
    import sys
    for i, arg in enumerate(sys.argv):
        if arg == "--exe" and i + 1 < len(sys.argv):
            BUILD = os.path.dirname(os.path.dirname(os.path.abspath(sys.argv[i + 1])))
    run_on_display()
