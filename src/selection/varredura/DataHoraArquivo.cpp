/*
 * Gives a file's modification time and the current time as local wall-clock seconds, both passed
 * through HoraLocal as a time_t. A file whose time cannot be read gives no value.
 */
#include "selection/varredura/DataHoraArquivo.h"

#include <ctime>
#include <filesystem>

#include "platform/Plataforma.h"
#include "platform/Relogio.h"

namespace zq {

std::optional<std::chrono::local_seconds> DataHoraArquivo(const std::string& arquivo) {
    using namespace std::chrono;
    std::error_code erro;
    const auto instante = std::filesystem::last_write_time(CaminhoNativo(arquivo), erro);
    if (erro) return std::nullopt;
    return HoraLocal(system_clock::to_time_t(floor<seconds>(file_clock::to_sys(instante))));
}

std::chrono::local_seconds AgoraLocal() { return HoraLocal(std::time(nullptr)); }

}  // namespace zq
