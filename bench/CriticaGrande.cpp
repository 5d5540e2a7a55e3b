// Critiques large synthetic declarations through the host stand-in and prints
// MB/s, lines/s and the host's peak memory, next to a plain sequential read of
// the same file (wc -l, run just before on the file in the page cache) and the
// ratio of the two times, in wall time and in CPU time; each time is the best
// of three runs. When the Windows build is there ($ZQ_WINDOWS_BIN, default
// build/windows/bin), its host under Wine critiques the same file too, and the
// ratio of its time to the Linux build's is printed beside.
// Usage: bench_critica_grande [MB...]   (default: 100 1000)

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ExecucaoMedida.h"
#include "GeradorDeclaracao.h"

using zq::bench::Medida;
using zq::bench::MelhorDeTres;

namespace {

// The folder of the Windows build, empty when its host is not there.
std::filesystem::path PastaWindows(const std::filesystem::path& pastaBench) {
    const char* definida = std::getenv("ZQ_WINDOWS_BIN");
    const std::filesystem::path pasta =
        definida ? std::filesystem::path(definida) : pastaBench.parent_path().parent_path() / "windows" / "bin";
    std::error_code erro;
    return std::filesystem::exists(pasta / "ValidadorSintegra2018.exe", erro) ? pasta : std::filesystem::path();
}

// A path of this machine as a Windows program under Wine sees it (drive Z: is the root).
std::string CaminhoWine(const std::filesystem::path& caminho) {
    std::string texto = "Z:" + std::filesystem::absolute(caminho).string();
    for (char& c : texto) c = c == '/' ? '\\' : c;
    return texto;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<unsigned long> tamanhosMb;
    for (int i = 1; i < argc; ++i) tamanhosMb.push_back(std::stoul(argv[i]));
    if (tamanhosMb.empty()) tamanhosMb = {100, 1000};

    const auto pastaBench = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto host = pastaBench / "ValidadorSintegra2018";
    const auto pastaWindows = PastaWindows(pastaBench);
    if (!pastaWindows.empty()) {
        // Unattended: the library's message box goes to standard error; Wine quiet, in the prefix of the checks.
        setenv("ZQ_DESKTOP", "0", 1);
        setenv("WINEDEBUG", "-all", 0);
        if (const char* home = std::getenv("HOME")) {
            const char* cache = std::getenv("ZQ_WIN32_CACHE");
            const std::string prefixo = cache ? std::string(cache) + "/wine" : std::string(home) + "/.cache/gim-zq/win32-i686/wine";
            setenv("WINEPREFIX", prefixo.c_str(), 0);
        }
    }
    const auto pasta = std::filesystem::temp_directory_path() / ("zq-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(pasta);

    std::printf("%8s %10s %10s %8s %10s %8s %8s %8s %8s %8s %8s %9s %8s %8s %s\n", "MB", "linhas", "crítica s",
                "MB/s", "linhas/s", "pico MB", "wc -l s", "× wc -l", "CPU s", "wc CPU s", "× CPU", "resultado",
                "Wine s", "× Linux", "resultado Wine");
    for (const auto megabytes : tamanhosMb) {
        const auto arquivo = pasta / ("declaracao-" + std::to_string(megabytes) + "MB.txt");
        const auto resumo = zq::bench::GerarDeclaracao(arquivo, megabytes * 1'000'000ULL);
        const Medida leitura = MelhorDeTres({"wc", "-l", arquivo.string()});
        const Medida critica = MelhorDeTres({host.string(), arquivo.string(), (pasta / "relatorio.txt").string()});
        const double mb = static_cast<double>(resumo.bytes) / 1e6;
        std::printf("%8.1f %10llu %10.2f %8.1f %10.0f %8.1f %8.2f %8.1f %8.2f %8.2f %8.1f %9d", mb,
                    static_cast<unsigned long long>(resumo.linhas), critica.segundos, mb / critica.segundos,
                    static_cast<double>(resumo.linhas) / critica.segundos, static_cast<double>(critica.picoKb) / 1024.0,
                    leitura.segundos, critica.segundos / leitura.segundos, critica.segundosCpu, leitura.segundosCpu,
                    critica.segundosCpu / leitura.segundosCpu, critica.saida);
        if (pastaWindows.empty()) {
            std::printf(" %8s %8s %s\n", "-", "-", "-");
        } else {
            const Medida wine = MelhorDeTres({"wine", (pastaWindows / "ValidadorSintegra2018.exe").string(),
                                              CaminhoWine(arquivo), CaminhoWine(pasta / "relatorio-wine.txt")});
            std::printf(" %8.2f %8.2f %d\n", wine.segundos, wine.segundos / critica.segundos, wine.saida);
        }
        std::fflush(stdout);
        std::filesystem::remove(arquivo);
    }
    std::error_code erro;
    std::filesystem::remove_all(pasta, erro);
    return 0;
}
