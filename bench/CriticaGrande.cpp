// Critiques large synthetic declarations through the host stand-in and prints
// MB/s, lines/s and the host's peak memory, next to a plain sequential read of
// the same file (wc -l, run just before on the file in the page cache) and the
// ratio of the two times, in wall time and in CPU time; each time is the best
// of three runs.
// Usage: bench_critica_grande [MB...]   (default: 100 1000)

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ExecucaoMedida.h"
#include "GeradorDeclaracao.h"

using zq::bench::Medida;
using zq::bench::MelhorDeTres;

int main(int argc, char** argv) {
    std::vector<unsigned long> tamanhosMb;
    for (int i = 1; i < argc; ++i) tamanhosMb.push_back(std::stoul(argv[i]));
    if (tamanhosMb.empty()) tamanhosMb = {100, 1000};

    const auto host = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ValidadorSintegra2018";
    const auto pasta = std::filesystem::temp_directory_path() / ("zq-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(pasta);

    std::printf("%8s %10s %10s %8s %10s %8s %8s %8s %8s %8s %8s %s\n", "MB", "linhas", "crítica s", "MB/s",
                "linhas/s", "pico MB", "wc -l s", "× wc -l", "CPU s", "wc CPU s", "× CPU", "resultado");
    for (const auto megabytes : tamanhosMb) {
        const auto arquivo = pasta / ("declaracao-" + std::to_string(megabytes) + "MB.txt");
        const auto resumo = zq::bench::GerarDeclaracao(arquivo, megabytes * 1'000'000ULL);
        const Medida leitura = MelhorDeTres({"wc", "-l", arquivo.string()});
        const Medida critica = MelhorDeTres({host.string(), arquivo.string(), (pasta / "relatorio.txt").string()});
        const double mb = static_cast<double>(resumo.bytes) / 1e6;
        std::printf("%8.1f %10llu %10.2f %8.1f %10.0f %8.1f %8.2f %8.1f %8.2f %8.2f %8.1f %d\n", mb,
                    static_cast<unsigned long long>(resumo.linhas), critica.segundos, mb / critica.segundos,
                    static_cast<double>(resumo.linhas) / critica.segundos, static_cast<double>(critica.picoKb) / 1024.0,
                    leitura.segundos, critica.segundos / leitura.segundos, critica.segundosCpu, leitura.segundosCpu,
                    critica.segundosCpu / leitura.segundosCpu, critica.saida);
        std::fflush(stdout);
        std::filesystem::remove(arquivo);
    }
    std::error_code erro;
    std::filesystem::remove_all(pasta, erro);
    return 0;
}
