#!/usr/bin/env bash
# Checks of the program's Windows build under Wine, each against the Linux build on the same inputs:
#   programa-checks.sh CHECK PASTA_PROGRAMA LINUX_BIN [ARGS...]
# PASTA_PROGRAMA is the self-contained folder (ValidadorXraZQ.exe, xrazq.exe, Qt, ...), LINUX_BIN the Linux
# build's bin folder. Arguments of the form @relative/path name inputs made by dados-programa.sh: each build
# gets the path in its own form (Unix for Linux, the drive path of Wine for Windows).
set -euo pipefail

check=$1 pasta=$(realpath "$2") linux_bin=$(realpath "$3")
shift 3

export WINEDEBUG=${WINEDEBUG:--all}
export WINEPREFIX=${WINEPREFIX:-${ZQ_WIN32_CACHE:-$HOME/.cache/gim-zq/win32-i686}/wine}
export ZQ_DESKTOP=0 ZQ_HOJE=2018-06-15 TZ=UTC LC_ALL=C.UTF-8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$(dirname "$0")/dados-programa.sh" "$work/dados"
# The programs run from a copy of their folder (hard links where the file system allows), so that what they
# write beside themselves (their INI) stays out of the build.
copy_folder() {
  cp -al "$1" "$work/$2" 2>/dev/null || cp -r "$1" "$work/$2"
}
if [ "$check" != instancia-unica-xvfb ]; then
  copy_folder "$pasta" programa
  pasta=$work/programa
fi

fail() {
  echo "FALHOU: $*" >&2
  exit 1
}

