// The deployment of the post-validation library into the national validator's folder, and its start.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/Plataforma.h"
#include "platform/Relogio.h"
#include "selection/Mensagens.h"
#include "selection/validador/ProgramaValidadorSintegra.h"
#include "support/PastaTeste.h"
#include "support/PlataformaTeste.h"
#include "support/UsuarioComum.h"

namespace zq {
namespace {

namespace fs = std::filesystem;
using namespace zq::teste;

// Registrar appends the year and ".exe" to this key, e.g. "…ValidadorSintegra2018.exe".
const std::string kChave = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ValidadorSintegra";

// Gives 12:00 UTC on that day of March 2018, used as a file modification time. The same dia gives
// equal times, and the tests compare the times of their files.
fs::file_time_type Em(int dia) {
    return std::chrono::file_clock::from_sys(std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{2018} / 3 / dia}} +
                                             std::chrono::hours{12});
}

// Registers itself as the message-box sink while it lives and records each text converted from
// CP1252 to UTF-8. Copying is deleted because a copy's destructor would reset the sink to nullptr.
class CaixasGravadas final : public TCaixasMensagem {
public:
    CaixasGravadas() { DefinirCaixas(this); }
    ~CaixasGravadas() override { DefinirCaixas(nullptr); }
    CaixasGravadas(const CaixasGravadas&) = delete;
    CaixasGravadas& operator=(const CaixasGravadas&) = delete;
    void Informacao(const std::string& texto) override { informacoes.push_back(Cp1252ParaUtf8(texto)); }
    void Erro(const std::string& texto) override { erros.push_back(Cp1252ParaUtf8(texto)); }

    std::vector<std::string> informacoes;
    std::vector<std::string> erros;
};

// The program's folder with its library of 04/03/2018, a registry of its own and today at 15/06/2018.
class Implantacao : public testing::Test {
protected:
    // TZ is set to UTC so that Em() dates print as 04/03/2018. ZQ_REGISTRO makes the registry come
    // from the test's file, and today is fixed at 15/06/2018, so the current year is 2018. The
    // program's own library is dated day 4.
    Implantacao() : plataforma_(programa_.Caminho(), programa_ / "ValidadorXraZQ") {
        setenv("TZ", "UTC", 1);
        tzset();
        setenv("ZQ_REGISTRO", (registro_ / "registro.reg").c_str(), 1);
        FixarHoje(std::chrono::year{2018} / 6 / 15);
        GravarArquivo(Dll(programa_.Caminho()), "biblioteca nova");
        fs::last_write_time(Dll(programa_.Caminho()), Em(4));
    }
    // Undoes the registry variable and the fixed date. TZ stays UTC.
    ~Implantacao() override {
        unsetenv("ZQ_REGISTRO");
        FixarHoje(std::nullopt);
    }

    static fs::path Dll(const fs::path& pasta) { return pasta / NomeDllPosValidacao(); }

    // A validator installed in a folder of its own, with or without a library there.
    fs::path Validador(const std::string& nome, const std::string& dll = "", int dia = 0) {
        const fs::path pasta = instalacoes_ / nome;
        fs::create_directories(pasta);
        GravarArquivo(pasta / "ValidadorSintegra", "#!/bin/sh\nexit 7\n");
        fs::permissions(pasta / "ValidadorSintegra", fs::perms::owner_all);
        if (!dll.empty()) {
            GravarArquivo(Dll(pasta), dll);
            fs::last_write_time(Dll(pasta), Em(dia));
        }
        return pasta / "ValidadorSintegra";
    }

    // Writes a registry file made of a comment line, then one section per entry whose default
    // value "@" is the path.
    void Registrar(const std::vector<std::pair<int, fs::path>>& entradas) {
        std::string texto = "; registro de teste\n";
        for (const auto& [ano, caminho] : entradas) {
            texto += "[" + kChave + std::to_string(ano) + ".exe]\n@=\"" + caminho.string() + "\"\n";
        }
        GravarArquivo(registro_ / "registro.reg", texto);
    }

    PastaTeste programa_;
    PastaTeste instalacoes_;
    PastaTeste registro_;
    PlataformaTeste plataforma_;
    CaixasGravadas caixas_;
};

