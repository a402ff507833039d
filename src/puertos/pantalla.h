// The screen port: the main screen as the core sees it. The core reads the run's values from
// it, writes the progress caption and bar, fills the declaration header, moves the focus and
// markers of the entry checks, locks the controls during a run, and asks for the windows it
// opens. The desktop program implements it over its widgets; the command-line program and the
// tests over `PantallaMemoria`.
#pragma once

#include <chrono>
#include <future>
#include <string>

namespace zeda {

//! An item of the declaration-type and liquidation-type lists with its item data.
struct ItemLista {
  const char* texto;
  int dato;
};
//! TDECJ: "Original" (2), "Rectificativa" (3).
inline constexpr ItemLista kItemsTDECJ[] = {{"Original", 2}, {"Rectificativa", 3}};
//! TLIQ: "Normal" (3), "Adicional" (1), "Complementaria" (2).
inline constexpr ItemLista kItemsTLIQ[] = {{"Normal", 3}, {"Adicional", 1}, {"Complementaria", 2}};

//! The final-table summary: per table, the records read by the quality check and those copied.
struct ResumenTablasFinales {
  std::string titulo;   //!< TITULOMJE
  std::string mensaje;  //!< MENS ("" when every table received records)
  std::string tablas[4];
  std::string leidos[4];
  std::string capturados[4];
};

//! The main screen's fields the core reads, fills or moves the focus to.
enum class CampoPantalla {
  NumeroDeclaracion,  //!< "Dec. Jurada :", typed by the clerk
  NumeroEnElMes,      //!< "Dec. Jurada del mes :", typed by the clerk
  Mes,                //!< the period's month "MM", from the declaration header
  Anio,               //!< the period's year "YYYY", from the declaration header
  Liquidacion,        //!< the liquidation number, from the declaration header
  Verificador,        //!< the verifier number, shown for a rectification
  Carpeta,            //!< the folder list
};
//! How many of the fields are the declaration's entry data (`NumeroDeclaracion` to `Liquidacion`).
inline constexpr int kCamposIngreso = 5;

class Pantalla {
 public:
  virtual ~Pantalla() = default;

  // Values of the main screen's fields, named after their controls.
  virtual std::string Directorio() const = 0;  //!< DIRECTORIO: data folder, ending in "/"
  virtual std::string CodEmp() const = 0;      //!< CODEMP: employer code
  virtual std::string NomEmp() const = 0;      //!< NOMEMP: employer name
  virtual std::string NuCuit() const = 0;      //!< NUCUIT: CUIT as shown, with dashes
  virtual std::string AsorSiNo() const = 0;    //!< ASORSINO tag: "S" or "N"
  //! An entry of the declaration's data (`NumeroDeclaracion` to `Liquidacion`); "" for others.
  virtual std::string Ingreso(CampoPantalla campo) const = 0;
  virtual std::string TDecJ() const = 0;        //!< TDECJ: text of the selected item
  virtual int TDecJDato() const = 0;            //!< TDECJ: item data of the selection
  virtual std::string TLiq() const = 0;         //!< TLIQ: text of the selected item
  virtual int TLiqDato() const = 0;             //!< TLIQ: item data of the selection
  virtual std::string Verificador() const = 0;  //!< DVDOR: verifier number entry
  virtual bool VerificadorVisible() const = 0;  //!< TDVDOR and DVDOR shown
  virtual std::string FecServ() const = 0;      //!< FECSERV: server date "dd/mm/yyyy"
  virtual int TablasEnCarpeta() const = 0;      //!< how many of the four tables the folder has

