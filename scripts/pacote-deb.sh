#!/usr/bin/env bash
# Builds the Debian package of the program from the default build:
# build/default/validador-xra-zq_<version>_<arch>.deb (its path on standard output).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

# CPack computes the dependencies with dpkg-shlibdeps, and finds the binaries with file.
instalar_pacotes dpkg-dev file

scripts/setup.sh default >&2
cmake --build --preset default --target package >&2
ls -t build/default/validador-xra-zq_*.deb | head -n 1
