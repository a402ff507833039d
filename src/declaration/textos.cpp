// The declaration's texts built from values.
#include "declaration/textos.h"

#include "declaration/partes_dj.h"

namespace zeda {
namespace {

// The count is printed as given, so 60 yields "60 SEGUNDOS"; both time-out messages below build
// their wording through this.
std::string Segundos(long long segundos) {
  return std::to_string(segundos) + " SEGUNDOS";
}

// The two leading "\r" set this advice apart as its own paragraph below whatever message it is
// appended to; DeclaracionDanada, ZipIlegibleParaComparar and DeclaracionDistintaDelZip end with
// it, and "\r" is the line break used throughout these texts.
const char* const kVuelvaAVerificar =
    "\r\rVUELVA A VERIFICAR LAS TABLAS PARA GENERAR DE NUEVO LA DECLARACION JURADA Y SU ZIP";

}  // namespace

// The lowercase texts are causes, meant to be set inside a larger message such as the parentheses
// of DeclaracionDanada.
std::string FaltaElArchivo(const std::string& archivo) {
  return "falta el archivo " + archivo;
}

std::string FaltaLaTabla(const std::string& tabla) {
  return "falta la tabla " + tabla;
}

std::string NoSePuedeLeerElPaquete(const std::string& ruta) {
  return "no se puede leer " + ruta;
}

// `faltan` is inserted as it comes, after a blank line, so the caller decides how the missing
// names are separated.
std::string NoSeEncontraronEnElZip(const std::string& faltan) {
  return "NO SE ENCONTRARON EN EL ARCHIVO ZIP :\r\r" + faltan;
}

std::string EntradaIlegible(const std::string& entrada, const std::string& causa) {
  return "no se pudo leer " + entrada + " del paquete: " + causa;
}

std::string NoSePudoEscribirLaEntrada(const std::string& entrada, const std::string& destino) {
  return "no se pudo escribir " + entrada + " del paquete en " + destino;
}

std::string LineaFueraDeLugar(std::size_t linea, const std::string& que) {
  return "la línea " + std::to_string(linea) + " no es " + que;
}

// The line number is printed as given; this function does not decide whether counting starts at 0
// or 1.
std::string SobranLineasDesde(std::size_t linea) {
  return "sobran las líneas desde la " + std::to_string(linea);
}

// Each of these phrases starts with an article so that it reads correctly after "no es" in
// LineaFueraDeLugar.
std::string ElEncabezadoDelRubro(const std::string& rubro) {
  return "el encabezado del Rubro " + rubro;
}

std::string LasColumnasDelRubro(const std::string& rubro) {
  return "la línea de títulos de columna del Rubro " + rubro;
}

std::string LaRayaDelRubro(const std::string& rubro) {
  return "la raya bajo los títulos del Rubro " + rubro;
}

std::string UnConceptoDelRubro(const std::string& rubro) {
  return "un concepto del Rubro " + rubro + " ni su total";
}

std::string ElTotalDelRubro(const std::string& rubro) {
  return "el total del Rubro " + rubro;
}

std::string ElTotalDelResumen(const std::string& rubro) {
  return "el total del Rubro " + rubro + " del resumen por totales";
}

// These two mismatch phrases are whole causes in themselves, unlike the ones above, which need
// LineaFueraDeLugar around them.
std::string TotalDelRubroDistinto(const std::string& rubro) {
  return "el total del Rubro " + rubro + " no es la suma de sus conceptos";
}

std::string TotalDelResumenDistinto(const std::string& rubro) {
  return "el total del Rubro " + rubro + " del resumen por totales no es el de su bloque";
}

// The cause goes on its own line in parentheses, followed by the re-check advice.
std::string DeclaracionDanada(const std::string& reporte, const std::string& causa) {
  return "LA DECLARACION JURADA " + reporte + " ESTA DAÑADA\r(" + causa + ")" + kVuelvaAVerificar;
}

std::string ZipIlegibleParaComparar(const std::string& paquete, const std::string& causa) {
  return "NO SE PUDO LEER EL ARCHIVO ZIP " + paquete +
         " PARA COMPARAR LA DECLARACION JURADA CON SUS TABLAS\r(" + causa + ")" + kVuelvaAVerificar;
}

// The heading ends in "\r" and each difference adds another, so the list starts after a blank
// line, one difference per line. `mas` counts the differences left out: 1 gives "(Y 1 DIFERENCIA
// MAS)", 3 gives "(Y 3 DIFERENCIAS MAS)", 0 adds nothing; an empty list still yields the heading
// and the advice.
std::string DeclaracionDistintaDelZip(const std::string& reporte, const std::string& paquete,
                                      const std::vector<std::string>& diferencias,
                                      std::size_t mas) {
  std::string texto = "LA DECLARACION JURADA " + reporte +
                      " NO COINCIDE CON LAS TABLAS DEL ARCHIVO ZIP " + paquete + " :\r";
  for (const std::string& d : diferencias) texto += "\r" + d;
  if (mas > 0)
    texto += "\r(Y " + std::to_string(mas) + (mas == 1 ? " DIFERENCIA MAS)" : " DIFERENCIAS MAS)");
  return texto + kVuelvaAVerificar;
}

std::string FaltaElCampo(const std::string& tabla, const std::string& campo) {
  return "a " + tabla + " le falta el campo " + campo;
}

// The count is printed as given, whether 0 or many; the message itself states that exactly one
// record is expected.
std::string EmpleadoresEnLaTabla(long registros) {
  return "DEMFINAL.DBF tiene " + std::to_string(registros) + " registros y debe tener uno";
}

std::string CuilDeDosDocumentos(const std::string& cuil) {
  return "el CUIL " + cuil + " es de dos documentos en AFIFINAL.DBF";
}

std::string CuilSinAfiliado(const std::string& cuil) {
  return "el CUIL " + cuil + " de SALFINAL.DBF no está en AFIFINAL.DBF";
}

std::string CargoSinRevista(const std::string& cuil, const std::string& cargo) {
  return "el cargo " + cargo + " del CUIL " + cuil + " de SALFINAL.DBF no está en REVFINAL.DBF";
}

// `figura` names what differs, as built by Figura, FiguraEncuadre or FiguraConcepto;
// Diferencia("RUBRO I, CONCEPTO 101", "5", "6") gives "RUBRO I, CONCEPTO 101: EN LA DECLARACION 5
// / EN LAS TABLAS 6".
std::string Diferencia(const std::string& figura, const std::string& enDeclaracion,
                       const std::string& enTablas) {
  return figura + ": EN LA DECLARACION " + enDeclaracion + " / EN LAS TABLAS " + enTablas;
}

std::string SoloEnLaDeclaracion(const std::string& figura) {
  return figura + ": SOLO EN LA DECLARACION";
}

std::string SoloEnLasTablas(const std::string& figura) {
  return figura + ": SOLO EN LAS TABLAS";
}

std::string Figura(const std::string& de, const std::string& figura) {
  return de + ", " + figura;
}

// FiguraEncuadre("TOTALES", 3) gives "TOTALES, ENCUADRE 3"; the code is printed as a whole number.
std::string FiguraEncuadre(const std::string& seccion, long long codigo) {
  return seccion + ", ENCUADRE " + std::to_string(codigo);
}

// `rubro` indexes kNumeralesRubros without a check, so only 0 to 4 are valid; 1 gives "RUBRO II,
// CONCEPTO ...".
std::string FiguraConcepto(std::size_t rubro, const std::string& codigo) {
  return "RUBRO " + std::string(kNumeralesRubros[rubro]) + ", CONCEPTO " + codigo;
}

// The workbook name stays on the first line and the cause goes on the next; the workbook writer's
// failures all pass through this.
std::string NoSePudoGrabarLaPlanilla(const std::string& planilla, const std::string& causa) {
  return "NO SE PUDO GRABAR LA PLANILLA DE REMUNERACIONES " + planilla + "\r" + causa;
}

// `causa` is shown in parentheses; the workbook writer passes the filesystem error's message here.
std::string NoSePudoBorrarLaPlanillaAnterior(const std::string& causa) {
  return "NO SE PUDO BORRAR LA PLANILLA ANTERIOR (" + causa + ")";
}

std::string NoSeEncuentraLaPlantilla(const std::string& plantilla) {
  return "NO SE ENCUENTRA LA PLANTILLA " + plantilla;
}

std::string NoSePudoCrearUnArchivoEn(const std::string& carpeta) {
  return "NO SE PUDO CREAR UN ARCHIVO EN " + carpeta;
}

// The reason is inserted as given; the workbook writer uppercases it beforehand to match the rest
// of the message.
std::string NoSePudoLeerLoGrabado(const std::string& archivo, const std::string& motivo) {
  return "NO SE PUDO LEER LO QUE GRABO LIBREOFFICE EN " + archivo + " (" + motivo + ")";
}

// The cause sits in parentheses, and the advice to check the installation follows it in the same
// line.
std::string NoSePuedeCargarElAdaptador(const std::string& causa) {
  return "NO SE PUEDE CARGAR EL ADAPTADOR DE LIBREOFFICE (" + causa +
         "). VERIFIQUE QUE LIBREOFFICE CALC ESTE INSTALADO";
}

std::string NoSePudoCrearLaCarpetaTemporal(const std::string& causa) {
  return "NO SE PUDO CREAR LA CARPETA TEMPORAL DE LIBREOFFICE (" + causa + ")";
}

std::string NoSePudoCargarLaInterfaz(const std::string& causa) {
  return "NO SE PUDO CARGAR LA INTERFAZ DE LIBREOFFICE (" + causa + ")";
}

std::string LibreOfficeNoInstalado(const std::string& programa) {
  return "LIBREOFFICE NO ESTÁ INSTALADO: NO SE ENCUENTRA " + programa;
}

std::string NoSePudoIniciarLibreOffice(const std::string& programa, const std::string& causa) {
  return "NO SE PUDO INICIAR LIBREOFFICE " + programa + " (" + causa + ")";
}

// With a sixty-second wait this reads "LIBREOFFICE NO RESPONDIÓ EN 60 SEGUNDOS AL INICIAR".
std::string NoRespondioAlIniciar(long long segundos) {
  return "LIBREOFFICE NO RESPONDIÓ EN " + Segundos(segundos) + " AL INICIAR";
}

std::string NoEsUnLibro(const std::string& libro) {
  return "NO SE PUEDE ABRIR " + libro + ": NO ES UN LIBRO .XLS NI .FODS";
}

std::string NoSePudoLeerElLibro(const std::string& libro) {
  return "NO SE PUDO LEER " + libro;
}

std::string NoSePudoAbrirElLibro(const std::string& libro) {
  return "NO SE PUDO ABRIR " + libro;
}

std::string NoSePudoEscribirLaCelda(const std::string& celda) {
  return "NO SE PUDO ESCRIBIR LA CELDA " + celda;
}

std::string NoSePudoInsertarLaFila(int fila) {
  return "NO SE PUDO INSERTAR LA FILA " + std::to_string(fila);
}

std::string NoSePudoFijarElAlto(int fila) {
  return "NO SE PUDO FIJAR EL ALTO DE LA FILA " + std::to_string(fila);
}

std::string NoSePudoFijarLaLetra(const std::string& celda) {
  return "NO SE PUDO FIJAR LA LETRA DE LA CELDA " + celda;
}

std::string NoPudoGrabar(const std::string& destino) {
  return "LIBREOFFICE NO PUDO GRABAR " + destino;
}

std::string TerminoInesperadamente(const std::string& que) {
  return "LIBREOFFICE TERMINÓ INESPERADAMENTE: " + que;
}

// `que` names the step that timed out, after the seconds.
std::string NoRespondio(long long segundos, const std::string& que) {
  return "LIBREOFFICE NO RESPONDIÓ EN " + Segundos(segundos) + ": " + que;
}

// The "\r" breaks split this warning over five lines; `programa` is the configured office program
// whose absence AvisarSiFaltaLaOficina reports, and the last line names the packages to install.
std::string OficinaAusente(const std::string& programa) {
  return "NO SE ENCUENTRA LIBREOFFICE CALC (" + programa +
         ")\rLAS DECLARACIONES JURADAS SE PUEDEN VERIFICAR,\r"
         "PERO NO COMPLETAR (PLANILLA DE REMUNERACIONES,\r"
         "TABLAS FINALES Y PAQUETE) HASTA QUE SE INSTALE\r"
         "libreoffice-calc-nogui O libreoffice-calc";
}

// The question marks are literal text shown to the user as the expected shape of the name; nothing
// here matches against them.
std::string NoEsNombreDePaquete(const std::string& nombre) {
  return "el nombre " + nombre +
         " no es el de un paquete de declaración jurada (??????_????_??????_??.ZIP)";
}

// `encuadre` is inserted as text, exactly as the caller formatted it.
std::string EncuadreSinGrupo(const std::string& cuil, const std::string& cargo,
                             const std::string& encuadre) {
  return "el cargo " + cargo + " del CUIL " + cuil + " de REVFINAL.DBF tiene el encuadre " +
         encuadre + ", que no es de ningún grupo";
}

std::string NoSePudoLeerParaComparar(const std::string& paquete, const std::string& causa) {
  return "NO SE PUDO LEER EL PAQUETE " + paquete + " PARA LA COMPARACION\r(" + causa + ")";
}

std::string SinPaqueteAnterior(const std::string& empleador, const std::string& periodo,
                               const std::string& carpeta) {
  return "NO HAY UN PAQUETE DEL EMPLEADOR " + empleador + " DE UN PERIODO ANTERIOR AL " + periodo +
         " EN " + carpeta + "\rNO HAY CON QUE COMPARAR LA DECLARACION JURADA";
}

std::string PaqueteDeOtroEmpleador(const std::string& paquete, const std::string& suyo,
                                   const std::string& actual) {
  return "EL PAQUETE " + paquete + " ES DEL EMPLEADOR " + suyo + ", NO DEL EMPLEADOR " + actual +
         "\rSOLO SE COMPARAN DECLARACIONES JURADAS DE UN MISMO EMPLEADOR";
}

std::string CaracterFueraDeLaPagina(std::size_t linea) {
  return "la línea " + std::to_string(linea) +
         " de la comparación tiene un carácter que Windows-1252 no tiene";
}

// The threshold is printed as a whole number followed by " %".
std::string UmbralDeCambio(long umbral) {
  return "UMBRAL DE CAMBIO DE REMUNERACION: " + std::to_string(umbral) + " %";
}

// `soloActual` is tested first, so when both flags are set only "(SOLO EN EL ACTUAL)" appears;
// with neither set, code 7 gives just "GRUPO 7".
std::string TituloGrupo(int codigo, bool soloActual, bool soloAnterior) {
  return "GRUPO " + std::to_string(codigo) +
         (soloActual     ? " (SOLO EN EL ACTUAL)"
          : soloAnterior ? " (SOLO EN EL ANTERIOR)"
                         : "");
}

std::string TituloTipo(const std::string& tipo) {
  // The static table is built once, on the first call.
  static const std::pair<const char*, const char*> kNombres[] = {
      {"RCA", "RCA - REMUNERACIONES CON APORTES Y CONTRIBUCIONES"},
      {"RSA", "RSA - REMUNERACIONES SIN APORTES Y CONTRIBUCIONES"},
      {"AFA", "AFA - ASIGNACIONES FAMILIARES"},
      {"DPS", "DPS - APORTES PERSONALES CJR"},
      {"DAS", "DAS - APORTES PERSONALES ASOR"},
      {"DES", "DES - OTROS DESCUENTOS"},
      {"LIQ", "LIQ - LIQUIDO"}};
  // Matching is exact and case-sensitive against the seven codes; any other code, including "" or
  // lowercase ones, gets the catch-all heading.
  for (const auto& [t, nombre] : kNombres)
    if (tipo == t) return nombre;
  return "OTROS TIPOS DE CONCEPTO";
}

// The three counts are printed as given, separated by three spaces each.
std::string CuentaDeNovedades(long altas, long bajas, long cambios) {
  return "ALTAS: " + std::to_string(altas) + "   BAJAS: " + std::to_string(bajas) +
         "   TRABAJADORES CON CAMBIOS: " + std::to_string(cambios);
}

}  // namespace zeda
