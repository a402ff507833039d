// generar_declaracion: writes a synthetic declaration (the four tables) into a folder.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "generador/generador_declaracion.h"

namespace {

// Usage text, printed when the folder argument is missing or when an option is not recognized. The
// values in parentheses are only what the text shows; the fields of Opciones keep whatever
// defaults that type gives them.
constexpr const char* kUso =
    "uso: generar_declaracion CARPETA [opciones]\n"
    "  --trabajadores W          cantidad de agentes (10)\n"
    "  --empleador CODIGO        código de empleador (P10101)\n"
    "  --cuit CUIT               CUIT del empleador (30500010912)\n"
    "  --periodo AAAA/MM         período liquidado (2011/03)\n"
    "  --tipo O|R                tipo de declaración (O)\n"
    "  --liquidacion N|A|C       tipo de liquidación (N)\n"
    "  --numero-liquidacion N    número de liquidación (1)\n"
    "  --sin-asor                sin conceptos DAS aunque el empleador tenga ASOR\n"
    "  --variante M|P            variante de SALARIO (la del código de empleador)\n"
    "  --falla NOMBRE[:AGENTE]   inyecta una falla en un agente (0 si no se indica)\n"
    "  --muchas-fallas           una falla de cada clase cada 100 agentes\n"
    "  --ausente AGENTE          deja al agente fuera de las cuatro tablas\n"
    "  --concepto-doble AGENTE   paga el doble del mayor concepto remunerativo del agente\n"
    "  --encuadre AGENTE:E       pone el encuadre E en todos los cargos del agente\n"
    "  --app-dir CARPETA         escribe también EMPLEADOR.TXT en esa carpeta\n"
    "  --texto                   escribe también los cuatro archivos de texto de ancho fijo\n"
    "  --codificacion PAGINA     página de códigos del texto de las tablas: windows-1252, utf-8,\n"
    "                            dos-850 o dos-437 (windows-1252)\n"
    "  --pagina-dbf N            byte de página de códigos de las tablas (0; 2 para dos-850,\n"
    "                            1 para dos-437)\n"
    "  --acentos                 nombres, domicilios, cargos y conceptos con acentos y Ñ\n"
    "  --nombre-empleador TEXTO  nombre del empleador (MUNICIPALIDAD DE PRUEBA)\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace zeda::generador;
  // argv[1] must be the output folder. A first argument that begins with '-' is taken as an option
  // given without a folder, so the program prints the usage and exits with status 2.
  if (argc < 2 || argv[1][0] == '-') {
    std::fputs(kUso, stderr);
    return 2;
  }
  // Collects every option. A field that no option sets keeps the default from Opciones.
  Opciones o;
  std::string appDir;
  bool muchas = false;
  bool texto = false;
  // Options start at index 2 because argv[1] is always the folder.
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    // Consumes the next argument as this option's value and advances i, so the loop does not read
    // the value again as an option. A missing value ends the whole program with status 2.
    auto valor = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "falta el valor de %s\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    // Numbers are read with atoi, so text that is not a number gives 0 and raises no error.
    if (a == "--trabajadores")
      o.trabajadores = std::atoi(valor().c_str());
    else if (a == "--empleador")
      o.codigoEmpleador = valor();
    else if (a == "--cuit")
      o.cuit = valor();
    else if (a == "--periodo") {
      // The period is read by position: the first four characters are the year and everything from
      // index 5 on is the month. "2011/03" gives anio 2011 and mes 3. The character at index 4 is
      // not checked.
      std::string p = valor();
      o.anio = std::atoi(p.substr(0, 4).c_str());
      o.mes = std::atoi(p.substr(5).c_str());
    } else if (a == "--tipo")
      o.tipoDeclaracion = valor()[0];
    else if (a == "--liquidacion")
      o.tipoLiquidacion = valor()[0];
    else if (a == "--numero-liquidacion")
      o.numeroLiquidacion = std::atoi(valor().c_str());
    else if (a == "--sin-asor")
      o.asor = false;
    else if (a == "--variante")
      o.variante = valor()[0];
    else if (a == "--muchas-fallas")
      muchas = true;
    else if (a == "--ausente")
      o.ausentes.push_back(std::atoi(valor().c_str()));
    else if (a == "--concepto-doble")
      o.conceptoDoble.push_back(std::atoi(valor().c_str()));
    else if (a == "--encuadre") {
      // The value has the form "AGENTE:E". With "3:8", atoi on the whole string stops at the colon
      // and reads agent 3, and the text after the colon gives encuadre 8. A later --encuadre for
      // the same agent replaces the earlier one.
      const std::string e = valor();
      const std::size_t dos = e.find(':');
      if (dos == std::string::npos) {
        std::fprintf(stderr, "encuadre sin AGENTE:E: %s\n", e.c_str());
        return 2;
      }
      o.encuadreDe[std::atoi(e.c_str())] = std::atoi(e.c_str() + dos + 1);
    } else if (a == "--texto")
      texto = true;
    else if (a == "--app-dir")
      appDir = valor();
    else if (a == "--acentos")
      o.acentos = true;
    else if (a == "--nombre-empleador")
      o.nombreEmpleador = valor();
    else if (a == "--pagina-dbf")
      o.paginaDbf = static_cast<unsigned char>(std::atoi(valor().c_str()));
    else if (a == "--codificacion") {
      // The code page name must match one of the four spellings exactly, in lower case.
      const std::string c = valor();
      if (c == "windows-1252")
        o.codificacion = zeda::Codificacion::Windows1252;
      else if (c == "utf-8")
        o.codificacion = zeda::Codificacion::Utf8;
      else if (c == "dos-850")
        o.codificacion = zeda::Codificacion::Dos850;
      else if (c == "dos-437")
        o.codificacion = zeda::Codificacion::Dos437;
      else {
        std::fprintf(stderr, "página de códigos desconocida: %s\n", c.c_str());
        return 2;
      }
    } else if (a == "--falla") {
      // The text before the colon names the fault and the number after it picks the agent.
      // "NOMBRE:5" targets agent 5. With no colon, substr(0, npos) takes the whole string as the
      // name and the agent is 0.
      std::string f = valor();
      std::size_t dos = f.find(':');
      Falla falla;
      if (!FallaDeNombre(f.substr(0, dos), falla)) {
        std::fprintf(stderr, "falla desconocida: %s\n", f.c_str());
        return 2;
      }
      o.fallas.push_back({falla, dos == std::string::npos ? 0 : std::atoi(f.c_str() + dos + 1)});
    } else {
      std::fprintf(stderr, "opción desconocida: %s\n%s", a.c_str(), kUso);
      return 2;
    }
  }
  // These faults are added after the loop, so they use the final --trabajadores whatever the order
  // of the options. They are appended after any faults given with --falla.
  if (muchas) {
    const std::vector<FallaEn> fallas = MuchasFallas(o.trabajadores);
    o.fallas.insert(o.fallas.end(), fallas.begin(), fallas.end());
  }
  // A failure during generation exits with status 1, which keeps it apart from the usage errors
  // that exit with 2.
  try {
    // The tables are written first. The text files and EMPLEADOR.TXT are written only if no
    // exception came before them. The printed counts come from the Resumen of the tables.
    Resumen r = GenerarDeclaracion(argv[1], o);
    if (texto) GenerarTextos(argv[1], o);
    if (!appDir.empty()) GenerarEmpleador(appDir, o);
    std::printf("DATOSEMP %ld  AFILIADO %ld  REVISTA %ld  SALARIO %ld\n", r.datosemp, r.afiliado,
                r.revista, r.salario);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "generar_declaracion: %s\n", e.what());
    return 1;
  }
  return 0;
}
