# Writes the installer's lists of the program folder's files (cmake -P):
#   -D pasta=<the program's self-contained folder> -D instalar=<.nsh of File commands>
#   -D remover=<.nsh of Delete and RMDir commands>
# The uninstaller removes exactly these files and then the folders left empty, deepest first, so whatever the
# user put in the program's folder stays.
file(GLOB_RECURSE arquivos LIST_DIRECTORIES false RELATIVE "${pasta}" "${pasta}/*")
list(SORT arquivos)
if(NOT arquivos)
  message(FATAL_ERROR "A pasta do programa está vazia: ${pasta}")
endif()

set(texto_instalar "")
set(texto_remover "")
set(pastas "")
set(pasta_atual "-")
foreach(arquivo IN LISTS arquivos)
  get_filename_component(subpasta "${arquivo}" DIRECTORY)
  string(REPLACE "/" "\\" arquivo_windows "${arquivo}")
  if(NOT subpasta STREQUAL pasta_atual)
    string(REPLACE "/" "\\" subpasta_windows "${subpasta}")
    if(subpasta STREQUAL "")
      string(APPEND texto_instalar "SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND texto_instalar "SetOutPath \"$INSTDIR\\${subpasta_windows}\"\n")
    endif()
    set(pasta_atual "${subpasta}")
  endif()
  string(APPEND texto_instalar "File \"${pasta}/${arquivo}\"\n")
  string(APPEND texto_remover "Delete \"$INSTDIR\\${arquivo_windows}\"\n")
  while(NOT subpasta STREQUAL "")
    list(APPEND pastas "${subpasta}")
    get_filename_component(subpasta "${subpasta}" DIRECTORY)
  endwhile()
endforeach()
string(APPEND texto_instalar "SetOutPath \"$INSTDIR\"\n")

# Deepest folders first: a reverse sort puts "a/b" before "a".
list(REMOVE_DUPLICATES pastas)
list(SORT pastas)
list(REVERSE pastas)
foreach(subpasta IN LISTS pastas)
  string(REPLACE "/" "\\" subpasta_windows "${subpasta}")
  string(APPEND texto_remover "RMDir \"$INSTDIR\\${subpasta_windows}\"\n")
endforeach()

file(WRITE "${instalar}" "${texto_instalar}")
file(WRITE "${remover}" "${texto_remover}")
