// Showing a document to the user in the desktop's application for its type (the workbooks of
// REPORTES_REMUN): where the desktop names none, the office program is started on it with its
// window.
#pragma once

#include <filesystem>
#include <string>

namespace zeda {

//! Whether the desktop names an application for the document's type (xdg-mime of xdg-utils).
bool AplicacionDelEscritorio(const std::filesystem::path& documento);

//! Opens the document in the desktop's application for it; where there is none, starts the
//! program `oficina` on it. False when neither could be started.
bool AbrirDocumento(const std::filesystem::path& documento, const std::string& oficina);

}  // namespace zeda
