/*
 * Computes MD5 with OpenSSL's EVP interface. Estado owns an EVP_MD_CTX that its own deleter frees;
 * the constructor starts it as MD5 or throws. Acrescentar feeds bytes into it, and Concluir writes
 * the 16-byte result.
 */
#include "platform/ResumoMd5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace zq {

struct ResumoMd5::Estado {
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> contexto{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

ResumoMd5::ResumoMd5() : estado_(std::make_unique<Estado>()) {
    // A null context, when allocation fails, throws just as a failed init does.
    if (!estado_->contexto || EVP_DigestInit_ex(estado_->contexto.get(), EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5");
    }
}

ResumoMd5::~ResumoMd5() = default;

void ResumoMd5::Acrescentar(const char* bytes, std::size_t quantidade) {
    EVP_DigestUpdate(estado_->contexto.get(), bytes, quantidade);
}

std::array<unsigned char, 16> ResumoMd5::Concluir() {
    std::array<unsigned char, 16> digest{};
    unsigned int tamanho = 0;
    // MD5 writes 16 bytes; the length returned in tamanho is not used.
    EVP_DigestFinal_ex(estado_->contexto.get(), digest.data(), &tamanho);
    return digest;
}

}  // namespace zq
