// Titles shared by the boxes of several subsystems.
#pragma once

namespace zeda {

inline constexpr const char* kTituloError = " ERROR";
inline constexpr const char* kTituloOk = " OK";
inline constexpr const char* kTituloAtencion = " ATENCION";

}  // namespace zeda
