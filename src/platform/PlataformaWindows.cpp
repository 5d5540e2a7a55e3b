// Windows services through their ANSI (code page 1252) calls, as the host
// passes its paths. ZQ_DESKTOP=0 sends message boxes and documents to standard
// error instead, for unattended runs (under Wine in CI).

#include <windows.h>
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Plataforma.h"
#include "platform/SemDesktop.h"

namespace zq {
namespace {

constexpr const char* kChaveAppPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

bool UsarDesktop() { return DesktopPedido(true); }

// A module's file name, however long.
std::string NomeDoModulo(HMODULE modulo) {
    std::vector<char> nome(MAX_PATH);
    while (true) {
        const DWORD tamanho = GetModuleFileNameA(modulo, nome.data(), static_cast<DWORD>(nome.size()));
        if (tamanho == 0) return {};
        if (tamanho < nome.size()) return std::string(nome.data(), tamanho);
        nome.resize(nome.size() * 2);
    }
}

std::string Versao(const VS_FIXEDFILEINFO& info) {
    char texto[48];
    std::snprintf(texto, sizeof texto, "%lu.%lu.%lu.%lu", static_cast<unsigned long>(HIWORD(info.dwFileVersionMS)),
                  static_cast<unsigned long>(LOWORD(info.dwFileVersionMS)),
                  static_cast<unsigned long>(HIWORD(info.dwFileVersionLS)),
                  static_cast<unsigned long>(LOWORD(info.dwFileVersionLS)));
    return texto;
}

// A shell folder by its CSIDL; empty when the system has none.
std::filesystem::path PastaEspecial(int csidl) {
    char pasta[MAX_PATH + 1];
    if (SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, pasta) != S_OK) return {};
    return CaminhoNativo(pasta);
}

// Whether `pasta` is `base` or inside it, letter case ignored as the file system does.
bool Dentro(const std::filesystem::path& pasta, const std::filesystem::path& base) {
    if (base.empty()) return false;
    auto minusculas = [](std::filesystem::path caminho) {
        std::string texto = CaminhoCp1252(caminho.lexically_normal());
        std::transform(texto.begin(), texto.end(), texto.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        while (texto.size() > 3 && texto.back() == '\\') texto.pop_back();
        return texto;
    };
    const std::string textoPasta = minusculas(pasta);
    const std::string textoBase = minusculas(base);
    return textoPasta.starts_with(textoBase) &&
           (textoPasta.size() == textoBase.size() || textoPasta[textoBase.size()] == '\\');
}

class PlataformaWindows final : public Plataforma {
public:
    std::filesystem::path CaminhoProgramaEmExecucao() const override { return CaminhoNativo(NomeDoModulo(nullptr)); }

    std::filesystem::path PastaTemporaria() const override {
        char pasta[MAX_PATH + 1];
        const DWORD tamanho = GetTempPathA(sizeof pasta, pasta);
        if (tamanho == 0 || tamanho > MAX_PATH) return CaminhoNativo("C:\\Windows\\Temp");
        return CaminhoNativo(std::string(pasta, tamanho));
    }

    std::filesystem::path PastaDocumentos() const override {
        PWSTR pasta = nullptr;
        std::filesystem::path documentos;
        if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &pasta)) && pasta != nullptr) {
            documentos = std::filesystem::path(std::wstring(pasta));
        }
        CoTaskMemFree(pasta);
        return documentos.empty() ? PastaTemporaria() : documentos;
    }

    std::optional<std::string> VersaoDoArquivo(const std::filesystem::path& arquivo) const override {
        const std::string nome = CaminhoCp1252(arquivo);
        DWORD ignorado = 0;
        const DWORD tamanho = GetFileVersionInfoSizeA(nome.c_str(), &ignorado);
        if (tamanho == 0) return std::nullopt;
        std::vector<char> bloco(tamanho);
        if (!GetFileVersionInfoA(nome.c_str(), 0, tamanho, bloco.data())) return std::nullopt;
        VS_FIXEDFILEINFO* info = nullptr;
        UINT tamanhoInfo = 0;
        if (!VerQueryValueA(bloco.data(), "\\", reinterpret_cast<void**>(&info), &tamanhoInfo) || info == nullptr ||
            tamanhoInfo < sizeof(VS_FIXEDFILEINFO) || info->dwSignature != 0xFEEF04BD) {
            return std::nullopt;
        }
        return Versao(*info);
    }

    void MostrarMensagem(const std::string& texto) override {
        if (!UsarDesktop()) return MensagemSemDesktop(texto);
        MessageBoxA(nullptr, texto.c_str(), "Morvanta", MB_OK);
    }

    void AbrirDocumento(const std::string& programa, const std::filesystem::path& documento) override {
        if (!UsarDesktop()) return DocumentoSemDesktop(programa, documento);
        const std::string parametro = "\"" + CaminhoCp1252(documento) + "\"";
        ShellExecuteA(nullptr, "open", programa.c_str(), parametro.c_str(), nullptr, SW_SHOWNORMAL);
    }

    std::optional<std::filesystem::path> CaminhoRegistrado(const std::string& executavel) const override {
        const std::string chave = kChaveAppPaths + executavel;
        DWORD tamanho = 0;
        if (RegGetValueA(HKEY_LOCAL_MACHINE, chave.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, nullptr, &tamanho) !=
                ERROR_SUCCESS ||
            tamanho == 0) {
            return std::nullopt;
        }
        std::vector<char> valor(tamanho);
        if (RegGetValueA(HKEY_LOCAL_MACHINE, chave.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, valor.data(),
                         &tamanho) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        std::string caminho(valor.data());
        // Installers often quote the path.
        if (caminho.size() >= 2 && caminho.front() == '"' && caminho.back() == '"') {
            caminho = caminho.substr(1, caminho.size() - 2);
        }
        if (caminho.empty()) return std::nullopt;
        return CaminhoNativo(caminho);
    }

    std::filesystem::path PastaConfiguracoesUsuario() const override { return PastaEspecial(CSIDL_APPDATA); }

    // Program Files of both widths: a 32-bit program sees "Program Files (x86)" as its own.
    bool PastaDeProgramasInstalados(const std::filesystem::path& pasta) const override {
        const char* programas64 = std::getenv("ProgramW6432");
        return Dentro(pasta, PastaEspecial(CSIDL_PROGRAM_FILES)) || Dentro(pasta, PastaEspecial(CSIDL_PROGRAM_FILESX86)) ||
               (programas64 && Dentro(pasta, CaminhoNativo(programas64)));
    }
};

}  // namespace

Plataforma& PlataformaDoSistema() {
    static PlataformaWindows plataforma;
    return plataforma;
}

// The C runtime hands the command line over in the ANSI code page (1252).
std::string ArgumentoCp1252(const char* argumento) { return argumento; }

bool ErroPadraoEhTerminal() {
    DWORD modo = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &modo) != 0;
}

}  // namespace zq
