// What the office started for the workbook leaves outside the application folder, and its
// removal. Everything of that office carries a name that tells the run that started it: its
// temporary folder "zeda-oficina-<process id>-XXXXXX" in the system's temporary folder (its
// profile, the workbook's copies and, as the office's own temporary folder, what the office
// makes there), and its two sockets in the office's folder of sockets: the pipe the program
// speaks through, "OSL_PIPE_<user id>_zeda_planilla_<process id>_...", and the one by which the
// office guards its profile, "OSL_PIPE_<user id>_SingleOfficeIPC_" and a digest of the
// profile's URL. A run that ends in order takes them away; what a killed run leaves is removed
// at the next start, only for processes that no longer exist and only of this user.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zeda {

inline constexpr const char* kPrefijoCarpetaOficina = "zeda-oficina-";
//! The profile's folder inside the office's temporary folder.
inline constexpr const char* kCarpetaPerfilOficina = "perfil";
//! The pipe's name is this, the process id, "_" and what makes it unique.
inline constexpr const char* kPrefijoTuboOficina = "zeda_planilla_";

//! The URL under which the office is given the profile of the temporary folder `carpeta`.
std::string UrlPerfilOficina(const std::filesystem::path& carpeta);

//! The sockets of an office started with the profile `urlPerfil` and listening on the pipe
//! `tubo` (none for it when empty).
std::vector<std::filesystem::path> TubosOficina(const std::string& urlPerfil,
                                                const std::string& tubo);

//! Removes the office's temporary folders and sockets of this user's processes of the program
//! that no longer exist.
void LimpiarRestosOficina();

}  // namespace zeda
