// The program's configuration and its work folder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/Plataforma.h"
#include "record-model/arquivos/Ini.h"
#include "selection/configuracao/ConfigValidadorXra.h"
#include "support/PastaTeste.h"
#include "support/PlataformaTeste.h"

namespace zq {
namespace {

namespace fs = std::filesystem;
using namespace zq::teste;

// Fixture whose members are declared in the order they are built: temporaria_ and programa_ exist
// before plataforma_, whose initializer uses them. The constructor points the INI path at
// programa_ before any configuration is created.
class Configuracao : public testing::Test {
protected:
    Configuracao() : plataforma_(temporaria_.Caminho(), programa_ / "ValidadorXraZQ") {
        DefinirCaminhoIni(CaminhoCp1252(Ini()));
    }

    fs::path Ini() const { return programa_ / "ValidadorXraZQ.ini"; }
    std::size_t PastasDeTrabalho() const {
        // Counts the entries in temporaria_, where each TConfigValidadorXra creates its work
        // folder.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(temporaria_.Caminho()), fs::directory_iterator()));
    }

    PastaTeste temporaria_;
    PastaTeste programa_;
    PlataformaTeste plataforma_;
};

// No drive A: here: both folders and the receipts ZIP start in the user's Documents folder.
TEST_F(Configuracao, PrimeiraExecucaoSemIniTomaOsPadroesEGravaAsCincoChavesAoFim) {
    const fs::path documentos = temporaria_ / "Meus Documentos";
    fs::create_directories(documentos);
    plataforma_.DefinirPastaDocumentos(documentos);
    {
        // The configuration lives only inside this block. The INI is read after the block closes,
        // once the configuration has been destroyed.
        const TConfigValidadorXra configuracao;
        EXPECT_EQ(configuracao.PastaColetoria, documentos.string() + "/");
        EXPECT_EQ(configuracao.PastaSintegra, documentos.string() + "/");
        EXPECT_EQ(configuracao.NomeArqInternet, "*.sfn");
        EXPECT_EQ(configuracao.ValidadorSintegra, "");
        EXPECT_EQ(configuracao.NomeArqRecibosColetoria, documentos.string() + "/*.zip");
    }
    const TArquivoIni ini(CaminhoCp1252(Ini()));
    for (const char* chave : {"PastaColetoria", "PastaSintegra", "NomeArqInternet", "ValidadorSintegra",
                              "NomeArqRecibosColetoria"}) {
        // Each of the five keys must have been written. "<ausente>" is returned only when a key is
        // missing.
        EXPECT_NE(ini.Ler("Config", chave, "<ausente>"), "<ausente>") << chave;
    }
    EXPECT_EQ(ini.Ler("Config", "NomeArqInternet", ""), "*.sfn");
}

TEST_F(Configuracao, PastasLidasDoIniTerminamEmSeparador) {
    // The INI uses CRLF lines. "C" becomes the drive root and "/dados/gim" gains a trailing slash,
    // while ValidadorSintegra is a file path and stays exactly as read.
    GravarArquivo(Ini(), "[Config]\r\nPastaSintegra=C\r\nPastaColetoria=/dados/gim\r\nValidadorSintegra=/opt/v/V2018\r\n");
    const TConfigValidadorXra configuracao;
    EXPECT_EQ(configuracao.PastaSintegra, "C:\\");
    EXPECT_EQ(configuracao.PastaColetoria, "/dados/gim/");
    EXPECT_EQ(configuracao.ValidadorSintegra, "/opt/v/V2018");
}

// A value the user stored stays what it was, the old drive default included.
TEST_F(Configuracao, ValoresGuardadosNoIniPrevalecemSobreOsPadroes) {
    GravarArquivo(Ini(), "[Config]\r\nPastaSintegra=A:\\\r\nPastaColetoria=A:\\\r\n"
                         "NomeArqRecibosColetoria=A:\\*.zip\r\n");
    const TConfigValidadorXra configuracao;
    EXPECT_EQ(configuracao.PastaSintegra, "A:\\");
    EXPECT_EQ(configuracao.PastaColetoria, "A:\\");
    EXPECT_EQ(configuracao.NomeArqRecibosColetoria, "A:\\*.zip");
}

// An empty value stays empty and a single letter becomes its drive root. "D:" is kept as is, an
// existing trailing separator is kept, and "/" is appended only when it is missing.
TEST(NormalizarPastaConfig, Casos) {
    EXPECT_EQ(NormalizarPastaConfig(""), "");
    EXPECT_EQ(NormalizarPastaConfig("C"), "C:\\");
    EXPECT_EQ(NormalizarPastaConfig("D:"), "D:");
    EXPECT_EQ(NormalizarPastaConfig("C:\\dados\\"), "C:\\dados\\");
    EXPECT_EQ(NormalizarPastaConfig("/dados/"), "/dados/");
    EXPECT_EQ(NormalizarPastaConfig("/dados"), "/dados/");
}

// Two live configurations get distinct work folders under temporaria_, both named with the
// "ValidadorXraZQ-" prefix. Destroying the first removes its folder and the nested subfolders,
// while the second folder keeps its file.
TEST_F(Configuracao, CadaExecucaoTemSuaPastaDeTrabalhoRemovidaAoFim) {
    auto primeira = std::make_unique<TConfigValidadorXra>();
    const TConfigValidadorXra segunda;
    EXPECT_NE(primeira->PastaTrabalho(), segunda.PastaTrabalho());
    EXPECT_TRUE(primeira->PastaTrabalho().starts_with(CaminhoCp1252(temporaria_.Caminho() / "ValidadorXraZQ-")));
    const fs::path pastaSegunda = CaminhoNativo(segunda.PastaTrabalho());
    GravarArquivo(pastaSegunda / "arquivo.txt", "x");
    fs::create_directories(CaminhoNativo(primeira->PastaTrabalho()) / "Zip" / "Sintegra");
    EXPECT_EQ(PastasDeTrabalho(), 2u);

    primeira.reset();
    EXPECT_EQ(PastasDeTrabalho(), 1u);
    EXPECT_TRUE(fs::exists(pastaSegunda / "arquivo.txt"));
}

// A run ended by a signal removes its work folder and still dies of that signal.
TEST_F(Configuracao, SinalDeTerminoRemoveAPastaDeTrabalho) {
    // For each signal, a forked child creates a configuration and nested files, then waits. The
    // parent signals it, then checks how the child died and that no work folder remains.
    for (int sinal : {SIGTERM, SIGINT, SIGHUP}) {
        int canal[2];
        // The pipe makes the parent wait until the child's files exist. Without it, the signal
        // could arrive before the folder is created, and the final count of 0 would prove nothing.
        ASSERT_EQ(pipe(canal), 0);
        const pid_t filho = fork();
        if (filho == 0) {
            close(canal[0]);
            TConfigValidadorXra configuracao;
            fs::create_directories(CaminhoNativo(configuracao.PastaTrabalho()) / "Zip" / "Sintegra" / "Txt");
            GravarArquivo(CaminhoNativo(configuracao.PastaTrabalho()) / "Zip" / "Sintegra" / "Txt" / "a.txt", "x");
            const char pronto = 1;
            static_cast<void>(write(canal[1], &pronto, 1));
            // pause() waits for the signal. _exit(0) is reached only if the signal does not end
            // the process, which the WIFSIGNALED check below rejects.
            pause();
            _exit(0);
        }
        close(canal[1]);
        char pronto = 0;
        // This read blocks until the child writes its byte. It returns 1 only if that byte
        // actually arrived.
        ASSERT_EQ(read(canal[0], &pronto, 1), 1);
        close(canal[0]);
        EXPECT_EQ(PastasDeTrabalho(), 1u);
        kill(filho, sinal);
        int estado = 0;
        waitpid(filho, &estado, 0);
        // The process must die of the same signal, not exit normally after removing its folder.
        EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == sinal) << sinal;
        EXPECT_EQ(PastasDeTrabalho(), 0u) << sinal;
    }
}

}  // namespace
}  // namespace zq
