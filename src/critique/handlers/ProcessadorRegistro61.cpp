/*
 * Handles each record 61 line. 61R lines are only parsed. Other lines are read by the direct
 * column reader when they pass, and otherwise by TReg61. Both kinds then go through the same
 * Conferir, which accumulates the summary, checks for duplicate model-65 days and series, counts
 * the record and adds its base to the EPP outputs. Any exception gives a generic rejection.
 */
#include "critique/handlers/ProcessadorRegistro61.h"

#include "critique/totais/CalculosCritica.h"
#include "record-model/comum/Formatador.h"
#include "record-model/comum/Texto.h"

namespace zq {
namespace {

// The CFOP under which record 61 bases are accumulated as outputs in the EPP complement.
constexpr int kCfopVendaSemEcf = 5949;

}  // namespace

void ProcessadorRegistro61::Processar(const LinhaCritica& linha) {
    try {
        // A third character 'R' marks a 61R. Only a line that fails LinhaBoa is handed to the
        // record class. Lines of two characters or fewer take the record-61 path.
        if (linha.texto.size() > 2 && linha.texto[2] == 'R') {
            if (!TReg61R::LinhaBoa(linha.texto)) registroR_.SetLinha(linha.texto);
            return;
        }
        // A failed direct read falls back to TReg61, and both paths reach the same checks.
        if (direto_.Ler(linha.texto)) {
            Conferir(direto_, linha);
        } else {
            registro_.SetLinha(linha.texto);
            Conferir(registro_, linha);
        }
    } catch (const std::exception&) {
        contexto_.mensagens.ListaRejeicoes.push_back("REJEIÇÃO (Reg.61): Erro no processamento:");
    }
}

// The summary is accumulated and counted even when it is a duplicate. Only the first summary for a
// date and series of model 65 is registered; later ones are rejected, naming their line.
template <class Registro61>
void ProcessadorRegistro61::Conferir(const Registro61& registro, const LinhaCritica& linha) {
    TReg61Acumulado& acumulado = objetos_.reg61Acumulado;
    acumulado.Acumular(registro);
    objetos_.vlrRegistros.reg61.Adicionar(registro.ValorTotal());
    if (acumulado.ExisteModelo65(registro)) {
        contexto_.mensagens.ListaRejeicoes.push_back(Formatar(
            "REJEIÇÃO (Reg. 61): Registro 61 para a data %s e série %s do modelo 65 (NFCe) foi registrado mais de "
            "vez. Deve ser informado um único registro com o somatório diário por série. A ocorrência foi na "
            "linha %d do arquivo.",
            {DataDMA(registro.DataEmissao(), {}), Aparar(registro.Serie()), linha.numero}));
    } else {
        acumulado.RegistrarModelo65(registro);
    }
    ++contexto_.declaracao.quantidade61;
    // Every summary's base is added as an output under the fixed CFOP, whatever the record's own
    // values.
    objetos_.complementos.epp->AcumularSaida(kCfopVendaSemEcf, registro.BaseCalculo());
}

}  // namespace zq
