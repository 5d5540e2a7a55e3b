/*
 * Critiques one declaration file and reports the outcome. CriticarArquivo checks the parameters
 * and the host's version, then has PassagemCritica open the reference database, read the file line
 * by line and hand each line to the handlers before their final checks. Any exception in the pass
 * becomes one rejection naming the record type, the line number and the current step. The report
 * is written in a way that cannot throw. ExecutarCritica builds the caller's data from the
 * platform and then shows the result to the user. Every stage shares the one MensagensCritica,
 * reached through ContextoCritica.
 */
#include "critique/ExecutorCritica.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "critique/ArquivoTemporario.h"
#include "critique/ContextoCritica.h"
#include "critique/LeitorLinhas.h"
#include "critique/ProcessadoresCritica.h"
#include "critique/ReferenciaCritica.h"
#include "critique/Relatorio.h"
#include "critique/VersaoValidador.h"
#include "platform/Plataforma.h"
#include "record-model/campos/Conversoes.h"
#include "record-model/comum/Formatador.h"
#include "record-model/comum/Texto.h"
#include "record-model/comum/TextoParaInteiro.h"

namespace zq {
namespace {

#ifdef _WIN32
// The report's library version is read from this file, next to the host program.
constexpr const char* kArquivoBiblioteca = "Morvanta.dll";
#else
constexpr const char* kArquivoBiblioteca = "libMorvanta.so";
#endif

// The longest line allowed; column 126 is also where record 10 keeps its delivery type
// (linha[125]).
constexpr std::size_t kTamanhoLinha = 126;

// Characters 1-2 as an integer; a type that is not a number ends the pass.
int TipoDoRegistro(const std::string& linha) { return TextoParaInteiro(Colunas(linha, 1, 2)); }

// A line as the report quotes it: whole, or the part the reader kept and a mark with the line's length.
std::string LinhaCitada(const std::string& linha, std::uint64_t tamanho) {
    // The reader kept the whole line, so no mark is needed.
    if (tamanho <= linha.size()) return linha;
    return linha + Formatar(" [...] (linha cortada: mostrados os primeiros %d de %d caracteres)", {linha.size(), tamanho});
}

// The error_code overloads turn a filesystem error into false, so an unreadable path counts as
// missing; a directory is rejected too.
bool ArquivoExiste(const std::filesystem::path& arquivo) {
    std::error_code erro;
    return std::filesystem::exists(arquivo, erro) && !std::filesystem::is_directory(arquivo, erro);
}

// An empty parent, as in a bare file name, means the current folder and is accepted.
bool PastaExiste(const std::filesystem::path& pasta) {
    std::error_code erro;
    return pasta.empty() || std::filesystem::is_directory(pasta, erro);
}

// The pass over one file: objects of the call, the line loop, the end checks.
class PassagemCritica {
public:
    // Only a reference is kept, so the optional must outlive the pass; CriticarArquivo passes its
    // caller's member.
    PassagemCritica(ContextoCritica& contexto, const std::optional<std::filesystem::path>& bancoDesempacotado)
        : contexto_(contexto), bancoDesempacotado_(bancoDesempacotado) {}

