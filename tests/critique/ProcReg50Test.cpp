// The record-50 processor on its own: totals, the special-rule deferral and the
// gaps in the numbering of the declarant's output invoices.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "critique/totais/ProcReg50.h"
#include "record-model/registros/Reg50Direto.h"
#include "support/Registros50a76.h"

namespace zq::teste {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Fixture with one processor, its accumulated totals, the messages it emits and a single record
// parser reused for every note a test feeds in, so totals add up across calls within one test.
class ProcReg50Test : public testing::Test {
protected:
    // Parses the note's line and hands the parsed record to the processor, which adds to its
    // totals and appends any warning or rejection to mensagens_.
    void Processar(const Registro50& nota) {
        Ler(nota);
        processador_.Processar(registro_, mensagens_);
    }
    // Feeds only the numbering bookkeeping, checked against the declarant's CNPJ, so that
    // VerificarLacunas can later compare series and numbers; no totals or messages are touched.
    void Numerar(const Registro50& nota) {
        Ler(nota);
        processador_.RegistrarNumeracao(registro_, kCnpjDeclarante);
    }
    void Ler(const Registro50& nota) {
        linha_ = nota.Linha();
        // The line is streamed into the failure so a record that does not parse shows its full
        // text in the report.
        ASSERT_TRUE(registro_.Ler(linha_, false)) << linha_;
    }
    // Collects the gap warnings into a fresh vector on each call, so a test sees exactly what the
    // notes numbered so far produce.
    std::vector<std::string> Lacunas() {
        std::vector<std::string> advertencias;
        processador_.VerificarLacunas(advertencias);
        return advertencias;
    }

