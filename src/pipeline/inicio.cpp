// Start-up checks and the employer's data.
#include "pipeline/inicio.h"

#include <filesystem>

#include "shell/textos.h"

namespace zeda {

// Checks that the installation files listed here exist in the application folder, reporting all
// missing ones in a single message, fills the main screen's employer labels from the employer data
// read there, and deletes the final tables and Ctrl_Addins_New from ENVIOS when the program
// closes.
std::vector<std::string> ArchivosRequeridos() {
  // The archiver of the packages is part of the program, so it is not a file to look for.
  return {"MODELODA.DBF", "MODELOAF.DBF", "MODELORE.DBF", "MODELOSM.DBF",
          "MODELOSP.DBF", "DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF",
          "SALFINAL.DBF", "REVMODEL.DBF", "MODELOA1.XLS"};
}

bool ArchivosRequeridosOk(const CarpetaAplicacion& app, Mensajes& mensajes) {
  std::string faltan;
  std::error_code ec;
  for (const std::string& a : ArchivosRequeridos())
    if (!std::filesystem::exists(app.raiz / a, ec)) faltan += a + "\r";
  if (faltan.empty()) return true;
  mensajes.Error(
      NoSeEncuentranLosArchivos(faltan, app.raiz.string(), CarpetaDeInstalacion().string()));
  return false;
}

void CargarEmpleador(const CarpetaAplicacion& app, Pantalla& pantalla, Mensajes& mensajes,
                     const char* sinDatos) {
  std::optional<DatosEmpleador> d = LeerEmpleador(app.raiz);
  // Without employer data nothing on the screen is touched.
  if (!d) {
    mensajes.Mostrar(sinDatos, kTituloIngresar, Icono::Ninguno, Botones::Aceptar);
    return;
  }
  MostrarEmpleador(*d, pantalla);
}

void MostrarEmpleador(const DatosEmpleador& d, Pantalla& pantalla) {
  pantalla.CodEmp(d.codigo);
  pantalla.NomEmp(d.nombre);
  if (!d.cuit.empty()) pantalla.NuCuit(MascaraCuit(d.cuit));
  pantalla.AsorSiNo(AsorSiNo(d.codigo));
}

void LimpiarAlCerrar(const CarpetaAplicacion& app) {
  std::error_code ec;
  for (const char* archivo :
       {"Ctrl_Addins_New", "DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF"})
    std::filesystem::remove(app.Envios() / archivo, ec);
}

}  // namespace zeda
