/*
 * Ler refuses a line when its length, prefix, date, numbers, amounts or rate fail the checks.
 * Otherwise it keeps only the date, model, series and amounts.
 */
#include "record-model/registros/Reg61Direto.h"

#include "record-model/campos/Conversoes.h"
#include "record-model/comum/Texto.h"
#include "record-model/registros/LeituraDireta.h"

namespace zq {
namespace {

using namespace leitura_direta;

// Tells whether the columns read as an all-digit integer; the value itself is dropped.
bool Inteiro(std::string_view linha, ColunasCampo campo) {
    return InteiroDeDigitos<std::int32_t>(ColunasDe(linha, campo), static_cast<std::size_t>(campo.tamanho))
        .has_value();
}

}  // namespace

bool TReg61Direto::Ler(std::string_view linha) {
    using namespace leiaute61;
    if (linha.size() < kTamanhoLinha || linha.substr(0, 2) != "61") return false;
    dataEmissao_ = DataValidaAAAAMMDD(ColunasDe(linha, kDataEmissao));
    // The two numbers and the rate are parsed only to judge the line; none of them is stored.
    if (!dataEmissao_ || !Inteiro(linha, kNumeroInicial) || !Inteiro(linha, kNumeroFinal) ||
        !LerMonetario(linha, kValorTotal, valorTotal_) || !LerMonetario(linha, kBaseCalculo, baseCalculo_) ||
        !LerMonetario(linha, kValorIcms, valorIcms_) || !LerMonetario(linha, kIsentas, isentas_) ||
        !LerMonetario(linha, kOutras, outras_) ||
        !DecimalDeDigitos(ColunasDe(linha, kAliquota), static_cast<std::size_t>(kAliquota.tamanho), 2)) {
        return false;
    }
    // A view into the caller's line, valid only as long as that line lives.
    modelo_ = ColunasDe(linha, kModelo);
    const std::string_view serie = ColunasDe(linha, kSerie);
    for (std::size_t i = 0; i < serie_.size(); ++i) serie_[i] = MaiusculaAscii(serie[i]);
    return true;
}

}  // namespace zq
