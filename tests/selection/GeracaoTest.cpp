// The virtual-office file of the selection.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/Cp1252.h"
#include "selection/Declaracoes.h"
#include "selection/Xrazq.h"
#include "selection/transmissao/ArquivoGimAtf.h"

namespace zq {
namespace {

namespace fs = std::filesystem;
using namespace zq::teste;

// An independent reader: checks the CRC-32, prints the version digits and the ZIP size, and writes every
// entry, decrypted with the virtual-office password, into the folder.
const char* const kLeitorPython = R"(
import io, struct, sys, zipfile, zlib
dados = open(sys.argv[1], 'rb').read()
assert struct.unpack('<I', dados[:4])[0] == zlib.crc32(dados[4:]), 'CRC'
tamanho = struct.unpack('<i', dados[8:12])[0]
assert tamanho == len(dados) - 12, 'tamanho'
print(dados[4:8].decode('ascii'))
with zipfile.ZipFile(io.BytesIO(dados[12:])) as arquivo:
    for nome in arquivo.namelist():
        open(sys.argv[2] + '/' + nome, 'wb').write(arquivo.read(nome, pwd=b'K37WtpqN%&9'))
)";

// Runs kLeitorPython with python3 through the shell and captures its standard output in a file
// inside a scratch folder. It returns "<falhou>" on any non-zero status, such as a failed assert
// or a missing python3; otherwise it returns the printed text, e.g. "1000\n".
std::string LerComPython(const fs::path& atfgim, const fs::path& pasta) {
    PastaTeste roteiro;
    GravarArquivo(roteiro / "leitor.py", kLeitorPython);
    // Each path is quoted with Aspas, because the command line is passed to the shell.
    const std::string comando = "python3 " + Aspas((roteiro / "leitor.py").string()) + " " + Aspas(atfgim.string()) +
                                " " + Aspas(pasta.string()) + " >" + Aspas((roteiro / "saida").string());
    if (std::system(comando.c_str()) != 0) return "<falhou>";
    return LerArquivo(roteiro / "saida");
}

class Geracao : public testing::Test {
protected:
    // Writes a media ZIP into midias_ whose TXT is the declaration's bytes.
    void Incluir(const std::string& nome, const DeclaracaoTeste& declaracao) {
        MidiaTeste midia;
        midia.txt = declaracao.Bytes();
        GravarMidia(midias_ / nome, midia);
    }

