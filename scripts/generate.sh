#!/usr/bin/env bash
# Runs every content generator of the build into BUILD/assets. Generators
# are deterministic and skip outputs that are already up to date.
set -euo pipefail
BUILD="$1"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ASSETS="$BUILD/assets"
mkdir -p "$ASSETS/fonts"

# Fonts: the static Rubik weights from the npm package, if it was fetched.
if [ -d "$BUILD/fonts-cache/package" ]; then
  find "$BUILD/fonts-cache/package" -name 'Rubik_*.ttf' -exec cp -u {} "$ASSETS/fonts/" \;
fi

# Each generator lives in BUILD/tools/<name> and takes the assets folder and
# the content folder; a missing one is simply not built yet.
for tool in model_gen icon_gen app_icon_gen sound_gen music_gen voice_gen district_gen picture_gen; do
  if [ -x "$BUILD/tools/$tool" ]; then
    "$BUILD/tools/$tool" --assets "$ASSETS" --content "$ROOT/content"
  fi
done
