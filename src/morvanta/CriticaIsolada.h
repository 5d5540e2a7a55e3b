#pragma once
// Declarations critiqued in a process of its own (the critique's state is global to its process, and each
// critique's state goes when the next starts): the batch starts this program again for a few declarations at a
// time, critiqued in turn, and reads back what each leaves in its work folder.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "morvanta/ResumoCritica.h"

namespace zq::morvanta {

// The internal command of the child process.
inline constexpr const char* kComandoCriticaIsolada = "--critica-isolada";

// What the child leaves in a declaration's work folder: its line of output, its exit code and, when something
// went wrong, the reason.
struct ArquivosCriticaIsolada {
    explicit ArquivosCriticaIsolada(const std::filesystem::path& pasta)
        : linha(pasta / "linha"), codigo(pasta / "codigo"), motivo(pasta / "motivo"), temporaria(pasta / "tmp") {}
    std::filesystem::path linha;       // UTF-8, as LinhaSaida writes it
    std::filesystem::path codigo;      // the critique's result or kRelatorioNaoGravado, as text
    std::filesystem::path motivo;      // UTF-8
    std::filesystem::path temporaria;  // the critique's temporary folder
};

// A declaration's exit code beyond the critique's result (0, 1 or 2): critiqued, but the report not written.
inline constexpr int kRelatorioNaoGravado = 3;

// One declaration of a child; texts are CP1252.
struct DeclaracaoIsolada {
    std::string entrada;
    std::filesystem::path pasta;  // the declaration's work folder
    std::optional<std::string> relatorio;
};

// What the batch hands each child; texts are CP1252.
struct PedidoCriticaIsolada {
    FormatoSaida formato = FormatoSaida::Tabela;
    std::string versao;  // of this program, read once by the batch: the report names it
    // The reference database unpacked once by the batch; none when that failed, and each critique unpacks it
    // itself (and says why the critique could not be made, as the host's call would).
    std::optional<std::string> banco;
    std::vector<DeclaracaoIsolada> declaracoes;  // critiqued in this order

    // The child's arguments after the program's name, and back.
    std::vector<std::string> Argumentos() const;
    static std::optional<PedidoCriticaIsolada> DosArgumentos(const std::vector<std::string>& argumentos);
};

// Critiques each input in turn with the reference package beside this program, writes the reports when asked
// and leaves each declaration's line, code and reason in its work folder. Returns the last declaration's code.
int ExecutarCriticaIsolada(const PedidoCriticaIsolada& pedido);

}  // namespace zq::morvanta
