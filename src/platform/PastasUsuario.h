#pragma once
// The user's folders on a freedesktop system, as `xdg-user-dir DOCUMENTS` finds them.

#include <filesystem>

namespace zq {

// The Documents folder named in <configuracao>/user-dirs.dirs ("$HOME/..." or an absolute path) when it
// exists; else <home>/Documents when it exists; else the home folder itself.
std::filesystem::path PastaDocumentosXdg(const std::filesystem::path& home, const std::filesystem::path& configuracao);

}  // namespace zq
