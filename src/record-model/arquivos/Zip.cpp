/*
 * Reads, extracts and builds ZIP archives through libzip, keeping every path as CP1252 text and
 * converting entry names from and to UTF-8. TArquivoZip opens an archive read-only and its
 * constructor copies each entry's name, CRC, sizes and time into entradas_ and instantes_;
 * extraction and reading later go back to the open handle by entry index. Each file written,
 * whether an extracted entry or a new archive, is built under TGravacaoSegura and replaces its
 * destination only when complete. DescompactarArquivo runs the opening, VerificarLimites and
 * Extrair in that order.
 */
#include "record-model/arquivos/Zip.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/Cp1252.h"
#include "platform/Plataforma.h"
#include "platform/Relogio.h"
#include "record-model/arquivos/Arquivos.h"
#include "record-model/comum/Formatador.h"
#include "record-model/comum/Limites.h"
#include "record-model/arquivos/Interacao.h"

namespace zq {
namespace fs = std::filesystem;

namespace {

EZip ErroDaBiblioteca(zip_error_t* erro) { return EZip(zip_error_strerror(erro)); }

// Gives a bare libzip code the library's own wording; the message goes into the exception before
// zip_error_fini releases the error.
EZip ErroDoCodigo(int codigo) {
    zip_error_t erro;
    zip_error_init_with_code(&erro, codigo);
    EZip excecao = ErroDaBiblioteca(&erro);
    zip_error_fini(&erro);
    return excecao;
}

// The name after the last folder separator of any system, drive prefixes included.
std::string NomeSemPastas(const std::string& nome) {
    // Example: a/b\c:d.txt gives d.txt, while a name ending in a separator, such as dir/, gives an
    // empty name, which callers skip or refuse.
    const auto barra = nome.find_last_of("/\\:");
    return barra == std::string::npos ? nome : nome.substr(barra + 1);
}

std::string PastaDe(const std::string& arquivo) {
    const auto barra = arquivo.find_last_of(kBarraPasta);
    return barra == std::string::npos ? std::string() : arquivo.substr(0, barra + 1);
}

// The file of an archive (whole: length -1, as zip_open takes it) or of an entry to add. On Windows,
// libzip's ANSI source takes the CP1252 path as it is; its plain functions would read it as UTF-8.
zip_source_t* FonteDeArquivo(const std::string& caminhoCp1252, zip_error_t* erro, zip_int64_t tamanho = 0) {
#ifdef _WIN32
    return zip_source_win32a_create(caminhoCp1252.c_str(), 0, tamanho, erro);
#else
    return zip_source_file_create(CaminhoNativo(caminhoCp1252).c_str(), 0, tamanho, erro);
#endif
}

// On success codigo is zero (ZIP_ER_OK) and the archive owns the source; on failure null is
// returned and codigo holds libzip's code.
zip_t* AbrirZip(const std::string& caminhoCp1252, int modo, int& codigo) {
    zip_error_t erro;
    zip_error_init(&erro);
    zip_t* arquivo = nullptr;
    if (zip_source_t* fonte = FonteDeArquivo(caminhoCp1252, &erro, -1)) {
        arquivo = zip_open_from_source(fonte, modo, &erro);
        // A failed open leaves the source with the caller, so it is freed here.
        if (!arquivo) zip_source_free(fonte);
    }
    codigo = zip_error_code_zip(&erro);
    zip_error_fini(&erro);
    return arquivo;
}

struct FecharArquivoZip {
    void operator()(zip_file_t* arquivo) const { zip_fclose(arquivo); }
};

struct DescartarZip {
    void operator()(zip_t* arquivo) const { zip_discard(arquivo); }
};

// An entry opened for reading. libzip 1.7 leaks the entry's source when it cannot decrypt it, so an
// encryption method it does not support is refused before opening.
std::unique_ptr<zip_file_t, FecharArquivoZip> AbrirEntrada(zip_t* arquivo, zip_uint64_t indice) {
    zip_stat_t estado;
    if (zip_stat_index(arquivo, indice, 0, &estado) == 0 && (estado.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
        estado.encryption_method != ZIP_EM_NONE && !zip_encryption_method_supported(estado.encryption_method, 0)) {
        throw ErroDoCodigo(ZIP_ER_ENCRNOTSUPP);
    }
    std::unique_ptr<zip_file_t, FecharArquivoZip> entrada(zip_fopen_index(arquivo, indice, 0));
    if (!entrada) throw ErroDaBiblioteca(zip_get_error(arquivo));
    return entrada;
}

// Streams the entry into the temporary file in 64 KiB blocks. Reading more bytes than the
// directory declares raises ZIP_ER_INCONS before the block is written, so the output never exceeds
// the declared size, which is the size VerificarLimites checks.
void GravarEntrada(zip_t* arquivo, zip_uint64_t indice, const std::string& destino, std::time_t dataHora,
                   std::uint64_t tamanhoDeclarado) {
    const auto entrada = AbrirEntrada(arquivo, indice);

    TGravacaoSegura gravacao(destino);
    std::ofstream saida(gravacao.Temporario(), std::ios::binary | std::ios::trunc);
    std::vector<char> bloco(1 << 16);
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t lidos = zip_fread(entrada.get(), bloco.data(), bloco.size());
        if (lidos < 0) throw ErroDaBiblioteca(zip_file_get_error(entrada.get()));
        if (lidos == 0) break;
        total += static_cast<std::uint64_t>(lidos);
        if (total > tamanhoDeclarado) throw ErroDoCodigo(ZIP_ER_INCONS);
        saida.write(bloco.data(), static_cast<std::streamsize>(lidos));
    }
    saida.close();
    if (!saida) throw EZip(ErroDeGravacao(destino).what());

    std::error_code erro;
    const auto instante = std::chrono::system_clock::from_time_t(dataHora);
    // The entry's time is set on the temporary file before it replaces the destination; when
    // setting it fails, erro is left unread and extraction goes on.
    fs::last_write_time(gravacao.Temporario(), std::chrono::file_clock::from_sys(instante), erro);
    try {
        // Write and replacement failures are raised as EZip so that DescompactarArquivo, which
        // catches only EZip, adds the archive's name to them.
        gravacao.Confirmar();
    } catch (const EArquivo& falha) {
        throw EZip(falha.what());
    }
}

}  // namespace

// The given password becomes the default for every entry. guarda discards the handle when a stat
// fails, because the destructor does not run for an object whose constructor threw; it lets go
// once every entry is recorded.
TArquivoZip::TArquivoZip(const std::string& arquivo, const std::string& senha) {
    int codigo = 0;
    zip_ = AbrirZip(arquivo, ZIP_RDONLY, codigo);
    if (!zip_) throw ErroDoCodigo(codigo);
    std::unique_ptr<zip_t, DescartarZip> guarda(zip_);
    if (!senha.empty()) zip_set_default_password(zip_, senha.c_str());

    const zip_int64_t quantidade = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < quantidade; ++i) {
        zip_stat_t estado;
        if (zip_stat_index(zip_, static_cast<zip_uint64_t>(i), 0, &estado) < 0) {
            throw ErroDaBiblioteca(zip_get_error(zip_));
        }
        // Times are kept twice: converted by HoraLocal for display, and raw in instantes_ for
        // restoring file times on extraction. Both vectors follow the archive's index order.
        entradas_.push_back(TEntradaZip{Utf8ParaCp1252(estado.name), estado.crc, estado.size,
                                        estado.comp_size, HoraLocal(estado.mtime)});
        instantes_.push_back(estado.mtime);
    }
    guarda.release();
}

