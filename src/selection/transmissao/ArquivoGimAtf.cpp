/*
 * Builds the virtual-office output file and chooses its name. GeraArquivoGimAtf zips the TXTs with
 * a password inside the work folder. It then writes a stream of four version characters, the ZIP's
 * size as a 32-bit integer and the ZIP's bytes, and saves that at the destination with a CRC-32
 * through TFileStreamCrc32. Before that, TReservaArquivoColetoria claims a free name for the
 * destination by creating the file exclusively, and it removes the empty file unless the caller
 * confirms it.
 */
#include "selection/transmissao/ArquivoGimAtf.h"

#include <filesystem>
#include <limits>

#include "platform/ArquivoNovo.h"
#include "platform/Plataforma.h"
#include "record-model/arquivos/Arquivos.h"
#include "record-model/arquivos/MotivoSistema.h"
#include "record-model/arquivos/Zip.h"
#include "record-model/comum/Excecao.h"
#include "record-model/comum/Formatador.h"
#include "selection/transmissao/FileStreamCrc32.h"

namespace zq {
namespace fs = std::filesystem;

namespace {

// Removes the file when the scope ends, whatever happened.
class ArquivoTemporario {
public:
    // Removing at construction as well clears a leftover file of an earlier run, so each use
    // starts with the file absent.
    explicit ArquivoTemporario(std::string caminho) : caminho_(std::move(caminho)) { Remover(); }
    ~ArquivoTemporario() { Remover(); }
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;
    const std::string& Caminho() const { return caminho_; }

private:
    void Remover() const {
        std::error_code erro;
        fs::remove(CaminhoNativo(caminho_), erro);
    }
    std::string caminho_;
};

}  // namespace

std::string DigitosVersao(const std::string& versao) {
    std::string digitos;
    for (char c : versao) {
        if (c != '.') digitos += c;
    }
    return digitos.substr(0, 4);
}

std::string NomeArquivoColetoria(const std::string& prefixo, int quantidade, std::chrono::local_seconds agora) {
    using namespace std::chrono;
    const auto dia = floor<days>(agora);
    const year_month_day data{dia};
    // The time of day is what remains after the day's start, split into hours, minutes and
    // seconds; a count of 42 is written as "00042".
    const hh_mm_ss hora{agora - dia};
    return Formatar("%s_Coletoria_%.4d%.2d%.2d-%.2d%.2d%.2d_%.5d.atfgim",
                    {prefixo, static_cast<int>(data.year()), static_cast<unsigned>(data.month()),
                     static_cast<unsigned>(data.day()), static_cast<int>(hora.hours().count()),
                     static_cast<int>(hora.minutes().count()), static_cast<int>(hora.seconds().count()), quantidade});
}

TReservaArquivoColetoria::TReservaArquivoColetoria(const std::string& pasta, const std::string& prefixo,
                                                   int quantidade, std::chrono::local_seconds agora) {
    // A day of seconds: past it something else fills the folder, and the user is told.
    constexpr int kTentativas = 24 * 60 * 60;
    const std::string pastaComBarra = IncluirBarra(pasta);
    std::error_code erro;
    fs::create_directories(CaminhoNativo(pastaComBarra), erro);
    // Each try moves the name one second later. Only a name that already exists leads to the next
    // try; any other creation error stops at once.
    for (int segundo = 0; segundo < kTentativas; ++segundo) {
        const std::string caminho =
            pastaComBarra + NomeArquivoColetoria(prefixo, quantidade, agora + std::chrono::seconds{segundo});
        if (CriarArquivoNovo(CaminhoNativo(caminho), erro)) {
            caminho_ = caminho;
            return;
        }
        if (erro != std::errc::file_exists) {
            throw EArquivo(Formatar("Não foi possível criar o arquivo '%s': %s.", {caminho, MotivoDoSistema(erro)}));
        }
    }
    throw EArquivo(Formatar("Não há nome livre para o arquivo de declarações na pasta '%s'.", {pastaComBarra}));
}

TReservaArquivoColetoria::~TReservaArquivoColetoria() {
    if (confirmada_) return;
    std::error_code erro;
    fs::remove(CaminhoNativo(caminho_), erro);
}

void GeraArquivoGimAtf(const std::vector<std::string>& txts, const std::string& senha, const std::string& digitosVersao,
                       const std::string& pastaTrabalho, const std::string& saida) {
    const std::string pastaZip = IncluirBarra(pastaTrabalho) + "Zip" + kBarraPasta;
    std::error_code erro;
    fs::create_directories(CaminhoNativo(pastaZip), erro);
    const ArquivoTemporario zip(pastaZip + "ZipGimAtf.temp");
    const ArquivoTemporario fluxo(IncluirBarra(pastaTrabalho) + "GimAtf.temp");

    CompactarArquivos(txts, zip.Caminho(), senha);
    const auto tamanhoZip = fs::file_size(CaminhoNativo(zip.Caminho()), erro);
    // The size goes into the stream as a signed 32-bit integer, so a ZIP above that maximum, or a
    // size that cannot be read, is refused before anything is written.
    if (erro || tamanhoZip > static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max())) {
        throw EArquivo(Formatar("Arquivo compactado grande demais: '%s'.", {zip.Caminho()}));
    }

    {
        // The inner block ends the stream object before the temporary files are removed at the
        // function's end.
        TFileStreamCrc32 conteudo(fluxo.Caminho());
        std::string versao = digitosVersao;
        // Pads a short digit string with spaces so the field is four characters: "12" becomes "12
        // ".
        versao.resize(4, ' ');
        conteudo.Escrever(versao);
        conteudo.EscreverInteiro32(static_cast<std::int32_t>(tamanhoZip));
        conteudo.AnexarArquivo(zip.Caminho());
        fs::create_directories(CaminhoNativo(saida).parent_path(), erro);
        conteudo.GravarComCrc(saida);
    }
}

}  // namespace zq
