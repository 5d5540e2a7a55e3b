/*
 * Answers every Plataforma query with test values: the program and temporary folder given at
 * construction, documents under the temporary folder, an empty user settings folder, and no
 * registered paths or versions. Messages and document openings are dropped. The constructor
 * installs the object through DefinirPlataforma and the destructor passes nullptr, so code under
 * test sees it only while the object exists.
 */
#pragma once
// A platform whose temporary folder and running program a test chooses; installed for the life of the object.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Plataforma.h"

namespace zq::teste {

class PlataformaTeste final : public Plataforma {
public:
    PlataformaTeste(std::filesystem::path pastaTemporaria, std::filesystem::path programa)
        : pastaTemporaria_(std::move(pastaTemporaria)), programa_(std::move(programa)) {
        DefinirPlataforma(this);
    }
    ~PlataformaTeste() override { DefinirPlataforma(nullptr); }
    // Copies are refused, so no second object's destructor can pass nullptr while this one is
    // still installed.
    PlataformaTeste(const PlataformaTeste&) = delete;
    PlataformaTeste& operator=(const PlataformaTeste&) = delete;

    std::filesystem::path CaminhoProgramaEmExecucao() const override { return programa_; }
    std::filesystem::path PastaTemporaria() const override { return pastaTemporaria_; }
    // The temporary folder's "Documentos" unless a test names another.
    std::filesystem::path PastaDocumentos() const override {
        // An empty pastaDocumentos_ means no test has named a folder.
        return pastaDocumentos_.empty() ? pastaTemporaria_ / "Documentos" : pastaDocumentos_;
    }
    void DefinirPastaDocumentos(std::filesystem::path pasta) { pastaDocumentos_ = std::move(pasta); }
    std::optional<std::string> VersaoDoArquivo(const std::filesystem::path&) const override { return std::nullopt; }
    void MostrarMensagem(const std::string&) override {}
    void AbrirDocumento(const std::string&, const std::filesystem::path&) override {}
    std::optional<std::filesystem::path> CaminhoRegistrado(const std::string&) const override { return std::nullopt; }
    std::filesystem::path PastaConfiguracoesUsuario() const override { return {}; }
    bool PastaDeProgramasInstalados(const std::filesystem::path&) const override { return false; }

private:
    std::filesystem::path pastaTemporaria_;
    std::filesystem::path programa_;
    std::filesystem::path pastaDocumentos_;
};

}  // namespace zq::teste
