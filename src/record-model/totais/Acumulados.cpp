/*
 * Adds the amounts of records into the five totals. Records 50, 70 and 76 add their own five
 * amounts. A record 60A is spread by its situation and has its ICMS computed here. ChaveModelo65
 * builds the date-and-series key.
 */
#include "record-model/totais/Acumulados.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "record-model/registros/Reg50.h"
#include "record-model/registros/Reg60A.h"
#include "record-model/registros/Reg61.h"
#include "record-model/registros/Reg70.h"
#include "record-model/registros/Reg76.h"

namespace zq {
namespace {

// value × (centesimos / 100) / 100, to the nearest 1/10000, halves away from zero.
Moeda PercentualDe(Moeda valor, std::int64_t centesimosPercentuais) {
    constexpr std::int64_t kDivisor = 10000;
    const std::int64_t unidades = valor.Unidades();
    // Splitting the units by 10000 before multiplying keeps the product small. For example, 12345
    // units at 1700 give inteiro 1×1700=1700 and resto 2345×1700=3986500; the remainder rounds to
    // 399, for a total of 2099.
    const std::int64_t inteiro = unidades / kDivisor * centesimosPercentuais;
    const std::int64_t resto = unidades % kDivisor * centesimosPercentuais;
    // A negative remainder is rounded on its absolute value, so halves go away from zero for both
    // signs.
    const std::int64_t arredondado =
        resto >= 0 ? (resto + kDivisor / 2) / kDivisor : -((-resto + kDivisor / 2) / kDivisor);
    return Moeda::DeUnidades(inteiro + arredondado);
}

}  // namespace

void TTotaisAcumulados::Zerar() {
    // Clears only the five totals; the model-65 keys of TReg61Acumulado stay.
    valorTotal_ = baseCalculo_ = valorIcms_ = isentas_ = outras_ = Moeda();
}

void TReg50Acumulado::Acumular(const TReg50& registro) { SomarValores(registro); }

void TReg70Acumulado::Acumular(const TReg70& registro) { SomarValores(registro); }

void TReg76Acumulado::Acumular(const TReg76& registro) { SomarValores(registro); }

void TReg60AAcumulado::Acumular(const TReg60A& registro) {
    const Moeda valor = registro.Valor();
    const double aliquota = registro.Aliquota();
    valorTotal_ += valor;
    const std::string& situacao = registro.SituacaoTributaria();
    // The situation is tested before the rate, so an "I" or "N" line that has a rate counts as
    // exempt but still adds ICMS below.
    if (situacao == "I" || situacao == "N") {
        isentas_ += valor;
    } else if (aliquota != 0) {
        baseCalculo_ += valor;
    } else {
        outras_ += valor;
    }
    // llround turns a rate of 17.0 into 1700 hundredths for PercentualDe.
    if (aliquota > 0) valorIcms_ += PercentualDe(valor, std::llround(aliquota * 100));
}

std::string TReg61Acumulado::ChaveModelo65(const std::optional<std::chrono::year_month_day>& emissao,
                                           std::string_view serie) {
    // With no date, the key is just "|" followed by the series.
    char data[16] = "";
    if (emissao) {
        std::snprintf(data, sizeof data, "%02u/%02u/%04d", static_cast<unsigned>(emissao->day()),
                      static_cast<unsigned>(emissao->month()), static_cast<int>(emissao->year()));
    }
    std::string chave = data;
    chave += '|';
    chave += serie;
    return chave;
}

}  // namespace zq
