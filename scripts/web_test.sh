#!/usr/bin/env bash
# Builds the browser pages (scripts/web.sh) and runs the web build's tests:
# the engine's window-free unit tests under node, and every page opened in
# headless Chromium. Expects, or makes, the desktop build in HOP_BUILD_DIR.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export HOP_BUILD_DIR="${HOP_BUILD_DIR:-$ROOT/build}"
WEB="${HOP_WEB_BUILD_DIR:-$ROOT/build-web}"
# The pages the browser tests open, the node tests and their data.
HOP_WEB_TARGETS="${HOP_WEB_TARGETS-courier web_smoke ui_gallery model_viewer test_engine_core web_assets web_fixtures}" \
  "$ROOT/scripts/web.sh"
ctest --test-dir "$WEB" --output-on-failure
