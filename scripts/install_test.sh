#!/usr/bin/env bash
# Installs the normal build into a temporary prefix and checks the result the
# way a player's system sees it: the menu entry validates, every icon size is
# there, and the installed game starts from another folder and finds its
# data beside itself; a bare copy of the program finds it through
# XDG_DATA_DIRS.
set -euo pipefail
BUILD="${1:?usage: install_test.sh BUILD}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/usr"
fail() { echo "[install test] $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
[ -x "$PREFIX/bin/hop-courier" ] || fail "no bin/hop-courier"
[ -f "$PREFIX/share/hop-courier/levels/old_town_layout.json" ] || fail "no generated content under share/hop-courier"
desktop-file-validate "$PREFIX/share/applications/hop-courier.desktop"
for size in 48 64 128 256 512; do
  icon="$PREFIX/share/icons/hicolor/${size}x${size}/apps/hop-courier.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  # A PNG's width is the big-endian word at byte 16.
  width=$(od -An -tu1 -j16 -N4 "$icon" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  [ "$width" -eq "$size" ] || fail "the ${size}px icon is $width px wide"
done

# Runs a program as a player would: no developer override, a home of its
# own, started from a folder that is neither the build nor the prefix.
run_from_elsewhere() {
  local log="$WORK/run.log"
  mkdir -p "$WORK/elsewhere" "$WORK/home"
  (cd "$WORK/elsewhere" && env -u HOP_DATA_DIR XDG_DATA_HOME="$WORK/home" SDL_AUDIODRIVER=dummy \
    ALSOFT_DRIVERS=null "$@" --headless --frames 10 >/dev/null 2>"$log") ||
    { cat "$log" >&2; fail "$1 did not run"; }
  grep -q "data folder: $PREFIX/share/hop-courier\$" "$log" ||
    { cat "$log" >&2; fail "$1 did not use the installed data"; }
  if grep -q "cannot open" "$log"; then cat "$log" >&2; fail "$1 missed data files"; fi
}
run_from_elsewhere "$PREFIX/bin/hop-courier"
mkdir -p "$WORK/copy/bin"
cp "$PREFIX/bin/hop-courier" "$WORK/copy/bin/"
XDG_DATA_DIRS="$WORK/nothing:$PREFIX/share" run_from_elsewhere "$WORK/copy/bin/hop-courier"
echo "[install test] installed game runs from $PREFIX" >&2
