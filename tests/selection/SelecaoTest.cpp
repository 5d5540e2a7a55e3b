// The selection filter and the reasons of the declarations left out, through the command line, with today
// fixed at 15/06/2018.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "selection/Declaracoes.h"
#include "selection/Xrazq.h"

#include "support/NomesDeCasos.h"

namespace zq {
namespace {

namespace fs = std::filesystem;
using namespace zq::teste;

// Each reason starts with one capitalised sentence, and every further failed check is appended as
// an " e ..." clause. The clauses follow the order type, period, purpose, regime, so a declaration
// failing type, period and purpose reads kTipoErrado + kEPeriodo + kEFinalidade.
const std::string kTipoErrado = "Declaração não é do tipo selecionado para a transmissão";
const std::string kPeriodo = "Período não é igual ao selecionado para a transmissão";
const std::string kEPeriodo = " e o período não é igual ao selecionado para a transmissão";
const std::string kEFinalidade = " e a finalidade não é igual a selecionada para a transmissão";
const std::string kRegime = "O regime não é igual ao selecionado para a transmissão";
const std::string kERegime = " e o regime não é igual ao selecionado para a transmissão";

// One declaration of each kind, two of them later than today.
class Selecao : public testing::Test {
protected:
    // Six declarations with distinct inscrições. With today at 2018-06, d (2018-07) and e (2019)
    // lie in the future. Fields left out take DeclaracaoTeste's defaults, and the expectations
    // below depend on them.
    void SetUp() override {
        Incluir("a.zip", {.inscricao = "161111110", .periodo = "201512"});
        Incluir("b.zip", {.inscricao = "162222220", .periodo = "201512", .regime = Regime::Simples});
        Incluir("c.zip", {.inscricao = "163333330", .periodo = "201401", .finalidade = '2', .regime = Regime::DadosAnuais});
        Incluir("d.zip", {.inscricao = "164444440", .periodo = "201807"});
        Incluir("e.zip", {.inscricao = "165555550", .periodo = "201901", .regime = Regime::DadosAnuais});
        Incluir("f.zip", {.inscricao = "166666660", .periodo = "201603", .finalidade = '2', .regime = Regime::Epp});
    }

    // Writes one media file, holding the declaration's bytes as its text, into midias_, the folder
    // every command of this fixture scans. A test may call it after SetUp to add a further
    // declaration.
    void Incluir(const std::string& nome, const DeclaracaoTeste& declaracao) {
        MidiaTeste midia;
        midia.txt = declaracao.Bytes();
        GravarMidia(midias_ / nome, midia);
    }

    ExecucaoXrazq Executar(const std::string& comando, std::vector<std::string> opcoes) {
        // The arguments become the command, then the media folder, then the options. The vector is
        // taken by value so it can be prefixed here.
        opcoes.insert(opcoes.begin(), {comando, midias_.Caminho().string()});
        return Xrazq(opcoes, temporaria_.Caminho());
    }

    // Inscrição -> reasons.
    std::map<std::string, std::string> Motivos(const std::vector<std::string>& opcoes) {
        const ExecucaoXrazq execucao = Executar("motivos", opcoes);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can only be used in
        // functions returning void, and this one returns the map.
        EXPECT_EQ(execucao.resultado, 0) << execucao.erros;
        std::map<std::string, std::string> motivos;
        // Keyed by inscrição, so a second line for the same inscrição overwrites the first, and
        // count() on the result is never above one.
        for (const auto& linha : execucao.Linhas()) motivos[linha.at("inscricao")] = linha.at("mensagem");
        return motivos;
    }

    std::vector<std::string> Selecionadas(const std::vector<std::string>& opcoes) {
        const ExecucaoXrazq execucao = Executar("selecionar", opcoes);
        EXPECT_EQ(execucao.resultado, 0) << execucao.erros;
        return execucao.Coluna("Inscricao");
    }

