#!/usr/bin/env bash
# Installs what is missing, builds Zelmot and runs every test:
#   build/       the program, the window and engine tests, benchmarks built
#   build-asan/  the engine tests again under AddressSanitizer + UBSan
#   build-fuzz/  the value-text fuzzer (clang, libFuzzer), for a bounded run
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
zelmot_deps test || exit 1

jobs=$(nproc)
total_pass=0
total_fail=0
status=0

run_ctest() {  # build-dir label
    local dir=$1 label=$2 log
    log=$(mktemp)
    echo "== $label"
    ctest --test-dir "$dir" --output-on-failure -j"$jobs" 2>&1 | tee "$log"
    local rc=${PIPESTATUS[0]}
    local line n f
    line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n1)
    if [ -n "$line" ]; then
        n=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
        f=$(sed -E 's/.*tests passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
        total_pass=$((total_pass + n - f))
        total_fail=$((total_fail + f))
    else
        total_fail=$((total_fail + 1))
    fi
    [ "$rc" -eq 0 ] || status=1
    rm -f "$log"
}

build() {  # build-dir label cmake-args...
    local dir=$1 label=$2
    shift 2
    echo "== building $label"
    if ! cmake -S . -B "$dir" "$@" >/dev/null || ! cmake --build "$dir" -j"$jobs" >"$dir.log" 2>&1; then
        tail -n 60 "$dir.log" 2>/dev/null
        echo "build of $label failed"
        total_fail=$((total_fail + 1))
        status=1
        return 1
    fi
    if grep -E 'warning:' "$dir.log" >/dev/null; then
        grep -E 'warning:' "$dir.log" | head -n 20
        echo "build of $label has warnings"
        total_fail=$((total_fail + 1))
        status=1
    fi
}

build build "program and tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo && run_ctest build "tests"
build build-asan "engine under ASan+UBSan" -DCMAKE_BUILD_TYPE=Debug -DZELMOT_SANITIZE=ON \
    -DZELMOT_GUI=OFF -DZELMOT_BENCH=OFF && run_ctest build-asan "engine tests under ASan+UBSan"
if [ -f tests/fuzz/CMakeLists.txt ]; then
    build build-fuzz "fuzzer" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZELMOT_GUI=OFF -DZELMOT_BENCH=OFF -DZELMOT_FUZZ=ON && run_ctest build-fuzz "fuzzing"
fi

echo
echo "tests: $total_pass passed, $total_fail failed"
exit $status
