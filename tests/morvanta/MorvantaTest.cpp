// The critique of many declarations through morvanta's command line, against the host stand-in's reports.

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Cp1252.h"
#include "support/DeclaracaoHost.h"
#include "support/DeclaracaoMensal.h"
#include "support/JsonTeste.h"
#include "support/Morvanta.h"
#include "support/Projeto.h"
#include "support/Registros88.h"

namespace zq::teste {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Tab-separated header that the table output must print above its rows; the row fields are read
// back by these column names.
const std::string kCabecalho = "Arquivo\tCnpj\tInscricao\tPeriodo\tResultado\tRejeicoes\tAdvertencias\tAvisos\tRelatorio";
// Every misuse case in UsoIncorretoTest must print this usage line on the error stream.
const std::string kUso = "uso: morvanta criticar ENTRADA...";

// One message of a report: its list ("rejeicao", "aviso", "advertencia") and its text, UTF-8, lines joined by "\n".
using Mensagem = std::pair<std::string, std::string>;

// What a report says: the count under each heading and its numbered messages in order.
struct RelatorioLido {
    // Each heading starts at 0, so a report that lacks a heading still yields a count for it and
    // the tests' at() lookups find all three keys.
    std::map<std::string, long long> contagens{{"rejeicao", 0}, {"aviso", 0}, {"advertencia", 0}};
    std::vector<Mensagem> mensagens;
};

// A message opens with three spaces, at least three digits and " - ": "   001 - Texto" stops i at
// 6 and matches, while "   12 - x" stops at 5 and is read as a continuation line; compare at i ==
// size fails rather than throws.
bool InicioDeMensagem(const std::string& linha) {
    if (!linha.starts_with("   ")) return false;
    std::size_t i = 3;
    while (i < linha.size() && linha[i] >= '0' && linha[i] <= '9') ++i;
    return i >= 6 && linha.compare(i, 3, " - ") == 0;
}

// Converts the report to UTF-8 and walks its CRLF lines. A heading sets the current list and its
// count. The first separator after it opens that list's message block and the next one closes it.
// Inside a block, numbered lines start messages and other lines are appended to the last one.
RelatorioLido LerRelatorio(const std::string& relatorioCp1252) {
    const std::string texto = Cp1252ParaUtf8(relatorioCp1252);
    const std::vector<std::pair<std::string, std::string>> titulos = {
        {"REJEIÇÕES ENCONTRADAS: ", "rejeicao"},
        {"TOTAL DE AVISOS: ", "aviso"},
        {"TOTAL DE ADVERTÊNCIAS ENCONTRADAS: ", "advertencia"}};
    // The separator is 80 characters: "<", 78 dashes and ">".
    const std::string separador = "<" + std::string(78, '-') + ">";
    RelatorioLido lido;
    std::string lista;
    bool nasMensagens = false;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        // Only CRLF ends a line, so a lone LF stays inside the line's text.
        const auto fim = texto.find("\r\n", inicio);
        const std::string linha = texto.substr(inicio, fim - inicio);
        // Without a further CRLF, fim is npos and the substr above takes the rest of the text, so
        // the last line is read even when it has no terminator.
        inicio = fim == std::string::npos ? texto.size() : fim + 2;
        bool titulo = false;
        for (const auto& [prefixo, nome] : titulos) {
            if (linha.starts_with(prefixo)) {
                lista = nome;
                // std::stoll skips leading blanks and stops at the first non-digit after the
                // number.
                lido.contagens[nome] = std::stoll(linha.substr(prefixo.size()));
                // A heading closes any open block, so the next separator opens the block of the
                // new list and not of the old one.
                nasMensagens = false;
                titulo = true;
            }
        }
        if (titulo) continue;
        if (linha == separador) {
            // Heading, separator, messages, separator: the first separator sets nasMensagens to
            // true and the second sets it to false and clears lista. A third separator then finds
            // lista empty and opens nothing until another heading.
            nasMensagens = !lista.empty() && !nasMensagens;
            if (!nasMensagens) lista.clear();
            continue;
        }
        if (!nasMensagens) continue;
        if (InicioDeMensagem(linha)) {
            lido.mensagens.emplace_back(lista, linha.substr(linha.find(" - ") + 3));
        } else if (!lido.mensagens.empty()) {
            lido.mensagens.back().second += "\n" + linha;
        }
    }
    return lido;
}

