#!/usr/bin/env bash
# Sets up the machine, builds, and critiques the shipped example declaration
# with the host stand-in; prints the report.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only what the critique needs: the host stand-in, the library and its reference package.
scripts/setup.sh default ValidadorSintegra2018 Morvanta pacote_morvanta
bin=build/default/bin
declaracao=${1:-examples/gim-mensal-201705.txt}
relatorio=$(mktemp -d)/relatorio.txt
set +e
"$bin/ValidadorSintegra2018" "$declaracao" "$relatorio"
resultado=$?
set -e
iconv -f CP1252 -t UTF-8 "$relatorio" | tr -d '\r'
echo "Resultado: $resultado"
