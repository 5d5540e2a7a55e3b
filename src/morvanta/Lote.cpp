/*
 * Runs the batch. Executar names each declaration's report, then keeps up to `processos` child
 * processes busy, each on a group of declarations, and prints the results strictly in input order.
 * Iniciar builds a group and starts its process, keyed by the group's index in grupos_. Recolher
 * reads the files each critique left in its own folder under the work folder. NaoCriticada and
 * Concluir mark a declaration ready, and EscreverProntas prints the ready ones from the front.
 * houveRejeicao_ and houveFalha_ decide the exit status.
 */
#include "morvanta/Lote.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "critique/ExecutorCritica.h"
#include "morvanta/CriticaIsolada.h"
#include "platform/Cp1252.h"
#include "platform/Plataforma.h"

namespace zq::morvanta {
namespace {

// A file that cannot be opened yields an empty string, which Recolher treats as a result that was
// never written.
std::string LerTexto(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

}  // namespace

Lote::Lote(ProcessosFilhos::Principal critica, std::filesystem::path trabalho, OpcoesLote opcoes,
           std::ostream& saida, std::ostream& erros, std::function<bool()> interrompido)
    : critica_(std::move(critica)),
      trabalho_(std::move(trabalho)),
      opcoes_(std::move(opcoes)),
      saida_(saida),
      erros_(erros),
      interrompido_(std::move(interrompido)) {}

SaidaLote Lote::Executar(const std::vector<EntradaLote>& entradas) {
    NomesRelatorio nomes;
    for (const auto& entrada : entradas) {
        Declaracao declaracao;
        declaracao.entrada = entrada;
        // Entries that cannot be critiqued get no report name, so they take no "-2" number from a
        // later input of the same name.
        if (opcoes_.pastaRelatorios && entrada.motivo.empty()) {
            declaracao.relatorio =
                CaminhoCp1252(CaminhoNativo(*opcoes_.pastaRelatorios) / CaminhoNativo(nomes.Proximo(entrada.caminho)));
        }
        declaracoes_.push_back(std::move(declaracao));
    }
    // The progress line is created only here because the total count is known only now.
    progresso_.emplace(erros_, opcoes_.progresso, declaracoes_.size());
    saida_ << CabecalhoSaida(opcoes_.formato) << std::flush;

    std::size_t proxima = 0;
    // Each pass fills the free process slots, prints what is ready, then waits for one process to
    // end and collects it. When an interruption is seen, the loop stops without starting more.
    while (escritas_ < declaracoes_.size() && !interrompido_()) {
        while (proxima < declaracoes_.size() && processos_.EmExecucao() < static_cast<std::size_t>(opcoes_.processos)) {
            proxima = Iniciar(proxima);
        }
        EscreverProntas();
        if (processos_.EmExecucao() > 0) {
            const auto fim = processos_.AguardarUm();
            Recolher(fim.chave, fim.codigo);
            EscreverProntas();
        }
    }
    progresso_->Terminar();
    // If an interruption left declarations unprinted, the status is 3 whatever the results so far.
    if (escritas_ < declaracoes_.size()) {
        erros_ << "morvanta: interrompido: " << escritas_ << " de " << declaracoes_.size()
               << " declarações criticadas.\n";
        return SaidaLote::EntradaNaoCriticada;
    }
    if (houveFalha_) return SaidaLote::EntradaNaoCriticada;
    return houveRejeicao_ ? SaidaLote::ComRejeicoes : SaidaLote::SemRejeicao;
}

std::filesystem::path Lote::PastaDa(std::size_t indice) const { return trabalho_ / std::to_string(indice); }

// A process critiques a few declarations in turn, sparing the start of a process for each; fewer towards the
// end of the batch, so that the processes finish together.
std::size_t Lote::TamanhoDoGrupo(std::size_t proxima) const {
    constexpr std::size_t kMaximo = 16;  // keeps a Windows command line short
    const std::size_t restantes = declaracoes_.size() - proxima;
    // Example with 4 processes: 100 remaining gives 100/16 = 6 per group, 20 remaining gives 1,
    // and 2000 remaining gives 125, cut to 16.
    return std::clamp<std::size_t>(restantes / (4 * static_cast<std::size_t>(opcoes_.processos)), 1, kMaximo);
}

std::size_t Lote::Iniciar(std::size_t proxima) {
    PedidoCriticaIsolada pedido{.formato = opcoes_.formato, .versao = opcoes_.versao, .banco = opcoes_.banco,
                                .declaracoes = {}};
    std::vector<std::size_t> grupo;
    const std::size_t tamanho = TamanhoDoGrupo(proxima);
    // Entries with a reason are settled here and do not count toward the group's size, so one
    // group may pass over more than `tamanho` entries of the list.
    for (; proxima < declaracoes_.size() && grupo.size() < tamanho; ++proxima) {
        const Declaracao& declaracao = declaracoes_[proxima];
        if (!declaracao.entrada.motivo.empty()) {
            NaoCriticada(proxima, declaracao.entrada.motivo);
            continue;
        }
        pedido.declaracoes.push_back(
            {.entrada = declaracao.entrada.caminho, .pasta = PastaDa(proxima), .relatorio = declaracao.relatorio});
        grupo.push_back(proxima);
    }
    // When every entry taken had a reason, no process is started.
    if (grupo.empty()) return proxima;
    // The key is grupos_.size(), the index the group gets in the push below, which Recolher later
    // uses to find it.
    if (!processos_.Iniciar(grupos_.size(), pedido.Argumentos(), critica_)) {
        for (const std::size_t indice : grupo) NaoCriticada(indice, "Não foi possível iniciar o processo da crítica.");
        return proxima;
    }
    grupos_.push_back(std::move(grupo));
    return proxima;
}

// Each declaration of the process that ended: as its critique left it, or ended abnormally with the process.
void Lote::Recolher(std::size_t grupo, int codigoProcesso) {
    for (const std::size_t indice : grupos_[grupo]) {
        const ArquivosCriticaIsolada arquivos(PastaDa(indice));
        std::string linha = LerTexto(arquivos.linha);
        const std::string textoCodigo = LerTexto(arquivos.codigo);
        std::string motivo = LerTexto(arquivos.motivo);
        std::error_code erro;
        // The declaration's folder is removed before its result is judged, so nothing is left in
        // it on either outcome.
        std::filesystem::remove_all(PastaDa(indice), erro);

        const int codigo = textoCodigo.empty() ? -1 : std::atoi(textoCodigo.c_str());
        // A result counts only when the code file holds a value from 0 to kRelatorioNaoGravado and
        // the output line ends in a line break, that is, it was written whole.
        const bool terminou = codigo >= 0 && codigo <= kRelatorioNaoGravado && !linha.empty() && linha.back() == '\n';
        if (!terminou) {
            NaoCriticada(indice, "A crítica terminou de forma anormal (código " + std::to_string(codigoProcesso) + ").");
            continue;
        }
        if (codigo == static_cast<int>(ResultadoCritica::ComRejeicoes)) houveRejeicao_ = true;
        if (codigo == static_cast<int>(ResultadoCritica::ParametroInvalido) || codigo == kRelatorioNaoGravado) {
            houveFalha_ = true;
        }
        progresso_->Concluir(declaracoes_[indice].entrada.tamanho);
        Concluir(indice, std::move(linha), std::move(motivo));
    }
    // The group is emptied rather than erased, so the keys of other groups still index grupos_.
    grupos_[grupo].clear();
}

void Lote::NaoCriticada(std::size_t indice, const std::string& motivo) {
    houveFalha_ = true;
    // The declaration counts as done with 0 bytes so the progress count can still reach the total.
    progresso_->Concluir(0);
    ResumoCritica resumo;
    resumo.arquivo = declaracoes_[indice].entrada.caminho;
    // A summary holding only the file name still gives this input its line, in the chosen format.
    Concluir(indice, LinhaSaida(resumo, opcoes_.formato), motivo);
}

void Lote::Concluir(std::size_t indice, std::string linha, std::string motivo) {
    Declaracao& declaracao = declaracoes_[indice];
    declaracao.linha = std::move(linha);
    declaracao.motivo = std::move(motivo);
    declaracao.pronta = true;
}

void Lote::EscreverProntas() {
    bool escreveu = false;
    // Only the ready run at the front is printed. Example: with 0 and 2 ready and 1 still running,
    // only 0 is printed, and 2 waits for 1.
    while (escritas_ < declaracoes_.size() && declaracoes_[escritas_].pronta) {
        Declaracao& declaracao = declaracoes_[escritas_++];
        // The progress line is erased once, before the first output, so it does not mix with that
        // output; Mostrar draws it again at the end.
        if (!escreveu) progresso_->Apagar();
        escreveu = true;
        if (!declaracao.motivo.empty()) {
            erros_ << "morvanta: " << Cp1252ParaUtf8(declaracao.entrada.caminho) << ": " << declaracao.motivo << '\n';
        }
        saida_ << declaracao.linha;
        // Releases the printed text, which is not needed again.
        declaracao.linha = std::string();
    }
    if (escreveu) {
        saida_ << std::flush;
        erros_ << std::flush;
    }
    progresso_->Mostrar();
}

}  // namespace zq::morvanta