    // complementos_ is declared before processador_, so it is already built when the processor is
    // initialised from it; the special-rule test replaces its regraEspecial later and expects the
    // processor to use the new rule.
    ComplementosCritica complementos_ = CriarComplementosAusentes();
    TProcReg50 processador_{complementos_};
    MensagensCritica mensagens_;
    std::string linha_;
    TReg50Direto registro_;
};

// Builds a record 50 that differs from its defaults only in CFOP, ICMS and situation ('N' unless
// given); ICMS is in cents, since the totals below compare its sums through Moeda::DeCentavos.
Registro50 Nota(int cfop, long long icms, char situacao = 'N') {
    Registro50 nota;
    nota.cfop = cfop;
    nota.icms = icms;
    nota.situacao = situacao;
    return nota;
}

// Worked totals: credits are 17000 from 1102 plus 17000 from the extemporaneous 5102, with 1556
// left out, giving 34000; debits are 17000 from that same 5102 plus 3000 from the normal 5102,
// with 5934 left out, giving 20000, so an 'E' output counts on both sides.
TEST_F(ProcReg50Test, CreditosDeEntradasEDebitosDeSaidas) {
    Processar(Nota(1102, 17000));
    Processar(Nota(1556, 500));          // no-credit list
    Processar(Nota(5102, 17000, 'E'));   // an extemporaneous document always credits
    Processar(Nota(5102, 3000));
    Processar(Nota(5934, 900));          // excluded from the debits
    EXPECT_EQ(processador_.CreditosEntradas(), Moeda::DeCentavos(34000));
    EXPECT_EQ(processador_.DebitosSaidas(), Moeda::DeCentavos(20000));
}

// The same interstate note from SP, with base 100000 and ICMS 5000, is processed once as CFOP 2551
// and once as 2102; the accumulated rate difference after both must be exactly 5000 cents.
TEST_F(ProcReg50Test, DiferencaDeAliquota) {
    Registro50 nota = Nota(2551, 5000);
    nota.uf = "SP";
    nota.base = 100000;
    Processar(nota);
    nota.cfop = 2102;
    Processar(nota);
    EXPECT_EQ(processador_.DiferencaAliquota(), Moeda::DeCentavos(5000));
}

// With the default issuer document, a 1601 entry adds to transfers received and a 5601 output to
// transfers sent, and neither produces a warning.
TEST_F(ProcReg50Test, TransferenciasComCredito) {
    Processar(Nota(1601, 1000));
    Processar(Nota(5601, 2000));
    EXPECT_EQ(processador_.TransferenciasRecebidas(), Moeda::DeCentavos(1000));
    EXPECT_EQ(processador_.TransferenciasEnviadas(), Moeda::DeCentavos(2000));
    EXPECT_THAT(mensagens_.ListaAdvertencias, IsEmpty());
}

// One parameter row: the instance name and the issuer document put on the transfer note.
struct CasoSemCredito {
    const char* nome;
    std::string cnpj;
};

class TransferenciaSemCreditoTest : public ProcReg50Test, public testing::WithParamInterface<CasoSemCredito> {};

// A 1601 note from either document adds nothing to transfers received and produces the warning
// instead; the inscription, number and date in the expected text are those the record keeps from
// its defaults.
TEST_P(TransferenciaSemCreditoTest, AdverteENaoSoma) {
    Registro50 nota = Nota(1601, 1000);
    nota.cnpj = GetParam().cnpj;
    Processar(nota);
    EXPECT_EQ(processador_.TransferenciasRecebidas(), Moeda());
    EXPECT_THAT(mensagens_.ListaAdvertencias,
                testing::Contains("ADVERTÊNCIA (Reg.50): Emitente/Destinatário informado pelo CNPJ/CPF: " +
                                  GetParam().cnpj +
                                  " - Inscrição: 161111111 na NF: 000001 Data: 10/05/2017 CFOP: 1601. (Não gera "
                                  "crédito para Tranferência) "));
}

// Rows named cpf and cnpj_invalido each carry a 14-character document; the lambda names each
// instance after nome.
INSTANTIATE_TEST_SUITE_P(Casos, TransferenciaSemCreditoTest,
                         testing::Values(CasoSemCredito{"cpf", "00012345678909"},
                                         CasoSemCredito{"cnpj_invalido", "11222333000182"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A contributor with a special rule: internal ICMS differences are deferred.
class RegraEspecialFalsa final : public RegraEspecial {
public:
    // Reports the rule as present, so the processor takes the special-rule path; selecting a
    // contributor and releasing deferred messages do nothing here.
    bool Existe() const override { return true; }
    void SelecionarContribuinte(const std::string&) override {}
    // Sums every difference handed over, for the test to read back.
    void AcumularDiferenca(Moeda diferenca) override { diferencas += diferenca; }
    // Keeps each deferred message in arrival order, where the test can inspect it instead of
    // finding a rejection.
    void Adiar(std::string mensagem) override { adiadas.push_back(std::move(mensagem)); }
    void LiberarAdiadas(Moeda, std::vector<std::string>&) override {}

    Moeda diferencas;
    std::vector<std::string> adiadas;
};

// An ICMS of 16000 on a 5102 output raises an internal-operation difference; with the rule present
// the expectations are no rejection, a 1000-cent difference passed to AcumularDiferenca and
// exactly one deferred message about it.
TEST_F(ProcReg50Test, RegraEspecialAdiaADiferencaDoIcmsInterno) {
    // The reference is taken before the unique_ptr is moved into complementos_, which then owns
    // the object; the reference stays valid as long as the fixture lives.
    auto regra = std::make_unique<RegraEspecialFalsa>();
    RegraEspecialFalsa& falsa = *regra;
    complementos_.regraEspecial = std::move(regra);
    Processar(Nota(5102, 16000));
    EXPECT_THAT(mensagens_.ListaRejeicoes, IsEmpty());
    EXPECT_EQ(falsa.diferencas, Moeda::DeCentavos(1000));
    EXPECT_THAT(falsa.adiadas, ElementsAre(HasSubstr("na operação dentro do estado está diferente")));
}

// Output invoices of the declarant, by series and number.
struct Nota50 {
    std::string serie;
    long long numero;
};

// One numbering case: output notes, the declarant's own entry notes, and the gap warnings expected
// in their exact order.
struct CasoLacunas {
    const char* nome;
    std::vector<Nota50> saidas;
    std::vector<Nota50> entradasProprias;
    std::vector<std::string> esperadas;
};

// Expected warning for one missing range; the series shows padded to three characters, so notes
// with series "1" report as "1  ".
std::string Lacuna(long long primeiro, long long ultimo, const std::string& serie = "1  ") {
    return "ADVERTÊNCIA (Reg 50): A(s) nota(s) fiscal(is) de " + std::to_string(primeiro) + " a " +
           std::to_string(ultimo) + " não está(ã0) declarada(s) na série de notas '" + serie + "'. ";
}

class LacunasTest : public ProcReg50Test, public testing::WithParamInterface<CasoLacunas> {};

// Numbers every output as a 5102 and every own entry as a 1202 in the given order, then compares
// the full warning list, so both order and count of warnings matter.
TEST_P(LacunasTest, Advertencias) {
    for (const Nota50& saida : GetParam().saidas) {
        Registro50 nota = Nota(5102, 17000);
        nota.serie = saida.serie;
        nota.numero = saida.numero;
        Numerar(nota);
    }
    for (const Nota50& entrada : GetParam().entradasProprias) {
        Registro50 nota = Nota(1202, 17000);
        nota.serie = entrada.serie;
        nota.numero = entrada.numero;
        Numerar(nota);
    }
    EXPECT_EQ(Lacunas(), GetParam().esperadas);
}

// Worked cases: 1, 2, 5 miss 3 to 4 in any input order; a repeated number adds nothing; 1 with
// 999999, and 5, 8, 999999, give no warning at all; a gap of exactly 4000 (2 to 4001) is reported,
// but one of 4001 (4 to 4004) silences every warning, even the 2 to 2 before it; own entries fill
// numbers only in their own series, and an entry past the last output (9 after 4) opens no new
// gap.
INSTANTIATE_TEST_SUITE_P(
    Casos, LacunasTest,
    testing::Values(
        CasoLacunas{"um_dois_cinco", {{"1", 1}, {"1", 2}, {"1", 5}}, {}, {Lacuna(3, 4)}},
        CasoLacunas{"fora_de_ordem", {{"1", 5}, {"1", 1}, {"1", 2}}, {}, {Lacuna(3, 4)}},
        CasoLacunas{"uma_so_nota_faltando", {{"1", 1}, {"1", 3}}, {}, {Lacuna(2, 2)}},
        CasoLacunas{"sem_lacuna_com_aliquotas_repetidas", {{"1", 1}, {"1", 1}, {"1", 2}}, {}, {}},
        CasoLacunas{"uma_so_nota", {{"1", 7}}, {}, {}},
        CasoLacunas{"volta_do_um_ao_ultimo", {{"1", 1}, {"1", 999999}}, {}, {}},
        CasoLacunas{"ultimo_numero_sem_o_primeiro", {{"1", 5}, {"1", 8}, {"1", 999999}}, {}, {}},
        CasoLacunas{"lacuna_de_4000", {{"1", 1}, {"1", 4002}}, {}, {Lacuna(2, 4001)}},
        CasoLacunas{"lacuna_acima_de_4000_cala_todas", {{"1", 1}, {"1", 3}, {"1", 4005}}, {}, {}},
        CasoLacunas{"entradas_proprias_preenchem", {{"1", 1}, {"1", 6}}, {{"1", 3}}, {Lacuna(2, 2), Lacuna(4, 5)}},
        CasoLacunas{"entradas_de_outra_serie_nao", {{"1", 1}, {"1", 4}}, {{"2", 2}}, {Lacuna(2, 3)}},
        CasoLacunas{"entradas_cobrem_tudo", {{"1", 1}, {"1", 4}}, {{"1", 2}, {"1", 3}}, {}},
        CasoLacunas{"entradas_fora_de_ordem_cobrem_tudo", {{"1", 1}, {"1", 5}}, {{"1", 3}, {"1", 4}, {"1", 2}}, {}},
        CasoLacunas{"entrada_alem_da_lacuna", {{"1", 1}, {"1", 4}}, {{"1", 2}, {"1", 9}}, {Lacuna(3, 3)}},
        CasoLacunas{"sequencias_fora_de_ordem",
                    {{"1", 1}, {"1", 2}, {"1", 3}, {"1", 10}, {"1", 11}, {"1", 5}, {"1", 6}, {"1", 2}},
                    {},
                    {Lacuna(4, 4), Lacuna(7, 9)}},
        // Each series is numbered on its own; the lines come sorted as texts.
        CasoLacunas{"duas_series",
                    {{"1", 10}, {"1", 12}, {"2", 3}, {"2", 5}},
                    {},
                    {Lacuna(11, 11), Lacuna(4, 4, "2  ")}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// Outputs 1 and 5 leave 2 to 4 open; a third-party entry (emitente 'T') numbered 2 does not fill,
// the same record with the declarant's CNPJ fills 3 although its emitente is still 'T', and the
// import from "EX" with CFOP 3102 fills 4 despite the third-party issuer, leaving only 2 to 2.
TEST_F(ProcReg50Test, EntradaDeTerceiroNaoPreencheMasImportacaoSim) {
    for (long long numero : {1, 5}) {
        Registro50 saida = Nota(5102, 0);
        saida.numero = numero;
        Numerar(saida);
    }
    Registro50 terceiro = Nota(1102, 0);
    terceiro.emitente = 'T';
    terceiro.numero = 2;
    Numerar(terceiro);
    Registro50 propria = terceiro;
    propria.cnpj = kCnpjDeclarante;
    propria.numero = 3;
    Numerar(propria);
    Registro50 importacao = terceiro;
    importacao.uf = "EX";
    importacao.cfop = 3102;
    importacao.numero = 4;
    Numerar(importacao);
    EXPECT_THAT(Lacunas(), ElementsAre(Lacuna(2, 2)));
}

}  // namespace
}  // namespace zq::teste
