/*
 * MD5 digests as 32 uppercase hexadecimal characters, of a byte range or of a whole stream. Both
 * overloads feed a ResumoMd5 through the shared Digerir template, which turns any
 * std::runtime_error from the digest into the one Portuguese message. The stream overload rewinds
 * first and puts the read position back afterwards.
 */
#include "selection/transmissao/Md5.h"

#include <stdexcept>
#include <vector>

#include "platform/ResumoMd5.h"

namespace zq {
namespace {

// Each byte gives two characters, high nibble first: 0x3A gives '3' then 'A', so the 16 bytes give
// 32 characters.
std::string Hexadecimal(const std::array<unsigned char, 16>& digest) {
    static const char kHexa[] = "0123456789ABCDEF";
    std::string texto;
    for (unsigned char byte : digest) {
        texto += kHexa[byte >> 4];
        texto += kHexa[byte & 0x0F];
    }
    return texto;
}

// The digest of what `acrescentar` feeds in; a system that cannot digest is told in Portuguese.
template <typename Acrescentar>
std::string Digerir(Acrescentar acrescentar) {
    try {
        ResumoMd5 resumo;
        acrescentar(resumo);
        return Hexadecimal(resumo.Concluir());
    } catch (const std::runtime_error&) {
        throw std::runtime_error("MD5 indisponível.");
    }
}

}  // namespace

std::string TMD5::Digerir(std::string_view bytes) {
    return zq::Digerir([&](ResumoMd5& resumo) { resumo.Acrescentar(bytes.data(), bytes.size()); });
}

// The stream is digested from its start, wherever it was being read. Its state is cleared twice:
// before seeking, because an earlier read may have left it failed, and after, because reaching the
// end sets eof and fail. The caller's position then comes back unchanged.
std::string TMD5::Digerir(std::istream& fluxo) {
    const auto posicao = fluxo.tellg();
    fluxo.clear();
    fluxo.seekg(0);
    const std::string texto = zq::Digerir([&](ResumoMd5& resumo) {
        std::vector<char> bloco(65536);
        // Reads 64 KiB blocks. The last short read still sets gcount, so the tail is fed before
        // the loop sees the failed state and stops.
        while (fluxo) {
            fluxo.read(bloco.data(), static_cast<std::streamsize>(bloco.size()));
            if (fluxo.gcount() > 0) resumo.Acrescentar(bloco.data(), static_cast<std::size_t>(fluxo.gcount()));
        }
    });
    fluxo.clear();
    fluxo.seekg(posicao);
    return texto;
}

}  // namespace zq
