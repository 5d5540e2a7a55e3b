/*
 * Looks up a registry value in a UTF-8 text file laid out like a ".reg" export, which stands in
 * for the registry on POSIX. ArquivoRegistro picks the file from the environment. LerValorRegistro
 * then reads it line by line, and each "[...]" header turns a flag on or off by comparing the
 * header with "root\key". Inside a matching section, the first line whose name matches returns its
 * value, converted back to CP1252. Every lookup opens and reads the file again, so nothing is
 * cached between calls.
 */
#include "platform/Registro.h"

#include <cstdlib>
#include <fstream>

#include "platform/Cp1252.h"

namespace zq {
namespace {

std::string SemEspacos(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(" \t\r");
    if (inicio == std::string::npos) return {};
    const auto fim = texto.find_last_not_of(" \t\r");
    // Example: " a b\r" gives inicio 1 and fim 3, so substr(1, 3) returns "a b"; a line of only
    // blanks gives "".
    return texto.substr(inicio, fim - inicio + 1);
}

std::string SemAspas(const std::string& texto) {
    // Only one pair of quotes is stripped, and only when it encloses the whole text; a lone '"'
    // has size 1 and is kept.
    if (texto.size() >= 2 && texto.front() == '"' && texto.back() == '"') return texto.substr(1, texto.size() - 2);
    return texto;
}

bool IguaisSemCaixa(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        // Only ASCII letters fold case; bytes of 128 and up, such as UTF-8 sequences, must match
        // exactly.
        if (x != y && !(x < 128 && y < 128 && std::tolower(x) == std::tolower(y))) return false;
    }
    return true;
}

std::filesystem::path PastaConfiguracao() {
    // An empty variable counts as unset.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return xdg;
    if (const char* casa = std::getenv("HOME"); casa && *casa) return std::filesystem::path(casa) / ".config";
    return {};
}

std::filesystem::path ArquivoRegistro() {
    if (const char* arquivo = std::getenv("ZQ_REGISTRO"); arquivo && *arquivo) return arquivo;
    const auto pasta = PastaConfiguracao();
    // With neither XDG_CONFIG_HOME nor HOME set, this returns an empty path and every lookup finds
    // nothing.
    return pasta.empty() ? std::filesystem::path() : pasta / "zq" / "registro.reg";
}

}  // namespace

std::optional<std::string> LerValorRegistro(const std::string& raiz, const std::string& chave,
                                            const std::string& nome) {
    const auto arquivo = ArquivoRegistro();
    if (arquivo.empty()) return std::nullopt;
    // A missing file leaves the stream failed, so the loop never runs and the result is nullopt.
    std::ifstream entrada(arquivo);
    // The file is UTF-8, so the target is converted to UTF-8 before comparing; e.g.
    // "HKEY_LOCAL_MACHINE" plus "SOFTWARE\X" is searched as "HKEY_LOCAL_MACHINE\SOFTWARE\X".
    const std::string procurada = Cp1252ParaUtf8(raiz + "\\" + chave);
    const std::string nomeProcurado = nome.empty() ? "@" : Cp1252ParaUtf8(nome);
    bool naChave = false;
    for (std::string linha; std::getline(entrada, linha);) {
        linha = SemEspacos(linha);
        if (linha.empty() || linha.front() == ';' || linha.front() == '#') continue;
        // Each header sets the flag again, so a later section of another key stops the matching;
        // value lines before any header are ignored.
        if (linha.front() == '[' && linha.back() == ']') {
            naChave = IguaisSemCaixa(SemEspacos(linha.substr(1, linha.size() - 2)), procurada);
            continue;
        }
        const auto igual = linha.find('=');
        if (!naChave || igual == std::string::npos) continue;
        // The split is at the first '=', so a name cannot hold '=' but a value can; both quoted
        // and bare names match.
        if (IguaisSemCaixa(SemAspas(SemEspacos(linha.substr(0, igual))), nomeProcurado)) {
            // The first matching line wins; repeats of the same name further down are never read.
            return Utf8ParaCp1252(SemAspas(SemEspacos(linha.substr(igual + 1))));
        }
    }
    return std::nullopt;
}

}  // namespace zq
