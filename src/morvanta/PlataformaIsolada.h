/*
 * Wraps another Plataforma and passes every call through to it, except PastaTemporaria, which
 * returns the folder given at construction. A critique run with it therefore puts its temporary
 * files wherever the caller chose.
 */
#pragma once
// The system's services with a temporary folder of one's own, so that whatever a critique leaves there goes
// with the batch's work folder.

#include "platform/Plataforma.h"

namespace zq::morvanta {

class PlataformaIsolada final : public Plataforma {
public:
    PlataformaIsolada(Plataforma& sistema, std::filesystem::path temporaria)
        : sistema_(sistema), temporaria_(std::move(temporaria)) {}

    std::filesystem::path CaminhoProgramaEmExecucao() const override { return sistema_.CaminhoProgramaEmExecucao(); }
    // The only member that does not forward to the wrapped platform.
    std::filesystem::path PastaTemporaria() const override { return temporaria_; }
    std::filesystem::path PastaDocumentos() const override { return sistema_.PastaDocumentos(); }
    std::optional<std::string> VersaoDoArquivo(const std::filesystem::path& arquivo) const override {
        return sistema_.VersaoDoArquivo(arquivo);
    }
    void MostrarMensagem(const std::string& texto) override { sistema_.MostrarMensagem(texto); }
    void AbrirDocumento(const std::string& programa, const std::filesystem::path& documento) override {
        sistema_.AbrirDocumento(programa, documento);
    }
    std::optional<std::filesystem::path> CaminhoRegistrado(const std::string& executavel) const override {
        return sistema_.CaminhoRegistrado(executavel);
    }
    std::filesystem::path PastaConfiguracoesUsuario() const override { return sistema_.PastaConfiguracoesUsuario(); }
    bool PastaDeProgramasInstalados(const std::filesystem::path& pasta) const override {
        return sistema_.PastaDeProgramasInstalados(pasta);
    }

private:
    // A reference, so the wrapped platform must outlive this object.
    Plataforma& sistema_;
    std::filesystem::path temporaria_;
};

}  // namespace zq::morvanta
