#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""numgen as a blind user meets it: with Orca speaking and with dogtail
working it through its accessible actions alone.

    screenreader_e2e.py CASE --exe STAGE/bin/numgen --out DIR   (--list: the cases)

Each case has its own display, session bus and accessibility bus (harness.session)
and its own Orca (screenreader). The cases assert the program's own names
and texts in what Orca says, and that Orca says a role after a control's
name; the wording of the roles is Orca's. Every step waits for the utterance
it needs, and a silence is checked by the utterance of a later key.
"""


from harness.numgen import CAPTION
from harness.runner import case, run_on_display
from harness.screenreader import Orca, contains, dogtail_root
from harness.waits import wait_for

START, INIT, ABOUT = "Пуск", "Инициализация", "About"
SWITCH = "Изменить границу"
RESULT, BOUND = "Результат:", "Границы числа:"
CLOSE_ABOUT, CLOSE_MEANING = "<<", "Закрыть сведения о программе"
ABOUT_LINES = ("Генератор случайных чисел", "Версия 1.0", "Разработчик: ", "АКА Rovizuv",
               "E-mail: ")
BAD_BOUND = "'' is not a valid integer value."
# Where Start is, in client coordinates.
START_MIDDLE = (8 + 89 // 2, 96 + 25 // 2)


def announced(name):
    """accept() for a control taking the focus: an utterance that starts
    with its name and goes on with Orca's word for its role."""
    return lambda fresh: any(u.startswith(name + " ") and len(u) > len(name) + 1 for u in fresh)


class Spoken:
    """The program on a session with Orca listening, its window up and
    Orca's announcement of it heard."""

    def __init__(self, s, exe):
        self.s = s
        self.orca = Orca(s)
        self.program = s.start(exe)
        self.win = self.program.wait_window(CAPTION)
        self.win.wait_active()
        self.hear("the window, then Start with the focus",
                  lambda fresh: contains(CAPTION)(fresh[:-1]) and announced(START)(fresh[-1:]))

    def hear(self, what, accept):
        return self.orca.wait_said(what, accept)

    def press(self, keys, what, accept):
        """Presses keys and waits until Orca has said what accept wants."""
        self.s.key(*keys.split())
        return self.hear(what, accept)


def number_said(fresh):
    """The number in an utterance "Результат: N" (after Orca's word for a
    notification), or None."""
    for u in fresh:
        _, found, number = u.rpartition(RESULT + " ")
        number = number.rstrip(".")
        if found and number.isdigit():
            return int(number)
    return None


def a_number(fresh):
    return number_said(fresh) is not None


# --- the cases ---------------------------------------------------------------

@case(accessible=True)
def orca_tab(s, exe, out):
    """Every Tab and Shift+Tab names the control and its role, the first
    visit to an empty edit box included."""
    ui = Spoken(s, exe)
    for key, name in (("Tab", INIT), ("Tab", RESULT), ("Tab", SWITCH), ("Tab", ABOUT),
                      ("Tab", START), ("shift+Tab", ABOUT), ("shift+Tab", SWITCH)):
        ui.press(key, f"{name!r} as {key} reaches it", announced(name))
    ui.press("space", "the switch ticked", lambda fresh: fresh)
    # The bound box is enabled now: the first visit finds it empty.
    ui.press("shift+Tab", f"{BOUND!r}, empty", announced(BOUND))
    ui.press("shift+Tab", f"{RESULT!r} again", announced(RESULT))
    ui.press("Tab Tab", "the switch again", announced(SWITCH))
    # Orca's flat review reads the window line by line, from the focus on
    # the switch down: each label, then its box. An empty box shows no text,
    # so Orca reads it by its name, the label's text.
    ui.press("KP_Up", "the line of the focus", contains(SWITCH))
    for label in (BOUND, RESULT):
        said = ui.press("KP_Page_Up", f"the line of {label!r}", contains(label))
        assert " ".join(said) == f"{label} {label}", f"{label!r}, empty: {said}"
    # With a text in each box, each label is read once and the box's text
    # after it, from the focus in the bound box down.
    ui.press("shift+Tab", f"{BOUND!r} again", announced(BOUND))
    s.type("10")
    ui.press("Return", "the number below 10", a_number)
    for key, label, text in (("KP_Up", BOUND, "10"), ("KP_Page_Up", RESULT, "0")):
        said = ui.press(key, f"the line of {label!r}", contains(label, text))
        assert " ".join(said) == f"{label} {text}", f"{label!r} with {text!r}: {said}"



@case(accessible=True)
def orca_start(s, exe, out):
    """Start speaks the drawn number from every key and the mouse; the
    focus stays; Initialization, which shows nothing new, says nothing."""
    ui = Spoken(s, exe)
    for keys, number in (("space", 0), ("Return", 31), ("shift+Return", 861)):
        said = ui.press(keys, f"the number {number} after {keys}", a_number)
        assert number_said(said) == number, f"{keys}: {said}, want {number}"
    ui.win.click(*START_MIDDLE)
    said = ui.hear("the number after a click", a_number)
    assert number_said(said) == 202, said
    # The result box is read name first, then its value, selected once.
    ui.press("Tab", "Initialization", announced(INIT))
    said = ui.press("Tab", "the result box and its value",
                    lambda fresh: announced(RESULT)(fresh[:1]) and contains("202")(fresh))
    assert not contains("202")(said[:1]) or said[0].index("202") > len(RESULT), said
    assert " ".join(said).count("selected") <= 1, f"the box's selection said twice: {said}"
    # Enter in the result box presses Start; the focus stays in the box.
    said = ui.press("Return", "the number after Enter in the box", a_number)
    assert number_said(said) == 272, said
    assert not any(u.startswith(START + " ") for u in said), f"the focus moved: {said}"
    # Initialization: nothing new is said until the next Tab names Start.
    ui.press("shift+Tab", "Initialization", announced(INIT))
    said = ui.press("space shift+Tab", "Start after Initialization", announced(START))
    assert said[-1].startswith(START) and len(said) == 1, f"Initialization said {said}"



