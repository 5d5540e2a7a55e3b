/*
 * Claims a name atomically: exclusive create fails when the name already exists, and the
 * descriptor is closed at once, leaving an empty file.
 */
#include "platform/ArquivoNovo.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace zq {

bool CriarArquivoNovo(const std::filesystem::path& arquivo, std::error_code& erro) {
#ifdef _WIN32
    const int descritor = _wopen(arquivo.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    const int descritor = ::open(arquivo.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
#endif
    if (descritor < 0) {
        // errno is read right after the failed open, before any other call can change it.
        erro.assign(errno, std::generic_category());
        return false;
    }
#ifdef _WIN32
    _close(descritor);
#else
    ::close(descritor);
#endif
    erro.clear();
    return true;
}

}  // namespace zq