    PastaTeste midias_;
    PastaTeste saida_;
    PastaTeste temporaria_;
};

// Two media are for 2015-12 with the same registration number (one normal, one with finalidade
// '2'), and one is for 2015-11. Selecting 2015-12 must keep exactly two TXTs, so the name ends in
// _00002.
TEST_F(Geracao, ArquivoDaSelecaoLidoPorOutroLeitorGuardaCadaTxtByteAByte) {
    const DeclaracaoTeste normal{.inscricao = "161111110", .periodo = "201512"};
    const DeclaracaoTeste retificadora{.inscricao = "161111110", .periodo = "201512", .finalidade = '2'};
    Incluir("a.zip", normal);
    Incluir("b.zip", retificadora);
    Incluir("c.zip", {.inscricao = "162222220", .periodo = "201511"});

    const ExecucaoXrazq execucao = Xrazq({"gerar", midias_.Caminho().string(), (saida_ / "nova").string(), "--periodo",
                                         "2015-12"},
                                        temporaria_.Caminho());
    ASSERT_EQ(execucao.resultado, 0) << execucao.erros;
    EXPECT_THAT(execucao.saida, testing::MatchesRegex((saida_ / "nova").string() +
                                                      "/Gim_Coletoria_[0-9]{8}-[0-9]{6}_00002\\.atfgim\n"));
    // The path is standard output without its trailing newline.
    const fs::path atfgim = execucao.saida.substr(0, execucao.saida.size() - 1);

    PastaTeste lidos;
    EXPECT_EQ(LerComPython(atfgim, lidos.Caminho()), "1000\n");
    // Each TXT inside the archive must equal the declaration's bytes, under names that differ
    // between the normal and the amending declaration.
    EXPECT_EQ(LerArquivo(lidos / "2015-12_161111110_31_00.txt"), normal.Bytes());
    EXPECT_EQ(LerArquivo(lidos / "2015-12_161111110_32_00.txt"), retificadora.Bytes());
    // Only two entries are present: the 2015-11 declaration was left out.
    EXPECT_EQ(std::distance(fs::directory_iterator(lidos.Caminho()), fs::directory_iterator()), 2);
    // Nothing is left in the temporary folder after the run.
    EXPECT_TRUE(fs::is_empty(temporaria_.Caminho()));
}

// The upload file's name at each second from now on, in UTC as the runs of Xrazq() see it.
std::vector<std::string> NomesDosProximosSegundos(int segundos, int quantidade) {
    using namespace std::chrono;
    // The current UTC instant is taken as a local_seconds value, so the names are formatted from
    // UTC fields.
    const auto agora = local_seconds{floor<seconds>(system_clock::now()).time_since_epoch()};
    std::vector<std::string> nomes;
    // One name per second, for offsets 0 through segundos-1, each with the given count.
    for (int i = 0; i < segundos; ++i) nomes.push_back(NomeArquivoColetoria("Gim", quantidade, agora + seconds{i}));
    return nomes;
}

// Files already in the folder under the names of this second and the next ones are never replaced: each run
// takes the next free second, also when several race for it.
TEST_F(Geracao, NomeJaUsadoNuncaESubstituidoNemEntreExecucoesSimultaneas) {
    Incluir("a.zip", {.inscricao = "161111110", .periodo = "201512"});
    // Thirty names with count 1 are occupied, the same count each single-declaration run uses. The
    // runs therefore have to move past these seconds.
    const std::vector<std::string> ocupados = NomesDosProximosSegundos(30, 1);
    for (const auto& nome : ocupados) GravarArquivo(saida_ / nome, "arquivo de outro cliente");

    constexpr int kExecucoes = 4;
    // Sized before the threads start, so each thread writes its own element and the vector never
    // reallocates while they run.
    std::vector<ExecucaoXrazq> execucoes(kExecucoes);
    {
        // jthread joins when it is destroyed, so all four runs have finished when this block
        // closes.
        std::vector<std::jthread> simultaneas;
        for (auto& execucao : execucoes) {
            simultaneas.emplace_back([&] {
                execucao = Xrazq({"gerar", midias_.Caminho().string(), saida_.Caminho().string(), "--periodo", "2015-12"},
                                 temporaria_.Caminho());
            });
        }
    }
    // A fifth run starts only after the four concurrent runs have ended.
    const ExecucaoXrazq seguinte = Xrazq(
        {"gerar", midias_.Caminho().string(), saida_.Caminho().string(), "--periodo", "2015-12"}, temporaria_.Caminho());
    execucoes.push_back(seguinte);

    std::set<std::string> caminhos;
    for (const auto& execucao : execucoes) {
        ASSERT_EQ(execucao.resultado, 0) << execucao.erros;
        EXPECT_THAT(execucao.saida, testing::MatchesRegex(saida_.Caminho().string() +
                                                          "/Gim_Coletoria_[0-9]{8}-[0-9]{6}_00001\\.atfgim\n"));
        const std::string caminho = execucao.saida.substr(0, execucao.saida.size() - 1);
        caminhos.insert(caminho);
        PastaTeste lidos;
        EXPECT_EQ(LerComPython(caminho, lidos.Caminho()), "1000\n") << caminho;
    }
    // Each run produced a different file.
    EXPECT_EQ(caminhos.size(), execucoes.size());  // one file each
    // None of the occupied files was overwritten, and no run reported one of their names.
    for (const auto& nome : ocupados) {
        EXPECT_EQ(LerArquivo(saida_ / nome), "arquivo de outro cliente") << nome;
        EXPECT_EQ(caminhos.count((saida_ / nome).string()), 0u) << nome;
    }
    // The folder holds the 30 occupied files plus exactly one file per run.
    EXPECT_EQ(std::distance(fs::directory_iterator(saida_.Caminho()), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(ocupados.size() + execucoes.size()));  // no temporary file left
}

// --tipo da gives the DA_ prefix instead of Gim_. The count is still one.
TEST_F(Geracao, DadosAnuaisTemOPrefixoDA) {
    Incluir("a.zip", {.periodo = "201501", .regime = Regime::DadosAnuais});
    const ExecucaoXrazq execucao =
        Xrazq({"gerar", midias_.Caminho().string(), saida_.Caminho().string(), "--tipo", "da", "--periodo", "2015"},
              temporaria_.Caminho());
    ASSERT_EQ(execucao.resultado, 0) << execucao.erros;
    EXPECT_THAT(execucao.saida, testing::HasSubstr("/DA_Coletoria_"));
    EXPECT_THAT(execucao.saida, testing::EndsWith("_00001.atfgim\n"));
}

// A period with no declaration exits with 1 and this message, and leaves the output and temporary
// folders empty.
TEST_F(Geracao, SelecaoVaziaNaoGeraArquivo) {
    Incluir("a.zip", {});
    const ExecucaoXrazq execucao = Xrazq(
        {"gerar", midias_.Caminho().string(), saida_.Caminho().string(), "--periodo", "2016-01"}, temporaria_.Caminho());
    EXPECT_EQ(execucao.resultado, 1);
    EXPECT_EQ(execucao.erros, "Nenhum arquivo TXT recuperado para geração!\n");
    EXPECT_TRUE(fs::is_empty(saida_.Caminho()));
    EXPECT_TRUE(fs::is_empty(temporaria_.Caminho()));
}

TEST(ArquivoGimAtf, DigitosDaVersaoENome) {
    EXPECT_EQ(DigitosVersao("2.1.4.9"), "2149");
    EXPECT_EQ(DigitosVersao("10.2.3.4"), "1023");
    const auto agora = std::chrono::local_days{std::chrono::year{2018} / 1 / 5} + std::chrono::hours{9} +
                       std::chrono::minutes{7} + std::chrono::seconds{3};
    // Local time 2018-01-05 09:07:03 gives "20180105-090703", and the count 12 is zero-padded to
    // "00012".
    EXPECT_EQ(NomeArquivoColetoria("Gim", 12, agora), "Gim_Coletoria_20180105-090703_00012.atfgim");
}

// The version digits go into bytes 4 to 7. The temporary files are removed whether the call
// succeeds or not, and a missing TXT throws Excecao without leaving the output file.
TEST(ArquivoGimAtf, VersaoNosBytesQuatroASeteEFalhaSemDeixarArquivos) {
    PastaTeste trabalho;
    PastaTeste txts;
    GravarArquivo(txts / "a.txt", "conteudo");
    const std::string saida = CaminhoCp1252(trabalho / "saida" / "x.atfgim");
    GeraArquivoGimAtf({CaminhoCp1252(txts / "a.txt")}, kSenhaGimAtf, "2149", CaminhoCp1252(trabalho.Caminho()), saida);
    EXPECT_EQ(LerArquivo(CaminhoNativo(saida)).substr(4, 4), "2149");
    EXPECT_FALSE(fs::exists(trabalho / "GimAtf.temp"));
    EXPECT_FALSE(fs::exists(trabalho / "Zip" / "ZipGimAtf.temp"));

    const std::string outra = CaminhoCp1252(trabalho / "saida" / "y.atfgim");
    EXPECT_THROW(GeraArquivoGimAtf({CaminhoCp1252(txts / "nao-existe.txt")}, kSenhaGimAtf, "2149",
                                   CaminhoCp1252(trabalho.Caminho()), outra),
                 Excecao);
    EXPECT_FALSE(fs::exists(CaminhoNativo(outra)));
    EXPECT_FALSE(fs::exists(trabalho / "GimAtf.temp"));
    EXPECT_FALSE(fs::exists(trabalho / "Zip" / "ZipGimAtf.temp"));
}

}  // namespace
}  // namespace zq
