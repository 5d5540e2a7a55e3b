// The direct readings of records 50, 61 and 61R against their record classes: the same lines accepted, the same
// values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record-model/registros/Reg50.h"
#include "record-model/registros/Reg50Direto.h"
#include "record-model/registros/Reg61.h"
#include "record-model/registros/Reg61Direto.h"
#include "record-model/registros/Reg61R.h"

namespace zq {
namespace {

// A 126-column record 50 line. After the type come the CNPJ at column 3, the IE at 17, the date at
// 31, the UF at 39, the model at 41, the series at 43, the number at 46, the CFOP at 52 and the
// emitter at 56. Five 13-digit amounts start at columns 57, 70, 83, 96 and 109, followed by the
// rate at 122 and the situation at 126. The UF, series and emitter are lowercase, so both readings
// must uppercase them.
const std::string kLinhaBoa =
    "50" "11222333000181" "16.123.456-9  " "20170512" "sp" "55" "1a " "004321" "5102" "p" "0000000123456"
    "0000000100000" "0000000017000" "0000000023456" "0000000000000" "1700" "n";

// The good line with `texto` written from column `coluna`.
std::string Com(int coluna, const std::string& texto, std::string linha = kLinhaBoa) {
    // The column is 1-based, and the text overwrites as many characters as it has, so the line
    // keeps its length unless the text runs past its end.
    linha.replace(static_cast<std::size_t>(coluna - 1), texto.size(), texto);
    return linha;
}

struct Caso {
    const char* nome;
    std::string linha;
};

// Each case is judged both ways: the record class accepts or refuses by throwing, and the direct
// reading must agree. The cases cover blanks, signs, commas and letters in every numeric field.
std::vector<Caso> Casos() {
    return {
        {"boa", kLinhaBoa},
        {"mais longa", kLinhaBoa + "XYZ"},
        {"curta", kLinhaBoa.substr(0, 125)},
        {"outro prefixo", Com(1, "53")},
        {"inscricao em branco", Com(17, "              ")},
        {"cnpj com pontos", Com(3, "11.222.333/000")},
        {"uf com branco", Com(39, " z")},
        {"uf em branco", Com(39, "  ")},
        {"cfop com branco", Com(52, "51 2")},
        {"cfop em branco", Com(52, "    ")},
        {"cfop com zero a esquerda", Com(52, "0102")},
        {"cfop com letra", Com(52, "510A")},
        {"emitente e situacao maiusculos", Com(56, "T")},
        {"situacao cancelada", Com(126, "s")},
        {"data invalida", Com(31, "20170230")},
        {"data com branco", Com(31, "2017051 ")},
        {"numero com sinal", Com(46, "+04321")},
        {"numero com branco", Com(46, " 04321")},
        {"valor total com sinal", Com(57, "-")},
        {"valor total com virgula", Com(57, "00000001234,5")},
        {"base com branco", Com(70, " ")},
        {"icms com letra", Com(95, "X")},
        {"isentas com sinal", Com(96, "+")},
        {"outras com branco", Com(121, " ")},
        {"aliquota com virgula", Com(122, "17,0")},
        {"aliquota com branco", Com(122, " 170")},
        {"subserie e numero antigos", Com(46, "AB004321")},
        {"cfop antigo com branco", Com(54, "51 ")},
    };
}

// The parameter chooses the old layout (true) or the current one, and both readings receive the
// same choice.
class Reg50DiretoTest : public testing::TestWithParam<bool> {};

TEST_P(Reg50DiretoTest, AceitaELeComoORegistro) {
    const bool antigo = GetParam();
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nome);
        TReg50 registro;
        registro.SetLeiauteAntigo(antigo);
        // Any std::exception from SetLinha counts as a refusal of the line.
        bool aceita = true;
        try {
            registro.SetLinha(caso.linha);
        } catch (const std::exception&) {
            aceita = false;
        }
        TReg50Direto direto;
        // The ASSERT ends the whole test at the first disagreement, so no field comparison runs on
        // a line only one side accepted.
        ASSERT_EQ(direto.Ler(caso.linha, antigo), aceita);
        if (!aceita) continue;
        // The direct reading keeps the whole line as given, including the extra "XYZ".
        EXPECT_EQ(direto.Linha(), caso.linha);
        EXPECT_EQ(direto.Cnpj(), registro.Cnpj());
        EXPECT_EQ(direto.InscricaoEstadual(), registro.InscricaoEstadual());
        EXPECT_EQ(direto.DataEmissao(), registro.DataEmissao());
        EXPECT_EQ(direto.Uf(), registro.Uf());
        EXPECT_EQ(direto.Serie(), registro.Serie());
        EXPECT_EQ(direto.Numero(), registro.Numero());
        EXPECT_EQ(direto.NumeroTexto(), registro.NumeroTexto());
        EXPECT_EQ(direto.Cfop().Codigo(), registro.Cfop().Codigo());
        EXPECT_EQ(direto.Cfop().Texto(), registro.Cfop().Texto());
        EXPECT_EQ(direto.Emitente(), registro.Emitente());
        EXPECT_EQ(direto.ValorTotal(), registro.ValorTotal());
        EXPECT_EQ(direto.BaseCalculo(), registro.BaseCalculo());
        EXPECT_EQ(direto.ValorIcms(), registro.ValorIcms());
        EXPECT_EQ(direto.Isentas(), registro.Isentas());
        EXPECT_EQ(direto.Outras(), registro.Outras());
        EXPECT_EQ(direto.Aliquota(), registro.Aliquota());
        EXPECT_EQ(direto.Situacao(), registro.Situacao());
        EXPECT_EQ(direto.IsCancelada(), registro.IsCancelada());
    }
}

