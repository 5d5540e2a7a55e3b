/*
 * Converts text between CP1252 or UTF-8 and UTF-16 with the Windows conversion calls. Each
 * conversion makes two calls: the first, given no buffer, returns the needed length, and the
 * second fills a string of exactly that length.
 */
#include "platform/TextoWindows.h"

#include <windows.h>

namespace zq {
namespace {

constexpr UINT kCp1252 = 1252;

std::string Estreito(UINT paginaCodigo, std::wstring_view texto) {
    // An empty input returns early, because a length of 0 would be taken as failure.
    if (texto.empty()) return {};
    const int tamanho = WideCharToMultiByte(paginaCodigo, 0, texto.data(), static_cast<int>(texto.size()), nullptr,
                                            0, nullptr, nullptr);
    // The result is sized to the length the first call reported; no terminator is added.
    std::string resultado(static_cast<std::size_t>(tamanho), '\0');
    WideCharToMultiByte(paginaCodigo, 0, texto.data(), static_cast<int>(texto.size()), resultado.data(), tamanho,
                        nullptr, nullptr);
    return resultado;
}

}  // namespace

std::wstring Cp1252ParaUtf16(std::string_view texto) {
    if (texto.empty()) return {};
    // Every CP1252 byte maps to a UTF-16 unit, so the length here equals the input's.
    const int tamanho = MultiByteToWideChar(kCp1252, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0);
    std::wstring resultado(static_cast<std::size_t>(tamanho), L'\0');
    MultiByteToWideChar(kCp1252, 0, texto.data(), static_cast<int>(texto.size()), resultado.data(), tamanho);
    return resultado;
}

// With flags 0, characters CP1252 cannot hold become the default replacement character.
std::string Utf16ParaCp1252(std::wstring_view texto) { return Estreito(kCp1252, texto); }

std::string Utf16ParaUtf8(std::wstring_view texto) { return Estreito(CP_UTF8, texto); }

}  // namespace zq
