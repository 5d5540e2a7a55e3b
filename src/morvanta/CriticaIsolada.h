#pragma once
// One declaration's critique in a process of its own (the critique's state is global to its process): the
// batch starts this program again for each declaration and reads back what it leaves in its work folder.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "morvanta/ResumoCritica.h"

namespace zq::morvanta {

// The internal command of the child process.
inline constexpr const char* kComandoCriticaIsolada = "--critica-isolada";

// What the child leaves in its work folder: its line of output and, when something went wrong, the reason.
struct ArquivosCriticaIsolada {
    explicit ArquivosCriticaIsolada(const std::filesystem::path& pasta)
        : linha(pasta / "linha"), motivo(pasta / "motivo"), temporaria(pasta / "tmp") {}
    std::filesystem::path linha;       // UTF-8, as LinhaSaida writes it
    std::filesystem::path motivo;      // UTF-8
    std::filesystem::path temporaria;  // the critique's temporary folder
};

// The child's exit code beyond the critique's result (0, 1 or 2): critiqued, but the report not written.
inline constexpr int kRelatorioNaoGravado = 3;

// What the batch hands each child; texts are CP1252.
struct PedidoCriticaIsolada {
    std::string entrada;
    std::filesystem::path pasta;  // the child's work folder
    FormatoSaida formato = FormatoSaida::Tabela;
    std::string versao;  // of this program, read once by the batch: the report names it
    std::optional<std::string> relatorio;

    // The child's arguments after the program's name, and back.
    std::vector<std::string> Argumentos() const;
    static std::optional<PedidoCriticaIsolada> DosArgumentos(const std::vector<std::string>& argumentos);
};

// Critiques the input with the reference package beside this program, writes the report when asked and leaves
// the line and the reason in the work folder. Returns the child's exit code.
int ExecutarCriticaIsolada(const PedidoCriticaIsolada& pedido);

}  // namespace zq::morvanta
