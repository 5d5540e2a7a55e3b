/*
 * Locates the national SINTEGRA validator, copies the post-validation library and its reference
 * package into the validator's folder when the shipped files are newer, and starts the validator.
 * The constructor checks the library beside the running program, finds the validator from the
 * configured path or the registry, and calls Implantar. Executar repeats Implantar before each
 * start. Implantar compares file dates through DataHoraArquivo and prepares each needed
 * TCopiaPreparada before confirming any. A refusal goes to InformarRecusa, which keeps the folders
 * already told in one static set for the whole process.
 */
#include "selection/validador/ProgramaValidadorSintegra.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "platform/Plataforma.h"
#include "platform/Processos.h"
#include "platform/Registro.h"
#include "platform/Relogio.h"
#include "record-model/arquivos/Arquivos.h"
#include "record-model/arquivos/Interacao.h"
#include "record-model/comum/Formatador.h"
#include "selection/Mensagens.h"
#include "selection/varredura/DataHoraArquivo.h"

namespace zq {
namespace fs = std::filesystem;

namespace {

// The %s takes the year as a four-digit number. The constructor tries last year's key first and
// then this year's.
constexpr const char* kChaveValidador = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ValidadorSintegra%s.exe";

// An empty path is false without touching the file system. Through the error_code overload, a
// missing or unreadable file reads as absent instead of throwing.
bool ArquivoExiste(const std::string& arquivo) {
    std::error_code erro;
    return !arquivo.empty() && fs::is_regular_file(CaminhoNativo(arquivo), erro);
}

std::string PastaDe(const std::string& arquivo) { return CaminhoCp1252(CaminhoNativo(arquivo).parent_path()); }

std::string Juntar(const std::string& pasta, const std::string& nome) { return IncluirBarra(pasta) + nome; }

std::string VersaoOuPadrao(const std::string& arquivo) {
    return PlataformaAtual().VersaoDoArquivo(CaminhoNativo(arquivo)).value_or("1.0.0.0");
}

// Truncates to the local day and writes it zero-padded, day first, as dd/mm/yyyy.
std::string DataCurta(std::chrono::local_seconds instante) {
    const std::chrono::year_month_day dia{std::chrono::floor<std::chrono::days>(instante)};
    return Formatar("%.2d/%.2d/%.4d", {static_cast<unsigned>(dia.day()), static_cast<unsigned>(dia.month()),
                                       static_cast<int>(dia.year())});
}

constexpr const char* kPacoteReferencia = "Morvanta.cri";

// A copy that failed, with the file it was for and the system's reason.
struct ECopiaRecusada {
    std::string arquivo;
    std::error_code motivo;
};

// A file copied under a temporary name into the destination's folder, with its date-time, and put in place
// only when confirmed; dropped otherwise. Every copy of one deployment is made before any is put in place, so
// a refused folder keeps what it had.
class TCopiaPreparada {
public:
    // The copy lands on the temporary name from TGravacaoSegura and takes the source's
    // modification time. Later runs then see equal dates, so MaisNovo does not count it as newer.
    // A failed copy throws before anything at the destination is replaced.
    TCopiaPreparada(const std::string& origem, const std::string& destino) : destino_(destino), gravacao_(destino) {
        std::error_code erro;
        fs::copy_file(CaminhoNativo(origem), gravacao_.Temporario(), fs::copy_options::overwrite_existing, erro);
        if (!erro) fs::last_write_time(gravacao_.Temporario(), fs::last_write_time(CaminhoNativo(origem), erro), erro);
        if (erro) throw ECopiaRecusada{destino, erro};
    }

