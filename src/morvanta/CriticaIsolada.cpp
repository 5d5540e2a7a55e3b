#include "morvanta/CriticaIsolada.h"

#include <fstream>

#include "critique/ExecutorCritica.h"
#include "morvanta/PlataformaIsolada.h"
#include "platform/Cp1252.h"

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

int ExecutarCriticaIsolada(const std::string& entrada, const std::filesystem::path& pasta, FormatoSaida formato,
                           const std::optional<std::string>& relatorio) {
    const ArquivosCriticaIsolada arquivos(pasta);
    std::filesystem::create_directories(arquivos.temporaria);
    PlataformaIsolada plataforma(PlataformaAtual(), arquivos.temporaria);
    DefinirPlataforma(&plataforma);

    const ChamadorCritica chamador{
        .versaoBiblioteca = plataforma.VersaoDoArquivo(plataforma.CaminhoProgramaEmExecucao()).value_or(""),
        .programaHost = std::nullopt};
    MensagensCritica mensagens;
    const CriticaConcluida concluida = CriticarArquivo(entrada, relatorio, mensagens, chamador);
    DefinirPlataforma(nullptr);

    Gravar(arquivos.linha, LinhaSaida(Resumo(entrada, relatorio, concluida, mensagens), formato));
    if (concluida.resultado == ResultadoCritica::ParametroInvalido) {
        Gravar(arquivos.motivo, "Arquivo inexistente.");
    } else if (!concluida.falhaRelatorio.empty()) {
        Gravar(arquivos.motivo, "Relatório não gravado: " + Cp1252ParaUtf8(concluida.falhaRelatorio));
        return kRelatorioNaoGravado;
    }
    return static_cast<int>(concluida.resultado);
}

}  // namespace zq::morvanta
