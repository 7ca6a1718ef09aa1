#!/usr/bin/env bash
# Splits the game's data folder into the packages a page fetches one after
# another, so the title shows after a small download and the rest arrives
# while the player reads it:
#
#   title      what the title menu needs: the interface's fonts and
#              pictures, every sound effect and loop
#   play       everything the first district's play scene reads (the
#              garage's backdrop too), and the fallback fonts (HOST_FILES,
#              packed at their own paths)
#   districts  the other districts' files
#   audio      music and voice lines (MP3)
#   music_wav  the music's WAV stand-ins, fetched only by a browser that
#              cannot play MP3
#
# Generators' stamps (dot files) are not packed.
# Usage: pack_game_data.sh PACKAGER ASSETS OUT FIRST_DISTRICT [HOST_FILE...]
set -euo pipefail
packager="$1" assets="$2" out="$3" first="$4"
shift 4
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
stage="$out/.stage"
rm -rf "$stage"
mkdir -p "$stage"/{title,play,districts,audio,music_wav}

package_of() {
  case "$1" in
    fonts/*Italic* | ui/garage_bg.jpg) echo play ;;
    fonts/* | ui/*) echo title ;;
    audio/music/* | audio/voice/*) echo audio ;;
    audio/music_*.wav) echo music_wav ;;
    audio/*.wav) echo title ;;
    levels/"$first"_*) echo play ;;
    levels/*) echo districts ;;
    *) echo play ;;
  esac
}

# Hard links where the file system allows them: the data is large.
while IFS= read -r -d '' file; do
  rel="${file#"$assets"/}"
  to="$stage/$(package_of "$rel")/$rel"
  mkdir -p "$(dirname "$to")"
  ln "$file" "$to" 2>/dev/null || cp "$file" "$to"
done < <(find "$assets" -type f ! -name '.*' ! -path '*/.*/*' -print0)

for name in title play districts audio music_wav; do
  entries=("$stage/$name@/assets")
  [ "$name" = play ] && for host in "$@"; do entries+=("$host@$host"); done
  "$here/pack_data.sh" "$packager" "$out" "$name" "${entries[@]}"
done
rm -rf "$stage"
