#pragma once
// Texts at the edge of Windows' wide-character calls (this layer's Windows implementations only).

#include <string>
#include <string_view>

namespace zq {

std::wstring Cp1252ParaUtf16(std::string_view texto);
// Characters CP1252 cannot hold become '?'.
std::string Utf16ParaCp1252(std::wstring_view texto);
std::string Utf16ParaUtf8(std::wstring_view texto);

}  // namespace zq
