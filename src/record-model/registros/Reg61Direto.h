#pragma once
// Record 61 read straight from its line, for the critique's pass: Ler accepts the lines of the form every good
// line has (126 columns or more, a real date, its numbers all digits), which TReg61::SetLinha reads without an
// error, and takes from the columns of TReg61 (leiaute61) the fields the critique uses. Any other line is for
// TReg61, which tells its error.

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

#include "record-model/comum/Moeda.h"
#include "record-model/registros/Reg61.h"

namespace zq {

class TReg61Direto {
public:
    bool Ler(std::string_view linha);

    const std::optional<std::chrono::year_month_day>& DataEmissao() const { return dataEmissao_; }
    std::string_view Modelo() const { return modelo_; }
    // Upper case.
    std::string_view Serie() const { return std::string_view(serie_.data(), serie_.size()); }
    Moeda ValorTotal() const { return valorTotal_; }
    Moeda BaseCalculo() const { return baseCalculo_; }
    Moeda ValorIcms() const { return valorIcms_; }
    Moeda Isentas() const { return isentas_; }
    Moeda Outras() const { return outras_; }

private:
    std::optional<std::chrono::year_month_day> dataEmissao_;
    std::string_view modelo_;
    std::array<char, 3> serie_{};
    Moeda valorTotal_;
    Moeda baseCalculo_;
    Moeda valorIcms_;
    Moeda isentas_;
    Moeda outras_;
};

}  // namespace zq
