// Plays the national validator for the window's checks: writes the folder it was started in into
// "executado.txt" beside itself, stays a moment, and exits with 7.

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

int main() {
    wchar_t programa[MAX_PATH];
    const DWORD tamanho = GetModuleFileNameW(nullptr, programa, MAX_PATH);
    std::wstring marca(programa, tamanho);
    marca = marca.substr(0, marca.find_last_of(L'\\') + 1) + L"executado.txt";
    wchar_t pasta[MAX_PATH];
    const DWORD tamanhoPasta = GetCurrentDirectoryW(MAX_PATH, pasta);
    char utf8[4 * MAX_PATH];
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, pasta, static_cast<int>(tamanhoPasta), utf8, sizeof utf8, nullptr,
                                          nullptr);
    std::ofstream(std::filesystem::path(marca)) << std::string(utf8, static_cast<std::size_t>(bytes)) << '\n';
    Sleep(1500);
    return 7;
}
