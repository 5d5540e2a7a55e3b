/*
 * Finds the Documents folder from the XDG user-dirs file. It falls back to home/Documents and then
 * to home itself, and uses each candidate only when it is an existing folder.
 */
#include "platform/PastasUsuario.h"

#include <fstream>
#include <optional>
#include <string>

namespace zq {
namespace {

bool PastaExiste(const std::filesystem::path& pasta) {
    std::error_code erro;
    // The error_code form reports a missing or unreadable path as false instead of throwing.
    return !pasta.empty() && std::filesystem::is_directory(pasta, erro);
}

// The value of XDG_DOCUMENTS_DIR in user-dirs.dirs: a quoted "$HOME/..." or absolute path, one per line.
std::optional<std::filesystem::path> LerUserDirs(const std::filesystem::path& arquivo,
                                                 const std::filesystem::path& home) {
    std::ifstream entrada(arquivo);
    std::string linha;
    std::optional<std::filesystem::path> pasta;
    // A missing file reads no lines and gives nullopt; when several lines match, the last one
    // wins.
    while (std::getline(entrada, linha)) {
        const auto inicio = linha.find_first_not_of(" \t");
        if (inicio == std::string::npos || linha[inicio] == '#') continue;
        constexpr std::string_view kChave = "XDG_DOCUMENTS_DIR=";
        if (linha.compare(inicio, kChave.size(), kChave) != 0) continue;
        std::string valor = linha.substr(inicio + kChave.size());
        while (!valor.empty() && (valor.back() == '\r' || valor.back() == ' ' || valor.back() == '\t')) valor.pop_back();
        // Unquoted values are skipped.
        if (valor.size() < 2 || valor.front() != '"' || valor.back() != '"') continue;
        valor = valor.substr(1, valor.size() - 2);
        if (valor == "$HOME") {
            pasta = home;
        } else if (valor.starts_with("$HOME/")) {
            // "$HOME/Docs" gives home / "Docs". Relative paths and other variables set nothing.
            pasta = home / valor.substr(6);
        } else if (valor.starts_with("/")) {
            pasta = valor;
        }
    }
    return pasta;
}

}  // namespace

std::filesystem::path PastaDocumentosXdg(const std::filesystem::path& home, const std::filesystem::path& configuracao) {
    if (const auto pasta = LerUserDirs(configuracao / "user-dirs.dirs", home); pasta && PastaExiste(*pasta)) {
        return *pasta;
    }
    if (PastaExiste(home / "Documents")) return home / "Documents";
    return home;
}

}  // namespace zq
