// Showing a document to the user in the desktop's application for its type (the workbooks of
// REPORTES_REMUN): where the desktop names none, the office program is started on it with its
// window.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace zeda {

//! Whether the desktop names an application for the document's type (xdg-mime of xdg-utils).
bool AplicacionDelEscritorio(const std::filesystem::path& documento);

//! Whether the office program `oficina` can show a window: its program folder (the start program's
//! link followed) holds a window-system plugin of the office, libvclplug_*. The windowless office
//! (libreoffice-core-nogui, which libreoffice-calc-nogui brings) has none; the windowed one
//! (libreoffice-core, which libreoffice-calc brings) has at least the X11 one.
bool OficinaConVentana(const std::filesystem::path& oficina);

//! Writes a PDF of the document at `pdf` with the office `oficina` run headless (its own profile
//! in a temporary folder, so a desktop session's office is not disturbed), waiting at most
//! `espera`. False and `error` when it could not.
bool ConvertirAPdf(const std::filesystem::path& documento, const std::filesystem::path& pdf,
                   const std::string& oficina, std::chrono::seconds espera, std::string& error);

//! Opens the document in the desktop's application for it; where there is none, starts the
//! program `oficina` on it. False when neither could be started.
bool AbrirDocumento(const std::filesystem::path& documento, const std::string& oficina);

}  // namespace zeda
