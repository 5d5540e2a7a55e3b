#pragma once
// Why a file operation failed, as the user reads it.

#include <string>
#include <system_error>

namespace zq {

// The system's reason for a failed file operation, in Portuguese for the usual ones (full disk, no permission,
// read-only medium), else as the system words it.
std::string MotivoDoSistema(const std::error_code& erro);

}  // namespace zq
