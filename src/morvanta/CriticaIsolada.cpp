/*
 * Runs the child's side of the isolated critique. The request travels as a flat argument list,
 * four fixed values then three per declaration, and DosArgumentos reads back what Argumentos
 * writes. Each declaration is critiqued with a PlataformaIsolada over its own temporary folder,
 * installed as the current platform. Then its summary line, its reason when one applies, and last
 * its code are written as files in its work folder.
 */
#include "morvanta/CriticaIsolada.h"

#include <fstream>

#include "critique/ExecutorCritica.h"
#include "morvanta/PlataformaIsolada.h"
#include "platform/Cp1252.h"
#include "platform/Plataforma.h"

namespace zq::morvanta {
namespace {

void Gravar(const std::filesystem::path& arquivo, const std::string& texto) {
    std::ofstream saida(arquivo, std::ios::binary);
    saida << texto;
}

void Acrescentar(std::vector<MensagemCritica>& mensagens, const std::vector<std::string>& lista, ListaMensagem tipo) {
    for (const auto& texto : lista) mensagens.push_back({tipo, texto});
}

ResumoCritica Resumo(const std::string& entrada, const std::optional<std::string>& relatorio,
                     const CriticaConcluida& concluida, const MensagensCritica& mensagens) {
    // The report's path is given only when a report was asked for and writing it did not fail;
    // otherwise the field is empty.
    ResumoCritica resumo{.arquivo = entrada,
                         .cnpj = concluida.declarante.cnpj,
                         .inscricao = concluida.declarante.inscricao,
                         .periodo = PeriodoDoRegistro10(concluida.declarante.periodo),
                         .resultado = static_cast<int>(concluida.resultado),
                         .rejeicoes = static_cast<int>(mensagens.ListaRejeicoes.size()),
                         .advertencias = static_cast<int>(mensagens.ListaAdvertencias.size()),
                         .avisos = static_cast<int>(mensagens.ListaAvisos.size()),
                         .relatorio = relatorio && concluida.falhaRelatorio.empty() ? *relatorio : std::string(),
                         .mensagens = {}};
    // The report's order: rejections, notices, warnings.
    Acrescentar(resumo.mensagens, mensagens.ListaRejeicoes, ListaMensagem::Rejeicao);
    Acrescentar(resumo.mensagens, mensagens.ListaAvisos, ListaMensagem::Aviso);
    Acrescentar(resumo.mensagens, mensagens.ListaAdvertencias, ListaMensagem::Advertencia);
    return resumo;
}

}  // namespace

std::vector<std::string> PedidoCriticaIsolada::Argumentos() const {
    // An absent database or report travels as an empty string, which DosArgumentos turns back into
    // none; with one declaration the list has 4 + 3 = 7 items.
    std::vector<std::string> argumentos{kComandoCriticaIsolada, formato == FormatoSaida::Json ? "json" : "tabela",
                                        versao, banco.value_or("")};
    for (const auto& declaracao : declaracoes) {
        argumentos.insert(argumentos.end(),
                          {declaracao.entrada, CaminhoCp1252(declaracao.pasta), declaracao.relatorio.value_or("")});
    }
    return argumentos;
}

std::optional<PedidoCriticaIsolada> PedidoCriticaIsolada::DosArgumentos(const std::vector<std::string>& argumentos) {
    constexpr std::size_t kFixos = 4;
    constexpr std::size_t kPorDeclaracao = 3;
    // A list of 7 items is read as a request. A list of 8 leaves part of a declaration, and 4
    // alone name no declaration, so both give no request.
    if (argumentos.size() <= kFixos || (argumentos.size() - kFixos) % kPorDeclaracao != 0) return std::nullopt;
    if (argumentos[0] != kComandoCriticaIsolada) return std::nullopt;
    // Any format text other than "json" means the table.
    PedidoCriticaIsolada pedido{.formato = argumentos[1] == "json" ? FormatoSaida::Json : FormatoSaida::Tabela,
                                .versao = argumentos[2],
                                .banco = argumentos[3].empty() ? std::nullopt : std::optional(argumentos[3]),
                                .declaracoes = {}};
    for (std::size_t i = kFixos; i < argumentos.size(); i += kPorDeclaracao) {
        pedido.declaracoes.push_back(
            {.entrada = argumentos[i],
             .pasta = CaminhoNativo(argumentos[i + 1]),
             .relatorio = argumentos[i + 2].empty() ? std::nullopt : std::optional(argumentos[i + 2])});
    }
    return pedido;
}

namespace {

// One declaration's critique, its line, code and reason left in its work folder. Returns its code.
int CriticarDeclaracao(const PedidoCriticaIsolada& pedido, const DeclaracaoIsolada& declaracao) {
    const auto& entrada = declaracao.entrada;
    const auto& relatorio = declaracao.relatorio;
    const ArquivosCriticaIsolada arquivos(declaracao.pasta);
    std::filesystem::create_directories(arquivos.temporaria);
    // Installed as the current platform for the critique, and unset as soon as CriticarArquivo
    // returns.
    PlataformaIsolada plataforma(PlataformaAtual(), arquivos.temporaria);
    DefinirPlataforma(&plataforma);

    const ChamadorCritica chamador{
        .versaoBiblioteca = pedido.versao,
        .programaHost = std::nullopt,
        .bancoDesempacotado = pedido.banco ? std::optional(CaminhoNativo(*pedido.banco)) : std::nullopt};
    MensagensCritica mensagens;
    const CriticaConcluida concluida = CriticarArquivo(entrada, relatorio, mensagens, chamador);
    DefinirPlataforma(nullptr);

    int codigo = static_cast<int>(concluida.resultado);
    Gravar(arquivos.linha, LinhaSaida(Resumo(entrada, relatorio, concluida, mensagens), pedido.formato));
    // An invalid parameter is reported as a missing input file.
    if (concluida.resultado == ResultadoCritica::ParametroInvalido) {
        Gravar(arquivos.motivo, "Arquivo inexistente.");
    } else if (!concluida.falhaRelatorio.empty()) {
        Gravar(arquivos.motivo, "Relatório não gravado: " + Cp1252ParaUtf8(concluida.falhaRelatorio));
        // A report that could not be written turns the code into 3, whatever the critique's
        // result.
        codigo = kRelatorioNaoGravado;
    }
    // Written last: a declaration whose code is there was critiqued to the end.
    Gravar(arquivos.codigo, std::to_string(codigo));
    return codigo;
}

}  // namespace

int ExecutarCriticaIsolada(const PedidoCriticaIsolada& pedido) {
    int codigo = 0;
    // Only the last declaration's code is returned; the others are read from their files, and an
    // empty list gives 0.
    for (const auto& declaracao : pedido.declaracoes) codigo = CriticarDeclaracao(pedido, declaracao);
    return codigo;
}

}  // namespace zq::morvanta
