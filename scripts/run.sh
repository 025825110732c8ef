#!/usr/bin/env bash
# Installs what is missing, builds, and starts the player.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
build_project -DTARKEL_BUILD_TESTS=OFF
exec "$BUILD_DIR/bin/tarkel-player" "$@"
