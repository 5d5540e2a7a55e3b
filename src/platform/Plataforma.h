#pragma once
// The services of the operating system that the libraries and the program use.
// Every text crossing this interface is CP1252, as on the Windows desktop.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace zq {

class Plataforma {
public:
    virtual ~Plataforma() = default;

    // Full path of the running executable (the host, for the critique library).
    virtual std::filesystem::path CaminhoProgramaEmExecucao() const = 0;
    virtual std::filesystem::path PastaTemporaria() const = 0;
    // The user's Documents folder: where the program proposes to read and write the user's files.
    virtual std::filesystem::path PastaDocumentos() const = 0;
    // The four-part file version ("5.2.0.9") of a binary, when it carries one.
    virtual std::optional<std::string> VersaoDoArquivo(const std::filesystem::path& arquivo) const = 0;

    // A modal "OK" box on the desktop; never blocks in automated runs.
    virtual void MostrarMensagem(const std::string& texto) = 0;
    // Starts a program with one parameter and does not wait for it ("notepad.exe" report).
    virtual void AbrirDocumento(const std::string& programa, const std::filesystem::path& documento) = 0;

    // Where a program is installed, by its executable's name ("ValidadorSintegra2018.exe"): the default
    // value of its App Paths key in the registry; nothing when it is not registered.
    virtual std::optional<std::filesystem::path> CaminhoRegistrado(const std::string& executavel) const = 0;

    // The folder of the user's own application settings (%APPDATA%, $XDG_CONFIG_HOME); empty when there is none.
    virtual std::filesystem::path PastaConfiguracoesUsuario() const = 0;
    // Whether the folder holds programs installed for every user (Program Files, /usr): a running program
    // writes nothing there, even when the user could.
    virtual bool PastaDeProgramasInstalados(const std::filesystem::path& pasta) const = 0;
};

// The platform of this build; tests may put a fake in its place.
Plataforma& PlataformaAtual();
void DefinirPlataforma(Plataforma* plataforma);  // nullptr restores the real one

// A dynamic library's file name on this system: "Morvanta" gives "Morvanta.dll" or "libMorvanta.so".
std::string NomeBibliotecaDinamica(const std::string& nome);

// CP1252 paths (what the host passes) to the file system's own form and back.
std::filesystem::path CaminhoNativo(const std::string& caminhoCp1252);
std::string CaminhoCp1252(const std::filesystem::path& caminho);

// A new folder "<prefixo>XXXXXX" (six characters chosen at random) that no other process has made, open to the
// user alone where the system allows it; an empty path when none could be made.
std::filesystem::path CriarPastaUnica(const std::filesystem::path& prefixo);

// A command-line argument as CP1252: POSIX terminals pass UTF-8, the Windows C runtime its ANSI code page.
std::string ArgumentoCp1252(const char* argumento);

// Whether standard error is a terminal a person watches (a progress line then makes sense).
bool ErroPadraoEhTerminal();

// std::fopen for a path of any system (the C library takes only narrow names).
std::FILE* AbrirArquivoC(const std::filesystem::path& arquivo, const char* modo);

}  // namespace zq