    // Nothing escapes: whatever is thrown becomes a single rejection, built from the record type,
    // line number and step that were current when it was thrown.
    void Executar(const std::filesystem::path& entrada) {
        try {
            Passar(entrada);
        } catch (const std::exception& erro) {
            Rejeitar(MensagemDe(erro));
        } catch (...) {
            Rejeitar("Erro desconhecido.");
        }
    }

private:
    void Passar(const std::filesystem::path& entrada) {
        // The database outlives the handlers that consult it.
        std::unique_ptr<ReferenciaCritica> referencia;
        // Several Etapa calls only set the text an error would quote; the step with no work of its
        // own still moves that text on.
        Etapa("Criando objetos");
        ProcessadoresCritica processadores(contexto_);
        Etapa("Criando modelo de dados");
        try {
            // The handlers get objects from Completar that point into the ReferenciaBanco's
            // members, so referencia must be filled before Completar and destroyed after
            // processadores.
            referencia = CriarReferenciaCritica(bancoDesempacotado_);
        } catch (const std::exception& erro) {
            throw std::runtime_error(std::string("Erro ao tentar criar o modelo de dados. Mensagem: ") + MensagemDe(erro));
        }
        Etapa("Realizando conexão");
        referencia->Conectar();
        Etapa("Abrindo tabelas");
        referencia->AbrirTabelas();
        Etapa("Criando objeto contribuinte");
        referencia->CriarContribuinte();
        Etapa("Criando lista de contribuintes");
        Etapa("Preenchendo a lista de contribuintes");
        referencia->CarregarRegraEspecial();
        referencia->Completar(processadores.Complementos());

        // The record 88 check still runs after a stop for another state, so it adds its own
        // rejection when no record 88 came before that record 10.
        const bool ufDiferente = LerLinhas(entrada, processadores);
        if (ufDiferente) {
            contexto_.mensagens.ListaRejeicoes.push_back("(Reg 10) UF diferente de 'ZQ'. Nenhuma crítica a realizar.");
        }
        // Throwing here skips CriticasFinais and FecharTabelas. For an empty file no line set the
        // step, so the rejection quotes "Preenchendo a lista de contribuintes".
        if (linhas88_ == 0) throw std::runtime_error("REJEIÇÃO: Nenhum registro 88 encontrado!");
        processadores.CriticasFinais();

        Etapa("Fechando objetos");
        Etapa("Desconectando o bando de dados");
        referencia->FecharTabelas();
        Etapa("Liberando o banco de dados");
    }

    // Returns true when a record 10 of another state stopped the pass.
    bool LerLinhas(const std::filesystem::path& entrada, ProcessadoresCritica& processadores) {
        LeitorLinhas leitor(entrada);
        // Each line is read into the buffer the step text does not quote, which it quotes once its type is read.
        while (leitor.Posicao() < leitor.Tamanho() && leitor.LerLinha(linhas_[1 - linhaComTipo_])) {
            const std::string& linha = linhas_[1 - linhaComTipo_];
            ++numeroLinha_;
            // TamanhoLinha is the full length even when the reader kept less. A 130-character line
            // is rejected here but still processed below.
            if (leitor.TamanhoLinha() > kTamanhoLinha) {
                contexto_.mensagens.ListaRejeicoes.push_back(
                    Formatar("Foi localizado um caracter não permitido na linha %d do arquivo. \r\n     O Conteúdo da "
                             "linha segue abaixo: \r\n       '%s'",
                             {numeroLinha_, LinhaCitada(linha, leitor.TamanhoLinha())}));
            }
            const int tipo = TipoDoRegistro(linha);
            tipoAtual_ = tipo;
            // Only cleared here, never set back, so one record of type 50 to 76 anywhere marks the
            // whole file.
            if (tipo >= 50 && tipo <= 76) contexto_.semMovimento = false;
            linhaComTipo_ = 1 - linhaComTipo_;
            // From here on an error quotes the line just read instead of a fixed step.
            etapaFixa_ = nullptr;

            if (tipo == 10) {
                // Columns 96-97 hold the state; a record 10 of another state returns before
                // Processar, so that line reaches no handler.
                if (Colunas(linha, 96, 2) != "ZQ") return true;
                GuardarRegistro10(linha);
            } else if (tipo == 88) {
                ++linhas88_;
            }
            // Record 10 of the state, record 88 and every other type all reach the handlers,
            // numbered from 1.
            processadores.Processar(tipo, LinhaCritica{linha, numeroLinha_});
        }
        return false;
    }

