// The main screen of the command-line program: the run's values in memory, the progress as one
// line rewritten on a terminal (nothing when the output is not a terminal), and the windows the
// core asks for named by their files.
#pragma once

#include "shell/pantalla_memoria.h"

namespace zeda {

class PantallaConsola : public PantallaMemoria {
 public:
  PantallaConsola();

  void LeyendaSucesos(const std::string& texto) override;
  void Barra(int ancho) override;
  void VerArchivo(const std::string& dato, const std::string& direc, int lg,
                  const std::string& titulo, bool guia) override;
  //! Kept, not printed: the run's outcome decides whether it is told (ImprimirResumen).
  void MostrarResumen(const ResumenTablasFinales& resumen) override;
  //! Prints the final-table summary the run showed, once the run has ended: an "OK" one only when
  //! the run left its package (`huboEnvio`), as it would otherwise contradict the lines after it.
  void ImprimirResumen(bool huboEnvio);
  //! A verifier number given on the command line is checked as the entry box checks it, for an
  //! Original too.
  bool VerificadorVisible() const override { return verificadorVisible || !verificador.empty(); }
  //! The order that does what the viewer's button does.
  std::string ComoAdicionarAZip(const std::string& declaracion) const override {
    return "ejecutar 'zeda-ddjj-cli adicionar-zip " + declaracion + "'";
  }

  //! Clears the progress line before other output.
  static void LimpiarLinea();

 private:
  void Dibujar();
  bool terminal_;
  bool resumenPendiente_ = false;
};

}  // namespace zeda
