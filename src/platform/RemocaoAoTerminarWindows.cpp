/*
 * Deletes registered folders when the console reports Ctrl+C, Ctrl+Break, closing, logoff or
 * shutdown. Paths wait in a static table of four slots with atomic flags. RemoverAoTerminar
 * installs the console handler once and stores each path without trailing separators. The handler
 * runs on its own thread, claims each active slot, deletes its tree with the system's file calls,
 * and returns FALSE so the default handling still ends the process.
 */
#include "platform/RemocaoAoTerminar.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <cwchar>
#include <string>

namespace zq {
namespace {

constexpr std::size_t kMaximoPastas = 4;
// 32768 wide characters: room for a path with its terminator; longer paths are not guarded.
constexpr std::size_t kTamanhoCaminho = 32768;

struct PastaGuardada {
    std::atomic<bool> ativa{false};
    wchar_t caminho[kTamanhoCaminho] = {};
};

std::array<PastaGuardada, kMaximoPastas> pastas;

bool PontoOuPontoPonto(const wchar_t* nome) {
    return nome[0] == L'.' && (nome[1] == L'\0' || (nome[1] == L'.' && nome[2] == L'\0'));
}

// Depth first: read-only attributes are cleared before deletion, and the folder itself is removed
// last, after its contents.
void RemoverArvore(const std::wstring& pasta) {
    WIN32_FIND_DATAW entrada;
    const HANDLE busca = FindFirstFileW((pasta + L"\\*").c_str(), &entrada);
    if (busca != INVALID_HANDLE_VALUE) {
        do {
            if (PontoOuPontoPonto(entrada.cFileName)) continue;
            const std::wstring caminho = pasta + L"\\" + entrada.cFileName;
            if (entrada.dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
                SetFileAttributesW(caminho.c_str(), entrada.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
            }
            // A directory that is also a reparse point is removed as an entry without descending,
            // so its target's contents survive.
            const bool subpasta = (entrada.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                                  !(entrada.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
            if (subpasta) {
                RemoverArvore(caminho);
            } else if (entrada.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveDirectoryW(caminho.c_str());  // a junction: its target is not ours
            } else {
                DeleteFileW(caminho.c_str());
            }
        } while (FindNextFileW(busca, &entrada));
        FindClose(busca);
    }
    RemoveDirectoryW(pasta.c_str());
}

// Runs on a thread of its own while the process goes on; FALSE hands the event on to the system's handler,
// which ends the process.
BOOL WINAPI AoTerminar(DWORD) {
    for (auto& guardada : pastas) {
        // exchange(false) claims the slot, so each folder is deleted at most once even if several
        // events arrive.
        if (guardada.ativa.exchange(false)) RemoverArvore(guardada.caminho);
    }
    return FALSE;
}

void InstalarUmaVez() {
    // A function-local static runs the registration once, however many folders are registered.
    static const bool instalado = SetConsoleCtrlHandler(AoTerminar, TRUE) != 0;
    static_cast<void>(instalado);
}

// Example: "C:\tmp\\" becomes "C:\tmp", so both spellings match in EsquecerRemocao and "\\*" is
// not appended after a separator; a lone "\\" is kept.
std::wstring SemBarraFinal(const std::filesystem::path& pasta) {
    std::wstring texto = pasta.native();
    while (texto.size() > 1 && (texto.back() == L'\\' || texto.back() == L'/')) texto.pop_back();
    return texto;
}

}  // namespace

void RemoverAoTerminar(const std::filesystem::path& pasta) {
    const std::wstring texto = SemBarraFinal(pasta);
    if (texto.empty() || texto.size() >= kTamanhoCaminho) return;
    InstalarUmaVez();
    for (auto& guardada : pastas) {
        if (guardada.ativa.load()) continue;
        // The flag is set after the copy, so the handler never sees a half-written path.
        std::wmemcpy(guardada.caminho, texto.c_str(), texto.size() + 1);
        guardada.ativa.store(true);
        return;
    }
}

void EsquecerRemocao(const std::filesystem::path& pasta) {
    const std::wstring texto = SemBarraFinal(pasta);
    for (auto& guardada : pastas) {
        if (guardada.ativa.load() && texto == guardada.caminho) guardada.ativa.store(false);
    }
}

}  // namespace zq
