#!/usr/bin/env bash
# Runs a test binary against a real Secret Service: a private D-Bus session
# with gnome-keyring started and unlocked inside it, in a throw-away home.
#   run_with_keyring.sh <test binary> [args...]
# Where no keyring can be started the test still runs, with
# TARKEL_KEYRING_UNAVAILABLE holding the reason, and skips itself.
set -u

if [ "${1:-}" != "--inner" ]; then
    for tool in dbus-run-session gnome-keyring-daemon secret-tool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            export TARKEL_KEYRING_UNAVAILABLE="$tool is not installed"
            exec "$@"
        fi
    done
    exec dbus-run-session -- bash "$0" --inner "$@"
fi
shift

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
unset DISPLAY WAYLAND_DISPLAY

# A fixed password: with an empty one the daemon asks a prompter to create
# the login keyring, and there is no display for it.
printf 'tarkel-test' >"$scratch/password"
gnome-keyring-daemon --foreground --unlock --components=secrets \
    <"$scratch/password" >"$scratch/keyring.out" 2>&1 &
keyring_pid=$!

ready=""
for _ in $(seq 1 100); do
    if printf 'probe' | timeout 5 secret-tool store --label=probe tarkel probe >/dev/null 2>&1 \
        && [ "$(timeout 5 secret-tool lookup tarkel probe 2>/dev/null)" = "probe" ]; then
        ready=1
        break
    fi
    sleep 0.1
done
if [ -z "$ready" ]; then
    export TARKEL_KEYRING_UNAVAILABLE="gnome-keyring did not start: $(tr '\n' ' ' <"$scratch/keyring.out")"
fi
"$@"
rc=$?
exit "$rc"
