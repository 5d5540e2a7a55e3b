#pragma once
// What the direct readers of good lines (records 50 and 61) share: a field's columns and its amount.

#include <cstddef>
#include <string_view>

#include "record-model/campos/CampoRegistro.h"
#include "record-model/campos/Conversoes.h"
#include "record-model/comum/Texto.h"

namespace zq::leitura_direta {

constexpr std::size_t kTamanhoLinha = 126;

inline std::string_view ColunasDe(std::string_view linha, ColunasCampo campo) {
    return Colunas(linha, campo.posicao, campo.tamanho);
}

// An amount with two implied decimals, as TCampoMonetario reads a good one.
inline bool LerMonetario(std::string_view linha, ColunasCampo campo, Moeda& valor) {
    const auto lido = MonetarioDeDigitos(ColunasDe(linha, campo), static_cast<std::size_t>(campo.tamanho), 2);
    if (lido) valor = *lido;
    return lido.has_value();
}

}  // namespace zq::leitura_direta
