#!/usr/bin/env bash
# Builds everything with warnings as errors (in ./build-test) and runs every test. With --sanitize,
# the same under AddressSanitizer and UndefinedBehaviorSanitizer (in ./build-asan). Installs the
# Debian packages it needs first, when any is missing (every line of packages.txt).
set -euo pipefail
cd "$(dirname "$0")"

build=build-test
options=(-DQV_WERROR=ON)
case "${1:-}" in
    "") ;;
    --sanitize)
        build=build-asan
        options+=(-DQV_SANITIZE=ON)
        export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac

scripts/install-packages.sh all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${options[@]}"
cmake --build "$build"
# The real-window tests run beside every other test; on a crowded machine one can wait out its
# patience. A failed test is run once more, alone, so such a wait is told from a fault: the first
# failure stays in the output, and a test that fails again fails the run.
if ! ctest --test-dir "$build" --output-on-failure -j"$(nproc)"; then
    echo "test.sh: running the failed tests once more, one at a time" >&2
    ctest --test-dir "$build" --output-on-failure --rerun-failed -j1
fi
