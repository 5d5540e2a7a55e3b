#pragma once
// Taking a file name for oneself on any system.

#include <filesystem>
#include <system_error>

namespace zq {

// Creates an empty file that did not exist, atomically: of two processes asking for one name, one gets it.
// False with std::errc::file_exists when the name is taken, false with the system's error on any other failure.
bool CriarArquivoNovo(const std::filesystem::path& arquivo, std::error_code& erro);

}  // namespace zq
