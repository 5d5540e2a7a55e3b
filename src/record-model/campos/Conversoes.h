#pragma once
// Conversions between the fixed-width field texts of a SINTEGRA line and typed values.
//
// Positions are 1-based columns of the line; the columns of a field are `tamanho` characters from column
// `posicao`, fewer when the line ends earlier (taking never fails). A good number field is made of digits
// only, with implied decimals; a date field is eight digits.

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "record-model/comum/Digitos.h"
#include "record-model/comum/Excecao.h"
#include "record-model/comum/Moeda.h"

namespace zq {

// The text is not in the expected format ("Formato inválido", or the invalid-date message).
class EFormatoInvalido : public Excecao {
public:
    using Excecao::Excecao;
};

// The text converts to a negative number ("Valor Negativo"). It is not a kind of EFormatoInvalido.
class EValorNegativo : public Excecao {
public:
    using Excecao::Excecao;
};

// Inline: every field of every line is taken through it.
inline std::string_view Colunas(std::string_view linha, int posicao, int tamanho) {
    const std::size_t inicio = posicao > 1 ? static_cast<std::size_t>(posicao - 1) : 0;
    if (inicio >= linha.size()) return {};
    return linha.substr(inicio, tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0);
}

// The readings of the text every good line has: exactly the field's digits and nothing else, within the value's
// range. They give the value the readings below give such a text, and none for any other text, which only the
// readings below tell apart. A record that knows its line is good reads it through these alone.
constexpr std::uint64_t kMaiorValorDigitosMoeda = static_cast<std::uint64_t>(INT64_MAX) / 10000;
inline std::optional<Moeda> MonetarioDeDigitos(std::string_view texto, std::size_t digitos, int decimais) {
    if (texto.size() != digitos || decimais < 0 || decimais > 4) return std::nullopt;
    const auto valor = ValorDosDigitos(texto);
    if (!valor || *valor > kMaiorValorDigitosMoeda) return std::nullopt;
    return Moeda::DeUnidades(static_cast<std::int64_t>(*valor * PotenciaDeDez(4 - decimais)));
}
template <class Inteiro>
std::optional<Inteiro> InteiroDeDigitos(std::string_view texto, std::size_t digitos) {
    if (texto.size() != digitos) return std::nullopt;
    const auto valor = ValorDosDigitos(texto);
    if (!valor || *valor > static_cast<std::uint64_t>(std::numeric_limits<Inteiro>::max())) return std::nullopt;
    return static_cast<Inteiro>(*valor);
}
// Integers up to 2^53 and powers of ten up to 10^22 are exact doubles, so their quotient is the one the general
// reading computes.
inline std::optional<double> DecimalDeDigitos(std::string_view texto, std::size_t digitos, int decimais) {
    if (texto.size() != digitos || decimais < 0 || decimais > 22) return std::nullopt;
    const auto valor = ValorDosDigitos(texto);
    if (!valor || *valor > (std::uint64_t{1} << 53)) return std::nullopt;
    double potencia = 1;
    for (int i = 0; i < decimais; ++i) potencia *= 10;
    return static_cast<double>(*valor) / potencia;
}

// Year, month, day ("yyyymmdd") from the eight columns at `posicao`.
std::chrono::year_month_day DataDoCampo(std::string_view linha, int posicao);
// Day, month, year ("ddmmyyyy") from the eight columns at `posicao`.
std::chrono::year_month_day DataDoCampoDMA(std::string_view linha, int posicao);
// Year, month, day ("yyyymmdd") from the whole text.
std::chrono::year_month_day DataDoTexto(std::string_view texto);

// The number of the columns (of exactly `tamanho` digits) or of the whole text (of digits only), divided by
// 10^decimais.
Moeda MonetarioDoCampo(std::string_view linha, int posicao, int tamanho, int decimais);
Moeda MonetarioDoTexto(std::string_view texto, int decimais);
double DecimalDoCampo(std::string_view linha, int posicao, int tamanho, int decimais);
double DecimalDoTexto(std::string_view texto, int decimais);
std::int32_t InteiroDoCampo(std::string_view linha, int posicao, int tamanho);
std::int32_t InteiroDoTexto(std::string_view texto);
std::int64_t Inteiro64DoCampo(std::string_view linha, int posicao, int tamanho);
std::int64_t Inteiro64DoTexto(std::string_view texto);

// "yyyymmdd".
std::string DataParaTexto(const std::chrono::year_month_day& data);
// The integer part of valor × 10^decimais (truncated toward zero), cut to its first `tamanho` characters and
// left-padded with "0" to `tamanho`.
std::string DecimalParaCampo(int tamanho, int decimais, double valor);
std::string MonetarioParaCampo(int tamanho, int decimais, Moeda valor);
// The integer zero-padded to at least `tamanho` digits, never cut.
std::string InteiroParaCampo(int tamanho, std::int64_t valor);

}  // namespace zq
