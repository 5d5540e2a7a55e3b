#include "critique/handlers/ProcessadorRegistro50.h"

#include "critique/totais/CalculosCritica.h"
#include "record-model/campos/Conversoes.h"
#include "record-model/comum/Formatador.h"

namespace zq {

// Records 50 are counted before parsing, so a rejected line still counts and still marks that a
// record 50 exists.
void ProcessadorRegistro50::Processar(const LinhaCritica& linha) {
    EstadoDeclaracao& declaracao = contexto_.declaracao;
    ++declaracao.quantidade50;
    declaracao.existe50 = true;
    // Convention code 1 selects the older column layout. It applies both to the reading here and
    // to the columns RejeitarNota reads.
    const bool leiauteAntigo = declaracao.codigoConvenio == 1;
    if (!registro_.Ler(linha.texto, leiauteAntigo)) {
        RejeitarNota(linha, leiauteAntigo);
        return;
    }
    try {
        TProcReg50& processador = objetos_.procReg50;
        // A cancelled invoice adds nothing to totals, to the record-54 control or to the output
        // values. It still reaches RegistrarNumeracao below, so its number fills the numbering.
        if (!registro_.IsCancelada()) {
            // The processor's totals are cumulative, so they are read before and after. E.g.
            // credits of 100.00 before and 112.50 after add 12.50 to the declaration.
            const Moeda creditos = processador.CreditosEntradas();
            const Moeda debitos = processador.DebitosSaidas();
            processador.Processar(registro_, contexto_.mensagens);
            // The records 76 add to the same totals: only this invoice's share is added here.
            declaracao.creditosEntradas50e76 += processador.CreditosEntradas() - creditos;
            declaracao.debitosSaidas50e76 += processador.DebitosSaidas() - debitos;
            objetos_.controle54.RegistrarRegistro50(linha.texto, linha.numero);
            // Only output CFOPs add the invoice's total value to the record-50 values.
            if (registro_.Cfop().IsSaida()) objetos_.vlrRegistros.reg50.Adicionar(registro_.ValorTotal());
        }
        processador.RegistrarNumeracao(registro_, objetos_.registro10.Cnpj());
    } catch (const std::exception&) {
        RejeitarNota(linha, leiauteAntigo);
    }
}

// The number and date are read straight from the raw columns, since the record itself may not have
// been read. The number's columns depend on the layout.
void ProcessadorRegistro50::RejeitarNota(const LinhaCritica& linha, bool leiauteAntigo) {
    using namespace leiauteNotaFiscal;
    const ColunasCampo numero = leiauteAntigo ? kNumeroAntigo : kNumero;
    contexto_.mensagens.ListaRejeicoes.push_back(
        Formatar("REJEIÇÃO: Reg 50: Erro ao validar nota fiscal NF: %s Data : %s",
                 {Colunas(linha.texto, numero.posicao, numero.tamanho),
                  DataLidaDMA(Colunas(linha.texto, kDataEmissao.posicao, kDataEmissao.tamanho))}));
}

}  // namespace zq
