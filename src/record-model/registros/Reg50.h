/*
 * Extends the shared invoice columns 3-56 with the amounts, rate and situation of record 50, at
 * columns 57-126. Each field object is built with the record and its columns, and each getter and
 * setter goes straight to its field. The leiaute50 constants also give TReg50Direto its columns,
 * so moving a position here moves both readers.
 */
#pragma once
// Record 50: an invoice, one line per ICMS rate.

#include "record-model/comum/Moeda.h"
#include "record-model/registros/RegNotaFiscal.h"
#include "record-model/totais/TabelasCfop.h"

namespace zq {

// The columns of the amounts, the rate and the situation.
namespace leiaute50 {
// The five 13-column amounts lie end to end: 57+13=70, 70+13=83, and so on up to 109+13=122, where
// the 4-column rate begins.
inline constexpr ColunasCampo kValorTotal{57, 13};
inline constexpr ColunasCampo kBaseCalculo{70, 13};
inline constexpr ColunasCampo kValorIcms{83, 13};
inline constexpr ColunasCampo kIsentas{96, 13};
inline constexpr ColunasCampo kOutras{109, 13};
inline constexpr ColunasCampo kAliquota{122, 4};
// The situation is column 126, the line length TRegNotaFiscal passes on, so it is the last column
// of a record 50.
inline constexpr ColunasCampo kSituacao{126, 1};
}  // namespace leiaute50

class TReg50 : public TRegNotaFiscal {
public:
    // The type "50" goes to TRegNotaFiscal, which fixes the line length at 126.
    TReg50() : TRegNotaFiscal("50") {}

    Moeda ValorTotal() const { return valorTotal_.Valor(); }
    Moeda BaseCalculo() const { return baseCalculo_.Valor(); }
    Moeda ValorIcms() const { return valorIcms_.Valor(); }
    Moeda Isentas() const { return isentas_.Valor(); }
    Moeda Outras() const { return outras_.Valor(); }
    // Percent: 1700 in the line is 17.00.
    double Aliquota() const { return aliquota_.Valor(); }
    char Situacao() const { return situacao_.Valor(); }
    // Situation "S", "X", "2" or "4".
    bool IsCancelada() const { return SituacaoCancelada(Situacao()); }

    void SetValorTotal(Moeda valor) { valorTotal_.Set(valor); }
    void SetBaseCalculo(Moeda valor) { baseCalculo_.Set(valor); }
    void SetValorIcms(Moeda valor) { valorIcms_.Set(valor); }
    void SetIsentas(Moeda valor) { isentas_.Set(valor); }
    void SetOutras(Moeda valor) { outras_.Set(valor); }
    void SetAliquota(double valor) { aliquota_.Set(valor); }
    void SetSituacao(char valor) { situacao_.Set(valor); }

private:
    TCampoMonetario valorTotal_{*this, leiaute50::kValorTotal.posicao, leiaute50::kValorTotal.tamanho};
    TCampoMonetario baseCalculo_{*this, leiaute50::kBaseCalculo.posicao, leiaute50::kBaseCalculo.tamanho};
    TCampoMonetario valorIcms_{*this, leiaute50::kValorIcms.posicao, leiaute50::kValorIcms.tamanho};
    TCampoMonetario isentas_{*this, leiaute50::kIsentas.posicao, leiaute50::kIsentas.tamanho};
    TCampoMonetario outras_{*this, leiaute50::kOutras.posicao, leiaute50::kOutras.tamanho};
    TCampoDecimal aliquota_{*this, leiaute50::kAliquota.posicao, leiaute50::kAliquota.tamanho};
    TCampoCaractere situacao_{*this, leiaute50::kSituacao.posicao, true};
};

}  // namespace zq
