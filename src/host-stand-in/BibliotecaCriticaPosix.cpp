/*
 * Loads the shared library from the given folder with dlopen and looks up its CriticaEspecifica
 * export, then calls it with two C strings and returns its byte result. The library stays open for
 * the object's lifetime and is closed in the destructor.
 */
#include <dlfcn.h>

#include <stdexcept>

#include "host-stand-in/BibliotecaCritica.h"

namespace zq {
namespace {
using FuncaoCritica = std::uint8_t (*)(const char*, const char*);
}

BibliotecaCritica::BibliotecaCritica(const std::filesystem::path& pasta) {
    const auto biblioteca = pasta / "libMorvanta.so";
    // RTLD_NOW resolves every symbol at load, so a library with unresolved symbols fails here and
    // not in the middle of a later call.
    modulo_ = dlopen(biblioteca.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (modulo_ == nullptr) {
        throw std::runtime_error("Não foi possível carregar " + biblioteca.string() + ": " + dlerror());
    }
    funcao_ = dlsym(modulo_, "CriticaEspecifica");
    if (funcao_ == nullptr) {
        // A constructor that throws gets no destructor call, so the handle has to be closed here.
        dlclose(modulo_);
        throw std::runtime_error("CriticaEspecifica não encontrada em " + biblioteca.string());
    }
}

BibliotecaCritica::~BibliotecaCritica() { dlclose(modulo_); }

std::uint8_t BibliotecaCritica::CriticaEspecifica(const std::string& arquivoCp1252,
                                                  const std::string& saidaCp1252) const {
    return reinterpret_cast<FuncaoCritica>(funcao_)(arquivoCp1252.c_str(), saidaCp1252.c_str());
}

}  // namespace zq
