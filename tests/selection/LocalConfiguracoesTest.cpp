// Where xrazq keeps its settings: beside itself when it may write there (a copied, portable program),
// otherwise in the user's settings folder; a settings file that cannot be written at all is said once.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "record-model/arquivos/Ini.h"
#include "support/PastaTeste.h"
#include "support/Projeto.h"
#include "support/UsuarioComum.h"
#include "selection/Xrazq.h"

namespace zq {
namespace {

namespace fs = std::filesystem;
using namespace zq::teste;

const auto kLeitura = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec;
const auto kGravacao = kLeitura | fs::perms::owner_write;

// A copy of xrazq in a folder of its own (a hard link where possible: the running program's path is the link's),
// run as an ordinary user with its own settings folder and temporary folder.
class LocalConfiguracoes : public testing::Test {
protected:
    LocalConfiguracoes() {
        for (const fs::path& pasta : {programa_.Caminho(), casa_.Caminho(), temporaria_.Caminho()}) {
            fs::permissions(pasta, kGravacao);
            EntregarAoUsuarioComum(pasta);
        }
        std::error_code erro;
        fs::create_hard_link(PastaBinarios() / "xrazq", Programa(), erro);
        if (erro) fs::copy_file(PastaBinarios() / "xrazq", Programa());
    }

    fs::path Programa() const { return programa_ / "xrazq"; }
    fs::path IniAoLado() const { return programa_ / "xrazq.ini"; }
    fs::path IniDoUsuario() const { return casa_ / "ValidadorXraZQ" / "xrazq.ini"; }

    ExecucaoXrazq Varrer() const {
        const PastaTeste saidas;
        const std::string comando = "ASAN_OPTIONS=detect_leaks=0 TZ=UTC ZQ_HOJE=2018-06-15 XDG_CONFIG_HOME=" +
                                    Aspas(casa_.Caminho().string()) + " TMPDIR=" + Aspas(temporaria_.Caminho().string()) +
                                    " " + PrefixoUsuarioComum() + Aspas(Programa().string()) + " varrer " +
                                    Aspas((PastaProjeto() / "examples" / "midias").string()) + " >" +
                                    Aspas((saidas / "stdout.txt").string()) + " 2>" + Aspas((saidas / "stderr.txt").string());
        const int estado = std::system(comando.c_str());
        return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, LerArquivo(saidas / "stdout.txt"),
                LerArquivo(saidas / "stderr.txt")};
    }

    static std::string Chave(const fs::path& ini, const char* chave) {
        return TArquivoIni(ini.string()).Ler("Config", chave, "<ausente>");
    }

    PastaTeste programa_;
    PastaTeste casa_;
    PastaTeste temporaria_;
};

TEST_F(LocalConfiguracoes, ProgramaPortatilGuardaOIniAoSeuLado) {
    const ExecucaoXrazq execucao = Varrer();
    ASSERT_EQ(execucao.resultado, 0) << execucao.erros;
    EXPECT_EQ(Chave(IniAoLado(), "NomeArqInternet"), "*.sfn");
    EXPECT_FALSE(fs::exists(casa_ / "ValidadorXraZQ"));
    EXPECT_EQ(execucao.erros, "");
}

TEST_F(LocalConfiguracoes, IniAoLadoGravavelContinuaSendoOUsado) {
    GravarArquivo(IniAoLado(), "[Config]\r\nPastaSintegra=/midias\r\n");
    EntregarAoUsuarioComum(IniAoLado());
    ASSERT_EQ(Varrer().resultado, 0);
    EXPECT_EQ(Chave(IniAoLado(), "PastaSintegra"), "/midias/");
    EXPECT_TRUE(Chave(IniAoLado(), "NomeArqRecibosColetoria").ends_with("/*.zip"));  // the first run's default
    EXPECT_FALSE(fs::exists(IniDoUsuario()));
}

// An installed program's folder is read-only for its user: the settings go to the user's folder, and come back
// from there on the next run.
TEST_F(LocalConfiguracoes, PastaDoProgramaSomenteLeituraGuardaNaPastaDoUsuario) {
    fs::permissions(programa_.Caminho(), kLeitura);
    const ExecucaoXrazq execucao = Varrer();
    ASSERT_EQ(execucao.resultado, 0) << execucao.erros;
    EXPECT_EQ(execucao.Coluna("Periodo"), (std::vector<std::string>{"2017-05", "2017-05"}));
    EXPECT_EQ(execucao.erros, "");
    EXPECT_EQ(Chave(IniDoUsuario(), "NomeArqInternet"), "*.sfn");
    EXPECT_FALSE(fs::exists(IniAoLado()));

    TArquivoIni ini(IniDoUsuario().string());
    ini.Gravar("Config", "PastaColetoria", "/coletoria");
    ASSERT_EQ(Varrer().resultado, 0);
    EXPECT_EQ(Chave(IniDoUsuario(), "PastaColetoria"), "/coletoria/");
}

// A read-only INI beside the program stays untouched; the user's copy starts from its choices.
TEST_F(LocalConfiguracoes, IniAoLadoSomenteLeituraServeDePontoDePartida) {
    GravarArquivo(IniAoLado(), "[Config]\r\nPastaSintegra=/midias\r\n");
    fs::permissions(IniAoLado(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(Varrer().resultado, 0);
    EXPECT_EQ(LerArquivo(IniAoLado()), "[Config]\r\nPastaSintegra=/midias\r\n");
    EXPECT_EQ(Chave(IniDoUsuario(), "PastaSintegra"), "/midias/");
    EXPECT_EQ(Chave(IniDoUsuario(), "NomeArqInternet"), "*.sfn");
}

// Nowhere to write: the job still completes, and the user reads once that the choices will not be kept.
TEST_F(LocalConfiguracoes, NenhumLugarGravavelEAvisadoUmaVez) {
    fs::permissions(programa_.Caminho(), kLeitura);
    fs::permissions(casa_.Caminho(), kLeitura);
    const ExecucaoXrazq execucao = Varrer();
    EXPECT_EQ(execucao.resultado, 0);
    EXPECT_EQ(execucao.Coluna("Periodo").size(), 2u);
    EXPECT_EQ(execucao.erros, "Não foi possível gravar o arquivo '" + IniDoUsuario().string() +
                                  "'.\n\nAs pastas e os arquivos escolhidos nesta execução não serão lembrados na próxima.\n");
    EXPECT_FALSE(fs::exists(IniAoLado()));
}

}  // namespace
}  // namespace zq
