#pragma once
// The driver behind CriticaEspecifica: checks the parameters and the host,
// runs the pass over the file, writes the report and tells the user.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "critique/MensagensCritica.h"

namespace zq {

enum class ResultadoCritica : std::uint8_t { SemRejeicao = 0, ParametroInvalido = 1, ComRejeicoes = 2 };

// Who runs the critique: the library's version for the report and, for the national validator, the host
// program whose version must be recent enough.
struct ChamadorCritica {
    std::string versaoBiblioteca;
    std::optional<std::filesystem::path> programaHost;
    // The reference database file unpacked once for many calls (DesempacotarReferencia); without it each call
    // unpacks the package itself.
    std::optional<std::filesystem::path> bancoDesempacotado;
};

// The declarant as the pass read it from the record 10 of the state (empty texts when none was read).
struct DeclaranteCritica {
    std::string cnpj;
    std::string inscricao;
    std::string periodo;  // "yyyymm" as written in the record
};

struct CriticaConcluida {
    ResultadoCritica resultado = ResultadoCritica::ParametroInvalido;
    DeclaranteCritica declarante;
    // Why the report could not be written (CP1252); empty when it was, or when none was asked for.
    std::string falhaRelatorio;
};

// One file's critique without telling the user: the parameters, the host's version when there is a host, the
// pass and the report (none when `saida` is not given). The lists are emptied first and hold the call's
// messages afterwards. Paths are CP1252.
CriticaConcluida CriticarArquivo(const std::string& arquivo, const std::optional<std::string>& saida,
                                 MensagensCritica& mensagens, const ChamadorCritica& chamador);

// The critique as the national validator calls it: the host running this library is checked, and the user
// is told by a message box and the report opened in Notepad.
ResultadoCritica ExecutarCritica(const std::string& arquivo, const std::string& saida, MensagensCritica& mensagens);

}  // namespace zq
