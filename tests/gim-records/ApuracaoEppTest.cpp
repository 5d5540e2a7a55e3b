// The EPP recomputation and the FUNCEP ceiling: the filters of the accumulators and each calculation step with
// its rounding.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gim-records/apuracao/GimEPP.h"
#include "gim-records/apuracao/ValidFuncep.h"

#include "support/NomesDeCasos.h"

namespace zq {
namespace {

// Moeda keeps four decimals, so one cent is 100 units, as the DeUnidades values below show
// (300.0003 is 3000003).
Moeda Centavos(std::int64_t centavos) { return Moeda::DeCentavos(centavos); }

// A CFOP and whether the accumulator under test is expected to take its amount.
struct CasoCfop {
    std::int32_t cfop;
    bool computado;
};

class SaidaEppTest : public testing::TestWithParam<CasoCfop> {};

// Accumulates one output of 1000.00 and checks the base: either all of it or zero, never a share.
TEST_P(SaidaEppTest, SoSaidasForaDasExclusoesFormamABase) {
    TGimEPP epp;
    epp.AcumularSaida(GetParam().cfop, Centavos(100000));
    EXPECT_EQ(epp.BaseApurada(), GetParam().computado ? Centavos(100000) : Moeda()) << GetParam().cfop;
}

// Counted outputs include the three-digit 512 and 5154; 5152, 6557, 5408, the entry 1102 and zero
// are left out.
INSTANTIATE_TEST_SUITE_P(Cfops, SaidaEppTest,
                         testing::Values(CasoCfop{5102, true}, CasoCfop{6102, true}, CasoCfop{7101, true},
                                         CasoCfop{5949, true}, CasoCfop{512, true},  // earlier three-digit layout
                                         CasoCfop{5152, false}, CasoCfop{5154, true}, CasoCfop{6557, false},
                                         CasoCfop{5408, false}, CasoCfop{1102, false}, CasoCfop{0, false}),
                         zq::teste::NomePor(&CasoCfop::cfop));

class AquisicaoEppTest : public testing::TestWithParam<CasoCfop> {};

// The same CFOP goes to both acquisition accumulators, which are expected to apply one filter:
// either both hold their amount or both stay zero.
TEST_P(AquisicaoEppTest, AquisicoesForaDasFaixasExcluidasSaoSomadas) {
    TGimEPP epp;
    epp.AcumularAquisicao(GetParam().cfop, Centavos(5000));
    epp.AcumularAquisicaoInterna(GetParam().cfop, Centavos(3000));
    const bool computado = GetParam().computado;
    EXPECT_EQ(epp.TotalAquisicoes(), computado ? Centavos(5000) : Moeda()) << GetParam().cfop;
    EXPECT_EQ(epp.AquisicoesInternas(), computado ? Centavos(3000) : Moeda()) << GetParam().cfop;
}

// The rows pin the edges of the excluded ranges: 1150 and 1155 in but 1151 and 1154 out, 1413 in
// and 1414 out, 1926 out and 1927 in, 2502 in and 2503 out, with 2949 and 3930 out.
INSTANTIATE_TEST_SUITE_P(Cfops, AquisicaoEppTest,
                         testing::Values(CasoCfop{1102, true}, CasoCfop{1150, true}, CasoCfop{1151, false},
                                         CasoCfop{1154, false}, CasoCfop{1155, true}, CasoCfop{1413, true},
                                         CasoCfop{1414, false}, CasoCfop{1901, false}, CasoCfop{1926, false},
                                         CasoCfop{1927, true}, CasoCfop{2502, true}, CasoCfop{2503, false},
                                         CasoCfop{2556, true}, CasoCfop{2949, false}, CasoCfop{3102, true},
                                         CasoCfop{3930, false}),
                         zq::teste::NomePor(&CasoCfop::cfop));

// Outputs and average entries in cents, and the effective base expected.
struct CasoBaseEfetiva {
    std::int64_t saidas;
    std::int64_t mediaEntradas;
    Moeda esperada;
};

class BaseEfetivaTest : public testing::TestWithParam<CasoBaseEfetiva> {};

// The effective base is the larger of the accumulated outputs and 80% of the average entries
// passed in.
TEST_P(BaseEfetivaTest, MaiorEntreSaidasEOitentaPorCentoDaMedia) {
    TGimEPP epp;
    epp.AcumularSaida(5102, Centavos(GetParam().saidas));
    epp.CalcularBaseEfetiva(Centavos(GetParam().mediaEntradas));
    EXPECT_EQ(epp.BaseEfetiva(), GetParam().esperada);
}

// 0.8 × 15000.00 = 12000.00 beats 10000.00; 0.8 × 12500.00 ties at 10000.00; with zero on both
// sides the base is zero.
INSTANTIATE_TEST_SUITE_P(Casos, BaseEfetivaTest,
                         testing::Values(CasoBaseEfetiva{1000000, 1500000, Centavos(1200000)},
                                         CasoBaseEfetiva{1000000, 1250000, Centavos(1000000)},
                                         // 0.8 × 12 500.01 = 10 000.008, kept to four decimals
                                         CasoBaseEfetiva{1000000, 1250001, Moeda::DeUnidades(100000080)},
                                         CasoBaseEfetiva{0, 0, Moeda()}),
                         zq::teste::NomePor(&CasoBaseEfetiva::saidas));

// Tax due is the percentage applied to the effective base, so the base must be recomputed after
// each new output before the tax: 12000.00 × 2.5% gives 300.00.
TEST(ImpostoDevidoTest, PercentualEmDecimosAplicadoABaseEfetivaComQuatroDecimais) {
    TGimEPP epp;
    epp.AcumularSaida(5102, Centavos(1200000));
    epp.CalcularBaseEfetiva(Moeda());
    epp.CalcularImpostoDevido(2.5);
    EXPECT_EQ(epp.ImpostoDevido(), Centavos(30000));

    // AcumularSaida adds to the earlier 12000.00 rather than replacing it.
    epp.AcumularSaida(5102, Centavos(1));  // 12 000.01 × 2.5 % = 300.00025: four decimals, rounded
    epp.CalcularBaseEfetiva(Moeda());
    epp.CalcularImpostoDevido(2.5);
    EXPECT_EQ(epp.ImpostoDevido(), Moeda::DeUnidades(3000003));
}

// Points by employee count as the table pins them: 0→0, 1→1, 5→5, 6→7, and 20 or more→35.
TEST(PercentualEmpregadosTest, PontosPorFaixaDeEmpregados) {
    const std::pair<std::int32_t, std::int32_t> casos[] = {{0, 0},   {1, 1},   {5, 5},  {6, 7},
                                                           {20, 35}, {21, 35}, {999, 35}};
    for (const auto& [empregados, percentual] : casos) {
        TGimEPP epp;
        epp.CalcularPercentualEmpregados(empregados);
        EXPECT_EQ(epp.PercentualEmpregados(), percentual) << empregados << " empregados";
    }
}

// Total and internal acquisitions in cents, and the points expected.
struct CasoAquisicoes {
    std::int64_t total;
    std::int64_t internas;
    std::int32_t percentual;
};

class PercentualAquisicoesTest : public testing::TestWithParam<CasoAquisicoes> {};

// The internal share is taken as a whole percentage before it is compared, so 79.9% counts as 79.
TEST_P(PercentualAquisicoesTest, ParticipacaoInteiraDasInternasDecideOCredito) {
    TGimEPP epp;
    epp.AcumularAquisicao(1102, Centavos(GetParam().total));
    epp.AcumularAquisicaoInterna(1102, Centavos(GetParam().internas));
    epp.CalcularPercentualAquisicoes();
    EXPECT_EQ(epp.PercentualAquisicoes(), GetParam().percentual);
}

// 80% and over gives 40, 60% up to 79% gives 20, and 59.999% falls to 0; with no acquisitions at
// all the result is 0.
INSTANTIATE_TEST_SUITE_P(Casos, PercentualAquisicoesTest,
                         testing::Values(CasoAquisicoes{100000, 79900, 20},  // 79.9 %: share 79
                                         CasoAquisicoes{100000, 80000, 40}, CasoAquisicoes{100000, 100000, 40},
                                         CasoAquisicoes{100000, 60000, 20}, CasoAquisicoes{100000, 59999, 0},
                                         CasoAquisicoes{0, 0, 0}),
                         zq::teste::NomePor(&CasoAquisicoes::internas));  // no acquisitions: no division

// Steps run in order, each reading the previous result: base 12000.00, tax 300.00, then 35 points
// for 20 employees and 40 for a 90% internal share sum to 75, capped at 50, so the credit is
// 150.00 and 150.00 is left to pay.
TEST(CreditoPresumidoTest, PercentuaisSomadosLimitadosACinquenta) {
    TGimEPP epp;
    epp.AcumularSaida(5102, Centavos(1200000));
    epp.AcumularAquisicao(1102, Centavos(100000));
    epp.AcumularAquisicaoInterna(1102, Centavos(90000));
    epp.CalcularBaseEfetiva(Moeda());
    epp.CalcularImpostoDevido(2.5);
    epp.CalcularPercentualEmpregados(20);
    epp.CalcularPercentualAquisicoes();
    epp.CalcularCreditoPresumido();
    EXPECT_EQ(epp.PercentualPresumido(), 50);  // 40 + 35
    EXPECT_EQ(epp.CreditoPresumido(), Centavos(15000));
    EXPECT_EQ(epp.ImpostoARecolher(), Centavos(15000));
}

// With no acquisitions only the 9 employee points apply; the credit 9% × 250.0003 = 22.500027 is
// kept to four decimals as 22.5000, and the amount to pay is 250.0003 − 22.5000 = 227.5003.
TEST(CreditoPresumidoTest, CreditoComQuatroDecimaisEImpostoARecolherORestante) {
    TGimEPP epp;
    epp.AcumularSaida(5102, Centavos(1000001));  // 10 000.01 × 2.5 % = 250.00025 → 250.0003
    epp.CalcularBaseEfetiva(Moeda());
    epp.CalcularImpostoDevido(2.5);
    epp.CalcularPercentualEmpregados(7);  // 9 %
    epp.CalcularPercentualAquisicoes();
    epp.CalcularCreditoPresumido();
    EXPECT_EQ(epp.PercentualPresumido(), 9);
    EXPECT_EQ(epp.CreditoPresumido(), Moeda::DeUnidades(225000));  // 22.500027 → 22.5000
    EXPECT_EQ(epp.ImpostoARecolher(), Moeda::DeUnidades(2500003 - 225000));
}

// The ceiling is 20% of debits plus the FUNCEP itself: 0.2 × (1000.00 + 250.01) = 250.002, below
// 250.01, so one cent more exceeds; with both zero nothing is exceeded, so only a value strictly
// above the ceiling counts.
TEST(FuncepNormalTest, TetoDeVintePorCentoDosDebitosMaisOProprioFuncep) {
    TValid_FUNCEP funcep;
    funcep.SetDebitoSaidas(Centavos(100000));
    funcep.SetFuncepNormal(Centavos(25000));  // 0.2 × 1 250.00 = 250.00
    EXPECT_FALSE(funcep.FuncepNormalExcedido());
    // The check uses the latest values set, so changing either one moves the answer.
    funcep.SetFuncepNormal(Centavos(25001));
    EXPECT_TRUE(funcep.FuncepNormalExcedido());
    funcep.SetDebitoSaidas(Moeda());
    funcep.SetFuncepNormal(Moeda());
    EXPECT_FALSE(funcep.FuncepNormalExcedido());
}

}  // namespace
}  // namespace zq
