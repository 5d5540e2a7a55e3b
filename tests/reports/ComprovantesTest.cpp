// The receipt print of a transmission file through "xrazq comprovantes", read back from its PDF.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/RelatorioPdf.h"
#include "selection/Transmissao.h"
#include "selection/Xrazq.h"
#include "support/DeclaracaoMensal.h"

namespace zq {
namespace {

namespace fs = std::filesystem;
using namespace zq::teste;
using testing::HasSubstr;

// Fixture for the receipt print: pasta_ holds the month's declaration, the .sfn transmission file
// and the output PDF, and temporaria_ is the folder given to every run of Xrazq().
class Comprovantes : public testing::Test {
protected:
    // maio.txt must exist before any test calls Escrever, because every record in the transmission
    // JSON points at this file.
    void SetUp() override { GravarArquivo(pasta_ / "maio.txt", DeclaracaoMensal().Texto()); }

    std::string Sfn() const { return (pasta_ / "decl.sfn").string(); }
    fs::path Pdf() const { return pasta_ / "comprovantes.pdf"; }

    // A transmission of 05/2017 with `quantidade` copies of the month's declaration, each with its receipt.
    void Escrever(int quantidade, bool comRecibos = true) {
        // Both strings become JSON array bodies. The comma goes before every element except the
        // first, so quantidade 2 gives "{…},{…}" and quantidade 0 gives empty arrays.
        std::string registros, recibos;
        for (int i = 0; i < quantidade; ++i) {
            registros += std::string(i ? "," : "") + R"({"ie": "161234569", "txt": ")" +
                         (pasta_ / "maio.txt").string() + R"("})";
            // Receipt i names record i by its index, so each record gets exactly one receipt.
            recibos += std::string(i ? "," : "") + R"({"ie": "161234569", "registro": )" + std::to_string(i) + "}";
        }
        std::string json = R"({"sfn": ")" + Sfn() + R"(", "id": 15, "periodo": "01052017", "registros": [)" +
                           registros + "]";
        // Without comRecibos the "recibos" key is left out entirely. ErrosDeUsoEDeArquivoSemPdf
        // relies on this for its run without receipts.
        if (comRecibos) json += R"(, "recibos": [)" + recibos + "]";
        // Tests later search the printed text for these strings, as codigos_[0] and codigos_[1].
        codigos_ = EscreverTransmissao(json + "}");
    }
    // The extra options go after the two positional paths. For example, {"--linha", "2"} gives:
    // comprovantes decl.sfn comprovantes.pdf --linha 2.
    ExecucaoXrazq Executar(std::vector<std::string> opcoes = {}) {
        std::vector<std::string> argumentos = {"comprovantes", Sfn(), Pdf().string()};
        argumentos.insert(argumentos.end(), opcoes.begin(), opcoes.end());
        return Xrazq(argumentos, temporaria_.Caminho());
    }
    // Impressao requires exit status 0 and a standard output that is exactly the PDF path plus one
    // newline. It then returns the pages read back from that PDF.
    PdfLido Impressao(std::vector<std::string> opcoes = {}) {
        const ExecucaoXrazq execucao = Executar(std::move(opcoes));
        // Streaming the standard error shows xrazq's own message when the status is not 0.
        EXPECT_EQ(execucao.resultado, 0) << execucao.erros;
        EXPECT_EQ(execucao.saida, Pdf().string() + "\n");
        return LerPdf(Pdf());
    }

    PastaTeste pasta_;
    PastaTeste temporaria_;
    std::vector<std::string> codigos_;
};

