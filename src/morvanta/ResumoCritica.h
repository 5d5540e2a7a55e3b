#pragma once
// One declaration's line of the batch: who declared, the result, the counts and the messages of its report,
// printed as a row of the table or as one JSON object.

#include <string>
#include <vector>

namespace zq::morvanta {

enum class ListaMensagem { Rejeicao, Aviso, Advertencia };

struct MensagemCritica {
    ListaMensagem lista;
    std::string texto;  // CP1252, without its number
};

struct ResumoCritica {
    // Texts are CP1252.
    std::string arquivo;  // the input's path as given
    std::string cnpj;
    std::string inscricao;
    std::string periodo;  // "yyyy-mm"
    int resultado = 1;
    int rejeicoes = 0;
    int advertencias = 0;
    int avisos = 0;
    std::string relatorio;  // the report's path, empty when none was written
    std::vector<MensagemCritica> mensagens;  // in report order: rejections, notices, warnings
};

enum class FormatoSaida { Tabela, Json };

// The header of the table; nothing in JSON.
std::string CabecalhoSaida(FormatoSaida formato);
// The row or the JSON object, UTF-8, ending in a line break.
std::string LinhaSaida(const ResumoCritica& resumo, FormatoSaida formato);

// "yyyymm" as written in record 10 to "yyyy-mm"; empty when it is no month.
std::string PeriodoDoRegistro10(const std::string& periodo);

}  // namespace zq::morvanta
