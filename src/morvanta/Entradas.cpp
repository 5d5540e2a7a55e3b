/*
 * Turns the paths given to the batch into its entries. A folder becomes its ".txt" files in name
 * order, and any other path is taken as one file. Each entry is checked for existence, kind and
 * readability before any critique, and `motivo` carries why it cannot be critiqued. Entries keep
 * the order of the paths given, with a folder's files standing where the folder was.
 * NomesRelatorio then hands out report names that stay unique within one instance, letter case
 * ignored.
 */
#include "morvanta/Entradas.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/Plataforma.h"
#include "record-model/comum/Texto.h"

namespace zq::morvanta {
namespace {

namespace fs = std::filesystem;

// A name whose CP1252 text leads back to it: the critique opens files by CP1252 paths.
bool NomeCp1252(const fs::path& nome) { return CaminhoNativo(CaminhoCp1252(nome)) == nome; }

// The checks run in order: exists, regular file, opens for reading; the first that fails gives the
// reason. The file is opened and closed only to learn whether it can be read. A size that cannot
// be read after that becomes 0 with no reason, so the entry is still critiqued.
EntradaLote Arquivo(const std::string& caminho) {
    const fs::path nativo = CaminhoNativo(caminho);
    std::error_code erro;
    const auto situacao = fs::status(nativo, erro);
    if (!fs::exists(situacao)) return {caminho, 0, "Arquivo inexistente."};
    if (!fs::is_regular_file(situacao)) return {caminho, 0, "Não é um arquivo comum."};
    std::FILE* arquivo = AbrirArquivoC(nativo, "rb");
    if (arquivo == nullptr) {
        return {caminho, 0, errno == EACCES ? "Sem permissão para ler o arquivo." : "O arquivo não pode ser aberto."};
    }
    std::fclose(arquivo);
    const auto tamanho = fs::file_size(nativo, erro);
    return {caminho, erro ? 0 : tamanho, ""};
}

// The extension is upper-cased before comparing, so ".txt", ".TXT" and ".Txt" all match.
bool ExtensaoTxt(const fs::path& arquivo) { return Maiusculas(CaminhoCp1252(arquivo.extension())) == ".TXT"; }

// Name order, letter case aside first.
bool AntesNaPasta(const fs::path& a, const fs::path& b) {
    const std::string nomeA = CaminhoCp1252(a.filename());
    const std::string nomeB = CaminhoCp1252(b.filename());
    const std::string maiusculasA = Maiusculas(nomeA);
    const std::string maiusculasB = Maiusculas(nomeB);
    // Example: "b.txt" against "A.txt" compares "B.TXT" with "A.TXT", so "A.txt" comes first.
    // "a.txt" against "A.txt" upper-case alike and fall back to byte order, where 'A' (0x41) sorts
    // before 'a' (0x61), so the order is fixed even for names that differ only in case.
    return maiusculasA != maiusculasB ? maiusculasA < maiusculasB : nomeA < nomeB;
}

void ExpandirPasta(const std::string& pasta, std::vector<EntradaLote>& entradas) {
    std::vector<fs::path> arquivos;
    std::error_code erro;
    // An error from the iterator ends the listing. An error in one item's own kind is ignored, and
    // since is_directory then returns false, that item is kept as a file.
    for (fs::directory_iterator item(CaminhoNativo(pasta), erro), fim; !erro && item != fim; item.increment(erro)) {
        std::error_code erroItem;
        if (ExtensaoTxt(item->path()) && !item->is_directory(erroItem)) arquivos.push_back(item->path());
    }
    // A folder that cannot be listed becomes one entry naming the folder rather than its files,
    // even when some files were already gathered.
    if (erro) {
        entradas.push_back({pasta, 0, erro == std::errc::permission_denied ? "Sem permissão para ler a pasta."
                                                                           : "A pasta não pode ser lida."});
        return;
    }
    if (arquivos.empty()) {
        entradas.push_back({pasta, 0, "A pasta não tem arquivos .txt."});
        return;
    }
    std::sort(arquivos.begin(), arquivos.end(), AntesNaPasta);
    for (const auto& arquivo : arquivos) {
        // The entry's path is the folder as given joined with the file name, so it begins with
        // what the user typed.
        const std::string caminho = CaminhoCp1252(CaminhoNativo(pasta) / arquivo.filename());
        // Such a name still keeps its place in the sorted order, with the reason in place of a
        // check.
        if (!NomeCp1252(arquivo.filename())) {
            entradas.push_back({caminho, 0, "O nome do arquivo tem caracteres fora do código de página 1252."});
        } else {
            entradas.push_back(Arquivo(caminho));
        }
    }
}

}  // namespace

std::vector<EntradaLote> ExpandirEntradas(const std::vector<std::string>& caminhos) {
    std::vector<EntradaLote> entradas;
    for (const auto& caminho : caminhos) {
        std::error_code erro;
        // With an error_code, is_directory returns false on failure, so a path that cannot be
        // inspected goes to Arquivo, which reports it as missing or unreadable.
        if (fs::is_directory(CaminhoNativo(caminho), erro)) {
            ExpandirPasta(caminho, entradas);
        } else {
            entradas.push_back(Arquivo(caminho));
        }
    }
    return entradas;
}

std::string NomesRelatorio::Proximo(const std::string& entrada) {
    const std::string base = CaminhoCp1252(CaminhoNativo(entrada).stem());
    for (int numero = 1;; ++numero) {
        // Example: input "Jan.TXT" gives base "Jan" and then "Jan.critica.txt". A later "jan.txt"
        // from another folder finds "JAN.CRITICA.TXT" already used and gets "jan-2.critica.txt".
        // The loop stops at the first name whose upper-case form is new.
        const std::string nome = base + (numero == 1 ? "" : "-" + std::to_string(numero)) + ".critica.txt";
        if (usados_.insert(Maiusculas(nome)).second) return nome;
    }
}

}  // namespace zq::morvanta
