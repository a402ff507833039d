// zeda-ddjj-cli verificar: what the "&Verificar" button does, for a data folder.
#include "cli/verificar.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/aplicacion_cli.h"
#include "pipeline/verificacion.h"
#include "shell/fecha_hora.h"
#include "shell/texto.h"

namespace zeda {

int Verificar(int argc, char** argv) {
  std::optional<std::string> carpeta, dj, djMes, verificador, fechaServidor, appDir;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    auto valor = [&]() -> std::optional<std::string> {
      if (i + 1 < argc) return std::string(argv[++i]);
      return std::nullopt;
    };
    std::optional<std::string>* destino = a == "--dj"               ? &dj
                                          : a == "--dj-mes"         ? &djMes
                                          : a == "--verificador"    ? &verificador
                                          : a == "--fecha-servidor" ? &fechaServidor
                                          : a == "--app-dir"        ? &appDir
                                                                    : nullptr;
    if (destino) {
      *destino = valor();
      if (!*destino) {
        std::fprintf(stderr, "zeda-ddjj-cli verificar: falta el valor de %s\n", a.c_str());
        return 2;
      }
    } else if (!carpeta && a.rfind("--", 0) != 0) {
      carpeta = a;
    } else {
      std::fprintf(stderr, "zeda-ddjj-cli verificar: argumento desconocido '%s'\n", a.c_str());
      return 2;
    }
  }
  auto numeroValido = [](const std::optional<std::string>& n) {
    return n && !n->empty() && n->find_first_not_of("0123456789") == std::string::npos && Val(*n) > 0;
  };
  if (!carpeta || !numeroValido(dj) || !numeroValido(djMes)) {
    std::fprintf(stderr,
                 "uso: zeda-ddjj-cli verificar CARPETA --dj N --dj-mes M [--verificador NNNN]\n"
                 "                             [--fecha-servidor dd/mm/aaaa] [--app-dir CARPETA]\n"
                 "     N y M: números de declaración jurada y de declaración del mes (dígitos, no 0)\n");
    return 2;
  }
  // Fewer than 4 digits, or 0000, get the entry check's message as on the main screen; what its
  // box could never hold is a usage error.
  if (verificador && (verificador->size() > 4 ||
                      verificador->find_first_not_of("0123456789") != std::string::npos)) {
    std::fprintf(stderr, "zeda-ddjj-cli verificar: el número verificador debe tener 4 dígitos\n");
    return 2;
  }
  if (fechaServidor && !LeerFechaCorta(*fechaServidor)) {
    std::fprintf(stderr, "zeda-ddjj-cli verificar: fecha del servidor inválida (dd/mm/aaaa)\n");
    return 2;
  }

  const CarpetaAplicacion app = CarpetaDelPrograma(appDir);
  MensajesConsola mensajes;
  PantallaConsola pantalla;
  if (!Arrancar(app, pantalla, mensajes)) return 2;
  pantalla.directorio = ConBarraFinal(std::filesystem::absolute(*carpeta).string());
  pantalla.text1[0] = *dj;
  pantalla.text1[1] = *djMes;
  pantalla.dVdor = verificador.value_or("");
  pantalla.fecServ = fechaServidor ? FechaCorta(*LeerFechaCorta(*fechaServidor)) : FechaCorta(Ahora());

  const Verificacion v = PulsarVerificar(pantalla, mensajes, app);
  if (!v.declaracion.empty()) std::printf("Declaración jurada: %s\n", (app.ReportesOk() / v.declaracion).c_str());
  if (!v.paquete.empty()) std::printf("Paquete: %s\n", (app.Envios() / v.paquete).c_str());
  switch (v.resultado) {
    case ResultadoVerificacion::SinErrores: return 0;
    case ResultadoVerificacion::ConErrores: return 1;
    case ResultadoVerificacion::NoEmpezo: return 2;
    case ResultadoVerificacion::SinEnvio: return 3;
    case ResultadoVerificacion::NoSePudoGrabar: return 4;
  }
  return 4;
}

}  // namespace zeda
