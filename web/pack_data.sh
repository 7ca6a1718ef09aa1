#!/usr/bin/env bash
# Packs folders and files into one data package, OUT/NAME.data with its
# loader OUT/NAME.js, which mounts each at its place in the page's file
# system and feeds the loading bar.
# Usage: pack_data.sh PACKAGER OUT NAME SOURCE@MOUNT...
set -euo pipefail
packager="$1" out="$2" name="$3"
shift 3
mkdir -p "$out"
files=0
mounts=()
folders=()
for entry in "$@"; do
  source="${entry%@*}"
  [ -e "$source" ] || continue
  [ -n "$(find "$source" -type f -print -quit)" ] && files=1
  [ -d "$source" ] && folders+=("${entry##*@}")
  mounts+=("$entry")
done
if [ "$files" -eq 0 ]; then
  # Nothing to pack yet; emscripten's packager refuses that, and the pages
  # still expect the folders and both files.
  for folder in "${folders[@]}"; do
    echo "Module[\"preRun\"] = (Module[\"preRun\"] || []).concat(() => FS.mkdirTree(\"$folder\"));"
  done >"$out/$name.js"
  : >"$out/$name.data"
  exit 0
fi
# The packager always reminds that pages need -sFORCE_FILESYSTEM; ours have it.
"$packager" "$out/$name.data" --preload "${mounts[@]}" --js-output="$out/$name.js" --no-node \
  2> >(grep -v 'FORCE_FILESYSTEM' >&2)
