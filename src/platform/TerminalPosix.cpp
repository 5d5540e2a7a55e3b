/*
 * Passes argv on unchanged after the program name and leaves the terminal as it is.
 */
#include "platform/Terminal.h"

namespace zq {

std::vector<std::string> ArgumentosUtf8(int argc, char** argv) {
    // With argc of 0 or 1 there are no arguments, and the result is empty.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void TerminalUtf8() {}

}  // namespace zq
