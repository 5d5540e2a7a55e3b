/*
 * Reads fixed-column numbers and dates from record lines, and writes numbers back as zero-padded
 * columns. Each number reader first tries the fast reading of a text made of exactly the expected
 * digits. Any other text goes through Decompor, an overflow-checked magnitude, the negative check
 * and only then the digit count, so a sign is reported as EValorNegativo even in a field of the
 * wrong size. Currency values are counts of 1/10000, rounded half to even.
 */
#include "record-model/campos/Conversoes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "record-model/comum/Digitos.h"
#include "record-model/comum/Formatador.h"
#include "record-model/comum/Texto.h"

namespace zq {
namespace {

[[noreturn]] void FormatoInvalido() { throw EFormatoInvalido("Formato inválido"); }

[[noreturn]] void ValorNegativo() { throw EValorNegativo("Valor Negativo"); }

bool SoDigitosDe(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return IsDigito(c); });
}

// A signed number as written: an optional sign, digits and, where decimals are accepted, a decimal comma
// (the system's number format) followed by more digits.
struct NumeroEscrito {
    bool negativo = false;
    std::string_view inteira;
    std::string_view fracao;

    // Empty parts count as zero, so -0, -,00 and -0,0 are zero and are not refused as negative.
    bool Zero() const {
        const auto zero = [](std::string_view digitos) {
            return digitos.find_first_not_of('0') == std::string_view::npos;
        };
        return zero(inteira) && zero(fracao);
    }
};

// Examples: +12 gives integer part 12, -,5 gives an empty integer part with fraction 5, and a
// comma alone fails. Without decimals, 12,5 keeps the comma in the integer part and fails the
// digit test.
std::optional<NumeroEscrito> Decompor(std::string_view texto, bool aceitaDecimais) {
    NumeroEscrito numero;
    if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) {
        numero.negativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    const auto virgula = aceitaDecimais ? texto.find(',') : std::string_view::npos;
    numero.inteira = texto.substr(0, virgula);
    if (virgula != std::string_view::npos) numero.fracao = texto.substr(virgula + 1);
    if (numero.inteira.empty() && numero.fracao.empty()) return std::nullopt;
    if (!SoDigitosDe(numero.inteira) || !SoDigitosDe(numero.fracao)) return std::nullopt;
    return numero;
}

// Empty digits give 0; twenty nines exceed 2^64 - 1 and give none instead of wrapping.
std::optional<std::uint64_t> Magnitude(std::string_view digitos) {
    std::uint64_t valor = 0;
    for (char c : digitos) {
        if (__builtin_mul_overflow(valor, 10u, &valor) || __builtin_add_overflow(valor, unsigned(c - '0'), &valor)) {
            return std::nullopt;
        }
    }
    return valor;
}

// Step 5 of every number reading: a good text is made of the expected number of digits.
void ConferirDigitos(std::string_view texto, std::size_t digitosEsperados) {
    if (static_cast<std::size_t>(ContarDigitos(texto)) != digitosEsperados) FormatoInvalido();
}

// Every reading first tries the text a good line has: exactly the expected digits and nothing else. Any
// other text takes the general reading, which accepts a sign and a decimal comma and tells the errors apart.
template <class Inteiro>
Inteiro LerInteiro(std::string_view texto, std::size_t digitosEsperados) {
    const auto maximo = static_cast<std::uint64_t>(std::numeric_limits<Inteiro>::max());
    if (const auto valor = InteiroDeDigitos<Inteiro>(texto, digitosEsperados)) return *valor;
    const auto numero = Decompor(texto, false);
    if (!numero) FormatoInvalido();
    const auto magnitude = Magnitude(numero->inteira);
    // A negative magnitude may be one more than the maximum. For int32, -2147483648 passes here
    // and is then reported as negative, while 2147483648 is an invalid format.
    if (!magnitude || *magnitude > maximo + (numero->negativo ? 1 : 0)) FormatoInvalido();
    // A negative zero such as -000 passes and gives 0.
    if (numero->negativo && *magnitude != 0) ValorNegativo();
    ConferirDigitos(texto, digitosEsperados);
    // The value fits Inteiro, because a nonzero negative has already been refused and the
    // magnitude is at most the maximum.
    return static_cast<Inteiro>(*magnitude);
}

// A currency value is a count of 1/10^4 units.
constexpr int kCasasMoeda = 4;

