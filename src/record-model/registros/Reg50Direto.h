#pragma once
// Record 50 read straight from its line, for the critique's pass over millions of lines: Ler accepts exactly the
// lines TReg50::SetLinha reads without an error, keeps the values that checking them gives (date, number,
// amounts, rate) and takes every other field from its columns only when asked. The columns are those of
// TReg50 (leiauteNotaFiscal, leiaute50).

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "record-model/campos/Cfop.h"
#include "record-model/comum/Moeda.h"
#include "record-model/registros/Reg50.h"

namespace zq {

class TReg50Direto {
public:
    // False when TReg50 would refuse the line (another prefix, fewer than 126 columns, a date that is not a
    // real one, a number, amount or rate that is not all digits); the values are then not to be used.
    // The line must outlive the queries.
    bool Ler(std::string_view linha, bool leiauteAntigo);

    std::string_view Linha() const { return linha_; }
    // Digits only.
    std::string Cnpj() const;
    // Letters and digits, upper case; "ISENTO" when blank.
    std::string InscricaoEstadual() const;
    const std::optional<std::chrono::year_month_day>& DataEmissao() const { return dataEmissao_; }
    // Trimmed, upper case.
    std::string_view Uf() const { return std::string_view(uf_.data(), tamanhoUf_); }
    // Upper case.
    std::string_view Serie() const { return std::string_view(serie_.data(), serie_.size()); }
    std::int32_t Numero() const { return numero_; }
    // The number zero-padded to six digits.
    std::string NumeroTexto() const;
    const TCfop& Cfop() const { return cfop_; }
    // "P" or "T", upper case; the null character in the earlier layout.
    char Emitente() const;

    Moeda ValorTotal() const { return valorTotal_; }
    Moeda BaseCalculo() const { return baseCalculo_; }
    Moeda ValorIcms() const { return valorIcms_; }
    Moeda Isentas() const { return isentas_; }
    Moeda Outras() const { return outras_; }
    // Percent: 1700 in the line is 17.00.
    double Aliquota() const { return aliquota_; }
    char Situacao() const { return situacao_; }
    bool IsCancelada() const { return SituacaoCancelada(situacao_); }

private:
    std::string_view linha_;
    bool leiauteAntigo_ = false;
    std::optional<std::chrono::year_month_day> dataEmissao_;
    std::array<char, 2> uf_{};
    std::size_t tamanhoUf_ = 0;
    std::array<char, 3> serie_{};
    std::int32_t numero_ = 0;
    TCfop cfop_;
    Moeda valorTotal_;
    Moeda baseCalculo_;
    Moeda valorIcms_;
    Moeda isentas_;
    Moeda outras_;
    double aliquota_ = 0;
    char situacao_ = '\0';
};

}  // namespace zq
