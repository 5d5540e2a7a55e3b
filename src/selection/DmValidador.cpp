/*
 * Manages the work folders and tables of the declaration screens. The constructor creates and
 * empties five folders under the work folder. CarregarPastaMidias extracts each zip of a folder
 * and reads its text file through leitor_. For each accepted declaration it moves that file into
 * pastaTxt_ under a new name and adds a row to tblSintegra. Selection copies rows into tblSelecao,
 * and GerarArquivoColetoria checks every selected file and then packs them. A transmission file is
 * listed either from its receipts file or record by record, and the destructor deletes the five
 * folders.
 */
#include "selection/DmValidador.h"

#include <algorithm>
#include <filesystem>

#include "platform/Plataforma.h"
#include "record-model/arquivos/Arquivos.h"
#include "record-model/arquivos/Interacao.h"
#include "record-model/comum/Formatador.h"
#include "record-model/comum/Texto.h"
#include "selection/tabelas/TabelaMemoria.h"
#include "selection/transmissao/ArquivoGimAtf.h"
#include "selection/transmissao/ConferenciaRecibos.h"
#include "selection/varredura/ConferenciaTxt.h"
#include "selection/varredura/DataHoraArquivo.h"

namespace zq {
namespace {

// base must already end in a separator, and each part gets one after it. For example, base "W"
// plus separator with parts "A" and "B" gives W, A and B, each followed by kBarraPasta.
std::string Subpasta(const std::string& base, std::initializer_list<const char*> partes) {
    std::string pasta = base;
    for (const char* parte : partes) pasta += std::string(parte) + kBarraPasta;
    return pasta;
}

// Failures to create a folder are ignored here.
void CriarPasta(const std::string& pasta) {
    std::error_code erro;
    std::filesystem::create_directories(CaminhoNativo(pasta), erro);
}

// A character of record 10 as part of a file name: never a folder separator.
char CaractereDeNome(char c) {
    // Folder separators, colons and control characters become '_'. Bytes of 128 and above are kept
    // because of the unsigned cast.
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32 ? '_' : c;
}

std::string TextoDoErro(const ErroRegistro& erro) {
    // Without a field the text stands alone; with one the result is "Registro <text> - Campo:
    // <description> - <field error>".
    if (erro.Campo == nullptr) return erro.Texto;
    return Formatar("Registro %s - Campo: %s - %s", {erro.Texto, erro.Campo->Descricao(), erro.Campo->Erro()});
}

// A zero character gives an empty string, not a string holding '\0'.
std::string EmTexto(char c) { return c == '\0' ? std::string() : std::string(1, c); }

void Mover(const std::string& origem, const std::string& destino) {
    std::error_code erro;
    // Any rename failure raises ErroDeGravacao naming the destination.
    std::filesystem::rename(CaminhoNativo(origem), CaminhoNativo(destino), erro);
    if (erro) throw ErroDeGravacao(destino);
}

}  // namespace

// The subfolder members are built from pastaTrabalho_, so they rely on it being declared before
// them.
TDmValidador::TDmValidador(const std::string& pastaTrabalho)
    : pastaTrabalho_(IncluirBarra(pastaTrabalho)),
      pastaTxt_(Subpasta(pastaTrabalho_, {"Zip", "Sintegra", "Txt"})),
      pastaExtracao_(Subpasta(pastaTrabalho_, {"Zip", "Sintegra", "Auxiliar"})),
      pastaTxtNoldeNet_(Subpasta(pastaTrabalho_, {"Zip", "NoldeNet", "Txt"})),
      pastaTempNoldeNet_(Subpasta(pastaTrabalho_, {"Zip", "NoldeNet", "Temp"})),
      limites_(LimitesDeHoje()) {
    // This folder is not in Pastas(), so it is created here but never emptied or removed by this
    // class.
    CriarPasta(Subpasta(pastaTrabalho_, {"NoldeNet"}));
    for (const auto& pasta : Pastas()) {
        CriarPasta(pasta);
        // Emptied at start, so files left from an earlier run are not mixed in.
        ApagarArquivos(pasta, "*.*");
    }
}

TDmValidador::~TDmValidador() {
    // The reader is closed first, since the file it holds may sit in a folder about to be removed.
    leitor_.Fechar();
    for (const auto& pasta : Pastas()) ApagarPasta(pasta, false);
}

std::vector<std::string> TDmValidador::Pastas() const {
    // The media Temp folder has no member, so it is rebuilt on every call.
    return {pastaTxt_, pastaExtracao_, Subpasta(pastaTrabalho_, {"Zip", "Sintegra", "Temp"}),
            pastaTxtNoldeNet_, pastaTempNoldeNet_};
}

void TDmValidador::CarregarPastaMidias(const std::string& pasta) {
    // All state from an earlier load is reset first, so a second call starts clean even if it then
    // throws.
    tblSintegra.Esvaziar();
    tblSelecao.Esvaziar();
    gimEncontrada_ = false;
    dadosAnuaisEncontrados_ = false;
    midias_.clear();
    midiasRecusadas_.clear();
    leitor_.Registros88().Limpar();
    ApagarArquivos(pastaTxt_, "*.*");

    std::error_code erro;
    // An empty path is rejected before the file system is asked.
    if (pasta.empty() || !std::filesystem::is_directory(CaminhoNativo(pasta), erro)) {
        throw Excecao(Formatar("Pasta de mídias Sintegra não localizada: '%s'.", {pasta}));
    }
    ListarArquivos(pasta, "*.zip", midias_, true, false, false);
    // In name order, as the Windows file system lists a folder, whatever the order of this one.
    std::sort(midias_.begin(), midias_.end(),
              [](const std::string& a, const std::string& b) { return Maiusculas(a) < Maiusculas(b); });
    if (midias_.empty()) throw Excecao(Formatar("Nenhum arquivo de mídia Sintegra localizado na pasta '%s'.", {pasta}));

    for (const auto& midia : midias_) {
        InteracaoAtual().ProcessarEventos();
        std::optional<TTxtMidia> txt;
        try {
            txt = ExtrairMidia(midia, pastaExtracao_);
        } catch (const EMidiaRecusada& recusa) {
            // A refused media is recorded with its message, and the loop goes on with the next
            // one.
            midiasRecusadas_.push_back({midia, MensagemDe(recusa)});
        }
        // A declaration that is not taken leaves the extraction folder emptied before the next
        // media.
        if (txt && !IncluirDeclaracao(midia, *txt)) ApagarArquivos(pastaExtracao_, "*.*");
    }
    tblSintegra.Primeiro();
    // With at least one row, the table is left on its first row and the call ends.
    if (!tblSintegra.Vazia()) return;

    // leitor_ keeps the records 88 of the last file read, so the errors listed come from that
    // file. Without errors the message is the same as for an empty folder.
    const TRegs88& registros = leitor_.Registros88();
    if (registros.SemErros()) {
        throw Excecao(Formatar("Nenhum arquivo de mídia Sintegra localizado na pasta '%s'.", {pasta}));
    }
    std::string erros = "\r\r";
    // Each error goes on its own line, ended by "\r".
    for (const auto& falha : registros.Erros()) erros += "Erro : " + TextoDoErro(falha) + " \r";
    throw Excecao(Formatar("Os erros abaixo foram encontrados ao processar o arquivo da inscrição : %s no período %s. %s",
                           {leitor_.Registro10().InscricaoEstadual(), registros.Periodo(), erros}));
}

std::string TDmValidador::NomeNovo() const {
    const TReg10& registro10 = leitor_.Registro10();
    // Annual-only data is named by its year; everything else by its reference period.
    const std::string periodo = leitor_.Registros88().SomenteDadosAnuais()
                                    ? std::to_string(registro10.AnoReferencia())
                                    : registro10.PeriodoReferencia();
    const std::string radical = periodo + "_" + registro10.InscricaoEstadual() + "_" +
                                CaractereDeNome(registro10.CodigoConvenio()) +
                                CaractereDeNome(registro10.CodigoFinalidade());
    // For example, period "202301", registration "123", agreement '3' and purpose '1' give
    // "202301_123_31_%.2d.txt", whose two-digit number NomeLivre completes against pastaTxt_.
    return NomeLivre(pastaTxt_, radical + "_%.2d.txt");
}

bool TDmValidador::IncluirDeclaracao(const std::string& midia, const TTxtMidia& txt) {
    std::string caminhoTxt;
    try {
        // The file is read only to fill records 10 and 88; those stay readable after Fechar and
        // are used below.
        leitor_.Abrir(txt.ArquivoTxt, true);
        leitor_.Fechar();
        const TReg10& registro10 = leitor_.Registro10();
        // Only nature '3' with purpose '1' or '2' is taken. Anything else gives false, and the
        // caller then empties the extraction folder.
        if (registro10.CodigoNatureza() != '3') return false;
        if (registro10.CodigoFinalidade() != '1' && registro10.CodigoFinalidade() != '2') return false;

        caminhoTxt = pastaTxt_ + NomeNovo();
        // The file is moved before the row is built. Any exception after the move removes the
        // moved file, so no file is left without a row.
        Mover(txt.ArquivoTxt, caminhoTxt);

        const TRegs88& registros = leitor_.Registros88();
        TDeclaracaoSintegra linha;
        linha.PathTxt = caminhoTxt;
        linha.Cnpj = registro10.Cnpj();
        linha.Inscricao = registro10.InscricaoEstadual();
        linha.RazaoSocial = registro10.RazaoSocial();
        if (registros.SomenteDadosAnuais()) {
            linha.Tipo = kTipoDadosAnuais;
            linha.Finalidade = EmTexto(registros.TipoDadosAnuais());
            linha.Periodo = registros.AnoDadosAnuais();
        } else {
            const std::string periodo = registros.Periodo();
            // A period must have six characters, so "202301" becomes "2023-01"; any other length
            // throws and the declaration is dropped.
            if (periodo.size() != 6) throw Excecao("Período da declaração inválido.");
            linha.Tipo = kTipoGim;
            linha.Finalidade = EmTexto(registros.TipoEntrega());
            linha.Periodo = periodo.substr(0, 4) + "-" + periodo.substr(4);
        }
        linha.codRegApuracao = registros.CodigoRegimeApuracao();
        const auto dataHoraMidia = DataHoraArquivo(midia);
        // Empty when the media's date and time cannot be read.
        linha.DataHoraMidia = dataHoraMidia ? TextoDataHora(*dataHoraMidia) : std::string();
        // At most ten characters are kept.
        linha.VersaoSintegra = txt.VersaoSintegra.substr(0, 10);
        linha.TamanhoTxt = txt.TamanhoTxt;
        linha.DataHoraTxt = txt.DataHoraTxt;
        linha.CrcTxt = txt.CrcTxt;

        // These flags tell whether any annual declaration, or any other, was loaded.
        if (linha.Tipo == kTipoDadosAnuais) {
            dadosAnuaisEncontrados_ = true;
        } else {
            gimEncontrada_ = true;
        }
        tblSintegra.Acrescentar(std::move(linha));
        return true;
    } catch (const std::exception&) {
        leitor_.Fechar();
        if (!caminhoTxt.empty()) {
            std::error_code erro;
            std::filesystem::remove(CaminhoNativo(caminhoTxt), erro);
        }
        return false;
    }
}

std::string TDmValidador::ConferirTxt(const TTabelaSintegra& tabela) const {
    const TDeclaracaoSintegra& linha = tabela.Atual();
    // Checks the current row's file against the size, date and time and CRC recorded at load.
    return zq::ConferirTxt(linha.PathTxt, linha.TamanhoTxt, linha.DataHoraTxt, linha.CrcTxt);
}

void TDmValidador::GerarArquivoColetoria(const std::string& saida, const std::string& versaoPrograma) {
    std::vector<std::string> txts;
    // The cursor is saved and restored both on success and before any failure is passed on, so the
    // caller keeps its row.
    const std::size_t atual = tblSelecao.Posicao();
    for (tblSelecao.Primeiro(); !tblSelecao.Fim(); tblSelecao.Proximo()) {
        try {
            txts.push_back(ConferirTxt(tblSelecao));
        } catch (...) {
            tblSelecao.IrPara(atual);
            throw;
        }
    }
    tblSelecao.IrPara(atual);
    // With nothing selected there is no file to pack.
    if (txts.empty()) throw Excecao("Nenhum arquivo TXT recuperado para geração!");
    GeraArquivoGimAtf(txts, kSenhaGimAtf, DigitosVersao(versaoPrograma), pastaTrabalho_, saida);
}

std::string TDmValidador::GerarArquivoColetoriaNaPasta(const std::string& pasta, const std::string& prefixo,
                                                       const std::string& versaoPrograma) {
    // The name is reserved from the folder, the prefix, the count of selected rows and the current
    // time. It is confirmed only after generation succeeded.
    TReservaArquivoColetoria reserva(pasta, prefixo, static_cast<int>(tblSelecao.Quantidade()), AgoraLocal());
    GerarArquivoColetoria(reserva.Caminho(), versaoPrograma);
    reserva.Confirmar();
    return reserva.Caminho();
}

std::string TDmValidador::ConferirTxt(const TTabelaNoldeNet& tabela) const {
    const TReciboNoldeNet& linha = tabela.Atual();
    return zq::ConferirTxt(linha.PathTxt, linha.TamanhoTxt, linha.DataHoraTxt, linha.CrcTxt);
}

int TDmValidador::QuantidadeEscolhidos() const {
    // Counts the rows marked for printing.
    return static_cast<int>(std::count_if(tblNoldeNet.Linhas().begin(), tblNoldeNet.Linhas().end(),
                                          [](const TReciboNoldeNet& l) { return l.Imprimir; }));
}

void TDmValidador::EscolherTodos(bool imprimir) {
    for (std::size_t i = 0; i < tblNoldeNet.Quantidade(); ++i) tblNoldeNet.Alterar(i).Imprimir = imprimir;
}

// Marks only the current row.
void TDmValidador::DefinirImprimir(bool imprimir) { tblNoldeNet.Alterar(tblNoldeNet.Posicao()).Imprimir = imprimir; }

std::unique_ptr<TArqDadosNoldeNet> TDmValidador::AbrirArquivoInternet(const std::string& arquivoSfn) {
    // Both tables are emptied before opening, so a file that fails to open (null result) leaves
    // them empty.
    tblTransmissao.Esvaziar();
    tblNoldeNet.Esvaziar();
    auto arquivo = std::make_unique<TArqDadosNoldeNet>();
    if (!arquivo->Abrir(arquivoSfn)) return nullptr;
    ListarArquivoInternet(*arquivo);
    return arquivo;
}

void TDmValidador::ListarArquivoInternet(TArqDadosNoldeNet& arquivo) {
    tblTransmissao.Esvaziar();
    tblNoldeNet.Esvaziar();
    const std::string arquivoRecibos =
        CaminhoCp1252(std::filesystem::path(CaminhoNativo(arquivo.Caminho())).replace_extension(".rcb"));
    std::error_code erro;
    if (std::filesystem::exists(CaminhoNativo(arquivoRecibos), erro)) {
        // When receipts exist, they fill the table given to TConferenciaRecibos, and
        // tblTransmissao stays empty.
        TConferenciaRecibos(arquivo, pastaTxtNoldeNet_, pastaTempNoldeNet_, tblNoldeNet).Carregar(arquivoRecibos);
        return;
    }
    // Otherwise each record read adds its registration, the size of its data as text, and its data
    // code. Reading stops at the end or at the first failed read.
    while (arquivo.HaMaisRegistros() && arquivo.LerProximo(true)) {
        const TRegDadosNoldeNet& registro = arquivo.Registro();
        tblTransmissao.Acrescentar({registro.Inscricao(),
                                    TextoTamanhoDados(static_cast<std::int64_t>(registro.Dados().size())),
                                    registro.CodigoDados()});
    }
    tblTransmissao.Primeiro();
}

void TDmValidador::SelecionarDeclaracoes(const TFiltroDeclaracoes& filtro) {
    // limites_ comes from LimitesDeHoje at construction, so a long-lived object keeps that day's
    // limits.
    zq::SelecionarDeclaracoes(tblSintegra, filtro, limites_, tblSelecao);
}

void TDmValidador::ListarNaoSelecionadas(const TFiltroDeclaracoes& filtro) {
    zq::ListarNaoSelecionadas(tblSintegra, tblSelecao, filtro, limites_, tblResProces);
}

}  // namespace zq
