#pragma once
// Names for the cases of a parameterised test, so that the test list (ctest -N, --gtest_list_tests) reads as
// the cases rather than as numbers or raw bytes.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace zq::teste {

// The case's number, then its printed value with letters and digits kept and every run of anything else as
// one '_' (at most 40 characters): "3_5102". The number keeps equal values apart.
inline std::string NomeLegivel(std::size_t indice, const std::string& valor) {
    std::string nome = std::to_string(indice);
    bool separado = false;
    for (const char c : valor) {
        const bool letraOuDigito = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letraOuDigito) {
            separado = true;
            continue;
        }
        if (nome.size() >= 40) break;
        if (separado || nome.size() == std::to_string(indice).size()) nome += '_';
        separado = false;
        nome += c;
    }
    return nome;
}

// A value as text: texts as they are (their accented letters then count as separators), anything else as
// GoogleTest prints it.
template <class T>
std::string TextoDoValor(const T& valor) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (valor == nullptr) return {};
        }
        const std::string_view texto = valor;
        return std::string(texto);
    } else {
        return testing::PrintToString(valor);
    }
}

// Each case named by one of its fields: INSTANTIATE_TEST_SUITE_P(..., NomePor(&Caso::entrada)).
template <class Caso, class Campo>
auto NomePor(Campo Caso::*campo) {
    return [campo](const testing::TestParamInfo<Caso>& info) {
        return NomeLegivel(info.index, TextoDoValor(info.param.*campo));
    };
}

// Each case named by its whole value, for parameters that print themselves (numbers, texts, lists of texts).
struct NomePeloValor {
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& info) const {
        return NomeLegivel(info.index, TextoDoValor(info.param));
    }
};

}  // namespace zq::teste
