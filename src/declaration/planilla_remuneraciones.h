// The remuneration workbook: the declaration's remuneration concepts (Rubro I and Rubro II) on
// the pre-printed form MODELOA1.XLS, with the declaration header and a signature block, saved
// as REPORTES_REMUN/<report name>.XLS.
#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "declaration/hoja_calculo.h"
#include "declaration/reg_dec_jur.h"
#include "puertos/mensajes.h"
#include "shell/carpetas.h"

namespace zeda {

struct DatosPlanilla {
  //! The declaration's title fields 1 to 12 (field k at index k - 1).
  std::vector<std::string> titulo = std::vector<std::string>(12);
  std::vector<RegDecJurDetalle> rubroI;   //!< in order of creation
  std::vector<RegDecJurDetalle> rubroII;  //!< in order of creation
};

struct ResultadoPlanilla {
  bool ok = false;
  std::string mensaje;  //!< on failure: what failed, for the user ("" on success)
  //! On failure: the workbook could not be written (a full disk, a folder without permission),
  //! as opposed to the office failing.
  bool escritura = false;
};

//! The workbook's settings, from CONFIGURACION.INI of the application folder:
//! "planilla.clave" the worksheet password of the template (default "quenaro"; never shown),
//! "planilla.oficina" the office's start program (default the LibreOffice built against),
//! "planilla.espera" the time-out in seconds of the office's start and of each call (default 60).
struct OpcionesPlanilla {
  std::string clave;
  OpcionesOficina oficina;

  static OpcionesPlanilla Cargar(const std::filesystem::path& carpetaAplicacion);
};

//! When the office program of a folder (`planilla.oficina`) is missing, tells the user that
//! declarations can be checked but not completed, and which package to install; both programs
//! say it once, at start.
void AvisarSiFaltaLaOficina(const std::filesystem::path& carpetaAplicacion, Mensajes& mensajes);

//! The template's file name in the application folder.
inline constexpr const char* kPlantillaPlanilla = "MODELOA1.XLS";
//! The worksheet password the installed template is protected with: the default of
//! "planilla.clave".
inline constexpr const char* kClavePlantillaInstalada = "quenaro";
//! Beside a template written for another password: a copy of the installed template it was
//! written from. The installed program's launcher keeps such a template across upgrades while
//! the installed one stays the same, and writes it again when the installed one changed.
inline constexpr const char* kOrigenPlantillaPlanilla = ".MODELOA1.ORIGEN";

//! Writes the application folder's template from the installed one (`instalada`, protected with
//! kClavePlantillaInstalada), protected with the folder's "planilla.clave", and keeps the
//! installed one's copy as kOrigenPlantillaPlanilla. The folder's template is replaced only when
//! the new one is complete. "" on success, else what failed, for the user.
std::string EscribirPlantillaConClave(const std::filesystem::path& instalada,
                                      const std::filesystem::path& carpetaAplicacion);

//! The workbook's file name in REPORTES_REMUN for a declaration report name: ".DJ" replaced by
//! ".XLS" (P10108_NV1234_0311_ON.DJ gives P10108_NV1234_0311_ON.XLS).
std::string NombrePlanilla(const std::string& archivo);

//! Writes the workbook for the declaration report `archivo` (a name such as
//! P10108_NV1234_0311_ON.DJ) into REPORTES_REMUN, or into the folder `en` where a run prepares
//! its outputs: the previous workbook of that name there is removed first; on failure no
//! workbook is left. LibreOffice runs only for the time of this call. Safe to call from a
//! thread other than the window's; it never shows anything.
ResultadoPlanilla GrabarPlanilla(const CarpetaAplicacion& app, const std::string& archivo,
                                 const DatosPlanilla& datos,
                                 const std::optional<std::filesystem::path>& en = std::nullopt);

//! What a workbook started ahead is waiting for: the declaration report's name and its data.
struct PedidoPlanilla {
  std::string archivo;
  DatosPlanilla datos;
};

//! `GrabarPlanilla` for a run whose declaration is still being built: the office starts and
//! opens the template at once, then the call waits for `pedido`; an empty one (the run made no
//! declaration) closes the office and answers success without a workbook. Same result, files
//! and messages as `GrabarPlanilla` with the same request; the office's seconds of start-up are
//! spent beside the run instead of after it.
ResultadoPlanilla GrabarPlanillaAnticipada(const CarpetaAplicacion& app,
                                           std::future<std::optional<PedidoPlanilla>> pedido,
                                           const std::filesystem::path& en);

}  // namespace zeda
