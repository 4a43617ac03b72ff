# SPDX-License-Identifier: MIT
"""A private X display: the one place that hands out display numbers, Xvfb
on one of them, the clean environment of the programs on it and their
session bus."""

import os
import select
import socket
import subprocess
import sys

from harness.waits import DEADLINE

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS = os.path.join(HERE, "..", "support", "fonts.conf")

# Every display of the tests and benchmarks (Xvfb and the stand-in displays
# of tests/robust) takes its number from this range, each claimed by the
# server's own lock file, so that no two can share one however many run.
FIRST_NUMBER, NUMBERS = 100, 1000
LOCK = "/tmp/.X{}-lock"
SOCKET = "/tmp/.X11-unix/X{}"


def free_numbers():
    """The display numbers that nobody holds now (no lock file and no socket
    left behind), starting at a place of this process's own so that tests in
    parallel seldom try the same; the caller still claims one atomically."""
    start = os.getpid() % NUMBERS
    for i in range(NUMBERS):
        n = FIRST_NUMBER + (start + i) % NUMBERS
        if not os.path.exists(LOCK.format(n)) and not os.path.exists(SOCKET.format(n)):
            yield n


def start_xvfb(size, depth=24, log=subprocess.DEVNULL):
    """Xvfb of size (width, height) on a free display: (process, ":N").
    Xvfb writes the display number to -displayfd once it accepts
    connections, and exits if another server won the number meanwhile."""
    for n in free_numbers():
        rfd, wfd = os.pipe()
        proc = subprocess.Popen(
            ["Xvfb", f":{n}", "-displayfd", str(wfd), "-noreset", "-nolisten", "tcp",
             "-screen", "0", f"{size[0]}x{size[1]}x{depth}"],
            pass_fds=(wfd,), stdout=subprocess.DEVNULL, stderr=log)
        os.close(wfd)
        with os.fdopen(rfd) as ready:
            answered = select.select([ready], [], [], DEADLINE)[0]
            answer = ready.readline().strip() if answered else ""
        if answer == str(n):
            return proc, f":{n}"
        proc.kill()
        proc.wait()
    raise RuntimeError("no free X display number")


def claim_socket():
    """(number, listening socket, claim) of a free display number, claimed
    as X servers claim one: by its lock file, and on Linux by the socket's
    abstract name too, which every process in the network namespace shares
    (a server in another mount namespace, a chroot's, holds its number there
    alone). The claim is bound and never listens, so a client that tries the
    abstract name first (xcb) is refused there and takes the socket in
    /tmp; close it with the listener. For a stand-in display that speaks on
    the socket itself."""
    os.makedirs(os.path.dirname(SOCKET), mode=0o1777, exist_ok=True)
    for n in free_numbers():
        try:
            fd = os.open(LOCK.format(n), os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(fd, b"%10d\n" % os.getpid())
        os.close(fd)
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        claim = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            if sys.platform.startswith("linux"):
                claim.bind("\0" + SOCKET.format(n))
            listener.bind(SOCKET.format(n))
        except OSError:
            listener.close()
            claim.close()
            os.unlink(LOCK.format(n))
            continue
        listener.listen(8)
        return n, listener, claim
    raise RuntimeError("no free display number for a stand-in display")


# What the user's environment may hold that would change the programs on the
# test display: another display server, Qt's scaling and style settings, an
# input method, the desktop's own session bus.
FOREIGN = ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XMODIFIERS",
           "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
           "GTK_IM_MODULE", "SESSION_MANAGER")


def clean_environment(workdir, display_name=None):
    """The environment for the programs on the display: a home and XDG
    directories of their own inside workdir (so that the user's Qt and
    window manager settings are not read), the test fonts only, the standard
    system directories, the locale that every Debian has (C.UTF-8; the
    user's language and formats would change Qt's texts and keyboard
    handling), and nothing of the desktop the tests were started from."""
    env = {k: v for k, v in os.environ.items()
           if k not in FOREIGN and not k.startswith(("QT_", "LC_")) and k != "LANGUAGE"}
    env["LANG"] = "C.UTF-8"
    dirs = {"HOME": "home", "XDG_CONFIG_HOME": "config", "XDG_DATA_HOME": "data",
            "XDG_CACHE_HOME": "cache", "XDG_RUNTIME_DIR": "runtime"}
    for var, name in dirs.items():
        env[var] = os.path.join(workdir, name)
        os.makedirs(env[var], mode=0o700, exist_ok=True)
    env.update(XDG_CONFIG_DIRS="/etc/xdg", XDG_DATA_DIRS="/usr/local/share:/usr/share",
               FONTCONFIG_FILE=os.path.normpath(FONTS))
    env.pop("DISPLAY", None)
    if display_name:
        env["DISPLAY"] = display_name
    return env


def start_session_bus(env, log):
    """A dbus-daemon for the programs of one test, as every desktop has a
    session bus: returns the process and puts its address into env. Without
    any bus, libdbus would start one through dbus-launch (where dbus-x11 is
    installed) that outlives the program."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           env=env, stdout=subprocess.PIPE, stderr=log, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        bus.wait()
        raise RuntimeError("the session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    return bus
