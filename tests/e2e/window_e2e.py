#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The main window as it opens: its caption, place, size, icon and
application id, the About panel, the window at 120 pixels per inch, and at
the density of each way a desktop or a user asks Qt programs for one.

    window_e2e.py CASE --exe STAGE/bin/numgen --out DIR   (--list: the cases)
"""

import os

from harness.numgen import (ABOUT, ABOUT_OUTER, ABOUT_WIDTH, CAPTION, CLIENT_SIZE, CLOSED_OUTER,
                            CLOSED_WIDTH, FRAME_H, FRAME_W, MainWindow, ORIGIN, START,
                            client_size, client_width, desktop_entry, empty_edges, text_inks,
                            title_of)
from harness.runner import case, run_on_display
from harness.waits import wait_for


@case()
def window(s, exe, out):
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


@case()
def identity(s, exe, out):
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


@case()
def about(s, exe, out):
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


@case()
def dpi120(s, exe, out):
    """At 120 pixels per inch (Xft.dpi) the layout is scaled once by 120/96,
    and the widths that About and "<<" set by the same rule."""
    s.root.change_property(s.atom("RESOURCE_MANAGER"), s.atom("STRING"), 8, b"Xft.dpi:\t120\n")
    s.dpy.sync()
    main = MainWindow(s, s.start(exe), dpi=120)
    x, y, w, h = main.win.client_rect()
    assert (w, h) == (430 - FRAME_W, 195 - FRAME_H), f"client area {w} x {h}"
    assert main.win.outer_rect()[:2] == ORIGIN, main.win.outer_rect()
    main.shoot(os.path.join(out, "dpi120.png"))
    main.click(START)
    assert main.result() == "0"
    for width in (client_width(ABOUT_OUTER, 120), client_width(CLOSED_OUTER, 120)):
        main.click(ABOUT)
        wait_for(f"the scaled width {width}", lambda: main.win.client_rect()[2] == width,
                 seen=main.win.client_rect)


# Xft.dpi, the environment, and the density that Qt 6.4 itself scales to
# there: what a plain Qt program reports as its logical dots per inch times
# its device pixel ratio.
DENSITIES = [
    (120, {}, 120),
    (144, {}, 144),
    (96, {"QT_SCALE_FACTOR": "2"}, 192),
    (96, {"QT_SCALE_FACTOR": "1.25"}, 120),
    (96, {"QT_SCALE_FACTOR": "1.5"}, 144),
    # Plasma on X11 at 200 %; Xvfb's one screen is named "screen".
    (192, {"QT_SCREEN_SCALE_FACTORS": "screen=2;"}, 192),
    (96, {"QT_SCREEN_SCALE_FACTORS": "2"}, 192),
    # Qt 5's switch, which Qt 6 no longer reads.
    (120, {"QT_AUTO_SCREEN_SCALE_FACTOR": "0"}, 120),
]
# The ink (width, height) of "Результат:" in font A and of "About" in font B
# at each density, where font A's character height is 17, 22 and 27 pixels
# and font B's 15, 18 and 21; those at 120 and 192 are the reference
# pictures' (opened-120.png, opened-192.png). Where Qt's own scaling factors
# are in play, even ones that come to 1, Qt draws text without hinting,
# which moves an edge of the ink by a pixel at most; a character a pixel
# higher or lower widens or narrows either text by more than 2.
TEXT_INKS = {120: ((71, 15), (36, 10)), 144: ((92, 19), (44, 13)), 192: ((114, 24), (52, 14))}
HINTING_SLACK = 1


def inks_match(seen, wanted):
    """Whether each text's ink is its size within the slack."""
    return all(ink is not None and all(abs(a - b) <= HINTING_SLACK for a, b in zip(ink, size))
               for ink, size in zip(seen, wanted))


@case()
def densities(s, exe, out):
    """At each density that the desktop or the user asks for, the window has
    the client size of the layout scaled to it, its place at 200, 103, no
    scroll bar, and its texts in the fonts scaled to it."""
    faults = []
    for number, (dpi, variables, density) in enumerate(DENSITIES):
        s.root.change_property(s.atom("RESOURCE_MANAGER"), s.atom("STRING"), 8,
                               f"Xft.dpi:\t{dpi}\n".encode())
        s.dpy.sync()
        main = MainWindow(s, s.start(exe, env=dict(s.env, **variables)), dpi=density)
        asked = f"Xft.dpi {dpi} {variables}"
        x, y, w, h = main.win.client_rect()
        if (w, h) != client_size(density):
            faults.append(f"{asked}: client area {w} x {h}, want {client_size(density)}")
        if main.win.outer_rect()[:2] != ORIGIN:
            faults.append(f"{asked}: outer top-left {main.win.outer_rect()[:2]}, want {ORIGIN}")
        pixels = s.pixels((x, y, w, h), settled=True)
        stray = empty_edges(pixels, density)
        if stray:
            faults.append(f"{asked}: {len(stray)} pixels along the right and bottom edges are "
                          f"not the window's grey (a scroll bar?), the first at {stray[0]}")
        inks = text_inks(pixels, density)
        if not inks_match(inks, TEXT_INKS[density]):
            faults.append(f"{asked}: the texts in font A and B have inks {inks}, want "
                          f"{TEXT_INKS[density]}")
        main.shoot(os.path.join(out, f"density-{number}.png"))
        main.win.close()
        code = main.program.wait()
        if code != 0:
            faults.append(f"{asked}: exit code {code}")
    return faults


if __name__ == "__main__":
    run_on_display()
