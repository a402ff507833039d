// What the capture tests share: an application folder with its working folders and templates,
// a data folder, a main screen in memory, recorded message boxes, and text lines built from the
// layouts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shell/carpetas.h"
#include "shell/pantalla_memoria.h"
#include "support/mensajes_grabados.h"
#include "support/tablas_prueba.h"
#include "tables/disenos.h"

namespace zeda::prueba {

//! A text line of a table: blanks of the line's width with each given field's text at its
//! columns (cut or padded with blanks to the field's width).
inline std::string LineaTXT(TablaDeclaracion tabla,
                            const std::vector<std::pair<std::string, std::string>>& valores) {
  const Diseno& d = DisenoDe(tabla);
  std::string linea(static_cast<std::size_t>(d.largoLinea), ' ');
  for (const auto& [nombre, texto] : valores) {
    const CampoDiseno* campo = nullptr;
    for (const CampoDiseno& c : d.campos)
      if (nombre == c.nombre) campo = &c;
    if (!campo) throw std::runtime_error("campo desconocido " + nombre);
    std::string v = texto;
    v.resize(static_cast<std::size_t>(campo->ancho), ' ');
    linea.replace(static_cast<std::size_t>(campo->columna - 1), v.size(), v);
  }
  return linea;
}

//! The lines, each followed by `fin`.
inline std::string Texto(const std::vector<std::string>& lineas, const std::string& fin = "\r\n") {
  std::string r;
  for (const std::string& l : lineas) r += l + fin;
  return r;
}

//! One capture's surroundings. The members are public so that a table of cases can build one per
//! case.
struct Escenario {
  Escenario() : app{app_dir.Ruta()} {
    CrearCarpetasDeTrabajo(app);
    CopiarPlantillas(app.raiz);
    pantalla.directorio = datos.Texto();
    pantalla.codEmp = "P10108";
  }

  //! Files of a folder, by name.
  static std::vector<std::string> Archivos(const std::filesystem::path& carpeta) {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
      r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }

  //! The text-error report written into REPORTES_ERR, when it is the only file there.
  std::optional<std::filesystem::path> ReporteTXT() const {
    std::optional<std::filesystem::path> r;
    for (const auto& e : std::filesystem::directory_iterator(app.ReportesErr())) {
      if (!CoincidePatron(e.path().filename().string(), "TXTERR_??????????.ERR") || r)
        return std::nullopt;
      r = e.path();
    }
    return r;
  }

  CarpetaTemporal app_dir{"captura_app"};
  CarpetaTemporal datos{"captura_datos"};
  CarpetaAplicacion app;
  PantallaMemoria pantalla;
  MensajesGrabados mensajes;
};

class CapturaTest : public ::testing::Test, public Escenario {};

}  // namespace zeda::prueba