TArquivoZip::~TArquivoZip() { zip_discard(zip_); }

std::string TArquivoZip::ExtrairEntrada(std::size_t indice, const std::string& pasta) {
    const std::string nome = NomeSemPastas(entradas_.at(indice).Nome);
    if (nome.empty() || IsPontoOuPontoPonto(nome)) throw EZip(Formatar("Nome de entrada inválido: '%s'.", {nome}));
    const std::string destino = IncluirBarra(pasta) + nome;
    GravarEntrada(zip_, indice, destino, instantes_[indice], entradas_[indice].Tamanho);
    return destino;
}

std::string TArquivoZip::LerEntrada(std::size_t indice) {
    // The whole entry goes into memory. With a declared size of 10, a read that would bring the
    // total to 12 stops with ZIP_ER_INCONS before appending.
    const auto entrada = AbrirEntrada(zip_, static_cast<zip_uint64_t>(indice));
    std::string conteudo;
    std::vector<char> bloco(1 << 16);
    for (;;) {
        const zip_int64_t lidos = zip_fread(entrada.get(), bloco.data(), bloco.size());
        if (lidos < 0) throw ErroDaBiblioteca(zip_file_get_error(entrada.get()));
        if (lidos == 0) break;
        if (conteudo.size() + static_cast<std::size_t>(lidos) > entradas_[indice].Tamanho) throw ErroDoCodigo(ZIP_ER_INCONS);
        conteudo.append(bloco.data(), static_cast<std::size_t>(lidos));
    }
    return conteudo;
}

