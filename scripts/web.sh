#!/usr/bin/env bash
# Builds the browser pages: the game and every sample, compiled with
# emscripten from the same sources as the desktop build, into
# build-web/pages/ (one .html, .js and .wasm per page, and assets.data, the
# game's data folder, shared by all). `web.sh serve [PORT]` then serves that
# folder on 127.0.0.1 for a browser.
#
# The game's data comes from the desktop build's content generators, so the
# desktop build (HOP_BUILD_DIR, default build/) is brought up to date first.
# Libraries are compiled from Debian's sources once into ~/.cache/hop-web.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/setup.sh"
source "$ROOT/web/deps.sh"
BUILD="${HOP_BUILD_DIR:-$ROOT/build}"
WEB="${HOP_WEB_BUILD_DIR:-$ROOT/build-web}"

if [ "${1:-}" = serve ]; then
  exec node "$ROOT/web/serve.mjs" "$WEB/pages" "${2:-8080}"
fi

# emcc's JavaScript passes use Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"

PACKAGES+=(emscripten chromium dpkg-dev)
install_packages
configure_and_build "$BUILD"
generate_content "$BUILD"

deps="$(web_dependencies)"
mkdir -p "$WEB"
# shellcheck disable=SC2086
emcmake cmake -S "$ROOT" -B "$WEB" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DHOP_BUILD_TOOLS=OFF -DHOP_BUILD_BENCH=OFF -DHOP_BUILD_TESTS=OFF \
  -DHOP_ASSETS_OVERRIDE="$BUILD/assets" $deps >"$WEB/configure.log" 2>&1 || {
  cat "$WEB/configure.log" >&2
  exit 1
}
# HOP_WEB_TARGETS: build only these targets (the browser tests need a few
# pages, not every sample).
# shellcheck disable=SC2086
cmake --build "$WEB" -j "${HOP_JOBS:-$(nproc)}" ${HOP_WEB_TARGETS:+--target $HOP_WEB_TARGETS} >&2

web_log "pages in $WEB/pages:"
(cd "$WEB/pages" && ls -l --block-size=K -- *.html *.js *.wasm *.data | awk '{print "  " $5 "\t" $9}') >&2