// valor / 10^expoente, to the nearest integer, ties to even.
std::uint64_t DividirArredondando(std::uint64_t valor, int expoente) {
    if (expoente <= 0) return valor;
    // Exponents above 19 give 0, because 10^20 is more than twice the largest uint64.
    if (expoente > std::numeric_limits<std::uint64_t>::digits10) return 0;
    const std::uint64_t divisor = PotenciaDeDez(expoente);
    std::uint64_t quociente = valor / divisor;
    const std::uint64_t resto = valor % divisor;
    // Comparing resto with divisor - resto avoids doubling resto. With expoente 1, the ties 25 and
    // 35 give 2 and 4, and 26 gives 3.
    if (resto > divisor - resto || (resto == divisor - resto && quociente % 2 == 1)) ++quociente;
    return quociente;
}

// The magnitude of the number as a currency value, in units of 1/10000; none when it does not fit one.
std::optional<std::uint64_t> UnidadesMonetarias(const NumeroEscrito& numero) {
    // Up to four written places count directly and missing places count as zeros: 1,5 gives 15000
    // units.
    const std::string_view casas = numero.fracao.substr(0, kCasasMoeda);
    const std::string_view alem = numero.fracao.substr(casas.size());
    auto unidades = Magnitude(numero.inteira);
    if (!unidades) return std::nullopt;
    for (int i = 0; i < kCasasMoeda; ++i) {
        const unsigned digito = i < static_cast<int>(casas.size()) ? unsigned(casas[i] - '0') : 0u;
        if (__builtin_mul_overflow(*unidades, 10u, &*unidades) ||
            __builtin_add_overflow(*unidades, digito, &*unidades)) {
            return std::nullopt;
        }
    }
    if (!alem.empty()) {
        // Places beyond the fourth round half to even: 1,23455 is an exact half on the odd 12345
        // and gives 12346, 1,23445 stays 12344, and 1,234451 gives 12345.
        const bool acimaDaMetade = alem[0] > '5' || (alem[0] == '5' && alem.find_first_not_of('0', 1) != alem.npos);
        const bool metade = alem[0] == '5' && !acimaDaMetade;
        if (acimaDaMetade || (metade && *unidades % 2 == 1)) ++*unidades;
    }
    const auto maximo = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // As with integers, a negative may be one more than the maximum, so that it is reported as
    // negative rather than as a bad format.
    if (*unidades > maximo + (numero.negativo ? 1 : 0)) return std::nullopt;
    return unidades;
}

Moeda LerMonetario(std::string_view texto, int decimais, std::size_t digitosEsperados) {
    if (const auto valor = MonetarioDeDigitos(texto, digitosEsperados, decimais)) return *valor;
    const auto numero = Decompor(texto, true);
    if (!numero) FormatoInvalido();
    const auto unidades = UnidadesMonetarias(*numero);
    if (!unidades) FormatoInvalido();
    // Units are divided down to the field's places: 12345 with decimais 2 is 123450000 units,
    // divided by 100 to 1234500, that is 123.45.
    const std::uint64_t valor = DividirArredondando(*unidades, decimais);
    // The sign is judged after rounding, so -0,00004 rounds to zero units and passes the negative
    // check.
    if (numero->negativo && valor != 0) ValorNegativo();
    ConferirDigitos(texto, digitosEsperados);
    return Moeda::DeUnidades(static_cast<std::int64_t>(valor));
}

double LerDecimal(std::string_view texto, int decimais, std::size_t digitosEsperados) {
    if (const auto valor = DecimalDeDigitos(texto, digitosEsperados, decimais)) return *valor;
    const auto numero = Decompor(texto, true);
    if (!numero) FormatoInvalido();
    if (numero->negativo && !numero->Zero()) ValorNegativo();
    ConferirDigitos(texto, digitosEsperados);
    double valor = 0;
    const auto lido = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (lido.ec != std::errc()) FormatoInvalido();
    // The text is scaled down by 10^decimais: 12345 with decimais 2 gives 123.45.
    return valor / std::pow(10.0, decimais);
}

// A conversion error is reported with the text as written in the line, so a DMA date shows its
// original day-month-year order.
std::chrono::year_month_day LerData(std::string_view aaaammdd, std::string_view escrito) {
    try {
        return DataDoAAAAMMDD(aaaammdd);
    } catch (const EErroConversao&) {
        throw EFormatoInvalido(Formatar("Data inválida. Dia e/ou mês e/ou ano incorreto(s). Data: %s", {escrito}));
    }
}

// A negative width expects no digits.
std::size_t Tamanho(int tamanho) { return tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0; }

}  // namespace

std::chrono::year_month_day DataDoCampo(std::string_view linha, int posicao) {
    const std::string_view colunas = Colunas(linha, posicao, 8);
    return LerData(colunas, colunas);
}

