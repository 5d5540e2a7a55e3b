// The user's Documents folder as xdg-user-dir finds it, with its fallbacks.

#include "platform/PastasUsuario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/PastaTeste.h"

namespace zq {
namespace {

namespace fs = std::filesystem;

struct Caso {
    const char* nome;
    std::optional<std::string> userDirs;  // the file's text; none: no file
    std::vector<std::string> pastas;      // folders that exist below the home folder ("/x": absolute, in the test)
    std::string esperada;                 // below the home folder; "" the home itself; "/x" in the test
};

void PrintTo(const Caso& caso, std::ostream* saida) { *saida << caso.nome; }

class PastaDocumentosXdgTest : public testing::TestWithParam<Caso> {};

TEST_P(PastaDocumentosXdgTest, SegueUserDirsComRecuos) {
    const Caso& caso = GetParam();
    const teste::PastaTeste pasta;
    const fs::path home = pasta / "home";
    const fs::path configuracao = home / ".config";
    fs::create_directories(configuracao);
    const auto local = [&](const std::string& nome) {
        return nome.starts_with("/") ? pasta / nome.substr(1) : (nome.empty() ? home : home / nome);
    };
    for (const auto& nome : caso.pastas) fs::create_directories(local(nome));
    if (caso.userDirs) {
        std::string texto = *caso.userDirs;
        for (std::size_t i = texto.find("@"); i != std::string::npos; i = texto.find("@")) {
            texto.replace(i, 1, pasta.Caminho().string());
        }
        teste::GravarArquivo(configuracao / "user-dirs.dirs", texto);
    }
    EXPECT_EQ(PastaDocumentosXdg(home, configuracao), local(caso.esperada));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PastaDocumentosXdgTest,
    testing::Values(
        Caso{"PastaDoUserDirs", "# gerado\nXDG_DESKTOP_DIR=\"$HOME/Área de trabalho\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n",
             {"Documentos", "Documents"}, "Documentos"},
        Caso{"CaminhoAbsoluto", "XDG_DOCUMENTS_DIR=\"@/dados/docs\"\n", {"/dados/docs"}, "/dados/docs"},
        Caso{"HomeComoDocumentos", "XDG_DOCUMENTS_DIR=\"$HOME\"\n", {"Documents"}, ""},
        Caso{"PastaDoUserDirsInexistente", "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n", {"Documents"}, "Documents"},
        Caso{"LinhaComentadaIgnorada", "#XDG_DOCUMENTS_DIR=\"$HOME/Antiga\"\n", {"Antiga", "Documents"}, "Documents"},
        Caso{"ValorSemAspasIgnorado", "XDG_DOCUMENTS_DIR=$HOME/Antiga\n", {"Antiga"}, ""},
        Caso{"SemArquivoComDocuments", std::nullopt, {"Documents"}, "Documents"},
        Caso{"SemArquivoNemDocuments", std::nullopt, {}, ""}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace zq
