// Usage: Janelas frente | estado JANELA | minimizar JANELA | fechar JANELA
// The foreground window's handle (decimal), a window's state ("minimizada", "normal", "inexistente"), or a
// window minimised or asked to close, for the single-instance checks.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "frente") == 0) {
        std::printf("%lu\n", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(GetForegroundWindow())));
        return 0;
    }
    if (argc != 3) return 64;
    const HWND janela = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoul(argv[2], nullptr, 0)));
    if (std::strcmp(argv[1], "estado") == 0) {
        std::puts(!IsWindow(janela) ? "inexistente" : IsIconic(janela) ? "minimizada" : "normal");
        return 0;
    }
    if (std::strcmp(argv[1], "minimizar") == 0) return ShowWindow(janela, SW_MINIMIZE) >= 0 ? 0 : 1;
    if (std::strcmp(argv[1], "fechar") == 0) return PostMessageW(janela, WM_CLOSE, 0, 0) ? 0 : 1;
    return 64;
}
