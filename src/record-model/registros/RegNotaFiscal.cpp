/*
 * Gives every invoice record a 126-column line and moves the sub-series, number, CFOP and issuer
 * fields between the two layouts.
 */
#include "record-model/registros/RegNotaFiscal.h"

#include "record-model/campos/Conversoes.h"

namespace zq {

TRegNotaFiscal::TRegNotaFiscal(std::string tipo) : TRegSintegra(std::move(tipo), 126) {}

void TRegNotaFiscal::SetLeiauteAntigo(bool antigo) {
    leiauteAntigo_ = antigo;
    using namespace leiauteNotaFiscal;
    // A width of 0 leaves the sub-series empty in the current layout; the issuer gets a width of 0
    // in the earlier layout.
    subserie_.SetColunas(kSubserieAntigo.posicao, antigo ? kSubserieAntigo.tamanho : 0);
    const ColunasCampo numero = antigo ? kNumeroAntigo : kNumero;
    const ColunasCampo cfop = antigo ? kCfopAntigo : kCfop;
    numero_.SetColunas(numero.posicao, numero.tamanho);
    cfop_.SetColunas(cfop.posicao, cfop.tamanho);
    emitente_.SetColunas(kEmitente.posicao, antigo ? 0 : kEmitente.tamanho);
}

std::string TRegNotaFiscal::NumeroTexto() const { return InteiroParaCampo(6, numero_.Valor()); }

}  // namespace zq