// The name generator labels the two instances Antigo and Atual.
INSTANTIATE_TEST_SUITE_P(Leiautes, Reg50DiretoTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& parametro) { return parametro.param ? "Antigo" : "Atual"; });

// A line read after one that was refused or of the other layout keeps nothing of it.
TEST(Reg50Direto, NadaFicaDaLinhaAnterior) {
    // The old-layout line leaves Emitente as '\0'. Every value after the refused line must come
    // from the good current line alone, with the UF and emitter uppercased.
    TReg50Direto direto;
    const std::string antiga = Com(46, "AB004321");
    ASSERT_TRUE(direto.Ler(antiga, true));
    EXPECT_EQ(direto.Emitente(), '\0');
    EXPECT_FALSE(direto.Ler(Com(57, "-"), false));
    ASSERT_TRUE(direto.Ler(kLinhaBoa, false));
    EXPECT_EQ(direto.Numero(), 4321);
    EXPECT_EQ(direto.Cfop().Codigo(), 5102);
    EXPECT_EQ(direto.Emitente(), 'P');
    EXPECT_EQ(direto.Uf(), "SP");
}

// The record 61 line leaves columns 3 to 30 blank, then has the date at 31, the model at 39, the
// series at 41 and the subseries at 44. The start and end numbers are at 46 and 52, the amounts
// start at 58, 71, 84 (12 digits), 96 and 109, and the rate sits at 122 before one final blank.
const std::string kLinha61Boa = "61" + std::string(28, ' ') + "20170515" "65" "d1 " "  " "000010" "000019"
                                 "0000000010000" "0000000009000" "000000001530" "0000000000500" "0000000000500" "1700 ";
// The record 61R line has the month and year at 4, the product code at 10, a 13-digit quantity at
// 24, 16-digit gross and base values at 37 and 53, and the rate at 69, padded with blanks to 126
// columns.
const std::string kLinha61RBoa = "61R" "052017" "P000001       " "0000000010000" "0000000000010000"
                                 "0000000000009000" "1700" + std::string(54, ' ');

