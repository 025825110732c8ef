#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
# in its own folder and runs it; a sanitizer report ends the test it came
# from with a failure.
#   scripts/sanitize.sh                 every test
#   scripts/sanitize.sh -R config       ctest arguments pass through
# Leak reports are off: the libraries below the program (Mesa, fontconfig,
# libmpv's own) keep memory until exit by design, which would drown ours.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
BUILD_DIR="${SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARKEL_BUILD_TESTS=ON -DTARKEL_TEST_TIMEOUT_SCALE=4 -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$BUILD_DIR" --parallel "${SANITIZE_JOBS:-$(nproc)}"
cd "$BUILD_DIR"
export LIBGL_ALWAYS_SOFTWARE=1
# Findings in libraries below the program are suppressed one by one, each
# with its reason, in scripts/asan.supp.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$ROOT/scripts/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Everything runs a few times slower: fewer tests at once, each with four
# times its usual limit.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
    ctest --output-on-failure --parallel "$(( ($(nproc) + 1) / 2 ))" --timeout 1800 "$@"
