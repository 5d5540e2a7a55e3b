#pragma once
// Runs a program as a benchmark measures it: wall time, CPU time (its waited-for children included) and peak
// memory.

#include <string>
#include <vector>

namespace zq::bench {

struct Medida {
    double segundos = 0;
    // User and system CPU time: steadier than the wall time on a machine shared with other work.
    double segundosCpu = 0;
    long picoKb = 0;
    int saida = -1;
};

// Standard output goes to `saidaPadrao`, standard error nowhere.
Medida Executar(std::vector<std::string> argumentos, const std::string& saidaPadrao = "/dev/null");

// Any run may meet a page-cache hiccup or a busy neighbour: the best of three runs, each on the files the runs
// before left in the page cache.
Medida MelhorDeTres(const std::vector<std::string>& argumentos);

}  // namespace zq::bench