  // Writing the fields (the employer labels, the declaration header, the entry checks, the
  // clearing after a run).
  virtual void CodEmp(const std::string& valor) = 0;
  virtual void NomEmp(const std::string& valor) = 0;
  virtual void NuCuit(const std::string& valor) = 0;
  //! The health-insurer label: caption "ASOR" with tag "S", or "OTRA" with tag "N".
  virtual void AsorSiNo(const std::string& tag) = 0;
  virtual void Ingreso(CampoPantalla campo, const std::string& valor) = 0;
  //! Selects an item of TDECJ or TLIQ by position; -1 selects none.
  virtual void SeleccionarTDecJ(int indice) = 0;
  virtual void SeleccionarTLiq(int indice) = 0;
  virtual void MostrarVerificador(bool visible) = 0;
  //! Shows or hides the "<- Ingrese Dato Válido" marker beside the declaration number or the
  //! number within the month.
  virtual void MarcarIngreso(CampoPantalla campo, bool visible) = 0;
  virtual void Foco(CampoPantalla campo) = 0;
  //! Every entry of the declaration's data and the verifier emptied, no item selected in TDECJ and
  //! TLIQ, the verifier and the "<- Ingrese Dato Válido" markers hidden.
  virtual void LimpiarCampos() = 0;
  //! Locks (true) or unlocks the menus, folder and report lists and command buttons during a run,
  //! with the frame caption "Procesando Información" while locked.
  virtual void Bloquear(bool bloqueado) = 0;

  // Progress of the running step.
  virtual void LeyendaSucesos(const std::string& texto) = 0;  //!< LEYENDA_SUCESOS caption
  virtual int Barra() const = 0;                              //!< BARRA width
  virtual void Barra(int ancho) = 0;
  //! Lets pending window events run (repaints, the cursor); nothing to do without a window.
  virtual void ProcesarEventos() = 0;

  // Requests to the screen and to the windows it opens.
  //! Shows a file of the viewer's line format in the report viewer: name, folder (ending in
  //! "/"), line length, title, whether it has headings.
  virtual void VerArchivo(const std::string& dato, const std::string& direc, int lg,
                          const std::string& titulo, bool guia) = 0;
  //! Shows a declaration report of REPORTES_OK in the declaration viewer.
  virtual void MostrarReporte(const std::string& arch) = 0;
  //! How the closing message of a completed run tells the user to add the report to its package:
  //! the viewer's button on the desktop, the order on the command line.
  virtual std::string ComoAdicionarAZip(const std::string& declaracion) const {
    (void)declaracion;
    return "presionar 'ADICIONAR A ZIP'";
  }
  //! Switches the report list to choice 0 to 4 (VISTA).
  virtual void Vista(int indice) = 0;
  //! Points the folder list (Dir1) at a folder, as if the user had chosen it.
  virtual void AbrirCarpeta(const std::string& carpeta) = 0;
  //! Switches between the tables and the text files, as the text-mode switch (CAPTTXT) does.
  virtual void CambiarModoTexto() = 0;
  //! Shows the final-table summary (RESUMENLC) and returns when the user has closed it.
  virtual void MostrarResumen(const ResumenTablasFinales& resumen) = 0;
};

//! Width of the progress bar when nothing is running.
inline constexpr int kBarraMinima = 15;
//! Width of the full progress bar.
inline constexpr int kBarraCompleta = 4585;

//! The result of work running on another thread, the screen kept alive while it is waited for.
template <class T>
T Esperar(std::future<T>& trabajo, Pantalla& pantalla) {
  while (trabajo.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
    pantalla.ProcesarEventos();
  return trabajo.get();
}

//! The screen locked (Pantalla::Bloquear) for the time of a run, and unlocked when the run ends,
//! whatever way it ends.
class PantallaBloqueada {
 public:
  explicit PantallaBloqueada(Pantalla& pantalla) : pantalla_(pantalla) { pantalla_.Bloquear(true); }
  ~PantallaBloqueada() { pantalla_.Bloquear(false); }
  PantallaBloqueada(const PantallaBloqueada&) = delete;
  PantallaBloqueada& operator=(const PantallaBloqueada&) = delete;

 private:
  Pantalla& pantalla_;
};

}  // namespace zeda
