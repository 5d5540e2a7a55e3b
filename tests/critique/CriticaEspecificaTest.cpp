// The exported function, called through the host stand-in as the national
// validator calls it.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "support/Projeto.h"
#include "support/Host.h"
#include "support/PastaTeste.h"
#include "support/Sintegra.h"
#include "support/NomesDeCasos.h"

namespace zq::teste {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each test writes its input to declaracao.txt and runs the exported critique through the host,
// with relatorio.txt as the report. Relatorio reads back what the critique wrote.
class CriticaEspecificaTest : public testing::Test {
protected:
    ExecucaoHost Criticar(const std::string& conteudo) {
        GravarArquivo(entrada_, conteudo);
        return CriticarComHost(entrada_, relatorio_);
    }
    std::string Relatorio() const { return LerArquivo(relatorio_); }

    PastaTeste pasta_;
    std::filesystem::path entrada_ = pasta_ / "declaracao.txt";
    std::filesystem::path relatorio_ = pasta_ / "relatorio.txt";
};

// Result 1 is a parameter error. The exact comparison shows the report holds that one line and
// nothing else.
TEST_F(CriticaEspecificaTest, ArquivoInexistenteDaUmEOReportTemSoAMensagem) {
    const auto execucao = CriticarComHost(pasta_ / "nao-existe.txt", relatorio_);
    EXPECT_EQ(execucao.resultado, 1);
    EXPECT_EQ(Relatorio(), "Parâmetro inválido: Arquivo para crítica inexistente.\r\n");
}

// A directory is not a regular file, so it is reported like a missing one.
TEST_F(CriticaEspecificaTest, PastaComoArquivoDeEntradaEhInexistente) {
    EXPECT_EQ(CriticarComHost(pasta_.Caminho(), relatorio_).resultado, 1);
    EXPECT_EQ(Relatorio(), "Parâmetro inválido: Arquivo para crítica inexistente.\r\n");
}

// With the report's folder absent, the call is a parameter error and the folder is not created.
TEST_F(CriticaEspecificaTest, PastaDoRelatorioInexistenteDaUmSemGravarNada) {
    GravarArquivo(entrada_, Arquivo({Registro10().Linha(), Registro88()}));
    const auto execucao = CriticarComHost(entrada_, pasta_ / "sem-pasta" / "relatorio.txt");
    EXPECT_EQ(execucao.resultado, 1);
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "sem-pasta"));
}

TEST_F(CriticaEspecificaTest, ArquivoVazioNaoTemRegistro88) {
    const auto execucao = Criticar("");
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(Relatorio(), HasSubstr("   001 - Erro ao processar crítica específica (Registro 0 - Linha do arquivo: 0 - "
                                       "Preenchendo a lista de contribuintes): REJEIÇÃO: Nenhum registro 88 "
                                       "encontrado!\r\n"));
    EXPECT_THAT(Relatorio(), HasSubstr("REJEIÇÕES ENCONTRADAS: 1\r\n"));
}

// Another state in record 10 is one rejection. The pass still reaches the end and finds no 88,
// which makes two.
TEST_F(CriticaEspecificaTest, Registro10DeOutroEstadoParaAPassagem) {
    Registro10 registro10;
    registro10.uf = "SP";
    const auto linha10 = registro10.Linha();
    const auto execucao = Criticar(Arquivo({linha10, Registro88()}));
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(Relatorio(), HasSubstr("REJEIÇÕES ENCONTRADAS: 2\r\n"));
    EXPECT_THAT(Relatorio(),
                HasSubstr("   001 - (Reg 10) UF diferente de 'ZQ'. Nenhuma crítica a realizar.\r\n"
                          "   002 - Erro ao processar crítica específica (Registro 10 - Linha do arquivo: 1 - Lendo a "
                          "linha '" + linha10 + "'.): REJEIÇÃO: Nenhum registro 88 encontrado!\r\n"));
}

