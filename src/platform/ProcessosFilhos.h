#pragma once
// Programs started by this one that run side by side and are waited for in the order they end.

#include <cstddef>
#include <filesystem>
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

    // Starts `programa` with `argumentos`, each reaching it as one argument whatever blanks or quotes it holds.
    // Texts are CP1252. False when it could not be started.
    bool Iniciar(std::size_t chave, const std::filesystem::path& programa, const std::vector<std::string>& argumentos);
    std::size_t EmExecucao() const;
    // Blocks until one of the running programs ends. Only while EmExecucao() > 0.
    Fim AguardarUm();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace zq
