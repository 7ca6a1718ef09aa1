#!/usr/bin/env bash
# Builds the browser pages (scripts/web.sh) and runs the web build's tests:
# the engine's window-free unit tests under node, and every page opened in
# headless Chromium. Expects, or makes, the desktop build in HOP_BUILD_DIR.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export HOP_BUILD_DIR="${HOP_BUILD_DIR:-$ROOT/build}"
WEB="${HOP_WEB_BUILD_DIR:-$ROOT/build-web}"
"$ROOT/scripts/web.sh"
ctest --test-dir "$WEB" --output-on-failure
