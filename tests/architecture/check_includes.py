#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The module picture, checked on the includes of every C++ file.

    check_includes.py SOURCE_DIR            fails on an include a module may not use
    check_includes.py SOURCE_DIR --picture  prints the includes per module, then checks

A file's module is the folder it sits in under the source root, and the
shell's three rooms and the core under app/ are modules each; an include
names its module by its folder ("controls/Form.h", "app/shell/Program.h").
The controls layer has an implementation for each build, controls/qt and
controls/win32, both included as "controls/…": either is the module
"controls"; what they share is the module "controls/core". numgen/main.cpp,
the program, is the one file that joins the shell and the main window. The
tests and the benchmarks may use every module; no module of the program may
use them.
"""

import os
import re
import sys

# Each module of the program and the modules it may include, beside itself.
# "std" is the C++ standard library; "Qt" is any Qt header. A module that
# lists neither may include neither; "system" covers every other library
# header (X11, xcb, POSIX).
# "Win32" is a header of the Windows build's system (windows.h and the other
# headers of the Windows SDK), which no Linux-build file and no shared module
# may include.
# The shell's rooms use only the rooms below them: shell, then lastresort,
# then platform; neither the rooms nor Unit1 use the other, only numgen.
# Beneath them app/core, which the Windows build shares, uses no toolkit.
PRODUCT = {
    "text": {"std"},
    "number": {"text", "std"},
    "controls/core": {"resources", "text", "std"},
    "controls": {"controls/core", "resources", "text", "std"},
    "resources": {"std", "Qt"},
    "Unit1": {"controls", "controls/core", "number", "resources", "text", "std"},
    "app/core": {"controls/core", "number", "text", "std"},
    "app/platform": {"app/core", "controls", "controls/core", "text", "std", "Qt", "system"},
    "app/lastresort": {"app/core", "app/platform", "text", "std", "Qt", "system"},
    "app/shell": {"app/core", "app/lastresort", "app/platform", "controls", "controls/core",
                  "number", "resources", "text", "std", "Qt", "system"},
    "app/win32": {"app/core", "controls", "controls/core", "number", "resources", "text", "std",
                  "Win32", "system"},
    "numgen": {"app/shell", "Unit1", "std"},
}
# The files that may include one system header beyond their module's table:
# the clock reading, which on Windows asks the system for its local time.
SYSTEM_READERS = {"number/SystemClock.cpp": {"windows.h"}}
CONSUMERS = ("tests", "bench")
# The folders of each build's controls layer, the module "controls", and the
# toolkit each may use beside what the module may.
LAYERS = {"controls/qt": "Qt", "controls/win32": "Win32"}
MODULES = list(PRODUCT) + list(CONSUMERS)
SOURCES = (".h", ".cpp", ".h.in")

# The headers of the C++ standard library, with the C headers it carries
# under their <cname> names, and its runtime's ABI (cxxabi.h, for the names
# of thrown types).
STANDARD = set("""
    algorithm any array atomic barrier bit bitset charconv chrono codecvt compare
    complex concepts condition_variable coroutine deque exception execution expected
    filesystem format forward_list fstream functional future initializer_list iomanip
    ios iosfwd iostream istream iterator latch limits list locale map memory
    memory_resource mutex new numbers numeric optional ostream queue random ranges
    ratio regex scoped_allocator semaphore set shared_mutex source_location span
    sstream stack stdexcept stop_token streambuf string string_view syncstream
    system_error thread tuple type_traits typeindex typeinfo unordered_map
    unordered_set utility valarray variant vector version
    cxxabi.h
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp
    csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
""".split())

# The Windows SDK's headers that the Windows build uses or might.
WIN32 = set("""
    windows.h windowsx.h commctrl.h commdlg.h shellapi.h shlobj.h shlwapi.h uxtheme.h
    winuser.h wingdi.h winbase.h winnt.h winerror.h dwmapi.h oleacc.h uiautomation.h
    objbase.h ole2.h processthreadsapi.h errhandlingapi.h psapi.h dbghelp.h versionhelpers.h
    shellscalingapi.h
""".split())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def module_of(relative):
    """The module of a file or include given by its path under the source
    root: the longest module folder that holds it."""
    for layer in LAYERS:
        if relative.startswith(layer + "/"):
            return "controls"
    parts = relative.split("/")
    for length in range(len(parts) - 1, 0, -1):
        folder = "/".join(parts[:length])
        if folder in MODULES:
            return folder
    return None


def kind_of(include, quoted, including_dir, root):
    """What an include names: a module, "std", "Qt", "system", or None for a
    file of the including folder that names no module (a test's .moc)."""
    module = module_of(include)
    if module is not None:
        return module
    first = include.split("/", 1)[0]
    if quoted:
        # A path relative to the including file ("Foo.h", "../shell/Program.h")
        # reaches the module that the file it names sits in; one that names
        # no file there is generated in the build tree (a test's .moc).
        target = os.path.normpath(os.path.join(including_dir, include))
        if os.path.isfile(target):
            return module_of(os.path.relpath(target, root).replace(os.sep, "/"))
        return None
    if include in STANDARD:
        return "std"
    if include.lower() in WIN32:
        return "Win32"
    if first.startswith("Q"):
        return "Qt"
    return "system"


def includes(root):
    """Every include of every C++ file: (file, line number, include, kind)."""
    for top in sorted({module.split("/", 1)[0] for module in MODULES}):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if match:
                            quoted, include = match.group(1) == '"', match.group(2)
                            kind = kind_of(include, quoted, folder, root)
                            yield relative, number, include, kind


def picture(rows):
    """A table of include lines from each module (rows) to each (columns)."""
    columns = MODULES + ["Qt", "Win32", "system", "std"]
    counts = {}
    for relative, _, _, kind in rows:
        if kind is not None:
            key = (module_of(relative), kind)
            counts[key] = counts.get(key, 0) + 1
    width = max(len(c) for c in columns)
    lines = ["includes from \\ to".ljust(width + 10) + " ".join(c.rjust(width) for c in columns)]
    for module in MODULES:
        cells = [str(counts.get((module, c), "")).rjust(width) for c in columns]
        lines.append(module.ljust(width + 10) + " ".join(cells))
    return "\n".join(lines)


def faults(rows):
    for relative, number, include, kind in rows:
        module = module_of(relative)
        if module is None:
            yield f"{relative}:{number}: the file belongs to no module"
            continue
        if module in CONSUMERS or kind is None or kind == module:
            continue
        if include in SYSTEM_READERS.get(relative, ()):
            continue
        allowed = set(PRODUCT[module])
        for layer, toolkit in LAYERS.items():
            if relative.startswith(layer + "/"):
                allowed.add(toolkit)
        if kind not in allowed:
            yield f"{relative}:{number}: {module} may not include {include} ({kind})"


def main():
    root = os.path.abspath(sys.argv[1])
    rows = list(includes(root))
    if "--picture" in sys.argv[2:]:
        print(picture(rows))
    found = list(faults(rows))
    for fault in found:
        print(fault)
    if not rows:
        print(f"no includes found under {root}")
        return 1
    print(f"{len(rows)} includes checked, {len(found)} not allowed")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
