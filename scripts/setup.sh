#!/usr/bin/env bash
# Shared setup for run.sh and test.sh: installs what is missing, then
# configures and builds. Everything it prints goes to stderr so the game's
# own standard output stays clean for scripts that read it.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Debian packages the build, the content generators and the tests need.
PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache clang-format
  libsdl2-dev libepoxy-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0
  libbullet-dev libtinygltf-dev libstb-dev libglm-dev nlohmann-json3-dev
  libfreetype-dev libopenal-dev libsndfile1-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  fonts-dejavu-core fonts-symbola fonts-inter-variable
  fluidsynth fluid-soundfont-gm espeak-ng sox
  desktop-file-utils

)

log() { echo "[setup] $*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# The Rubik font family comes from npm as static weights; we keep it inside
# the build folder so nothing global is touched.
fetch_font() {
  local dest="$1/fonts-cache"
  [ -f "$dest/.done" ] && return 0
  mkdir -p "$dest"
  log "fetching the Rubik font"
  (cd "$dest" && npm pack --silent @expo-google-fonts/rubik@0.4.2 >/dev/null 2>&1 &&
    tar -xzf expo-google-fonts-rubik-*.tgz && touch .done) >&2 ||
    log "could not fetch Rubik; the game falls back to Inter"
}

configure_and_build() {
  local build="$1"; shift
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  # Precompiled headers are only cached when ccache may ignore their
  # timestamps and the macros they define.
  export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >&2
  fi
  fetch_font "$build"
  cmake --build "$build" -j "${HOP_JOBS:-$(nproc)}" >&2
}

# Content generators write the game's data into the build's assets folder.
# Each generator is idempotent and skips work whose output is up to date.
generate_content() {
  local build="$1"
  local gen="$ROOT/scripts/generate.sh"
  [ -x "$gen" ] && "$gen" "$build" >&2
  return 0
}