@case(accessible=True)
def orca_error_box(s, exe, out):
    """An empty bound: the error box is spoken with its text and its OK
    button, and after OK the focus is announced where it was."""
    ui = Spoken(s, exe)
    ui.press("shift+Tab shift+Tab", "the switch", announced(SWITCH))
    ui.press("space", "the switch ticked", lambda fresh: fresh)
    ui.press("Return", "the error text and the OK button",
             lambda fresh: contains(BAD_BOUND)(fresh) and announced("OK")(fresh))
    ui.press("Return", "the switch after OK", announced(SWITCH))



@case(accessible=True)
def orca_about(s, exe, out):
    """About: its lines spoken once as they appear, then "<<" with what it
    does; "<<" back to the window's first control."""
    ui = Spoken(s, exe)
    ui.press("shift+Tab", "About", announced(ABOUT))
    said = ui.press("space", '"<<" after the lines', announced(CLOSE_ABOUT))
    text = " ".join(said)
    for line in ABOUT_LINES:
        assert text.count(line) == 1, f"{line!r} said {text.count(line)} times in {said}"
    lines_at = min(i for i, u in enumerate(said) if ABOUT_LINES[1] in u)
    button_at = max(i for i, u in enumerate(said) if u.startswith(CLOSE_ABOUT + " "))
    assert lines_at < button_at, f"the lines after the button: {said}"
    if not any(CLOSE_MEANING in u for u in said[button_at:]):
        said += ui.hear('what "<<" does', contains(CLOSE_MEANING))
    said = ui.press("space", "Start after <<", announced(START))
    assert not any(line in u for u in said for line in ABOUT_LINES[1:]), said



@case(accessible=True)
def dogtail(s, exe, out):
    """dogtail works the whole program through its accessible actions and
    interfaces, finding each control by role and name: Start, the switch,
    the bound, the error box, Initialization, About and <<."""
    program = s.start(exe)
    program.wait_window(CAPTION)
    # dogtail's list of applications is read once, as it is imported.
    root = dogtail_root(s)
    app = wait_for("numgen on the accessibility bus",
                   lambda: next((a for a in root.applications() if a.get_process_id() == program.pid),
                                None))
    # Every control by its role and name, as an automation client finds it;
    # each box is named by its label and keeps the label relation as well.
    start = app.child(name=START, roleName="push button")
    result, bound = (app.child(name=name, roleName="text") for name in (RESULT, BOUND))
    switch = app.child(name=SWITCH, roleName="check box")
    for box, name in ((result, RESULT), (bound, BOUND)):
        labeller = box.labeller
        assert labeller and (labeller.roleName, labeller.name) == ("label", name), labeller

    def draws(count):
        """Presses Start count times, reading each number. Qt's Press action
        clicks a moment after it returns, so each read waits for a new text:
        the sequences here have no number twice in a row."""
        numbers = []
        for _ in range(count):
            before = result.text
            start.doActionNamed("Press")
            numbers.append(int(wait_for("a new number in the result box",
                                        lambda: result.text != before and result.text)))
        return numbers

    assert draws(5) == [0, 31, 861, 202, 272]
    switch.doActionNamed("Toggle")
    wait_for("the bound box enabled", lambda: bound.sensitive)
    bound.text = "10"
    assert draws(5) == [6, 3, 1, 3, 4]

    bound.text = ""
    start.doActionNamed("Press")
    alert = wait_for("the error box", lambda: app.findChild(
        lambda n: n.roleName == "alert", retry=False, requireResult=False))
    assert alert.child(roleName="label", name=BAD_BOUND)
    alert.child(name="OK", roleName="push button").doActionNamed("Press")
    wait_for("the error box gone", lambda: not app.findChild(
        lambda n: n.roleName == "alert", retry=False, requireResult=False))
    assert result.text == "4", f"the failed Start changed the result to {result.text!r}"

    # Initialization, then Start into a box emptied beforehand (the program
    # never reads it): a number from the clock, below the bound.
    bound.text = "10"
    app.child(name=INIT, roleName="push button").doActionNamed("Press")
    result.text = ""
    start.doActionNamed("Press")
    drawn = wait_for("a number after Initialization", lambda: result.text)
    assert 0 <= int(drawn) < 10, drawn

    app.child(name=ABOUT, roleName="push button").doActionNamed("Press")
    labels = lambda: [n.name for n in app.findChildren(lambda n: n.roleName == "label")]
    wait_for("the About lines", lambda: ABOUT_LINES[1] in labels(), seen=labels)
    for line in ABOUT_LINES:
        assert any(name.startswith(line) for name in labels()), f"no {line!r} in {labels()}"
    close = app.child(name=CLOSE_ABOUT, roleName="push button")
    assert close.description == CLOSE_MEANING, close.description
    close.doActionNamed("Press")
    wait_for("the About lines gone", lambda: ABOUT_LINES[1] not in labels(), seen=labels)


if __name__ == "__main__":
    run_on_display()
