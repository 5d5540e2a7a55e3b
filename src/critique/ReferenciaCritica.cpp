/*
 * Puts the reference database behind the interfaces the critique handlers use. ReferenciaBanco
 * owns the database and the query objects built on it, and hands the handlers adapters that point
 * into them. The pass calls Conectar, AbrirTabelas, CarregarRegraEspecial and Completar, and later
 * FecharTabelas. CriarReferenciaCritica chooses between unpacking the package on each call and a
 * database already unpacked by DesempacotarReferencia.
 */
#include "critique/ReferenciaCritica.h"

#include <optional>

#include "critique/EnderecoSite.h"
#include "platform/Plataforma.h"
#include "reference-db/ArqContribSPED.h"
#include "reference-db/ConsContribEntregaNormal.h"
#include "reference-db/ContribListaValidRegraEspecial.h"
#include "reference-db/DTMMorvanta.h"
#include "reference-db/PacoteMorvanta.h"
#include "reference-db/QuadroV.h"

namespace zq {
namespace {

// The list exists from the start of the pass; a record 10 whose registration it does not hold releases it.
class RegraEspecialBanco final : public RegraEspecial {
public:
    // existe_ starts true and turns false for good at the first registration the list lacks. After
    // that, Localizar is no longer called.
    explicit RegraEspecialBanco(TContribListaValidRegraEspecial& lista) : lista_(lista) {}

    bool Existe() const override { return existe_; }
    void SelecionarContribuinte(const std::string& inscricao) override {
        if (existe_ && !lista_.Localizar(inscricao)) existe_ = false;
    }
    // These calls forward to the list whatever existe_ says.
    void AcumularDiferenca(Moeda diferenca) override { lista_.AdicionarDiferenca(diferenca); }
    void Adiar(std::string mensagem) override { lista_.Adiar(std::move(mensagem)); }
    void LiberarAdiadas(Moeda saldoImposto, std::vector<std::string>& rejeicoes) override {
        lista_.LiberarAdiadas(saldoImposto, rejeicoes);
    }

private:
    TContribListaValidRegraEspecial& lista_;
    bool existe_ = true;
};

class EntregaRegimeNormalBanco final : public EntregaRegimeNormal {
public:
    explicit EntregaRegimeNormalBanco(TConsContribEntregaNormal& consulta) : consulta_(consulta) {}

    void Verificar(const std::string& inscricao, const std::string& periodo,
                   std::vector<std::string>& rejeicoes) override {
        // PodeEntregar may add its own rejections first; a refusal also appends Recusa's text.
        if (!consulta_.PodeEntregar(inscricao, periodo, rejeicoes)) rejeicoes.push_back(consulta_.Recusa());
    }

private:
    TConsContribEntregaNormal& consulta_;
};

class QuadroVBanco final : public QuadroV {
public:
    explicit QuadroVBanco(TQuadroV& quadro) : quadro_(quadro) {}

    // Calls TQuadroV's static member, so quadro_ is not consulted.
    bool Dispensada(const std::string& inscricao) const override { return TQuadroV::Dispensada(inscricao); }
    void Acumular(int municipio, Moeda valorAdicionado, const std::string& periodo,
                  MensagensCritica& mensagens) override {
        // Only the rejection list is passed on, so the table can add rejections but no warnings.
        quadro_.Acumular(municipio, valorAdicionado, periodo, mensagens.ListaRejeicoes);
    }
    void ConferirTotalSaidas(Moeda totalSaidas, const std::string& periodo, MensagensCritica& mensagens) override {
        quadro_.ConferirTotalSaidas(totalSaidas, periodo, mensagens.ListaRejeicoes);
    }

private:
    TQuadroV& quadro_;
};

std::filesystem::path PacoteDoPrograma() {
    return PlataformaAtual().CaminhoProgramaEmExecucao().parent_path() / kNomePacote;
}

// The running program's file name, without its folder, as CP1252 text.
std::string NomeDoPrograma() { return CaminhoCp1252(PlataformaAtual().CaminhoProgramaEmExecucao().filename()); }

class ReferenciaBanco final : public ReferenciaCritica {
public:
    // Unpacks the package into the platform's temporary folder for this call. The other
    // constructor opens a database that was already unpacked.
    ReferenciaBanco() : banco_(PacoteDoPrograma(), PlataformaAtual().PastaTemporaria(), NomeDoPrograma()) {}
    explicit ReferenciaBanco(const std::filesystem::path& bancoDesempacotado)
        : banco_(PacoteDoPrograma(), bancoDesempacotado) {}

    void Conectar() override { banco_.Conectar(true); }
    void AbrirTabelas() override { banco_.AbrirTabelas(); }
    // The contributor object keeps only the period of record 10, which the driver already hands on.
    void CriarContribuinte() override {}
    void CarregarRegraEspecial() override { regraEspecial_.emplace(banco_.SelecionarRegraEspecial()); }
    void Completar(ComplementosCritica& complementos) override {
        if (regraEspecial_) complementos.regraEspecial = std::make_unique<RegraEspecialBanco>(*regraEspecial_);
        complementos.entregaRegimeNormal = std::make_unique<EntregaRegimeNormalBanco>(entregaNormal_);
        complementos.quadroV = std::make_unique<QuadroVBanco>(quadroV_);
    }
    void FecharTabelas() override { banco_.FecharTabelas(); }

private:
    // Members are built in this order: the database first, then the objects that take it, with
    // validadeListaEfd_ before entregaNormal_, which uses it. They are destroyed in reverse order.
    TDTMMorvanta banco_;
    TArqContribSPED validadeListaEfd_{banco_, kEnderecoSiteXar};
    TConsContribEntregaNormal entregaNormal_{banco_, validadeListaEfd_};
    TQuadroV quadroV_{banco_};
    // Empty until CarregarRegraEspecial; Completar then gives no special rule to the handlers.
    std::optional<TContribListaValidRegraEspecial> regraEspecial_;
};

}  // namespace

std::unique_ptr<ReferenciaCritica> CriarReferenciaCritica(const std::optional<std::filesystem::path>& bancoDesempacotado) {
    if (bancoDesempacotado) return std::make_unique<ReferenciaBanco>(*bancoDesempacotado);
    return std::make_unique<ReferenciaBanco>();
}

// The caller owns the result. The name given is the program's file name with its extension dropped
// by stem().
std::unique_ptr<TArqBanco> DesempacotarReferencia(const std::filesystem::path& pastaTemporaria) {
    return std::make_unique<TArqBanco>(PacoteDoPrograma(), pastaTemporaria,
                                       std::filesystem::path(NomeDoPrograma()).stem().string(), kNomeBaseBanco,
                                       kSenhaZip);
}

}  // namespace zq
