// The system registry itself.

#include <windows.h>

#include <vector>

#include "platform/Registro.h"
#include "platform/TextoWindows.h"

namespace zq {
namespace {

std::optional<HKEY> Raiz(const std::string& nome) {
    if (nome == kHkeyLocalMachine) return HKEY_LOCAL_MACHINE;
    if (nome == kHkeyCurrentUser) return HKEY_CURRENT_USER;
    return std::nullopt;
}

// The key closes with its owner.
class Chave {
public:
    Chave(HKEY raiz, const std::wstring& nome, REGSAM visao) {
        if (RegOpenKeyExW(raiz, nome.c_str(), 0, KEY_QUERY_VALUE | visao, &chave_) != ERROR_SUCCESS) chave_ = nullptr;
    }
    ~Chave() {
        if (chave_) RegCloseKey(chave_);
    }
    Chave(const Chave&) = delete;
    Chave& operator=(const Chave&) = delete;
    HKEY Alca() const { return chave_; }

private:
    HKEY chave_ = nullptr;
};

// A text value (REG_SZ, or REG_EXPAND_SZ with its variables expanded) of one view of the registry.
std::optional<std::wstring> LerTexto(HKEY raiz, const std::wstring& nomeChave, const std::wstring& nome,
                                     REGSAM visao) {
    const Chave chave(raiz, nomeChave, visao);
    if (!chave.Alca()) return std::nullopt;
    const wchar_t* valor = nome.empty() ? nullptr : nome.c_str();
    DWORD tamanho = 0;
    if (RegGetValueW(chave.Alca(), nullptr, valor, RRF_RT_REG_SZ, nullptr, nullptr, &tamanho) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::vector<wchar_t> texto(tamanho / sizeof(wchar_t) + 1, L'\0');
    tamanho = static_cast<DWORD>(texto.size() * sizeof(wchar_t));
    if (RegGetValueW(chave.Alca(), nullptr, valor, RRF_RT_REG_SZ, nullptr, texto.data(), &tamanho) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(texto.data());
}

}  // namespace

std::optional<std::string> LerValorRegistro(const std::string& raiz, const std::string& chave,
                                            const std::string& nome) {
    const auto chaveRaiz = Raiz(raiz);
    if (!chaveRaiz) return std::nullopt;
    // A 32-bit program sees the 32-bit view first; programs installed by 64-bit installers are in the other.
    for (REGSAM visao : {REGSAM{0}, REGSAM{KEY_WOW64_64KEY}}) {
        if (const auto texto = LerTexto(*chaveRaiz, Cp1252ParaUtf16(chave), Cp1252ParaUtf16(nome), visao)) {
            return Utf16ParaCp1252(*texto);
        }
    }
    return std::nullopt;
}


}  // namespace zq