// Equal dates: the library there stays, with no message, and CaminhoDll still names the program's
// own library.
TEST_F(Implantacao, MesmaDataHoraNaoCopiaNemAvisa) {
    const fs::path validador = Validador("v", "biblioteca antiga", 4);
    const TProgramaValidadorSintegra programa(validador.string());
    EXPECT_EQ(LerArquivo(Dll(validador.parent_path())), "biblioteca antiga");
    EXPECT_TRUE(caixas_.informacoes.empty());
    EXPECT_EQ(programa.CaminhoValidador(), validador.string());
    EXPECT_EQ(programa.CaminhoDll(), Dll(programa_.Caminho()).string());
}

// A newer library in the validator's folder is kept.
TEST_F(Implantacao, DestinoMaisNovoNaoESubstituido) {
    const fs::path validador = Validador("v", "biblioteca do futuro", 5);
    const TProgramaValidadorSintegra programa(validador.string());
    EXPECT_EQ(LerArquivo(Dll(validador.parent_path())), "biblioteca do futuro");
    EXPECT_TRUE(caixas_.informacoes.empty());
}

// A missing library is copied with its original time, followed by one message. Its lines are
// separated by "\r" and report the previous library as not found and the new library's version and
// date.
TEST_F(Implantacao, DestinoAusenteECopiadoComSuaDataHora) {
    const fs::path validador = Validador("v");
    const TProgramaValidadorSintegra programa(validador.string());
    EXPECT_EQ(LerArquivo(Dll(validador.parent_path())), "biblioteca nova");
    EXPECT_EQ(fs::last_write_time(Dll(validador.parent_path())), Em(4));
    ASSERT_EQ(caixas_.informacoes.size(), 1u);
    EXPECT_EQ(caixas_.informacoes[0], "Atualização da DLL de pós-validação do 'Validador Sintegra'.\r\r"
                                      "     Pasta da atualização: '" + validador.parent_path().string() + "'\r"
                                      "     DLL anterior: < NÃO localizada >\r"
                                      "     DLL atualizada: Versão: 1.0.0.0 - Data: 04/03/2018");
}

// An older library (day 2) is replaced, and the message gives the old one's date.
TEST_F(Implantacao, DestinoMaisAntigoESubstituidoEAvisaAVersaoAnterior) {
    const fs::path validador = Validador("v", "biblioteca antiga", 2);
    const TProgramaValidadorSintegra programa(validador.string());
    EXPECT_EQ(LerArquivo(Dll(validador.parent_path())), "biblioteca nova");
    ASSERT_EQ(caixas_.informacoes.size(), 1u);
    EXPECT_NE(caixas_.informacoes[0].find("     DLL anterior: Versão: 1.0.0.0 - Data: 02/03/2018\r"), std::string::npos)
        << caixas_.informacoes[0];
}

