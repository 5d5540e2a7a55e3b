/*
 * Maps the columns of a record-61 line to typed fields. TRegSintegra gets the type "61" and the
 * length 126, and each field object is built with the record and its columns from leiaute61. Every
 * getter and setter goes straight to its field. The same leiaute61 constants give TReg61Direto its
 * columns, so moving a position here moves both readers.
 */
#pragma once
// Record 61: a daily summary of documents issued without a fiscal printer (series D tickets, NFC-e...).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "record-model/campos/CamposRegistro.h"
#include "record-model/comum/Moeda.h"
#include "record-model/campos/RegSintegra.h"

namespace zq {

namespace leiaute61 {
// TCampoData is given only the start column; the width of 8 is for readers that take the columns
// from this table.
inline constexpr ColunasCampo kDataEmissao{31, 8};
inline constexpr ColunasCampo kModelo{39, 2};
inline constexpr ColunasCampo kSerie{41, 3};
inline constexpr ColunasCampo kSubserie{44, 2};
inline constexpr ColunasCampo kNumeroInicial{46, 6};
inline constexpr ColunasCampo kNumeroFinal{52, 6};
inline constexpr ColunasCampo kValorTotal{58, 13};
inline constexpr ColunasCampo kBaseCalculo{71, 13};
// The ICMS amount is 12 columns wide, one fewer than the other amounts, so 84+12 ends where
// Isentas begins, at 96.
inline constexpr ColunasCampo kValorIcms{84, 12};
inline constexpr ColunasCampo kIsentas{96, 13};
inline constexpr ColunasCampo kOutras{109, 13};
// The rate ends at column 125; no field here reads column 126, the last column of the required
// length.
inline constexpr ColunasCampo kAliquota{122, 4};
}  // namespace leiaute61

class TReg61 : public TRegSintegra {
public:
    TReg61() : TRegSintegra("61", 126) {}

    const std::optional<std::chrono::year_month_day>& DataEmissao() const { return dataEmissao_.Valor(); }
    const std::string& Modelo() const { return modelo_.Valor(); }
    const std::string& Serie() const { return serie_.Valor(); }
    const std::string& Subserie() const { return subserie_.Valor(); }
    std::int32_t NumeroInicial() const { return numeroInicial_.Valor(); }
    std::int32_t NumeroFinal() const { return numeroFinal_.Valor(); }
    // The numbers zero-padded to six digits.
    std::string NumeroInicialTexto() const;
    // Same padding as NumeroInicialTexto: 42 gives "000042".
    std::string NumeroFinalTexto() const;
    Moeda ValorTotal() const { return valorTotal_.Valor(); }
    Moeda BaseCalculo() const { return baseCalculo_.Valor(); }
    Moeda ValorIcms() const { return valorIcms_.Valor(); }
    Moeda Isentas() const { return isentas_.Valor(); }
    Moeda Outras() const { return outras_.Valor(); }
    double Aliquota() const { return aliquota_.Valor(); }

    void SetDataEmissao(const std::chrono::year_month_day& valor) { dataEmissao_.Set(valor); }
    void SetModelo(std::string_view valor) { modelo_.Set(valor); }
    void SetSerie(std::string_view valor) { serie_.Set(valor); }
    void SetSubserie(std::string_view valor) { subserie_.Set(valor); }
    void SetNumeroInicial(std::int32_t valor) { numeroInicial_.Set(valor); }
    void SetNumeroFinal(std::int32_t valor) { numeroFinal_.Set(valor); }
    void SetValorTotal(Moeda valor) { valorTotal_.Set(valor); }
    void SetBaseCalculo(Moeda valor) { baseCalculo_.Set(valor); }
    void SetValorIcms(Moeda valor) { valorIcms_.Set(valor); }
    void SetIsentas(Moeda valor) { isentas_.Set(valor); }
    void SetOutras(Moeda valor) { outras_.Set(valor); }
    void SetAliquota(double valor) { aliquota_.Set(valor); }

private:
    // Columns 3-30 are blank in this record.
    TCampoData dataEmissao_{*this, leiaute61::kDataEmissao.posicao};
    // The model is kept as read, without normalization, so TReg61Acumulado's test against "65"
    // needs exactly those two characters.
    TCampoTexto modelo_{*this, leiaute61::kModelo.posicao, leiaute61::kModelo.tamanho};
    // The series and sub-series are stored in upper case, so the model-65 key built from Serie
    // does not depend on the letter case in the file.
    TCampoTexto serie_{*this, leiaute61::kSerie.posicao, leiaute61::kSerie.tamanho, normalizacao::Maiusculo};
    TCampoTexto subserie_{*this, leiaute61::kSubserie.posicao, leiaute61::kSubserie.tamanho, normalizacao::Maiusculo};
    TCampoInteiro numeroInicial_{*this, leiaute61::kNumeroInicial.posicao, leiaute61::kNumeroInicial.tamanho};
    // Both numbers are read as integers from six columns, the same columns TReg61Direto only
    // checks for digits.
    TCampoInteiro numeroFinal_{*this, leiaute61::kNumeroFinal.posicao, leiaute61::kNumeroFinal.tamanho};
    TCampoMonetario valorTotal_{*this, leiaute61::kValorTotal.posicao, leiaute61::kValorTotal.tamanho};
    TCampoMonetario baseCalculo_{*this, leiaute61::kBaseCalculo.posicao, leiaute61::kBaseCalculo.tamanho};
    TCampoMonetario valorIcms_{*this, leiaute61::kValorIcms.posicao, leiaute61::kValorIcms.tamanho};
    TCampoMonetario isentas_{*this, leiaute61::kIsentas.posicao, leiaute61::kIsentas.tamanho};
    TCampoMonetario outras_{*this, leiaute61::kOutras.posicao, leiaute61::kOutras.tamanho};
    TCampoDecimal aliquota_{*this, leiaute61::kAliquota.posicao, leiaute61::kAliquota.tamanho};
};

}  // namespace zq
