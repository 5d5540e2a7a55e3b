/*
 * Tests check-digit validation for CNPJ, CPF and CRC identifiers and a mod-11 check on a plain
 * number. ValidarCnpj, ValidarCpf and ValidarCrc report a failure through a message read back with
 * MensagemDigito. Each of these calls resets the message, and a success leaves it empty, so every
 * parameterized case checks the message right after its own call. CnpjValido and CpfValido check
 * the text exactly as written and leave the message alone. VerificarCrc raises the same message as
 * an Excecao.
 */
#include "record-model/comum/DigitosVerificadores.h"

#include <gtest/gtest.h>

#include "record-model/comum/Excecao.h"

#include "support/NomesDeCasos.h"

namespace zq {
namespace {

// Fixtures, check digits worked out by hand:
//  CNPJ 11.222.333/0001-81: base 112223330001, weights 5432 98765432 -> sum 102, 1020 mod 11 = 8;
//       weights 6543 29876543 -> 104 + 8*2 = 120, 1200 mod 11 = 1.
//  CPF 111.444.777-35: weights 10..2 -> 162, 1620 mod 11 = 3; weights 11..3 -> 198 + 3*2 = 204,
//       2040 mod 11 = 5.
//  CPF 000.000.006-04: 6*2 = 12, 120 mod 11 = 10 -> 0; 6*3 + 0*2 = 18, 180 mod 11 = 4.
//  CRC ZQ123456O?: key " 07123456" + "1" (O); weights 10..2 over 0712345 61 -> 163;
//       (3k + 163) mod 11 for k = 1..5 is 1, 4, 7, 10, 2 -> candidates 0, 7, 4, 1, 9.

struct CasoDocumento {
    const char* texto;
    bool valido;
    // The message expected from MensagemDigito after the call; it is empty when the text is valid.
    const char* mensagem;
};

class Cnpj : public testing::TestWithParam<CasoDocumento> {};

// MensagemDigito is read right after the call because it holds only the most recent validator's
// message.
TEST_P(Cnpj, ValidarCnpj) {
    EXPECT_EQ(ValidarCnpj(GetParam().texto), GetParam().valido);
    EXPECT_EQ(MensagemDigito(), GetParam().mensagem);
}

// Separators are dropped before any check, so "./-" counts as empty, and the length is judged
// after that. Fifteen digits pass only with a leading zero: "111222333000181" has a valid length
// but fails its check digits. An all-zero CNPJ, whose sums are 0 and whose digits would come out
// 0, is refused by its own rule.
INSTANTIATE_TEST_SUITE_P(
    Casos, Cnpj,
    testing::Values(CasoDocumento{"11222333000181", true, ""}, CasoDocumento{"11.222.333/0001-81", true, ""},
                    CasoDocumento{"011222333000181", true, ""},
                    CasoDocumento{"11222333000182", false, "Controle do CNPJ incorreto"},
                    CasoDocumento{"11222333000191", false, "Controle do CNPJ incorreto"},
                    CasoDocumento{"111222333000181", false, "Controle do CNPJ incorreto"},
                    CasoDocumento{"", false, "CNPJ não fornecido (valor vazio)"},
                    CasoDocumento{"./-", false, "CNPJ não fornecido (valor vazio)"},
                    CasoDocumento{"1122233300018", false, "Tamanho incorreto de CNPJ (diferente de 14 ou 15)"},
                    CasoDocumento{"1122233300018123", false, "Tamanho incorreto de CNPJ (diferente de 14 ou 15)"},
                    CasoDocumento{"00.000.000/0000-00", false, "CNPJ contém apenas zeros"}),
                         zq::teste::NomePor(&CasoDocumento::texto));

class Cpf : public testing::TestWithParam<CasoDocumento> {};

TEST_P(Cpf, ValidarCpf) {
    EXPECT_EQ(ValidarCpf(GetParam().texto), GetParam().valido);
    EXPECT_EQ(MensagemDigito(), GetParam().mensagem);
}

// Only exactly 11 digits are accepted, with leading zeros allowed, as "00000000604" shows.
// Swapping the two check digits to 53 fails.
INSTANTIATE_TEST_SUITE_P(
    Casos, Cpf,
    testing::Values(CasoDocumento{"11144477735", true, ""}, CasoDocumento{"111.444.777-35", true, ""},
                    CasoDocumento{"00000000604", true, ""},
                    CasoDocumento{"11144477753", false, "Controle do CPF incorreto"},
                    CasoDocumento{"", false, "CPF não fornecido (valor vazio)"},
                    CasoDocumento{"011144477735", false, "Tamanho incorreto de CPF (diferente de 11)"},
                    CasoDocumento{"000.000.000-00", false, "CPF contém apenas zeros"}),
                         zq::teste::NomePor(&CasoDocumento::texto));

// One message is shared by the validators: the CPF failure sets it, and the later CNPJ success
// clears it.
TEST(DigitosVerificadores, SucessoApagaAMensagemAnterior) {
    EXPECT_FALSE(ValidarCpf("1"));
    EXPECT_FALSE(MensagemDigito().empty());
    EXPECT_TRUE(ValidarCnpj("11222333000181"));
    EXPECT_EQ(MensagemDigito(), "");
}

// Without separator stripping, the formatted CNPJ and any text of the wrong length fail.
TEST(DigitosVerificadores, CnpjECpfComoEscritos) {
    EXPECT_TRUE(CnpjValido("11222333000181"));
    EXPECT_FALSE(CnpjValido("11222333000182"));
    // A non-digit counts as 0: base 012223330001 gives 2 and 8.
    EXPECT_TRUE(CnpjValido("A1222333000128"));
    EXPECT_FALSE(CnpjValido("11.222.333/0001-81"));
    EXPECT_FALSE(CnpjValido("112223330001"));
    EXPECT_TRUE(CpfValido("11144477735"));
    EXPECT_TRUE(CpfValido("00000000604"));
    EXPECT_FALSE(CpfValido("11144477736"));
    EXPECT_FALSE(CpfValido("111444777"));
}

// A failure message from ValidarCnpj survives a later CnpjValido call, so the two families can be
// mixed without losing the message.
TEST(DigitosVerificadores, ValidoNaoMexeNaMensagem) {
    EXPECT_FALSE(ValidarCnpj(""));
    EXPECT_TRUE(CnpjValido("11222333000181"));
    EXPECT_EQ(MensagemDigito(), "CNPJ não fornecido (valor vazio)");
}

struct CasoMod11 {
    std::int64_t numero;
    bool valido;
};

class Mod11 : public testing::TestWithParam<CasoMod11> {};

// The number's last decimal digit is checked against the digits before it: 60 splits into 6 and
// its digit 0, and 0 alone passes. A negative number is refused.
TEST_P(Mod11, DigitoMod11Valido) { EXPECT_EQ(DigitoMod11Valido(GetParam().numero), GetParam().valido); }

// 12345678: 8*2+7*3+6*4+5*5+4*6+3*7+2*8+1*9 = 156, 156 mod 11 = 2 -> 9.
// 10000000: 1*9 = 9 -> 2; the leading 1 is weighed like any digit.
// 6: 6*2 = 12, 12 mod 11 = 1 -> 0.
INSTANTIATE_TEST_SUITE_P(Casos, Mod11,
                         testing::Values(CasoMod11{123456789, true}, CasoMod11{123456788, false},
                                         CasoMod11{100000002, true}, CasoMod11{100000000, false}, CasoMod11{60, true},
                                         CasoMod11{61, false}, CasoMod11{0, true}, CasoMod11{-123456789, false}),
                         zq::teste::NomePor(&CasoMod11::numero));

class Crc : public testing::TestWithParam<CasoDocumento> {};

// The checks are tried in the order length, UF, situation, digits, and the message names the first
// one that failed. Surrounding blanks are trimmed and lowercase is accepted. Several final digits
// are valid for one key: 0, 7, 4, 1 and 9, per the fixture above.
TEST_P(Crc, ValidarCrc) {
    EXPECT_EQ(ValidarCrc(GetParam().texto), GetParam().valido);
    EXPECT_EQ(MensagemDigito(), GetParam().mensagem);
}

INSTANTIATE_TEST_SUITE_P(Casos, Crc,
                         testing::Values(CasoDocumento{"ZQ123456O7", true, ""}, CasoDocumento{"ZQ123456O0", true, ""},
                                         CasoDocumento{"ZQ123456O9", true, ""}, CasoDocumento{" zq123456o4 ", true, ""},
                                         CasoDocumento{"ZQ123456O2", false, "CRC com dígito verificador inválido!"},
                                         CasoDocumento{"ZQ123456OX", false, "CRC com dígito verificador inválido!"},
                                         CasoDocumento{"ZQ12345", false,
                                                       "CRC de tamanho inválido, diferente de 10: 'ZQ12345'"},
                                         CasoDocumento{"XX123456O7", false, "UF de CRC inválida: 'XX'"},
                                         CasoDocumento{"ZQ123456X7", false, "Situação de CRC inválida: 'X'"},
                                         CasoDocumento{"ZQ12A456O7", false, "'A' não é um valor inteiro válido"}),
                         zq::teste::NomePor(&CasoDocumento::texto));

TEST(DigitosVerificadores, SituacoesEeFTemOMesmoDigito) {
    // Situation digit 6: key " 07123456" + "6" -> 173; (3k + 173) mod 11 = 0, 3, 6, 9, 1 -> 0, 8, 5, 2, 0.
    EXPECT_TRUE(ValidarCrc("ZQ123456E8"));
    // F is weighed as the same situation value 6 as E, so digit 8 holds for both and 7 for
    // neither.
    EXPECT_TRUE(ValidarCrc("ZQ123456F8"));
    EXPECT_FALSE(ValidarCrc("ZQ123456E7"));
}

// VerificarCrc raises, as an Excecao, the same text ValidarCrc leaves in MensagemDigito. FAIL() is
// reached only if nothing is thrown.
TEST(DigitosVerificadores, VerificarCrcLevantaAMensagem) {
    EXPECT_NO_THROW(VerificarCrc("ZQ123456O7"));
    try {
        VerificarCrc("XX123456O7");
        FAIL();
    } catch (const Excecao& erro) {
        EXPECT_STREQ(erro.what(), "UF de CRC inválida: 'XX'");
    }
}

}  // namespace
}  // namespace zq
