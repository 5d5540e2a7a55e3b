/*
 * Keeps one instance per program with a named mutex. The process that creates the mutex is the
 * first: it stores its window handle as a DWORD under its own registry key and removes that key
 * when destroyed. A later instance reads the handle back, polling while the first is still
 * starting, and raises that window.
 */
#include "platform/InstanciaWindows.h"

#include <windows.h>

namespace zq {
namespace {

constexpr const wchar_t* kAppInstances = L"AppInstances";
constexpr const wchar_t* kValorJanela = L"HandleID";
constexpr int kTentativas = 50;  // of 100 ms: a first instance still starting gets five seconds
constexpr DWORD kIntervaloMs = 100;

HWND JanelaRegistrada(const std::wstring& chave) {
    DWORD valor = 0;
    DWORD tamanho = sizeof valor;
    if (RegGetValueW(HKEY_CURRENT_USER, chave.c_str(), kValorJanela, RRF_RT_REG_DWORD, nullptr, &valor, &tamanho) !=
        ERROR_SUCCESS) {
        return nullptr;
    }
    // The stored DWORD is widened back to a handle. IsWindow rejects a value whose window no
    // longer exists, so a leftover key counts as no registration.
    const HWND janela = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(valor));
    return IsWindow(janela) ? janela : nullptr;
}

bool SemSubchaves(HKEY chave) {
    DWORD subchaves = 0;
    return RegQueryInfoKeyW(chave, nullptr, nullptr, nullptr, &subchaves, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr) == ERROR_SUCCESS &&
           subchaves == 0;
}

}  // namespace

InstanciaWindows::InstanciaWindows(const std::wstring& nome) : chave_(std::wstring(kAppInstances) + L"\\" + nome) {
    mutex_ = CreateMutexW(nullptr, FALSE, nome.c_str());
    // GetLastError must be read straight after CreateMutexW. A failed create also leaves primeira_
    // false.
    primeira_ = mutex_ != nullptr && GetLastError() != ERROR_ALREADY_EXISTS;
}

InstanciaWindows::~InstanciaWindows() {
    // Only the instance that wrote the key deletes it, so a later instance's exit leaves the first
    // one's registration in place.
    if (primeira_ && registrou_) {
        RegDeleteKeyW(HKEY_CURRENT_USER, chave_.c_str());
        HKEY instancias = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, kAppInstances, 0, KEY_READ, &instancias) == ERROR_SUCCESS) {
            // AppInstances may hold keys of other programs, so it is deleted only when no subkey
            // is left.
            const bool vazia = SemSubchaves(instancias);
            RegCloseKey(instancias);
            if (vazia) RegDeleteKeyW(HKEY_CURRENT_USER, kAppInstances);
        }
    }
    if (mutex_ != nullptr) CloseHandle(mutex_);
}

void InstanciaWindows::RegistrarJanela(std::uintptr_t janela) {
    if (!primeira_) return;
    HKEY chave = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, chave_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                        &chave, nullptr) != ERROR_SUCCESS) {
        return;
    }
    // Window handles fit in 32 bits on every Windows, 64-bit ones included.
    const DWORD valor = static_cast<DWORD>(janela);
    registrou_ = RegSetValueExW(chave, kValorJanela, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&valor),
                                sizeof valor) == ERROR_SUCCESS;
    RegCloseKey(chave);
}

bool InstanciaWindows::TrazerPrimeiraParaFrente() const {
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        if (const HWND janela = JanelaRegistrada(chave_)) {
            ShowWindow(janela, IsIconic(janela) ? SW_RESTORE : SW_SHOW);
            SetForegroundWindow(janela);
            return true;
        }
        Sleep(kIntervaloMs);
    }
    return false;
}

}  // namespace zq