// A line longer than its layout is flagged as a bad character but still read as an 88 record. Its
// own size rejection follows as 002.
TEST_F(CriticaEspecificaTest, LinhaLongaEhRejeitadaMasProcessada) {
    const std::string longa = Registro88() + "ABCD";
    const auto execucao = Criticar(Arquivo({Registro10().Linha(), longa}));
    EXPECT_EQ(execucao.resultado, 2);
    // The record 88 was still dispatched: no "Nenhum registro 88" error, and its own size rejection.
    EXPECT_THAT(Relatorio(), HasSubstr("REJEIÇÕES ENCONTRADAS: 2\r\n"));
    EXPECT_THAT(Relatorio(), HasSubstr("   002 - REJEIÇÃO (Reg. 8801) : O tamanho do registro está incorreto."));
    EXPECT_THAT(Relatorio(), HasSubstr("   001 - Foi localizado um caracter não permitido na linha 2 do arquivo. \r\n"
                                       "     O Conteúdo da linha segue abaixo: \r\n"
                                       "       '" + longa + "'\r\n"));
}

TEST_F(CriticaEspecificaTest, TipoNaoNumericoParaNaLinhaComOTipoAnterior) {
    const auto linha88 = Registro88();
    const auto execucao = Criticar(Arquivo({Registro10().Linha(), linha88, Linha126("A1"), Registro88("02")}));
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(Relatorio(), HasSubstr("REJEIÇÕES ENCONTRADAS: 1\r\n"));
    EXPECT_THAT(Relatorio(), HasSubstr("   001 - Erro ao processar crítica específica (Registro 88 - Linha do arquivo: 3 "
                                       "- Lendo a linha '" + linha88 + "'.): 'A1' não é um valor inteiro válido\r\n"));
}

// Columns read as a number are digits only: a sign or a blank ends the pass as a format error.
struct CasoSubtipo {
    const char* nome;
    std::string subtipo;
};

class SubtipoNaoNumericoTest : public CriticaEspecificaTest, public testing::WithParamInterface<CasoSubtipo> {};

// Each case breaks only the subtype of an otherwise valid 88 line. The message quotes the field
// exactly as read.
TEST_P(SubtipoNaoNumericoTest, EncerraAPassagemComErroDeFormato) {
    const auto linha88 = Registro88(GetParam().subtipo);
    const auto execucao = Criticar(Arquivo({Registro10().Linha(), linha88}));
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(Relatorio(), HasSubstr("   001 - Erro ao processar crítica específica (Registro 88 - Linha do arquivo: 2 "
                                       "- Lendo a linha '" + linha88 + "'.): '" + GetParam().subtipo +
                                       "' não é um valor inteiro válido\r\n"));
}

