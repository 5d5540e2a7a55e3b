#!/usr/bin/env bash
# Screenshots of every tab of the Windows build's window under Wine and Xvfb (Qt's Windows platform, the
# Windows style), over the scanned example media, into docs/windows/ beside the Linux ones in docs/.
# Usage: scripts/capturas-janela-windows.sh [output folder]   (after scripts/setup.sh windows)
set -euo pipefail
cd "$(dirname "$0")/.."
saida=${1:-docs/windows}
cmake --build --preset windows --target pasta_captura >/dev/null
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
# A copy, so that the INI the window writes beside itself stays out of the build.
cp -r build/windows/captura-janela "$trabalho/"
mkdir -p "$saida"
export WINEPREFIX=${WINEPREFIX:-${ZQ_WIN32_CACHE:-$HOME/.cache/gim-zq/win32-i686}/wine} WINEDEBUG=-all LC_ALL=C.UTF-8
# Windows need a Wine whose desktop has this display: wait for the one of earlier, display-less runs to end.
wineserver -w
# Today is fixed in the examples' month after, so the window proposes their period (05/2017).
ZQ_HOJE=2017-06-15 xvfb-run -a -s "-screen 0 1280x1024x24" \
  wine "$trabalho/captura-janela/captura-janela.exe" "$(winepath -w examples/midias)" "$(winepath -w "$saida")"
