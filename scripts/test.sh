#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelmot's authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Zelmot and runs every test, each test in
# the tree where it tells most; the engine's in both:
#   build/       the program as it ships and the benchmarks (GCC), with the
#                engine's tests and proofs and every test that runs the
#                program from outside: real windows, screen reader, real
#                processes, installation, package
#   build-asan/  under AddressSanitizer + UBSan (clang): the engine's tests,
#                every test that drives the windows and the program's parts
#                in-process, and bounded libFuzzer runs
# Each tree ends with ctest's own summary line; the exit status is 0 only when
# every tree built and every test passed. The tests labelled "long" (the full
# typing sweep, minutes of CPU) run with: ctest --test-dir build -L long
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
zelmot_deps test || exit 1

jobs=$(nproc)
status=0
# Both trees share most sources: the compiler cache builds each object once
# per tree kind and, on a machine that ran the tests before, not at all.
# Paths are taken relative to the checkout, and the build folder is left out
# of the key (it only names the sources in the debug information), so a
# fresh clone elsewhere hits the same cache. Here a warning is an error.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
# gold links the forty-odd test programs in a third of ld's time (16 s of
# tree 1's build against 5 s).
lien=-fuse-ld=gold
commun=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache -DZELMOT_WERROR=ON
        -DCMAKE_EXE_LINKER_FLAGS=$lien -DCMAKE_SHARED_LINKER_FLAGS=$lien -DCMAKE_MODULE_LINKER_FLAGS=$lien)

# build-dir label tests-at-once cmake-args...: configures and builds a tree
# (its log in build-dir.log, the end of which is shown when it fails), then
# runs its tests.
tree() {
    local dir=$1 label=$2 ensemble=$3
    shift 3
    echo "== $label"
    # Ninja keeps both cores busy across directories, where make waits at
    # each one (tree 1: 3 min 44 s against 4 min 3 s). A tree made before
    # keeps the generator it was made with: CMake cannot change it in place.
    local -a generateur=()
    [ -f "$dir/CMakeCache.txt" ] || generateur=(-G Ninja)
    if ! cmake -S . -B "$dir" "${generateur[@]}" "${commun[@]}" "$@" >"$dir.log" 2>&1 ||
        ! cmake --build "$dir" -j"$jobs" >>"$dir.log" 2>&1; then
        tail -n 60 "$dir.log"
        echo "build of $label failed"
        status=1
        return
    fi
    ctest --test-dir "$dir" --output-on-failure -j"$ensemble" -LE long || status=1
}

# Each kind of test is built and run in one tree only: building every test in
# both took a third of the run.
#
# A failing test's backtrace needs functions and lines: -g1 builds the tree
# a quarter faster than -g. Its tests mostly wait (on the display, the bus,
# the screen reader), so ctest runs twice as many as there are cores.
tree build "the program, its engine and the program run from outside" $((2 * jobs)) \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DZELMOT_GUI=ON -DZELMOT_BENCH=ON -DZELMOT_TEST_IN_PROCESS=OFF
# Qt and fontconfig keep caches for the life of the process, which LeakSanitizer
# would report at exit; the fuzzer's test turns leak detection back on. The
# sanitizers' reports need file and line only: line tables instead of full
# debug information build the tree a good part faster. clang builds it: the
# fuzzers need it, and so the test command builds with both compilers.
ASAN_OPTIONS=detect_leaks=0 \
    tree build-asan "the engine and the in-process tests under ASan+UBSan, and the fuzzers" "$jobs" \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
    -DZELMOT_SANITIZE=ON -DZELMOT_FUZZ=ON -DZELMOT_GUI=ON -DZELMOT_BENCH=OFF -DZELMOT_TEST_PROGRAM=OFF
exit $status
