#!/usr/bin/env bash
# Runs the whole test suite several times in a row on a loaded machine, to find
# tests that hold only when the machine is idle (timing limits, short waits) or
# only on one kind of display (window manager, screen size).
#
#   scripts/loaded_suite.sh [options] [-- extra ctest arguments]
#     -n RUNS      runs in a row (default 5)
#     -j JOBS      ctest --parallel (default 2 x nproc)
#     -l LOOPS     busy loops beside the suite (default nproc; 0 for none)
#     -c           a second "ctest --parallel nproc" beside the suite instead of busy loops
#     -w           run openbox on each test display (installed if missing)
#     -s WxH       screen size of each test display (default 1920x1080)
#
# Prints the pass/fail counts of each run and the names of the failing tests;
# exits non-zero when any run failed. Not part of CI. BUILD_JOBS bounds the
# build (default nproc).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

RUNS=5
JOBS=$((2 * $(nproc)))
LOOPS=$(nproc)
SECOND_SUITE=0
WM=0
SCREEN=1920x1080
while getopts "n:j:l:cws:" opt; do
    case "$opt" in
    n) RUNS="$OPTARG" ;;
    j) JOBS="$OPTARG" ;;
    l) LOOPS="$OPTARG" ;;
    c) SECOND_SUITE=1 ;;
    w) WM=1 ;;
    s) SCREEN="$OPTARG" ;;
    *) sed -n "2,15p" "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ "${1:-}" = "--" ] && shift

install_packages
if [ "$WM" = 1 ] && ! command -v openbox >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends openbox
fi
# Builds only what is out of date when a test build is there already.
if [ -f "$BUILD_DIR/CTestTestfile.cmake" ]; then
    cmake --build "$BUILD_DIR" --parallel "${BUILD_JOBS:-$(nproc)}"
else
    build_project -DTARKEL_BUILD_TESTS=ON
fi

hog_pids=()
cleanup() {
    for pid in "${hog_pids[@]}"; do
        kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
    done
    hog_pids=()
}
trap cleanup EXIT INT TERM

# The second suite runs in its own process group so that cleanup ends it with its children.
if [ "$SECOND_SUITE" = 1 ]; then
    setsid bash -c "cd '$BUILD_DIR' && while :; do \
        LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1920x1080x24 -nolisten tcp' \
        ctest --parallel $(nproc) --timeout 600 >/dev/null 2>&1; done" &
    hog_pids+=("$!")
else
    # In this script's own session, beside the suite: where the kernel groups
    # processes by session for its scheduling, a loop in a session of its own
    # would take a whole group's share and leave the suite, all of it one
    # group, less than one processor.
    for _ in $(seq 1 "$LOOPS"); do
        bash -c 'while :; do :; done' &
        hog_pids+=("$!")
    done
fi

# Every video test starts a display of its own (tests/support/own_display.sh):
# these set its size and window manager.
export TARKEL_TEST_SCREEN="$SCREEN"
if [ "$WM" = 1 ]; then
    export TARKEL_TEST_WM=openbox
else
    unset TARKEL_TEST_WM
fi
# Kept as words, so a regular expression such as '^(a|b)$' reaches ctest as it was given.
inner=(ctest --output-on-failure --parallel "$JOBS" --timeout 600 "$@")

failed_runs=0
summary=()
cd "$BUILD_DIR"
for run in $(seq 1 "$RUNS"); do
    log="$BUILD_DIR/loaded_suite_run$run.log"
    echo "== run $run of $RUNS (parallel $JOBS, screen $SCREEN, wm $WM, log $log)"
    set +e
    LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 ${SCREEN}x24 -nolisten tcp" \
        "${inner[@]}" >"$log" 2>&1
    set -e
    counts="$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log" || echo 'no result')"
    # No failing test: grep finds nothing, which must not end the script.
    failing="$(sed -n '/The following tests FAILED/,$p' "$log" | { grep -E '^\s+[0-9]+ - ' || true; } |
        sed -E 's/^\s+[0-9]+ - ([^ ]+).*/\1/' | tr '\n' ' ')"
    echo "   $counts"
    if [ -n "$failing" ]; then echo "   failed: $failing"; fi
    summary+=("run $run: $counts${failing:+ | failed: $failing}")
    grep -qE ' 0 tests failed out of' "$log" || failed_runs=$((failed_runs + 1))
done

echo
echo "== summary"
printf '%s\n' "${summary[@]}"
[ "$failed_runs" -eq 0 ]
