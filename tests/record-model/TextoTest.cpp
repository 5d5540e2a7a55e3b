/*
 * Checks the text helpers in Texto: padding and cutting to fixed widths, character filters, accent
 * removal, whitespace trimming and collapsing, replacement, state-specific masks for the state
 * registration, the longest and shortest of a list, AAAAMMDD dates, and the twenty-percent
 * rounding of Moeda. Several helpers also have an overload that writes into a destination string,
 * and these are checked with the destination holding or sharing the source.
 */
#include "record-model/comum/Texto.h"

#include <gtest/gtest.h>

#include "record-model/comum/Excecao.h"

#include "support/NomesDeCasos.h"

namespace zq {
namespace {

using namespace std::chrono;

struct CasoPreenchimento {
    const char* texto;
    int tamanho;
    const char* esquerda;
    const char* direita;
};

class Preenchimento : public testing::TestWithParam<CasoPreenchimento> {};

TEST_P(Preenchimento, CortaAntesDePreencher) {
    // Both sides cut to tamanho before padding, and both keep the leftmost characters: "123456" at
    // width 4 gives "1234" whether padding left or right. A width of zero or below gives "".
    EXPECT_EQ(PreencherEsquerda(GetParam().texto, GetParam().tamanho, '0'), GetParam().esquerda);
    EXPECT_EQ(PreencherDireita(GetParam().texto, GetParam().tamanho, '0'), GetParam().direita);
}

INSTANTIATE_TEST_SUITE_P(Casos, Preenchimento,
                         testing::Values(CasoPreenchimento{"123456", 4, "1234", "1234"},
                                         CasoPreenchimento{"AB", 4, "00AB", "AB00"},
                                         CasoPreenchimento{"ABCD", 4, "ABCD", "ABCD"},
                                         CasoPreenchimento{"", 3, "000", "000"}, CasoPreenchimento{"AB", 0, "", ""},
                                         CasoPreenchimento{"AB", -2, "", ""}),
                         zq::teste::NomePor(&CasoPreenchimento::texto));

TEST(Texto, RecortesEEspacos) {
    EXPECT_EQ(PreencherZeros("42", 5), "00042");
    EXPECT_EQ(Espacos(3), "   ");
    EXPECT_EQ(Espacos(-1), "");
    // Esquerda and Direita return the whole text when the count exceeds its length, and "" for a
    // count of zero or below.
    EXPECT_EQ(Esquerda("2024-03", 4), "2024");
    EXPECT_EQ(Esquerda("ab", 5), "ab");
    EXPECT_EQ(Esquerda("ab", -1), "");
    EXPECT_EQ(Direita("2024-03", 2), "03");
    EXPECT_EQ(Direita("ab", 5), "ab");
    EXPECT_EQ(Direita("ab", 0), "");
}

TEST(Texto, Filtros) {
    EXPECT_EQ(SoDigitos("11.222.333/0001-81"), "11222333000181");
    // Only ASCII letters count, so 'ç' is dropped by SoAlfanumericos, left as is by Maiusculas and
    // rejected by IsLetra.
    EXPECT_EQ(SoAlfanumericos("ab-12.Z ç/9"), "ab12Z9");
    // Counts the 12 digits in "00000000012,5" and skips the comma.
    EXPECT_EQ(ContarDigitos("00000000012,5"), 12);
    EXPECT_EQ(ContarDigitos(""), 0);
    EXPECT_EQ(Maiusculas("isento ç 1"), "ISENTO ç 1");
    EXPECT_EQ(Minusculas("Fulano@Exemplo.COM"), "fulano@exemplo.com");
    EXPECT_TRUE(IsLetra('z'));
    EXPECT_FALSE(IsLetra('ç'));
    EXPECT_TRUE(IsDigito('0'));
    EXPECT_FALSE(IsDigito('a'));
}

TEST(Texto, AcentosDaTabelaViramLetrasSimples) {
    EXPECT_EQ(RemoverAcentos("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ"), "aaeouaoaeioucuAAEOUAOAEIOUCU");
    // Only the accented letters in the table are mapped; others pass through unchanged.
    EXPECT_EQ(RemoverAcentos("èñ"), "èñ");  // outside the table
}

TEST(Texto, NormalizarTexto) {
    // Trims, collapses inner runs of whitespace to one blank and removes accents. Tab and carriage
    // return count as whitespace here.
    EXPECT_EQ(NormalizarTexto("  JOÃO  DA   CONCEIÇÃO LTDA "), "JOAO DA CONCEICAO LTDA");
    EXPECT_EQ(NormalizarTexto("\tNome\r"), "Nome");
    EXPECT_EQ(NormalizarTexto("   "), "");
}

TEST(Texto, AparaEspacosSoRemoveOEspaco) {
    // AparaEspacos trims only ' ', so a leading tab survives. Aparar also trims tab, CR and LF.
    EXPECT_EQ(AparaEspacos("  a b  "), "a b");
    EXPECT_EQ(AparaEspacos("\ta "), "\ta");
    EXPECT_EQ(AparaEspacos("    "), "");
    EXPECT_EQ(Aparar("\t a b \r\n"), "a b");
}

TEST(Texto, DestinoPodeConterAOrigem) {
    std::string texto = "  JOÃO   DA SILVA  ";
    // Source and destination may be the same string, or the destination may hold a view into it.
    NormalizarTexto(texto, texto);
    EXPECT_EQ(texto, "JOAO DA SILVA");

    std::string campo = "ab-12/34";
    SoDigitos(std::string_view(campo).substr(3), campo);
    EXPECT_EQ(campo, "1234");

    std::string reutilizado = "texto anterior bem mais comprido que o novo";
    // The old, longer content is fully replaced, not overwritten in place.
    AparaEspacos("  novo ", reutilizado);
    EXPECT_EQ(reutilizado, "novo");
}

TEST(Texto, SubstituirTexto) {
    EXPECT_EQ(SubstituirTexto("aaa", "a", "aa"), "aaaaaa");  // inserted text is not scanned again
    EXPECT_EQ(SubstituirTexto("2024/03/01", "/", "-"), "2024-03-01");
    EXPECT_EQ(SubstituirTexto("abcabc", "bc", ""), "aa");
    // An empty pattern leaves the text unchanged instead of looping.
    EXPECT_EQ(SubstituirTexto("abc", "", "x"), "abc");
    EXPECT_EQ(SubstituirTexto("abc", "z", "x"), "abc");
}

struct CasoMascara {
    const char* ie;
    const char* uf;
    const char* esperado;
};

class Mascara : public testing::TestWithParam<CasoMascara> {};

// The registration is trimmed first. ZQ and SP mask nine digits as 2.3.3-1 and PE as 7-2. A length
// that does not fit the mask comes back trimmed and unmasked.
TEST_P(Mascara, MascaraDaUf) { EXPECT_EQ(MascararInscricao(GetParam().ie, GetParam().uf), GetParam().esperado); }

INSTANTIATE_TEST_SUITE_P(Casos, Mascara,
                         testing::Values(CasoMascara{"123456789", "ZQ", "12.345.678-9"},
                                         CasoMascara{" 123456789 ", "SP", "12.345.678-9"},
                                         CasoMascara{"123456789", "PE", "1234567-89"},
                                         CasoMascara{" 12345678 ", "ZQ", "12345678"},
                                         CasoMascara{"1234567890", "PE", "1234567890"}, CasoMascara{"", "ZQ", ""}),
                         zq::teste::NomePor(&CasoMascara::ie));

TEST(Texto, MaiorEMenor) {
    // Ties go to the first index: "abcd" appears at indices 1 and 3 and gives 1, and "x" and "y"
    // both have length 1 and give 2. An empty list gives -1 for both indices.
    const MaiorMenor resultado = MaiorEMenor({"ab", "abcd", "x", "abcd", "y"});
    EXPECT_EQ(resultado.indiceMaior, 1);
    EXPECT_EQ(resultado.tamanhoMaior, 4);
    EXPECT_EQ(resultado.indiceMenor, 2);
    EXPECT_EQ(resultado.tamanhoMenor, 1);

    const MaiorMenor vazio = MaiorEMenor({});
    EXPECT_EQ(vazio.indiceMaior, -1);
    EXPECT_EQ(vazio.indiceMenor, -1);
}

TEST(Texto, DataDoAAAAMMDD) {
    // 29 February is accepted in 2024 and rejected in 2023. Year 0001 is valid and year 0000 is
    // not. Short text, separators and blanks throw EErroConversao, with the input quoted in the
    // message.
    EXPECT_EQ(DataDoAAAAMMDD("20240229"), year{2024} / February / 29);
    EXPECT_EQ(DataDoAAAAMMDD("00010101"), year{1} / January / 1);
    for (const char* invalida : {"20230229", "20241301", "00000101", "2024022", "2024-2-1", "        ", ""}) {
        try {
            DataDoAAAAMMDD(invalida);
            ADD_FAILURE() << invalida;
        } catch (const EErroConversao& erro) {
            EXPECT_EQ(erro.what(), "'" + std::string(invalida) + "' não é uma data válida");
        }
    }
}

struct CasoVintePorCento {
    std::int64_t unidades;
    std::int64_t esperado;
};

class VintePorCentoCasos : public testing::TestWithParam<CasoVintePorCento> {};

// Twenty percent is rounded to the nearest unit, and negatives are mirrored: 7 gives 1.4, so 1; 8
// gives 1.6, so 2; 3 gives 0.6, so 1; -3 gives -1; -2 gives 0.
TEST_P(VintePorCentoCasos, ArredondaAoDecimoMilesimo) {
    EXPECT_EQ(VintePorCento(Moeda::DeUnidades(GetParam().unidades)).Unidades(), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, VintePorCentoCasos,
                         testing::Values(CasoVintePorCento{1000000, 200000}, CasoVintePorCento{7, 1},
                                         CasoVintePorCento{8, 2}, CasoVintePorCento{2, 0}, CasoVintePorCento{3, 1},
                                         CasoVintePorCento{-3, -1}, CasoVintePorCento{-2, 0}, CasoVintePorCento{0, 0}),
                         zq::teste::NomePor(&CasoVintePorCento::unidades));

}  // namespace
}  // namespace zq
