#!/usr/bin/env bash
# Cross-builds Qt 6 (qtbase) for 32-bit Windows from Debian's own source
# packages, the version of the machine's qt6-base-dev, once per machine (called by
# scripts/setup-windows.sh). The host's moc, rcc and uic do the host's part.
# Result: $ZQ_WIN32_CACHE/qt6 (default ~/.cache/gim-zq/win32-i686/qt6), about
# 80 MB; the first build takes about 25 minutes on 2 cores, later runs skip it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

cache=${ZQ_WIN32_CACHE:-$HOME/.cache/gim-zq/win32-i686}
qt_prefix=$cache/qt6
toolchain=$PWD/cmake/toolchain-mingw-i686.cmake
mkdir -p "$cache/src" "$cache/build"

# Builds one Qt module into the prefix unless its stamp says this version is there.
build_module() {
  local package=$1 source stamp build
  shift
  source=$(fonte_debian "$package" "$cache/src")
  stamp=$qt_prefix/.$(basename "$source")
  [ -f "$stamp" ] && return
  build=$cache/build/$package
  echo "Cross-building $(basename "$source") for Windows (once; qtbase takes about 25 minutes)"
  rm -rf "$build"
  cmake -S "$source" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DZQ_MINGW_STATIC_RUNTIME=OFF \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_USE_CCACHE=ON -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
    "$@" >"$cache/build/$package.configure.log" 2>&1 \
    || { tail -40 "$cache/build/$package.configure.log"; exit 1; }
  cmake --build "$build" -j "$(nproc)" >"$cache/build/$package.build.log" 2>&1 \
    || { grep -m20 -B2 -A10 'error' "$cache/build/$package.build.log"; exit 1; }
  cmake --install "$build" >/dev/null
  rm -rf "$build"
  touch "$stamp"
}

# Only what the program draws with: widgets, print support and PDF, the local
# socket of its single instance (its SVG pictures are rendered to PNG at build time). No OpenGL, D-Bus, SQL, SSL or ICU;
# the third-party libraries Qt bundles instead of the system's.
build_module qt6-base \
  -DFEATURE_pkg_config=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_direct2d1_1=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF \
  -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF -DFEATURE_openssl=OFF -DFEATURE_networklistmanager=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF \
  -DFEATURE_system_libb2=OFF -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON -DFEATURE_png=ON \
  -DFEATURE_printsupport=ON -DFEATURE_localserver=ON
