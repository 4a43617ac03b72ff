# SPDX-License-Identifier: MIT
"""The accessibility tree of a program as AT-SPI shows it to a screen
reader, read with python3-dbus."""


class Node:
    """One accessible object as AT-SPI shows it to a screen reader."""

    def __init__(self, role, name, states, text, children, label=None):
        self.role, self.name, self.states, self.text, self.children = (
            role, name, states, text, children)
        self.label = label  # the name of the label it is labelled by, if any

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find(self, role=None, name=None):
        """The nodes of that role and name."""
        return [n for n in self.walk() if (role is None or n.role == role)
                and (name is None or n.name == name)]

    def dump(self, depth=0):
        line = f"{'  ' * depth}{self.role} {self.name!r}"
        if self.text is not None:
            line += f" text={self.text!r}"
        line += f" {sorted(self.states)}"
        return "\n".join([line] + [c.dump(depth + 1) for c in self.children])


# The AT-SPI relation (AtspiRelationType) from a control to its label.
LABELLED_BY = 2

# AT-SPI state numbers (AtspiStateType) that the cases read.
STATES = {1: "active", 4: "checked", 7: "editable", 8: "enabled", 11: "focusable",
          12: "focused", 21: "resizable", 24: "sensitive", 25: "showing", 26: "single line",
          30: "visible", 39: "default", 41: "checkable", 43: "read only"}


class Accessibility:
    """The accessibility bus, read with python3-dbus like a screen reader does."""

    def __init__(self, session_address):
        import dbus
        self.dbus = dbus
        session = dbus.bus.BusConnection(session_address)
        launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
        dbus.Interface(launcher, "org.freedesktop.DBus.Properties").Set(
            "org.a11y.Status", "IsEnabled", True)
        self.bus = dbus.bus.BusConnection(dbus.Interface(launcher, "org.a11y.Bus").GetAddress())

    def _iface(self, name, path, interface):
        return self.dbus.Interface(self.bus.get_object(name, path, introspect=False), interface)

    def _node(self, name, path):
        acc = self._iface(name, path, "org.a11y.atspi.Accessible")
        props = self._iface(name, path, "org.freedesktop.DBus.Properties")
        bits = acc.GetState()
        states = {STATES.get(32 * word + bit, str(32 * word + bit))
                  for word, value in enumerate(bits) for bit in range(32) if value >> bit & 1}
        text = None
        if "org.a11y.atspi.Text" in acc.GetInterfaces():
            text = str(self._iface(name, path, "org.a11y.atspi.Text").GetText(0, -1))
        children = [self._node(str(n), str(p)) for n, p in acc.GetChildren()]
        labels = [target for kind, targets in acc.GetRelationSet() if kind == LABELLED_BY
                  for target in targets]
        label = str(self._iface(str(labels[0][0]), str(labels[0][1]),
                                "org.freedesktop.DBus.Properties").Get(
            "org.a11y.atspi.Accessible", "Name")) if labels else None
        return Node(str(acc.GetRoleName()), str(props.Get("org.a11y.atspi.Accessible", "Name")),
                    states, text, children, label)

    def application(self, pid):
        """The accessible tree of the process pid, or None while it has none."""
        registry = self._iface("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                               "org.a11y.atspi.Accessible")
        owner = self.dbus.Interface(self.bus.get_object("org.freedesktop.DBus",
                                                        "/org/freedesktop/DBus"),
                                    "org.freedesktop.DBus")
        for name, path in registry.GetChildren():
            try:
                if owner.GetConnectionUnixProcessID(name) == pid:
                    return self._node(str(name), str(path))
            except self.dbus.DBusException:
                continue  # an application that has just gone
        return None
