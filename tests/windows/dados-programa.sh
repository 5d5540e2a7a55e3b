#!/usr/bin/env bash
# Writes the inputs of the program's checks under Wine into a folder:
#   exemplos/          the example media ZIPs
#   mídias de março/   the example media ZIPs, the GIM with detail records as a third media, and a ZIP that is
#                      no media (its folder name has accents, as a user's folder may)
#   GIM201705.sfn/.rcb a transmission file of the two example declarations with their receipts
#   sem-recibos.sfn    the same records without receipts (identifier 16)
#   recibos.zip        the virtual office's receipts ZIP, two PDFs and a text
# Usage: dados-programa.sh PASTA   (needs zip and python3)
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
destino=$1
midias="$destino/mídias de março"
mkdir -p "$midias"
cp -p "$raiz"/examples/midias/*.zip "$midias/"
mkdir -p "$destino/exemplos"
cp -p "$raiz"/examples/midias/*.zip "$destino/exemplos/"

# A media as the national validator's "Gerar Mídia" writes it: $1 ZIP, $2 TXT name, $3 declaration.
montagem=$(mktemp -d)
trap 'rm -rf "$montagem"' EXIT
midia() {
  local pasta="$montagem/$1"
  mkdir -p "$pasta"
  cp "$3" "$pasta/$2"
  printf 'Resumo da validação do arquivo %s\r\nVersão do Validador Sintegra:\r\n5.2.0.9\r\nFim do resumo\r\n' "$2" \
    | iconv -f UTF-8 -t CP1252 > "$pasta/Validacao2.resumo"
  printf '5102;1700,00\r\n' > "$pasta/Saidas.cfop"
  touch -d '2017-06-11 14:05:00' "$pasta"/*
  (cd "$pasta" && zip -q -X -P 'qzt41mew%&+=?!#kdr:x' "$midias/$1" "$2" Validacao2.resumo Saidas.cfop)
  touch -d '2017-06-11 14:06:00' "$midias/$1"
}
midia "12345678000195_201705_detalhes.zip" "Declaração ação.TXT" "$raiz/examples/gim-mensal-detalhes-201705.txt"
printf 'nada aqui\r\n' > "$montagem/leia.txt"
(cd "$montagem" && zip -q -X "$midias/outro.zip" leia.txt)

# Transmission files: records of the two example declarations, each TXT zipped with the record password,
# receipts quoting each record's data code.
mkdir -p "$montagem/txt"
(cd "$montagem/txt" && for zip in "$raiz"/examples/midias/*.zip; do unzip -q -o -P 'qzt41mew%&+=?!#kdr:x' "$zip" '*.TXT'; done)
python3 - "$destino" "$montagem/txt" <<'PY'
import hashlib, os, struct, subprocess, sys, zipfile, zlib
destino, txts = sys.argv[1], sys.argv[2]
def registro(txt):
    caminho = os.path.join(txts, txt)
    ie = open(caminho, 'rb').read()[16:30].strip()
    zip_ = caminho + '.zip'
    subprocess.run(['zip', '-q', '-j', '-X', '-P', 'QbrLmkahzeq', zip_, caminho], check=True)
    dados = open(zip_, 'rb').read()
    return ie + struct.pack('<i', len(dados)) + dados
registros = [registro('GIM201705.TXT'), registro('GIM201705R.TXT')]
codigos = [hashlib.md5(r).hexdigest().upper() for r in registros]
def sfn(nome, identificador):
    corpo = bytes([identificador]) + b'01052017' + b''.join(registros)
    open(os.path.join(destino, nome), 'wb').write(struct.pack('<I', zlib.crc32(corpo)) + corpo)
sfn('GIM201705.sfn', 15)
sfn('sem-recibos.sfn', 16)
linhas = []
for registro_, codigo, hora in zip(registros, codigos, ['10:20:30', '11:02:03']):
    texto = ' '.join(['15', '01052017', registro_[:9].decode(), '14/06/2017', hora, codigo])
    linhas.append(texto + ' ' + hashlib.md5(texto.encode('latin-1')).hexdigest().upper())
open(os.path.join(destino, 'GIM201705.rcb'), 'w', encoding='latin-1', newline='').write('\r\n'.join(linhas) + '\r\n')
with zipfile.ZipFile(os.path.join(destino, 'recibos.zip'), 'w') as recibos:
    recibos.writestr('Recibo_161234569_201705.pdf', '%PDF-1.4 recibo normal')
    recibos.writestr('Recibo_161234569_201705_R.pdf', '%PDF-1.4 recibo retificadora')
    recibos.writestr('leia.txt', 'x')
PY
