#pragma once
// The arguments of morvanta.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "morvanta/ResumoCritica.h"

namespace zq::morvanta {

// Arguments that make no command; the text (UTF-8) says what is wrong.
class EUso : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ArgumentosCriticar {
    std::vector<std::string> entradas;            // CP1252
    std::optional<std::string> pastaRelatorios;  // CP1252
    FormatoSaida formato = FormatoSaida::Tabela;
    int processos = 0;                            // 0: one per processor
};

// The arguments after the program's name, as CP1252. EUso when they make no command.
ArgumentosCriticar LerArgumentos(const std::vector<std::string>& argumentos);

extern const char* const kTextoUso;

}  // namespace zq::morvanta