// Entries are flattened into one folder and filtered by the mask on their last name component. Two
// entries with the same last name write the same file, the later replacing the earlier, and that
// path is listed once, in order of first writing.
std::vector<std::string> TArquivoZip::Extrair(const std::string& pasta, const std::string& mascara) {
    const std::string pastaComBarra = IncluirBarra(pasta);
    if (!pastaComBarra.empty()) {
        std::error_code erro;
        fs::create_directories(CaminhoNativo(pastaComBarra), erro);
        if (erro) throw EZip(Formatar("Não foi possível criar a pasta '%s'.", {pasta}));
    }

    std::vector<std::string> escritos;
    for (std::size_t i = 0; i < entradas_.size(); ++i) {
        const std::string nome = NomeSemPastas(entradas_[i].Nome);
        if (nome.empty() || IsPontoOuPontoPonto(nome) || !CombinaComMascara(nome, mascara)) continue;
        const std::string destino = pastaComBarra + nome;
        GravarEntrada(zip_, i, destino, instantes_[i], entradas_[i].Tamanho);
        if (std::find(escritos.begin(), escritos.end(), destino) == escritos.end()) escritos.push_back(destino);
    }
    return escritos;
}

// The archive is built in a temporary file beside zip and replaces it only after zip_close
// succeeds, so a failed run never leaves a half-built archive at zip.
void CompactarArquivos(const std::vector<std::string>& lista, const std::string& zip, const std::string& senha) {
    InteracaoAtual().MostrarDica(Formatar("Compactando arquivos no arquivo '%s'...", {NomeSemPastas(zip)}));
    if (lista.empty()) throw EZip("Nenhum arquivo para compactar.");

    TGravacaoSegura gravacao(zip);
    int codigo = 0;
    std::unique_ptr<zip_t, DescartarZip> arquivo(
        AbrirZip(CaminhoCp1252(gravacao.Temporario()), ZIP_CREATE | ZIP_EXCL, codigo));
    if (!arquivo) throw ErroDoCodigo(codigo);

    for (const auto& caminho : lista) {
        zip_error_t erro;
        zip_error_init(&erro);
        // The source only refers to the file; its data is read when zip_close writes the archive,
        // so an unreadable file fails there.
        zip_source_t* fonte = FonteDeArquivo(caminho, &erro);
        if (!fonte) {
            const EZip falha = ErroDaBiblioteca(&erro);
            zip_error_fini(&erro);
            throw falha;
        }
        zip_error_fini(&erro);
        // Entries are stored under their names without folders, converted to UTF-8. Two files with
        // the same name in the list make zip_file_add fail, because an entry of that name already
        // exists.
        const std::string nome = Cp1252ParaUtf8(NomeSemPastas(caminho));
        const zip_int64_t indice = zip_file_add(arquivo.get(), nome.c_str(), fonte, ZIP_FL_ENC_GUESS);
        if (indice < 0) {
            // zip_file_add takes the source only on success, so a failed add frees it here.
            zip_source_free(fonte);
            throw ErroDaBiblioteca(zip_get_error(arquivo.get()));
        }
        if (!senha.empty() && zip_file_set_encryption(arquivo.get(), static_cast<zip_uint64_t>(indice),
                                                      ZIP_EM_TRAD_PKWARE, senha.c_str()) < 0) {
            throw ErroDaBiblioteca(zip_get_error(arquivo.get()));
        }
    }
    // zip_close frees the handle when it succeeds, hence the release. When it fails, the handle
    // stays valid for zip_get_error and the unique_ptr discards it.
    if (zip_close(arquivo.get()) < 0) throw ErroDaBiblioteca(zip_get_error(arquivo.get()));
    arquivo.release();
    try {
        gravacao.Confirmar();
    } catch (const EArquivo& falha) {
        throw EZip(falha.what());
    }
}

