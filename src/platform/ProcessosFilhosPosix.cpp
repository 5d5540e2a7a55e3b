#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <stdexcept>

#include "platform/ProcessosFilhos.h"

namespace zq {
namespace {

// The copy starts with the signals of a fresh process, whatever the caller handles or blocks.
void SinaisPadrao() {
    for (const int sinal : {SIGINT, SIGTERM, SIGHUP}) std::signal(sinal, SIG_DFL);
    sigset_t nenhum;
    sigemptyset(&nenhum);
    sigprocmask(SIG_SETMASK, &nenhum, nullptr);
}

}  // namespace

struct ProcessosFilhos::Estado {
    std::map<pid_t, std::size_t> chaves;
};

ProcessosFilhos::ProcessosFilhos() : estado_(std::make_unique<Estado>()) {}

ProcessosFilhos::~ProcessosFilhos() {
    for (const auto& [pid, chave] : estado_->chaves) kill(pid, SIGTERM);
    for (const auto& [pid, chave] : estado_->chaves) {
        int situacao = 0;
        while (waitpid(pid, &situacao, 0) < 0 && errno == EINTR) {
        }
    }
}

bool ProcessosFilhos::Iniciar(std::size_t chave, const std::vector<std::string>& argumentos,
                              const Principal& principal) {
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // The copy never returns into the caller's code, nor runs its destructors or flushes its buffers.
        int codigo = 1;
        try {
            SinaisPadrao();
            codigo = principal(argumentos);
        } catch (...) {
        }
        _exit(codigo);
    }
    estado_->chaves[pid] = chave;
    return true;
}

std::size_t ProcessosFilhos::EmExecucao() const { return estado_->chaves.size(); }

ProcessosFilhos::Fim ProcessosFilhos::AguardarUm() {
    if (estado_->chaves.empty()) throw std::logic_error("AguardarUm sem processos em execução");
    for (;;) {
        int situacao = 0;
        const pid_t pid = waitpid(-1, &situacao, 0);
        if (pid < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("waitpid falhou");
        }
        const auto encontrado = estado_->chaves.find(pid);
        // Another child of this process, or a stop rather than an end.
        if (encontrado == estado_->chaves.end() || !(WIFEXITED(situacao) || WIFSIGNALED(situacao))) continue;
        const Fim fim{encontrado->second, WIFEXITED(situacao) ? WEXITSTATUS(situacao) : 128 + WTERMSIG(situacao)};
        estado_->chaves.erase(encontrado);
        return fim;
    }
}

}  // namespace zq
