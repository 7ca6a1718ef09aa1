#!/usr/bin/env bash
# Sets up everything the game needs on a fresh Debian 12 machine, builds it,
# generates its content and starts it with the given flags.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
source "$ROOT/scripts/setup.sh"
BUILD="${HOP_BUILD_DIR:-$ROOT/build}"
install_packages
configure_and_build "$BUILD"
generate_content "$BUILD"
exec "$BUILD/game/courier" "$@"