# Runs xrazq of one build ($1 linux or windows) with the other arguments; stdout, stderr and the exit status
# in $work/$1.{out,err,rc}, carriage returns dropped.
xrazq() {
  local lado=$1 argumento
  shift
  local argumentos=()
  for argumento in "$@"; do
    if [[ $argumento == @* ]]; then
      argumento=$work/${argumento#@}
      [ "$lado" = linux ] || argumento=$(winepath -w "$argumento" 2>/dev/null)
    fi
    argumentos+=("$argumento")
  done
  set +e
  if [ "$lado" = linux ]; then
    TMPDIR=$work/tmp-linux "$linux_bin/xrazq" "${argumentos[@]}" >"$work/$lado.out" 2>"$work/$lado.err"
  else
    wine "$pasta/xrazq.exe" "${argumentos[@]}" >"$work/$lado.out" 2>"$work/$lado.err"
  fi
  echo $? >"$work/$lado.rc"
  set -e
  sed -i 's/\r$//' "$work/$lado.out" "$work/$lado.err"
  # Paths below the test's folder in the Unix form, whichever form the build printed them in.
  [ "$lado" = linux ] || python3 - "$(winepath -w "$work")" "$work" "$work/$lado.out" "$work/$lado.err" <<'PY'
import re, sys
windows, unix = sys.argv[1], sys.argv[2]
for arquivo in sys.argv[3:]:
    texto = open(arquivo, encoding='utf-8', errors='surrogateescape').read()
    texto = re.sub(re.escape(windows) + r"[^'\t\n]*", lambda m: unix + m.group(0)[len(windows):].replace('\\', '/'), texto)
    open(arquivo, 'w', encoding='utf-8', errors='surrogateescape').write(texto)
PY
}

both() {
  mkdir -p "$work/tmp-linux"
  xrazq linux "$@"
  xrazq windows "$@"
}

# Same exit status, standard output and standard error from both builds.
expect_same() {
  local lado
  [ "$(cat "$work/linux.rc")" = "$(cat "$work/windows.rc")" ] ||
    { cat "$work/windows.err" >&2; fail "resultado Linux $(cat "$work/linux.rc"), Windows $(cat "$work/windows.rc")"; }
  for lado in out err; do
    diff "$work/linux.$lado" "$work/windows.$lado" >&2 || fail "saída ($lado) diferente: xrazq $*"
  done
}

# The text of a PDF with its date and time of printing masked.
pdf_text() {
  pdftotext -layout "$1" - |
    sed -E -e 's#[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}(:[0-9]{2})?#<data e hora>#g' \
           -e 's#(^|[^0-9/])[0-9]{2}:[0-9]{2}:[0-9]{2}($|[^0-9])#\1<hora>\2#g'
}

# The PDF each build wrote ($1 relative name of the output, the rest xrazq's arguments with @PDF for it).
same_pdf() {
  local nome=$1 argumento lado
  shift
  for lado in linux windows; do
    local argumentos=()
    for argumento in "$@"; do argumentos+=("${argumento/@PDF/@$lado-$nome}"); done
    mkdir -p "$work/tmp-linux"
    xrazq $lado "${argumentos[@]}"
    [ "$(cat "$work/$lado.rc")" = 0 ] || { cat "$work/$lado.err" >&2; fail "$lado: xrazq $* falhou"; }
    [ -s "$work/$lado-$nome" ] || fail "$lado: $nome não foi escrito"
  done
  pdffonts "$work/windows-$nome" | grep -q 'Liberation' || fail "PDF do Windows sem as fontes Liberation"
  diff <(pdf_text "$work/linux-$nome") <(pdf_text "$work/windows-$nome") >&2 || fail "texto dos PDFs diferente"
  echo "$nome: $(pdfinfo "$work/windows-$nome" | sed -n 's/^Pages: *//p') página(s), mesmo texto"
}

# Entries of an upload file (".atfgim": CRC-32, version, size, then the ZIP): its version and, per entry, the
# name, CRC-32 and size.
atfgim_entries() {
  python3 - "$1" <<'PY'
import io, struct, sys, zipfile, zlib
dados = open(sys.argv[1], 'rb').read()
assert struct.unpack('<I', dados[:4])[0] == zlib.crc32(dados[4:]), 'CRC do arquivo'
print('versao', dados[4:8].decode('ascii'))
with zipfile.ZipFile(io.BytesIO(dados[12:])) as arquivo:
    for entrada in arquivo.infolist():
        print(entrada.filename, '%08X' % entrada.CRC, entrada.file_size)
PY
}

# The work folders xrazq left in Wine's temporary folder.
wine_work_folders() {
  local temporaria
  temporaria=$(winepath -u "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')" 2>/dev/null)
  find "$temporaria" -maxdepth 1 -name 'xrazq-*' 2>/dev/null | wc -l
}

# Windows' own DLLs: those in the Wine prefix's system folders.
windows_dll() {
  local nome=${1,,}
  [[ $nome == api-ms-win-* ]] && return 0
  [ -f "$WINEPREFIX/drive_c/windows/syswow64/$nome" ] || [ -f "$WINEPREFIX/drive_c/windows/system32/$nome" ]
}

# A value of Wine's registry; nothing when the key or the value is absent.
wine_reg_value() {
  { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' | awk -v nome="$2" '$1 == nome { print $3 }'
}

case $check in
  implantacao)
    # $1 the folder of prova-janela (and the window), $2 bin folder with ValidadorFalso.exe. An App Paths entry
    # for the current year's validator: the window deploys the library and its package there when ours is
    # newer, says so in a box, and "Executa Validador Sintegra" starts it, waits for it and reads its code.
    copy_folder "$1" prova
    validador_pasta="$work/Validador Sintegra ação"
    mkdir -p "$validador_pasta"
    cp "$2/ValidadorFalso.exe" "$validador_pasta/ValidadorSintegra2018.exe"
    chave='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\ValidadorSintegra2018.exe'
    validador_windows=$(winepath -w "$validador_pasta/ValidadorSintegra2018.exe")
    trap 'wine reg delete "$chave" /f >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
    wine reg add "$chave" /ve /d "$validador_windows" /f >/dev/null 2>&1
    prova() { wine "$work/prova/prova-janela.exe" -platform offscreen "$@" 2>"$work/prova.err" | tr -d '\r'; }

    prova >"$work/primeira.txt" || { cat "$work/prova.err" >&2; fail "prova-janela falhou"; }
    grep -qxF "[validador] $validador_windows" "$work/primeira.txt" ||
      { cat "$work/primeira.txt" >&2; fail "caminho do validador não veio do registro"; }
    grep -q "Atualização da DLL de pós-validação.*Validador Sintegra ação.*DLL anterior: < NÃO localizada >" \
      "$work/primeira.txt" || { cat "$work/primeira.txt" >&2; fail "sem a caixa da primeira implantação"; }
    for arquivo in Morvanta.dll Morvanta.cri; do
      cmp "$work/prova/$arquivo" "$validador_pasta/$arquivo" || fail "$arquivo não foi implantado"
    done

    prova >"$work/segunda.txt"
    ! grep -q '^\[caixa\]' "$work/segunda.txt" || { cat "$work/segunda.txt" >&2; fail "implantou de novo a mesma DLL"; }

    touch -d '2000-01-01 12:00' "$validador_pasta/Morvanta.dll"
    prova executar >"$work/terceira.txt"
    grep -q "DLL anterior: Versão: [0-9.]* - Data: 01/01/2000" "$work/terceira.txt" ||
      { cat "$work/terceira.txt" >&2; fail "sem a versão e a data da DLL anterior"; }
    grep -qx '\[aba\] 1' "$work/terceira.txt" || fail "a aba Geração não veio depois do validador"
    grep -qx '\[resultado\] 7' "$work/terceira.txt" || { cat "$work/terceira.txt" >&2; fail "código de saída do validador"; }
    [ -f "$validador_pasta/executado.txt" ] || fail "o validador não foi iniciado"
    grep -q 'Validador Sintegra ação' "$validador_pasta/executado.txt" || fail "validador iniciado fora da sua pasta"
    echo "implantada na pasta do App Paths, não repetida, refeita sobre uma mais antiga; validador executado: 7"
    ;;
  instancia-unica)
    # $1 bin folder with Janelas.exe. Under Xvfb: a second start ends and brings the first window back to the
    # front, from behind another program's; the first ends cleanly and removes its registry key.
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" instancia-unica-xvfb "$pasta" "$linux_bin" "$1"
    ;;
  instancia-unica-xvfb)
    janelas() { wine "$1/Janelas.exe" "${@:2}" 2>/dev/null | tr -d '\r'; }
    ferramentas=$1
    chave='HKCU\AppInstances\ValidadorXraZQ'
    # Windows need a Wine whose desktop has this display: wait for the one of earlier, display-less runs to end.
    wineserver -w
    # A key left by an instance that was killed would name a window that is gone.
    wine reg delete "$chave" /f >/dev/null 2>&1 || true
    wine "$pasta/ValidadorXraZQ.exe" >"$work/primeiro.out" 2>&1 &
    primeiro=$!
    outro=""
    # Nothing of the check outlives it, whatever its end.
    trap 'kill $primeiro $outro 2>/dev/null || true; rm -rf "$work"' EXIT
    handle=""
    for _ in $(seq 240); do  # a first start on a busy machine may take a while
      handle=$(wine_reg_value "$chave" HandleID)
      [ -z "$handle" ] || break
      kill -0 $primeiro 2>/dev/null || { cat "$work/primeiro.out" >&2; fail "a primeira janela terminou"; }
      sleep 0.5
    done
    [ -n "$handle" ] || { cat "$work/primeiro.out" >&2; fail "HandleID não gravado"; }
    # Another program's window takes the front (Xvfb has no window manager to minimise ours).
    wine notepad >/dev/null 2>&1 &
    outro=$!
    for _ in $(seq 60); do
      [ "$(janelas "$ferramentas" frente)" = "$((handle))" ] || break
      sleep 0.5
    done
    [ "$(janelas "$ferramentas" frente)" != "$((handle))" ] || fail "nenhuma outra janela veio para a frente"
    sleep 1  # the other window settles in front
    set +e
    timeout 60 wine "$pasta/ValidadorXraZQ.exe" >"$work/segundo.out" 2>&1
    segundo=$?
    set -e
    [ "$segundo" -eq 0 ] || { cat "$work/segundo.out" >&2; fail "a segunda execução terminou com $segundo"; }
    kill -0 $primeiro 2>/dev/null || fail "a primeira janela terminou com a segunda"
    handle=$(wine_reg_value "$chave" HandleID)
    estado=$(janelas "$ferramentas" estado "$handle")
    [ "$estado" = normal ] ||
      { cat "$work/primeiro.out" "$work/segundo.out" >&2
        fail "a primeira janela ($handle, em frente $(janelas "$ferramentas" frente)) não está à vista: $estado"; }
    [ "$(janelas "$ferramentas" frente)" = "$((handle))" ] || fail "a primeira janela não veio para a frente"
    kill $outro 2>/dev/null || true
    janelas "$ferramentas" fechar "$handle"
    for _ in $(seq 60); do kill -0 $primeiro 2>/dev/null || break; sleep 0.5; done
    ! kill -0 $primeiro 2>/dev/null || fail "a primeira janela não fechou"
    wait $primeiro || fail "a primeira janela terminou com erro"
    [ -z "$(wine_reg_value "$chave" HandleID)" ] || fail "a chave da instância ficou no registro"
    [ -f "$pasta/ValidadorXraZQ.ini" ] || fail "a configuração não foi gravada ao fechar"
    echo "segunda execução terminou e trouxe a primeira de volta; a primeira fechou e apagou $chave"
    ;;
  pasta)
    # Everything the programs, Qt and its plugins import is in the folder or is Windows' own.
    for arquivo in Morvanta.dll Morvanta.cri qt.conf platforms/qwindows.dll platforms/qoffscreen.dll \
                   translations/qtbase_pt_BR.qm fonts/LiberationSans-Regular.ttf fonts/LiberationMono-Bold.ttf; do
      [ -f "$pasta/$arquivo" ] || fail "falta $arquivo"
    done
    while IFS= read -r -d '' binario; do
      while read -r dll; do
        [ -f "$pasta/$dll" ] || windows_dll "$dll" || fail "${binario#$pasta/} importa $dll, que não está na pasta"
      done < <(i686-w64-mingw32-objdump -p "$binario" | sed -n 's/^\s*DLL Name: //p')
    done < <(find "$pasta" \( -name '*.exe' -o -name '*.dll' \) -print0)
    echo "pasta completa: $(find "$pasta" -type f | wc -l) arquivos, $(du -sh "$pasta" | cut -f1)"
    ;;
  versao)
    # $1 the project's version.
    both --versao
    expect_same
    [ "$(cat "$work/windows.out")" = "$1" ] || fail "versão $(cat "$work/windows.out"), esperada $1"
    echo "xrazq.exe --versao: $1"
    ;;
  mesma-tabela)
    # xrazq's arguments: the same table, messages and status from both builds; no work folder left behind.
    antes=$(wine_work_folders)
    both "$@"
    expect_same "$@"
    [ "$(wine_work_folders)" = "$antes" ] || fail "xrazq.exe deixou sua pasta de trabalho"
    echo "xrazq $*: resultado $(cat "$work/linux.rc"), $(($(wc -l <"$work/linux.out"))) linha(s) iguais"
    ;;
  gerar)
    # The upload file of the same selection: its entries and their CRCs, with the same version digits.
    mkdir -p "$work/saida-linux" "$work/saida-windows"
    for lado in linux windows; do
      mkdir -p "$work/tmp-linux"
      xrazq $lado gerar "@dados/mídias de março" "@saida-$lado" --periodo 2017-05 --finalidades N,R
      [ "$(cat "$work/$lado.rc")" = 0 ] || { cat "$work/$lado.err" >&2; fail "$lado: gerar falhou"; }
      grep -qE '[/\\]Gim_Coletoria_[0-9]{8}-[0-9]{6}_00003\.atfgim$' "$work/$lado.out" ||
        fail "$lado: nome inesperado $(cat "$work/$lado.out")"
      atfgim_entries "$work/saida-$lado"/*.atfgim >"$work/$lado.entradas"
    done
    diff "$work/linux.entradas" "$work/windows.entradas" >&2 || fail "entradas diferentes"
    echo "gerar: $(($(wc -l <"$work/linux.entradas") - 1)) entradas com os mesmos CRCs"
    ;;
  mesmo-pdf)
    same_pdf "$@"
    ;;
  *)
    fail "verificação desconhecida: $check"
    ;;
esac
