#!/usr/bin/env bash
# Takes the README screenshots of the main window, light and dark theme, under Xvfb.
#   bash scripts/screenshots.sh [PLAYER_BINARY]
# Runs the player with a throw-away home folder whose settings choose the theme.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PLAYER="${1:-${BUILD_DIR:-$ROOT/build}/bin/tarkel-player}"
SIZE="1280x800"
WAIT_S=6

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shoot() {
    local theme="$1" out="$2" home="$work/$1"
    mkdir -p "$home/.local/share/TavrinoPlayer"
    printf '{\n  "theme": "%s"\n}\n' "$theme" > "$home/.local/share/TavrinoPlayer/config.json"
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" LIBGL_ALWAYS_SOFTWARE=1 \
        xvfb-run -a -s "-screen 0 ${SIZE}x24" bash -c '
            "$1" & pid=$!
            sleep "$2"
            import -window root "$3"
            kill "$pid"; wait "$pid" 2>/dev/null || true' _ "$PLAYER" "$WAIT_S" "$out"
    echo "$out"
}

mkdir -p "$ROOT/docs"
shoot light "$ROOT/docs/main-window-light.png"
shoot dark "$ROOT/docs/main-window-dark.png"
