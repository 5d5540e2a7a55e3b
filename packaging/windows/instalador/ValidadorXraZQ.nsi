; The program's setup for Windows: per machine into Program Files, a Start-menu shortcut, an entry in
; "Programs and Features"; over an installed version it removes that one first (in place, settings kept).
; makensis -DVERSAO=1.2.3.4 -DICONE=ValidadorXraZQ.ico -DARQUIVOS=arquivos.nsh -DREMOCAO=remocao.nsh
;          -DSAIDA=ValidadorXraZQ-1.2.3.4-instalacao.exe ValidadorXraZQ.nsi
; (the lists of the program folder's files come from ListaArquivos.cmake)
; Silent: setup.exe /S [/D=C:\outra\pasta]; the uninstaller also takes /S.

Unicode true
!include "MUI2.nsh"
!include "LogicLib.nsh"

!ifndef VERSAO | ICONE | ARQUIVOS | REMOCAO | SAIDA
  !error "Defina VERSAO, ICONE, ARQUIVOS, REMOCAO e SAIDA."
!endif

!define PRODUTO "Validador XAR-ZQ"
!define EDITOR "Secretaria da Fazenda do Estado de ZQ"
!define PROGRAMA "ValidadorXraZQ.exe"
!define DESINSTALADOR "Desinstalar.exe"
!define ICONE_INSTALADO "ValidadorXraZQ.ico"
!define CHAVE_DESINSTALACAO "Software\Microsoft\Windows\CurrentVersion\Uninstall\ValidadorXraZQ"

Name "${PRODUTO}"
OutFile "${SAIDA}"
InstallDir "$PROGRAMFILES\${PRODUTO}"
InstallDirRegKey HKLM "${CHAVE_DESINSTALACAO}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSAO}"
VIFileVersion "${VERSAO}"
VIAddVersionKey /LANG=1046 "ProductName" "${PRODUTO}"
VIAddVersionKey /LANG=1046 "CompanyName" "${EDITOR}"
VIAddVersionKey /LANG=1046 "FileDescription" "Instalação do ${PRODUTO}"
VIAddVersionKey /LANG=1046 "FileVersion" "${VERSAO}"
VIAddVersionKey /LANG=1046 "ProductVersion" "${VERSAO}"
VIAddVersionKey /LANG=1046 "LegalCopyright" "${EDITOR}"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAMA}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

Section "${PRODUTO}"
  SetShellVarContext all

  ; An installed version (older, or this one again) is removed first by its own uninstaller, waiting for it in
  ; place (_?=): files it had that this version no longer has do not stay behind. The user's settings live in
  ; the user's profile and are not touched.
  ReadRegStr $0 HKLM "${CHAVE_DESINSTALACAO}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${DESINSTALADOR}"
    ExecWait '"$0\${DESINSTALADOR}" /S _?=$0' $1
    Delete "$0\${DESINSTALADOR}"
    RMDir "$0"
  ${EndIf}

  !include "${ARQUIVOS}"
  File "/oname=${ICONE_INSTALADO}" "${ICONE}"
  WriteUninstaller "$INSTDIR\${DESINSTALADOR}"
  CreateShortcut "$SMPROGRAMS\${PRODUTO}.lnk" "$INSTDIR\${PROGRAMA}" "" "$INSTDIR\${ICONE_INSTALADO}" 0

  WriteRegStr HKLM "${CHAVE_DESINSTALACAO}" "DisplayName" "${PRODUTO}"
  WriteRegStr HKLM "${CHAVE_DESINSTALACAO}" "DisplayVersion" "${VERSAO}"
  WriteRegStr HKLM "${CHAVE_DESINSTALACAO}" "Publisher" "${EDITOR}"
  WriteRegStr HKLM "${CHAVE_DESINSTALACAO}" "DisplayIcon" "$INSTDIR\${ICONE_INSTALADO}"
  WriteRegStr HKLM "${CHAVE_DESINSTALACAO}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CHAVE_DESINSTALACAO}" "UninstallString" '"$INSTDIR\${DESINSTALADOR}"'
  WriteRegStr HKLM "${CHAVE_DESINSTALACAO}" "QuietUninstallString" '"$INSTDIR\${DESINSTALADOR}" /S'
  WriteRegDWORD HKLM "${CHAVE_DESINSTALACAO}" "NoModify" 1
  WriteRegDWORD HKLM "${CHAVE_DESINSTALACAO}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUTO}.lnk"
  !include "${REMOCAO}"
  Delete "$INSTDIR\${ICONE_INSTALADO}"
  Delete "$INSTDIR\${DESINSTALADOR}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CHAVE_DESINSTALACAO}"
SectionEnd
