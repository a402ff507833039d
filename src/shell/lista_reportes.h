// The report lists of the main screen: for each choice of VISTA its caption, working folder, file
// pattern, action caption and list title; which window opens a listed file. The question asked
// before deleting ticked files is among the shared texts (shell/textos.h).
#pragma once

#include <string>

namespace zeda {

struct VistaReportes {
  const char* caption;
  const char* carpeta;  //!< working folder under the application folder
  const char* patron;
  const char* accion;  //!< caption of VERREPORT
  const char* titulo;  //!< tooltip of the choice and caption of the list's frame
};

inline constexpr VistaReportes kVistas[5] = {
    {"DDJJ Ok", "REPORTES_OK", "??????_NV????_????_??.DJ", "Ver DDJJ", "Declaraciones Juradas Ok"},
    {"Envíos", "ENVIOS", "??????_????_??????_??.ZIP", "Enviar", "Archivos para Enviar"},
    {"Errores", "REPORTES_ERR", "??????_*.ERR", "Ver Reporte", "Reportes de Errores"},
    {"Recibos", "RECIBOS", "??????_????_??????_??.REC", "Ver Recibo", "Constancias de Recepción"},
    {"Excel", "REPORTES_REMUN", "??????_NV????_????_??.XLS", "Ver Pl Excel",
     "Reportes Conceptos Excel"},
};

//! The window that shows a listed file.
enum class AccionReporte { Declaracion, Transferencia, Recibo, ReporteErrores, Planilla };

//! By the first of ".DJ", ".ZIP", ".REC", ".ERR" that the name contains (without regard to case,
//! as the lists take the names), so a name holding ".DJ" goes to the declaration viewer whatever
//! list it stands in; any other name is a workbook.
AccionReporte AccionDeArchivo(const std::string& nombre);

}  // namespace zeda
