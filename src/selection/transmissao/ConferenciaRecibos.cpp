/*
 * Checks a receipt file against the transmission data file it answers and lists each receipt that
 * passes. Carregar first compares the two files' identifier and declaration count, then walks
 * receipts and data records in step. For each confirmed receipt, ConferirComRegistro compares it
 * with the current data record. LinhaDoRecibo then builds the row: ExtrairTxt extracts the
 * record's TXT into the TXT folder, and ConferirTxt compares that TXT's contents with the receipt.
 * A failing receipt is reported in an information box and skipped, while an out-of-time receipt, a
 * mismatch of the whole files or an empty result ends the load with Excecao.
 */
#include "selection/transmissao/ConferenciaRecibos.h"

#include <cstdio>
#include <filesystem>

#include "platform/Plataforma.h"
#include "record-model/arquivos/Arquivos.h"
#include "record-model/arquivos/Zip.h"
#include "record-model/comum/Formatador.h"
#include "selection/Mensagens.h"
#include "selection/varredura/MidiaSintegra.h"

namespace zq {
namespace {

// Widens an int to long long, the type of the other counts that are passed to Formatar alongside
// it.
long long L(int valor) { return valor; }

// "dd/mm/yyyy hh:nn:ss" as a local date-time.
std::chrono::local_seconds LerDataHora(const std::string& data, const std::string& hora) {
    int dia = 0, mes = 0, ano = 0, h = 0, m = 0, s = 0;
    char sobra = 0;
    const std::string texto = data + " " + hora;
    // The trailing %c is filled only when characters follow the seconds, which makes the count 7,
    // so such text is refused, as is any text with fewer than 6 fields. Hours, minutes and seconds
    // are range-checked here; the calendar date is checked by ok() below, which rejects, for
    // example, day 31 of month 4.
    if (std::sscanf(texto.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &dia, &mes, &ano, &h, &m, &s, &sobra) != 6 ||
        h > 23 || m > 59 || s > 59) {
        throw Excecao(Formatar("'%s' não é uma data e hora válida.", {texto}));
    }
    using namespace std::chrono;
    const year_month_day dataRecibo{year{ano}, month{static_cast<unsigned>(mes)}, day{static_cast<unsigned>(dia)}};
    if (!dataRecibo.ok()) throw Excecao(Formatar("'%s' não é uma data e hora válida.", {texto}));
    // The result is the receipt's wall-clock time, with no time zone applied.
    return local_days{dataRecibo} + hours{h} + minutes{m} + seconds{s};
}

}  // namespace

TConferenciaRecibos::TConferenciaRecibos(TArqDadosNoldeNet& dados, std::string pastaTxt, std::string pastaTemp,
                                         TTabelaNoldeNet& tabela)
    : dados_(dados), pastaTxt_(std::move(pastaTxt)), pastaTemp_(std::move(pastaTemp)), tabela_(tabela) {}

void TConferenciaRecibos::Carregar(const std::string& arquivoRecibos) {
    TArqReciboNoldeNet recibos(arquivoRecibos);
    // Both whole-file checks come before any record is read, so a receipt file of another
    // transmission lists no receipt at all.
    if (dados_.Identificador() != recibos.Identificador()) {
        throw Excecao(Formatar("ARQUIVO DE RECIBO INVÁLIDO!\rMotivo: Divergência no identificador de aplicação\r\r"
                               "Arquivo de dados: '%s'\r   Identificador: %d\r\rArquivo de recibos: '%s'\r   Identificador: %d",
                               {dados_.Caminho(), L(dados_.Identificador()), recibos.Caminho(), L(recibos.Identificador())}));
    }
    if (dados_.QuantidadeRegistros() != recibos.Quantidade()) {
        throw Excecao(Formatar("ARQUIVO DE RECIBO INVÁLIDO\rMotivo: Divergência na quantidade de declarações\r\r"
                               "Arquivo de dados: '%s'\r   Quantidade de declarações: %d\r\r"
                               "Arquivo de recibos: '%s'\r   Quantidade de declarações: %d\r",
                               {dados_.Caminho(), L(dados_.QuantidadeRegistros()), recibos.Caminho(), L(recibos.Quantidade())}));
    }
    while (recibos.HaProximo()) {
        bool conferido = false;
        try {
            // Proximo reports whether the receipt is confirmed. The out-of-time exception is
            // dropped here because ForaDoPrazo() is asked right after and ends the whole load.
            conferido = recibos.Proximo();
        } catch (const ENoldeNetForaDoPrazo&) {
        }
        if (recibos.ForaDoPrazo()) {
            throw Excecao("Declarações REJEITADAS, por transmissão FORA DO PRAZO!\r\rPara transmitir declarações fora do "
                          "prazo, utilize a opção de 'Gerar Arquivo para Coletoria' e apresente as declarações na "
                          "Repartição Fiscal.");
        }
        try {
            // The record is read whatever the receipt, so that lines and records stay paired.
            if (!dados_.LerProximo(true) || !conferido) continue;
            const TRegReciboNoldeNet& recibo = recibos.Atual();
            ConferirComRegistro(recibos, recibo);
            tabela_.Acrescentar(LinhaDoRecibo(recibos, recibo));
        } catch (const std::exception& falha) {
            CaixasAtuais().Informacao(falha.what());
        }
    }
    if (tabela_.Vazia()) {
        throw Excecao(Formatar("O arquivo de declarações '%s' não possui nenhum recibo válido!", {dados_.Caminho()}));
    }
    // Leaves the table on its first row for the caller.
    tabela_.Primeiro();
}

void TConferenciaRecibos::ConferirComRegistro(const TArqReciboNoldeNet& recibos, const TRegReciboNoldeNet& recibo) {
    const TRegDadosNoldeNet& registro = dados_.Registro();
    // Indice() is zero-based; the messages count receipts from 1.
    const long long numeroRecibo = recibos.Indice() + 1;
    const long long quantidade = recibos.Quantidade();
    // The checks run in this order and the first mismatch is thrown: identifier, period, data
    // code, then inscription.
    if (recibo.NumeroMagico != dados_.Identificador()) {
        throw Excecao(Formatar("RECIBO DE DECLARAÇÃO INVÁLIDO\rMotivo: Divergência no identificador de aplicação\r\r"
                               "Arquivo de dados: '%s'\r   Identificador: %d\r\rArquivo de recibos: '%s'\r   Identificador: %d\r"
                               "   Recibo %d de %d\r      Identificador: %d",
                               {dados_.Caminho(), L(dados_.Identificador()), recibos.Caminho(), L(recibos.Identificador()),
                                numeroRecibo, quantidade, L(recibo.NumeroMagico)}));
    }
    if (recibo.Periodo != dados_.Periodo()) {
        throw Excecao(Formatar("RECIBO DE DECLARAÇÃO INVÁLIDO\rMotivo: Divergência no periodo da declaração\r\r"
                               "Arquivo de dados: '%s'\r   Período: %s\r\rArquivo de recibos: '%s'\r   Recibo %d de %d\r"
                               "      Período: %s",
                               {dados_.Caminho(), dados_.PeriodoTexto(), recibos.Caminho(), numeroRecibo, quantidade,
                                recibo.PeriodoTexto()}));
    }
    // The count of records read so far numbers the current company in the messages.
    const long long numeroRegistro = dados_.RegistrosLidos();
    const long long registros = dados_.QuantidadeRegistros();
    if (registro.CodigoDados() != recibo.CodigoDados) {
        throw Excecao(Formatar(
            "RECIBO DE DECLARAÇÃO INVÁLIDO\rMotivo: Divergência no código autenticador de dados. Provavelmente trata-se de "
            "uma declaração apresentada anteriormente, em outro arquivo de declarações (.sfn). Nos dados do recibo, "
            "mostrados a seguir, podem ser encontrados os dados da transmissão original.\r\rArquivo de dados: '%s'\r"
            "   Empresa %d de %d\r      Código de dados: %s\r\rArquivo de recibos: '%s'\r   Recibo %d de %d\r%s",
            {dados_.Caminho(), numeroRegistro, registros, registro.CodigoDados(), recibos.Caminho(), numeroRecibo,
             quantidade, recibo.Descricao(6)}));
    }
    if (registro.Inscricao() != recibo.Inscricao) {
        throw Excecao(Formatar("RECIBO DE DECLARAÇÃO INVÁLIDO\rMotivo: Divergência na inscrição estadual\r\r"
                               "Arquivo de dados: '%s'\r   Empresa %d de %d\r      Inscrição: %s\r\r"
                               "Arquivo de recibos: '%s'\r   Recibo %d de %d\r      Inscrição: %s",
                               {dados_.Caminho(), numeroRegistro, registros, InscricaoComMascara(registro.Inscricao()),
                                recibos.Caminho(), numeroRecibo, quantidade, InscricaoComMascara(recibo.Inscricao)}));
    }
}

TReciboNoldeNet TConferenciaRecibos::LinhaDoRecibo(const TArqReciboNoldeNet& recibos, const TRegReciboNoldeNet& recibo) {
    TReciboNoldeNet linha;
    linha.Inscricao = recibo.Inscricao;
    linha.Periodo = recibo.PeriodoTexto();
    // A four-character period marks annual data; a period of any other length marks a GIM.
    linha.Tipo = linha.Periodo.size() == 4 ? kTipoDadosAnuais : kTipoGim;
    // A receipt date or time that cannot be read throws here, before any extraction, and that
    // receipt gets no row.
    linha.DataHoraRecibo = LerDataHora(recibo.Data, recibo.Hora);
    linha.CodigoDados = recibo.CodigoDados;
    linha.CodigoRecibo = recibo.CodigoRecibo;
    linha.Situacao = recibo.Situacao();
    // Extraction must come first, because ConferirTxt reads the file at the PathTxt that
    // ExtrairTxt sets.
    ExtrairTxt(linha);
    ConferirTxt(recibos, recibo, linha);
    return linha;
}

// The record's ZIP is extracted into a folder of its own and its files join the TXT folder only once the whole
// extraction succeeded: a failed record leaves nothing behind, and the TXTs of the receipts accepted before it
// stay where their rows point.
void TConferenciaRecibos::ExtrairTxt(TReciboNoldeNet& linha) {
    // Both paths are fixed names reused for every record. The extraction folder is therefore
    // emptied first, and Remocao removes both on leaving, on success or on a throw.
    const std::string temporario = pastaTemp_ + "RegDados.temp";
    const std::string extracao = pastaTemp_ + "Extracao" + kBarraPasta;
    std::error_code erro;
    std::filesystem::create_directories(CaminhoNativo(pastaTemp_), erro);
    std::filesystem::remove_all(CaminhoNativo(extracao), erro);
    struct Remocao {
        std::string arquivo;
        std::string pasta;
        ~Remocao() {
            std::error_code e;
            std::filesystem::remove(CaminhoNativo(arquivo), e);
            std::filesystem::remove_all(CaminhoNativo(pasta), e);
        }
    } remocao{temporario, extracao};
    try {
        dados_.Registro().ExportarDados(temporario);
        TArquivoZip zip(temporario, kSenhaRegistroNoldeNet);
        // The row takes its TXT from the first entry, so an archive with no entry is refused.
        if (zip.Entradas().empty()) throw EZip("Arquivo compactado vazio.");
        // Entries are checked by VerificarEntradasConfiaveis before anything is extracted.
        VerificarEntradasConfiaveis(zip);
        zip.Extrair(extracao, "*.*");
        MoverExtraidos(extracao);
        const TEntradaZip& primeira = zip.Entradas().front();
        // The first entry's name, CRC-32, size and date-time are recorded here; a later re-check
        // of the TXT compares the file against these values.
        linha.PathTxt = pastaTxt_ + primeira.Nome;
        linha.CrcTxt = primeira.Crc32;
        linha.TamanhoTxt = static_cast<std::int64_t>(primeira.Tamanho);
        linha.DataHoraTxt = primeira.DataHora;
    } catch (const std::exception& falha) {
        // Any failure inside the block is rethrown as one Excecao naming the data file, the
        // period, the current company and the ZIP layer's message.
        throw Excecao(Formatar("Erro ao descompactar txt NoldeNet!\r   Arquivo NoldeNet: '%s'\r   Período: '%s'\r"
                               "   Empresa atual: %d de %d\r%s\r\rMensagem do componente zip:\r'%s'",
                               {dados_.Caminho(), dados_.PeriodoTexto(), L(dados_.RegistrosLidos()),
                                L(dados_.QuantidadeRegistros()), dados_.Registro().Descricao(6), falha.what()}));
    }
    // The check comes after the move, since the row's path points into the TXT folder, not the
    // extraction folder.
    if (!std::filesystem::is_regular_file(CaminhoNativo(linha.PathTxt), erro)) {
        throw Excecao(Formatar("Arquivo TXT descompactado não encontrado: '%s'", {linha.PathTxt}));
    }
}

void TConferenciaRecibos::MoverExtraidos(const std::string& extracao) const {
    const std::filesystem::path destino = CaminhoNativo(pastaTxt_);
    // These calls take no error_code, so a failure throws; inside ExtrairTxt it then becomes that
    // method's Excecao.
    std::filesystem::create_directories(destino);
    for (const auto& entrada : std::filesystem::directory_iterator(CaminhoNativo(extracao))) {
        // Only regular files are moved; folders from the archive stay in the extraction folder and
        // are removed with it.
        if (!entrada.is_regular_file()) continue;
        const std::filesystem::path alvo = destino / entrada.path().filename();
        std::filesystem::remove(alvo);  // an older TXT of the same name, as the extraction overwrote it
        std::filesystem::rename(entrada.path(), alvo);
    }
}

void TConferenciaRecibos::ConferirTxt(const TArqReciboNoldeNet& recibos, const TRegReciboNoldeNet& recibo,
                                      TReciboNoldeNet& linha) {
    // The file is opened and closed at once, and records 10 and 88 are then taken from the reader
    // for the comparisons below.
    leitor_.Abrir(linha.PathTxt, false);
    leitor_.Fechar();
    const TReg10& registro10 = leitor_.Registro10();
    const TRegs88& registros = leitor_.Registros88();
    const std::string tipo = registros.SomenteDadosAnuais() ? kTipoDadosAnuais : kTipoGim;
    const std::string periodoGim = registros.Periodo();
    // Annual data compare by year. A six-character GIM period "yyyymm" becomes "yyyy-mm" to match
    // the receipt's period text, and a period of any other length is compared as it is.
    const std::string periodo = registros.SomenteDadosAnuais()
                                    ? registros.AnoDadosAnuais()
                                    : (periodoGim.size() == 6 ? periodoGim.substr(0, 4) + "-" + periodoGim.substr(4) : periodoGim);

    const std::string empresa = Formatar("   Arquivo de dados: '%s'\r      Empresa %d de %d\r%s",
                                         {dados_.Caminho(), L(dados_.RegistrosLidos()), L(dados_.QuantidadeRegistros()),
                                          dados_.Registro().Descricao(9)});
    const std::string reciboTexto = Formatar("   Arquivo de recibos: '%s'\r      Recibo %d de %d\r%s",
                                             {recibos.Caminho(), L(recibos.Indice() + 1), L(recibos.Quantidade()),
                                              recibo.Descricao(9)});
    // Inscription, then type, then period are compared, and the first mismatch throws with both
    // the data record and the receipt described.
    if (registro10.InscricaoEstadual() != recibo.Inscricao) {
        throw Excecao("ARQUIVO TXT SINTEGRA INVÁLIDO\rDivergência Dados/Recibo/Txt NoldeNet: Inscrição estadual\r\r" +
                      empresa + "\r\r" + reciboTexto + "\r\r   Inscrição no TXT: '" +
                      InscricaoComMascara(registro10.InscricaoEstadual()) + "'");
    }
    if (tipo != linha.Tipo) {
        throw Excecao("Divergência Dados/Recibo/Txt NoldeNet: Tipo de declaração\r" + empresa + reciboTexto +
                      "\r   Tipo de declaração no TXT: '" + tipo + "'");
    }
    if (periodo != linha.Periodo) {
        throw Excecao("Divergência Dados/Recibo/Txt NoldeNet: Período da declaração\r" + empresa + reciboTexto +
                      "\r   Período da declaração no TXT: '" + periodo + "'");
    }
    linha.Cnpj = registro10.Cnpj();
    linha.RazaoSocial = registro10.RazaoSocial();
    linha.emailTxt = registros.Registro8805().Email();
    // Annual data take their kind from the annual type and other declarations from the delivery
    // type; a '\0' character leaves Finalidade empty.
    const char finalidade = registros.SomenteDadosAnuais() ? registros.TipoDadosAnuais() : registros.TipoEntrega();
    linha.Finalidade = finalidade == '\0' ? std::string() : std::string(1, finalidade);
}

}  // namespace zq
