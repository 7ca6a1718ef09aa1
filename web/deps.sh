# Libraries for the browser build, compiled with emscripten from Debian's own
# sources into a cache that outlives build folders. Sourced by scripts/web.sh.
#
# Each library lands in $HOP_WEB_CACHE/em-<emcc version>/<name>-<Debian
# version>/ with include/ and lib/. A stamp there records the recipe it was
# built with, so a changed recipe or a new Debian version rebuilds it and
# anything else is reused as it is.

HOP_WEB_CACHE="${HOP_WEB_CACHE:-$HOME/.cache/hop-web}"
HOP_WEB_SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

web_log() { echo "[web] $*" >&2; }

# Adds deb-src entries with the URIs, suites and components of Debian's deb
# entries (deb822 .sources files or one-line sources.list), so `apt-get
# source` works. Once per machine.
web_enable_sources() {
  apt-get source --only-source -s libsdl2 >/dev/null 2>&1 && return 0
  local f
  local deb822="" oneline=""
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && grep -q 'debian' "$f" || continue
    deb822+="$(sed -e 's/^Types:.*/Types: deb-src/' "$f")"$'\n\n'
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    oneline+="$(grep -E '^deb [^#]*debian' "$f" | sed -e 's/^deb /deb-src /' || true)"$'\n'
  done
  web_log "adding deb-src entries for Debian's sources"
  [ -n "${deb822//$'\n'/}" ] && printf '%s' "$deb822" | as_root tee /etc/apt/sources.list.d/hop-web-src.sources >/dev/null
  [ -n "${oneline//$'\n'/}" ] && printf '%s' "$oneline" | as_root tee /etc/apt/sources.list.d/hop-web-src.list >/dev/null
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2
}

web_source_version() {
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | head -n1
}

# web_build_library NAME DEBIAN_SOURCE CMAKE_TARGETS CMAKE_ARGS...
# Prints the prefix the library is installed in. CMAKE_TARGETS is "all" or
# a space-separated list; listed targets are built and their headers and
# archives copied by web_install_targets. With WEB_PROJECT set to a folder
# of ours, that CMake project builds the source (given as UPSTREAM_SOURCE)
# instead of the library's own.
web_build_library() {
  local name="$1" source="$2" targets="$3"
  shift 3
  local project="${WEB_PROJECT:-}"
  local version
  version="$(web_source_version "$source")"
  [ -n "$version" ] || { web_log "no Debian source for $source"; return 1; }
  local prefix="$HOP_WEB_CACHE/em-$(web_emcc_version)/$name-$version"
  local recipe="$source $version targets=$targets $*"
  [ -n "$project" ] && recipe+=" project=$(cat "$project"/CMakeLists.txt | md5sum | cut -c1-32)"
  if [ -f "$prefix/.recipe" ] && [ "$(cat "$prefix/.recipe")" = "$recipe" ]; then
    echo "$prefix"
    return 0
  fi
  web_log "building $name $version from Debian source (once; cached in $prefix)"
  local started=$SECONDS
  local work="$HOP_WEB_CACHE/work/$name"
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq --only-source "$source" >/dev/null 2>&1) || {
    web_log "cannot fetch the source of $source"
    return 1
  }
  local src
  src="$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n1)"
  local cmake_source="$src"
  [ -n "$project" ] && { cmake_source="$project"; set -- "$@" -DUPSTREAM_SOURCE="$src"; }
  emcmake cmake -S "$cmake_source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/configure.log" 2>&1 || {
    web_log "configuring $name failed; see $work/configure.log"
    return 1
  }
  if [ "$targets" = all ]; then
    cmake --build "$work/build" -j "${HOP_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 &&
      cmake --install "$work/build" >>"$work/build.log" 2>&1
  else
    # shellcheck disable=SC2086
    cmake --build "$work/build" -j "${HOP_JOBS:-$(nproc)}" --target $targets >"$work/build.log" 2>&1 &&
      web_install_targets "$src" "$work/build" "$prefix" $targets
  fi || {
    web_log "building $name failed; see $work/build.log"
    return 1
  }
  echo "$recipe" >"$prefix/.recipe"
  rm -rf "$work"
  web_log "built $name in $((SECONDS - started)) s"
  echo "$prefix"
}

# For libraries whose install step would build everything (Bullet): copies
# the archives of the built targets and the headers of their source folders.
web_install_targets() {
  local src="$1" build="$2" prefix="$3"
  shift 3
  mkdir -p "$prefix/lib" "$prefix/include"
  local t
  for t in "$@"; do
    find "$build" -name "lib$t.a" -exec cp {} "$prefix/lib/" \;
    (cd "$src/src" && find "$t" -name '*.h' -exec cp --parents {} "$prefix/include/" \;)
  done
  (cd "$src/src" && find . -maxdepth 1 -name '*.h' -exec cp {} "$prefix/include/" \;)
}

web_emcc_version() {
  emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p'
}

# Builds (or finds) every library; prints CMake arguments for the web build.
# The builds run side by side: SDL's configure step alone takes minutes of
# serial compiler checks, and the others fit beside it.
web_dependencies() {
  web_enable_sources
  local out="$HOP_WEB_CACHE/work/prefixes"
  mkdir -p "$out"
  rm -f "$out"/*
  WEB_PROJECT="$HOP_WEB_SOURCE/sdl2" web_build_library sdl2 libsdl2 all >"$out/SDL2" &
  # Collision only: the engine's physics uses no dynamics.
  web_build_library bullet bullet "LinearMath BulletCollision" \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=OFF >"$out/BULLET" &
  # Fonts are plain TTF files: no compressed or colour-bitmap fonts.
  web_build_library freetype freetype all \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >"$out/FREETYPE" &
  # WAV only: MP3 would need mpg123 and LAME built as well.
  web_build_library sndfile libsndfile all \
    -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF \
    -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DINSTALL_MANPAGES=OFF \
    -DINSTALL_PKGCONFIG_MODULE=OFF >"$out/SNDFILE" &
  # For the engine's unit tests run under node.
  web_build_library googletest googletest all -Dgtest_disable_pthreads=ON >"$out/GTEST" &
  local failed=0 job
  for job in $(jobs -p); do wait "$job" || failed=1; done
  [ "$failed" -eq 0 ] || return 1
  local args="" lib
  for lib in SDL2 BULLET FREETYPE SNDFILE GTEST; do
    args+=" -DHOP_WEB_$lib=$(cat "$out/$lib")"
  done
  echo "$args"
}