    PastaTeste midias_;
    PastaTeste temporaria_;
};

// With no filter, a, b, c and f are selected. d (2018-07) is after the current month and e is a
// Dados Anuais of 2019, so only those two appear among the reasons, d with an empty reason.
TEST_F(Selecao, PeriodoVazioSelecionaTodosOsTiposERegimesAteOMesCorrente) {
    const ExecucaoXrazq execucao = Executar("selecionar", {});
    ASSERT_EQ(execucao.resultado, 0) << execucao.erros;
    // Only the ends of the header are checked, so columns between them can change without
    // affecting this test.
    EXPECT_TRUE(execucao.Cabecalho().ends_with("\tCrcTxt\tcodRegApuracao\tdescRegApuracao")) << execucao.Cabecalho();
    EXPECT_TRUE(execucao.Cabecalho().starts_with("ArquivoTxt\tInscricao\t")) << execucao.Cabecalho();
    EXPECT_EQ(execucao.Coluna("Inscricao"), (std::vector<std::string>{"161111110", "162222220", "163333330", "166666660"}));
    // c is Dados Anuais and gets an empty regime description.
    EXPECT_EQ(execucao.Coluna("descRegApuracao"), (std::vector<std::string>{"NORMAL", "SIMPLES NACIONAL", "", "EPP"}));

    // Without a period the period reason is not written; the type still is.
    EXPECT_EQ(Motivos({}), (std::map<std::string, std::string>{{"164444440", ""}, {"165555550", kTipoErrado}}));
}

TEST_F(Selecao, GimDeUmPeriodoRegimeNormalSomenteNormais) {
    // Only a passes every check: it is a GIM of December 2015 with regime 1 and purpose N.
    const std::vector<std::string> filtro = {"--tipo", "gim", "--periodo", "2015-12", "--regime", "1", "--finalidades", "N"};
    EXPECT_EQ(Selecionadas(filtro), (std::vector<std::string>{"161111110"}));
    // b fails only the regime. c (Dados Anuais, 2014, purpose '2') fails type, period and purpose.
    // d fails the period. e fails type and period. f (2016-03, purpose '2', EPP) fails period,
    // purpose and regime.
    EXPECT_EQ(Motivos(filtro), (std::map<std::string, std::string>{
                                   {"162222220", kRegime},
                                   {"163333330", kTipoErrado + kEPeriodo + kEFinalidade},
                                   {"164444440", kPeriodo},
                                   {"165555550", kTipoErrado + kEPeriodo},
                                   {"166666660", kPeriodo + kEFinalidade + kERegime},
                               }));
}

TEST_F(Selecao, ColunasDosMotivos) {
    const ExecucaoXrazq execucao =
        Executar("motivos", {"--tipo", "gim", "--periodo", "2015-12", "--regime", "3", "--finalidades", "N,R"});
    ASSERT_EQ(execucao.resultado, 0) << execucao.erros;
    // tpRegime holds the regime as a number and descRegime holds its name.
    EXPECT_EQ(execucao.Cabecalho(),
              "inscricao\tperiodo\tfinalidade\trazaoSocial\ttpDeclaracao\ttpRegime\tdescRegime\tmensagem");
    const auto linhas = execucao.Linhas();
    // Six declarations give five rows, so exactly one passes this filter.
    ASSERT_EQ(linhas.size(), 5u);
    // a's regime 1, "Normal", differs from the requested 3, so its only reason is kRegime.
    EXPECT_EQ(linhas[0], (std::map<std::string, std::string>{{"inscricao", "161111110"},
                                                             {"periodo", "2015-12"},
                                                             {"finalidade", "N"},
                                                             {"razaoSocial", "DISTRIBUIDORA DE ALIMENTOS EXEMPLO"},
                                                             {"tpDeclaracao", "GIM"},
                                                             {"tpRegime", "1"},
                                                             {"descRegime", "Normal"},
                                                             {"mensagem", kRegime}}));
    // A Dados Anuais row carries regime "0" and an empty description.
    EXPECT_EQ(linhas[1].at("tpDeclaracao"), "Dados Anuais");
    EXPECT_EQ(linhas[1].at("tpRegime"), "0");
    EXPECT_EQ(linhas[1].at("descRegime"), "");
    EXPECT_EQ(linhas[4].at("descRegime"), "EPP");
}

TEST_F(Selecao, AnoDeDadosAnuaisPulaOTesteDeTipoERegime) {
    // c alone is selected: a Dados Anuais of 2014 whose purpose '2' is accepted under R.
    EXPECT_EQ(Selecionadas({"--tipo", "da", "--periodo", "2014", "--finalidades", "R"}),
              (std::vector<std::string>{"163333330"}));
    // A Dados Anuais year later than the current one is never selected.
    EXPECT_EQ(Selecionadas({"--tipo", "da", "--periodo", "2019"}), std::vector<std::string>{});
    // Without a period every type within the current year: a month of this year sorts after the year alone.
    EXPECT_EQ(Selecionadas({"--tipo", "da"}),
              (std::vector<std::string>{"161111110", "162222220", "163333330", "166666660"}));
}

TEST_F(Selecao, PeriodoPosteriorAoMesCorrenteNuncaSelecionado) {
    // 2018-07 is one month past the fixed today, so d is refused with the plain period reason even
    // though its period matches exactly.
    EXPECT_EQ(Selecionadas({"--periodo", "2018-07"}), std::vector<std::string>{});
    EXPECT_EQ(Motivos({"--periodo", "2018-07"}).at("164444440"), kPeriodo);
}

TEST_F(Selecao, SeparadorSozinhoContaComoPeriodoVazio) {
    // A period made only of the separator and blanks behaves like no --periodo at all.
    EXPECT_EQ(Selecionadas({"--periodo", " - "}), Selecionadas({}));
}

TEST_F(Selecao, SemPeriodoABuscaIgnoraOPeriodo) {
    // The same inscrição and purpose as a selected declaration, in a later period: not listed.
    Incluir("g.zip", {.inscricao = "161111110", .periodo = "201807"});
    EXPECT_EQ(Motivos({}).count("161111110"), 0u);
    // Once a period is given, the inscrição appears among the reasons again.
    EXPECT_EQ(Motivos({"--periodo", "2015-12"}).count("161111110"), 1u);
}

TEST(LinhaDeComando, VersaoDoPrograma) {
    PastaTeste temporaria;
    // --versao alone exits 0 and prints four dot-separated numbers followed by a newline.
    const ExecucaoXrazq execucao = Xrazq({"--versao"}, temporaria.Caminho());
    EXPECT_EQ(execucao.resultado, 0);
    EXPECT_THAT(execucao.saida, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

class UsoErrado : public testing::TestWithParam<std::vector<std::string>> {};

// Every misuse exits with 2, prints nothing on stdout, and writes the program name and the usage
// text on stderr.
TEST_P(UsoErrado, SaiComDoisEOTextoDeUso) {
    PastaTeste temporaria;
    const ExecucaoXrazq execucao = Xrazq(GetParam(), temporaria.Caminho());
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_EQ(execucao.saida, "");
    EXPECT_TRUE(execucao.erros.starts_with("xrazq: ")) << execucao.erros;
    EXPECT_NE(execucao.erros.find("uso: xrazq"), std::string::npos);
}

// The cases are: no arguments, an unknown command, varrer with no folder or with two, varrer given
// --tipo, type "anual", regime 7, purpose X, --periodo without a value, --todas with a value, and
// --versao with an argument. NomePeloValor names each case by its index and its words.
INSTANTIATE_TEST_SUITE_P(
    Argumentos, UsoErrado,
    testing::Values(std::vector<std::string>{}, std::vector<std::string>{"abrir", "x"},
                    std::vector<std::string>{"varrer"}, std::vector<std::string>{"varrer", "a", "b"},
                    std::vector<std::string>{"varrer", "x", "--tipo", "gim"},
                    std::vector<std::string>{"selecionar", "x", "--tipo", "anual"},
                    std::vector<std::string>{"selecionar", "x", "--regime", "7"},
                    std::vector<std::string>{"motivos", "x", "--finalidades", "N,X"},
                    std::vector<std::string>{"motivos", "x", "--periodo"},
                    std::vector<std::string>{"selecionar", "x", "--todas", "1"},
                    std::vector<std::string>{"--versao", "x"}),
                         zq::teste::NomePeloValor());

}  // namespace
}  // namespace zq
