// The report viewer's rules.
#include "viewing/estado_visor.h"

#include <algorithm>

#include "shell/texto.h"

namespace zeda {

bool EstadoVisor::Abrir(const std::filesystem::path& ruta, int largo, bool guia) {
  if (!archivo_.Abrir(ruta, largo)) return false;
  temas_.clear();
  if (guia) ArmarTemas();
  lineas_ = kLineasIniciales;
  siguiente_ = 0;
  textoBuscado_.clear();
  papel_ = kPapelA4;
  rango_ = RangoImpresion::PaginaVisible;
  MostrarPagina();
  return true;
}

void EstadoVisor::ArmarTemas() {
  int k = 1;
  for (long long n = 0; n < TotalLineas(); ++n) {
    std::optional<std::string> linea = archivo_.Leer(n);
    if (!linea) continue;
    // A heading is the next number right-aligned in two characters and ")", so a numbered line
    // in the body of a section is not taken for a later heading.
    if (NumeroDeTema(*linea) == k) {
      // Shown without its style suffix: in the list, the suffix would read as part of the title.
      temas_.push_back({RecortarDerecha(InterpretarLinea(*linea).texto), n});
      ++k;
    }
  }
  temas_.push_back({std::string(48, '_'), TotalLineas()});
}

int EstadoVisor::Porcentaje() const {
  // An empty file has no lines to read through; it reads as 0 % rather than dividing by zero.
  if (TotalLineas() == 0) return 0;
  return static_cast<int>(siguiente_ * 100 / TotalLineas());
}

void EstadoVisor::MostrarPagina() {
  pagina_.clear();
  resaltada_ = false;
  siguiente_ = std::max(siguiente_, 0LL);
  while (siguiente_ < TotalLineas() && static_cast<int>(pagina_.size()) < lineas_) {
    std::optional<std::string> linea = archivo_.Leer(siguiente_);
    if (!linea) break;
    pagina_.push_back(InterpretarLinea(*linea));
    ++siguiente_;
  }
}

// At the last line (AvLinea) or the first (RetLinea) the page stays as it is.
void EstadoVisor::AvLinea() {
  if (siguiente_ > lineas_ - 1 && siguiente_ < TotalLineas()) {
    siguiente_ -= lineas_ - 1;
    MostrarPagina();
  }
}

void EstadoVisor::RetLinea() {
  if (siguiente_ > lineas_) {
    siguiente_ -= lineas_ + 1;
    MostrarPagina();
  }
}

void EstadoVisor::AvPag() {
  if (siguiente_ > TotalLineas() - lineas_) siguiente_ = TotalLineas() - lineas_;
  MostrarPagina();
}

void EstadoVisor::RetPag() {
  siguiente_ = siguiente_ > 2LL * lineas_ - 1 ? siguiente_ - 2LL * lineas_ : 0;
  MostrarPagina();
}

void EstadoVisor::PInic() {
  siguiente_ = 0;
  MostrarPagina();
}

void EstadoVisor::PFin() {
  siguiente_ = TotalLineas() - lineas_;
  MostrarPagina();
}

void EstadoVisor::Agrandar() {
  siguiente_ = PrimeraLinea();
  ++lineas_;
  MostrarPagina();
}

bool EstadoVisor::Achicar() {
  if (lineas_ <= kLineasMinimas) return false;
  if (lineas_ > TotalLineas()) {
    // The last line of the page is empty: it goes without the page being read again.
    --lineas_;
    return true;
  }
  siguiente_ = PrimeraLinea();
  --lineas_;
  MostrarPagina();
  return true;
}

void EstadoVisor::AplicarReglaDeBotones() {
  rango_ = NavegacionHabilitada() ? RangoImpresion::Completo : RangoImpresion::PaginaVisible;
}

bool EstadoVisor::Buscar(bool desdePrincipio, std::string_view texto) {
  textoBuscado_ = std::string(texto);
  long long vuelta = PrimeraLinea();
  // From the current position the search starts right after the page's first line, so a hit on
  // the next line is not skipped.
  long long n = desdePrincipio ? 0 : vuelta + 1;
  std::string buscado = Mayusculas(texto);
  for (; n < TotalLineas(); ++n) {
    std::optional<std::string> linea = archivo_.Leer(n);
    if (linea && Contiene(Mayusculas(InterpretarLinea(*linea).texto), buscado)) {
      siguiente_ = n;
      MostrarPagina();
      resaltada_ = true;
      return true;
    }
  }
  siguiente_ = vuelta;
  MostrarPagina();
  return false;
}

void EstadoVisor::IrATema(std::size_t i) {
  if (!EsTema(i)) return;
  MostrarDesde(temas_[i].linea);
  resaltada_ = true;
}

void EstadoVisor::MostrarDesde(long long n) {
  siguiente_ = n;
  MostrarPagina();
}

std::vector<LineaVisor> EstadoVisor::LineasDelTema(std::size_t i) {
  if (!EsTema(i)) return {};
  return Leer(temas_[i].linea, temas_[i + 1].linea);
}

std::vector<LineaVisor> EstadoVisor::Leer(long long desde, long long hasta) {
  std::vector<LineaVisor> lineas;
  for (long long n = std::max(desde, 0LL); n < std::min(hasta, TotalLineas()); ++n) {
    std::optional<std::string> linea = archivo_.Leer(n);
    if (linea) lineas.push_back(InterpretarLinea(*linea));
  }
  return lineas;
}

void EstadoVisor::MostrarDeNuevo() {
  siguiente_ = PrimeraLinea();
  MostrarPagina();
}

}  // namespace zeda