// Splits on '\n' with getline; a trailing newline adds no empty element and empty text gives none,
// so the sizes count printed lines.
std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::istringstream entrada(texto);
    for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
    return linhas;
}

// Keeps the array order of "mensagens", so the result compares directly with
// RelatorioLido::mensagens.
std::vector<Mensagem> MensagensJson(const ValorJson& objeto) {
    std::vector<Mensagem> mensagens;
    for (const auto& mensagem : objeto["mensagens"].Itens()) {
        mensagens.emplace_back(mensagem["lista"].Texto(), mensagem["texto"].Texto());
    }
    return mensagens;
}

// A declaration with the three lists: a line too long quoting blanks, quotes and a backslash (rejection), the
// missing receipt of a delivery before 05/2011 (notice) and the accountant's e-mail (warning).
std::string DeclaracaoComTresListas() {
    Registro10 registro10;
    registro10.periodo = "201103";
    Registro8805 contador;
    contador.email = "contadora@www.exemplo.com.br";
    std::vector<std::string> linhas = {registro10.Linha(), Registro88("01"), contador.Linha(),
                                       Linha126("51 \"aspas\"\ttab\\barra") + "SOBRA"};
    // The loop runs over the vector Registros90 returns, built from the four lines before it, so
    // pushing into linhas cannot disturb it.
    for (auto& linha : Registros90(linhas)) linhas.push_back(std::move(linha));
    return Arquivo(linhas);
}

// Fixture that runs morvanta with a work folder inside pasta_ and files written there, and
// compares against the host's own run of each file.
class MorvantaTest : public DeclaracaoHostTest {
protected:
    void SetUp() override {
        DeclaracaoHostTest::SetUp();
        // Created before any run because fs::is_empty in TearDown throws when the path does not
        // exist.
        fs::create_directories(temporaria_);
    }
    void TearDown() override {
        // No run leaves its work folder, or the critiques theirs, behind it.
        EXPECT_TRUE(fs::is_empty(temporaria_)) << "restos em " << temporaria_;
        DeclaracaoHostTest::TearDown();
    }

    // Prepends the command so tests pass only entries and options; relative names such as
    // "exemplo.txt" refer to files Gravar put under pasta_, the folder passed as Morvanta's second
    // argument.
    ExecucaoXrazq Executar(std::vector<std::string> argumentos) {
        argumentos.insert(argumentos.begin(), "criticar");
        return Morvanta(argumentos, pasta_.Caminho(), temporaria_);
    }
    // Creates parent folders, so nested names like "lote/sub/d.txt" can be written directly.
    fs::path Gravar(const std::string& nome, const std::string& conteudo) {
        const fs::path arquivo = pasta_ / nome;
        fs::create_directories(arquivo.parent_path());
        GravarArquivo(arquivo, conteudo);
        return arquivo;
    }
    fs::path Copiar(const fs::path& origem, const std::string& nome) { return Gravar(nome, LerArquivo(origem)); }
    // The report of the host stand-in for the file, under the same path.
    std::string RelatorioDoHost(const fs::path& arquivo, int* resultado = nullptr) {
        // Each call overwrites pasta_/host.txt and reads it back at once, so two calls never see
        // each other's report.
        const auto execucao = CriticarComHost(arquivo, pasta_ / "host.txt");
        if (resultado) *resultado = execucao.resultado;
        return LerArquivo(pasta_ / "host.txt");
    }

    // Lives inside pasta_, so whatever a run leaves there is found by TearDown's check.
    fs::path temporaria_ = pasta_ / "tmp-morvanta";
};

// Each declaration through morvanta and through the host: same report bytes and result, the table's counts
// those of the report, the JSON's messages the report's.
struct CasoDeclaracao {
    // Also the suffix of the test's name.
    const char* nome;
    // A function rather than text, so project files are read when each test runs and not during
    // static initialization.
    std::function<std::string()> conteudo;
};

class MesmoQueOHostTest : public MorvantaTest, public testing::WithParamInterface<CasoDeclaracao> {};

