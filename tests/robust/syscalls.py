#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Traces the file and network system calls of a whole session of the real
program on a private Xvfb display (strace -f, children included): draws, an
error box and the About panel. It checks that the program writes no file of
its own and opens no network connection.

    syscalls.py CASE --exe NUMGEN --out DIR   (--list: the cases)

The program runs with a fresh HOME and XDG directories (in DIR/user), on a
display with no window manager, and with the system's font configuration,
as on a user's desktop (the other tests see only the test fonts). What the
libraries beneath it do is allowed by name below, each with the reason, and
printed, so the test output says what they touched. fontconfig brings a cache of its own up to date
when the fonts of a folder changed after the cache was built (a font package
installed, a folder touched): a write into one of the cache folders that its
configuration names, of its cache files, which the program never writes.
"""
import os
import re
import shutil
import subprocess
import sys

from Xlib import X, XK
from Xlib.ext import xtest

from harness.runner import case, run_on_display
from harness.waits import Timeout, wait_for
from harness.windows import Window

# The program runs under strace, which slows it down a good deal.
DEADLINE_S = 30

WRITE_FLAGS = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")
CHANGING_CALLS = {"creat", "mkdir", "mkdirat", "unlink", "unlinkat", "rmdir", "rename",
                  "renameat", "renameat2", "link", "linkat", "symlink", "symlinkat",
                  "truncate", "chmod", "fchmodat", "chown", "lchown", "fchownat",
                  "utime", "utimes", "utimensat", "futimesat", "mknod", "mknodat",
                  "setxattr", "lsetxattr", "removexattr", "lremovexattr"}
LINE = re.compile(r"^(\d+) +(\w+)\((.*)\) += (-?\d+|\?)(.*)$")
# fontconfig's files in a cache folder: a folder's cache, the temporary, lock
# and new files of its atomic update, and the folder's tag.
FONT_CACHE_FILE = re.compile(r"([0-9a-f]{32}-[\w-]+\.cache-\d+|CACHEDIR\.TAG)(\.TMP-\w+|\.LCK|\.NEW)?")
# Asks fontconfig, under the program's environment, for the folders in which
# its configuration keeps caches; loads the configuration only, no fonts.
CACHE_DIRS_SCRIPT = """
import ctypes
fc = ctypes.CDLL("libfontconfig.so.1")
fc.FcInitLoadConfig.restype = ctypes.c_void_p
fc.FcConfigGetCacheDirs.argtypes = [ctypes.c_void_p]
fc.FcConfigGetCacheDirs.restype = ctypes.c_void_p
fc.FcStrListNext.argtypes = [ctypes.c_void_p]
fc.FcStrListNext.restype = ctypes.c_char_p
dirs = fc.FcConfigGetCacheDirs(fc.FcInitLoadConfig())
while (folder := fc.FcStrListNext(dirs)):
    print(folder.decode())
