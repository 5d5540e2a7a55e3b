/*
 * Checks each non-cancelled invoice of records 50 and accumulates the declaration's ICMS totals.
 * The checks cover group CFOPs, a high base, value sums, ICMS against the rate, and the issuer's
 * identity. Processar also feeds the EPP and Simples Nacional complements and defers ICMS
 * rejections to the special rule when it exists. RegistrarNumeracao, called for each invoice,
 * stores series and numbers as runs of outputs and of the declarant's own entries.
 * VerificarLacunas, called once after the file, sorts and joins those runs and warns about missing
 * output numbers not covered by own entries.
 */
#include "critique/totais/ProcReg50.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "critique/totais/CalculosCritica.h"
#include "critique/totais/DiferencaValores.h"
#include "record-model/campos/Conversoes.h"
#include "record-model/comum/DigitosVerificadores.h"
#include "record-model/comum/Formatador.h"
#include "record-model/registros/Reg50Direto.h"
#include "record-model/totais/TabelasCfop.h"

namespace zq {
namespace {

// Linear search; the lists are short and fixed.
bool Contem(std::initializer_list<int> codigos, int codigo) {
    return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

// 5601, 5602, 5603 and 6603 appear both here and among the transfers sent. Their ICMS is left out
// of the debits and counted only as transfers.
bool CfopDiferencaAliquota(int cfop) { return Contem({2551, 2552, 2556, 2557}, cfop); }
bool CfopForaDosDebitos(int cfop) { return Contem({5601, 5602, 5603, 6603, 5934, 6934}, cfop); }
bool CfopTransferenciaRecebida(int cfop) { return Contem({1601, 1602, 1603, 2603}, cfop); }
bool CfopTransferenciaEnviada(int cfop) { return Contem({5601, 5602, 5603, 6603}, cfop); }

// Codes ending in 0 that are still accepted by the group-CFOP check below.
bool CfopDeGrupoPermitido(int cfop) {
    return Contem({1120, 1360, 1410, 1660, 1910, 1920, 2120, 2410, 2660, 2910, 2920, 3930, 5110, 5120,
                   5210, 5360, 5410, 5660, 5910, 5920, 6110, 6120, 6210, 6410, 6660, 6910, 6920, 7930},
                  cfop);
}

// Above 999,000.00 the base is worth a second look.
constexpr Moeda kBaseElevada = Moeda::DeReais(999000);
// E.g. a base of 1000.00 at 18% expects 180.00. Informed ICMS of 180.09 passes; 180.11 is
// rejected.
constexpr Moeda kToleranciaIcms = Moeda::DeCentavos(10);
// Beyond this many missing numbers the series is taken to have wrapped or restarted.
constexpr std::int32_t kMaiorLacuna = 4000;
// The highest invoice number, used to detect a series that wrapped around.
constexpr std::int32_t kUltimoNumero = 999999;

// The invoice's date as the messages name it ("dd/mm/yyyy"), written only when one is.
std::string DataNota(const TReg50Direto& registro) {
    // Empty when the invoice has no readable date, so messages still format.
    return registro.DataEmissao() ? DataDMA(*registro.DataEmissao()) : std::string();
}

// Appended to value messages, listing total, base, exempt and other values with the invoice's
// number and date.
std::string ListaValores(const TReg50Direto& registro) {
    const ValoresNota valores{registro.ValorTotal(), registro.BaseCalculo(), registro.Isentas(), registro.Outras()};
    return ". Valores encontrados: " + ValoresEncontrados(valores, registro.NumeroTexto(), DataNota(registro)) + ".";
}

}  // namespace

void TProcReg50::Processar(const TReg50Direto& registro, MensagensCritica& mensagens) {
    const TCfop& cfop = registro.Cfop();
    const int codigo = cfop.Codigo();
    // Reset for each invoice before VerificarEmitente may clear it. Without the reset, one bad
    // issuer would block transfer credit for every later invoice.
    creditoTransferencia_ = true;

    // A four-character CFOP ending in '0' is a group code unless listed. E.g. 5100 is rejected and
    // 5110 passes.
    if (cfop.Texto().size() == 4 && cfop.Texto().back() == '0' && !CfopDeGrupoPermitido(codigo)) {
        mensagens.ListaRejeicoes.push_back(
            Formatar("REJEIÇÃO (Reg 50): O CFOP %s utilizado na nota fiscal %s de %s é um CFOP de grupo.",
                     {cfop.Texto(), registro.NumeroTexto(), DataNota(registro)}));
    }
    // Strictly above. A base of exactly 999,000.00 gives no advertência.
    if (registro.BaseCalculo() > kBaseElevada) {
        mensagens.ListaAdvertencias.push_back(
            Formatar("ADVERTÊNCIA (Reg 50): Confira o valor da base de cálculo. R$ %s - NF: %s Data: %s",
                     {FormatarValor(registro.BaseCalculo()), registro.NumeroTexto(), DataNota(registro)}));
    }
    ConferirValores(registro, mensagens);
    ConferirIcms(registro, mensagens);
    VerificarEmitente(registro, mensagens);

    const char situacao = registro.Situacao();
    const bool normalOuExtemporanea = situacao == 'N' || situacao == 'E';
    // Credit comes from an entry CFOP outside list C with situation N, or from any CFOP with
    // situation E.
    if ((cfop.IsEntrada() && CfopForaDaListaC(cfop.Texto()) && situacao == 'N') || situacao == 'E') {
        creditosEntradas_ += registro.ValorIcms();
    }
    if (CfopDiferencaAliquota(codigo)) diferencaAliquota_ += registro.ValorIcms();

    TGimEPP& epp = *complementos_.epp;
    // Acquisitions go to EPP and Simples Nacional only for entries in situation N or E. Those with
    // first digit 1 also count as internal acquisitions.
    if (normalOuExtemporanea && cfop.IsEntrada()) {
        epp.AcumularAquisicao(codigo, registro.ValorTotal());
        complementos_.simplesNacional->AcumularEntrada(registro.ValorTotal());
        if (cfop.PrimeiroDigito() == 1) epp.AcumularAquisicaoInterna(codigo, registro.ValorTotal());
    }
    // Called for every invoice with its own CFOP, entries included.
    epp.AcumularSaida(codigo, registro.BaseCalculo());

    if (cfop.IsSaida() && !CfopForaDosDebitos(codigo)) debitosSaidas_ += registro.ValorIcms();

    const bool recebida = CfopTransferenciaRecebida(codigo);
    // Transfer ICMS is added only when VerificarEmitente left the credit allowed. Otherwise the
    // invoice gets an advertência instead.
    if (recebida || CfopTransferenciaEnviada(codigo)) {
        if (creditoTransferencia_) {
            (recebida ? transferenciasRecebidas_ : transferenciasEnviadas_) += registro.ValorIcms();
        } else {
            mensagens.ListaAdvertencias.push_back(
                Formatar("ADVERTÊNCIA (Reg.50): Emitente/Destinatário informado pelo CNPJ/CPF: %s - Inscrição: %s na "
                         "NF: %s Data: %s CFOP: %d. (Não gera crédito para Tranferência) ",
                         {registro.Cnpj(), registro.InscricaoEstadual(), registro.NumeroTexto(), DataNota(registro),
                          codigo}));
        }
    }
}

// Nothing is reported when base plus exempt plus other equals the total, or when the CFOP is
// exempt from this check.
void TProcReg50::ConferirValores(const TReg50Direto& registro, MensagensCritica& mensagens) const {
    const TCfop& cfop = registro.Cfop();
    const Moeda soma = registro.BaseCalculo() + registro.Isentas() + registro.Outras();
    if (soma == registro.ValorTotal() || CfopSemConferenciaDeValores(cfop.Texto())) return;

    // A zero total gives divergence 0, so it can never reach the rejection, only the advertência.
    const std::int64_t divergencia =
        registro.ValorTotal() == Moeda() ? 0 : DivergenciaRelativa(registro.ValorTotal(), soma);
    // Above the threshold is a rejection. Below it, an advertência is raised unless the CFOP is
    // exempt from it.
    if (divergencia > 10 * 10000) {
        mensagens.ListaRejeicoes.push_back(
            "REJEIÇÃO (Reg 50): ValorContabil(VC) <> BaseCalculo(BC) + Isentas(I) + Outras(O) e o percentual "
            "encontrado de " + PercentualDaDivergencia(divergencia) +
            "% ao resolver a expressão |{[(BC + I + O) - VC]/VC * 100}| é superior a 1000% em uma operação com o "
            "CFOP " + cfop.Texto() + ListaValores(registro));
    } else if (!CfopSemAdvertenciaDeValores(cfop.Texto())) {
        mensagens.ListaAdvertencias.push_back(
            "ADVERTÊNCIA (Reg 50): ValorContabil <> BaseCalculo + Isentas + Outras para o CFOP " + cfop.Texto() +
            ListaValores(registro) +
            " Se existir a certeza de que os valores informados estão corretos, então ignore a advertência.");
    }
}

void TProcReg50::ConferirIcms(const TReg50Direto& registro, MensagensCritica& mensagens) {
    const TCfop& cfop = registro.Cfop();
    const Moeda icms = registro.ValorIcms();
    const Moeda base = registro.BaseCalculo();
    // The rate in hundredths of a percent, e.g. 18% becomes 1800.
    const std::int64_t aliquota = CentesimosDePercentual(registro.Aliquota());

    // Inside the state the difference counts both ways. Outside it, only entries are checked and
    // only ICMS above the expected value. Outputs to other states are not checked.
    if (registro.Uf() == "ZQ") {
        const Moeda esperado = AplicarAliquotaArredondada(base, aliquota);
        const Moeda diferenca = Abs(esperado - icms);
        // An expected ICMS of zero, such as a zero base or zero rate, skips the check.
        if (esperado > Moeda() && diferenca > kToleranciaIcms) {
            std::string mensagem = Formatar(
                "REJEIÇÃO (Reg 50): O valor do ICMS informado(II) na operação dentro do estado está diferente do valor "
                "de ICMS esperado(IE). IE = Base de cálculo(BC) x alíquota(A). ICMS informado na nota: %m(II). "
                "Calculado: %m(BC) x %s(A) = %m(IE). Nota fiscal: %s  Data: %s CFOP: %s.",
                {icms, base, TextoAliquota(aliquota), esperado, registro.NumeroTexto(), DataNota(registro),
                 cfop.Texto()});
            RegraEspecial& regraEspecial = *complementos_.regraEspecial;
            // With a special rule, the difference is accumulated and the message is deferred to
            // the rule instead of rejected here.
            if (regraEspecial.Existe()) {
                regraEspecial.AcumularDiferenca(diferenca);
                regraEspecial.Adiar(std::move(mensagem));
            } else {
                mensagens.ListaRejeicoes.push_back(std::move(mensagem));
            }
        }
    } else if (cfop.IsEntrada()) {
        const std::int64_t aliquotaEsperada = CentesimosDePercentual(
            AliquotaInterestadualEsperada(registro.Uf(), true, cfop.IsExterior(), cfop.Texto()));
        const Moeda esperado = AplicarAliquotaArredondada(base, aliquotaEsperada);
        if (esperado > Moeda() && icms > esperado + kToleranciaIcms) {
            mensagens.ListaRejeicoes.push_back(Formatar(
                "REJEIÇÃO (Reg 50): O valor do ICMS informado(II) na operação interestadual/exterior é superior ao "
                "ICMS esperado(IE). IE = Base de Cálculo(BC) x aliquota esperada(AE). ICMS informado na nota: %m(II). "
                "Calculado: %m(BC) x %s(AE) = %m(IE). UF: %s  Alíquota informada: %s  CFOP: %s  Nota fiscal: %s  "
                "Data: %s.",
                {icms, base, TextoAliquota(aliquotaEsperada), esperado, registro.Uf(), TextoAliquota(aliquota),
                 cfop.Texto(), registro.NumeroTexto(), DataNota(registro)}));
        }
    }
}

// Transfer credit needs a registered issuer or recipient identified by a valid CNPJ.
void TProcReg50::VerificarEmitente(const TReg50Direto& registro, MensagensCritica& mensagens) {
    // Outside list C, an exempt registration rules out transfer credit.
    if (CfopForaDaListaC(registro.Cfop().Texto()) && registro.InscricaoEstadual() == "ISENTO") {
        creditoTransferencia_ = false;
    }
    // The 14 columns the code reads at position 3. When their last 11 digits are a valid CPF, the
    // party is a person: no credit and no advertência.
    const std::string_view cnpjLido = Colunas(registro.Linha(), 3, 14);
    if (cnpjLido.size() == 14 && ValidarCpf(cnpjLido.substr(3))) {
        creditoTransferencia_ = false;
    } else if (registro.Uf() != "EX" && !ValidarCnpj(cnpjLido)) {
        mensagens.ListaAdvertencias.push_back(
            Formatar("(Reg 50) CPF/CNPJ Inválido: %s NF: %s Data: %s",
                     {cnpjLido, registro.NumeroTexto(), DataNota(registro)}));
        creditoTransferencia_ = false;
    }
}

void TProcReg50::RegistrarNumeracao(const TReg50Direto& registro, std::string_view cnpjDeclarante) {
    // The series fills at most 3 characters; shorter ones are padded with NUL and longer ones are
    // cut. Comparisons and the printed series rely on that padding.
    Serie serie{};
    const std::string_view texto = registro.Serie();
    std::copy_n(texto.begin(), std::min(texto.size(), serie.size()), serie.begin());

    const TCfop& cfop = registro.Cfop();
    // Every output joins the numbering. Entries join only as the declarant's own: same CNPJ,
    // issuer 'P', or a foreign party with a CFOP starting with 3.
    if (!cfop.IsEntrada()) {
        Guardar(saidas_, serie, registro.Numero());
    } else if (registro.Cnpj() == cnpjDeclarante || registro.Emitente() == 'P' ||
               (registro.Uf() == "EX" && cfop.PrimeiroDigito() == 3)) {
        Guardar(entradasProprias_, serie, registro.Numero());
    }
}

// Extends the last run when the series matches and the number lies within it or right after it.
// E.g. run 10–12 with 13 becomes 10–13; 11 leaves it unchanged; 15 starts 15–15. Numbers out of
// order open new runs, which Unir joins later.
void TProcReg50::Guardar(std::vector<FaixaNotas>& faixas, const Serie& serie, std::int32_t numero) {
    if (!faixas.empty()) {
        FaixaNotas& ultima = faixas.back();
        if (ultima.serie == serie && numero >= ultima.primeiro && numero <= ultima.ultimo + 1) {
            ultima.ultimo = std::max(ultima.ultimo, numero);
            return;
        }
    }
    faixas.push_back({serie, numero, numero});
}

void TProcReg50::Unir(std::vector<FaixaNotas>& faixas) {
    // The defaulted ordering compares series, then first number, then last. Runs of a series end
    // up together in ascending order.
    std::sort(faixas.begin(), faixas.end());
    std::size_t unidas = 0;
    for (const FaixaNotas& faixa : faixas) {
        // Compacts in place. E.g. {A,1,3},{A,4,6},{A,9,9} becomes {A,1,6},{A,9,9}.
        if (unidas > 0 && faixas[unidas - 1].serie == faixa.serie && faixa.primeiro <= faixas[unidas - 1].ultimo + 1) {
            faixas[unidas - 1].ultimo = std::max(faixas[unidas - 1].ultimo, faixa.ultimo);
        } else {
            faixas[unidas++] = faixa;
        }
    }
    faixas.resize(unidas);
}

// The output numbers in order: a number more than one above the previous one of its
// series leaves a gap.
void TProcReg50::VerificarLacunas(std::vector<std::string>& advertencias) {
    // Both lists must be sorted and joined first: the gaps below assume it, and RelatarLacuna
    // binary-searches the entries.
    Unir(saidas_);
    Unir(entradasProprias_);
    if (saidas_.empty()) return;
    // When the last run of the sorted list ends at 999999 and the first does not start at 1, the
    // numbering is taken to have wrapped. No gaps are reported at all.
    if (saidas_.back().ultimo == kUltimoNumero && saidas_.front().primeiro != 1) return;

    std::vector<std::string> linhas;
    for (std::size_t i = 1; i < saidas_.size(); ++i) {
        const FaixaNotas& anterior = saidas_[i - 1];
        const FaixaNotas& atual = saidas_[i];
        if (atual.serie != anterior.serie) continue;
        // One gap larger than the limit drops every warning, including those already collected.
        // E.g. runs 1–100 and 4102–4200 leave 4001 missing numbers.
        if (atual.primeiro - anterior.ultimo - 1 > kMaiorLacuna) return;
        // After Unir, neighbouring runs of a series are at least two apart, so each gap holds at
        // least one number.
        RelatarLacuna(atual.serie, anterior.ultimo + 1, atual.primeiro - 1, linhas);
    }
    // Sorted as text and with duplicates removed before they are appended.
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    advertencias.insert(advertencias.end(), linhas.begin(), linhas.end());
}

// The missing numbers from `primeiro` to `ultimo` that are not the declarant's
// entries of the same series, as runs of consecutive numbers.
void TProcReg50::RelatarLacuna(const Serie& serie, std::int32_t primeiro, std::int32_t ultimo,
                               std::vector<std::string>& linhas) const {
    // The series up to its first NUL padding.
    const std::string textoSerie(serie.begin(), std::find(serie.begin(), serie.end(), '\0'));
    const auto relatar = [&](std::int32_t de, std::int32_t ate) {
        linhas.push_back(Formatar("ADVERTÊNCIA (Reg 50): A(s) nota(s) fiscal(is) de %d a %d não está(ã0) "
                                  "declarada(s) na série de notas '%s'. ",
                                  {de, ate, textoSerie}));
    };
    // The search finds the first entry run that starts after `primeiro`. Stepping back catches a
    // run of the same series that began earlier but still covers `primeiro`.
    auto entrada = std::upper_bound(entradasProprias_.begin(), entradasProprias_.end(),
                                    FaixaNotas{serie, primeiro, kUltimoNumero});
    if (entrada != entradasProprias_.begin() && std::prev(entrada)->serie == serie &&
        std::prev(entrada)->ultimo >= primeiro) {
        --entrada;
    }
    std::int32_t inicio = primeiro;
    // Reports the pieces between entry runs. E.g. gap 5–20 with entries 8–10 and 15–30 reports 5–7
    // and 11–14. `inicio` then becomes 31, so nothing follows.
    for (; entrada != entradasProprias_.end() && entrada->serie == serie && entrada->primeiro <= ultimo; ++entrada) {
        if (entrada->primeiro > inicio) relatar(inicio, entrada->primeiro - 1);
        inicio = std::max(inicio, entrada->ultimo + 1);
    }
    if (inicio <= ultimo) relatar(inicio, ultimo);
}

}  // namespace zq
