#!/usr/bin/env bash
# Builds the Debian package of the program from the default build:
# build/default/validador-xra-zq_<version>_<arch>.deb (its path on standard output).
set -euo pipefail
cd "$(dirname "$0")/.."

# CPack computes the dependencies with dpkg-shlibdeps, and finds the binaries with file.
missing=()
for p in dpkg-dev file; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

scripts/setup.sh default >&2
cmake --build --preset default --target package >&2
ls -t build/default/validador-xra-zq_*.deb | head -n 1
