/*
 * Formats one declaration's summary as a tab-separated table row or as one JSON object, each
 * ending in a line break, with CabecalhoSaida giving the matching header. For JSON, the CP1252
 * text fields are converted to UTF-8 and escaped, while the table passes them through
 * CelulaDeTabela. PeriodoDoRegistro10 turns a record's "yyyymm" into "yyyy-mm".
 */
#include "morvanta/ResumoCritica.h"

#include <cstdio>

#include "platform/Cp1252.h"
#include "record-model/comum/Digitos.h"

namespace zq::morvanta {
namespace {

std::string TextoJson(const std::string& utf8) {
    std::string texto = "\"";
    for (const char c : utf8) {
        switch (c) {
            case '"': texto += "\\\""; break;
            case '\\': texto += "\\\\"; break;
            case '\n': texto += "\\n"; break;
            case '\t': texto += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char codigo[8];
                    std::snprintf(codigo, sizeof codigo, "\\u%04x", static_cast<unsigned>(c));
                    texto += codigo;
                } else {
                    texto += c;
                }
        }
    }
    return texto + "\"";
}

const char* NomeDaLista(ListaMensagem lista) {
    switch (lista) {
        case ListaMensagem::Rejeicao: return "rejeicao";
        case ListaMensagem::Aviso: return "aviso";
        case ListaMensagem::Advertencia: return "advertencia";
    }
    // A value outside the three listed gives an empty list name.
    return "";
}

std::string Json(const ResumoCritica& resumo) {
    std::string json = "{\"arquivo\":" + TextoJson(Cp1252ParaUtf8(resumo.arquivo)) +
                       ",\"cnpj\":" + TextoJson(Cp1252ParaUtf8(resumo.cnpj)) +
                       ",\"inscricao\":" + TextoJson(Cp1252ParaUtf8(resumo.inscricao)) +
                       ",\"periodo\":" + TextoJson(resumo.periodo) +
                       ",\"resultado\":" + std::to_string(resumo.resultado) +
                       ",\"rejeicoes\":" + std::to_string(resumo.rejeicoes) +
                       ",\"advertencias\":" + std::to_string(resumo.advertencias) +
                       ",\"avisos\":" + std::to_string(resumo.avisos) +
                       ",\"relatorio\":" + TextoJson(Cp1252ParaUtf8(resumo.relatorio)) + ",\"mensagens\":[";
    for (std::size_t i = 0; i < resumo.mensagens.size(); ++i) {
        const auto& mensagem = resumo.mensagens[i];
        // A comma goes before every message except the first.
        json += std::string(i ? "," : "") + "{\"lista\":\"" + NomeDaLista(mensagem.lista) +
                "\",\"texto\":" + TextoJson(MensagemParaTerminal(mensagem.texto)) + "}";
    }
    return json + "]}\n";
}

}  // namespace

std::string CabecalhoSaida(FormatoSaida formato) {
    if (formato == FormatoSaida::Json) return {};
    return "Arquivo\tCnpj\tInscricao\tPeriodo\tResultado\tRejeicoes\tAdvertencias\tAvisos\tRelatorio\n";
}

std::string LinhaSaida(const ResumoCritica& resumo, FormatoSaida formato) {
    if (formato == FormatoSaida::Json) return Json(resumo);
    // The period and the counts are written as they are; only the text fields go through
    // CelulaDeTabela.
    return CelulaDeTabela(resumo.arquivo) + '\t' + CelulaDeTabela(resumo.cnpj) + '\t' + CelulaDeTabela(resumo.inscricao) + '\t' +
           resumo.periodo + '\t' + std::to_string(resumo.resultado) + '\t' + std::to_string(resumo.rejeicoes) +
           '\t' + std::to_string(resumo.advertencias) + '\t' + std::to_string(resumo.avisos) + '\t' +
           CelulaDeTabela(resumo.relatorio) + '\n';
}

std::string PeriodoDoRegistro10(const std::string& periodo) {
    // Example: "202403" gives month 3 and "2024-03". "202413" has month 13 and gives empty, and
    // "20243" fails the length check. The year is not checked.
    const auto valor = periodo.size() == 6 ? ValorDosDigitos(periodo) : std::nullopt;
    if (!valor) return {};
    const auto mes = *valor % 100;
    if (mes < 1 || mes > 12) return {};
    return periodo.substr(0, 4) + "-" + periodo.substr(4, 2);
}

}  // namespace zq::morvanta
