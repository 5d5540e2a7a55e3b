#pragma once
// The single instance of a program as Windows programs keep it (Windows build only): a mutex named after the
// program, and the first instance's window handle in HKEY_CURRENT_USER\AppInstances\<program>, value
// "HandleID".

#include <cstdint>
#include <string>

namespace zq {

class InstanciaWindows {
public:
    // Creates (or opens) the mutex of `nome`.
    explicit InstanciaWindows(const std::wstring& nome);
    // The first instance deletes its key, and the key AppInstances when nothing else is left in it.
    ~InstanciaWindows();
    InstanciaWindows(const InstanciaWindows&) = delete;
    InstanciaWindows& operator=(const InstanciaWindows&) = delete;

    // True when no other process of this session holds the mutex.
    bool Primeira() const { return primeira_; }
    // First instance: writes its window's handle as "HandleID".
    void RegistrarJanela(std::uintptr_t janela);
    // Another instance: shows the first one's window (restored when minimised) and brings it to the foreground;
    // waits a few seconds for a first instance still starting to register it. False when none was found.
    bool TrazerPrimeiraParaFrente() const;

private:
    std::wstring chave_;
    void* mutex_ = nullptr;
    bool primeira_ = false;
    bool registrou_ = false;
};

}  // namespace zq
