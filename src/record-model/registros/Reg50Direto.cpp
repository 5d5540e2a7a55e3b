/*
 * Checks a record-50 line in one pass without field objects. Ler turns the date, number, amounts
 * and rate into values and copies the UF, series, CFOP and situation into members. It keeps a view
 * of the line, from which Cnpj, InscricaoEstadual and Emitente read their columns on each call.
 */
#include "record-model/registros/Reg50Direto.h"

#include "record-model/campos/Conversoes.h"
#include "record-model/comum/Digitos.h"
#include "record-model/comum/Texto.h"
#include "record-model/registros/LeituraDireta.h"

namespace zq {
namespace {

using namespace leitura_direta;

// A CFOP of digits only is its number; any other text takes TCfop's own reading.
void LerCfop(std::string_view colunas, TCfop& cfop) {
    if (const auto digitos = ValorDosDigitos(colunas)) {
        cfop.SetCodigo(static_cast<std::int32_t>(*digitos));
    } else {
        cfop.SetTexto(colunas);
    }
}

}  // namespace

bool TReg50Direto::Ler(std::string_view linha, bool leiauteAntigo) {
    using namespace leiauteNotaFiscal;
    using namespace leiaute50;
    // Checking the length and prefix first keeps every later column read, up to column 126, inside
    // the line.
    if (linha.size() < kTamanhoLinha || linha.substr(0, 2) != "50") return false;
    linha_ = linha;
    leiauteAntigo_ = leiauteAntigo;

    dataEmissao_ = DataValidaAAAAMMDD(ColunasDe(linha, kDataEmissao));
    // The number is columns 48-53 in the earlier layout and 46-51 in the current one.
    const ColunasCampo colunasNumero = leiauteAntigo ? kNumeroAntigo : kNumero;
    const auto numero = InteiroDeDigitos<std::int32_t>(ColunasDe(linha, colunasNumero), colunasNumero.tamanho);
    const auto aliquota = DecimalDeDigitos(ColunasDe(linha, kAliquota), kAliquota.tamanho, 2);
    // The amounts are written into their members as they are checked, so a false return can leave
    // some of them changed; the number and rate are stored only after every check passes.
    if (!dataEmissao_ || !numero || !aliquota || !LerMonetario(linha, kValorTotal, valorTotal_) ||
        !LerMonetario(linha, kBaseCalculo, baseCalculo_) || !LerMonetario(linha, kValorIcms, valorIcms_) ||
        !LerMonetario(linha, kIsentas, isentas_) || !LerMonetario(linha, kOutras, outras_)) {
        return false;
    }
    numero_ = *numero;
    aliquota_ = *aliquota;

    const std::string_view uf = Aparar(ColunasDe(linha, kUf));
    tamanhoUf_ = uf.size();
    // Aparar leaves at most the two UF columns, so the loop fits in uf_, and tamanhoUf_ records
    // how many were kept.
    for (std::size_t i = 0; i < uf.size(); ++i) uf_[i] = MaiusculaAscii(uf[i]);
    const std::string_view serie = ColunasDe(linha, kSerie);
    for (std::size_t i = 0; i < serie_.size(); ++i) serie_[i] = MaiusculaAscii(serie[i]);
    LerCfop(ColunasDe(linha, leiauteAntigo ? kCfopAntigo : kCfop), cfop_);
    // Positions are 1-based: column 126 is index 125, which lies inside the length checked above.
    situacao_ = MaiusculaAscii(linha[kSituacao.posicao - 1]);
    return true;
}

std::string TReg50Direto::Cnpj() const { return SoDigitos(ColunasDe(linha_, leiauteNotaFiscal::kCnpj)); }

std::string TReg50Direto::InscricaoEstadual() const {
    std::string inscricao;
    normalizacao::Inscricao(ColunasDe(linha_, leiauteNotaFiscal::kInscricao), inscricao);
    return inscricao;
}

std::string TReg50Direto::NumeroTexto() const { return InteiroParaCampo(6, numero_); }

char TReg50Direto::Emitente() const {
    // The earlier layout has no issuer column; there, column 56 is the last digit of the CFOP.
    return leiauteAntigo_ ? '\0' : MaiusculaAscii(linha_[leiauteNotaFiscal::kEmitente.posicao - 1]);
}

}  // namespace zq
