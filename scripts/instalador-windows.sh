#!/usr/bin/env bash
# Builds the Windows setup from the windows build's self-contained program folder:
# build/windows/ValidadorXraZQ-<version>-instalacao.exe (its path on standard output).
set -euo pipefail
cd "$(dirname "$0")/.."

# makensis builds the setup; rsvg-convert and icotool draw its icon from the program's SVG.
missing=()
for p in nsis librsvg2-bin icoutils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

scripts/setup.sh windows >&2
# The tools may have arrived after the first configure.
cmake --preset windows >/dev/null
cmake --build --preset windows --target instalador_windows >&2
versao=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
echo "build/windows/ValidadorXraZQ-$versao-instalacao.exe"
