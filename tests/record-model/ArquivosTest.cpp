/*
 * Checks the file helpers: adding and removing a trailing separator, recognising "." and "..",
 * wildcard masks, listing a folder, deleting files and folders, picking the first free numbered
 * name, and writing through a temporary file that only replaces the destination when confirmed.
 * Paths are passed as CP1252 strings built by Cp. The PastaComArquivos fixture gives several tests
 * the same small tree of files.
 */
#include "record-model/arquivos/Arquivos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "platform/Plataforma.h"
#include "support/PastaTeste.h"
#include "support/NomesDeCasos.h"

namespace zq {
namespace {
namespace fs = std::filesystem;
using teste::GravarArquivo;
using teste::LerArquivo;
using teste::PastaTeste;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Converts a filesystem path into the CP1252 string form that the helpers under test take.
std::string Cp(const fs::path& caminho) { return CaminhoCp1252(caminho); }

struct CasoBarra {
    std::string pasta;
    char barra;
    std::string incluida;
    std::string excluida;
};

class Barras : public testing::TestWithParam<CasoBarra> {};

TEST_P(Barras, IncluirEExcluir) {
    EXPECT_EQ(IncluirBarra(GetParam().pasta, GetParam().barra), GetParam().incluida);
    EXPECT_EQ(ExcluirBarra(GetParam().pasta, GetParam().barra), GetParam().excluida);
}

// A bare drive letter "C" gains ":\\", and removing the separator leaves "C:". An empty path stays
// empty, and the root "/" keeps its separator.
INSTANTIATE_TEST_SUITE_P(Pastas, Barras,
                         testing::Values(CasoBarra{"", '\\', "", ""},
                                         CasoBarra{"C", '\\', "C:\\", "C:"},
                                         CasoBarra{"C:\\", '\\', "C:\\", "C:"},
                                         CasoBarra{"C:\\Mídias", '\\', "C:\\Mídias\\", "C:\\Mídias"},
                                         CasoBarra{"C:\\Mídias\\", '\\', "C:\\Mídias\\", "C:\\Mídias"},
                                         CasoBarra{"/", '/', "/", "/"},
                                         CasoBarra{"/tmp", '/', "/tmp/", "/tmp"},
                                         CasoBarra{"/tmp/", '/', "/tmp/", "/tmp"},
                                         CasoBarra{"a", '/', "a/", "a"}),
                         zq::teste::NomePor(&CasoBarra::pasta));

TEST(IsPontoOuPontoPonto, SoPontoEPontoPonto) {
    EXPECT_TRUE(IsPontoOuPontoPonto("."));
    EXPECT_TRUE(IsPontoOuPontoPonto(".."));
    EXPECT_FALSE(IsPontoOuPontoPonto("..."));
    EXPECT_FALSE(IsPontoOuPontoPonto(".txt"));
}

struct CasoMascara {
    std::string nome;
    std::string mascara;
    bool combina;
};

class Mascaras : public testing::TestWithParam<CasoMascara> {};

TEST_P(Mascaras, Combina) {
    EXPECT_EQ(CombinaComMascara(GetParam().nome, GetParam().mascara), GetParam().combina)
        << GetParam().nome << " / " << GetParam().mascara;
}

// Matching ignores case, including accented letters. "*" spans any run of characters, even across
// dots, and "?" takes exactly one character. "*.*" also matches a name without a dot, such as
// "LEIAME". A mask must cover the whole name, so "*.zip" fails on "midia.zip.bak".
INSTANTIATE_TEST_SUITE_P(Curingas, Mascaras,
                         testing::Values(CasoMascara{"a.txt", "*.*", true},
                                         CasoMascara{"LEIAME", "*.*", true},
                                         CasoMascara{"abc", "a*.*", true},
                                         CasoMascara{"x.tar.gz", "*.*", true},
                                         CasoMascara{"MIDIA.ZIP", "*.zip", true},
                                         CasoMascara{"midia.zip.bak", "*.zip", false},
                                         CasoMascara{"midiazip", "*.zip", false},
                                         CasoMascara{"resumo.cfop", "*.CFOP", true},
                                         CasoMascara{"DECLARAÇÃO.TXT", "declaração.txt", true},
                                         CasoMascara{"ab", "a?", true},
                                         CasoMascara{"a", "a?", false},
                                         CasoMascara{"recibo 01.pdf", "r*0?.pdf", true},
                                         CasoMascara{"aXbXc", "a*b*c", true},
                                         CasoMascara{"aXbXd", "a*b*c", false}),
                         zq::teste::NomePor(&CasoMascara::nome));

class PastaComArquivos : public testing::Test {
protected:
    // Five files are created, three of them .zip files at different depths, and each file's
    // content is its own relative name.
    void SetUp() override {
        fs::create_directories(pasta / "sub" / "fundo");
        for (const char* nome : {"a.zip", "b.ZIP", "c.txt", "sub/d.zip", "sub/fundo/e.zip"}) {
            GravarArquivo(pasta / nome, nome);
        }
    }

