# SPDX-License-Identifier: MIT
"""numgen.exe under Wine on a session's display: a Wine prefix of the
session's own, made from the build's template (NUMGEN_WINE_TEMPLATE, which
tests/wine/make-template makes: the fonts, Times New Roman, no theme, the
classic colours), its own wineserver kept running while the session lasts
and ended with it, and the display's density in the prefix's registry. One
wineserver serves one display, so no two sessions share a prefix."""

import argparse
import os
import shutil
import stat
import subprocess

from harness.waits import DEADLINE

TEMPLATE = "NUMGEN_WINE_TEMPLATE"
# Wine's own noise off, no prompt to install Mono or Gecko, and no menu
# entries or file associations written into the home (as tests/wine/environment).
QUIET = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d"}


def is_windows_program(executable):
    return executable.lower().endswith(".exe")


def copy_prefix(template, prefix):
    """The template's read-only files (its system modules) linked into the
    new prefix, which costs neither time nor room; every other file, among
    them the registry that Wine rewrites in place, a copy of its own."""
    def copy(source, target):
        if os.stat(source).st_mode & stat.S_IWUSR:
            shutil.copy2(source, target)
        else:
            os.link(source, target)
    shutil.copytree(template, prefix, symlinks=True, copy_function=copy)


def set_user_values(prefix, key, values):
    """Values (name: REG_SZ string, or int for a REG_DWORD) of a key of the
    user's registry, set in its file while no wineserver holds it. The key
    is one the template has (Control Panel\\Desktop, Control Panel\\Colors)."""
    path = os.path.join(prefix, "user.reg")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    header = "[" + key.replace("\\", "\\\\") + "]"
    start = next(i for i, line in enumerate(lines) if line.startswith(header))
    end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("[")), len(lines))
    names = {f'"{name}"=' for name in values}
    kept = [line for line in lines[start + 1:end] if not line.startswith(tuple(names))]
    added = [f'"{name}"=dword:{value:08x}' if isinstance(value, int) else f'"{name}"="{value}"'
             for name, value in values.items()]
    lines[start + 1:end] = kept[:1] + added + kept[1:]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def set_density(prefix, dpi):
    """The density the programs started from now on read (LogPixels)."""
    set_user_values(prefix, "Control Panel\\Desktop", {"LogPixels": dpi})


class WinePrefix:
    """A prefix in folder/wine made from the template, with the wineserver
    that serves it; the environment and command to run a program in it."""

    def __init__(self, folder, env, dpi=96):
        template = os.environ.get(TEMPLATE)
        if not template or not os.path.isdir(template):
            raise RuntimeError(f"{TEMPLATE} names no Wine prefix template ({template!r})")
        self.path = os.path.join(folder, "wine")
        if os.path.exists(self.path):
            shutil.rmtree(self.path)
        copy_prefix(template, self.path)
        set_density(self.path, dpi)
        self.env = dict(env, WINEPREFIX=self.path, **QUIET)
        self.server = False

    def start_server(self):
        """The prefix's wineserver, started once and kept until close(), so
        that each program does not wait for a server of its own to go. It
        detaches once it takes connections: a program started before that
        would start a second server of its own, which the soak saw fail the
        program at its start."""
        if not self.server:
            subprocess.run(["wineserver", "--persistent"], env=self.env, check=True,
                           timeout=DEADLINE, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            self.server = True

    def set_density(self, dpi):
        """The density for the programs started from now on, set with Wine's
        own reg while the server runs. Its output goes nowhere: Wine's
        services, which a first program starts, inherit it and would keep a
        pipe open for as long as they run."""
        if not self.server:
            set_density(self.path, dpi)
            return
        subprocess.run(["wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels",
                        "/t", "REG_DWORD", "/d", str(dpi), "/f"], env=self.env, check=True,
                       timeout=DEADLINE, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

    def launcher(self):
        """What a Windows program's command starts with."""
        self.start_server()
        return ("wine",)

    def close(self):
        """Ends the server and every program of the prefix, and waits for it."""
        if not self.server:
            return
        for command in ("--kill", "--wait"):
            subprocess.run(["wineserver", command], env=self.env, timeout=DEADLINE, check=False,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        self.server = False


def run_test_program(executable, folder):
    """Runs a Windows test program under Wine on a session of its own, with
    openbox, as the program's windows need: its output printed, its exit
    code returned."""
    from harness.session import Session
    with Session(folder) as session:
        program = session.start(executable)
        code = program.wait(float(os.environ.get("NUMGEN_WINE_TEST_DEADLINE", "120")))
        print(program.output(), end="")
        return code


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=run_test_program.__doc__.split("\n\n")[0])
    parser.add_argument("executable")
    parser.add_argument("--out", required=True, help="the session's folder")
    args = parser.parse_args()
    raise SystemExit(run_test_program(os.path.abspath(args.executable), args.out))
