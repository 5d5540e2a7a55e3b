#pragma once
// Copies of this program that run side by side and are waited for in the order they end.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zq {

class ProcessosFilhos {
public:
    struct Fim {
        std::size_t chave;  // as given to Iniciar
        int codigo;         // exit code; 128 + the signal's number when a signal ended it
    };

    ProcessosFilhos();
    // Those still running are ended and waited for.
    ~ProcessosFilhos();
    ProcessosFilhos(const ProcessosFilhos&) = delete;
    ProcessosFilhos& operator=(const ProcessosFilhos&) = delete;

    // The program's work for the arguments after its name (CP1252); its result is the exit code.
    using Principal = std::function<int(const std::vector<std::string>& argumentos)>;

    // Runs this program again on `argumentos`, in a process of its own. Where the system can copy the running
    // process (POSIX) the copy runs `principal` at once, sparing the load of a new program; elsewhere the new
    // program gets the arguments, each whole whatever blanks or quotes it holds, and its main must hand them to
    // the same `principal`. False when the process could not be started.
    bool Iniciar(std::size_t chave, const std::vector<std::string>& argumentos, const Principal& principal);
    std::size_t EmExecucao() const;
    // Blocks until one of the running programs ends. Only while EmExecucao() > 0.
    Fim AguardarUm();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace zq