    // Called only after every copy of the deployment has been prepared. A failed replacement
    // throws with the destination path and the system's reason.
    void Confirmar() {
        if (const std::error_code erro = gravacao_.TentarConfirmar()) throw ECopiaRecusada{destino_, erro};
    }

private:
    std::string destino_;
    TGravacaoSegura gravacao_;
};

// A missing new file is never newer. A missing old file makes any existing new file newer. Equal
// times are not newer, so a folder already deployed with the same dates is left alone.
bool MaisNovo(const std::optional<std::chrono::local_seconds>& nova, const std::optional<std::chrono::local_seconds>& anterior) {
    return nova && (!anterior || *nova > *anterior);
}

// Maps the common system conditions (no permission, read-only disk, full disk, file busy) to
// Portuguese reasons. Anything else shows the system's own message and its number.
std::string MotivoDaRecusa(const std::error_code& motivo) {
    if (motivo == std::errc::permission_denied || motivo == std::errc::operation_not_permitted) {
        return "O usuário não tem permissão para gravar nessa pasta, ou o arquivo está em uso pelo 'Validador Sintegra'.";
    }
    if (motivo == std::errc::read_only_file_system) return "A pasta está num disco somente para leitura.";
    if (motivo == std::errc::no_space_on_device) return "Não há espaço livre no disco.";
    if (motivo == std::errc::device_or_resource_busy || motivo == std::errc::text_file_busy) {
        return "O arquivo está em uso por outro programa, talvez o próprio 'Validador Sintegra'.";
    }
    return Formatar("Erro do sistema: %s (%d).", {motivo.message(), motivo.value()});
}

// The folders whose refusal the user has read in this run: the window deploys at every activation.
std::set<std::string>& RecusasInformadas() {
    static std::set<std::string> pastas;
    return pastas;
}

// The error box shows only the first time a given destination folder refuses. insert returns false
// for a folder already in the set, so later activations stay silent.
void InformarRecusa(const ECopiaRecusada& recusa, const std::string& pastaPrograma) {
    const std::string pastaDestino = PastaDe(recusa.arquivo);
    if (!RecusasInformadas().insert(pastaDestino).second) return;
    CaixasAtuais().Erro(Formatar(
        "Não foi possível atualizar a DLL de pós-validação na pasta do 'Validador Sintegra': '%s'.\r\r"
        "Arquivo: '%s'\r%s\r\r"
        "Nada foi alterado nessa pasta. Feche o 'Validador Sintegra', se estiver aberto, e tente novamente. "
        "Se o erro continuar, execute o 'Validador XRA-ZQ' uma vez como administrador, ou peça ao responsável "
        "pelo computador que copie '%s' e '%s' da pasta '%s' para a pasta do 'Validador Sintegra'.",
        {pastaDestino, CaminhoCp1252(CaminhoNativo(recusa.arquivo).filename()), MotivoDaRecusa(recusa.motivo), NomeDllPosValidacao(),
         kPacoteReferencia, pastaPrograma}));
}

}  // namespace

std::string NomeDllPosValidacao() { return NomeBibliotecaDinamica("Morvanta"); }

TProgramaValidadorSintegra::TProgramaValidadorSintegra(const std::string& validadorConfigurado)
    : caminhoValidador_(validadorConfigurado) {
    // The shipped library is looked for only in the folder of the running executable.
    const std::string pastaPrograma = CaminhoCp1252(PlataformaAtual().CaminhoProgramaEmExecucao().parent_path());
    caminhoDll_ = Juntar(pastaPrograma, NomeDllPosValidacao());
    if (!ArquivoExiste(caminhoDll_)) {
        CaixasAtuais().Erro(Formatar("DLL de pós-validação Sintegra não localizada na pasta do 'Validador XRA-ZQ': "
                                     "'%s'.\r\rReinstale o 'Validador XRA-ZQ' e tente novamente.",
                                     {NomeDllPosValidacao()}));
        // With the path cleared, Implantar returns at once from here on. Executar still starts the
        // validator, only without deploying.
        caminhoDll_.clear();
        return;
    }
    // A configured path that exists wins, and the registry is not read.
    if (ArquivoExiste(caminhoValidador_)) {
        Implantar();
        return;
    }
    // Last year first, then this year. Each value found that names an existing file is deployed
    // to. caminhoValidador_ keeps the last value found, even when that file does not exist. If
    // neither key exists, it stays the configured path.
    const int anoAtual = static_cast<int>(Hoje().year());
    for (int ano : {anoAtual - 1, anoAtual}) {
        const auto caminho = LerValorRegistro(kHkeyLocalMachine, Formatar(kChaveValidador, {std::to_string(ano)}));
        if (!caminho) continue;
        caminhoValidador_ = *caminho;
        if (ArquivoExiste(caminhoValidador_)) Implantar();
    }
}

// The library goes with its reference package (without a word, when ours is newer or there is none there; a
// program without a package beside it changes nothing). Both copies are made before either is put in place.
void TProgramaValidadorSintegra::Implantar() {
    // Nothing to deploy without the shipped library or a validator path.
    if (caminhoDll_.empty() || caminhoValidador_.empty()) return;
    const std::string pastaPrograma = PastaDe(caminhoDll_);
    const std::string pastaDestino = PastaDe(caminhoValidador_);
    const std::string pacote = Juntar(pastaPrograma, kPacoteReferencia);
    const std::string pacoteDestino = Juntar(pastaDestino, kPacoteReferencia);
    const std::string destino = Juntar(pastaDestino, NomeDllPosValidacao());
    const std::optional<std::chrono::local_seconds> dataNova = DataHoraArquivo(caminhoDll_);
    const std::optional<std::chrono::local_seconds> dataAnterior = DataHoraArquivo(destino);
    // The library and the package are judged each by their own dates. When neither is newer, the
    // folder is untouched and nothing is shown.
    const bool dllMaisNova = MaisNovo(dataNova, dataAnterior);
    const bool pacoteMaisNovo = MaisNovo(DataHoraArquivo(pacote), DataHoraArquivo(pacoteDestino));
    if (!dllMaisNova && !pacoteMaisNovo) return;

    // Read before the copy, because afterwards the destination holds the new library.
    const std::string versaoAnterior = VersaoOuPadrao(destino);
    try {
        // Both optionals live inside the try. On a refusal they leave scope, and no copy that was
        // only prepared is put in place.
        std::optional<TCopiaPreparada> copiaDll;
        std::optional<TCopiaPreparada> copiaPacote;
        if (dllMaisNova) copiaDll.emplace(caminhoDll_, destino);
        if (pacoteMaisNovo) copiaPacote.emplace(pacote, pacoteDestino);
        // The library first: a running validator holds it, and then nothing has changed.
        if (copiaDll) copiaDll->Confirmar();
        if (copiaPacote) copiaPacote->Confirmar();
    } catch (const ECopiaRecusada& recusa) {
        InformarRecusa(recusa, pastaPrograma);
        return;
    }
    // A package-only update stays silent. The information box is only for a new library.
    if (!dllMaisNova) return;

    std::string texto = Formatar("Atualização da DLL de pós-validação do 'Validador Sintegra'.\r\r"
                                 "     Pasta da atualização: '%s'\r",
                                 {pastaDestino});
    texto += "     DLL anterior: ";
    // Without a previous library, the old half says it was not found. dataNova is always set here,
    // because dllMaisNova needed it.
    texto += dataAnterior ? Formatar("Versão: %s - Data: %s", {versaoAnterior, DataCurta(*dataAnterior)})
                          : std::string("< NÃO localizada >");
    texto += Formatar("\r     DLL atualizada: Versão: %s - Data: %s", {VersaoOuPadrao(caminhoDll_), DataCurta(*dataNova)});
    CaixasAtuais().Informacao(texto);
}

int TProgramaValidadorSintegra::Executar(const std::string& validador) {
    if (!validador.empty()) caminhoValidador_ = validador;
    // Deploys again before every start, so a library updated while this program runs still reaches
    // the validator.
    if (ArquivoExiste(caminhoValidador_)) Implantar();
    // No arguments are passed, and the working folder is the validator's own. The callback lets
    // the window process its events during the wait.
    return ExecutarEAguardar(caminhoValidador_, "", PastaDe(caminhoValidador_), EstadoJanela::Normal, [] {
        InteracaoAtual().ProcessarEventos();
        return true;
    });
}

}  // namespace zq
