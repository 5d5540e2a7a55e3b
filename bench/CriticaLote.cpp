// The batch critique of many declarations (morvanta criticar -j 2) against one declaration of the same total
// size through the host stand-in: both times, best of three, in wall and CPU time, and their ratio. The goal
// is a batch that costs at most what the single file costs, so that the per-file cost (a process, the
// reference package unpacked) stays small.
// Usage: bench_critica_lote [DECLARAÇÕES [MB CADA]]   (default: 1000 1)

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ExecucaoMedida.h"
#include "GeradorDeclaracao.h"

int main(int argc, char** argv) {
    const unsigned long quantidade = argc > 1 ? std::stoul(argv[1]) : 1000;
    const double megabytesCada = argc > 2 ? std::stod(argv[2]) : 1.0;
    const auto bytesCada = static_cast<std::uint64_t>(megabytesCada * 1e6);

    const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto pasta = std::filesystem::temp_directory_path() / ("zq-bench-lote-" + std::to_string(getpid()));
    const auto lote = pasta / "lote";
    std::filesystem::create_directories(lote);

    std::uint64_t bytesLote = 0;
    for (unsigned long i = 0; i < quantidade; ++i) {
        char nome[32];
        std::snprintf(nome, sizeof nome, "declaracao-%05lu.txt", i + 1);
        bytesLote += zq::bench::GerarDeclaracao(lote / nome, bytesCada).bytes;
    }
    const auto unica = pasta / "unica.txt";
    const auto bytesUnica = zq::bench::GerarDeclaracao(unica, bytesLote).bytes;

    const auto emLote = zq::bench::MelhorDeTres(
        {(bin / "morvanta").string(), "criticar", lote.string(), "--relatorios", (pasta / "relatorios").string(), "-j",
         "2"});
    const auto umaSo = zq::bench::MelhorDeTres(
        {(bin / "ValidadorSintegra2018").string(), unica.string(), (pasta / "relatorio.txt").string()});

    std::printf("%-40s %10s %10s %10s %10s %8s %s\n", "", "MB", "s", "CPU s", "MB/s", "pico MB", "saída");
    const auto linha = [](const char* nome, std::uint64_t bytes, const zq::bench::Medida& medida) {
        const double mb = static_cast<double>(bytes) / 1e6;
        std::printf("%-40s %10.1f %10.2f %10.2f %10.1f %8.1f %d\n", nome, mb, medida.segundos, medida.segundosCpu,
                    mb / medida.segundos, static_cast<double>(medida.picoKb) / 1024.0, medida.saida);
    };
    char titulo[64];
    std::snprintf(titulo, sizeof titulo, "morvanta -j 2: %lu declarações", quantidade);
    linha(titulo, bytesLote, emLote);
    linha("host: uma declaração do mesmo tamanho", bytesUnica, umaSo);
    std::printf("lote / única: %.2f× em tempo, %.2f× em CPU; %.1f ms de CPU por declaração do lote\n",
                emLote.segundos / umaSo.segundos, emLote.segundosCpu / umaSo.segundosCpu,
                1000.0 * emLote.segundosCpu / static_cast<double>(quantidade));

    std::error_code erro;
    std::filesystem::remove_all(pasta, erro);
    return 0;
}
