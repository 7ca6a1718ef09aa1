#!/usr/bin/env bash
# Packs the game's data folder into OUT/assets.data and its loader
# OUT/assets.js, which every page includes; the loader mounts it on /assets
# and feeds the page's loading bar. Usage: pack_data.sh ASSETS OUT PACKAGER
set -euo pipefail
assets="$1" out="$2" packager="$3"
mkdir -p "$out"
if [ -z "$(find "$assets" -type f -print -quit)" ]; then
  # Nothing generated yet; emscripten's packager refuses an empty folder,
  # and the pages still expect an /assets folder and both files.
  echo 'Module["preRun"] = (Module["preRun"] || []).concat(() => FS.mkdir("/assets"));' >"$out/assets.js"
  : >"$out/assets.data"
  exit 0
fi
exec "$packager" "$out/assets.data" --preload "$assets@/assets" --js-output="$out/assets.js" --no-node
