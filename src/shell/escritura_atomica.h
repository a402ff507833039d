// The one way the program writes a file: whole or not at all. The bytes go to a hidden temporary
// file beside the destination, named after the destination and the writing process; they reach
// the disk (fsync) and only then take the destination's name (rename). The temporary file is
// created with the permissions of any new file of the user (0666 less the umask, applied by the
// system; the process's umask is never read or changed), or readable by its owner only for files
// that hold secrets.
//
// Outputs that belong together (the declaration, its workbook, the final tables and the
// package; the captured tables) are prepared in a hidden folder of their own and put in place
// together (`Preparacion`).
//
// Every temporary file and folder is recorded for an interruption (see interrupcion.h) while it
// exists; what an outright kill leaves is recognised by its name and removed at the start of the
// next run (`LimpiarRestos`).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/carpetas.h"
#include "shell/falla.h"

namespace zeda {

class ArchivoAtomico {
 public:
  //! Starts a new file that will replace `destino` when confirmed.
  explicit ArchivoAtomico(std::filesystem::path destino, bool soloDueno = false);
  ~ArchivoAtomico();
  ArchivoAtomico(const ArchivoAtomico&) = delete;
  ArchivoAtomico& operator=(const ArchivoAtomico&) = delete;

  //! Appends bytes; a failure is recorded and nothing more is written after it.
  void Escribir(std::string_view bytes);
  //! Makes the file complete on disk and puts it in place. The first failure when anything
  //! failed: the file and the system's reason ("…/X.DJ: no se pudo escribir (No space left on
  //! device)"); the destination is then left as it was and no temporary file remains.
  Resultado<void> Confirmar();
  //! Writes what is gathered and makes it reach the disk, without putting the file in place.
  Resultado<void> Sincronizar();
  //! Gives up the file: the temporary file goes, the destination is left as it was.
  void Descartar();

  bool Ok() const { return error_.empty(); }
  //! Records a failure of the caller's own (an encoding fault) in the same form.
  void Fallo(const std::string& que, int numeroError = 0);
  const std::filesystem::path& Destino() const { return destino_; }
  //! The temporary file while the file is being written ("" once put in place or given up).
  const std::filesystem::path& Temporal() const { return temporal_; }

 private:
  bool Vaciar();
  Resultado<void> Estado() const;

  std::filesystem::path destino_;
  std::filesystem::path temporal_;
  int fd_ = -1;
  int anotacion_ = 0;
  std::string pendiente_;
  std::string error_;
};

//! Writes a whole file; the failure as `ArchivoAtomico::Confirmar` gives it.
Resultado<void> EscribirArchivo(const std::filesystem::path& destino, std::string_view bytes,
                                bool soloDueno = false);

//! Copies a file through the writer (so the copy has the user's permissions, not the original's).
Resultado<void> CopiarArchivo(const std::filesystem::path& origen,
                              const std::filesystem::path& destino);

//! The name of a temporary file or folder of this process for `nombre`: "." + nombre + "." +
//! process id + "-" + a number + ".tmp".
std::string NombreTemporal(const std::string& nombre);
//! The process that made a temporary file or folder of that form; nothing for other names.
std::optional<pid_t> ProcesoDeTemporal(const std::string& nombre);
//! Whether a process of that id is running.
bool ProcesoVivo(pid_t proceso);

//! Files prepared together in a hidden folder and put in place together. `Confirmar` first writes
//! the list of destinations into the folder, then moves each file to its destination: should the
//! program be killed in between, the next run's `LimpiarRestos` completes the move, so the set is
//! either whole under its final names or absent. Unconfirmed, the folder goes with the object.
class Preparacion {
 public:
  //! A new hidden folder in `carpeta` (which must lie on the same disk as the destinations).
  explicit Preparacion(const std::filesystem::path& carpeta);
  ~Preparacion();
  Preparacion(const Preparacion&) = delete;
  Preparacion& operator=(const Preparacion&) = delete;

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::filesystem::path& Carpeta() const { return carpeta_; }

  //! Where to write the file that will take the place of `destino`: a file of the same name in
  //! the folder. The file is moved only if it exists when the set is confirmed.
  std::filesystem::path Preparar(const std::filesystem::path& destino);
  //! A file to remove when the set is put in place (an earlier output the set replaces).
  void Reemplazar(const std::filesystem::path& destino);
  //! Puts every prepared file that exists in place and removes the files to replace, after
  //! checking that every destination's folder admits it. The failure when it could not: every
  //! destination is then as it was before (what was already moved is put back).
  Resultado<void> Confirmar();
  //! A failure's text with the prepared files named by their destinations, as the user knows them.
  std::string EnDestinos(std::string texto) const;

 private:
  std::filesystem::path carpeta_;
  int anotacion_ = 0;
  std::vector<std::pair<std::string, std::filesystem::path>> destinos_;
  std::vector<std::filesystem::path> reemplazos_;
  std::string error_;
};

//! Whether files can be written into `carpeta`: a file of some tens of kilobytes is written,
//! synced and removed.
bool SePuedeEscribir(const std::filesystem::path& carpeta);

//! Removes what killed runs left in the application folder: temporary files and folders of
//! processes that no longer exist in the working folders (completing a `Preparacion` whose move
//! had started), and what the office of such processes left (restos_oficina.h).
void LimpiarRestos(const CarpetaAplicacion& app);

}  // namespace zeda
