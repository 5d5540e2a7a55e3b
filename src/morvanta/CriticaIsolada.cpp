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
    std::vector<std::string> argumentos{kComandoCriticaIsolada, entrada, CaminhoCp1252(pasta),
                                        formato == FormatoSaida::Json ? "json" : "tabela", versao};
    if (relatorio) argumentos.push_back(*relatorio);
    return argumentos;
}

std::optional<PedidoCriticaIsolada> PedidoCriticaIsolada::DosArgumentos(const std::vector<std::string>& argumentos) {
    if (argumentos.size() != 5 && argumentos.size() != 6) return std::nullopt;
    if (argumentos[0] != kComandoCriticaIsolada) return std::nullopt;
    return PedidoCriticaIsolada{
        .entrada = argumentos[1],
        .pasta = CaminhoNativo(argumentos[2]),
        .formato = argumentos[3] == "json" ? FormatoSaida::Json : FormatoSaida::Tabela,
        .versao = argumentos[4],
        .relatorio = argumentos.size() == 6 ? std::optional(argumentos[5]) : std::nullopt};
}

int ExecutarCriticaIsolada(const PedidoCriticaIsolada& pedido) {
    const auto& entrada = pedido.entrada;
    const auto& relatorio = pedido.relatorio;
    const ArquivosCriticaIsolada arquivos(pedido.pasta);
    std::filesystem::create_directories(arquivos.temporaria);
    PlataformaIsolada plataforma(PlataformaAtual(), arquivos.temporaria);
    DefinirPlataforma(&plataforma);

    const ChamadorCritica chamador{.versaoBiblioteca = pedido.versao, .programaHost = std::nullopt};
    MensagensCritica mensagens;
    const CriticaConcluida concluida = CriticarArquivo(entrada, relatorio, mensagens, chamador);
    DefinirPlataforma(nullptr);

    Gravar(arquivos.linha, LinhaSaida(Resumo(entrada, relatorio, concluida, mensagens), pedido.formato));
    if (concluida.resultado == ResultadoCritica::ParametroInvalido) {
        Gravar(arquivos.motivo, "Arquivo inexistente.");
    } else if (!concluida.falhaRelatorio.empty()) {
        Gravar(arquivos.motivo, "Relatório não gravado: " + Cp1252ParaUtf8(concluida.falhaRelatorio));
        return kRelatorioNaoGravado;
    }
    return static_cast<int>(concluida.resultado);
}

}  // namespace zq::morvanta
