#pragma once
// Columns 3-56 of the invoice records 50 and 53: the issuer or recipient, the document and its CFOP.
//
// The earlier layout (files whose record 10 has agreement code "1") puts a two-character sub-series before
// the number and has a three-digit CFOP and no issuer column:
//
//     current:  Serie 43-45, Numero 46-51, Cfop 52-55, Emitente 56
//     earlier:  Serie 43-45, Subserie 46-47, Numero 48-53, Cfop 54-56

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "record-model/campos/CamposRegistro.h"
#include "record-model/campos/RegSintegra.h"

namespace zq {

// The columns of the invoice fields in both layouts.
namespace leiauteNotaFiscal {
inline constexpr ColunasCampo kCnpj{3, 14};
inline constexpr ColunasCampo kInscricao{17, 14};
inline constexpr ColunasCampo kDataEmissao{31, 8};
inline constexpr ColunasCampo kUf{39, 2};
inline constexpr ColunasCampo kModelo{41, 2};
inline constexpr ColunasCampo kSerie{43, 3};
inline constexpr ColunasCampo kNumero{46, 6};
inline constexpr ColunasCampo kCfop{52, 4};
inline constexpr ColunasCampo kEmitente{56, 1};
inline constexpr ColunasCampo kSubserieAntigo{46, 2};
inline constexpr ColunasCampo kNumeroAntigo{48, 6};
inline constexpr ColunasCampo kCfopAntigo{54, 3};
}  // namespace leiauteNotaFiscal

class TRegNotaFiscal : public TRegSintegra {
public:
    // Set before SetLinha when the file uses the earlier layout.
    bool LeiauteAntigo() const { return leiauteAntigo_; }
    void SetLeiauteAntigo(bool antigo);

    // Digits only.
    const std::string& Cnpj() const { return cnpj_.Valor(); }
    // Letters and digits, upper case; "ISENTO" when blank.
    const std::string& InscricaoEstadual() const { return inscricaoEstadual_.Valor(); }
    const std::optional<std::chrono::year_month_day>& DataEmissao() const { return dataEmissao_.Valor(); }
    const std::string& Uf() const { return uf_.Valor(); }
    const std::string& Modelo() const { return modelo_.Valor(); }
    const std::string& Serie() const { return serie_.Valor(); }
    // Empty in the current layout.
    const std::string& Subserie() const { return subserie_.Valor(); }
    std::int32_t Numero() const { return numero_.Valor(); }
    // The number zero-padded to six digits.
    std::string NumeroTexto() const;
    const TCfop& Cfop() const { return cfop_.Valor(); }
    // "P" (own issue) or "T" (third party); the null character in the earlier layout.
    char Emitente() const { return emitente_.Valor(); }

    void SetCnpj(std::string_view valor) { cnpj_.Set(valor); }
    void SetInscricaoEstadual(std::string_view valor) { inscricaoEstadual_.Set(valor); }
    void SetDataEmissao(const std::chrono::year_month_day& valor) { dataEmissao_.Set(valor); }
    void SetUf(std::string_view valor) { uf_.Set(valor); }
    void SetModelo(std::string_view valor) { modelo_.Set(valor); }
    void SetSerie(std::string_view valor) { serie_.Set(valor); }
    void SetSubserie(std::string_view valor) { subserie_.Set(valor); }
    void SetNumero(std::int32_t valor) { numero_.Set(valor); }
    void SetCfop(std::int32_t codigo) { cfop_.SetCodigo(codigo); }
    void SetEmitente(char valor) { emitente_.Set(valor); }

protected:
    explicit TRegNotaFiscal(std::string tipo);

private:
    bool leiauteAntigo_ = false;
    TCampoTexto cnpj_{*this, leiauteNotaFiscal::kCnpj.posicao, leiauteNotaFiscal::kCnpj.tamanho,
                      normalizacao::Digitos};
    TCampoTexto inscricaoEstadual_{*this, leiauteNotaFiscal::kInscricao.posicao,
                                   leiauteNotaFiscal::kInscricao.tamanho, normalizacao::Inscricao};
    TCampoData dataEmissao_{*this, leiauteNotaFiscal::kDataEmissao.posicao};
    TCampoTexto uf_{*this, leiauteNotaFiscal::kUf.posicao, leiauteNotaFiscal::kUf.tamanho,
                    normalizacao::AparadoMaiusculo};
    TCampoTexto modelo_{*this, leiauteNotaFiscal::kModelo.posicao, leiauteNotaFiscal::kModelo.tamanho};
    TCampoTexto serie_{*this, leiauteNotaFiscal::kSerie.posicao, leiauteNotaFiscal::kSerie.tamanho,
                       normalizacao::Maiusculo};
    TCampoTexto subserie_{*this, leiauteNotaFiscal::kSubserieAntigo.posicao, 0, normalizacao::Maiusculo};
    TCampoInteiro numero_{*this, leiauteNotaFiscal::kNumero.posicao, leiauteNotaFiscal::kNumero.tamanho};
    TCampoCfop cfop_{*this, leiauteNotaFiscal::kCfop.posicao, leiauteNotaFiscal::kCfop.tamanho};
    TCampoCaractere emitente_{*this, leiauteNotaFiscal::kEmitente.posicao, true};
};

}  // namespace zq
