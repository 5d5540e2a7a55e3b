#pragma once
// MD5 (RFC 1321) by the system's own cryptography: OpenSSL's libcrypto on POSIX, CNG (bcrypt.dll) on Windows.

#include <array>
#include <cstddef>
#include <memory>

namespace zq {

class ResumoMd5 {
public:
    // Throws std::runtime_error when the system cannot digest.
    ResumoMd5();
    ~ResumoMd5();
    ResumoMd5(const ResumoMd5&) = delete;
    ResumoMd5& operator=(const ResumoMd5&) = delete;

    void Acrescentar(const char* bytes, std::size_t quantidade);
    // The digest of everything added; the object is spent afterwards.
    std::array<unsigned char, 16> Concluir();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace zq
