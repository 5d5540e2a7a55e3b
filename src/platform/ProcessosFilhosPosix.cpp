#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <map>
#include <stdexcept>

#include "platform/Cp1252.h"
#include "platform/Plataforma.h"
#include "platform/ProcessosFilhos.h"

extern char** environ;

namespace zq {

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

bool ProcessosFilhos::Iniciar(std::size_t chave, const std::filesystem::path& programa,
                              const std::vector<std::string>& argumentos) {
    std::vector<std::string> textos{programa.string()};
    for (const auto& argumento : argumentos) textos.push_back(Cp1252ParaUtf8(argumento));
    std::vector<char*> argv;
    for (auto& texto : textos) argv.push_back(texto.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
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
