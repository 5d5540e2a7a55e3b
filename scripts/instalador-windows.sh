#!/usr/bin/env bash
# Builds the Windows setup from the windows build's self-contained program folder:
# build/windows/ValidadorXraZQ-<version>-instalacao.exe (its path on standard output).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

# makensis builds the setup; rsvg-convert and icotool draw its icon from the program's SVG.
instalar_pacotes nsis librsvg2-bin icoutils

scripts/setup.sh windows >&2
# The tools may have arrived after the first configure.
cmake --preset windows >/dev/null
cmake --build --preset windows --target instalador_windows >&2
versao=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
echo "build/windows/ValidadorXraZQ-$versao-instalacao.exe"
