/*
 * Checks the lookups in TabelasCfop: the three CFOP lists, the valid status per record type, and
 * the expected interstate rate. The list predicates take the CFOP as text, so a three-character
 * code from the earlier layout, its zero- or blank-padded forms and a four-character code are
 * separate entries. The rate lookup gets its exterior flag and text from a TCfop built from the
 * integer code.
 */
#include "record-model/totais/TabelasCfop.h"

#include <gtest/gtest.h>

#include "record-model/campos/Cfop.h"

#include "support/NomesDeCasos.h"

namespace zq {
namespace {

struct CasoListas {
    const char* cfop;
    bool listaA;
    bool listaB;
    bool listaC;
};

class ListasCfop : public testing::TestWithParam<CasoListas> {};

TEST_P(ListasCfop, Pertinencia) {
    const CasoListas& caso = GetParam();
    EXPECT_EQ(CfopSemAdvertenciaDeValores(caso.cfop), caso.listaA);
    EXPECT_EQ(CfopSemConferenciaDeValores(caso.cfop), caso.listaB);
    // The list-C predicate answers absence, so its expectation is the negation of listaC.
    EXPECT_EQ(CfopForaDaListaC(caso.cfop), !caso.listaC);
}

// "195" is in list B, but "0195", " 195" and "1950" are in no list, so each text is looked up
// exactly as given. Empty and "0" match nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListasCfop,
    testing::Values(CasoListas{"2102", false, false, false}, CasoListas{"1403", true, false, true},
                    // Earlier-layout codes are three-character texts.
                    CasoListas{"195", false, true, false}, CasoListas{"143", false, false, true},
                    CasoListas{"0195", false, false, false}, CasoListas{" 195", false, false, false},
                    CasoListas{"1950", false, false, false},
                    // In all three lists.
                    CasoListas{"1601", true, true, true}, CasoListas{"2603", true, true, true},
                    // First and last codes of each list as written, and their neighbours.
                    CasoListas{"1201", true, false, false}, CasoListas{"6666", true, false, false},
                    CasoListas{"6667", false, false, false}, CasoListas{"1904", false, true, false},
                    CasoListas{"679", false, true, false}, CasoListas{"3556", false, false, true},
                    CasoListas{"3557", false, false, false}, CasoListas{"5414", true, true, false},
                    CasoListas{"", false, false, false}, CasoListas{"0", false, false, false}),
                         zq::teste::NomePor(&CasoListas::cfop));

TEST(ListasCfop, TestadasPeloTextoDoCfop) {
    TCfop cfop;
    // A TCfop set from " 195" gives a Texto that list B accepts, though the raw " 195" is in no
    // list.
    cfop.SetTexto(" 195");
    EXPECT_TRUE(CfopSemConferenciaDeValores(cfop.Texto()));
    EXPECT_TRUE(CfopForaDaListaC(cfop.Texto()));
    cfop.SetTexto("1403");
    EXPECT_FALSE(CfopForaDaListaC(cfop.Texto()));
}

struct CasoSituacao {
    int tipoRegistro;
    const char* situacao;
    bool valida;
};

class Situacoes : public testing::TestWithParam<CasoSituacao> {};

TEST_P(Situacoes, Validade) {
    const CasoSituacao& caso = GetParam();
    EXPECT_EQ(SituacaoValida(caso.tipoRegistro, caso.situacao), caso.valida);
    // The single-character overload is checked only where the text has one character, and both
    // overloads must agree.
    if (std::string_view(caso.situacao).size() == 1) {
        EXPECT_EQ(SituacaoValida(caso.tipoRegistro, caso.situacao[0]), caso.valida);
    }
}

// Record 61 accepts N, S, E and X but not 2, and record 76 rejects 4, while records 50 and 70
// accept 2 and 4. Lowercase, blank, empty and two-character texts are rejected.
INSTANTIATE_TEST_SUITE_P(
    Casos, Situacoes,
    testing::Values(CasoSituacao{61, "N", true}, CasoSituacao{61, "S", true}, CasoSituacao{61, "E", true},
                    CasoSituacao{61, "X", true}, CasoSituacao{61, "2", false}, CasoSituacao{76, "4", false},
                    CasoSituacao{50, "2", true}, CasoSituacao{50, "4", true}, CasoSituacao{70, "4", true},
                    CasoSituacao{70, "2", true}, CasoSituacao{50, "3", false}, CasoSituacao{50, "s", false},
                    CasoSituacao{50, "", false}, CasoSituacao{50, "NN", false}, CasoSituacao{50, " ", false}),
                         zq::teste::NomePor(&CasoSituacao::situacao));

struct CasoAliquota {
    const char* uf;
    const char* cfop;
    double esperada;
};

class AliquotasInterestaduais : public testing::TestWithParam<CasoAliquota> {};

TEST_P(AliquotasInterestaduais, Esperada) {
    const CasoAliquota& caso = GetParam();
    const TCfop cfop(std::stoi(caso.cfop));
    // The second argument is always true here, so only the state and the CFOP vary.
    EXPECT_DOUBLE_EQ(AliquotaInterestadualEsperada(caso.uf, true, cfop.IsExterior(), cfop.Texto()), caso.esperada)
        << caso.uf << " " << caso.cfop;
}

// "2102" gives 7 for SP and RS and 12 for BA. 2551 gives 12, the 22xx codes, 2201 and 2949 give
// 25, and 3xxx codes give 17. "sp" and "SP " fall to BA's 12, because the state must match
// exactly.
INSTANTIATE_TEST_SUITE_P(
    Casos, AliquotasInterestaduais,
    testing::Values(CasoAliquota{"SP", "2102", 7}, CasoAliquota{"RS", "2102", 7}, CasoAliquota{"SP", "2551", 12},
                    CasoAliquota{"SP", "2253", 25}, CasoAliquota{"SP", "2251", 25}, CasoAliquota{"BA", "2257", 25},
                    CasoAliquota{"MG", "2949", 25}, CasoAliquota{"BA", "2201", 25}, CasoAliquota{"BA", "2102", 12},
                    CasoAliquota{"BA", "2551", 12}, CasoAliquota{"SP", "3102", 17}, CasoAliquota{"BA", "3102", 17},
                    CasoAliquota{"EX", "3949", 17},
                    // The comparison of the state is exact.
                    CasoAliquota{"sp", "2102", 12}, CasoAliquota{"SP ", "2102", 12}),
                         zq::teste::NomePor(&CasoAliquota::cfop));

}  // namespace
}  // namespace zq