TEST_P(MesmoQueOHostTest, RelatorioResultadoContagensEMensagensDoHost) {
    const fs::path entrada = Gravar("entrada/declaracao.txt", GetParam().conteudo());
    int resultadoHost = -1;
    const std::string relatorioHost = RelatorioDoHost(entrada, &resultadoHost);
    const RelatorioLido lido = LerRelatorio(relatorioHost);

    const auto tabela = Executar({entrada.string(), "--relatorios", "rel"});
    // Header plus exactly one row for the single entry.
    ASSERT_THAT(Linhas(tabela.saida), testing::SizeIs(2)) << tabela.saida << tabela.erros;
    // Morvanta exits with 1 when the host's result is 2, and with 0 otherwise.
    EXPECT_EQ(tabela.resultado, resultadoHost == 2 ? 1 : 0) << tabela.erros;
    // The saved report must match the host's byte for byte, CP1252 and CRLF included.
    EXPECT_EQ(LerArquivo(pasta_ / "rel" / "declaracao.critica.txt"), relatorioHost);
    const auto linha = tabela.Linhas().at(0);
    EXPECT_EQ(linha.at("Arquivo"), entrada.string());
    EXPECT_EQ(linha.at("Resultado"), std::to_string(resultadoHost));
    EXPECT_EQ(linha.at("Rejeicoes"), std::to_string(lido.contagens.at("rejeicao")));
    EXPECT_EQ(linha.at("Avisos"), std::to_string(lido.contagens.at("aviso")));
    EXPECT_EQ(linha.at("Advertencias"), std::to_string(lido.contagens.at("advertencia")));
    EXPECT_EQ(linha.at("Relatorio"), "rel/declaracao.critica.txt");

    // With --json the output is one line per entry and no header.
    const auto json = Executar({entrada.string(), "--json"});
    ASSERT_THAT(Linhas(json.saida), testing::SizeIs(1)) << json.saida;
    const ValorJson objeto = LeitorJson::Ler(json.saida);
    EXPECT_EQ(objeto["arquivo"].Texto(), entrada.string());
    EXPECT_EQ(objeto["resultado"].Numero(), resultadoHost);
    EXPECT_EQ(objeto["rejeicoes"].Numero(), lido.contagens.at("rejeicao"));
    EXPECT_EQ(objeto["avisos"].Numero(), lido.contagens.at("aviso"));
    EXPECT_EQ(objeto["advertencias"].Numero(), lido.contagens.at("advertencia"));
    // No --relatorios was given, so no report path is written.
    EXPECT_EQ(objeto["relatorio"].Texto(), "");
    EXPECT_EQ(MensagensJson(objeto), lido.mensagens);
    // The host's report is not parsed for these fields, so the JSON is checked against the table
    // row instead.
    EXPECT_EQ(objeto["cnpj"].Texto(), linha.at("Cnpj"));
    EXPECT_EQ(objeto["inscricao"].Texto(), linha.at("Inscricao"));
    EXPECT_EQ(objeto["periodo"].Texto(), linha.at("Periodo"));
}

// Captures the relative path by value, so the lambda outlives its argument.
std::function<std::string()> DoProjeto(const std::string& caminho) {
    return [caminho] { return LerArquivo(PastaProjeto() / caminho); };
}

const std::vector<CasoDeclaracao> kDeclaracoes = {
    {"Exemplo", DoProjeto("examples/gim-mensal-201705.txt")},
    {"ExemploComDetalhes", DoProjeto("examples/gim-mensal-detalhes-201705.txt")},
    {"ComRejeicoes", DoProjeto("tests/windows/dados/gim-com-rejeicoes.txt")},
    {"TresListas", DeclaracaoComTresListas},
    {"OutroEstado54e75", DoProjeto("tests/record-model/dados/purchases-54-75-sp.txt")},
    {"OutroEstado60", DoProjeto("tests/record-model/dados/fiscal-printer-60-sp.txt")},
    {"Vazio", [] { return std::string(); }},
    {"SemQuebraDeLinhaCr", [] { return std::string("10\n88\n90\n"); }},
};

// The case name becomes the test name, so each nome must stay a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(Declaracoes, MesmoQueOHostTest, testing::ValuesIn(kDeclaracoes),
                         [](const testing::TestParamInfo<CasoDeclaracao>& caso) { return std::string(caso.param.nome); });

