#pragma once
// Runs the critique's command line as an accountant's script would.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "selection/Xrazq.h"

namespace zq::teste {

// morvanta of `binarios` with the arguments in `pasta` (the current folder), "today" fixed and its work folders
// below `temporaria`.
inline ExecucaoXrazq Morvanta(const std::vector<std::string>& argumentos, const std::filesystem::path& pasta,
                              const std::filesystem::path& temporaria,
                              const std::filesystem::path& binarios = PastaBinarios()) {
    PastaTeste saidas;
    const auto saida = saidas / "stdout.txt";
    const auto erros = saidas / "stderr.txt";
    std::string comando = "cd " + Aspas(pasta.string()) + " && ASAN_OPTIONS=detect_leaks=0 ZQ_HOJE=2018-06-15 TMPDIR=" +
                          Aspas(temporaria.string()) + " " + Aspas((binarios / "morvanta").string());
    for (const auto& argumento : argumentos) comando += " " + Aspas(argumento);
    comando += " >" + Aspas(saida.string()) + " 2>" + Aspas(erros.string());
    const int estado = std::system(comando.c_str());
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, LerArquivo(saida), LerArquivo(erros)};
}

}  // namespace zq::teste
