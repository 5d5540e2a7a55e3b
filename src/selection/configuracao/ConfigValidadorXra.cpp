/*
 * Supplies the run's configuration. The constructor makes a work folder private to this process,
 * registers it for removal when the process ends, and reads the remembered folders and file names
 * from the INI section, normalising the folder values. The destructor writes the same keys back,
 * deletes the work folder and withdraws its removal registration, so the folder is removed once
 * whichever way the run ends.
 */
#include "selection/configuracao/ConfigValidadorXra.h"

#include <filesystem>

#include "platform/Plataforma.h"
#include "record-model/arquivos/Arquivos.h"
#include "record-model/arquivos/Ini.h"
#include "platform/RemocaoAoTerminar.h"
#include "selection/Mensagens.h"

namespace zq {
namespace {

constexpr const char* kSecao = "Config";

// Only ASCII letters count, so a single non-ASCII byte of a CP1252 text is not turned into a
// drive.
bool LetraAscii(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A new folder of this process's own below the system's temporary folder.
std::string CriarPastaPropria() {
    const auto plataforma = &PlataformaAtual();
    std::filesystem::path nome = plataforma->CaminhoProgramaEmExecucao().stem();
    // When the executable's name cannot be had, a fixed name still gives the prefix, and the '-'
    // separates it from the unique part that CriarPastaUnica adds.
    if (nome.empty()) nome = "ValidadorXraZQ";
    nome += "-";
    std::error_code erro;
    std::filesystem::create_directories(plataforma->PastaTemporaria(), erro);
    const auto pasta = CriarPastaUnica(plataforma->PastaTemporaria() / nome);
    // An empty path leaves the run without a work folder, and the constructor and destructor then
    // skip the removal steps.
    if (pasta.empty()) return {};
    return IncluirBarra(CaminhoCp1252(pasta));
}

// The first run's folder: the drive "A:\\" where the machine has one, else the user's Documents folder.
std::string PastaPadrao() {
    const std::filesystem::path disquete = CaminhoNativo("A:\\");
    std::error_code erro;
    // Where the native form of "A:\" is not an absolute path, the drive test is skipped and
    // Documents is used.
    if (disquete.is_absolute() && std::filesystem::is_directory(disquete, erro)) return "A:\\";
    return IncluirBarra(CaminhoCp1252(PlataformaAtual().PastaDocumentos()));
}

}  // namespace

std::string NormalizarPastaConfig(const std::string& pasta) {
    if (pasta.empty()) return pasta;
    if (pasta.back() == ':' || pasta.back() == '\\' || pasta.back() == kBarraPasta) return pasta;
    if (pasta.size() == 1 && LetraAscii(pasta[0])) return pasta + ":\\";
    return pasta + kBarraPasta;
}

TConfigValidadorXra::TConfigValidadorXra() : pastaTrabalho_(CriarPastaPropria()) {
    if (!pastaTrabalho_.empty()) RemoverAoTerminar(CaminhoNativo(pastaTrabalho_));
    const TUsoIni uso;
    const std::string padrao = PastaPadrao();
    PastaColetoria = NormalizarPastaConfig(LerIni(kSecao, "PastaColetoria", padrao));
    PastaSintegra = NormalizarPastaConfig(LerIni(kSecao, "PastaSintegra", padrao));
    NomeArqInternet = LerIni(kSecao, "NomeArqInternet", "*.sfn");
    ValidadorSintegra = LerIni(kSecao, "ValidadorSintegra", "");
    // The receipts default joins the first-run folder and a ZIP wildcard, for example "A:\*.zip".
    NomeArqRecibosColetoria = LerIni(kSecao, "NomeArqRecibosColetoria", padrao + "*.zip");
}

TConfigValidadorXra::~TConfigValidadorXra() {
    try {
        const TUsoIni uso;
        GravarIni(kSecao, "PastaColetoria", PastaColetoria);
        GravarIni(kSecao, "PastaSintegra", PastaSintegra);
        GravarIni(kSecao, "NomeArqInternet", NomeArqInternet);
        GravarIni(kSecao, "ValidadorSintegra", ValidadorSintegra);
        GravarIni(kSecao, "NomeArqRecibosColetoria", NomeArqRecibosColetoria);
    } catch (const std::exception& erro) {
        // Said once, at the first key that cannot be written; the work folder goes anyway.
        CaixasAtuais().Erro(std::string(erro.what()) +
                            "\r\rAs pastas e os arquivos escolhidos nesta execução não serão lembrados na próxima.");
    }
    if (pastaTrabalho_.empty()) return;
    ApagarPasta(pastaTrabalho_, false);
    EsquecerRemocao(CaminhoNativo(pastaTrabalho_));
}

}  // namespace zq
