// The text capture: checks that every line of the selected text files has the width of its
// layout, in characters of the file's code page, and holds no control character and none the
// tables cannot hold, writes the text-error report when any fails, and captures the files into
// tables of the application's TABLAS_TRANSFER folder. One object serves one press
// of the main screen's "Pasar a DBF": Formulario, Seleccionados, ComprobarArchivosTXT,
// ComprobacionOk and, when that answers true, PegarArchivosTXT.
#pragma once

#include <string>
#include <vector>

#include "capture/validar_txt.h"
#include "puertos/mensajes.h"
#include "puertos/pantalla.h"
#include "shell/carpetas.h"

namespace zeda {

class Apertura;

enum class ResultadoCaptura {
  NoEmpezo,        //!< no file was selected, or another run works in the application folder
  Capturada,       //!< every selected file is a table in TABLAS_TRANSFER
  ErroresDeAncho,  //!< the width check failed; the text-error report was written and shown
  Cancelada,       //!< the user did not confirm; nothing changed
  Fallida,         //!< the capture stopped with a message; TABLAS_TRANSFER was left as it was
};

class Colec_VTXT {
 public:
  Colec_VTXT(Mensajes& mensajes, CarpetaAplicacion app);
  //! Clears the progress caption and puts the bar back to its resting width.
  ~Colec_VTXT();
  Colec_VTXT(const Colec_VTXT&) = delete;
  Colec_VTXT& operator=(const Colec_VTXT&) = delete;

  //! The main screen: source folder (DIRECTORIO), employer code (CODEMP), progress.
  void Formulario(Pantalla& pantalla) { pantalla_ = &pantalla; }
  //! The selected text file names, upper-cased, separated by CR.
  void Seleccionados(const std::string& nombres) { seleccionados_ = nombres; }

  //! Builds a checker per selected file and checks every file's line widths and characters.
  void ComprobarArchivosTXT();
  //! When a file failed, writes the text-error report into REPORTES_ERR and shows it; answers
  //! whether every file passed.
  bool ComprobacionOk();
  //! Asks for confirmation and captures every checked file into its table. Answers Capturada,
  //! Cancelada or Fallida.
  ResultadoCaptura PegarArchivosTXT();

  const std::vector<ValidarTXT>& Validadores() const { return validadores_; }

 private:
  Pantalla& Formulario();
  void Linea(const std::string& texto);
  bool PegarArchivo(const ValidarTXT& v, Apertura& apertura, const std::string& carpeta,
                    std::string& resumen);
  bool Fallo(const ValidarTXT& v, const std::string& detalle);

  Mensajes& mensajes_;
  CarpetaAplicacion app_;
  Pantalla* pantalla_ = nullptr;
  std::string seleccionados_;
  std::vector<ValidarTXT> validadores_;
  bool verificacionOk_ = true;
  std::string reporte_;  // body of the text-error report, in the report line format
};

}  // namespace zeda