// A process critiques several declarations in turn: whatever one critique leaves behind must not reach the next,
// so each report is the host's, whichever declarations came before it in the same process.
TEST_F(MorvantaTest, CriticasSeguidasNoMesmoProcessoDaoORelatorioDoHost) {
    // Three rounds over the eight cases give 24 files. Each name carries its round prefix, so
    // every stem is distinct and no report gets a number.
    std::vector<fs::path> entradas;
    for (const char* rodada : {"a", "b", "c"}) {
        for (const auto& caso : kDeclaracoes) {
            entradas.push_back(Gravar(std::string("lote/") + rodada + "-" + caso.nome + ".txt", caso.conteudo()));
        }
    }
    // -j 1 puts every critique in one process, in order, which is the point of the test.
    const auto lote = Executar({(pasta_ / "lote").string(), "--relatorios", "rel", "-j", "1"});
    // 24 rows plus the header give 25 lines.
    ASSERT_THAT(Linhas(lote.saida), testing::SizeIs(entradas.size() + 1)) << lote.erros;
    for (const auto& entrada : entradas) {
        EXPECT_EQ(LerArquivo(pasta_ / "rel" / (entrada.stem().string() + ".critica.txt")),
                  RelatorioDoHost(entrada))
            << entrada;
    }
}

TEST_F(MorvantaTest, ExemplosSaoLimposComOContribuinteDoRegistro10) {
    const auto execucao = Executar({(PastaProjeto() / "examples/gim-mensal-201705.txt").string(),
                                    (PastaProjeto() / "examples/gim-mensal-detalhes-201705.txt").string()});
    EXPECT_EQ(execucao.resultado, 0) << execucao.erros;
    // Only a header has no column lookup; the rows are checked through it below.
    EXPECT_EQ(execucao.Cabecalho(), kCabecalho);
    ASSERT_EQ(execucao.Linhas().size(), 2u);
    for (const auto& linha : execucao.Linhas()) {
        EXPECT_EQ(linha.at("Cnpj"), "12345678000195");
        EXPECT_EQ(linha.at("Inscricao"), "161234569");
        EXPECT_EQ(linha.at("Periodo"), "2017-05");
        EXPECT_EQ(linha.at("Resultado"), "0");
        // Concatenating the three counts checks that each is "0" in one comparison.
        EXPECT_EQ(linha.at("Rejeicoes") + linha.at("Advertencias") + linha.at("Avisos"), "000");
        EXPECT_EQ(linha.at("Relatorio"), "");
    }
    EXPECT_EQ(execucao.erros, "");
}

TEST_F(MorvantaTest, DeclaracaoComTresListasSaiComUm) {
    const fs::path entrada = Gravar("tres-listas.txt", DeclaracaoComTresListas());
    const auto execucao = Executar({entrada.string()});
    EXPECT_EQ(execucao.resultado, 1);
    const auto linha = execucao.Linhas().at(0);
    // The fixture really has the three lists.
    EXPECT_NE(linha.at("Rejeicoes"), "0");
    EXPECT_NE(linha.at("Avisos"), "0");
    EXPECT_NE(linha.at("Advertencias"), "0");
}

// The batch exits with 3 when an entry cannot be read; that entry's row shows 1 and the other
// entries are still criticized.
TEST_F(MorvantaTest, EntradasQueNaoSeLeemTemSuaLinhaComUmEOLoteSegue) {
    const fs::path exemplo = Copiar(PastaProjeto() / "examples/gim-mensal-201705.txt", "exemplo.txt");
    fs::create_directories(pasta_ / "sem-txt");
    Gravar("sem-txt/notas.dat", "x");
    const auto execucao = Executar({"nao-existe.txt", "exemplo.txt", "sem-txt", "--relatorios", "rel"});
    // nao-existe.txt does not exist and sem-txt holds only a .dat file, so both are rows that were
    // not criticized.
    EXPECT_EQ(execucao.resultado, 3);
    EXPECT_THAT(execucao.Coluna("Arquivo"), ElementsAre("nao-existe.txt", "exemplo.txt", "sem-txt"));
    EXPECT_THAT(execucao.Coluna("Resultado"), ElementsAre("1", "0", "1"));
    EXPECT_THAT(execucao.Coluna("Rejeicoes"), ElementsAre("0", "0", "0"));
    EXPECT_THAT(execucao.Coluna("Relatorio"), ElementsAre("", "rel/exemplo.critica.txt", ""));
    EXPECT_THAT(execucao.erros, HasSubstr("nao-existe.txt: Arquivo inexistente."));
    EXPECT_THAT(execucao.erros, HasSubstr("sem-txt: A pasta não tem arquivos .txt."));
    // An entry that could not be read gets no report file.
    EXPECT_FALSE(fs::exists(pasta_ / "rel" / "nao-existe.critica.txt"));
}

