// The program's version, in the forms it is shown and written.
#pragma once

#include "version_programa.h"

namespace zeda {

//! The version written whole into the declaration report and, from its 11th character on, into
//! every receipt; each is compared with it when the file is read back.
inline constexpr const char* kVersionArchivos = "ZEDA DDJJ v 141";
//! The version shown to the user; the same as the installed package's (both come from the
//! project's version in CMakeLists.txt).
inline constexpr const char* kVersionPrograma = ZEDA_VERSION_PROGRAMA;

}  // namespace zeda
