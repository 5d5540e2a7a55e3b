#!/usr/bin/env bash
# Checks the Windows setup under Wine, in a fresh prefix, as an IT department would use it:
# a silent install puts the program, its shortcut and its "Programs and Features" entry where a user looks;
# the installed xrazq.exe answers --versao and scans the example media (its settings going to the user's
# profile); installing the same version again, and this version over an older one, replace it in place; the
# uninstaller leaves no installed file and no entry, and keeps the user's settings.
# Usage: scripts/verificar-instalador-windows.sh   (builds the setup first, with scripts/instalador-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
instalador=$(realpath "$(scripts/instalador-windows.sh)")
pasta=$(realpath build/windows/ValidadorXraZQ)
icone=$(realpath build/windows/packaging/windows/instalador/ValidadorXraZQ.ico)
versao=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)

falhou() { echo "FALHOU: $*" >&2; exit 1; }

trabalho=$(mktemp -d)
trap 'WINEPREFIX="$trabalho/prefixo" wineserver -k 2>/dev/null || true; rm -rf "$trabalho"' EXIT
export WINEPREFIX="$trabalho/prefixo" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" ZQ_DESKTOP=0
wineboot --init >/dev/null 2>&1
wineserver -w

chave='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ValidadorXraZQ'
c="$WINEPREFIX/drive_c"
instalado="$c/Program Files/Validador XAR-ZQ"
atalho="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Validador XAR-ZQ.lnk"
usuario=$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
configuracoes="$c/users/$usuario/AppData/Roaming/ValidadorXraZQ"

valor() { wine reg query "$chave" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
instalar() { wine "$1" /S; wineserver -w; }
arquivos_do_programa() { (cd "$pasta" && find . -type f | sort); }

# Everything of the program folder installed, with the uninstaller, and nothing else.
conferir_instalacao() {
  local esperada=$1
  [ -f "$instalado/Desinstalar.exe" ] || falhou "sem desinstalador em $instalado"
  while IFS= read -r arquivo; do
    cmp -s "$pasta/$arquivo" "$instalado/$arquivo" || falhou "arquivo não instalado: $arquivo"
  done < <(arquivos_do_programa)
  [ -f "$instalado/ValidadorXraZQ.ico" ] || falhou "sem o ícone do programa"
  [ -f "$atalho" ] || falhou "sem atalho no menu Iniciar"
  [ "$(valor DisplayVersion)" = "$esperada" ] || falhou "versão no registro: '$(valor DisplayVersion)', esperada $esperada"
  [ "$(valor DisplayName)" = "Validador XAR-ZQ" ] || falhou "nome no registro: '$(valor DisplayName)'"
  [ -n "$(valor Publisher)" ] || falhou "sem editor no registro"
  [ -n "$(valor UninstallString)" ] || falhou "sem UninstallString no registro"
}

echo "== instalação silenciosa de uma versão antiga (com um arquivo que a nova não tem)"
antiga="$trabalho/antiga"
cp -r "$pasta" "$antiga"
echo "arquivo da versão antiga" > "$antiga/obsoleto.txt"
cmake -D pasta="$antiga" -D instalar="$trabalho/antiga-arquivos.nsh" -D remover="$trabalho/antiga-remocao.nsh" \
  -P packaging/windows/instalador/ListaArquivos.cmake
makensis -V2 -DVERSAO=0.9.0.0 -DICONE="$icone" -DARQUIVOS="$trabalho/antiga-arquivos.nsh" -DREMOCAO="$trabalho/antiga-remocao.nsh" \
  -DSAIDA="$trabalho/antiga-instalacao.exe" packaging/windows/instalador/ValidadorXraZQ.nsi >/dev/null
instalar "$trabalho/antiga-instalacao.exe"
[ "$(valor DisplayVersion)" = 0.9.0.0 ] || falhou "a versão antiga não se registrou"
[ -f "$instalado/obsoleto.txt" ] || falhou "a versão antiga não instalou seus arquivos"

echo "== atualização silenciosa para $versao"
instalar "$instalador"
conferir_instalacao "$versao"
[ ! -e "$instalado/obsoleto.txt" ] || falhou "arquivo da versão antiga ficou depois da atualização"
[ "$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | grep -c ValidadorXraZQ)" -eq 1 ] ||
  falhou "mais de uma entrada de desinstalação"

echo "== o programa instalado"
saida=$(wine "$instalado/xrazq.exe" --versao | tr -d '\r')
[ "$saida" = "$versao" ] || falhou "xrazq.exe --versao: '$saida'"
midias=$(winepath -w "$PWD/examples/midias")
tabela=$(wine "$instalado/xrazq.exe" varrer "$midias" | tr -d '\r')
printf '%s\n' "$tabela"
[ "$(printf '%s\n' "$tabela" | tail -n +2 | wc -l)" -eq 2 ] || falhou "a varredura não listou as duas declarações"
wineserver -w
[ -f "$configuracoes/xrazq.ini" ] || falhou "as configurações não foram para $configuracoes"
[ ! -e "$instalado/xrazq.ini" ] || falhou "configurações gravadas na pasta do programa"

echo "== a mesma versão outra vez"
instalar "$instalador"
conferir_instalacao "$versao"

echo "== desinstalação silenciosa"
wine "$instalado/Desinstalar.exe" /S
wineserver -w
[ ! -e "$instalado" ] || { find "$instalado"; falhou "ficaram arquivos instalados"; }
[ ! -e "$atalho" ] || falhou "o atalho ficou"
! wine reg query "$chave" >/dev/null 2>&1 || falhou "a entrada de desinstalação ficou"
[ -f "$configuracoes/xrazq.ini" ] || falhou "a desinstalação levou as configurações do usuário"
echo "instalador verificado: $instalador"
