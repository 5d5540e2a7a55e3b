#pragma once
// Folders removed with everything in them when the user or the system ends the process from outside: on
// POSIX SIGINT, SIGTERM or SIGHUP (the signal then ends the process as it would have), on Windows Ctrl+C,
// Ctrl+Break, closing the console, logging off or shutting down. The removal is safe whatever the process was
// doing: on POSIX it runs in the signal handler with system calls alone, on Windows in the console-control
// thread with the system's file calls alone.

#include <filesystem>

namespace zq {

// Registered until EsquecerRemocao. At most a handful of folders at once; further ones are not guarded.
void RemoverAoTerminar(const std::filesystem::path& pasta);
void EsquecerRemocao(const std::filesystem::path& pasta);

}  // namespace zq