// Three receipts. With no option, all three order numbers print with the total phrase. With
// --linha 2, one receipt prints, numbered 00001, with a phrase saying it is 1 of the 3.
TEST_F(Comprovantes, FraseFinalDeTodosOuDeUmRecibo) {
    Escrever(3);
    struct Caso {
        std::vector<std::string> opcoes;
        std::string frase;
        std::vector<std::string> ordens;
    };
    const std::vector<Caso> casos = {
        {{}, "Declarações contidas no arquivo: 3", {"00001", "00002", "00003"}},
        {{"--linha", "2"}, "A declaração acima representa 1 das 3 contidas no arquivo", {"00001"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.frase);
        const PdfLido pdf = Impressao(caso.opcoes);
        // This is an ASSERT inside the loop, so a case that spreads over more than one page stops
        // the whole test there.
        ASSERT_EQ(pdf.paginas.size(), 1u) << pdf.Texto();
        EXPECT_EQ(pdf.Linha(caso.frase), caso.frase);
        for (const auto& ordem : caso.ordens) {
            EXPECT_EQ(pdf.Linha(ordem), ordem + " 16.123.456-9 DISTRIBUIDORA DE ALIMENTOS EXEMPLO NORMAL Normal");
        }
        // The order number just after the last expected one must be absent. Three orders check
        // "00004" and one order checks "00002", so no extra receipt was printed. The five-digit
        // form only holds for counts below 9.
        EXPECT_FALSE(pdf.Contem("0000" + std::to_string(caso.ordens.size() + 1)));
    }
}

TEST_F(Comprovantes, CabecalhoComArquivoTransmissaoEDetalheDoRecibo) {
    Escrever(2);
    const PdfLido pdf = Impressao();
    // The bounds keep the size between 1 KiB and 1 MiB, so the integer division below gives a
    // non-zero figure. For example, 2500 bytes print as "Tamanho: 2 kBytes".
    const auto tamanho = fs::file_size(Sfn());
    ASSERT_GT(tamanho, 1024u);
    ASSERT_LE(tamanho, 1048576u);
    // The current date and time at the right.
    EXPECT_THAT(pdf.Linha("Secretaria de Estado"),
                testing::MatchesRegex("Secretaria de Estado da Receita da Corvena - XAR-ZQ [0-9/]{10} [0-9:]{8}"));
    EXPECT_EQ(pdf.Linha("Comprovante de"), "Comprovante de Transmissão de GIM e/ou Dados Anuais");
    EXPECT_EQ(pdf.Linha("Página:"), "Página: 1 de 1");
    EXPECT_EQ(pdf.Linha("Período das declarações:"), "Período das declarações: 2017-05");
    EXPECT_EQ(pdf.Linha("Data da transmissão:"), "Data da transmissão: 10/01/2016 10:20:30");
    EXPECT_EQ(pdf.Linha("Nome:"), "Nome: decl.sfn");
    EXPECT_EQ(pdf.Linha("Tamanho:"), "Tamanho: " + std::to_string(tamanho / 1024) + " kBytes");
    EXPECT_THAT(pdf.Linha("Criação:"), testing::MatchesRegex("Criação: [0-9]{2}/[0-9]{2}/[0-9]{4} [0-9:]{8}"));
    // The first code returned by EscreverTransmissao must appear somewhere in the page text.
    EXPECT_THAT(pdf.Texto(), HasSubstr(codigos_[0]));
    EXPECT_EQ(pdf.Linha("contadora@exemplo.com.br"), "contadora@exemplo.com.br ZQ 123.456/O-7 MARIA CONTADORA");
    EXPECT_EQ(pdf.Linha("Validador XAR-ZQ"), "Validador XAR-ZQ (Versão 1.0.0.0)");
    EXPECT_EQ(pdf.Linha("procure"), "procure o setor responsável.");
    // The line FontesPdf reports for the font must show LiberationSans as CID TrueType with
    // Identity-H, followed by "yes".
    EXPECT_THAT(FontesPdf(Pdf()), testing::ContainsRegex("LiberationSans +CID TrueType +Identity-H +yes"));
}

// Twelve receipts: order 00011 is still on page 1 and the twelfth moves to page 2. Both pages
// repeat the page count and the file-information header, and the total phrase is checked on page
// 2.
TEST_F(Comprovantes, DozeRecibosEmDuasPaginasComCabecalhoEmCada) {
    Escrever(12);
    const PdfLido pdf = Impressao();
    ASSERT_EQ(pdf.paginas.size(), 2u);
    EXPECT_THAT(pdf.paginas[0], HasSubstr("00011"));
    EXPECT_THAT(pdf.paginas[1], HasSubstr("00012"));
    for (std::size_t i = 0; i < 2; ++i) {
        // A PdfLido made of a single page makes Linha and Contem search that page alone.
        const PdfLido pagina{{pdf.paginas[i]}};
        EXPECT_EQ(pagina.Linha("Página:"), "Página: " + std::to_string(i + 1) + " de 2");
        EXPECT_TRUE(pagina.Contem("INFORMAÇÕES SOBRE O ARQUIVO TRANSMITIDO:"));
    }
    EXPECT_THAT(pdf.paginas[1], HasSubstr("Declarações contidas no arquivo: 12"));
}

// --conferencia replaces the receipt with the conferencing report. It gives 3 pages for the whole
// file and 1 page with --linha 3, and in neither case is the receipt title present.
TEST_F(Comprovantes, ModoConferenciaImprimeORelatorioDasDeclaracoes) {
    Escrever(3);
    struct Caso {
        std::vector<std::string> opcoes;
        std::size_t paginas;
    };
    for (const Caso& caso : std::vector<Caso>{{{"--conferencia"}, 3}, {{"--linha", "3", "--conferencia"}, 1}}) {
        const PdfLido pdf = Impressao(caso.opcoes);
        EXPECT_EQ(pdf.paginas.size(), caso.paginas);
        EXPECT_TRUE(pdf.Contem("RELATÓRIO PARA SIMPLES CONFERÊNCIA"));
        EXPECT_FALSE(pdf.Contem("Comprovante de Transmissão"));
    }
}

// A record whose data are no ZIP is left out with its message; the receipt accepted before it keeps its TXT
// and prints.
TEST_F(Comprovantes, RegistroQueNaoExtraiNaoApagaOTxtDosRecibosAceitos) {
    // Record 0 points at maio.txt and record 1 carries bytes that are not a ZIP. Both records have
    // a receipt.
    codigos_ = EscreverTransmissao(R"({"sfn": ")" + Sfn() + R"(", "id": 15, "periodo": "01052017", "registros": [)" +
                                   R"({"ie": "161234569", "txt": ")" + (pasta_ / "maio.txt").string() + R"("}, )" +
                                   R"({"ie": "161234569", "bytes": "isto não é um zip"}], )" +
                                   R"("recibos": [{"ie": "161234569", "registro": 0}, {"ie": "161234569", "registro": 1}]})");
    const ExecucaoXrazq execucao = Executar();
    EXPECT_EQ(execucao.resultado, 0) << execucao.erros;
    // The extraction failure is reported on standard error, but the exit status stays 0.
    EXPECT_THAT(execucao.erros, HasSubstr("Erro ao descompactar txt NoldeNet!"));
    // No "não localizado" message means the failing record did not take away the TXT of the
    // receipt accepted before it.
    EXPECT_THAT(execucao.erros, testing::Not(HasSubstr("não localizado")));
    const PdfLido pdf = LerPdf(Pdf());
    EXPECT_TRUE(pdf.Contem(codigos_[0]));
    EXPECT_FALSE(pdf.Contem(codigos_[1]));
}

// Usage errors exit with 2, and a --linha beyond the number of receipts exits with 1. No case may
// create the PDF.
TEST_F(Comprovantes, ErrosDeUsoEDeArquivoSemPdf) {
    Escrever(3);
    struct Caso {
        std::vector<std::string> argumentos;
        int resultado;
        std::string erro;  // the first line of standard error
    };
    const std::vector<Caso> casos = {
        {{"comprovantes", Sfn(), Pdf().string(), "--linha", "4"}, 1,
         "Linha 4 não existe: o arquivo tem 3 recibos aceitos."},
        {{"comprovantes", Sfn(), Pdf().string(), "--linha", "0"}, 2,
         "xrazq: linha inválida: '0' (use um número a partir de 1)"},
        {{"comprovantes", Sfn(), Pdf().string(), "--linha", "-1"}, 2,
         "xrazq: linha inválida: '-1' (use um número a partir de 1)"},
        {{"comprovantes", Sfn(), Pdf().string(), "--linha"}, 2, "xrazq: falta o valor de --linha"},
        {{"comprovantes", Sfn(), Pdf().string(), "--tipo", "gim"}, 2, "xrazq: opção desconhecida: --tipo"},
        {{"comprovantes", Sfn()}, 2, "xrazq: falta SAIDA.pdf"},
        {{"conferencia", pasta_.Caminho().string()}, 2, "xrazq: falta SAIDA.pdf"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.erro);
        const ExecucaoXrazq execucao = Xrazq(caso.argumentos, temporaria_.Caminho());
        EXPECT_EQ(execucao.resultado, caso.resultado);
        // Only the first line of standard error is compared. If there is no newline, find returns
        // npos and substr keeps the whole text.
        EXPECT_EQ(execucao.erros.substr(0, execucao.erros.find('\n')), caso.erro);
        EXPECT_FALSE(fs::exists(Pdf()));
    }

    // The .rcb is removed first, so that Escrever(2, false) leaves the transmission with no
    // receipts file at all.
    fs::remove(pasta_ / "decl.rcb");
    Escrever(2, false);
    const ExecucaoXrazq semRecibos = Executar();
    EXPECT_EQ(semRecibos.resultado, 1);
    // All of standard error must be this single line.
    EXPECT_EQ(semRecibos.erros,
              "O arquivo '" + Sfn() + "' não tem arquivo de recibos (.rcb): não há comprovantes a imprimir.\n");
    EXPECT_FALSE(fs::exists(Pdf()));
}

}  // namespace
}  // namespace zq
