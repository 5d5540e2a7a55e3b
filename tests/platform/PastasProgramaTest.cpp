// Where the program's settings go: the user's settings folder, and the folders of installed programs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Plataforma.h"

namespace zq {
namespace {

// Sets or clears an environment variable for the life of the object.
class Variavel {
public:
    // Saves the current value before changing it; an unset variable leaves anterior_ empty, so the
    // destructor unsets it again.
    Variavel(const char* nome, const std::optional<std::string>& valor) : nome_(nome) {
        if (const char* atual = std::getenv(nome)) anterior_ = atual;
        Definir(valor);
    }
    ~Variavel() { Definir(anterior_); }
    // Copying would restore the variable twice, so it is forbidden.
    Variavel(const Variavel&) = delete;
    Variavel& operator=(const Variavel&) = delete;

private:
    void Definir(const std::optional<std::string>& valor) {
        if (valor) {
            setenv(nome_, valor->c_str(), 1);
        } else {
            unsetenv(nome_);
        }
    }
    // Only the pointer is kept, so the name must outlive the object; here it is always a string
    // literal.
    const char* nome_;
    std::optional<std::string> anterior_;
};

TEST(PastaConfiguracoesUsuario, XdgConfigHomeSenaoConfigDaCasa) {
    struct Caso {
        std::optional<std::string> xdg;
        std::optional<std::string> casa;
        std::filesystem::path esperada;
    };
    // XDG_CONFIG_HOME is used only when it is absolute and not empty; otherwise the result is HOME
    // plus ".config", and an empty path when HOME is missing or relative.
    const Caso casos[] = {
        {"/home/ana/conf", "/home/ana", "/home/ana/conf"},
        {std::nullopt, "/home/ana", "/home/ana/.config"},
        {"", "/home/ana", "/home/ana/.config"},
        {"relativa/conf", "/home/ana", "/home/ana/.config"},  // relative values are ignored
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, "relativa", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.xdg.value_or("<sem XDG_CONFIG_HOME>") + " " + caso.casa.value_or("<sem HOME>"));
        // Both objects are made anew in each iteration and destroyed at its end, in reverse order,
        // so every case starts from the original environment.
        const Variavel xdg("XDG_CONFIG_HOME", caso.xdg);
        const Variavel casa("HOME", caso.casa);
        EXPECT_EQ(PlataformaAtual().PastaConfiguracoesUsuario(), caso.esperada);
    }
}

TEST(PastaDeProgramasInstalados, SoOQueEstaEmUsr) {
    struct Caso {
        const char* pasta;
        bool instalados;
    };
    // Paths are decided after ".." is resolved, so "/usr/lib/../bin" counts and "/usr/../home/ana"
    // does not. "/usrlocal/bin" and "/tmp/usr" show that /usr must be the first whole component. A
    // relative "usr/bin" never counts.
    const Caso casos[] = {
        {"/usr/bin", true},          {"/usr/lib/validador-xra-zq", true}, {"/usr", true},
        {"/usr/lib/../bin", true},   {"/usrlocal/bin", false},            {"/home/ana/ValidadorXraZQ", false},
        {"/opt/../usr/bin", true},   {"/usr/../home/ana", false},         {"usr/bin", false},
        {"/tmp/usr", false},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(PlataformaAtual().PastaDeProgramasInstalados(caso.pasta), caso.instalados) << caso.pasta;
    }
}

}  // namespace
}  // namespace zq
