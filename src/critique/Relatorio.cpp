/*
 * Builds the critique report as text lines and writes them to disk. MontarRelatorio lays out a
 * fixed header, the reference month when known, a success line or the rejection, warning and
 * advertência sections, each framed by separators. GravarLinhas writes those lines to a temporary
 * file beside the target and then renames it over the target. Every write failure becomes an
 * EGravacaoRelatorio that names the path and the system's reason. GravarRelatorio chains the two
 * steps.
 */
#include "critique/Relatorio.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "platform/Plataforma.h"
#include "record-model/arquivos/MotivoSistema.h"
#include "record-model/comum/Formatador.h"
#include "record-model/comum/Texto.h"

namespace zq {
namespace {

// Eighty characters, "<", 78 dashes and ">". It frames every section and always closes the report.
const std::string kSeparador = "<" + std::string(78, '-') + ">";

// The counter starts at 1 on each call, so rejections, warnings and advertências are numbered
// independently, each from 001.
void AcrescentarNumeradas(std::vector<std::string>& linhas, const std::vector<std::string>& mensagens) {
    int numero = 0;
    for (const auto& mensagem : mensagens) linhas.push_back(Formatar("   %.3d - %s", {++numero, mensagem}));
}


}  // namespace

// The path goes through CaminhoCp1252 so that the message text stays in the report's CP1252
// encoding.
EGravacaoRelatorio ErroGravacaoRelatorio(const std::filesystem::path& arquivo, const std::error_code& motivo) {
    return EGravacaoRelatorio(
        Formatar("O relatório não pôde ser gravado em '%s': %s.", {CaminhoCp1252(arquivo), MotivoDoSistema(motivo)}));
}

std::vector<std::string> MontarRelatorio(const CabecalhoRelatorio& cabecalho, const MensagensCritica& mensagens,
                                         std::optional<long long> notasSem54) {
    std::vector<std::string> linhas{
        kSeparador,
        "GOVERNO DO ESTADO DA CORVENA",
        "SECRETARIA DE ESTADO DA RECEITA - NURVEK",
        Formatar("Crítica Específica (Registros 88) - Morvanta.DLL/Versão: %s", {cabecalho.versaoBiblioteca}),
        kSeparador,
        Formatar("Arquivo analisado: %s", {cabecalho.arquivoAnalisado}),
        Formatar("Contribuinte: %s %s",
                 {MascararInscricao(cabecalho.inscricaoEstadual, "ZQ"), Esquerda(cabecalho.razaoSocial, 33)}),
    };
    // Only written once a record 10 gave the month. It shows two-digit month and four-digit year,
    // e.g. "Referência : 03/2024".
    if (cabecalho.referencia) {
        linhas.push_back(Formatar("Referência : %.2d/%.4d", {static_cast<unsigned>(cabecalho.referencia->month()),
                                                             static_cast<int>(cabecalho.referencia->year())}));
    }
    // The success line is written when the messages are empty. Each of the three sections below
    // appears only when its own list has entries, in the order rejections, warnings, advertências.
    if (mensagens.Vazias()) {
        linhas.push_back(kSeparador);
        linhas.push_back("Consistência dos registros da GIM-ZQ (Tipo 88) realizada com sucesso!");
    }
    if (!mensagens.ListaRejeicoes.empty()) {
        linhas.push_back(kSeparador);
        linhas.push_back(Formatar("REJEIÇÕES ENCONTRADAS: %d", {mensagens.ListaRejeicoes.size()}));
        linhas.push_back(kSeparador);
        AcrescentarNumeradas(linhas, mensagens.ListaRejeicoes);
    }
    if (!mensagens.ListaAvisos.empty()) {
        linhas.push_back(kSeparador);
        linhas.push_back(Formatar("TOTAL DE AVISOS: %d", {mensagens.ListaAvisos.size()}));
        linhas.push_back(kSeparador);
        AcrescentarNumeradas(linhas, mensagens.ListaAvisos);
    }
    if (!mensagens.ListaAdvertencias.empty()) {
        linhas.push_back(kSeparador);
        linhas.push_back(Formatar("TOTAL DE ADVERTÊNCIAS ENCONTRADAS: %d", {mensagens.ListaAdvertencias.size()}));
        // The count of invoices without record 54 sits inside the advertências section. When there
        // are no advertências it is not written, even if it was given.
        if (notasSem54) {
            linhas.push_back(Formatar("ADVERTÊNCIAS DO REGISTRO 50(NF) SEM 54 (PRODUTO) E 75(CÓDIGO DO PRODUTO): %d",
                                      {*notasSem54}));
        }
        linhas.push_back(kSeparador);
        AcrescentarNumeradas(linhas, mensagens.ListaAdvertencias);
    }
    // Closing separator, written whatever sections came before.
    linhas.push_back(kSeparador);
    return linhas;
}

// The temporary name is the target plus ".<pid>.tmp", e.g. "rel.txt" becomes "rel.txt.4312.tmp".
// It lies in the same folder, so the final rename stays on one file system, and the pid keeps two
// processes writing the same report apart. Only the rename touches `arquivo`, so any earlier
// failure leaves an existing report as it was.
void GravarLinhas(const std::filesystem::path& arquivo, const std::vector<std::string>& linhas) {
    auto temporario = arquivo;
    temporario += Formatar(".%d.tmp", {static_cast<long>(::getpid())});
    // Removes the partial temporary file and ignores any error from that removal, so the exception
    // carries the first reason. It returns the exception and the caller throws it.
    const auto falha = [&](std::error_code motivo) {
        std::error_code ignorado;
        std::filesystem::remove(temporario, ignorado);
        return ErroGravacaoRelatorio(arquivo, motivo);
    };
    // Binary mode, so the CR LF written below reaches the file unchanged.
    std::FILE* saida = AbrirArquivoC(temporario, "wb");
    if (saida == nullptr) throw falha(std::error_code(errno, std::generic_category()));
    int erroEscrita = 0;
    for (const auto& linha : linhas) {
        // A short write of either the line or its CR LF keeps errno and stops writing further
        // lines.
        if (std::fwrite(linha.data(), 1, linha.size(), saida) != linha.size() || std::fwrite("\r\n", 1, 2, saida) != 2) {
            erroEscrita = errno;
            break;
        }
    }
    // fclose runs even after a write error, so the handle is always released. Its errno replaces
    // nothing, so the first failure is the one reported. Buffered data that fails to flush shows
    // up here.
    if (std::fclose(saida) != 0 && erroEscrita == 0) erroEscrita = errno;
    if (erroEscrita != 0) throw falha(std::error_code(erroEscrita, std::generic_category()));
    std::error_code erro;
    std::filesystem::rename(temporario, arquivo, erro);
    if (erro) throw falha(erro);
}

void GravarRelatorio(const std::filesystem::path& arquivo, const CabecalhoRelatorio& cabecalho,
                     const MensagensCritica& mensagens, std::optional<long long> notasSem54) {
    GravarLinhas(arquivo, MontarRelatorio(cabecalho, mensagens, notasSem54));
}

}  // namespace zq
