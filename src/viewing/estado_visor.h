// The report viewer without its window: the open file, the page on show, the navigation and page
// size rules, the search, the heading list ("Temas") and the print choices. The window draws what
// this state holds and turns clicks into its operations, so every rule is testable headless.
//
// Lines are counted from 0. The next-line counter N is the number of the line after the last one
// shown; P is the lines per page and T the total of lines. The page's first line is N − P on a
// full page; on a page that is not full (a search hit or a heading near the end, a short file) it
// is the first line actually shown, so a failed search, printing "from the current position" and
// resizing the page all start from the line the user sees at the top.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/linea_visor.h"
#include "viewing/archivo_lineas.h"

namespace zeda {

//! Paper codes of the printer: legal and A4.
inline constexpr int kPapelLegal = 5;
inline constexpr int kPapelA4 = 9;

//! What the print command prints; the values are the indexes of its options.
enum class RangoImpresion { Completo = 0, DesdePosActual = 1, PaginaVisible = 2 };

//! An entry of the heading list: the heading as shown, and the line where it stands.
struct TemaVisor {
  std::string texto;
  long long linea = 0;
};

class EstadoVisor {
 public:
  static constexpr int kLineasIniciales = 29;
  static constexpr int kLineasMinimas = 11;

  //! Opens the file of `largo`-byte lines, builds the heading list when `guia`, and shows the
  //! first page. False when the file cannot be read.
  bool Abrir(const std::filesystem::path& ruta, int largo, bool guia);
  void Cerrar() { archivo_.Cerrar(); }

  long long TotalLineas() const { return archivo_.Total(); }
  int LineasPorPagina() const { return lineas_; }
  long long Siguiente() const { return siguiente_; }
  long long PrimeraLinea() const { return siguiente_ - static_cast<long long>(pagina_.size()); }
  //! The lines on show, at most one page; the page's labels after them are empty.
  const std::vector<LineaVisor>& Pagina() const { return pagina_; }
  //! Whether the page's first line is marked (a search hit or a chosen heading).
  bool PrimeraResaltada() const { return resaltada_; }
  //! Integer percentage of the file read up to the end of the page.
  int Porcentaje() const;

  // Navigation.
  void AvLinea();
  void RetLinea();
  void AvPag();
  void RetPag();
  void PInic();
  void PFin();

  // Page size.
  //! Whether one more line may be added (the window decides whether it still fits the screen).
  bool PuedeAgrandar() const { return lineas_ <= TotalLineas(); }
  //! One line more, the page keeping its first line.
  void Agrandar();
  //! One line less, never under the minimum; false when nothing changed.
  bool Achicar();

  //! The button rule: navigation, search and the two longer print ranges need a file longer
  //! than the page.
  bool NavegacionHabilitada() const { return TotalLineas() > lineas_; }
  //! Applies the button rule to the print range: "Completo" for a long file, "Página Visible"
  //! for one that fits the page.
  void AplicarReglaDeBotones();

  //! Searches for `texto` ignoring case in the shown text of the lines, from the file's first line
  //! or from the line after the page's first line. Found: the page starts at the matching line,
  //! marked. Not found: the page stays where it was. The text becomes the last search text.
  bool Buscar(bool desdePrincipio, std::string_view texto);
  const std::string& TextoBuscado() const { return textoBuscado_; }
  void TextoBuscado(std::string texto) { textoBuscado_ = std::move(texto); }

  //! The heading list: the headings in file order, then a closing entry of 48 underscores whose
  //! line is the total of lines. Empty when the file was opened without headings.
  const std::vector<TemaVisor>& Temas() const { return temas_; }
  //! Whether entry i is a heading (not the closing entry).
  bool EsTema(std::size_t i) const { return i + 1 < temas_.size(); }
  //! Shows the page from heading i, marked.
  void IrATema(std::size_t i);
  //! Shows the page from line n, unmarked.
  void MostrarDesde(long long n);
  //! The lines of heading i's section: up to the next heading, or to the end for the last one.
  std::vector<LineaVisor> LineasDelTema(std::size_t i);

  //! Lines from `desde` (inclusive) to `hasta` (exclusive), read from disk.
  std::vector<LineaVisor> Leer(long long desde, long long hasta);
  //! Shows the current page again from its first line.
  void MostrarDeNuevo();

  int Papel() const { return papel_; }
  void Papel(int codigo) { papel_ = codigo; }
  RangoImpresion Rango() const { return rango_; }
  void Rango(RangoImpresion rango) { rango_ = rango; }

 private:
  void MostrarPagina();
  void ArmarTemas();

  ArchivoLineas archivo_;
  int lineas_ = kLineasIniciales;
  long long siguiente_ = 0;
  std::vector<LineaVisor> pagina_;
  bool resaltada_ = false;
  std::string textoBuscado_;
  std::vector<TemaVisor> temas_;
  int papel_ = kPapelA4;
  RangoImpresion rango_ = RangoImpresion::PaginaVisible;
};

}  // namespace zeda