"""


def font_cache_dirs(env):
    return [os.path.normpath(line) for line in subprocess.run(
        [sys.executable, "-c", CACHE_DIRS_SCRIPT], env=env, capture_output=True, text=True,
        check=True, timeout=DEADLINE_S).stdout.splitlines()]


ENV_DIRS = ("HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR")


def allowed_write(path, dirs):
    """The reason a library may touch this path, or None."""
    if path in ("/dev/null", "/dev/tty") or path.startswith("/dev/dri/"):
        return "device, not a file"
    if path == dirs["XDG_RUNTIME_DIR"]:
        return "Qt checks that the runtime directory exists"
    for cache in dirs["font caches"]:
        if path == cache or (os.path.dirname(path) == cache
                             and FONT_CACHE_FILE.fullmatch(os.path.basename(path))):
            home = any(path.startswith(dirs[name] + "/") for name in ("HOME", "XDG_CACHE_HOME"))
            return "fontconfig's font cache" + ("" if home else ", brought up to date")
    if path.startswith(os.path.join(dirs["XDG_CACHE_HOME"], "mesa_shader_cache")):
        return "Mesa's shader cache"
    return None


def socket_of(bus_address):
    """The socket address of a D-Bus unix: address, as strace shows it
    (an abstract one with a leading @)."""
    fields = dict(part.split("=", 1) for part in bus_address.partition(":")[2].split(",") if "=" in part)
    return fields.get("path") or "@" + fields.get("abstract", "")


def allowed_unix_peer(address, display_number, session_bus):
    if re.fullmatch(r"@?/tmp/\.X11-unix/X" + display_number, address):
        return "the X server"
    if address in ("/run/dbus/system_bus_socket", "/var/run/dbus/system_bus_socket"):
        return "the system bus, probed by Qt's libdbus"
    if address == session_bus:
        return "the session bus"
    return None


def first_path(arguments):
    match = re.search(r'"((?:[^"\\]|\\.)*)"', arguments)
    return match.group(1) if match else None


def check_trace(log_path, program, display_number, dirs, session_bus):
    notes, faults = set(), []
    with open(log_path, errors="replace") as log:
        for line in log:
            match = LINE.match(line.rstrip("\n"))
            if not match:
                continue
            _, call, arguments, result, rest = match.groups()
            succeeded = result not in ("-1", "?")
            if call in ("open", "openat", "openat2", "creat") or call in CHANGING_CALLS:
                if call in ("open", "openat", "openat2") and not WRITE_FLAGS.search(arguments):
                    continue
                path = first_path(arguments)
                if path is None:
                    continue
                if not os.path.isabs(path):
                    faults.append(f"relative path written: {line.strip()}")
                    continue
                reason = allowed_write(os.path.normpath(path), dirs)
                outcome = "done" if succeeded else "failed: " + rest.strip()
                if reason:
                    notes.add(f"{call} {path} ({reason}; {outcome})")
                elif succeeded or "O_CREAT" in arguments or call in CHANGING_CALLS:
                    faults.append(f"file written or created: {line.strip()}")
            elif call == "socket":
                if not arguments.startswith("AF_UNIX"):
                    faults.append(f"non-local socket: {line.strip()}")
            elif call in ("connect", "bind", "sendto", "sendmsg"):
                family = re.search(r"sa_family=(\w+)", arguments)
                if family is None:
                    continue  # a connected socket, already checked at connect
                if family.group(1) != "AF_UNIX":
                    faults.append(f"network address used: {line.strip()}")
                    continue
                peer = re.search(r'sun_path=(@?)"([^"]*)"', arguments)
                address = (peer.group(1) + peer.group(2)) if peer else ""
                reason = allowed_unix_peer(address, display_number, session_bus)
                if reason and call == "connect":
                    notes.add(f"connect {address} ({reason}; "
                              f"{'done' if succeeded else 'failed: ' + rest.strip()})")
                elif not reason:
                    faults.append(f"local socket to something else: {line.strip()}")
            elif call == "execve":
                path = first_path(arguments)
                if path != program:
                    faults.append(f"another program started: {line.strip()}")
    return sorted(notes), faults


def wait_for_window(s, process):
    """The largest viewable client window, once there is one, while the process
    that should open it runs."""
    def area(window):
        geometry = window.get_geometry()
        return geometry.width * geometry.height

    def probe():
        if process.poll() is not None:
            raise RuntimeError(f"ended with {process.returncode} before a window appeared")
        windows = s.mapped_clients()
        return max(windows, key=area) if windows else None
    return wait_for("a window", probe, deadline=DEADLINE_S)


def picture(window):
    geometry = window.get_geometry()
    return window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data


def press_keys(s, window, keysyms):
    """Focuses the window, as a window manager would, and types the keys
    through the XTEST extension."""
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    s.dpy.sync()
    for keysym in keysyms:
        keycode = s.dpy.keysym_to_keycode(keysym)
        xtest.fake_input(s.dpy, X.KeyPress, keycode)
        xtest.fake_input(s.dpy, X.KeyRelease, keycode)
    s.dpy.sync()


def holds(what, condition):
    """Whether the condition comes to hold before the deadline."""
    try:
        wait_for(what, condition, deadline=DEADLINE_S)
        return True
    except Timeout:
        return False


def session(s, window):
    """A whole session from the keyboard: three draws, a bad (empty) bound and
    its error box, and the About panel. Returns what did not happen."""
    missed = []
    before = picture(window)
    press_keys(s, window, [XK.XK_Return] * 3)  # Enter presses Start
    if not holds("a new picture", lambda: picture(window) != before):
        missed.append("Start changed nothing")
    # Tab over Initialization and the result box to the bound switch, switch
    # the empty bound box on, and press Start with Enter.
    press_keys(s, window, [XK.XK_Tab] * 3 + [XK.XK_space, XK.XK_Return])
    if not holds("the error box", lambda: len(s.mapped_clients()) > 1):
        missed.append("no error box for the empty bound")
    else:
        box = next(w for w in s.mapped_clients() if w.id != window.id)
        press_keys(s, box, [XK.XK_Return])
        if not holds("the error box to close", lambda: len(s.mapped_clients()) == 1):
            missed.append("the error box did not close")
    # From the bound switch, Tab reaches About.
    width = window.get_geometry().width
    press_keys(s, window, [XK.XK_Tab, XK.XK_space])
    if not holds("a wider window", lambda: window.get_geometry().width > width):
        missed.append("About did not widen the window")
    return missed


def leftover_files(dirs):
    """Files left in the fresh home and XDG directories that no library owns."""
    left = []
    for root in {dirs[name] for name in ENV_DIRS}:
        for base, _, files in os.walk(root):
            for name in files:
                path = os.path.join(base, name)
                if allowed_write(path, dirs) is None:
                    left.append(path)
    return left


@case(window_manager=False)
def syscalls(s, program, out):
    user = os.path.join(out, "user")
    shutil.rmtree(user, ignore_errors=True)
    dirs = {name: os.path.join(user, name.lower()) for name in ENV_DIRS}
    for path in dirs.values():
        os.makedirs(path, mode=0o700)
    log_path = os.path.join(out, "strace.log")

    # The desktop's session bus is there, as it is on every desktop.
    env = {"PATH": "/usr/bin:/bin", "DISPLAY": s.name,
           "DBUS_SESSION_BUS_ADDRESS": s.env["DBUS_SESSION_BUS_ADDRESS"], **dirs}
    dirs["font caches"] = font_cache_dirs(env)
    for passed in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        if passed in os.environ:
            env[passed] = os.environ[passed]
    if "ASAN_OPTIONS" in env:
        # LeakSanitizer stops the process with ptrace, which strace holds;
        # the other tests of the sanitizer build look for leaks.
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    tracer = s.start(program, prefix=["strace", "-f", "-qq", "-s", "256", "-o", log_path,
                                      "-e", "trace=%file,%network", "-e", "signal=none"],
                     env=env, cwd=user, streams={}).proc
    try:
        window = wait_for_window(s, tracer)
        missed = session(s, window)
        Window(s, window).close()
        status = tracer.wait(timeout=DEADLINE_S)
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end after the close request") from None
    finally:
        if tracer.poll() is None:
            tracer.kill()
            tracer.wait()
    display_number = s.name[1:]
    session_bus = socket_of(s.env["DBUS_SESSION_BUS_ADDRESS"])

    notes, faults = check_trace(log_path, program, display_number, dirs, session_bus)
    faults += [f"file left behind: {path}" for path in leftover_files(dirs)]
    print("What the libraries beneath the program touched:")
    for note in notes:
        print("  " + note)
    faults += [f"the session went wrong: {what}" for what in missed]
    if status != 0:
        faults.append(f"exit code {status}, not 0")
    return faults


if __name__ == "__main__":
    run_on_display()
