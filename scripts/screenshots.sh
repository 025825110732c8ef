#!/usr/bin/env bash
# Takes the README's pictures under Xvfb: the real main window on content made here (a
# playlist with categories and logos, generated clips and a guide on a loopback server, a
# fake Xtream panel), in the light and the dark theme, written small into docs/screenshots/.
#   bash scripts/screenshots.sh [BUILD_DIR]
# The driver is built with the tests (TARKEL_BUILD_TESTS=ON).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-${BUILD_DIR:-$ROOT/build}}"
DRIVER="$BUILD/tests/screenshots/screenshot_driver"
OUT="$ROOT/docs/screenshots"
# Pictures are scaled to this width and reduced to a palette, so the set stays small.
WIDTH=960

ninja -C "$BUILD" screenshot_driver >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for theme in light dark; do
    TARKEL_TEST_DATA="$BUILD/testdata" LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" \
        "$DRIVER" "$work" "$theme"
done

mkdir -p "$OUT"
for shot in "$work"/*.png; do
    name="$(basename "$shot")"
    convert "$shot" -filter Lanczos -resize "${WIDTH}x>" -strip "$work/scaled-$name"
    if command -v pngquant >/dev/null; then
        pngquant --force --speed 1 --quality 55-80 --output "$OUT/$name" "$work/scaled-$name"
    else
        convert "$work/scaled-$name" -colors 256 "PNG8:$OUT/$name"
    fi
    echo "$OUT/$name"
done
