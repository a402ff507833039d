// The program's version, in the forms it is shown and written.
#pragma once

namespace zeda {

//! The version written whole into the declaration report and, from its 11th character on, into
//! every receipt; each is compared with it when the file is read back.
inline constexpr const char* kVersionArchivos = "ZEDA DDJJ v 141";
//! The version shown to the user.
inline constexpr const char* kVersionPrograma = "1.4.1";

}  // namespace zeda
