/*
 * Reads the arguments of the "criticar" command into ArgumentosCriticar and throws EUso for any
 * set that makes no command; kTextoUso is the help printed with such an error. Options may stand
 * anywhere among the entries, and after "--" every argument is an entry.
 */
#include "morvanta/LinhaComando.h"

#include "platform/Cp1252.h"
#include "record-model/comum/Digitos.h"

namespace zq::morvanta {

const char* const kTextoUso =
    "uso: morvanta criticar ENTRADA... [--relatorios PASTA] [--json] [-j N]\n"
    "  ENTRADA         uma declaração, ou uma pasta cujos arquivos .txt são criticados em ordem de nome\n"
    "  --relatorios    grava o relatório de cada declaração em PASTA como <nome>.critica.txt\n"
    "  --json          um objeto JSON por declaração, com as mensagens do relatório\n"
    "  -j N            N declarações ao mesmo tempo, de 1 a 64 (padrão: o número de processadores)\n"
    "saída: 0 nenhuma rejeição, 1 alguma declaração com rejeições, 2 uso incorreto,\n"
    "       3 alguma entrada não pôde ser criticada\n";

namespace {

constexpr int kMaximoProcessos = 64;

int LerProcessos(const std::string& texto) {
    // Example: "8" gives 8. "064" has three characters and is refused before its digits are read,
    // so at most two digits pass. "0" and "65" to "99" fail the range check.
    const auto valor = texto.size() <= 2 ? ValorDosDigitos(texto) : std::nullopt;
    if (!valor || *valor == 0 || *valor > kMaximoProcessos) {
        throw EUso("número de processos inválido: '" + Cp1252ParaUtf8(texto) + "' (use de 1 a 64)");
    }
    return static_cast<int>(*valor);
}

// Moves `i` onto the value so the main loop does not read that value again as an argument. When
// the option is the last argument, the error names that option.
const std::string& Valor(const std::vector<std::string>& argumentos, std::size_t& i) {
    if (i + 1 >= argumentos.size()) throw EUso("falta o valor de " + argumentos[i]);
    return argumentos[++i];
}

}  // namespace

ArgumentosCriticar LerArgumentos(const std::vector<std::string>& argumentos) {
    if (argumentos.empty()) throw EUso("falta o comando");
    if (argumentos[0] != "criticar") throw EUso("comando desconhecido: " + Cp1252ParaUtf8(argumentos[0]));
    ArgumentosCriticar lidos;
    bool somenteEntradas = false;
    for (std::size_t i = 1; i < argumentos.size(); ++i) {
        const std::string& argumento = argumentos[i];
        // A lone "-" is an entry, not an option.
        if (somenteEntradas || !argumento.starts_with("-") || argumento == "-") {
            lidos.entradas.push_back(argumento);
        } else if (argumento == "--") {
            somenteEntradas = true;
        } else if (argumento == "--relatorios") {
            // Only --relatorios refuses a repeat. A repeated -j keeps its last value, and a
            // repeated --json changes nothing.
            if (lidos.pastaRelatorios) throw EUso("--relatorios dado duas vezes");
            lidos.pastaRelatorios = Valor(argumentos, i);
            if (lidos.pastaRelatorios->empty()) throw EUso("pasta de relatórios vazia");
        } else if (argumento == "--json") {
            lidos.formato = FormatoSaida::Json;
        } else if (argumento == "-j") {
            lidos.processos = LerProcessos(Valor(argumentos, i));
        } else if (argumento.starts_with("-j") && argumento.size() > 2) {
            lidos.processos = LerProcessos(argumento.substr(2));
        } else {
            throw EUso("opção desconhecida: " + Cp1252ParaUtf8(argumento));
        }
    }
    if (lidos.entradas.empty()) throw EUso("falta ENTRADA");
    return lidos;
}

}  // namespace zq::morvanta
