#pragma once
// The command line of a console program, in UTF-8 whatever the system.

#include <string>
#include <vector>

namespace zq {

// The program's arguments after its name, as UTF-8 (Windows hands them in its ANSI code page; they are read
// again from the wide command line).
std::vector<std::string> ArgumentosUtf8(int argc, char** argv);

// The console shows the UTF-8 the program writes, until the program ends (Windows; POSIX terminals already do).
void TerminalUtf8();

}  // namespace zq
