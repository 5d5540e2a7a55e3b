/*
 * Computes MD5 with Windows CNG. Estado holds the provider and hash handles and releases them in
 * its destructor. The constructor opens the provider and creates a hash object, throwing on any
 * failure. Acrescentar hashes data in chunks, and Concluir writes the 16-byte result, throwing
 * when CNG reports an error.
 */
#include "platform/ResumoMd5.h"

#include <windows.h>
#include <bcrypt.h>

#include <algorithm>
#include <stdexcept>

namespace zq {

struct ResumoMd5::Estado {
    BCRYPT_ALG_HANDLE algoritmo = nullptr;
    BCRYPT_HASH_HANDLE resumo = nullptr;
    // The hash is destroyed before the provider it was created from is closed.
    ~Estado() {
        if (resumo) BCryptDestroyHash(resumo);
        if (algoritmo) BCryptCloseAlgorithmProvider(algoritmo, 0);
    }
};

namespace {
// An NTSTATUS of zero or more counts as success; negative values are errors.
bool Sucesso(NTSTATUS estado) { return estado >= 0; }
}  // namespace

ResumoMd5::ResumoMd5() : estado_(std::make_unique<Estado>()) {
    // If creating the hash fails after the provider opened, estado_ is already built, so its
    // destructor closes the provider when the constructor throws.
    if (!Sucesso(BCryptOpenAlgorithmProvider(&estado_->algoritmo, BCRYPT_MD5_ALGORITHM, nullptr, 0)) ||
        !Sucesso(BCryptCreateHash(estado_->algoritmo, &estado_->resumo, nullptr, 0, nullptr, 0, 0))) {
        throw std::runtime_error("MD5");
    }
}

ResumoMd5::~ResumoMd5() = default;

void ResumoMd5::Acrescentar(const char* bytes, std::size_t quantidade) {
    // BCryptHashData takes at most 4 GiB - 1 at a time.
    constexpr std::size_t kMaximo = 1u << 30;
    // Input goes in chunks of at most 1 GiB, which fit the ULONG length; e.g. 3 GiB takes three
    // calls.
    while (quantidade > 0) {
        const std::size_t parte = std::min(quantidade, kMaximo);
        // The API takes a non-const pointer, hence the const_cast.
        if (!Sucesso(BCryptHashData(estado_->resumo, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes)),
                                    static_cast<ULONG>(parte), 0))) {
            throw std::runtime_error("MD5");
        }
        bytes += parte;
        quantidade -= parte;
    }
}

std::array<unsigned char, 16> ResumoMd5::Concluir() {
    std::array<unsigned char, 16> digest{};
    if (!Sucesso(BCryptFinishHash(estado_->resumo, digest.data(), static_cast<ULONG>(digest.size()), 0))) {
        throw std::runtime_error("MD5");
    }
    return digest;
}

}  // namespace zq
