#pragma once
// The fonts shipped in the program's folder ("fonts/", the Windows build's), registered with Qt so that the
// reports and the window draw with the same Liberation fonts on every machine. Where the program ships none
// (the Linux build), the system's fonts are used.

namespace zq {

// Call once after the Qt application object exists; the number of fonts registered.
int RegistrarFontesDoPrograma();

}  // namespace zq
