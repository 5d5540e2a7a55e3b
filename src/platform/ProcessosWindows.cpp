// The shell of Windows opens documents and addresses and starts programs. ZQ_DESKTOP=0 writes what would be
// opened to standard error instead, as on POSIX; programs are started in every case.

#include <windows.h>
#include <shellapi.h>

#include <iostream>

#include "platform/Cp1252.h"
#include "platform/Processos.h"
#include "platform/SemDesktop.h"
#include "platform/TextoWindows.h"

namespace zq {
namespace {

int Exibicao(EstadoJanela estado) {
    switch (estado) {
        case EstadoJanela::Minimizada:
            return SW_MINIMIZE;
        case EstadoJanela::Maximizada:
            return SW_SHOWMAXIMIZED;
        case EstadoJanela::Normal:
            break;
    }
    return SW_SHOWNORMAL;
}

// The handle closes with its owner.
class Processo {
public:
    explicit Processo(HANDLE alca) : alca_(alca) {}
    ~Processo() { CloseHandle(alca_); }
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;
    HANDLE Alca() const { return alca_; }

private:
    HANDLE alca_;
};

// How long one look at the program waits for its end before the caller's events run again.
constexpr DWORD kIntervaloMs = 20;

}  // namespace

bool AbrirComShell(const std::string& arquivo, const std::string& parametros, const std::string& pasta,
                   EstadoJanela estado) {
    if (!DesktopPedido(true)) {
        std::cerr << "[abrir] " << Cp1252ParaUtf8(arquivo)
                  << (parametros.empty() ? "" : " " + Cp1252ParaUtf8(parametros)) << '\n';
        return true;
    }
    const std::wstring alvo = Cp1252ParaUtf16(arquivo);
    const std::wstring argumentos = Cp1252ParaUtf16(parametros);
    const std::wstring trabalho = Cp1252ParaUtf16(pasta);
    const auto resultado = reinterpret_cast<INT_PTR>(
        ShellExecuteW(GetActiveWindow(), L"open", alvo.c_str(), argumentos.empty() ? nullptr : argumentos.c_str(),
                      trabalho.empty() ? nullptr : trabalho.c_str(), Exibicao(estado)));
    return resultado > 32;
}

int ExecutarEAguardar(const std::string& arquivo, const std::string& parametros, const std::string& pasta,
                      EstadoJanela estado, const std::function<bool()>& processarEventos) {
    const std::wstring alvo = Cp1252ParaUtf16(arquivo);
    const std::wstring argumentos = Cp1252ParaUtf16(parametros);
    const std::wstring trabalho = Cp1252ParaUtf16(pasta);
    SHELLEXECUTEINFOW pedido{};
    pedido.cbSize = sizeof pedido;
    pedido.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    pedido.hwnd = GetActiveWindow();
    pedido.lpVerb = L"open";
    pedido.lpFile = alvo.c_str();
    pedido.lpParameters = argumentos.empty() ? nullptr : argumentos.c_str();
    pedido.lpDirectory = trabalho.empty() ? nullptr : trabalho.c_str();
    pedido.nShow = Exibicao(estado);
    if (!ShellExecuteExW(&pedido) || pedido.hProcess == nullptr) return -1;
    const Processo processo(pedido.hProcess);
    // The end is read from the handle, not from the exit code: a program may well exit with 259.
    const DWORD espera = processarEventos ? kIntervaloMs : INFINITE;
    while (WaitForSingleObject(processo.Alca(), espera) == WAIT_TIMEOUT) {
        if (!processarEventos()) return kProcessoAtivo;
    }
    DWORD codigo = 0;
    if (!GetExitCodeProcess(processo.Alca(), &codigo)) return -1;
    return static_cast<int>(codigo);
}

}  // namespace zq
