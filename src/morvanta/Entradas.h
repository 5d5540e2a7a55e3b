#pragma once
// The declarations of a batch: the files given, and the "*.txt" of the folders given in name order, each
// checked for reading before any critique starts.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace zq::morvanta {

struct EntradaLote {
    std::string caminho;       // CP1252; a file of a folder is the folder as given joined with its name
    std::uint64_t tamanho = 0;
    std::string motivo;        // UTF-8; why it cannot be critiqued, empty when it can
};

// Paths are CP1252, in the order given.
std::vector<EntradaLote> ExpandirEntradas(const std::vector<std::string>& caminhos);

// The report names of a folder: "<input name without extension>.critica.txt", then "-2", "-3"... after the
// name for the next inputs of the same name (letter case ignored, as on Windows).
class NomesRelatorio {
public:
    // CP1252 in and out.
    std::string Proximo(const std::string& entrada);

private:
    std::set<std::string> usados_;  // upper-cased
};

}  // namespace zq::morvanta
