#!/bin/sh
# Runs one test on an X display of its own (Xvfb), so that what other tests
# running beside it show, and where they put the pointer, cannot reach it.
#   TARKEL_TEST_SCREEN  the screen size, WxH (default 1920x1080)
#   TARKEL_TEST_WM      a window manager to run on the display first (e.g. openbox)
# The display number comes from Xvfb itself (-displayfd): no race with other
# servers starting at the same time.
set -u
size="${TARKEL_TEST_SCREEN:-1920x1080}"
dir="$(mktemp -d)"
xvfb=""
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
read -r number <"$dir/display" || number=""
if [ -z "$number" ]; then
    echo "own_display.sh: Xvfb did not start" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
export LIBGL_ALWAYS_SOFTWARE=1

if [ -n "${TARKEL_TEST_WM:-}" ]; then
    $TARKEL_TEST_WM >/dev/null 2>&1 &
    wm=$!
    sleep 1 # it takes the display's windows over before the test maps one
fi

"$@" &
test_pid=$!
trap 'kill "$test_pid" 2>/dev/null; exit 143' TERM INT
wait "$test_pid"