    // Each record 10 of the state overwrites the last one. For example, the CNPJ is columns 3-16,
    // the registration 17-25 and the period 108-113. A line shorter than 126 characters gets a
    // blank delivery type.
    void GuardarRegistro10(const std::string& linha) {
        auto& dados = contexto_.registro10;
        dados.periodo = std::string(Colunas(linha, 108, 6));
        dados.tipoEntrega = linha.size() >= kTamanhoLinha ? linha[kTamanhoLinha - 1] : ' ';
        dados.inscricao = std::string(Colunas(linha, 17, 9));
        dados.cnpj = std::string(Colunas(linha, 3, 14));
        dados.linha = numeroLinha_;
    }

    // Every caller passes a string literal, so the kept pointer stays valid for the whole pass.
    void Etapa(const char* texto) { etapaFixa_ = texto; }

    std::string TextoDaEtapa() const {
        return etapaFixa_ ? std::string(etapaFixa_) : Formatar("Lendo a linha '%s'.", {linhas_[linhaComTipo_]});
    }

    // For example: "Erro ao processar crítica específica (Registro 88 - Linha do arquivo: 12 -
    // Lendo a linha '...'): <message>". Before any line is read, the type and line number are both
    // 0.
    void Rejeitar(const std::string& mensagemErro) {
        contexto_.mensagens.ListaRejeicoes.push_back(
            Formatar("Erro ao processar crítica específica (Registro %d - Linha do arquivo: %s - %s): %s",
                     {tipoAtual_, std::to_string(numeroLinha_), TextoDaEtapa(), mensagemErro}));
    }