// The lambda turns each case's nome into its test name.
INSTANTIATE_TEST_SUITE_P(Casos, SubtipoNaoNumericoTest,
                         testing::Values(CasoSubtipo{"menos", "-1"}, CasoSubtipo{"mais", "+1"},
                                         CasoSubtipo{"branco_antes", " 1"}, CasoSubtipo{"branco_depois", "1 "},
                                         CasoSubtipo{"letra", "0A"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A line longer than the reader keeps is quoted cut, with a mark that gives its length.
TEST_F(CriticaEspecificaTest, LinhaEnormeECitadaCortada) {
    // Registro88() plus 5000 X's gives 5126 characters, so the 88 line is 126 long. Only the first
    // 1024 are quoted before the mark.
    const std::string longa = Registro88() + std::string(5000, 'X');
    const auto execucao = Criticar(Arquivo({Registro10().Linha(), longa}));
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(Relatorio(), HasSubstr("   001 - Foi localizado um caracter não permitido na linha 2 do arquivo. \r\n"
                                       "     O Conteúdo da linha segue abaixo: \r\n"
                                       "       '" + longa.substr(0, 1024) +
                                       " [...] (linha cortada: mostrados os primeiros 1024 de 5126 caracteres)'\r\n"));
    EXPECT_THAT(Relatorio(), HasSubstr("REJEIÇÃO (Reg. 8801) : O tamanho do registro está incorreto."));
}

// Messages carry the bytes of the line as read, NUL bytes included.
TEST_F(CriticaEspecificaTest, NuloNaLinhaNaoCortaAMensagem) {
    // The type is 'A' followed by a NUL byte. The message must hold both bytes, so it cannot have
    // been treated as a C string.
    const std::string tipo("A\0", 2);
    const auto execucao = Criticar(Arquivo({Registro10().Linha(), Linha126(tipo + "Z")}));
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(Relatorio(), HasSubstr("'" + tipo + "' não é um valor inteiro válido\r\n"));
}

// A type that is not a number stops the pass before the line is taken: the step names the line before it.
TEST_F(CriticaEspecificaTest, TipoInvalidoCitaAUltimaLinhaComTipo) {
    const std::string registro10 = Registro10().Linha();
    const auto execucao = Criticar(Arquivo({registro10, Linha126("X9"), Registro88()}));
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(Relatorio(), HasSubstr("(Registro 10 - Linha do arquivo: 2 - Lendo a linha '" + registro10 +
                                       "'.): 'X9' não é um valor inteiro válido\r\n"));
}

// Run under the host named ValidadorSintegraObsoleto, the critique stops with the
// outdated-validator rejection. The last check shows the empty input was not read.
TEST_F(CriticaEspecificaTest, ValidadorObsoletoTemUmaRejeicaoENaoLeAEntrada) {
    GravarArquivo(entrada_, "");  // read, it would add the "Nenhum registro 88" error
    const auto execucao = ExecutarHost("ValidadorSintegraObsoleto", entrada_, relatorio_);
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(Relatorio(), HasSubstr("REJEIÇÕES ENCONTRADAS: 1\r\n"));
    EXPECT_THAT(Relatorio(), HasSubstr("   001 - Validador Sintegra OBSOLETO: ValidadorSintegraObsoleto - 5.2.0.8 \r\n"
                                       "  Esta versão do programa Validador Sintegra está desatualizada.\r\n"));
    EXPECT_THAT(Relatorio(), HasSubstr("Na tela que abrirá, encontre a seção Arquivos para Download.\r\n"));
    EXPECT_THAT(Relatorio(), Not(HasSubstr("Nenhum registro 88")));
}

// Record 10 with 88 subtypes 01 and 02 makes a clean declaration: result 0, the success line, and
// nothing on the host's standard error. Standard error is where boxes and editor launches show.
TEST_F(CriticaEspecificaTest, DeclaracaoLimpaDaZeroSemMensagemNemBlocoDeNotas) {
    const auto execucao = Criticar(Arquivo({Registro10().Linha(), Registro88("01"), Registro88("02")}));
    EXPECT_EQ(execucao.resultado, 0);
    EXPECT_THAT(Relatorio(), HasSubstr("Contribuinte: 16.123.456-9 DISTRIBUIDORA DE ALIMENTOS EXEMPL\r\n"
                                       "Referência : 05/2017\r\n"));
    EXPECT_THAT(Relatorio(), HasSubstr("Consistência dos registros da GIM-ZQ (Tipo 88) realizada com sucesso!\r\n"));
    EXPECT_EQ(execucao.erroPadrao, "");
}

// A rejection shows its box and opens the report in notepad. Both are seen in the host's standard
// error.
TEST_F(CriticaEspecificaTest, RejeicaoMostraAMensagemEAbreORelatorio) {
    const auto execucao = Criticar("");
    EXPECT_THAT(execucao.erroPadrao, HasSubstr("Ocorreram erros na validação dos registros Tipo '88'!"));
    EXPECT_THAT(execucao.erroPadrao, HasSubstr("notepad.exe " + relatorio_.string()));
}

// The library's four-part version appears in the report even for a rejected declaration.
TEST_F(CriticaEspecificaTest, RelatorioTrazAVersaoDaBiblioteca) {
    Criticar("");
    EXPECT_THAT(Relatorio(), testing::ContainsRegex("Morvanta.DLL/Versão: [0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+\r\n"));
}

// Whatever the input, the host gets a result and, where the folder exists, a report.
struct EntradaHostil {
    const char* nome;
    std::string conteudo;
};

class EntradaHostilTest : public CriticaEspecificaTest, public testing::WithParamInterface<EntradaHostil> {};

// Only the ending is checked: result 2 and a rejection count, whatever the input did along the
// way.
TEST_P(EntradaHostilTest, TerminaComRelatorio) {
    const auto execucao = Criticar(GetParam().conteudo);
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(Relatorio(), HasSubstr("REJEIÇÕES ENCONTRADAS: "));
}

// The multiplier is odd, so each block of 256 consecutive bytes takes every byte value, NUL and
// line breaks included. The sequence is the same on every run.
std::string Binario() {
    std::string bytes;
    for (int i = 0; i < 70000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
    return bytes;
}

// The cases cover input without line breaks, bare carriage returns, NUL bytes, signed or blank
// types and subtypes, an 88 line that is too short, and a line of three million characters.
INSTANTIATE_TEST_SUITE_P(
    Entradas, EntradaHostilTest,
    testing::Values(EntradaHostil{"binario", Binario()},
                    EntradaHostil{"sem_quebras", std::string(5000, '8')},
                    EntradaHostil{"so_retornos", std::string(10, '\r')},
                    EntradaHostil{"retorno_no_fim", Registro10().Linha() + "\r"},
                    EntradaHostil{"nulos", std::string("10\0\0", 4) + "\r\n"},
                    EntradaHostil{"tipo_negativo", Arquivo({Linha126("-1"), Linha126(" 9")})},
                    EntradaHostil{"subtipo_88_negativo", Arquivo({Linha126("88-1")})},
                    EntradaHostil{"subtipo_88_negativo_apos_registro_10", Arquivo({Registro10().Linha(), Registro88("-9")})},
                    EntradaHostil{"subtipo_88_com_mais", Arquivo({Registro10().Linha(), Registro88("+1")})},
                    EntradaHostil{"subtipo_88_em_branco", Arquivo({Registro10().Linha(), Registro88(" 1")})},
                    EntradaHostil{"subtipo_88_branco_no_fim", Arquivo({Registro10().Linha(), Registro88("1 ")})},
                    EntradaHostil{"subtipo_88_curto", Arquivo({Registro10().Linha(), "881"})},
                    EntradaHostil{"uma_linha_muito_longa", Registro10().Linha() + std::string(3'000'000, '8')}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A read-only report from an earlier run does not stop the critique. The result is 2, and the
// report read back holds the new rejection, not the old text.
TEST_F(CriticaEspecificaTest, RelatorioSomenteLeituraAindaTemResultadoERelatorio) {
    GravarArquivo(relatorio_, "antigo");
    ::chmod(relatorio_.c_str(), 0444);
    const auto execucao = Criticar("");
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(Relatorio(), HasSubstr("Nenhum registro 88"));
}

// A report folder that refuses writes still gives result 2 instead of ending the host. Its mode is
// restored afterwards so the test folder can be removed.
TEST_F(CriticaEspecificaTest, PastaDoRelatorioSomenteLeituraNaoDerrubaOHost) {
    const auto pastaFechada = pasta_ / "fechada";
    std::filesystem::create_directory(pastaFechada);
    ::chmod(pastaFechada.c_str(), 0555);
    GravarArquivo(entrada_, "");
    const auto execucao = CriticarComHost(entrada_, pastaFechada / "relatorio.txt");
    EXPECT_EQ(execucao.resultado, 2);
    ::chmod(pastaFechada.c_str(), 0755);
}

// A report that cannot be written: the result is what the rules decided, the one box says so with the path and
// the reason, and no editor opens on a file that is not there.
struct RelatorioNaoGravado {
    const char* nome;
    bool limpa;                 // a clean declaration, else one without type-88 records
    const char* preparo;        // shell lines run before the host ("@" the report's folder), in a mount namespace of
                                // their own when asked
    bool namespaceDeMontagem;
    // The reason expected after the path in the failure box.
    const char* motivo;
};

// gtest messages then print only the case name instead of a byte dump of the struct.
void PrintTo(const RelatorioNaoGravado& caso, std::ostream* saida) { *saida << caso.nome; }

class RelatorioNaoGravadoTest : public CriticaEspecificaTest, public testing::WithParamInterface<RelatorioNaoGravado> {};

TEST_P(RelatorioNaoGravadoTest, CaixaDizPorQueENenhumEditorAbre) {
    const RelatorioNaoGravado& caso = GetParam();
    // unshare -rm creates user and mount namespaces, which lets an unprivileged user mount tmpfs.
    // A machine that refuses this skips these cases.
    if (caso.namespaceDeMontagem && std::system("unshare -rm true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "sem namespaces de montagem nesta máquina";
    }
    // Root writes despite mode 555, so the permission case proves nothing there.
    if (!caso.namespaceDeMontagem && ::geteuid() == 0) GTEST_SKIP() << "o administrador grava em pastas sem permissão";
    GravarArquivo(entrada_, caso.limpa ? Arquivo({Registro10().Linha(), Registro88("01"), Registro88("02")}) : "");
    const auto destino = pasta_ / "destino";
    std::filesystem::create_directory(destino);
    const auto relatorio = destino / "relatorio.txt";
    const auto erros = pasta_ / "stderr.txt";
    std::string preparo = caso.preparo;  // "@" is the report's folder
    // Every @ becomes the folder in single quotes, so a path with blanks stays one shell word.
    for (auto i = preparo.find('@'); i != std::string::npos; i = preparo.find('@', i + 1)) {
        preparo.replace(i, 1, "'" + destino.string() + "'");
    }
    // The validator binary runs directly, with standard error sent to a file so its messages can
    // be compared whole. exec replaces the shell, so the status collected is the program's own.
    const std::string roteiro = preparo + "; ASAN_OPTIONS=detect_leaks=0 exec '" +
                          (PastaBinarios() / "ValidadorSintegra2018").string() + "' '" + entrada_.string() + "' '" +
                          relatorio.string() + "' 2>'" + erros.string() + "'";
    // The whole script runs in one shell, inside the namespace when asked, so the mounts exist
    // only for this run.
    const std::string comando = (caso.namespaceDeMontagem ? "unshare -rm sh -c \"" : "sh -c \"") + roteiro + "\"";
    const int estado = std::system(comando.c_str());
    ::chmod(destino.c_str(), 0755);

    // A crash or a signal fails here, before the exit code is read.
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), caso.limpa ? 0 : 2);
    const std::string mensagens = Utf8ParaCp1252(LerArquivo(erros));
    const std::string falha = "O relatório não pôde ser gravado em '" + relatorio.string() + "': " + caso.motivo + ".";
    // A clean declaration shows only the failure box. A rejected one shows the rejection text
    // first in the same box. Neither names an editor.
    if (caso.limpa) {
        EXPECT_EQ(mensagens, "[mensagem] MORVANTA.DLL - GIM-ZQ\n\n" + falha + "\n");
    } else {
        EXPECT_EQ(mensagens, "[mensagem] MORVANTA.DLL - GIM-ZQ\n\nOcorreram erros na validação dos registros Tipo "
                             "'88'!\n\n" + falha + "\n");
    }
    // No report file is left behind, not even a partial one on the full disk.
    EXPECT_FALSE(std::filesystem::is_regular_file(relatorio));
}

// The full-disk cases fill a 4 KiB tmpfs with zeros before the run. cat's error is ignored,
// because running out of space is the point.
INSTANTIATE_TEST_SUITE_P(
    Casos, RelatorioNaoGravadoTest,
    testing::Values(
        RelatorioNaoGravado{"pasta_sem_permissao", false, "chmod 555 @", false, "sem permissão de gravação"},
        RelatorioNaoGravado{"disco_somente_leitura", false,
                            "mount -t tmpfs tmpfs @ && mount -o remount,ro @", true,
                            "o disco é somente leitura"},
        RelatorioNaoGravado{"disco_cheio", false,
                            "mount -t tmpfs -o size=4k tmpfs @ && (cat /dev/zero >@/ocupa 2>/dev/null; true)",
                            true, "não há espaço livre no disco"},
        RelatorioNaoGravado{"disco_cheio_declaracao_limpa", true,
                            "mount -t tmpfs -o size=4k tmpfs @ && (cat /dev/zero >@/ocupa 2>/dev/null; true)",
                            true, "não há espaço livre no disco"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A directory in the report's place gives its own reason and no [abrir] line, so no editor is
// launched.
TEST_F(CriticaEspecificaTest, RelatorioNoLugarDeUmaPastaDizOMotivo) {
    std::filesystem::create_directory(relatorio_);
    const auto execucao = Criticar("");
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(execucao.erroPadrao,
                HasSubstr("O relatório não pôde ser gravado em '" + relatorio_.string() + "': há uma pasta com esse nome."));
    EXPECT_THAT(execucao.erroPadrao, Not(HasSubstr("[abrir]")));
}

// Files written by another program, of another state: the critique ends them
// with its report.
class ArquivoExternoTest : public CriticaEspecificaTest, public testing::WithParamInterface<const char*> {};

// The sample files are of another state, so the critique ends with that record-10 rejection as its
// first line.
TEST_P(ArquivoExternoTest, TerminaComRelatorioDeOutroEstado) {
    const auto arquivo = PastaProjeto() / "tests" / "record-model" / "dados" /
                         GetParam();
    const auto execucao = CriticarComHost(arquivo, relatorio_);
    EXPECT_EQ(execucao.resultado, 2);
    EXPECT_THAT(Relatorio(), HasSubstr("   001 - (Reg 10) UF diferente de 'ZQ'. Nenhuma crítica a realizar.\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Amostras, ArquivoExternoTest,
                         testing::Values("purchases-54-75-sp.txt", "fiscal-printer-60-sp.txt"),
                         zq::teste::NomePeloValor());

}  // namespace
}  // namespace zq::teste
