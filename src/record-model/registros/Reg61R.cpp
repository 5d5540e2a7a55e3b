/*
 * Converts the "mmaaaa" month of record 61R to and from a date, and judges a whole 61R line
 * without building the record.
 */
#include "record-model/registros/Reg61R.h"

#include "record-model/campos/Conversoes.h"
#include "record-model/comum/Texto.h"

namespace zq {

void TCampoMesAno::Ler(std::string_view linha) {
    const std::string_view colunas = ColunasDe(linha);
    std::string texto;
    texto.reserve(8);
    // Moves the year before the month and adds day 01, so "032024" becomes "20240301"; the min
    // keeps substr in range when the columns are shorter than two characters.
    texto.append(colunas.substr(std::min<std::size_t>(2, colunas.size()))).append(colunas.substr(0, 2)).append("01");
    Set(DataDoTexto(texto));
}

void TCampoMesAno::Montar(std::string& linha) const {
    if (!Valor()) {
        linha += "000000";
        return;
    }
    const std::string data = DataParaTexto(*Valor());
    // Takes the month at offsets 4-5 and the year at 0-3 of the date text, in the aaaammdd order
    // Ler builds, writing "032024" back.
    linha.append(data, 4, 2).append(data, 0, 4);
}

bool TReg61R::LinhaBoa(std::string_view linha) {
    using namespace leiaute61R;
    constexpr std::size_t kTamanhoLinha = 126;
    if (linha.size() < kTamanhoLinha || linha.substr(0, 3) != "61R") return false;
    const auto colunas = [&](ColunasCampo campo) { return Colunas(linha, campo.posicao, campo.tamanho); };
    const std::string_view mesAno = colunas(kMesAno);
    // Builds the same year-month-01 text as TCampoMesAno::Ler, but on the stack; columns 4-9 are
    // in range after the length check.
    const char aaaammdd[8] = {mesAno[2], mesAno[3], mesAno[4], mesAno[5], mesAno[0], mesAno[1], '0', '1'};
    return DataValidaAAAAMMDD(std::string_view(aaaammdd, sizeof aaaammdd)) &&
           InteiroDeDigitos<std::int32_t>(colunas(kQuantidade), kQuantidade.tamanho) &&
           MonetarioDeDigitos(colunas(kValorBruto), kValorBruto.tamanho, 2) &&
           MonetarioDeDigitos(colunas(kBaseCalculo), kBaseCalculo.tamanho, 2) &&
           DecimalDeDigitos(colunas(kAliquota), kAliquota.tamanho, 2);
}

void TReg61R::SetMesAno(const std::chrono::year_month_day& valor) {
    mesAno_.Set(std::chrono::year_month_day{valor.year(), valor.month(), std::chrono::day{1}});
}

}  // namespace zq
