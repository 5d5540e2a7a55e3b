/*
 * Turns a failed file operation's error code into a short Portuguese reason by comparing it with
 * portable error conditions. The quota case is tested only where the platform defines EDQUOT, and
 * any other code falls back to the system's own message.
 */
#include "record-model/arquivos/MotivoSistema.h"

#include <cerrno>

namespace zq {

std::string MotivoDoSistema(const std::error_code& erro) {
    if (erro == std::errc::no_space_on_device) return "não há espaço livre no disco";
    if (erro == std::errc::permission_denied || erro == std::errc::operation_not_permitted) {
        return "sem permissão de gravação";
    }
    if (erro == std::errc::read_only_file_system) return "o disco é somente leitura";
    if (erro == std::errc::no_such_file_or_directory) return "a pasta não existe";
    if (erro == std::errc::is_a_directory) return "há uma pasta com esse nome";
#ifdef EDQUOT
    if (erro.value() == EDQUOT && erro.category() == std::generic_category()) return "cota de disco excedida";
#endif
    return erro.message();
}

}  // namespace zq
