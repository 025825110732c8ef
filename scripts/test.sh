#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit and gui tests on
# Qt's offscreen platform, video tests on an Xvfb display with Mesa's software GL.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
build_project -DTARKEL_BUILD_TESTS=ON
cd "$BUILD_DIR"
export LIBGL_ALWAYS_SOFTWARE=1
# Tests labelled video start an Xvfb display of their own; the outer one is for
# anything else that looks for a display.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
