/*
 * Checks the fixed-width record classes for records 55, 60A, 61, 61R, 70, 71 and 76. Each test
 * builds a 126-column line with Linha, parses it with SetLinha and compares the getters, then sets
 * fields and compares GetLinha with an expected line. Parameterised suites run the same
 * expectations against both layouts, chosen with SetLeiauteAntigo before SetLinha, so equal values
 * sit at different columns. Other tests pin the parser's conversions: upper-casing, zero padding,
 * rejection of bad numbers and dates, and which status characters make IsCancelada true. For
 * TReg71, every bad field must be collected into one ERegSintegraInvalido in reading order.
 */
#include <gtest/gtest.h>

#include "record-model/campos/CampoSintegra.h"
#include "record-model/campos/Conversoes.h"
#include "record-model/registros/Reg55.h"
#include "record-model/registros/Reg60A.h"
#include "record-model/registros/Reg61.h"
#include "record-model/registros/Reg61R.h"
#include "record-model/registros/Reg70.h"
#include "record-model/registros/Reg71.h"
#include "record-model/registros/Reg76.h"

#include "support/NomesDeCasos.h"

namespace zq {
namespace {

using namespace std::chrono;

// A line of 126 columns, blank but for the prefix and the texts given at their first columns.
std::string Linha(std::string_view tipo, std::initializer_list<std::pair<int, std::string_view>> campos) {
    // The line starts as 126 blanks, so any column not named stays blank. Each replace swaps
    // exactly texto.size() characters, so the length stays 126 unless a text runs past column 126.
    std::string linha(126, ' ');
    linha.replace(0, tipo.size(), tipo);
    // Columns are 1-based, as the layouts are written, so column 3 becomes index 2. Pairs are
    // applied in order, so a later pair overwrites an earlier one where they overlap.
    for (const auto& [coluna, texto] : campos) linha.replace(static_cast<std::size_t>(coluna) - 1, texto.size(), texto);
    return linha;
}

// ---- Record 55

struct CasoReg55 {
    bool antigo;
    std::string linha;
    // Holds the expected GNRE number after reading, which is trimmed in the later layout. It also
    // feeds the generator that names each case.
    const char* numeroGnre;
};

class Reg55Leiautes : public testing::TestWithParam<CasoReg55> {};

TEST_P(Reg55Leiautes, Campos) {
    const CasoReg55& caso = GetParam();
    TReg55 reg;
    // The layout has to be chosen before SetLinha, because it decides which columns each field is
    // read from.
    reg.SetLeiauteAntigo(caso.antigo);
    reg.SetLinha(caso.linha);
    EXPECT_EQ(reg.Cnpj(), "11222333000181");
    EXPECT_EQ(reg.InscricaoEstadual(), "ISENTO");
    EXPECT_EQ(reg.DataPagamento(), year{2024} / April / 10);
    EXPECT_EQ(reg.UfSubstituto(), "ZQ");
    // Unlike the CNPJ and the date, this state field is compared in the lowercase it was written
    // in.
    EXPECT_EQ(reg.UfFavorecida(), "sp");
    EXPECT_EQ(reg.Banco(), 1);
    EXPECT_EQ(reg.Agencia(), 1234);
    EXPECT_EQ(reg.NumeroGnre(), caso.numeroGnre);
    // "0000000098765" is read as 98765 cents.
    EXPECT_EQ(reg.Valor(), Moeda::DeCentavos(98765));
    EXPECT_EQ(reg.DataVencimento(), year{2024} / April / 15);
    EXPECT_EQ(reg.MesAnoReferencia(), "032024");
    // The MMAAAA text "032024" is rearranged into "2024-03".
    EXPECT_EQ(reg.PeriodoReferencia(), "2024-03");
    EXPECT_EQ(reg.NumeroConvenio(), "PROTOCOLO 41/08");
    // GetLinha must give back the input unchanged, even though the getters trimmed "  ISENTO" and
    // the leading blank of the later GNRE number.
    EXPECT_EQ(reg.GetLinha(), caso.linha);
}

// In the later layout the GNRE number takes 20 columns (50-69) and the value starts at 70. In the
// earlier layout it takes 12 columns (50-61), so the value, the due date, the reference month and
// the agreement number all start 8 columns further left.
INSTANTIATE_TEST_SUITE_P(
    Casos, Reg55Leiautes,
    testing::Values(CasoReg55{false,
                              Linha("55", {{3, "11222333000181"}, {17, "  ISENTO"}, {31, "20240410"}, {39, "ZQ"},
                                           {41, "sp"}, {43, "001"}, {46, "1234"}, {50, " 1234567890123456789"},
                                           {70, "0000000098765"}, {83, "20240415"}, {91, "032024"},
                                           {97, "PROTOCOLO 41/08"}}),
                              "1234567890123456789"},
                    CasoReg55{true,
                              Linha("55", {{3, "11222333000181"}, {17, "  ISENTO"}, {31, "20240410"}, {39, "ZQ"},
                                           {41, "sp"}, {43, "001"}, {46, "1234"}, {50, "GNRE12345678"},
                                           {62, "0000000098765"}, {75, "20240415"}, {83, "032024"},
                                           {89, "PROTOCOLO 41/08"}}),
                              "GNRE12345678"}),
                         zq::teste::NomePor(&CasoReg55::numeroGnre));

// Six blanks give an empty period, not a partly filled "-"; a valid MMAAAA such as "122017" gives
// "2017-12".
TEST(Reg55, PeriodoDeReferenciaEmBrancoEVazio) {
    TReg55 reg;
    reg.SetMesAnoReferencia("      ");
    EXPECT_EQ(reg.PeriodoReferencia(), "");
    reg.SetMesAnoReferencia("122017");
    EXPECT_EQ(reg.PeriodoReferencia(), "2017-12");
}

// ---- Record 60A

struct CasoReg60A {
    bool antigo;
    std::string linha;
    // Only one of numeroSerie and numeroOrdem is set per case: the series belongs to the later
    // layout, the order number to the earlier one.
    const char* numeroSerie;
    const char* numeroOrdem;
    const char* situacao;
    // The expected rate is derived from the four-column situation text.
    double aliquota;
};

class Reg60ALeiautes : public testing::TestWithParam<CasoReg60A> {};

TEST_P(Reg60ALeiautes, Campos) {
    const CasoReg60A& caso = GetParam();
    TReg60A reg;
    reg.SetLeiauteAntigo(caso.antigo);
    reg.SetLinha(caso.linha);
    EXPECT_EQ(reg.DataEmissao(), year{2017} / May / 2);
    EXPECT_EQ(reg.NumeroSerie(), caso.numeroSerie);
    EXPECT_EQ(reg.NumeroOrdem(), caso.numeroOrdem);
    EXPECT_EQ(reg.SituacaoTributaria(), caso.situacao);
    // The rate is read from the situation: "1700" gives 17.0, "0700" gives 7.0 and "1200" gives
    // 12.0. Letters ("F", "CANC", "I"), blanks, or a blank inside the digits ("17 0") give 0.0.
    EXPECT_DOUBLE_EQ(reg.Aliquota(), caso.aliquota);
    EXPECT_EQ(reg.Valor(), Moeda::DeCentavos(10000));
}

// The later layout has a 20-column series at column 12, the situation at 32 and the value at 36.
// The earlier layout has a 3-column order number at 12, the situation at 15 and the value at 19.
// The first case reads " BE0512  ÃB " as "BE0512 AB": trimmed, the run of inner blanks cut to one,
// and the accent dropped. " 7 " comes back zero-padded as "007".
INSTANTIATE_TEST_SUITE_P(
    Casos, Reg60ALeiautes,
    testing::Values(
        CasoReg60A{false, Linha("60A", {{4, "20170502"}, {12, " BE0512  ÃB "}, {32, "1700"}, {36, "000000010000"}}),
                   "BE0512 AB", "", "1700", 17.0},
        CasoReg60A{false, Linha("60A", {{4, "20170502"}, {12, "BE0512"}, {32, "0700"}, {36, "000000010000"}}),
                   "BE0512", "", "0700", 7.0},
        CasoReg60A{false, Linha("60A", {{4, "20170502"}, {12, "BE0512"}, {32, "F   "}, {36, "000000010000"}}),
                   "BE0512", "", "F", 0.0},
        CasoReg60A{false, Linha("60A", {{4, "20170502"}, {12, "BE0512"}, {32, "CANC"}, {36, "000000010000"}}),
                   "BE0512", "", "CANC", 0.0},
        CasoReg60A{false, Linha("60A", {{4, "20170502"}, {12, "BE0512"}, {32, "    "}, {36, "000000010000"}}),
                   "BE0512", "", "", 0.0},
        CasoReg60A{false, Linha("60A", {{4, "20170502"}, {12, "BE0512"}, {32, "17 0"}, {36, "000000010000"}}),
                   "BE0512", "", "17 0", 0.0},
        CasoReg60A{true, Linha("60A", {{4, "20170502"}, {12, " 7 "}, {15, "1200"}, {19, "000000010000"}}), "", "007",
                   "1200", 12.0},
        CasoReg60A{true, Linha("60A", {{4, "20170502"}, {12, "012"}, {15, "I   "}, {19, "000000010000"}}), "", "012",
                   "I", 0.0}),
                         zq::teste::NomePor(&CasoReg60A::numeroSerie));

// No layout is set before the first GetLinha, so the default writes the later layout's columns.
TEST(Reg60A, ComposicaoNosDoisLeiautes) {
    TReg60A reg;
    reg.SetDataEmissao(year{2017} / May / 2);
    reg.SetNumeroSerie("BE0512");
    reg.SetSituacaoTributaria("1700");
    reg.SetValor(Moeda::DeCentavos(10000));
    EXPECT_EQ(reg.GetLinha(), Linha("60A", {{4, "20170502"}, {12, "BE0512"}, {32, "1700"}, {36, "000000010000"}}));

    // Switching layout after the fields are set keeps the date, the situation and the value, and
    // moves them to columns 15 and 19. The order number "3" is stored padded as "003".
    reg.SetLeiauteAntigo(true);
    reg.SetNumeroOrdem("3");
    EXPECT_EQ(reg.NumeroOrdem(), "003");
    EXPECT_EQ(reg.GetLinha(), Linha("60A", {{4, "20170502"}, {12, "003"}, {15, "1700"}, {19, "000000010000"}}));
}

// ---- Record 61

TEST(Reg61, CamposEComposicao) {
    // Columns 3-30 stay blank. The series "d  " sits at 41-43, the subseries at 44-45, the numbers
    // at 46 and 52, five amounts follow, and the rate is at 122.
    const std::string linha = Linha("61", {{31, "20170531"}, {39, "02"}, {41, "d  "}, {44, "u1"}, {46, "000101"},
                                           {52, "000250"}, {58, "0000000150000"}, {71, "0000000100000"},
                                           {84, "000000017000"}, {96, "0000000050000"}, {109, "0000000000000"},
                                           {122, "1700"}});
    TReg61 reg;
    reg.SetLinha(linha);
    EXPECT_EQ(reg.DataEmissao(), year{2017} / May / 31);
    EXPECT_EQ(reg.Modelo(), "02");
    // The series and subseries come back upper-cased, and the series keeps its trailing blanks.
    EXPECT_EQ(reg.Serie(), "D  ");
    EXPECT_EQ(reg.Subserie(), "U1");
    EXPECT_EQ(reg.NumeroInicial(), 101);
    EXPECT_EQ(reg.NumeroInicialTexto(), "000101");
    EXPECT_EQ(reg.NumeroFinal(), 250);
    EXPECT_EQ(reg.NumeroFinalTexto(), "000250");
    EXPECT_EQ(reg.ValorTotal(), Moeda::DeCentavos(150000));
    EXPECT_EQ(reg.BaseCalculo(), Moeda::DeCentavos(100000));
    EXPECT_EQ(reg.ValorIcms(), Moeda::DeCentavos(17000));
    EXPECT_EQ(reg.Isentas(), Moeda::DeCentavos(50000));
    EXPECT_EQ(reg.Outras(), Moeda());
    EXPECT_DOUBLE_EQ(reg.Aliquota(), 17.0);

    // Columns 3-30 are not read and are written blank.
    std::string comLixo = linha;
    // Fills indices 2-29, that is columns 3-30, with 'x' to show these columns are ignored on
    // read.
    comLixo.replace(2, 28, std::string(28, 'x'));
    reg.SetLinha(comLixo);
    reg.SetNumeroFinal(251);
    std::string esperada = linha;
    // The expected output is the original line with three changes: the upper-cased series and
    // subseries at columns 41-45, the new final number "000251", and blanks again in columns 3-30
    // in place of the x's.
    esperada.replace(40, 5, "D  U1");
    esperada.replace(51, 6, "000251");
    EXPECT_EQ(reg.GetLinha(), esperada);
}

// ---- Record 61R

TEST(Reg61R, CamposEComposicao) {
    // The fields are MMAAAA at column 4, a 14-column product code at 10, a 13-column quantity at
    // 24, 16-column gross and base amounts at 37 and 53, and the rate at 69.
    const std::string linha = Linha("61R", {{4, "052017"}, {10, "PROD-001      "}, {24, "0000000012500"},
                                            {37, "0000000000150000"}, {53, "0000000000100000"}, {69, "1800"}});
    TReg61R reg;
    reg.SetLinha(linha);
    // Only month and year are stored, so the date reads as the first day of May.
    EXPECT_EQ(reg.MesAno(), year{2017} / May / 1);
    EXPECT_EQ(reg.CodigoProduto(), "PROD-001      ");
    EXPECT_EQ(reg.Quantidade(), 12500);
    EXPECT_EQ(reg.ValorBruto(), Moeda::DeCentavos(150000));
    EXPECT_EQ(reg.BaseCalculo(), Moeda::DeCentavos(100000));
    EXPECT_DOUBLE_EQ(reg.Aliquota(), 18.0);
    EXPECT_EQ(reg.GetLinha(), linha);

    // Setting 31 December drops the day: MesAno becomes 1 December and the line holds "122018" at
    // index 3.
    reg.SetMesAno(year{2018} / December / 31);
    EXPECT_EQ(reg.MesAno(), year{2018} / December / 1);
    EXPECT_EQ(reg.GetLinha().substr(3, 6), "122018");
    reg.Limpar();
    reg.SetQuantidade(1);
    // After Limpar, with only the quantity set, index 3 onward reads the date as "000000", the
    // product code as 14 blanks and the quantity as "0000000000001", right-aligned and
    // zero-padded.
    EXPECT_EQ(reg.GetLinha().substr(3, 33), "000000" + std::string(14, ' ') + "0000000000001");
}

TEST(Reg61R, CamposRuins) {
    TReg61R reg;
    // More than the 32-bit range.
    std::string linha = Linha("61R", {{4, "052017"}, {24, "0000002147483648"}, {37, "0000000000150000"},
                                      {53, "0000000000100000"}, {69, "1800"}});
    // The 16-character text placed at column 24 runs into the next field, and the pair at column
    // 37 overwrites it. This replace then sets the 13-column quantity to 2147483648, one above the
    // largest 32-bit value, and SetLinha must throw "Formato inválido".
    linha.replace(23, 13, "0002147483648");
    try {
        reg.SetLinha(linha);
        FAIL();
    } catch (const EFormatoInvalido& erro) {
        EXPECT_STREQ(erro.what(), "Formato inválido");
    }
    // The largest 32-bit value, 2147483647, is accepted.
    linha.replace(23, 13, "0002147483647");
    reg.SetLinha(linha);
    EXPECT_EQ(reg.Quantidade(), 2147483647);

    // Month 13 fails, and the message shows the date rebuilt as AAAAMMDD with day 01: "20171301".
    linha.replace(3, 6, "132017");
    try {
        reg.SetLinha(linha);
        FAIL();
    } catch (const EFormatoInvalido& erro) {
        EXPECT_STREQ(erro.what(), "Data inválida. Dia e/ou mês e/ou ano incorreto(s). Data: 20171301");
    }
    // A blank month is also rejected.
    linha.replace(3, 6, "  2017");
    EXPECT_THROW(reg.SetLinha(linha), EFormatoInvalido);
}

// ---- Record 70

struct CasoReg70 {
    bool antigo;
    // These are the 17 columns shared by the CFOP and the total. In the later layout they hold a
    // 4-digit CFOP and a 13-digit total; in the earlier layout a 3-digit CFOP and a 14-digit
    // total.
    std::string colunas52a68;
    std::int32_t cfop;
    std::int64_t valorTotalCentavos;
};

class Reg70Leiautes : public testing::TestWithParam<CasoReg70> {};

// Every field but columns 52-68 and the status at column 126 is fixed. Several fixed fields are
// lowercase so that the tests can see them upper-cased.
std::string Linha70(const std::string& colunas52a68, std::string_view situacao = "n") {
    return Linha("70", {{3, "11222333000181"}, {17, "161234569"}, {31, "20170503"}, {39, "zq"}, {41, "08"},
                        {43, "u"}, {44, "ab"}, {46, "000077"}, {52, colunas52a68}, {69, "00000000080000"},
                        {83, "00000000009600"}, {97, "00000000000000"}, {111, "00000000020000"}, {125, "c"},
                        {126, situacao}});
}

TEST_P(Reg70Leiautes, Campos) {
    const CasoReg70& caso = GetParam();
    TReg70 reg;
    reg.SetLeiauteAntigo(caso.antigo);
    const std::string linha = Linha70(caso.colunas52a68);
    reg.SetLinha(linha);
    EXPECT_EQ(reg.Cnpj(), "11222333000181");
    EXPECT_EQ(reg.InscricaoEstadual(), "161234569");
    EXPECT_EQ(reg.DataEmissao(), year{2017} / May / 3);
    // "zq", 'u', "ab" and the status 'n' are upper-cased on read, while CifFob keeps its lowercase
    // 'c'.
    EXPECT_EQ(reg.Uf(), "ZQ");
    EXPECT_EQ(reg.Modelo(), "08");
    EXPECT_EQ(reg.Serie(), 'U');
    EXPECT_EQ(reg.Subserie(), "AB");
    EXPECT_EQ(reg.Numero(), 77);
    EXPECT_EQ(reg.NumeroTexto(), "000077");
    EXPECT_EQ(reg.Cfop().Codigo(), caso.cfop);
    EXPECT_EQ(reg.ValorTotal(), Moeda::DeCentavos(caso.valorTotalCentavos));
    EXPECT_EQ(reg.BaseCalculo(), Moeda::DeCentavos(80000));
    EXPECT_EQ(reg.ValorIcms(), Moeda::DeCentavos(9600));
    EXPECT_EQ(reg.Isentas(), Moeda());
    EXPECT_EQ(reg.Outras(), Moeda::DeCentavos(20000));
    EXPECT_EQ(reg.CifFob(), 'c');
    EXPECT_EQ(reg.Situacao(), 'N');
    EXPECT_FALSE(reg.IsCancelada());

    reg.SetValorTotal(Moeda::DeCentavos(100001));
    // The test parses its own output again, which shows that composition writes the CFOP and the
    // total in the same columns the current layout reads them from.
    reg.SetLinha(reg.GetLinha());
    EXPECT_EQ(reg.Cfop().Codigo(), caso.cfop);
    EXPECT_EQ(reg.ValorTotal(), Moeda::DeCentavos(100001));
    EXPECT_EQ(reg.CifFob(), 'c');
}

// "6352"+"0000000100000" gives CFOP 6352 and 100000 cents. "562"+"00000000100000" gives 562 and
// 100000. "162"+"10000000000001" gives a 14-digit total of 10000000000001 cents.
INSTANTIATE_TEST_SUITE_P(Casos, Reg70Leiautes,
                         testing::Values(CasoReg70{false, "63520000000100000", 6352, 100000},
                                         CasoReg70{true, "56200000000100000", 562, 100000},
                                         // A total beyond 13 digits only fits the earlier layout.
                                         CasoReg70{true, "16210000000000001", 162, 10000000000001}),
                         zq::teste::NomePor(&CasoReg70::colunas52a68));

TEST(Reg70, IsCancelada) {
    // Status S, X, 2 and 4 mark a cancelled record; N and E do not.
    const std::vector<std::pair<const char*, bool>> casos{{"S", true}, {"X", true}, {"2", true}, {"4", true},
                                                          {"N", false}, {"E", false}};
    TReg70 reg;
    for (const auto& [situacao, cancelada] : casos) {
        reg.SetLinha(Linha70("63520000000100000", situacao));
        EXPECT_EQ(reg.IsCancelada(), cancelada) << situacao;
    }
}

// ---- Record 71

struct Linha71 {
    std::string dataConhecimento = "20170504";
    std::string modeloConhecimento = "08";
    std::string numeroConhecimento = "000321";
    std::string dataNota = "20170502";
    std::string numeroNota = "004321";
    // Every default is valid. Error cases replace one or more of these texts through Com.
    std::string valorNota = "00000000123456";

