# Puts the program's folder together (cmake -P): beside the programs already built into PASTA, the Qt plugins
# they load, every DLL they and the plugins import that is not Windows' own (Qt's, the MinGW runtime's),
# found by reading their import tables (objdump -p) again and again until nothing new comes in, then qt.conf,
# fonts, translations and the extra files.
#   PASTA       the folder, with the programs (*.exe) in it
#   OBJDUMP     i686-w64-mingw32-objdump
#   STRIP       i686-w64-mingw32-strip: the runtime DLLs come with their debugging symbols
#   QT          prefix of the cross-built Qt (bin/ its DLLs, plugins/ its plugins)
#   PASTAS_DLL  further folders of DLLs (the MinGW runtime)
#   PLUGINS     plugins, relative to QT/plugins ("platforms/qwindows.dll")
#   FONTES      font files, into fonts/
#   TRADUCOES   Qt's translation files, into translations/
#   EXTRAS      files copied as they are (Morvanta.dll, Morvanta.cri); those missing are skipped with a warning

# Lists come joined by "|".
cmake_minimum_required(VERSION 3.25)

foreach(lista PASTAS_DLL PLUGINS FONTES TRADUCOES EXTRAS)
  string(REPLACE "|" ";" ${lista} "${${lista}}")
endforeach()

foreach(plugin IN LISTS PLUGINS)
  get_filename_component(subpasta "${plugin}" DIRECTORY)
  file(COPY "${QT}/plugins/${plugin}" DESTINATION "${PASTA}/${subpasta}")
endforeach()

set(pastas_dll "${QT}/bin" ${PASTAS_DLL})
file(GLOB pendentes "${PASTA}/*.exe")
foreach(plugin IN LISTS PLUGINS)
  list(APPEND pendentes "${PASTA}/${plugin}")
endforeach()
set(vistas "")
while(pendentes)
  list(POP_FRONT pendentes binario)
  execute_process(COMMAND "${OBJDUMP}" -p "${binario}" OUTPUT_VARIABLE cabecalho RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} não leu ${binario}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" importadas "${cabecalho}")
  foreach(linha IN LISTS importadas)
    string(REPLACE "DLL Name: " "" dll "${linha}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" chave)
    if(chave IN_LIST vistas)
      continue()
    endif()
    list(APPEND vistas "${chave}")
    foreach(pasta IN LISTS pastas_dll)
      if(EXISTS "${pasta}/${dll}")
        file(COPY "${pasta}/${dll}" DESTINATION "${PASTA}")
        if(NOT pasta STREQUAL "${QT}/bin")
          execute_process(COMMAND "${STRIP}" --strip-unneeded "${PASTA}/${dll}" COMMAND_ERROR_IS_FATAL ANY)
        endif()
        list(APPEND pendentes "${PASTA}/${dll}")
        break()
      endif()
    endforeach()
    # Not found in those folders: one of Windows' own DLLs.
  endforeach()
endwhile()

# Qt looks for its plugins and translations in the program's folder rather than in its build prefix.
file(WRITE "${PASTA}/qt.conf" "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")

file(MAKE_DIRECTORY "${PASTA}/fonts" "${PASTA}/translations")
foreach(fonte IN LISTS FONTES)
  file(COPY "${fonte}" DESTINATION "${PASTA}/fonts")
endforeach()
foreach(traducao IN LISTS TRADUCOES)
  file(COPY "${traducao}" DESTINATION "${PASTA}/translations")
endforeach()
foreach(extra IN LISTS EXTRAS)
  if(EXISTS "${extra}")
    file(COPY "${extra}" DESTINATION "${PASTA}")
  else()
    message(WARNING "${extra} não existe: fica fora da pasta do programa")
  endif()
endforeach()