// Judges the archive by the sizes its directory declares, before anything is extracted: entry
// count, each entry's size, its ratio of size to compressed size, and the running total. The ratio
// uses integer division, so 1050 bytes from 100 compressed count as 10. An entry with data but
// compressed size 0 is refused, and empty entries skip the ratio.
void VerificarLimites(const TArquivoZip& arquivo) {
    const auto& entradas = arquivo.Entradas();
    if (entradas.size() > kEntradasZipMaximas) {
        throw EZip(Formatar("Arquivo compactado com %d entradas, acima do limite de %d.",
                            {static_cast<long long>(entradas.size()), static_cast<long long>(kEntradasZipMaximas)}));
    }
    std::uint64_t total = 0;
    for (const auto& entrada : entradas) {
        if (entrada.Tamanho > kZipMaximoDescompactado) {
            throw EZip(Formatar("Entrada '%s' do arquivo compactado com %d bytes, acima do limite de %d bytes.",
                                {entrada.Nome, static_cast<long long>(entrada.Tamanho),
                                 static_cast<long long>(kZipMaximoDescompactado)}));
        }
        if (entrada.Tamanho > 0 &&
            (entrada.TamanhoCompactado == 0 || entrada.Tamanho / entrada.TamanhoCompactado > kTaxaCompressaoMaxima)) {
            throw EZip(Formatar("Entrada '%s' do arquivo compactado com taxa de compressão acima de %d para 1.",
                                {entrada.Nome, static_cast<long long>(kTaxaCompressaoMaxima)}));
        }
        total += entrada.Tamanho;
        if (total > kZipMaximoDescompactado) {
            throw EZip(Formatar("Arquivo compactado com mais de %d bytes descompactados.",
                                {static_cast<long long>(kZipMaximoDescompactado)}));
        }
    }
}

// An empty pasta extracts beside the archive, and the first file written is returned. Any EZip
// raised inside, from opening to writing, is raised again with the archive's path before its
// message, separated by a carriage return; other exceptions pass unchanged.
std::string DescompactarArquivo(const std::string& zip, const std::string& pasta, const std::string& senha) {
    const std::string base = pasta.empty() ? PastaDe(zip) : pasta;
    try {
        TArquivoZip arquivo(zip, senha);
        VerificarLimites(arquivo);
        InteracaoAtual().MostrarDica("Aguarde, descompactando o arquivo...");
        const std::vector<std::string> escritos = arquivo.Extrair(base, "*.*");
        if (escritos.empty()) throw EZip("Arquivo compactado vazio.");
        return escritos.front();
    } catch (const EZip& falha) {
        throw EZip(Formatar("Erro ao descompactar arquivo '%s':\r%s", {zip, falha.what()}));
    }
}

}  // namespace zq
