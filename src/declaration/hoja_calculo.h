// The operations of a spreadsheet application that the remuneration workbook needs, behind which
// the one adapter that drives LibreOffice Calc lives; nothing else in the core sees the office.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zeda {

//! A spreadsheet application holding one workbook, and the first worksheet of that workbook.
//! Like `Apertura`, it records the first failure instead of raising it: every operation after a
//! failure does nothing, so the caller checks `Ok` once at the end. Use it from one thread only
//! (any thread, not necessarily the window's).
class HojaCalculo {
 public:
  virtual ~HojaCalculo() = default;

  //! Opens a workbook, an Excel 97-2003 file (".xls") or a flat OpenDocument spreadsheet
  //! (".fods"), and takes its first worksheet. The file itself is never changed.
  virtual void Abrir(const std::filesystem::path& libro) = 0;
  virtual void Proteger(const std::string& clave) = 0;
  //! A wrong password is a failure; its text never shows the password.
  virtual void Desproteger(const std::string& clave) = 0;
  //! Writes a cell given by its address ("E5") as text: a value such as 00000101 or 03/2011 is
  //! kept as written, never read as a number or a date.
  virtual void EscribirTexto(const std::string& celda, const std::string& texto) = 0;
  //! Inserts an entire row above row `fila` (1-based); the rows below move down.
  virtual void InsertarFila(int fila) = 0;
  virtual void AltoFila(int fila, double puntos) = 0;
  virtual void TamanoLetra(const std::string& celda, double puntos) = 0;
  virtual void Negrita(const std::string& celda) = 0;
  //! Saves the workbook as an Excel 97-2003 file, replacing `destino`.
  virtual void Guardar(const std::filesystem::path& destino) = 0;
  //! Closes the workbook and quits the application (also after a failure); the application is
  //! gone when it returns.
  virtual void Cerrar() = 0;

  bool Ok() const { return error_.empty(); }
  //! The first failure, in upper case for a message box ("" when none).
  const std::string& Error() const { return error_; }

 protected:
  void Fallo(std::string que) {
    if (error_.empty()) error_ = std::move(que);
  }

 private:
  std::string error_;
};

struct OpcionesOficina {
  std::filesystem::path programa;  //!< the office's start program
  //! Bound of the start and of every single operation: past it the office is killed and the
  //! operation fails, so a hanging office cannot hang the program.
  std::chrono::seconds espera{60};
  //! How the office's temporary folder and its watcher process are recorded for an interruption
  //! while they exist (`IniciarLibreOffice` sets them; the adapter, a module of its own, cannot
  //! reach the record itself).
  std::function<int(const std::filesystem::path&)> anotarRuta;
  std::function<int(pid_t)> anotarProceso;
  std::function<void(int)> quitar;
  //! The sockets the office makes for a profile URL and a pipe name, which an office that is
  //! stopped leaves behind (`IniciarLibreOffice` sets it, for the same reason).
  std::function<std::vector<std::filesystem::path>(const std::string&, const std::string&)> tubos;
};

//! Starts a LibreOffice of its own, headless, with a user profile in a temporary folder so a
//! desktop session's office is neither used nor disturbed. The office follows the program: it is
//! stopped when the program dies, even by SIGKILL. A start that fails is recorded in
//! the returned object. The adapter that speaks to the office is loaded only now, so the
//! program runs (and verifies) where LibreOffice is not installed.
std::unique_ptr<HojaCalculo> IniciarLibreOffice(const OpcionesOficina& opciones);

//! The start program of the LibreOffice the program was built against.
std::filesystem::path ProgramaLibreOffice();

}  // namespace zeda
