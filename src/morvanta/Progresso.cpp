/*
 * Counts the finished declarations and their bytes, and draws them on one terminal line that is
 * rewritten in place with carriage returns. largura_ is the width of the line now on screen, 0
 * when there is none. Apagar blanks it before other output, Mostrar redraws it, and Terminar
 * leaves it with a line break. When inactive, only the counting happens.
 */
#include "morvanta/Progresso.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace zq::morvanta {

Progresso::Progresso(std::ostream& terminal, bool ativo, std::size_t total)
    : terminal_(terminal), ativo_(ativo), total_(total) {}

void Progresso::Concluir(std::uint64_t bytes) {
    ++concluidas_;
    bytes_ += bytes;
}

void Progresso::Apagar() {
    if (!ativo_ || largura_ == 0) return;
    terminal_ << '\r' << std::string(largura_, ' ') << '\r' << std::flush;
    largura_ = 0;
}

void Progresso::Mostrar() {
    // Nothing new since the line on the screen.
    if (!ativo_ || (largura_ > 0 && mostradas_ == concluidas_)) return;
    mostradas_ = concluidas_;
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
    const double megabytes = static_cast<double>(bytes_) / (1024.0 * 1024.0);
    char linha[128];
    const int tamanho = std::snprintf(linha, sizeof linha, "%zu de %zu declarações, %.1f MB, %.1f MB/s", concluidas_,
                                      total_, megabytes, segundos > 0 ? megabytes / segundos : 0.0);
    const std::string texto(linha, static_cast<std::size_t>(std::max(tamanho, 0)));
    terminal_ << '\r' << texto;
    // Covers what is left of a longer line before.
    if (texto.size() < largura_) terminal_ << std::string(largura_ - texto.size(), ' ') << '\r' << texto;
    terminal_ << std::flush;
    largura_ = texto.size();
}

void Progresso::Terminar() {
    if (!ativo_ || largura_ == 0) return;
    terminal_ << '\n' << std::flush;
    largura_ = 0;
}

}  // namespace zq::morvanta