TEST_F(MorvantaTest, ArquivoSemPermissaoDeLeitura) {
    // Root ignores permission bits, so the file would still be readable.
    if (::geteuid() == 0) GTEST_SKIP() << "root lê qualquer arquivo";
    const fs::path entrada = Copiar(PastaProjeto() / "examples/gim-mensal-201705.txt", "fechado.txt");
    // Removes every permission bit, including the owner's read.
    fs::permissions(entrada, fs::perms::none);
    const auto execucao = Executar({"fechado.txt"});
    EXPECT_EQ(execucao.resultado, 3);
    EXPECT_THAT(execucao.Coluna("Resultado"), ElementsAre("1"));
    EXPECT_THAT(execucao.erros, HasSubstr("fechado.txt: Sem permissão para ler o arquivo."));
}

TEST_F(MorvantaTest, PastaDaSeusTxtEmOrdemDeNomeSemSubpastas) {
    const std::string exemplo = LerArquivo(PastaProjeto() / "examples/gim-mensal-201705.txt");
    // Extensions are matched whatever their case; notas.dat, the subfolder file and the folder
    // named pasta.txt below are left out.
    for (const char* nome : {"lote/c.Txt", "lote/A.TXT", "lote/b.txt", "lote/notas.dat", "lote/sub/d.txt", "z.txt"}) {
        Gravar(nome, exemplo);
    }
    fs::create_directories(pasta_ / "lote" / "pasta.txt");
    const auto execucao = Executar({"z.txt", "lote"});
    EXPECT_EQ(execucao.resultado, 0) << execucao.erros;
    // The explicit z.txt keeps its argument position before the folder's files.
    EXPECT_THAT(execucao.Coluna("Arquivo"), ElementsAre("z.txt", "lote/A.TXT", "lote/b.txt", "lote/c.Txt"));
}

TEST_F(MorvantaTest, UmOuDoisProcessosImprimemOMesmo) {
    Copiar(PastaProjeto() / "examples/gim-mensal-201705.txt", "a/exemplo.txt");
    Copiar(PastaProjeto() / "tests/windows/dados/gim-com-rejeicoes.txt", "a/rejeicoes.txt");
    Gravar("a/vazio.txt", "");
    Copiar(PastaProjeto() / "examples/gim-mensal-detalhes-201705.txt", "a/detalhes.txt");
    Gravar("b/outro.txt", DeclaracaoComTresListas());
    for (const bool json : {false, true}) {
        std::vector<std::string> argumentos = {"a", "nao-existe.txt", "b/outro.txt", "a/rejeicoes.txt"};
        if (json) argumentos.push_back("--json");
        const auto com = [&](std::vector<std::string> processos) {
            auto todos = argumentos;
            todos.insert(todos.end(), processos.begin(), processos.end());
            return Executar(todos);
        };
        const auto um = com({"-j", "1"});
        const auto dois = com({"-j", "2"});
        // The value of -j can also be attached to the option.
        const auto quatro = com({"-j4"});
        // 3 because nao-existe.txt cannot be read.
        EXPECT_EQ(um.resultado, 3);
        // Folder "a" gives four files; nao-existe.txt, b/outro.txt and a/rejeicoes.txt add three
        // more, a/rejeicoes.txt counting twice, so there are 7 rows, plus a header in table mode.
        EXPECT_THAT(Linhas(um.saida), testing::SizeIs(json ? 7 : 8));
        EXPECT_EQ(dois.saida, um.saida);
        EXPECT_EQ(quatro.saida, um.saida);
        EXPECT_EQ(dois.resultado, um.resultado);
        EXPECT_EQ(dois.erros, um.erros);
    }
}

