/*
 * Checks the conversions between CP1252 and UTF-8 in both directions on a table of paired texts.
 * It also checks two edge cases: a character outside the code page becomes '?', and invalid UTF-8
 * keeps its bytes. The last group checks that MensagemParaTerminal turns CR and CRLF line breaks
 * into single LFs while converting to UTF-8.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include "support/NomesDeCasos.h"

namespace zq {
namespace {

// One text in both encodings; IdaEVolta requires each direction to give the other exactly.
struct Caso {
    std::string cp1252;
    std::string utf8;
};

class Cp1252Conversao : public testing::TestWithParam<Caso> {};

TEST_P(Cp1252Conversao, IdaEVolta) {
    EXPECT_EQ(Cp1252ParaUtf8(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(Utf8ParaCp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(Textos, Cp1252Conversao,
                         testing::Values(Caso{"ASCII 126", "ASCII 126"},
                                         Caso{"REJEI\xC7\xC3O", "REJEIÇÃO"},
                                         Caso{"ADVERT\xCANCIA", "ADVERTÊNCIA"},
                                         Caso{"\x80 \x93x\x94", "€ “x”"},
                                         Caso{std::string("a\0b", 3), std::string("a\0b", 3)}),
                         zq::teste::NomePor(&Caso::utf8));

TEST(Cp1252, CaracterForaDaPaginaViraInterrogacao) { EXPECT_EQ(Utf8ParaCp1252("a→b"), "a?b"); }

TEST(Cp1252, Utf8InvalidoMantemOsBytes) {
    // A lead byte with no continuation byte, at the end or before "x", is copied unchanged.
    EXPECT_EQ(Utf8ParaCp1252("\xC3"), "\xC3");
    EXPECT_EQ(Utf8ParaCp1252("\xC3x"), "\xC3x");
}

class MensagemNoTerminal : public testing::TestWithParam<Caso> {};

TEST_P(MensagemNoTerminal, QuebrasDeLinhaViramUmaSo) { EXPECT_EQ(MensagemParaTerminal(GetParam().cp1252), GetParam().utf8); }

// Here cp1252 is the input and utf8 the expected output. CRLF and a lone CR each become one LF, an
// LF already present stays, and CP1252 letters are converted.
INSTANTIATE_TEST_SUITE_P(Mensagens, MensagemNoTerminal,
                         testing::Values(Caso{"linha 1\r\n  linha 2", "linha 1\n  linha 2"},
                                         Caso{"DLL\r\rErros", "DLL\n\nErros"},
                                         Caso{"fim\r", "fim\n"},
                                         Caso{"\r\n\r\n", "\n\n"},
                                         Caso{"LF \n fica", "LF \n fica"},
                                         Caso{"A\xC7\xC3O", "AÇÃO"}));

}  // namespace
}  // namespace zq
