#!/usr/bin/env bash
# Installs the Debian packages the build, tests and examples need (only the
# missing ones, quietly), then configures and builds one preset: every target,
# or only the targets named after it.
# Usage: scripts/setup.sh [preset [target...]]   (default: "default"; see CMakePresets.json)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh
preset=${1:-default}
targets=("${@:2}")

packages=(cmake ninja-build g++ pkg-config ccache python3
          libzip-dev zlib1g-dev libsqlite3-dev libssl-dev
          libgtest-dev libgmock-dev libbenchmark-dev zip
          qt6-base-dev qt6-translations-l10n librsvg2-bin fonts-liberation2 xvfb xauth)
# The fuzz build needs clang and its libFuzzer.
[ "$preset" != fuzz ] || packages+=(clang)

# The report tests read the PDFs back as text.
packages+=(poppler-utils)

instalar_pacotes "${packages[@]}"

# The Windows build needs its cross toolchain, libraries and Wine first.
[ "$preset" != windows ] || scripts/setup-windows.sh

cmake --preset "$preset" >/dev/null
if ((${#targets[@]})); then
  cmake --build --preset "$preset" --target "${targets[@]}"
else
  cmake --build --preset "$preset"
fi
