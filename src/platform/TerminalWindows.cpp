/*
 * Reads the arguments again from the wide command line and converts them to UTF-8, ignoring argv.
 * It also switches console output to UTF-8 once and restores the previous code page at program
 * exit.
 */
#include "platform/Terminal.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/TextoWindows.h"

namespace zq {

std::vector<std::string> ArgumentosUtf8(int, char**) {
    int quantidade = 0;
    // Index 0 is the program name, so copying starts at 1; if parsing fails, the result is empty.
    wchar_t** argumentos = CommandLineToArgvW(GetCommandLineW(), &quantidade);
    std::vector<std::string> resultado;
    if (argumentos == nullptr) return resultado;
    for (int i = 1; i < quantidade; ++i) resultado.push_back(Utf16ParaUtf8(argumentos[i]));
    // The array from CommandLineToArgvW is released with LocalFree.
    LocalFree(argumentos);
    return resultado;
}

void TerminalUtf8() {
    // The console's code page outlives the program: the previous one comes back at exit.
    static const struct PaginaAnterior {
        // Members are initialized before the constructor body runs, so the old page is saved
        // before the switch.
        UINT pagina = GetConsoleOutputCP();
        PaginaAnterior() { SetConsoleOutputCP(CP_UTF8); }
        ~PaginaAnterior() {
            // GetConsoleOutputCP returns 0 when it fails, for instance without a console, and then
            // nothing is restored.
            if (pagina != 0) SetConsoleOutputCP(pagina);
        }
    } anterior;
    static_cast<void>(anterior);
}

}  // namespace zq