std::vector<Caso> Casos61() {
    return {
        {"boa", kLinha61Boa},
        {"mais longa", kLinha61Boa + "XYZ"},
        {"curta", kLinha61Boa.substr(0, 125)},
        {"outro prefixo", Com(1, "60", kLinha61Boa)},
        {"data invalida", Com(31, "20170532", kLinha61Boa)},
        {"modelo e serie em branco", Com(39, "     ", kLinha61Boa)},
        {"numero inicial com sinal", Com(46, "+", kLinha61Boa)},
        {"numero final com branco", Com(57, " ", kLinha61Boa)},
        {"valor total com virgula", Com(66, ",", kLinha61Boa)},
        {"base com sinal", Com(71, "-", kLinha61Boa)},
        {"icms com branco", Com(84, " ", kLinha61Boa)},
        {"isentas com letra", Com(100, "O", kLinha61Boa)},
        {"outras com sinal", Com(109, "+", kLinha61Boa)},
        {"aliquota com branco", Com(125, " ", kLinha61Boa)},
    };
}

// The direct 61 reading may decline lines the record accepts, but it must never accept a line the
// record refuses.
TEST(Reg61Direto, AceitaELeComoORegistro) {
    for (const Caso& caso : Casos61()) {
        SCOPED_TRACE(caso.nome);
        TReg61 registro;
        bool aceita = true;
        try {
            registro.SetLinha(caso.linha);
        } catch (const std::exception&) {
            aceita = false;
        }
        TReg61Direto direto;
        const bool lida = direto.Ler(caso.linha);
        // A line the direct reading leaves out goes to the record class: it may never take a line the record
        // refuses.
        EXPECT_TRUE(aceita || !lida);
        // These three lines must always be read directly; blank model and series in particular are
        // valid and must not be left out.
        if (caso.nome == std::string("boa") || caso.nome == std::string("mais longa") ||
            caso.nome == std::string("modelo e serie em branco")) {
            EXPECT_TRUE(lida);
        }
        if (!lida) continue;
        EXPECT_EQ(direto.DataEmissao(), registro.DataEmissao());
        EXPECT_EQ(direto.Modelo(), registro.Modelo());
        EXPECT_EQ(direto.Serie(), registro.Serie());
        EXPECT_EQ(direto.ValorTotal(), registro.ValorTotal());
        EXPECT_EQ(direto.BaseCalculo(), registro.BaseCalculo());
        EXPECT_EQ(direto.ValorIcms(), registro.ValorIcms());
        EXPECT_EQ(direto.Isentas(), registro.Isentas());
        EXPECT_EQ(direto.Outras(), registro.Outras());
    }
}

// LinhaBoa must predict exactly, both ways, whether SetLinha accepts the line, including a
// quantity above 32 bits and a gross value too large for a currency value.
TEST(Reg61R, LinhaBoaSoQuandoORegistroAceita) {
    const std::vector<Caso> casos = {
        {"boa", kLinha61RBoa},
        {"curta", kLinha61RBoa.substr(0, 125)},
        {"outro prefixo", Com(1, "61 ", kLinha61RBoa)},
        {"mes invalido", Com(4, "13", kLinha61RBoa)},
        {"ano em branco", Com(6, "    ", kLinha61RBoa)},
        {"quantidade acima de 32 bits", Com(24, "0009999999999", kLinha61RBoa)},
        {"quantidade com sinal", Com(24, "+", kLinha61RBoa)},
        {"valor bruto acima do que cabe", Com(37, "9999999999999999", kLinha61RBoa)},
        {"base com branco", Com(60, " ", kLinha61RBoa)},
        {"aliquota com virgula", Com(70, ",", kLinha61RBoa)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TReg61R registro;
        bool aceita = true;
        try {
            registro.SetLinha(caso.linha);
        } catch (const std::exception&) {
            aceita = false;
        }
        EXPECT_EQ(TReg61R::LinhaBoa(caso.linha), aceita);
    }
}

}  // namespace
}  // namespace zq