// The batch unpacks the reference package once; without one beside the program, each critique still fails as
// the host's call does, with the host's report.
TEST_F(MorvantaTest, SemPacoteDeReferenciaCadaCriticaTemORelatorioDoHost) {
    // The space in the folder name is kept on purpose, so the program's path reaches the critique
    // intact.
    const fs::path binarios = pasta_ / "bin sem pacote";
    fs::create_directories(binarios);
    // Program, host and library are copied, but nothing else from PastaBinarios.
    for (const char* programa : {"morvanta", "ValidadorSintegra2018", "libMorvanta.so"}) {
        fs::copy_file(PastaBinarios() / programa, binarios / programa);
    }
    const fs::path exemplo = Copiar(PastaProjeto() / "examples/gim-mensal-201705.txt", "exemplo.txt");
    const fs::path rejeicoes = Copiar(PastaProjeto() / "tests/windows/dados/gim-com-rejeicoes.txt", "rejeicoes.txt");

    const auto lote = Morvanta({"criticar", exemplo.string(), rejeicoes.string(), "--relatorios", "rel", "-j", "2"},
                               pasta_.Caminho(), temporaria_, binarios);
    // Each host call gives 2, which maps to morvanta's 1.
    EXPECT_EQ(lote.resultado, 1) << lote.erros;
    for (const auto& entrada : {exemplo, rejeicoes}) {
        const auto host = ExecutarHost((binarios / "ValidadorSintegra2018").string(), entrada, pasta_ / "host.txt");
        EXPECT_EQ(host.resultado, 2);
        const std::string relatorio = LerArquivo(pasta_ / "host.txt");
        EXPECT_THAT(relatorio, HasSubstr("Morvanta.cri"));
        EXPECT_EQ(LerArquivo(pasta_ / "rel" / (entrada.stem().string() + ".critica.txt")), relatorio);
    }
}

// 1 when any criticized entry has rejections and every entry was criticized; 0 when none has
// rejections.
TEST_F(MorvantaTest, SemEntradaNaoCriticadaSaiComUmQuandoAlgumaTemRejeicoes) {
    Copiar(PastaProjeto() / "examples/gim-mensal-201705.txt", "exemplo.txt");
    Copiar(PastaProjeto() / "tests/windows/dados/gim-com-rejeicoes.txt", "rejeicoes.txt");
    EXPECT_EQ(Executar({"exemplo.txt", "rejeicoes.txt"}).resultado, 1);
    EXPECT_EQ(Executar({"exemplo.txt"}).resultado, 0);
}

// Report names collide: the second "decl" gets -2 and "DECL" gets -3, so the stem is matched
// regardless of case and keeps its own case. Then "decl-2" finds decl-2 taken and becomes
// decl-2-2. The nested folder is created.
TEST_F(MorvantaTest, RelatoriosDeMesmoNomeGanhamNumeroEAPastaECriada) {
    const std::string exemplo = LerArquivo(PastaProjeto() / "examples/gim-mensal-201705.txt");
    Gravar("um/decl.txt", exemplo);
    Gravar("dois/decl.txt", exemplo);
    Gravar("tres/DECL.txt", exemplo);
    Gravar("decl-2.txt", exemplo);
    const auto execucao = Executar({"um/decl.txt", "dois/decl.txt", "tres/DECL.txt", "decl-2.txt", "--relatorios",
                                    "novos/relatorios"});
    EXPECT_EQ(execucao.resultado, 0) << execucao.erros;
    EXPECT_THAT(execucao.Coluna("Relatorio"),
                ElementsAre("novos/relatorios/decl.critica.txt", "novos/relatorios/decl-2.critica.txt",
                            "novos/relatorios/DECL-3.critica.txt", "novos/relatorios/decl-2-2.critica.txt"));
    for (const auto& relatorio : execucao.Coluna("Relatorio")) {
        // Reports are CP1252, so they are converted before searching for text.
        EXPECT_THAT(Cp1252ParaUtf8(LerArquivo(pasta_ / relatorio)), HasSubstr("realizada com sucesso!")) << relatorio;
    }
}

