# SPDX-License-Identifier: MIT
"""The windows on a display as its X server shows them: properties, the
window manager's client list, and one top-level client window."""

from Xlib import X, Xatom, protocol

from harness.waits import wait_for


class Windows:
    """The X properties of a session's display (a part of Session)."""

    def atom(self, name):
        return self.dpy.intern_atom(name)

    def prop(self, window, name, kind=X.AnyPropertyType):
        self.dpy.sync()
        try:
            value = window.get_full_property(self.atom(name), kind)
        except Exception:  # the window may be gone already
            return None
        return None if value is None else value.value

    def text_prop(self, window, name):
        value = self.prop(window, name)
        if value is None:
            return None
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    def clients(self):
        ids = self.prop(self.root, "_NET_CLIENT_LIST", Xatom.WINDOW)
        return [self.dpy.create_resource_object("window", i) for i in (ids or [])]

    def active_window(self):
        ids = self.prop(self.root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW)
        return ids[0] if ids else None

    def mapped_clients(self):
        """The viewable top-level windows that a client created, for a
        display with no window manager (they are the root's children)."""
        found = []
        pid_atom = self.atom("_NET_WM_PID")
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                if window.get_full_property(pid_atom, Xatom.CARDINAL) is None:
                    continue
                found.append(window)
            except Exception:  # the window went away meanwhile
                continue
        return found

    def windows_of(self, pid):
        """The managed top-level windows of the process pid, in mapping order."""
        mine = []
        for xwin in self.clients():
            owner = self.prop(xwin, "_NET_WM_PID", Xatom.CARDINAL)
            if owner and owner[0] == pid:
                mine.append(Window(self, xwin))
        return mine


class Window:
    """One top-level client window, with geometry as the X server reports it."""

    def __init__(self, session, xwin):
        self.s = session
        self.xwin = xwin
        self.id = xwin.id

    def title(self):
        return self.s.text_prop(self.xwin, "_NET_WM_NAME") or self.s.text_prop(self.xwin, "WM_NAME")

    def client_rect(self):
        """(x, y, width, height) of the client area on the root, from xwininfo."""
        out = self.s.run("xwininfo", "-id", str(self.id)).decode()
        fields = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def frame_extents(self):
        extents = self.s.prop(self.xwin, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
        return tuple(extents) if extents else (0, 0, 0, 0)  # left, right, top, bottom

    def outer_rect(self):
        """The frame's rectangle as the window manager draws it."""
        x, y, w, h = self.client_rect()
        left, right, top, bottom = self.frame_extents()
        return x - left, y - top, w + left + right, h + top + bottom

    def is_active(self):
        return self.s.active_window() == self.id

    def wait_active(self):
        wait_for(f"window {self.id:#x} to be active", self.is_active)

    def click(self, x, y):
        """A left click at client coordinates (x, y)."""
        cx, cy, _, _ = self.client_rect()
        self.s.click_at(cx + x, cy + y)

    def close(self):
        """Asks the window to close the way a window manager does (WM_DELETE_WINDOW)."""
        protocols = self.s.atom("WM_PROTOCOLS")
        event = protocol.event.ClientMessage(
            window=self.xwin, client_type=protocols,
            data=(32, [self.s.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        self.xwin.send_event(event)
        self.s.dpy.flush()

    def move(self, x, y):
        self.s.run("xdotool", "windowmove", str(self.id), str(x), str(y))
