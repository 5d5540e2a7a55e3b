/*
 * Tests the period helpers: the emptiness check, conversions between year-first and month-first
 * forms, parsing into a date with its error message, month arithmetic, validation of periods and
 * years against optional bounds, period codes, next-month date clamping, and the functions that
 * default to today. Most tests call free functions directly with literal inputs. The one fixture
 * pins today's date through FixarHoje before each of its tests and clears it afterwards, so the
 * date-defaulting overloads give fixed answers and the pinned date never reaches another test.
 */
#include "record-model/comum/Periodos.h"

#include <gtest/gtest.h>

#include "platform/Relogio.h"
#include "record-model/comum/Excecao.h"

#include "support/NomesDeCasos.h"

namespace zq {
namespace {

using namespace std::chrono;

// Pins today to 2018-01-10 in SetUp; TearDown passes std::nullopt so later tests see the real
// clock again.
class HojeFixado : public testing::Test {
protected:
    void SetUp() override { FixarHoje(year{2018} / January / 10); }
    void TearDown() override { FixarHoje(std::nullopt); }
};

TEST(Periodos, PeriodoVazio) {
    // A lone separator with blanks counts as empty, but two separators ("--") do not.
    for (const char* vazio : {"", "   ", "-", " / "}) EXPECT_TRUE(PeriodoVazio(vazio)) << vazio;
    for (const char* cheio : {"2024-03", "2024", "--"}) EXPECT_FALSE(PeriodoVazio(cheio)) << cheio;
}

TEST(Periodos, TrocasDeForma) {
    // The separator goes between month and year, and an empty separator joins them; an empty
    // period gives an empty result instead of throwing.
    EXPECT_EQ(PeriodoParaMesAno("2024-03", "/"), "03/2024");
    EXPECT_EQ(PeriodoParaMesAno("2024-03", ""), "032024");
    EXPECT_EQ(PeriodoParaMesAno("", "/"), "");
    // The input may use "-" or no separator at all; the year stays first and only the separator
    // changes.
    EXPECT_EQ(TrocarSeparador("2024-03", "/"), "2024/03");
    EXPECT_EQ(TrocarSeparador("202403", "-"), "2024-03");
    // The reverse direction reads a separator-less month-first text such as "032024".
    EXPECT_EQ(MesAnoParaPeriodo("032024", "-"), "2024-03");
    EXPECT_EQ(MesAnoParaPeriodo("", "-"), "");
}

TEST(Periodos, PeriodoParaData) {
    EXPECT_EQ(PeriodoParaData("2024-03"), year{2024} / March / 1);
    EXPECT_EQ(PeriodoParaData("2024/12"), year{2024} / December / 1);
    EXPECT_EQ(PeriodoParaData("202402"), year{2024} / February / 1);
    // Month 13 and 00 are out of range, a one-digit month or two-digit year has the wrong width,
    // and empty or letter inputs fail too; all give the same message quoting the input.
    for (const char* invalido : {"2024-13", "2024-00", "2024-3", "24-03", "", "aaaa-mm"}) {
        try {
            PeriodoParaData(invalido);
            // ADD_FAILURE rather than FAIL, so a non-throwing input does not stop the loop over
            // the remaining inputs.
            ADD_FAILURE() << invalido;
        } catch (const Excecao& erro) {
            EXPECT_EQ(erro.what(), "Período inválido (" + std::string(invalido) + "): ano e/ou mês incorreto(s)");
        }
    }
}

// Inputs always use "-"; the result uses the case's separator, so "" gives "202512".
struct CasoSoma {
    const char* periodo;
    int meses;
    const char* separador;
    const char* esperado;
};

class SomarMesesCasos : public testing::TestWithParam<CasoSoma> {};

TEST_P(SomarMesesCasos, Soma) {
    EXPECT_EQ(SomarMeses(GetParam().periodo, GetParam().meses, GetParam().separador), GetParam().esperado);
}

// Worked case: 2024-06 is month 2024*12+5 = 24293; minus 30 gives 24263 = 2021*12+11, so
// "2021-12", and minus 29 gives "2022-01". "0001-01" minus one reaches year 0000 without failing.
// The eight expected results all differ, which keeps the case names distinct.
INSTANTIATE_TEST_SUITE_P(
    Casos, SomarMesesCasos,
    testing::Values(CasoSoma{"2024-01", -1, "-", "2023-12"}, CasoSoma{"2024-01", -13, "-", "2022-12"},
                    CasoSoma{"2024-12", 1, "-", "2025-01"}, CasoSoma{"2024-12", 0, "/", "2024/12"},
                    CasoSoma{"2024-06", 18, "", "202512"}, CasoSoma{"2024-06", -30, "-", "2021-12"},
                    CasoSoma{"2024-06", -29, "-", "2022-01"}, CasoSoma{"0001-01", -1, "-", "0000-12"}),
                         zq::teste::NomePor(&CasoSoma::esperado));

TEST(Periodos, SomarMesesDePeriodoNaoNumerico) {
    // Non-digit year and month throw EErroConversao, not the "Período inválido" Excecao that
    // PeriodoParaData raises.
    EXPECT_THROW(SomarMeses("abcd-ef", 1, "-"), EErroConversao);
    EXPECT_EQ(PeriodoAnterior("2024-03", "/"), "2024/02");
}

struct CasoValidacao {
    const char* periodo;
    const char* maximo;
    const char* minimo;
    const char* mensagem;  // empty: accepted
};

class ValidarPeriodoCasos : public testing::TestWithParam<CasoValidacao> {};

// A call that returns must belong to a case with an empty message; a call that throws must match
// the message exactly.
TEST_P(ValidarPeriodoCasos, Mensagem) {
    try {
        ValidarPeriodo(GetParam().periodo, GetParam().maximo, GetParam().minimo);
        EXPECT_STREQ(GetParam().mensagem, "");
    } catch (const Excecao& erro) {
        EXPECT_STREQ(erro.what(), GetParam().mensagem);
    }
}

// Bounds are inclusive and compared whatever the separator: "2024/03" passes with maximum
// "2024-03" and minimum "2024/03". Messages always show periods with "-" and blanks removed, as
// "2024 - 03" is reported as "2024-03". A wrong width gets a format message, distinct from the
// range message for month 13.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidarPeriodoCasos,
    testing::Values(CasoValidacao{"2024-03", "", "", ""}, CasoValidacao{"2024/03", "2024-03", "2024/03", ""},
                    CasoValidacao{" / ", "", "", "Período informado vazio."},
                    CasoValidacao{"2024-3", "", "",
                                  "O ano deve ser informado no formato 'aaaa' e o mês no formato 'mm'"},
                    CasoValidacao{"2024-13", "", "", "Período inválido (2024-13): ano e/ou mês incorreto(s)"},
                    CasoValidacao{"2024 - 03", "2024-02", "", "Período futuro (2024-03), posterior a 2024-02"},
                    CasoValidacao{"2024-03", "2024/02", "", "Período futuro (2024-03), posterior a 2024-02"},
                    CasoValidacao{"2024/03", "", "2024/04", "Período muito antigo (2024-03), anterior a 2024-04"}),
                         zq::teste::NomePor(&CasoValidacao::periodo));

class ValidarAnoCasos : public testing::TestWithParam<CasoValidacao> {};

TEST_P(ValidarAnoCasos, Mensagem) {
    try {
        ValidarAno(GetParam().periodo, GetParam().maximo, GetParam().minimo);
        EXPECT_STREQ(GetParam().mensagem, "");
    } catch (const Excecao& erro) {
        EXPECT_STREQ(erro.what(), GetParam().mensagem);
    }
}

// "2018" passes with maximum "2018", so the year bounds are inclusive too; inner blanks are
// removed, so "20 19" is checked as 2019.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidarAnoCasos,
    testing::Values(CasoValidacao{"2017", "2018", "2000", ""}, CasoValidacao{"2018", "2018", "", ""},
                    CasoValidacao{"  ", "", "", "Ano informado vazio."},
                    CasoValidacao{"17", "", "", "O ano deve ser informado no formato 'aaaa'"},
                    CasoValidacao{"20 19", "2018", "", "Ano futuro (2019), posterior a 2018"},
                    CasoValidacao{"1999", "", "2000", "Ano muito antigo (1999), anterior a 2000"}),
                         zq::teste::NomePor(&CasoValidacao::periodo));