    std::string Linha() const {
        // The taker's CNPJ is written with punctuation, and its state registration as blanks. They
        // read back as the digits "11222333000" and as "ISENTO".
        return zq::Linha("71", {{3, "11.222.333/000"}, {17, "  "}, {31, dataConhecimento}, {39, "zq"},
                                {41, modeloConhecimento}, {43, "u"}, {44, "ab"}, {46, numeroConhecimento},
                                {52, "SP"}, {54, "44555666000172"}, {68, "1234567890"}, {82, dataNota},
                                {90, "55"}, {92, "1a "}, {95, numeroNota}, {101, valorNota}});
    }
};

TEST(Reg71, Campos) {
    TReg71 reg;
    reg.SetLinha(Linha71().Linha());
    EXPECT_EQ(reg.CnpjTomador(), "11222333000");
    EXPECT_EQ(reg.IeTomador(), "ISENTO");
    // Dates, the model, the numbers and the value come back as field objects and are converted
    // with AsData, AsInteiro and AsMonetario.
    EXPECT_EQ(reg.DataEmissaoConhecimento().AsData(), year{2017} / May / 4);
    EXPECT_EQ(reg.UfTomador(), "ZQ");
    EXPECT_EQ(reg.ModeloConhecimento().AsInteiro(), 8);
    EXPECT_EQ(reg.SerieConhecimento(), 'U');
    // The taker's subseries and the invoice series keep their lowercase, unlike the taker's state
    // and series.
    EXPECT_EQ(reg.SubserieConhecimento(), "ab");
    EXPECT_EQ(reg.NumeroConhecimento().AsInteiro(), 321);
    EXPECT_EQ(reg.UfNota(), "SP");
    EXPECT_EQ(reg.CnpjNota(), "44555666000172");
    EXPECT_EQ(reg.IeNota(), "1234567890");
    EXPECT_EQ(reg.DataEmissaoNota().AsData(), year{2017} / May / 2);
    EXPECT_EQ(reg.ModeloNota(), "55");
    EXPECT_EQ(reg.SerieNota(), "1a ");
    EXPECT_EQ(reg.NumeroNota().AsInteiro(), 4321);
    EXPECT_EQ(reg.ValorNota().AsMonetario(), Moeda::DeCentavos(123456));
    EXPECT_TRUE(reg.Valido());
}

struct CasoErros71 {
    const char* nome;
    Linha71 linha;
    // descricoes lists the expected field descriptions in the order the errors must appear.
    std::vector<const char*> descricoes;
};

class Reg71Erros : public testing::TestWithParam<CasoErros71> {};

TEST_P(Reg71Erros, ColetadosNaOrdemDeLeitura) {
    TReg71 reg;
    try {
        reg.SetLinha(GetParam().linha.Linha());
        FAIL();
    } catch (const ERegSintegraInvalido& erro) {
        EXPECT_STREQ(erro.what(), "71");
        // ASSERT stops the test on a size mismatch, so the loop never indexes past descricoes.
        ASSERT_EQ(erro.Erros().size(), GetParam().descricoes.size());
        for (std::size_t i = 0; i < erro.Erros().size(); ++i) {
            ASSERT_NE(erro.Erros()[i].Campo, nullptr);
            EXPECT_EQ(erro.Erros()[i].Campo->Descricao(), GetParam().descricoes[i]);
        }
    }
    // Every field was read.
    EXPECT_EQ(reg.SerieNota(), "1a ");
}

// Takes a plain function pointer, so only captureless lambdas can be passed.
Linha71 Com(void (*alterar)(Linha71&)) {
    Linha71 linha;
    alterar(linha);
    return linha;
}

// Errors are expected in column order, not in the order the lambda changes the fields: the second
// case sets the value first, yet the date comes first. The last case breaks all six checked
// fields: a blank date, "0x", an inner blank, 30 February, a trailing dot and a trailing blank.
INSTANTIATE_TEST_SUITE_P(
    Casos, Reg71Erros,
    testing::Values(
        CasoErros71{"ValorComLetras", Com([](Linha71& l) { l.valorNota = "0000000012345A"; }),
                    {"Valor total da nota fiscal"}},
        CasoErros71{"DataDoConhecimentoEValor", Com([](Linha71& l) {
                        l.valorNota = "ABCDEFGHIJKLMN";
                        l.dataConhecimento = "20171301";
                    }),
                    {"Data da emissão do conhecimento", "Valor total da nota fiscal"}},
        CasoErros71{"TodosOsDescritores", Com([](Linha71& l) {
                        l.dataConhecimento = "        ";
                        l.modeloConhecimento = "0x";
                        l.numeroConhecimento = "12 456";
                        l.dataNota = "20170230";
                        l.numeroNota = "00432.";
                        l.valorNota = "0000000012345 ";
                    }),
                    {"Data da emissão do conhecimento", "Modelo do conhecimento", "Número do conhecimento",
                     "Data da emissão da nota fiscal", "Número da nota fiscal", "Valor total da nota fiscal"}}),
    [](const testing::TestParamInfo<CasoErros71>& caso) { return std::string(caso.param.nome); });

TEST(Reg71, ComposicaoComNumerosDeSeisDigitos) {
    TReg71 reg;
    reg.SetLinha(Linha71().Linha());
    reg.SetNumeroNota(42);
    reg.SetNumeroConhecimento(7);
    // Numbers set as integers are written zero-padded to six digits.
    EXPECT_EQ(reg.NumeroNota().Conteudo(), "000042");
    EXPECT_EQ(reg.NumeroConhecimento().Conteudo(), "000007");
    const std::string linha = reg.GetLinha();
    EXPECT_EQ(linha.size(), 126u);
    // Columns 3-30 are written as the punctuation-free CNPJ and "ISENTO", each left-aligned and
    // blank-filled to 14 columns. Columns 115-126 are blank and the line stays 126 long.
    EXPECT_EQ(linha.substr(2, 28), "11222333000   ISENTO        ");
    EXPECT_EQ(linha.substr(45, 6), "000007");
    EXPECT_EQ(linha.substr(94, 6), "000042");
    EXPECT_EQ(linha.substr(100, 14), "00000000123456");
    EXPECT_EQ(linha.substr(114), std::string(12, ' '));
}

// ---- Record 76

std::string Linha76(std::string_view situacao = "n") {
    // The number takes 10 columns (37-46), so it can exceed 32 bits. The rate is a 2-column
    // integer at 124.
    return Linha("76", {{3, "11222333000181"}, {17, "161234569"}, {31, "22"}, {33, "a1"}, {35, "b2"},
                        {37, "9876543210"}, {47, "1303"}, {51, "1"}, {52, "20170515"}, {60, "rj"},
                        {62, "0000000010000"}, {75, "0000000008000"}, {88, "000000002000"}, {100, "000000002000"},
                        {112, "000000000000"}, {124, "25"}, {126, situacao}});
}

TEST(Reg76, CamposEComposicao) {
    TReg76 reg;
    reg.SetLinha(Linha76());
    EXPECT_EQ(reg.Cnpj(), "11222333000181");
    EXPECT_EQ(reg.InscricaoEstadual(), "161234569");
    EXPECT_EQ(reg.Modelo(), "22");
    EXPECT_EQ(reg.Serie(), "A1");
    EXPECT_EQ(reg.Subserie(), "B2");
    // 9876543210 is above the 32-bit range, so the number is read as a wider integer.
    EXPECT_EQ(reg.Numero(), 9876543210);
    EXPECT_EQ(reg.NumeroTexto(), "9876543210");
    EXPECT_EQ(reg.Cfop().Codigo(), 1303);
    EXPECT_EQ(reg.TipoReceita(), '1');
    EXPECT_EQ(reg.DataEmissao(), year{2017} / May / 15);
    EXPECT_EQ(reg.Uf(), "RJ");
    EXPECT_EQ(reg.ValorTotal(), Moeda::DeCentavos(10000));
    EXPECT_EQ(reg.BaseCalculo(), Moeda::DeCentavos(8000));
    EXPECT_EQ(reg.ValorIcms(), Moeda::DeCentavos(2000));
    EXPECT_EQ(reg.Isentas(), Moeda::DeCentavos(2000));
    EXPECT_EQ(reg.Outras(), Moeda());
    EXPECT_EQ(reg.Aliquota(), 25);
    EXPECT_EQ(reg.Situacao(), 'N');

    reg.SetNumero(42);
    EXPECT_EQ(reg.NumeroTexto(), "0000000042");
    // The expected line is the input with the status 'N', the series and subseries upper-cased,
    // the number zero-padded to ten digits, and the state upper-cased.
    std::string esperada = Linha76("N");
    esperada.replace(16, 14, "161234569     ");
    esperada.replace(32, 4, "A1B2");
    esperada.replace(36, 10, "0000000042");
    esperada.replace(59, 2, "RJ");
    EXPECT_EQ(reg.GetLinha(), esperada);
}

TEST(Reg76, IsCancelada) {
    // Unlike the record-70 test, the status here is a lowercase "x", and it still counts as
    // cancelled.
    const std::vector<std::pair<const char*, bool>> casos{{"S", true}, {"x", true}, {"2", true}, {"4", true},
                                                          {"N", false}, {"E", false}};
    TReg76 reg;
    for (const auto& [situacao, cancelada] : casos) {
        reg.SetLinha(Linha76(situacao));
        EXPECT_EQ(reg.IsCancelada(), cancelada) << situacao;
    }
    // Setting the status directly gives the same result as reading it from a line.
    reg.SetSituacao('4');
    EXPECT_TRUE(reg.IsCancelada());
}

}  // namespace
}  // namespace zq
