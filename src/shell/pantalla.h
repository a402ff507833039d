// The screen port: the values of the main screen that the core reads during a run, and the
// progress caption and bar it writes. The desktop program implements it over its widgets; the
// command-line program and the tests over `PantallaMemoria`.
#pragma once

#include <string>

namespace zeda {

class Pantalla {
 public:
  virtual ~Pantalla() = default;

  // Values of the main screen's fields, named after their controls.
  virtual std::string Directorio() const = 0;        //!< DIRECTORIO: data folder, ending in "/"
  virtual std::string CodEmp() const = 0;            //!< CODEMP: employer code
  virtual std::string NomEmp() const = 0;            //!< NOMEMP: employer name
  virtual std::string NuCuit() const = 0;            //!< NUCUIT: CUIT as shown, with dashes
  virtual std::string AsorSiNo() const = 0;          //!< ASORSINO tag: "S" or "N"
  virtual std::string Text1(int indice) const = 0;   //!< text1 entries 0 to 4
  virtual std::string TDecJ() const = 0;             //!< TDECJ: text of the selected item
  virtual int TDecJDato() const = 0;                 //!< TDECJ: item data of the selection
  virtual std::string TLiq() const = 0;              //!< TLIQ: text of the selected item
  virtual int TLiqDato() const = 0;                  //!< TLIQ: item data of the selection
  virtual std::string DVdor() const = 0;             //!< DVDOR: verifier number entry

  // Progress of the running step.
  virtual void LeyendaSucesos(const std::string& texto) = 0;  //!< LEYENDA_SUCESOS caption
  virtual int Barra() const = 0;                              //!< BARRA width
  virtual void Barra(int ancho) = 0;
  //! Lets pending window events run (repaints, the cursor); nothing to do without a window.
  virtual void ProcesarEventos() = 0;
};

//! Width of the progress bar when nothing is running.
inline constexpr int kBarraMinima = 15;
//! Width of the full progress bar.
inline constexpr int kBarraCompleta = 4585;

}  // namespace zeda
