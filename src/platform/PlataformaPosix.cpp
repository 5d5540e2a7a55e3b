// POSIX stand-ins for the Windows services. Message boxes and documents never
// block and never pop up unless the user asks for the desktop (ZQ_DESKTOP=1):
// by default they are written to standard error.

#include <pwd.h>
#include <spawn.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/PastasUsuario.h"
#include "platform/Plataforma.h"
#include "platform/Registro.h"
#include "platform/SemDesktop.h"
#include "platform/VersaoArquivo.h"

extern char** environ;

namespace zq {
namespace {

bool UsarDesktop() { return DesktopPedido(false); }

void IniciarSemEsperar(std::vector<std::string> argumentos) {
    std::vector<char*> argv;
    for (auto& argumento : argumentos) argv.push_back(argumento.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::cerr << "[abrir] não foi possível iniciar " << argumentos[0] << '\n';
    }
}

// $HOME, else the account's home folder.
std::filesystem::path PastaPessoal() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* conta = ::getpwuid(::getuid()); conta != nullptr && conta->pw_dir != nullptr) return conta->pw_dir;
    return "/";
}

class PlataformaPosix final : public Plataforma {
public:
    std::filesystem::path CaminhoProgramaEmExecucao() const override {
        std::error_code erro;
        return std::filesystem::read_symlink("/proc/self/exe", erro);
    }

    std::filesystem::path PastaTemporaria() const override {
        std::error_code erro;
        auto pasta = std::filesystem::temp_directory_path(erro);
        return erro ? std::filesystem::path("/tmp") : pasta;
    }

    std::filesystem::path PastaDocumentos() const override {
        const std::filesystem::path home = PastaPessoal();
        const char* configuracao = std::getenv("XDG_CONFIG_HOME");
        return PastaDocumentosXdg(home, configuracao != nullptr && *configuracao == '/' ? std::filesystem::path(configuracao)
                                                                                         : home / ".config");
    }

    std::optional<std::string> VersaoDoArquivo(const std::filesystem::path& arquivo) const override {
        return LerVersaoEmbutida(arquivo);
    }

    void MostrarMensagem(const std::string& texto) override {
        if (UsarDesktop()) {
            std::string linhas = Cp1252ParaUtf8(texto);
            std::replace(linhas.begin(), linhas.end(), '\r', '\n');
            IniciarSemEsperar({"zenity", "--info", "--text=" + linhas});
            return;
        }
        MensagemSemDesktop(texto);
    }

    void AbrirDocumento(const std::string& programa, const std::filesystem::path& documento) override {
        if (UsarDesktop()) {
            IniciarSemEsperar({"xdg-open", documento.string()});
            return;
        }
        DocumentoSemDesktop(programa, documento);
    }

    // No registry here: the program's registry stand-in answers for POSIX.
    // The App Paths key of the registry stand-in.
    std::optional<std::filesystem::path> CaminhoRegistrado(const std::string& executavel) const override {
        const auto valor = LerValorRegistro(
            kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + executavel);
        if (!valor) return std::nullopt;
        return CaminhoNativo(*valor);
    }

    std::filesystem::path PastaConfiguracoesUsuario() const override {
        // Relative values are invalid and ignored, as the XDG base directories say.
        if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') return config;
        if (const char* casa = std::getenv("HOME"); casa && casa[0] == '/') return std::filesystem::path(casa) / ".config";
        return {};
    }

    // Nothing under /usr changes while programs run (the file system hierarchy keeps it read-only).
    bool PastaDeProgramasInstalados(const std::filesystem::path& pasta) const override {
        const auto relativo = pasta.lexically_normal().lexically_relative("/usr");
        return !relativo.empty() && *relativo.begin() != "..";
    }
};

}  // namespace

std::filesystem::path CriarPastaUnica(const std::filesystem::path& prefixo) {
    std::string modelo = prefixo.native() + "XXXXXX";
    if (::mkdtemp(modelo.data()) == nullptr) return {};
    return modelo;
}

std::string NomeBibliotecaDinamica(const std::string& nome) { return "lib" + nome + ".so"; }

Plataforma& PlataformaDoSistema() {
    static PlataformaPosix plataforma;
    return plataforma;
}

// The terminal speaks UTF-8.
std::string ArgumentoCp1252(const char* argumento) { return Utf8ParaCp1252(argumento); }

bool ErroPadraoEhTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace zq
