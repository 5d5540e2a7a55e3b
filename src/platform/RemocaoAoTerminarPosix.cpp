/*
 * Deletes registered folders from a POSIX signal handler, which must not allocate memory or take
 * locks. Paths wait in a fixed static table of four slots, each with an atomic flag.
 * RemoverAoTerminar installs the handler once and fills a free slot. On SIGINT, SIGTERM or SIGHUP
 * the handler empties every active folder with raw system calls, removes the folder, restores the
 * default action and raises the signal again.
 */
#include "platform/RemocaoAoTerminar.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace zq {
namespace {

constexpr std::size_t kMaximoPastas = 4;
constexpr std::size_t kTamanhoCaminho = 4096;

struct PastaGuardada {
    std::atomic<bool> ativa{false};
    char caminho[kTamanhoCaminho] = {};
};

// Static storage, so the handler reads the paths without allocating anything.
std::array<PastaGuardada, kMaximoPastas> pastas;

// The layout must match the kernel's records; tamanho is the length of each record, used to step
// to the next one.
struct EntradaPasta {  // the kernel's linux_dirent64
    std::uint64_t inode;
    std::int64_t deslocamento;
    unsigned short tamanho;
    unsigned char tipo;
    char nome[1];
};

bool PontoOuPontoPonto(const char* nome) {
    return nome[0] == '.' && (nome[1] == '\0' || (nome[1] == '.' && nome[2] == '\0'));
}

// Removing entries while reading the folder can make getdents64 skip some, so each pass restarts
// from offset 0, and passes repeat until one removes nothing.
void RemoverConteudo(int pasta) {
    alignas(8) char bloco[8192];
    bool removeuAlgo = true;
    while (removeuAlgo) {
        removeuAlgo = false;
        lseek(pasta, 0, SEEK_SET);
        for (;;) {
            const long lidos = syscall(SYS_getdents64, pasta, bloco, sizeof bloco);
            if (lidos <= 0) break;
            for (long posicao = 0; posicao < lidos;) {
                const auto* entrada = reinterpret_cast<const EntradaPasta*>(bloco + posicao);
                posicao += entrada->tamanho;
                if (PontoOuPontoPonto(entrada->nome)) continue;
                // unlinkat without AT_REMOVEDIR fails on a directory, and only then is the entry
                // opened as a subfolder.
                if (unlinkat(pasta, entrada->nome, 0) == 0) {
                    removeuAlgo = true;
                    continue;
                }
                // O_NOFOLLOW keeps a symbolic link from being followed into a folder outside the
                // tree.
                const int subpasta = openat(pasta, entrada->nome, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
                if (subpasta < 0) continue;
                RemoverConteudo(subpasta);
                close(subpasta);
                if (unlinkat(pasta, entrada->nome, AT_REMOVEDIR) == 0) removeuAlgo = true;
            }
        }
    }
}

void AoTerminar(int sinal) {
    for (auto& guardada : pastas) {
        if (!guardada.ativa.load()) continue;
        const int pasta = open(guardada.caminho, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (pasta < 0) continue;
        RemoverConteudo(pasta);
        close(pasta);
        rmdir(guardada.caminho);
    }
    // Restoring the default action before raising again ends the process as the signal would have
    // without the handler.
    signal(sinal, SIG_DFL);
    raise(sinal);
}

void InstalarUmaVez() {
    static const bool instalado = [] {
        struct sigaction acao {};
        acao.sa_handler = AoTerminar;
        sigemptyset(&acao.sa_mask);
        // The other two signals are blocked while the handler runs, so a second signal cannot
        // interrupt a removal halfway.
        for (int sinal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&acao.sa_mask, sinal);
        for (int sinal : {SIGINT, SIGTERM, SIGHUP}) sigaction(sinal, &acao, nullptr);
        return true;
    }();
    static_cast<void>(instalado);
}

}  // namespace

void RemoverAoTerminar(const std::filesystem::path& caminho) {
    const std::string& pasta = caminho.native();
    // Empty paths and paths that do not fit the buffer with their terminator are never guarded.
    if (pasta.empty() || pasta.size() >= kTamanhoCaminho) return;
    InstalarUmaVez();
    for (auto& guardada : pastas) {
        if (guardada.ativa.load()) continue;
        // The copy includes the terminator, and the flag is set only afterwards, so the handler
        // never reads a half-written path.
        std::memcpy(guardada.caminho, pasta.c_str(), pasta.size() + 1);
        guardada.ativa.store(true);
        // When all four slots are taken, the folder is not registered and nothing reports it.
        return;
    }
}

void EsquecerRemocao(const std::filesystem::path& pasta) {
    for (auto& guardada : pastas) {
        // The comparison is exact text, so a different spelling of the same folder, such as one
        // with a trailing '/', does not match.
        if (guardada.ativa.load() && pasta.native() == guardada.caminho) guardada.ativa.store(false);
    }
}

}  // namespace zq
