#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Who decides fortification and the stack protector of an optimised build:
# the flags given to CMake (a distribution's) when they choose them, the
# project otherwise. Configures two builds and reads their compile commands:
#   check_flags.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# The flags that choose optimisation, fortification and the stack protector
# in one compile of the program's sources, in their order.
deciding() {
    local build=$1
    cmake -S "$source" -B "$build" -DNUMGEN_TESTS=OFF -DNUMGEN_BENCHMARKS=OFF "${@:2}" \
        >"$build.log" 2>&1 || { cat "$build.log"; fail "cmake ${*:2} failed"; }
    python3 - "$build/compile_commands.json" <<'PY'
import json, re, sys
for entry in json.load(open(sys.argv[1])):
    if entry["file"].endswith("/Unit1/Unit1.cpp"):
        print(" ".join(re.findall(r"(?<= )-(?:O\S*|[DU]_FORTIFY_SOURCE\S*|f(?:no-)?stack-protector\S*)",
                                  entry["command"])))
PY
}
rm -rf "$work"
mkdir -p "$work"

# A distribution's flags in an optimised build type: they alone choose
# fortification (level 3, no redefinition) and the stack protector.
given=$(CXXFLAGS="-O2 -fstack-protector-strong -D_FORTIFY_SOURCE=3" \
    deciding "$work/given" -DCMAKE_BUILD_TYPE=RelWithDebInfo)
[[ $given == "-O2 -fstack-protector-strong -D_FORTIFY_SOURCE=3 -O2" ]] ||
    fail "with the distribution's flags the compile has: $given"
# The release preset, without flags of its own from outside: the project's.
release=$(unset CXXFLAGS; deciding "$work/release" --preset release)
[[ $release == "-O3 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong" ]] ||
    fail "the release preset's compile has: $release"
echo "given flags: $given; release preset: $release"
