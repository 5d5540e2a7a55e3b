#pragma once
// The batch: the declarations critiqued a few at a time in processes of their own, several at once, the lines
// printed in input order whatever finishes first.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "morvanta/Entradas.h"
#include "morvanta/Progresso.h"
#include "morvanta/ResumoCritica.h"
#include "platform/ProcessosFilhos.h"

namespace zq::morvanta {

struct OpcoesLote {
    std::optional<std::string> pastaRelatorios;  // CP1252, existing
    std::string versao;  // of this program, for the reports
    std::optional<std::string> banco;  // CP1252: the reference database unpacked once for the batch
    FormatoSaida formato = FormatoSaida::Tabela;
    int processos = 1;
    bool progresso = false;
};

// Exit statuses of the program.
enum class SaidaLote { SemRejeicao = 0, ComRejeicoes = 1, EntradaNaoCriticada = 3 };

class Lote {
public:
    // `critica` is this program's work on the arguments of one declaration's critique, run in a process of its
    // own; `trabalho` a folder of the batch's own; `interrompido` is asked between two ends of a critique.
    Lote(ProcessosFilhos::Principal critica, std::filesystem::path trabalho, OpcoesLote opcoes, std::ostream& saida,
         std::ostream& erros, std::function<bool()> interrompido);

    SaidaLote Executar(const std::vector<EntradaLote>& entradas);

private:
    struct Declaracao {
        EntradaLote entrada;
        std::optional<std::string> relatorio;  // CP1252
        bool pronta = false;
        std::string linha;   // UTF-8, what goes to standard output
        std::string motivo;  // UTF-8, what goes to standard error
    };

    // Starts a process on the next declarations from `proxima` on, or settles those that cannot be read. Returns
    // the first declaration not yet taken.
    std::size_t Iniciar(std::size_t proxima);
    std::size_t TamanhoDoGrupo(std::size_t proxima) const;
    void Recolher(std::size_t grupo, int codigo);
    void Concluir(std::size_t indice, std::string linha, std::string motivo);
    void NaoCriticada(std::size_t indice, const std::string& motivo);
    void EscreverProntas();
    std::filesystem::path PastaDa(std::size_t indice) const;

    ProcessosFilhos::Principal critica_;
    std::filesystem::path trabalho_;
    OpcoesLote opcoes_;
    std::ostream& saida_;
    std::ostream& erros_;
    std::function<bool()> interrompido_;
    std::vector<Declaracao> declaracoes_;
    std::vector<std::vector<std::size_t>> grupos_;  // the declarations of each process started, by its key
    ProcessosFilhos processos_;
    std::optional<Progresso> progresso_;
    std::size_t escritas_ = 0;
    bool houveRejeicao_ = false;
    bool houveFalha_ = false;
};

}  // namespace zq::morvanta
