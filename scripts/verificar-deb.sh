#!/usr/bin/env bash
# Checks the Debian package as a user meets it: lintian finds no error, it installs with apt-get, the
# commands work for an ordinary user (the version, a scan of the example media, settings kept in the user's
# folder), the desktop entry validates, and purging it leaves nothing behind.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

instalar_pacotes lintian desktop-file-utils util-linux

deb=$(scripts/pacote-deb.sh)
versao=$(dpkg-deb -f "$deb" Version)
echo "== $deb"
dpkg-deb -f "$deb" Package Version Architecture Depends

falhou() { echo "FALHOU: $*" >&2; exit 1; }

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" || falhou "lintian encontrou erros"

# An ordinary user with a home of its own; the example media copied where that user may read them.
usuario=nobody
casa=$(mktemp -d)
# A failed check leaves neither the package nor the user's folder behind.
trap '$sudo_cmd rm -rf "$casa"; ! dpkg-query -W validador-xra-zq >/dev/null 2>&1 || $sudo_cmd apt-get purge -y -qq validador-xra-zq >/dev/null' EXIT
cp -r examples/midias "$casa/midias"
$sudo_cmd chown -R "$usuario:" "$casa"

echo "== apt-get install"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get install -y -qq "./$deb" >/dev/null
instalados=$(dpkg -L validador-xra-zq)

echo "== desktop-file-validate"
desktop-file-validate /usr/share/applications/validador-xra-zq.desktop || falhou "entrada de menu inválida"

como_usuario() {
  $sudo_cmd env -i PATH=/usr/bin:/bin HOME="$casa" TMPDIR="$casa" ZQ_HOJE=2018-06-15 \
    setpriv --reuid="$usuario" --regid="$(id -g "$usuario")" --clear-groups -- "$@"
}

echo "== /usr/bin/xrazq --versao"
[ "$(como_usuario /usr/bin/xrazq --versao)" = "$versao" ] || falhou "xrazq --versao não dá $versao"

echo "== xrazq varrer (como $usuario)"
tabela=$(como_usuario /usr/bin/xrazq varrer "$casa/midias")
printf '%s\n' "$tabela"
[ "$(printf '%s\n' "$tabela" | tail -n +2 | wc -l)" -eq 2 ] || falhou "a varredura não listou as duas declarações"
[ -f "$casa/.config/ValidadorXraZQ/xrazq.ini" ] || falhou "as configurações não ficaram na pasta do usuário"
[ ! -e /usr/lib/validador-xra-zq/xrazq.ini ] || falhou "configurações gravadas na pasta do programa"

echo "== apt-get purge"
$sudo_cmd apt-get purge -y -qq validador-xra-zq >/dev/null
! dpkg-query -W validador-xra-zq >/dev/null 2>&1 || falhou "o pacote continua registrado"
while IFS= read -r caminho; do
  [ "$caminho" != /. ] || continue
  if [ -e "$caminho" ] && ! dpkg -S "$caminho" >/dev/null 2>&1; then falhou "ficou para trás: $caminho"; fi
done <<<"$instalados"
[ ! -e /usr/lib/validador-xra-zq ] || falhou "ficou para trás: /usr/lib/validador-xra-zq"
echo "pacote Debian verificado: $deb"
