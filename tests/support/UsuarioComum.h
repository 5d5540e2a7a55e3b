#pragma once
// Refused rights as an ordinary user meets them. The tests may run as root, which file permissions do not
// stop: then the refused cases run as "nobody", in a child process or through setpriv.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace zq::teste {

inline bool SomosRoot() { return geteuid() == 0; }

inline constexpr uid_t kNinguem = 65534;

// Gives a file or folder to the user the refused cases run as (nobody, when the tests run as root).
inline void EntregarAoUsuarioComum(const std::filesystem::path& caminho) {
    if (SomosRoot() && lchown(caminho.c_str(), kNinguem, kNinguem) != 0) std::abort();
}

// What goes before a shell command to run it as that user.
inline std::string PrefixoUsuarioComum() {
    return SomosRoot() ? "setpriv --reuid=65534 --regid=65534 --clear-groups -- " : "";
}

// Runs `passo` as that user (in a child process when we are root) and returns what it returns.
inline std::string ComoUsuarioComum(const std::function<std::string()>& passo) {
    if (!SomosRoot()) return passo();
    int canal[2];
    if (pipe(canal) != 0) std::abort();
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        if (setgroups(0, nullptr) != 0 || setgid(kNinguem) != 0 || setuid(kNinguem) != 0) _exit(3);
        const std::string resultado = passo();
        const bool escrito = write(canal[1], resultado.data(), resultado.size()) == static_cast<ssize_t>(resultado.size());
        _exit(escrito ? 0 : 4);
    }
    close(canal[1]);
    std::string resultado;
    char bloco[4096];
    for (ssize_t lidos; (lidos = read(canal[0], bloco, sizeof bloco)) > 0;) resultado.append(bloco, static_cast<std::size_t>(lidos));
    close(canal[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return "<o processo do usuário comum falhou>";
    return resultado;
}

}  // namespace zq::teste
