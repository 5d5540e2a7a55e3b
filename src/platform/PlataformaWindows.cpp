// Windows services through their wide-character calls: the CP1252 texts of this layer's interface are
// converted at the call, so paths with accents work whatever the machine's ANSI code page. ZQ_DESKTOP=0 sends
// message boxes and documents to standard error instead, for unattended runs (under Wine in CI).

#include <windows.h>
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/Plataforma.h"
#include "platform/Registro.h"
#include "platform/SemDesktop.h"
#include "platform/TextoWindows.h"

namespace zq {
namespace {

constexpr const char* kChaveAppPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

bool UsarDesktop() { return DesktopPedido(true); }

// A module's file name, however long.
std::wstring NomeDoModulo(HMODULE modulo) {
    std::vector<wchar_t> nome(MAX_PATH);
    while (true) {
        const DWORD tamanho = GetModuleFileNameW(modulo, nome.data(), static_cast<DWORD>(nome.size()));
        if (tamanho == 0) return {};
        if (tamanho < nome.size()) return std::wstring(nome.data(), tamanho);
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
    wchar_t pasta[MAX_PATH + 1];
    if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, pasta) != S_OK) return {};
    return std::wstring(pasta);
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
    std::filesystem::path CaminhoProgramaEmExecucao() const override { return NomeDoModulo(nullptr); }

    std::filesystem::path PastaTemporaria() const override {
        wchar_t pasta[MAX_PATH + 1];
        const DWORD tamanho = GetTempPathW(MAX_PATH + 1, pasta);
        if (tamanho == 0 || tamanho > MAX_PATH) return L"C:\\Windows\\Temp";
        return std::wstring(pasta, tamanho);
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
        DWORD ignorado = 0;
        const DWORD tamanho = GetFileVersionInfoSizeW(arquivo.c_str(), &ignorado);
        if (tamanho == 0) return std::nullopt;
        std::vector<char> bloco(tamanho);
        if (!GetFileVersionInfoW(arquivo.c_str(), 0, tamanho, bloco.data())) return std::nullopt;
        VS_FIXEDFILEINFO* info = nullptr;
        UINT tamanhoInfo = 0;
        if (!VerQueryValueW(bloco.data(), L"\\", reinterpret_cast<void**>(&info), &tamanhoInfo) || info == nullptr ||
            tamanhoInfo < sizeof(VS_FIXEDFILEINFO) || info->dwSignature != 0xFEEF04BD) {
            return std::nullopt;
        }
        return Versao(*info);
    }

    void MostrarMensagem(const std::string& texto) override {
        if (!UsarDesktop()) return MensagemSemDesktop(texto);
        MessageBoxW(nullptr, Cp1252ParaUtf16(texto).c_str(), L"Morvanta", MB_OK);
    }

    void AbrirDocumento(const std::string& programa, const std::filesystem::path& documento) override {
        if (!UsarDesktop()) return DocumentoSemDesktop(programa, documento);
        const std::wstring parametro = L"\"" + documento.native() + L"\"";
        ShellExecuteW(nullptr, L"open", Cp1252ParaUtf16(programa).c_str(), parametro.c_str(), nullptr, SW_SHOWNORMAL);
    }

    std::optional<std::filesystem::path> CaminhoRegistrado(const std::string& executavel) const override {
        auto caminho = LerValorRegistro(kHkeyLocalMachine, kChaveAppPaths + executavel);
        if (!caminho) return std::nullopt;
        // Installers often quote the path.
        if (caminho->size() >= 2 && caminho->front() == '"' && caminho->back() == '"') {
            *caminho = caminho->substr(1, caminho->size() - 2);
        }
        if (caminho->empty()) return std::nullopt;
        return CaminhoNativo(*caminho);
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

std::filesystem::path CriarPastaUnica(const std::filesystem::path& prefixo) {
    static const wchar_t kLetras[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device aleatorio;
    std::uniform_int_distribution<std::size_t> letra(0, std::size(kLetras) - 2);
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::wstring nome = prefixo.native();
        for (int i = 0; i < 6; ++i) nome += kLetras[letra(aleatorio)];
        // Fails when the name exists: the folder is ours alone. Below the user's temporary folder it inherits
        // that folder's permissions, the user's own.
        if (CreateDirectoryW(nome.c_str(), nullptr)) return nome;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
    }
    return {};
}

std::string NomeBibliotecaDinamica(const std::string& nome) { return nome + ".dll"; }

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