TEST(Periodos, CodigosDePeriodo) {
    // A bare year is repeated ("20172017"); a month period becomes "01" followed by month and
    // year. PeriodoDoCodigo turns each form back.
    EXPECT_EQ(CodigoPeriodo("2017"), "20172017");
    EXPECT_EQ(CodigoPeriodo("2024-03"), "01032024");
    EXPECT_EQ(PeriodoDoCodigo("20172017"), "2017");
    EXPECT_EQ(PeriodoDoCodigo("01032024"), "2024-03");
}

TEST(Periodos, MesSeguinte) {
    // The day is kept but clamped to the end of the next month: January 31 gives February 29 in
    // leap 2024 and 28 in 2023, March 31 gives April 30, and December rolls into the next year.
    EXPECT_EQ(MesSeguinte(year{2024} / January / 31), year{2024} / February / 29);
    EXPECT_EQ(MesSeguinte(year{2023} / January / 31), year{2023} / February / 28);
    EXPECT_EQ(MesSeguinte(year{2024} / March / 31), year{2024} / April / 30);
    EXPECT_EQ(MesSeguinte(year{2024} / December / 15), year{2025} / January / 15);
    EXPECT_EQ(MesSeguinte(year{2012} / August / 1), year{2012} / September / 1);
}

TEST_F(HojeFixado, DataAusenteEHoje) {
    // With no date, the helpers use the pinned 2018-01-10: period 2018-01, previous period
    // 2017-12, year 2018 and previous year 2017. A date passed in replaces today, and the
    // separator always comes first.
    EXPECT_EQ(FormatarPeriodo("-"), "2018-01");
    EXPECT_EQ(FormatarPeriodo("/", year{2016} / May / 31), "2016/05");
    EXPECT_EQ(PeriodoAnteriorDe("-"), "2017-12");
    EXPECT_EQ(PeriodoAnteriorDe("", year{2016} / May / 31), "201604");
    EXPECT_EQ(AnoDe(), 2018);
    EXPECT_EQ(AnoDe(year{2016} / May / 31), 2016);
    EXPECT_EQ(AnoAnterior(), 2017);
    EXPECT_EQ(AnoAnterior(year{2016} / May / 31), 2015);
}

}  // namespace
}  // namespace zq