    std::string Pasta() const { return Cp(pasta.Caminho()); }
    std::string Em(const std::string& nome) const { return Cp(pasta / nome); }

    PastaTeste pasta;
};

TEST_F(PastaComArquivos, ListarSoNomesOuCaminhosCompletos) {
    std::vector<std::string> nomes{"já na lista"};
    // The list is appended to: the entry already in it stays first. Upper- and lower-case
    // extensions both match.
    ListarArquivos(Pasta(), "*.zip", nomes, false, true, false);
    EXPECT_THAT(nomes, UnorderedElementsAre("já na lista", "a.zip", "b.ZIP"));
    EXPECT_EQ(nomes.front(), "já na lista");

    std::vector<std::string> caminhos;
    // With the fourth argument true, full paths come back, and a folder given with a trailing
    // separator is accepted.
    ListarArquivos(IncluirBarra(Pasta()), "*.zip", caminhos, true, true, false);
    EXPECT_THAT(caminhos, UnorderedElementsAre(Em("a.zip"), Em("b.ZIP")));
}

TEST_F(PastaComArquivos, ListarRecursivoPoeSubpastasAntes) {
    std::vector<std::string> lista;
    // The recursive listing returns full paths even with the fourth argument false. The deepest
    // subfolder's files come first, then sub, then the top level in no fixed order.
    ListarArquivos(Pasta(), "*.zip", lista, false, true, true);
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_THAT(std::vector(lista.begin(), lista.begin() + 2),
                ElementsAre(Em("sub/fundo/e.zip"), Em("sub/d.zip")));
    EXPECT_THAT(std::vector(lista.begin() + 2, lista.end()), UnorderedElementsAre(Em("a.zip"), Em("b.ZIP")));
}

TEST_F(PastaComArquivos, PastaInexistente) {
    const std::string ausente = Em("ausente");
    std::vector<std::string> lista;
    // The two calls on a missing folder with no trailing separator leave the list empty and raise
    // nothing.
    EXPECT_NO_THROW(ListarArquivos(ausente, "*.*", lista, true, false, true));
    EXPECT_TRUE(lista.empty());
    EXPECT_NO_THROW(ApagarPasta(ausente, false));

    // Both calls, given the missing folder with a trailing separator, must throw EArquivo. The
    // message names the folder without that separator.
    for (const auto& chamada : std::vector<std::function<void()>>{
             [&] { ListarArquivos(ausente + kBarraPasta, "*.*", lista, true, true, false); },
             [&] { ApagarPasta(ausente + kBarraPasta, true); }}) {
        try {
            chamada();
            ADD_FAILURE() << "sem exceção";
        } catch (const EArquivo& erro) {
            EXPECT_EQ(std::string(erro.what()), "Diretório inexistente:\r" + ausente);
        }
    }
}

struct CasoApagar {
    std::vector<std::string> arquivos;
    std::string mascara;
    bool resultado;
    std::vector<std::string> restantes;
};

class ApagarArquivosCasos : public testing::TestWithParam<CasoApagar> {};

// A subfolder is created to show that deleting files leaves folders in place.
TEST_P(ApagarArquivosCasos, ApagaOsQueCombinam) {
    PastaTeste pasta;
    fs::create_directory(pasta / "subpasta");
    for (const auto& nome : GetParam().arquivos) GravarArquivo(pasta / nome, "x");

    EXPECT_EQ(ApagarArquivos(Cp(pasta.Caminho()), GetParam().mascara), GetParam().resultado);

    std::vector<std::string> restantes;
    ListarArquivos(Cp(pasta.Caminho()), "*.*", restantes, false, true, false);
    EXPECT_THAT(restantes, testing::UnorderedElementsAreArray(GetParam().restantes));
    EXPECT_TRUE(fs::is_directory(pasta / "subpasta"));
}

// Matching files are deleted whatever the case of their extension, and files that do not match are
// kept. The expected return values differ between cases as listed.
INSTANTIATE_TEST_SUITE_P(
    Mascaras, ApagarArquivosCasos,
    testing::Values(CasoApagar{{"a.cfop", "b.CFOP", "decl.txt"}, "*.cfop", false, {"decl.txt"}},
                    CasoApagar{{"a.cfop", "b.cfop"}, "*.cfop", true, {}},
                    CasoApagar{{"decl.txt"}, "*.cfop", true, {"decl.txt"}},
                    CasoApagar{{}, "*.*", true, {}},
                    CasoApagar{{"Validacao.resumo", "decl.txt"}, "*.*", true, {}}),
                         zq::teste::NomePor(&CasoApagar::mascara));

// A folder that does not exist counts as having nothing to delete, so the call returns true.
TEST(ApagarArquivos, PastaInexistenteNaoTemNadaAApagar) { EXPECT_TRUE(ApagarArquivos("/nao/existe/zq", "*.*")); }

TEST_F(PastaComArquivos, ApagarPastaNaoDeixaNada) {
    ApagarPasta(Pasta(), true);
    EXPECT_FALSE(fs::exists(pasta.Caminho()));
}

// The working folder and the link inside it disappear, but the content of the folder the link
// points to is untouched.
TEST(ApagarPasta, PastaLigadaNaoEEsvaziada) {
    PastaTeste pasta;
    fs::create_directories(pasta / "alheia");
    GravarArquivo(pasta / "alheia" / "guardar.txt", "x");
    fs::create_directories(pasta / "trabalho");
    fs::create_directory_symlink(pasta / "alheia", pasta / "trabalho" / "ligacao");

    ApagarPasta(Cp(pasta / "trabalho"), true);

    EXPECT_FALSE(fs::exists(pasta / "trabalho"));
    EXPECT_EQ(LerArquivo(pasta / "alheia" / "guardar.txt"), "x");
}

struct CasoNomeLivre {
    int ocupados;
    std::string esperado;
};

class NomeLivreCasos : public testing::TestWithParam<CasoNomeLivre> {};

TEST_P(NomeLivreCasos, PrimeiroNumeroSemArquivo) {
    PastaTeste pasta;
    // NomeLivre fills the printf-style number with 0, 1, 2 and so on, and returns the first name
    // with no entry in the folder.
    const std::string formato = "2015-12_123456789_31_%.2d.txt";
    for (int i = 0; i < GetParam().ocupados; ++i) {
        char nome[64];
        std::snprintf(nome, sizeof nome, "2015-12_123456789_31_%02d.txt", i);
        GravarArquivo(pasta / nome, "");
    }
    EXPECT_EQ(NomeLivre(Cp(pasta.Caminho()), formato), GetParam().esperado);
}

// With 00 to 99 taken, the next free number is 100. "%.2d" sets a minimum of two digits, so it
// prints three here.
INSTANTIATE_TEST_SUITE_P(Ocupacao, NomeLivreCasos,
                         testing::Values(CasoNomeLivre{0, "2015-12_123456789_31_00.txt"},
                                         CasoNomeLivre{2, "2015-12_123456789_31_02.txt"},
                                         CasoNomeLivre{100, "2015-12_123456789_31_100.txt"}),
                         zq::teste::NomePor(&CasoNomeLivre::ocupados));

TEST(NomeLivre, PastaComOMesmoNomeOcupaONome) {
    PastaTeste pasta;
    // A folder with that name also counts as taken.
    fs::create_directory(pasta / "x_00.txt");
    EXPECT_EQ(NomeLivre(Cp(pasta.Caminho()), "x_%.2d.txt"), "x_01.txt");
}

TEST(NomeLivre, PadraoSemNumeroOcupadoFalhaEmVezDeRepetir) {
    PastaTeste pasta;
    GravarArquivo(pasta / "fixo.txt", "");
    // A pattern without a number yields the same name on every try, so a taken name throws
    // EArquivo.
    EXPECT_THROW(NomeLivre(Cp(pasta.Caminho()), "fixo.txt"), EArquivo);
}

// The temporary file sits next to the destination. When the object is destroyed without Confirmar,
// the old content stays. After Confirmar, the new content replaces it, and in both cases the
// folder ends with only the destination file.
TEST(GravacaoSegura, SoApareceNoDestinoQuandoConfirmada) {
    PastaTeste pasta;
    const fs::path destino = pasta / "dados.txt";
    GravarArquivo(destino, "antigo");
    {
        TGravacaoSegura abandonada(Cp(destino));
        GravarArquivo(abandonada.Temporario(), "pela metade");
    }
    EXPECT_EQ(LerArquivo(destino), "antigo");
    {
        TGravacaoSegura gravacao(Cp(destino));
        EXPECT_EQ(gravacao.Temporario().parent_path(), pasta.Caminho());
        GravarArquivo(gravacao.Temporario(), "novo");
        gravacao.Confirmar();
    }
    EXPECT_EQ(LerArquivo(destino), "novo");
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()), 1);
}

// The constructor accepts a destination in a missing folder. It is Confirmar that throws EArquivo,
// with a message quoting the destination path.
TEST(GravacaoSegura, DestinoEmPastaInexistenteFalhaComMensagem) {
    PastaTeste pasta;
    const std::string destino = Cp(pasta / "ausente" / "dados.txt");
    TGravacaoSegura gravacao(destino);
    try {
        gravacao.Confirmar();
        FAIL() << "sem exceção";
    } catch (const EArquivo& erro) {
        EXPECT_EQ(std::string(erro.what()), "Não foi possível gravar o arquivo '" + destino + "'.");
    }
}

}  // namespace
}  // namespace zq
