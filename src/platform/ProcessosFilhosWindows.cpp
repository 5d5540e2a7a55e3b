/*
 * Starts copies of the running executable with a rebuilt, quoted command line and keeps each
 * process handle beside the caller's key in two vectors at equal indexes. AguardarUm waits on all
 * handles at once, takes one that ended, reads its exit code and drops both entries.
 */
#include <windows.h>

#include <stdexcept>
#include <vector>

#include "platform/Plataforma.h"
#include "platform/ProcessosFilhos.h"

namespace zq {
namespace {

// One argument of a command line as the C runtime splits it again: quoted, backslashes before a quote doubled.
std::string ArgumentoCitado(const std::string& argumento) {
    std::string citado = "\"";
    std::size_t barras = 0;
    for (char c : argumento) {
        if (c == '\\') {
            ++barras;
            continue;
        }
        // Backslashes stay literal unless a quote follows. Before a quote each one is doubled and
        // one more escapes the quote, so a\"b becomes "a\\\"b".
        citado.append(c == '"' ? 2 * barras + 1 : barras, '\\');
        barras = 0;
        citado += c;
    }
    citado.append(2 * barras, '\\');
    return citado + '"';
}

}  // namespace

struct ProcessosFilhos::Estado {
    std::vector<HANDLE> processos;
    std::vector<std::size_t> chaves;
};

ProcessosFilhos::ProcessosFilhos() : estado_(std::make_unique<Estado>()) {}

ProcessosFilhos::~ProcessosFilhos() {
    for (HANDLE processo : estado_->processos) {
        // Children still listed are ended with exit code 1 and waited for before their handles
        // close.
        TerminateProcess(processo, 1);
        WaitForSingleObject(processo, INFINITE);
        CloseHandle(processo);
    }
}

// The callback is unused here: the new program receives the arguments on its command line.
bool ProcessosFilhos::Iniciar(std::size_t chave, const std::vector<std::string>& argumentos, const Principal&) {
    // A wait takes at most this many programs at once.
    if (estado_->processos.size() >= MAXIMUM_WAIT_OBJECTS) return false;
    const std::string nomePrograma = CaminhoCp1252(PlataformaAtual().CaminhoProgramaEmExecucao());
    std::string linha = ArgumentoCitado(nomePrograma);
    for (const auto& argumento : argumentos) linha += " " + ArgumentoCitado(argumento);
    STARTUPINFOA inicio{};
    inicio.cb = sizeof inicio;
    PROCESS_INFORMATION processo{};
    // CreateProcessA may write to the command line, hence the mutable buffer from linha.data(). No
    // handles are inherited.
    if (!CreateProcessA(nomePrograma.c_str(), linha.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &inicio,
                        &processo)) {
        return false;
    }
    CloseHandle(processo.hThread);
    // Handle and key are pushed together so the two vectors stay aligned by index.
    estado_->processos.push_back(processo.hProcess);
    estado_->chaves.push_back(chave);
    return true;
}

std::size_t ProcessosFilhos::EmExecucao() const { return estado_->processos.size(); }

ProcessosFilhos::Fim ProcessosFilhos::AguardarUm() {
    auto& processos = estado_->processos;
    if (processos.empty()) throw std::logic_error("AguardarUm sem processos em execução");
    const DWORD espera = WaitForMultipleObjects(static_cast<DWORD>(processos.size()), processos.data(), FALSE, INFINITE);
    // WAIT_FAILED and every other non-index result lie at or above WAIT_OBJECT_0 + size.
    if (espera >= WAIT_OBJECT_0 + processos.size()) throw std::runtime_error("WaitForMultipleObjects falhou");
    const std::size_t indice = espera - WAIT_OBJECT_0;
    DWORD codigo = 0;
    GetExitCodeProcess(processos[indice], &codigo);
    CloseHandle(processos[indice]);
    const Fim fim{estado_->chaves[indice], static_cast<int>(codigo)};
    processos.erase(processos.begin() + static_cast<std::ptrdiff_t>(indice));
    estado_->chaves.erase(estado_->chaves.begin() + static_cast<std::ptrdiff_t>(indice));
    return fim;
}

}  // namespace zq
