/*
 * Loads the library from the given folder on Windows, finds its CriticaEspecifica export, and
 * calls it through inline assembly as a stdcall function taking two pointers. ChamarStdcall
 * compares the stack pointer before the pushes with the one after the call, and CriticaEspecifica
 * throws when they differ, after the call has already run. DescricaoDoErro turns a Win32 error
 * code into text for the load error.
 */
#include <windows.h>

#include <stdexcept>

#include "host-stand-in/BibliotecaCritica.h"
#include "platform/Plataforma.h"

namespace zq {
namespace {

// Calls the export as the validator does: two pointers pushed, the callee
// removes them (stdcall). The stack pointer after the call tells whether it did;
// the stack is put back in any case.
std::uint8_t ChamarStdcall(void* funcao, const char* arquivo, const char* saida, bool& pilhaEquilibrada) {
    // Only the low byte of EAX is kept in the end, which matches the byte the export returns.
    std::uint32_t resultado = 0;
    std::uintptr_t antes = 0;
    std::uintptr_t depois = 0;
    // ESI holds ESP from before the two pushes and EDI gets ESP right after the call. Example: the
    // pushes lower ESP by 8; a stdcall callee raises it by 8 again, so EDI equals ESI, while a
    // callee that leaves its arguments makes EDI 8 lower. The last instruction restores ESP from
    // ESI in both cases.
    asm volatile(
        "movl %%esp, %%esi\n\t"
        "pushl %%edx\n\t"
        "pushl %%ecx\n\t"
        "call *%%ebx\n\t"
        "movl %%esp, %%edi\n\t"
        "movl %%esi, %%esp"
        : "=a"(resultado), "=&S"(antes), "=&D"(depois), "+c"(arquivo), "+d"(saida)
        : "b"(funcao)
        : "memory", "cc");
    pilhaEquilibrada = antes == depois;
    return static_cast<std::uint8_t>(resultado & 0xFF);
}

// Returns the system's message for the code, or "erro <code>" when FormatMessageA finds none.
std::string DescricaoDoErro(DWORD codigo) {
    char* texto = nullptr;
    const DWORD tamanho =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, codigo, 0, reinterpret_cast<char*>(&texto), 0, nullptr);
    std::string descricao = tamanho ? std::string(texto, tamanho) : "erro " + std::to_string(codigo);
    LocalFree(texto);
    while (!descricao.empty() && (descricao.back() == '\n' || descricao.back() == '\r')) descricao.pop_back();
    return descricao;
}

}  // namespace

BibliotecaCritica::BibliotecaCritica(const std::filesystem::path& pasta) {
    // LoadLibraryA takes a narrow path, so the folder and file name are converted with
    // CaminhoCp1252 first; that same text is reused in the error messages.
    const std::string biblioteca = CaminhoCp1252(pasta / "Morvanta.dll");
    HMODULE modulo = LoadLibraryA(biblioteca.c_str());
    if (modulo == nullptr) {
        throw std::runtime_error("Não foi possível carregar " + biblioteca + ": " + DescricaoDoErro(GetLastError()));
    }
    modulo_ = modulo;
    funcao_ = reinterpret_cast<void*>(GetProcAddress(modulo, "CriticaEspecifica"));
    if (funcao_ == nullptr) {
        // Freed here because a constructor that throws gets no destructor call.
        FreeLibrary(modulo);
        throw std::runtime_error("CriticaEspecifica não encontrada em " + biblioteca);
    }
}

BibliotecaCritica::~BibliotecaCritica() { FreeLibrary(static_cast<HMODULE>(modulo_)); }

std::uint8_t BibliotecaCritica::CriticaEspecifica(const std::string& arquivoCp1252,
                                                  const std::string& saidaCp1252) const {
    bool pilhaEquilibrada = false;
    const std::uint8_t resultado = ChamarStdcall(funcao_, arquivoCp1252.c_str(), saidaCp1252.c_str(), pilhaEquilibrada);
    // A mismatch throws even though the export returned a result, so no caller gets a value from a
    // call whose convention did not match.
    if (!pilhaEquilibrada) throw std::runtime_error("CriticaEspecifica não removeu seus argumentos da pilha (stdcall)");
    return resultado;
}

}  // namespace zq