// Without its package beside the host every critique fails, so the package goes with the library.
TEST_F(Implantacao, PacoteDeReferenciaVaiComABiblioteca) {
    struct Caso {
        const char* nome;
        bool nossoPacote;
        int diaNosso;
        const char* pacoteLa;  // nullptr: none there
        int diaLa;
        const char* esperadoLa;  // nullptr: none there afterwards
    };
    // Cases: our package dated day 4 against theirs absent, older, equal or newer. Then no package
    // of ours with theirs dated day 2, and no package on either side.
    const Caso casos[] = {
        {"ausenteLa", true, 4, nullptr, 0, "pacote novo"},
        {"maisAntigoLa", true, 4, "pacote antigo", 2, "pacote novo"},
        {"mesmaDataLa", true, 4, "pacote de lá", 4, "pacote de lá"},
        {"maisNovoLa", true, 4, "pacote do futuro", 5, "pacote do futuro"},
        {"semPacoteNoPrograma", false, 0, "pacote de lá", 2, "pacote de lá"},
        {"nenhumPacote", false, 0, nullptr, 0, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const fs::path nosso = programa_ / "Morvanta.cri";
        // Our package is removed at every pass, so one case's package never carries into the next.
        fs::remove(nosso);
        if (caso.nossoPacote) {
            GravarArquivo(nosso, "pacote novo");
            fs::last_write_time(nosso, Em(caso.diaNosso));
        }
        // The library there is as new as ours: the package alone decides.
        const fs::path validador = Validador(caso.nome, "biblioteca nova", 4);
        const fs::path la = validador.parent_path() / "Morvanta.cri";
        if (caso.pacoteLa) {
            GravarArquivo(la, caso.pacoteLa);
            fs::last_write_time(la, Em(caso.diaLa));
        }
        const TProgramaValidadorSintegra programa(validador.string());
        if (caso.esperadoLa) {
            EXPECT_EQ(LerArquivo(la), caso.esperadoLa);
        } else {
            EXPECT_FALSE(fs::exists(la));
        }
        // Copying only the package shows no information message in any case.
        EXPECT_TRUE(caixas_.informacoes.empty());
    }
}

// Sorted so that two listings compare equal regardless of directory order.
std::vector<std::string> Conteudo(const fs::path& pasta) {
    std::vector<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(pasta)) nomes.push_back(entrada.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// A validator folder the user may not write into: its older library and package stay as they were, nothing of
// ours is left there, and the user reads where, why and what to do, once however often the window is activated.
TEST_F(Implantacao, PastaSemPermissaoFicaComoEstavaEAvisaUmaVez) {
    GravarArquivo(programa_ / "Morvanta.cri", "pacote novo");
    fs::last_write_time(programa_ / "Morvanta.cri", Em(4));
    const fs::path validador = Validador("protegido", "biblioteca antiga", 2);
    const fs::path pasta = validador.parent_path();
    GravarArquivo(pasta / "Morvanta.cri", "pacote antigo");
    fs::last_write_time(pasta / "Morvanta.cri", Em(2));
    const std::vector<std::string> antes = Conteudo(pasta);
    // Owner has full rights; group and others can read and enter. The validator's folder also
    // loses owner write, so nothing can be created or renamed in it.
    const auto leitura = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(programa_.Caminho(), leitura);
    fs::permissions(instalacoes_.Caminho(), leitura);
    fs::permissions(pasta, leitura & ~fs::perms::owner_write);

    const std::string caixas = ComoUsuarioComum([&] {
        // Three activations in a row must give a single error and no information message.
        for (int ativacao = 0; ativacao < 3; ++ativacao) TProgramaValidadorSintegra programa(validador.string());
        // The returned text is the number of information messages, then each error on its own
        // line.
        std::string texto = std::to_string(caixas_.informacoes.size());
        for (const auto& erro : caixas_.erros) texto += "\n" + erro;
        return texto;
    });
    // Owner rights are restored once the run is over, before the folder's contents are checked.
    fs::permissions(pasta, fs::perms::owner_all);

    EXPECT_EQ(caixas, "0\nNão foi possível atualizar a DLL de pós-validação na pasta do 'Validador Sintegra': '" +
                          pasta.string() + "'.\r\rArquivo: '" + NomeDllPosValidacao() +
                          "'\rO usuário não tem permissão para gravar nessa pasta, ou o arquivo está em uso pelo "
                          "'Validador Sintegra'.\r\rNada foi alterado nessa pasta. Feche o 'Validador Sintegra', se "
                          "estiver aberto, e tente novamente. Se o erro continuar, execute o 'Validador XRA-ZQ' uma vez "
                          "como administrador, ou peça ao responsável pelo computador que copie '" +
                          NomeDllPosValidacao() + "' e 'Morvanta.cri' da pasta '" + programa_.Caminho().string() +
                          "' para a pasta do 'Validador Sintegra'.");
    // The folder's listing is unchanged: no temporary or copied file stayed.
    EXPECT_EQ(Conteudo(pasta), antes);
    EXPECT_EQ(LerArquivo(Dll(pasta)), "biblioteca antiga");
    EXPECT_EQ(LerArquivo(pasta / "Morvanta.cri"), "pacote antigo");
}

// Both copies are made before either is put in place: a library that cannot be replaced (here a folder in its
// name) keeps the newer package out too, and no temporary file stays.
TEST_F(Implantacao, BibliotecaQueNaoPodeSerSubstituidaNaoDeixaOPacoteMeioImplantado) {
    GravarArquivo(programa_ / "Morvanta.cri", "pacote novo");
    fs::last_write_time(programa_ / "Morvanta.cri", Em(4));
    const fs::path validador = Validador("ocupado");
    const fs::path pasta = validador.parent_path();
    // A non-empty directory stands where the library file goes, and its day-2 date makes the
    // library look older, so replacement is attempted and fails.
    fs::create_directories(Dll(pasta) / "em-uso");
    fs::last_write_time(Dll(pasta), Em(2));
    GravarArquivo(pasta / "Morvanta.cri", "pacote antigo");
    fs::last_write_time(pasta / "Morvanta.cri", Em(2));
    const std::vector<std::string> antes = Conteudo(pasta);

    const TProgramaValidadorSintegra programa(validador.string());
    EXPECT_EQ(Conteudo(pasta), antes);
    EXPECT_EQ(LerArquivo(pasta / "Morvanta.cri"), "pacote antigo");
    ASSERT_EQ(caixas_.erros.size(), 1u);
    EXPECT_NE(caixas_.erros[0].find("Nada foi alterado nessa pasta."), std::string::npos) << caixas_.erros[0];
    EXPECT_TRUE(caixas_.informacoes.empty());
    // The program goes on: the validator stays configured for its start.
    EXPECT_EQ(programa.CaminhoValidador(), validador.string());
}

TEST_F(Implantacao, RegistroDoAnoCorrenteApontandoArquivoApagado) {
    const fs::path morto = instalacoes_ / "apagado" / "ValidadorSintegra";
    Registrar({{2018, morto}});
    // An empty configured path with a 2018 entry takes the registry's path even though the file is
    // gone, and creates nothing there.
    const TProgramaValidadorSintegra programa("");
    EXPECT_EQ(programa.CaminhoValidador(), morto.string());
    EXPECT_FALSE(fs::exists(instalacoes_ / "apagado"));
    EXPECT_TRUE(caixas_.informacoes.empty());
}

TEST_F(Implantacao, RegistroDosDoisAnosImplantaNosDoisEFicaComOCorrente) {
    const fs::path anterior = Validador("2017");
    const fs::path corrente = Validador("2018");
    // Entries exist for 2018, 2017 and 2016, and the configured path does not exist. Deployment
    // goes into 2018 and 2017 only, with one message each, and the 2018 path is kept.
    Registrar({{2018, corrente}, {2017, anterior}, {2016, Validador("2016")}});
    const TProgramaValidadorSintegra programa(CaminhoCp1252(instalacoes_ / "desinstalado"));
    EXPECT_EQ(programa.CaminhoValidador(), corrente.string());
    EXPECT_TRUE(fs::exists(Dll(anterior.parent_path())));
    EXPECT_TRUE(fs::exists(Dll(corrente.parent_path())));
    EXPECT_FALSE(fs::exists(Dll(instalacoes_ / "2016")));
    EXPECT_EQ(caixas_.informacoes.size(), 2u);
}

TEST_F(Implantacao, ValidadorNaoInstaladoFicaComoConfigurado) {
    // An absent path with no registry file stays as configured, with no message.
    const TProgramaValidadorSintegra programa("/opt/nenhum/ValidadorSintegra2018");
    EXPECT_EQ(programa.CaminhoValidador(), "/opt/nenhum/ValidadorSintegra2018");
    EXPECT_TRUE(caixas_.informacoes.empty());
    EXPECT_TRUE(caixas_.erros.empty());
}

// With no library in the program's folder, CaminhoDll is empty, nothing is copied, and exactly one
// error names the file.
TEST_F(Implantacao, BibliotecaAusenteNaPastaDoPrograma) {
    fs::remove(Dll(programa_.Caminho()));
    const fs::path validador = Validador("v");
    const TProgramaValidadorSintegra programa(validador.string());
    EXPECT_EQ(programa.CaminhoDll(), "");
    EXPECT_FALSE(fs::exists(Dll(validador.parent_path())));
    EXPECT_EQ(caixas_.erros, std::vector<std::string>{
                                 "DLL de pós-validação Sintegra não localizada na pasta do 'Validador XRA-ZQ': '" +
                                 NomeDllPosValidacao() + "'.\r\rReinstale o 'Validador XRA-ZQ' e tente novamente."});
}

// Executar deploys into the given validator's folder, runs it, waits for it and returns its exit
// status, 7 here. A path that does not exist gives -1.
TEST_F(Implantacao, ExecutarImplantaEsperaEDevolveOCodigoDeSaida) {
    const fs::path validador = Validador("v");
    TProgramaValidadorSintegra programa("");
    EXPECT_EQ(programa.Executar(validador.string()), 7);
    EXPECT_TRUE(fs::exists(Dll(validador.parent_path())));
    EXPECT_EQ(programa.Executar(CaminhoCp1252(instalacoes_ / "nao-existe")), -1);
}

}  // namespace
}  // namespace zq