// The entry sits in a subfolder, and its name has accents, spaces, both quote kinds and a
// backslash.
TEST_F(MorvantaTest, NomesComAcentosEspacosEAspasChegamIntactosACritica) {
    const std::string nome = "março de 2017/declaração \"nº 1\" 'retificada' \\ ação.txt";
    Copiar(PastaProjeto() / "tests/windows/dados/gim-com-rejeicoes.txt", nome);
    const auto execucao = Executar({nome, "--relatorios", "relatórios"});
    EXPECT_EQ(execucao.resultado, 1) << execucao.erros;
    EXPECT_THAT(execucao.Coluna("Arquivo"), ElementsAre(nome));
    // Only the stem is kept in the report name; the entry's folder "março de 2017" is dropped.
    const std::string relatorio = "relatórios/declaração \"nº 1\" 'retificada' \\ ação.critica.txt";
    EXPECT_THAT(execucao.Coluna("Relatorio"), ElementsAre(relatorio));
    // The report names the entry exactly as it was given, ending with CRLF.
    EXPECT_THAT(Cp1252ParaUtf8(LerArquivo(pasta_ / relatorio)), HasSubstr("Arquivo analisado: " + nome + "\r\n"));
}

TEST_F(MorvantaTest, RelatorioQueNaoSeGravaEhDito) {
    Copiar(PastaProjeto() / "examples/gim-mensal-201705.txt", "exemplo.txt");
    // A folder where the report file should go.
    fs::create_directories(pasta_ / "rel" / "exemplo.critica.txt");
    const auto execucao = Executar({"exemplo.txt", "--relatorios", "rel"});
    // The critique itself gives 0, but failing to write its report makes the batch exit with 3.
    EXPECT_EQ(execucao.resultado, 3);
    EXPECT_THAT(execucao.Coluna("Resultado"), ElementsAre("0"));
    EXPECT_THAT(execucao.Coluna("Relatorio"), ElementsAre(""));
    EXPECT_THAT(execucao.erros, HasSubstr("exemplo.txt: Relatório não gravado: "));
}

// argumentos is passed whole, without "criticar" prepended, so a missing or unknown command can be
// tested.
struct CasoUso {
    const char* nome;
    std::vector<std::string> argumentos;
    std::string motivo;
};

class UsoIncorretoTest : public MorvantaTest, public testing::WithParamInterface<CasoUso> {};

TEST_P(UsoIncorretoTest, SaiComDoisEOUso) {
    // Calls Morvanta directly instead of Executar, which would add the command.
    const auto execucao = Morvanta(GetParam().argumentos, pasta_.Caminho(), temporaria_);
    EXPECT_EQ(execucao.resultado, 2);
    // A usage error prints nothing on standard output, not even the header.
    EXPECT_EQ(execucao.saida, "");
    EXPECT_THAT(execucao.erros, HasSubstr("morvanta: " + GetParam().motivo));
    EXPECT_THAT(execucao.erros, HasSubstr(kUso));
}

// 0, 65 and -1 are refused for -j while 1, 2 and 4 are accepted elsewhere, and "--json" alone is
// no entry.
INSTANTIATE_TEST_SUITE_P(
    Argumentos, UsoIncorretoTest,
    testing::Values(CasoUso{"SemComando", {}, "falta o comando"},
                    CasoUso{"ComandoDesconhecido", {"verificar", "a.txt"}, "comando desconhecido: verificar"},
                    CasoUso{"SemEntrada", {"criticar"}, "falta ENTRADA"},
                    CasoUso{"SoOpcoes", {"criticar", "--json"}, "falta ENTRADA"},
                    CasoUso{"ZeroProcessos", {"criticar", "a.txt", "-j", "0"}, "número de processos inválido: '0'"},
                    CasoUso{"ProcessosDemais", {"criticar", "a.txt", "-j", "65"}, "número de processos inválido: '65'"},
                    CasoUso{"ProcessosNegativos", {"criticar", "a.txt", "-j", "-1"},
                            "número de processos inválido: '-1'"},
                    CasoUso{"ProcessosNaoNumericos", {"criticar", "a.txt", "-jx"}, "número de processos inválido: 'x'"},
                    CasoUso{"JSemValor", {"criticar", "a.txt", "-j"}, "falta o valor de -j"},
                    CasoUso{"RelatoriosSemPasta", {"criticar", "a.txt", "--relatorios"},
                            "falta o valor de --relatorios"},
                    CasoUso{"OpcaoDesconhecida", {"criticar", "a.txt", "--xml"}, "opção desconhecida: --xml"}),
    [](const testing::TestParamInfo<CasoUso>& caso) { return std::string(caso.param.nome); });

}  // namespace
}  // namespace zq::teste