    ContextoCritica& contexto_;
    const std::optional<std::filesystem::path>& bancoDesempacotado_;
    int tipoAtual_ = 0;
    long long numeroLinha_ = 0;
    long long linhas88_ = 0;
    // The step text is built only when an error needs it: a fixed text, or
    // "Lendo a linha" with the last line whose type was read.
    const char* etapaFixa_ = nullptr;
    // Two buffers, indexed by linhaComTipo_, so the quoted line and the line being read never
    // share storage.
    std::array<std::string, 2> linhas_;
    std::size_t linhaComTipo_ = 0;
};

// The report's failure as text; the host only learns the result, so it must not end the call with an error.
std::string GravarSemFalhar(const std::function<void()>& gravar) {
    try {
        gravar();
        return {};
    } catch (const std::exception& erro) {
        return MensagemDe(erro);
    } catch (...) {
        return "Erro desconhecido.";
    }
}

// The registration comes from the report header, not from record 10. The CNPJ is trimmed and the
// period is kept as read.
DeclaranteCritica Declarante(const ContextoCritica& contexto) {
    return {.cnpj = std::string(Aparar(contexto.registro10.cnpj)),
            .inscricao = std::string(Aparar(contexto.cabecalho.inscricaoEstadual)),
            .periodo = contexto.registro10.periodo};
}

// What the national validator's user sees after a call: one message box and the report in Notepad. A report
// that could not be written is said in that box, and no editor opens on it.
void AvisarUsuario(Plataforma& plataforma, const MensagensCritica& mensagens, const std::filesystem::path& relatorio,
                   const std::string& falhaRelatorio) {
    // Rejections win over warnings for the title. With no messages and a failed report, the box
    // shows only the failure.
    std::string caixa;
    if (!mensagens.ListaRejeicoes.empty()) {
        caixa = "Ocorreram erros na validação dos registros Tipo '88'!";
    } else if (!mensagens.Vazias()) {
        caixa = "Registros Tipo '88' aceitos com ADVERTÊNCIAS e/ou AVISOS!";
    }
    if (!falhaRelatorio.empty()) caixa += (caixa.empty() ? "" : "\r\r") + falhaRelatorio;
    if (!caixa.empty()) plataforma.MostrarMensagem("MORVANTA.DLL - GIM-ZQ\r\r" + caixa);
    // Notepad opens only when there are messages. The report opens only if it was written, but the
    // temporary file opens whenever it exists.
    if (!mensagens.Vazias()) {
        if (falhaRelatorio.empty()) plataforma.AbrirDocumento("notepad.exe", relatorio);
        std::error_code erro;
        if (std::filesystem::exists(ArquivoTemporario(), erro)) {
            plataforma.AbrirDocumento("notepad.exe", ArquivoTemporario());
        }
    }
}

}  // namespace

CriticaConcluida CriticarArquivo(const std::string& arquivo, const std::optional<std::string>& saida,
                                 MensagensCritica& mensagens, const ChamadorCritica& chamador) {
    // The lists are emptied after the context is built on them, so every message below belongs to
    // this call.
    ContextoCritica contexto(mensagens);
    contexto.cabecalho.arquivoAnalisado = arquivo;
    contexto.cabecalho.versaoBiblioteca = chamador.versaoBiblioteca;
    mensagens.Limpar();

    // Starts as ParametroInvalido, which both early returns below keep.
    CriticaConcluida concluida;
    const auto entrada = CaminhoNativo(arquivo);
    const auto relatorio = saida ? std::optional(CaminhoNativo(*saida)) : std::nullopt;
    if (!ArquivoExiste(entrada)) {
        mensagens.ListaRejeicoes.push_back("Parâmetro inválido: Arquivo para crítica inexistente.");
        // A missing input still gets a report holding just that rejection. A missing output
        // folder, below, gets none, since there is nowhere to write it.
        if (relatorio) concluida.falhaRelatorio = GravarSemFalhar([&] { GravarLinhas(*relatorio, mensagens.ListaRejeicoes); });
        return concluida;
    }
    if (relatorio && !PastaExiste(relatorio->parent_path())) {
        mensagens.ListaRejeicoes.push_back("Parâmetro inválido: Pasta de saída inexistente.");
        return concluida;
    }

    if (chamador.programaHost) {
        VerificarVersaoValidador(*chamador.programaHost, PlataformaAtual().VersaoDoArquivo(*chamador.programaHost),
                                 mensagens);
    }
    // A version rejection skips the pass, yet the report below is still written and the result
    // becomes ComRejeicoes.
    if (mensagens.ListaRejeicoes.empty()) PassagemCritica(contexto, chamador.bancoDesempacotado).Executar(entrada);

    if (relatorio) {
        // The count of notes without a record 54 goes to the report only when at least one record
        // 54 was read.
        const auto notasSem54 = contexto.registros54Lidos > 0 ? std::optional(contexto.notasSem54) : std::nullopt;
        concluida.falhaRelatorio =
            GravarSemFalhar([&] { GravarRelatorio(*relatorio, contexto.cabecalho, mensagens, notasSem54); });
    }
    concluida.declarante = Declarante(contexto);
    // Only rejections decide the result, so a file with just warnings is SemRejeicao.
    concluida.resultado =
        mensagens.ListaRejeicoes.empty() ? ResultadoCritica::SemRejeicao : ResultadoCritica::ComRejeicoes;
    return concluida;
}

ResultadoCritica ExecutarCritica(const std::string& arquivo, const std::string& saida, MensagensCritica& mensagens) {
    Plataforma& plataforma = PlataformaAtual();
    const auto programaHost = plataforma.CaminhoProgramaEmExecucao();
    // An unreadable library version gives an empty text. programaHost is always set, so this path
    // always checks the host's version.
    const ChamadorCritica host{
        .versaoBiblioteca = plataforma.VersaoDoArquivo(programaHost.parent_path() / kArquivoBiblioteca).value_or(""),
        .programaHost = programaHost,
        .bancoDesempacotado = std::nullopt};  // the host's call unpacks the package itself
    const CriticaConcluida concluida = CriticarArquivo(arquivo, saida, mensagens, host);
    // A parameter error tells the user nothing, even when a report with that rejection was
    // written.
    if (concluida.resultado != ResultadoCritica::ParametroInvalido) {
        AvisarUsuario(plataforma, mensagens, CaminhoNativo(saida), concluida.falhaRelatorio);
    }
    return concluida.resultado;
}

}  // namespace zq
