/*
 * Starts a program, waits for it and measures it; MelhorDeTres repeats that three times and keeps
 * the fastest run.
 */
#include "ExecucaoMedida.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace zq::bench {

// The arguments are taken by value because posix_spawnp needs writable char pointers into them; it
// also looks the first one up in PATH, so "wc" and "wine" need no folder.
Medida Executar(std::vector<std::string> argumentos, const std::string& saidaPadrao) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, saidaPadrao.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& argumento : argumentos) argv.push_back(argumento.data());
    argv.push_back(nullptr);
    // The clock starts before the spawn, so wall time includes process start-up; a failed spawn
    // leaves saida at -1.
    const auto inicio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Medida medida;
    if (posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ) == 0) {
        int estado = 0;
        rusage uso{};
        wait4(pid, &estado, 0, &uso);
        // A child ended by a signal also gives -1.
        medida.saida = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        medida.picoKb = uso.ru_maxrss;
        const auto segundos = [](const timeval& tempo) { return static_cast<double>(tempo.tv_sec) + tempo.tv_usec / 1e6; };
        medida.segundosCpu = segundos(uso.ru_utime) + segundos(uso.ru_stime);
    }
    medida.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    posix_spawn_file_actions_destroy(&acoes);
    return medida;
}

// Runs are compared by wall time alone, so the CPU time, peak memory and exit code all come from
// the fastest run.
Medida MelhorDeTres(const std::vector<std::string>& argumentos) {
    Medida melhor = Executar(argumentos);
    for (int vez = 0; vez < 2; ++vez) {
        const Medida outra = Executar(argumentos);
        if (outra.segundos < melhor.segundos) melhor = outra;
    }
    return melhor;
}

}  // namespace zq::bench