std::chrono::year_month_day DataDoCampoDMA(std::string_view linha, int posicao) {
    const std::string_view colunas = Colunas(linha, posicao, 8);
    // A slice that is not 8 characters is read as it is, so the error shows it; otherwise 31122015
    // is reordered to 20151231.
    if (colunas.size() != 8) return LerData(colunas, colunas);
    const std::array<char, 8> aaaammdd{colunas[4], colunas[5], colunas[6], colunas[7],
                                       colunas[2], colunas[3], colunas[0], colunas[1]};
    return LerData(std::string_view(aaaammdd.data(), aaaammdd.size()), colunas);
}

std::chrono::year_month_day DataDoTexto(std::string_view texto) { return LerData(texto, texto); }

Moeda MonetarioDoCampo(std::string_view linha, int posicao, int tamanho, int decimais) {
    return LerMonetario(Colunas(linha, posicao, tamanho), decimais, Tamanho(tamanho));
}

Moeda MonetarioDoTexto(std::string_view texto, int decimais) { return LerMonetario(texto, decimais, texto.size()); }

double DecimalDoCampo(std::string_view linha, int posicao, int tamanho, int decimais) {
    return LerDecimal(Colunas(linha, posicao, tamanho), decimais, Tamanho(tamanho));
}

double DecimalDoTexto(std::string_view texto, int decimais) { return LerDecimal(texto, decimais, texto.size()); }

std::int32_t InteiroDoCampo(std::string_view linha, int posicao, int tamanho) {
    return LerInteiro<std::int32_t>(Colunas(linha, posicao, tamanho), Tamanho(tamanho));
}

std::int32_t InteiroDoTexto(std::string_view texto) { return LerInteiro<std::int32_t>(texto, texto.size()); }

std::int64_t Inteiro64DoCampo(std::string_view linha, int posicao, int tamanho) {
    return LerInteiro<std::int64_t>(Colunas(linha, posicao, tamanho), Tamanho(tamanho));
}

std::int64_t Inteiro64DoTexto(std::string_view texto) { return LerInteiro<std::int64_t>(texto, texto.size()); }

// The year is padded to four digits and the month and day to two: 2015-03-07 gives 20150307.
std::string DataParaTexto(const std::chrono::year_month_day& data) {
    return Formatar("%.4d%.2d%.2d", {static_cast<int>(data.year()), static_cast<unsigned>(data.month()),
                                     static_cast<unsigned>(data.day())});
}

std::string DecimalParaCampo(int tamanho, int decimais, double valor) {
    // Truncates the digits beyond the field's decimals, but a value such as
    // 0.29 (stored as 0.28999...) keeps its written digits.
    const double escalado = valor * std::pow(10.0, decimais);
    const double proximo = std::round(escalado);
    // Example with decimais 2: 1.239 scales to 123.9, which is 0.1 away from 124, so it truncates
    // to 123; -0.7 with decimais 0 truncates to -0.0 and prints as 0.
    const double inteiro = (std::abs(escalado - proximo) < 1e-6 ? proximo : std::trunc(escalado)) + 0.0;  // no "-0"
    // 400 characters hold any finite double printed with %.0f; the largest has 309 digits.
    std::array<char, 400> texto{};
    std::snprintf(texto.data(), texto.size(), "%.0f", inteiro);
    return PreencherZeros(texto.data(), tamanho);
}

std::string MonetarioParaCampo(int tamanho, int decimais, Moeda valor) {
    const std::int64_t unidades = valor.Unidades();
    // Units are counts of 1/10000: 1234500 (123.45) gives 12345 for 2 places and 123450000 for 6,
    // and integer division drops places beyond the field's.
    const std::int64_t inteiro = decimais <= kCasasMoeda
                                     ? unidades / static_cast<std::int64_t>(PotenciaDeDez(kCasasMoeda - decimais))
                                     : unidades * static_cast<std::int64_t>(PotenciaDeDez(decimais - kCasasMoeda));
    return PreencherZeros(std::to_string(inteiro), tamanho);
}

std::string InteiroParaCampo(int tamanho, std::int64_t valor) {
    // The magnitude is taken in unsigned arithmetic, so INT64_MIN gives 2^63. A negative value
    // puts the minus sign before the padded digits, one character beyond tamanho: -42 in 5 columns
    // gives -00042.
    const std::uint64_t magnitude =
        valor < 0 ? 0 - static_cast<std::uint64_t>(valor) : static_cast<std::uint64_t>(valor);
    std::string digitos = std::to_string(magnitude);
    if (digitos.size() < Tamanho(tamanho)) digitos.insert(0, Tamanho(tamanho) - digitos.size(), '0');
    return valor < 0 ? "-" + digitos : digitos;
}

}  // namespace zq
