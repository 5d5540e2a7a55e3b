#pragma once
// The progress line of a batch on a terminal: declarations done of the total, megabytes and megabytes per
// second, written over itself.

#include <chrono>
#include <cstdint>
#include <ostream>

namespace zq::morvanta {

class Progresso {
public:
    Progresso(std::ostream& terminal, bool ativo, std::size_t total);

    void Concluir(std::uint64_t bytes);
    // Takes the line away before other output.
    void Apagar();
    // Writes the line, unless it is on the screen already as it is.
    void Mostrar();
    // The last state stays on the terminal.
    void Terminar();

private:
    std::ostream& terminal_;
    bool ativo_;
    std::size_t total_;
    std::size_t concluidas_ = 0;
    std::size_t mostradas_ = 0;
    std::uint64_t bytes_ = 0;
    std::size_t largura_ = 0;
    std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
};

}  // namespace zq::morvanta
