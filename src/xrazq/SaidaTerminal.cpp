/*
 * Terminal versions of the message boxes, and a tab-separated table writer instantiated for four
 * table types. Valor takes each cell's text from the table's field of that name. The exception is
 * ArquivoTxt on declaration and receipt rows, which is built from the file name of PathTxt.
 */
#include "xrazq/SaidaTerminal.h"

#include <iostream>
#include <stdexcept>

#include "platform/Cp1252.h"
#include "platform/Plataforma.h"

namespace zq::xrazq {
namespace {

std::string NomeDoArquivo(const std::string& caminho) { return CaminhoCp1252(CaminhoNativo(caminho).filename()); }

template <class TLinha>
std::string Valor(const TTabelaMemoria<TLinha>& tabela, const TLinha& linha, const std::string& coluna) {
    // Decided at compile time: only the two row types that have PathTxt reach that member access.
    if constexpr (std::is_same_v<TLinha, TDeclaracaoSintegra> || std::is_same_v<TLinha, TReciboNoldeNet>) {
        if (coluna == "ArquivoTxt") return NomeDoArquivo(linha.PathTxt);
    }
    const auto* campo = tabela.CampoPorNome(coluna);
    // A column list that names a field the table lacks throws logic_error and stops the command,
    // instead of printing an empty cell.
    if (campo == nullptr) throw std::logic_error("coluna desconhecida: " + coluna);
    return tabela.Texto(linha, *campo);
}

}  // namespace

void TCaixasTerminal::Informacao(const std::string& texto) { std::cerr << MensagemParaTerminal(texto) << '\n'; }

void TCaixasTerminal::Erro(const std::string& texto) { std::cerr << MensagemParaTerminal(texto) << '\n'; }

template <class TLinha>
void EscreverTabela(std::ostream& saida, const TTabelaMemoria<TLinha>& tabela, const std::vector<std::string>& colunas) {
    for (std::size_t i = 0; i < colunas.size(); ++i) saida << (i ? "\t" : "") << colunas[i];
    saida << '\n';
    for (const auto& linha : tabela.Linhas()) {
        for (std::size_t i = 0; i < colunas.size(); ++i) saida << (i ? "\t" : "") << CelulaDeTabela(Valor(tabela, linha, colunas[i]));
        saida << '\n';
    }
}

// The template's body is only in this file, so only these four tables can be written.
template void EscreverTabela(std::ostream&, const TTabelaSintegra&, const std::vector<std::string>&);
template void EscreverTabela(std::ostream&, const TTabelaResProces&, const std::vector<std::string>&);
template void EscreverTabela(std::ostream&, const TTabelaTransmissao&, const std::vector<std::string>&);
template void EscreverTabela(std::ostream&, const TTabelaNoldeNet&, const std::vector<std::string>&);

}  // namespace zq::xrazq
