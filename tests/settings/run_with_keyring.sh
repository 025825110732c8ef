#!/usr/bin/env bash
# Runs a test binary against a real Secret Service on a private D-Bus session
# in a throw-away home:
#   run_with_keyring.sh [--mode MODE] <test binary> [args...]
# MODE is one of
#   unlocked  gnome-keyring started and unlocked (the default);
#   prompted  the same, with an X display of its own for its prompts: a test
#             that locks it sees its unlock prompt there, and answers or
#             dismisses it with the keyboard, which no other test's window
#             can take (the keyring's password is in TARKEL_KEYRING_PASSWORD);
#   prompt    gnome-keyring without a keyring: the first write asks for a new
#             keyring password on the X display, and nobody answers;
#   none      a session bus that knows no Secret Service at all.
# The test reads the mode from TARKEL_KEYRING_MODE and, in unlocked mode, the
# daemon's process id from TARKEL_KEYRING_PID (to stop it mid-run). Where the
# mode cannot be set up the test still runs, with TARKEL_KEYRING_UNAVAILABLE
# holding the reason, and skips itself.
set -u

mode=unlocked
if [ "${1:-}" = "--mode" ]; then
    mode="$2"
    shift 2
fi
export TARKEL_KEYRING_MODE="$mode"

if [ "${1:-}" != "--inner" ]; then
    for tool in dbus-run-session dbus-daemon gnome-keyring-daemon secret-tool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            export TARKEL_KEYRING_UNAVAILABLE="$tool is not installed"
            exec "$@"
        fi
    done
    if [ "$mode" = prompted ]; then
        for tool in xdotool xvfb-run; do
            if ! command -v "$tool" >/dev/null 2>&1; then
                export TARKEL_KEYRING_UNAVAILABLE="$tool is not installed"
                exec "$@"
            fi
        done
        exec xvfb-run -a dbus-run-session -- bash "$0" --mode "$mode" --inner "$@"
    fi
    if [ "$mode" = prompt ] && [ -z "${DISPLAY:-}" ]; then
        export TARKEL_KEYRING_UNAVAILABLE="no X display for the keyring's prompt"
        exec "$@"
    fi
    if [ "$mode" = none ]; then
        # The standard session configuration without its service folders:
        # nothing can be started on demand, so no Secret Service exists.
        conf="$(mktemp)"
        trap 'rm -f "$conf"' EXIT
        sed -e 's|<standard_session_servicedirs */>||' \
            -e 's|<servicedir>[^<]*</servicedir>||g' \
            /usr/share/dbus-1/session.conf >"$conf"
        dbus-run-session --config-file="$conf" -- bash "$0" --mode "$mode" --inner "$@"
        exit $?
    fi
    if [ "$mode" = unlocked ]; then
        # No display anywhere in the session, the bus's own services
        # included: a keyring locked on purpose cannot show its unlock
        # prompt, and answers at once as a locked one whose prompt was
        # dismissed.
        exec env -u DISPLAY -u WAYLAND_DISPLAY dbus-run-session -- bash "$0" --mode "$mode" --inner "$@"
    fi
    exec dbus-run-session -- bash "$0" --mode "$mode" --inner "$@"
fi
shift

# Runs the command up to 100 times, 0.1 s apart, until it succeeds; else the
# test gets the daemon's output as the reason to skip.
wait_for_keyring() {
    for _ in $(seq 1 100); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    export TARKEL_KEYRING_UNAVAILABLE="gnome-keyring did not start: $(tr '\n' ' ' <"$scratch/keyring.out")"
    return 1
}
keyring_stores() {
    printf 'probe' | timeout 5 secret-tool store --label=probe tarkel probe >/dev/null 2>&1 \
        && [ "$(timeout 5 secret-tool lookup tarkel probe 2>/dev/null)" = "probe" ]
}
keyring_on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null \
        | grep -q 'boolean true'
}

scratch="$(mktemp -d)"
cleanup() {
    if [ -n "${keyring_pid:-}" ]; then
        kill "$keyring_pid" 2>/dev/null
        wait "$keyring_pid" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

case "$mode" in
unlocked | prompted)
    [ "$mode" = unlocked ] && unset DISPLAY WAYLAND_DISPLAY
    # A fixed password: with an empty one the daemon asks a prompter to
    # create the login keyring, and there is no display for it.
    export TARKEL_KEYRING_PASSWORD=tarkel-test
    printf '%s' "$TARKEL_KEYRING_PASSWORD" >"$scratch/password"
    gnome-keyring-daemon --foreground --unlock --components=secrets \
        <"$scratch/password" >"$scratch/keyring.out" 2>&1 &
    keyring_pid=$!
    export TARKEL_KEYRING_PID="$keyring_pid"
    # Asked before it owns its name, the bus would start a second, locked
    # daemon of its own.
    wait_for_keyring keyring_on_bus && wait_for_keyring keyring_stores
    ;;
prompt)
    gnome-keyring-daemon --foreground --components=secrets >"$scratch/keyring.out" 2>&1 &
    keyring_pid=$!
    wait_for_keyring keyring_on_bus
    ;;
none) ;;
*)
    export TARKEL_KEYRING_UNAVAILABLE="unknown keyring mode $mode"
    ;;
esac
"$@"
rc=$?
exit "$rc"
