// Main screen held in memory.
#include "shell/pantalla_memoria.h"

#include <filesystem>

#include "shell/carpetas.h"
#include "shell/texto.h"

namespace zeda {

std::string PantallaMemoria::Ingreso(CampoPantalla campo) const {
  const int i = static_cast<int>(campo);
  // A field beyond the typed entries reads as empty.
  return i < kCamposIngreso ? ingresos[static_cast<std::size_t>(i)] : std::string();
}

void PantallaMemoria::Ingreso(CampoPantalla campo, const std::string& valor) {
  const int i = static_cast<int>(campo);
  // Writes to fields beyond the typed entries are ignored.
  if (i < kCamposIngreso) ingresos[static_cast<std::size_t>(i)] = valor;
}

std::string PantallaMemoria::TDecJ() const {
  // -1, which LimpiarCampos sets, means no item is selected: empty text and data 0.
  return tDecJ >= 0 && tDecJ < 2 ? kItemsTDECJ[tDecJ].texto : "";
}
int PantallaMemoria::TDecJDato() const {
  return tDecJ >= 0 && tDecJ < 2 ? kItemsTDECJ[tDecJ].dato : 0;
}
std::string PantallaMemoria::TLiq() const {
  return tLiq >= 0 && tLiq < 3 ? kItemsTLIQ[tLiq].texto : "";
}
int PantallaMemoria::TLiqDato() const {
  return tLiq >= 0 && tLiq < 3 ? kItemsTLIQ[tLiq].dato : 0;
}

int PantallaMemoria::TablasEnCarpeta() const {
  // A value of zero or more set by a test replaces the search of the folder.
  if (tablasEnCarpeta >= 0) return tablasEnCarpeta;
  int n = 0;
  std::error_code ec;
  for (const char* t : {"DATOSEMP.DBF", "AFILIADO.DBF", "REVISTA.DBF", "SALARIO.DBF"})
    for (std::filesystem::directory_iterator it(directorio, ec), fin; !ec && it != fin;
         it.increment(ec))
      if (CoincidePatron(it->path().filename().string(), t)) {
        ++n;
        // Each of the four tables counts at most once, however many files match it; a folder that
        // cannot be read counts nothing.
        break;
      }
  return n;
}

void PantallaMemoria::MarcarIngreso(CampoPantalla campo, bool visible) {
  const int i = static_cast<int>(campo);
  // Only the first two fields have a mark.
  if (i < 2) marcados[static_cast<std::size_t>(i)] = visible;
}

void PantallaMemoria::LimpiarCampos() {
  for (std::string& t : ingresos) t.clear();
  tDecJ = tLiq = -1;
  verificador.clear();
  verificadorVisible = false;
  marcados = {false, false};
  // Each request is logged as a name and its arguments joined by "|", for tests to check the order
  // of calls.
  pedidos.push_back("Limpiar");
}

void PantallaMemoria::Bloquear(bool b) {
  bloqueado = b;
  pedidos.push_back(std::string("Bloquear|") + (b ? "1" : "0"));
}

void PantallaMemoria::LeyendaSucesos(const std::string& texto) {
  leyenda = texto;
  leyendas.push_back(texto);
}

void PantallaMemoria::Barra(int ancho) {
  // Only real changes of width are counted.
  if (ancho != barra) ++pasosBarra;
  barra = ancho;
}

void PantallaMemoria::VerArchivo(const std::string& dato, const std::string& direc, int lg,
                                 const std::string& titulo, bool guia) {
  pedidos.push_back("VerArchivo|" + dato + "|" + direc + "|" + std::to_string(lg) + "|" + titulo +
                    "|" + (guia ? "1" : "0"));
}

void PantallaMemoria::AbrirCarpeta(const std::string& carpeta) {
  // Directorio promises a trailing "/", hence ConBarraFinal.
  directorio = ConBarraFinal(carpeta);
  pedidos.push_back("AbrirCarpeta|" + carpeta);
}

}  // namespace zeda
