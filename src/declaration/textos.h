// The texts the declaration gives the user, in one place so that a text can be found and checked
// without reading the code that shows it: the final tables' summary, the package's checks, the
// faults of a report that is cut short, and the causes of a workbook that could not be written,
// the office adapter's among them (the adapter is a module of its own and takes this file's
// functions with it). Clerks know these texts and the tests compare them: every byte, spelling
// included, is as it was shown.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zeda {

// The final tables' summary.
inline constexpr const char* kTituloInformacionFinalOk = "INFORMACION FINAL OK";
inline constexpr const char* kTituloInformacionFinalConErrores = "INFORMACION FINAL C/ERRORES";
//! Also the cause the run's closing message gives.
inline constexpr const char* kTablaSinRegistros =
    "ERROR!!. Hay al menos una tabla que no capturó Registros";

// The package.
std::string FaltaElArchivo(const std::string& archivo);
std::string FaltaLaTabla(const std::string& tabla);
std::string NoSePuedeLeerElPaquete(const std::string& ruta);
inline constexpr const char* kCantidadDeArchivosIncorrecta =
    "LA CANTIDAD DE ARCHIVOS DEL ZIP NO ES LA CORRECTA";
std::string NoSeEncontraronEnElZip(const std::string& faltan);

std::string EntradaIlegible(const std::string& entrada, const std::string& causa);
std::string NoSePudoEscribirLaEntrada(const std::string& entrada, const std::string& destino);

// A declaration report cut short, or one that lost or gained a line.
inline constexpr const char* kSinFinTitulo = "no tiene la línea FIN TITULO que cierra el título";
inline constexpr const char* kSinResumenPorTotales =
    "le faltan las líneas finales del resumen por totales de los cinco Rubros";
inline constexpr const char* kTituloSinSusCampos = "el título no tiene sus 12 campos";
//! `que` is what the line should be, one of the texts below.
std::string LineaFueraDeLugar(std::size_t linea, const std::string& que);
inline constexpr const char* kFinTituloDeEstaVersion = "la línea FIN TITULO de esta versión";
inline constexpr const char* kUnaLineaDeTotales = "una línea de totales";
inline constexpr const char* kElCierreDeLosTotales = "la línea FIN DECTOTAL que cierra los totales";
inline constexpr const char* kUnaLineaVacia = "una línea vacía";
inline constexpr const char* kElTotalGeneral = "el total general de los Rubros";
inline constexpr const char* kElTotalEnLetras = "el total general en letras";
inline constexpr const char* kElResumenPorTotales =
    "el resumen por totales con los agentes de los totales";
std::string SobranLineasDesde(std::size_t linea);
std::string ElEncabezadoDelRubro(const std::string& rubro);
std::string LasColumnasDelRubro(const std::string& rubro);
std::string LaRayaDelRubro(const std::string& rubro);
std::string UnConceptoDelRubro(const std::string& rubro);
std::string ElTotalDelRubro(const std::string& rubro);
std::string ElTotalDelResumen(const std::string& rubro);
inline constexpr const char* kTotalesDistintos =
    "los totales de CJR no traen los mismos encuadres, agentes y remuneraciones que los de ASOR";
std::string TotalDelRubroDistinto(const std::string& rubro);
inline constexpr const char* kTotalGeneralDistinto =
    "el total general no es I+II+III-IV-V de los totales de los Rubros";
std::string TotalDelResumenDistinto(const std::string& rubro);

// A declaration report and the tables of its package that are not one set.
std::string DeclaracionDanada(const std::string& reporte, const std::string& causa);
std::string ZipIlegibleParaComparar(const std::string& paquete, const std::string& causa);
//! The differing figures shown, and how many more there are.
std::string DeclaracionDistintaDelZip(const std::string& reporte, const std::string& paquete,
                                      const std::vector<std::string>& diferencias, std::size_t mas);
// Why the tables cannot be compared.
std::string FaltaElCampo(const std::string& tabla, const std::string& campo);
std::string EmpleadoresEnLaTabla(long registros);
std::string CuilDeDosDocumentos(const std::string& cuil);
std::string CuilSinAfiliado(const std::string& cuil);
std::string CargoSinRevista(const std::string& cuil, const std::string& cargo);
// A differing figure: its name, its value in the report and in the tables.
std::string Diferencia(const std::string& figura, const std::string& enDeclaracion,
                       const std::string& enTablas);
std::string SoloEnLaDeclaracion(const std::string& figura);
std::string SoloEnLasTablas(const std::string& figura);
//! A figure of a framing group or a concept: "ASOR, ENCUADRE 14, AGENTES".
std::string Figura(const std::string& de, const std::string& figura);
std::string FiguraEncuadre(const std::string& seccion, long long codigo);
//! `rubro` from 0 (Rubro I).
std::string FiguraConcepto(std::size_t rubro, const std::string& codigo);
inline constexpr const char* kSeccionAsor = "ASOR";
inline constexpr const char* kSeccionCjr = "CJR";
inline constexpr const char* kFiguraCodigoEmpleador = "CODIGO DE EMPLEADOR";
inline constexpr const char* kFiguraCuit = "CUIT DEL EMPLEADOR";
inline constexpr const char* kFiguraPeriodo = "PERIODO";
inline constexpr const char* kFiguraNumeroLiquidacion = "NUMERO DE LIQUIDACION";
inline constexpr const char* kFiguraTipoLiquidacion = "TIPO DE LIQUIDACION";
inline constexpr const char* kFiguraTipoDeclaracion = "TIPO DE DECLARACION";
inline constexpr const char* kFiguraAgentes = "AGENTES";
inline constexpr const char* kFiguraNominal = "REMUNERACION SUJETA A APORTES (RCA)";
inline constexpr const char* kFiguraAporteAsor = "APORTE PERSONAL (DAS)";
inline constexpr const char* kFiguraContribucionAsor = "CONTRIBUCION PATRONAL";
inline constexpr const char* kFiguraAporteCjr = "APORTE PERSONAL (DPS)";
inline constexpr const char* kFiguraContribucionCjr = "CONTRIBUCION PATRONAL";
inline constexpr const char* kFiguraTotalDeAgentes = "TOTAL DE AGENTES";
inline constexpr const char* kFiguraAgentesConAporte = "AGENTES CON APORTE PERSONAL";
inline constexpr const char* kFiguraDescripcion = "DESCRIPCION";
inline constexpr const char* kFiguraImporte = "IMPORTE";

// The comparison with the earlier declaration.
std::string NoEsNombreDePaquete(const std::string& nombre);
std::string EncuadreSinGrupo(const std::string& cuil, const std::string& cargo,
                             const std::string& encuadre);
std::string NoSePudoLeerParaComparar(const std::string& paquete, const std::string& causa);
std::string SinPaqueteAnterior(const std::string& empleador, const std::string& periodo,
                               const std::string& carpeta);
std::string PaqueteDeOtroEmpleador(const std::string& paquete, const std::string& suyo,
                                   const std::string& actual);
std::string CaracterFueraDeLaPagina(std::size_t linea);
// The comparison report.
inline constexpr const char* kTituloComparacion = "COMPARACION CON LA DECLARACION JURADA ANTERIOR";
inline constexpr const char* kRotuloEmpleador = "EMPLEADOR : ";
inline constexpr const char* kRotuloActual = "ACTUAL    : ";
inline constexpr const char* kRotuloAnterior = "ANTERIOR  : ";
inline constexpr const char* kRotuloPeriodo = "   PERIODO ";
std::string UmbralDeCambio(long umbral);
inline constexpr const char* kColumnaAnterior = "ANTERIOR";
inline constexpr const char* kColumnaActual = "ACTUAL";
inline constexpr const char* kColumnaDiferencia = "DIFERENCIA";
inline constexpr const char* kColumnaCuil = "CUIL";
inline constexpr const char* kColumnaNombre = "APELLIDO Y NOMBRE";
inline constexpr const char* kTituloTotales = "TOTALES";
inline constexpr const char* kFilaAgentes = "AGENTES";
inline constexpr const char* kFilaRemuneracionConAportes = "REMUNERACION C/APORTES";
inline constexpr const char* kFilaRemuneracionSinAportes = "REMUNERACION S/APORTES";
inline constexpr const char* kFilaAportesPersonales = "APORTES PERSONALES";
inline constexpr const char* kFilaContribucionesPatronales = "CONTRIB. PATRONALES";
inline constexpr const char* kTituloGrupos = "POR GRUPO DE ENCUADRE";
//! A group's heading, saying when it is in one of the two months only.
std::string TituloGrupo(int codigo, bool soloActual, bool soloAnterior);
inline constexpr const char* kFilaNominal = "REMUNERACION (RCA)";
inline constexpr const char* kFilaAportePrevision = "APORTE PERSONAL CJR";
inline constexpr const char* kFilaContribucionPrevision = "CONTRIBUCION CJR";
inline constexpr const char* kFilaAporteAsistencia = "APORTE PERSONAL ASOR";
inline constexpr const char* kFilaContribucionAsistencia = "CONTRIBUCION ASOR";
inline constexpr const char* kTituloTipos = "POR TIPO DE CONCEPTO";
inline constexpr const char* kTituloOtrosTipos = "OTROS";
std::string TituloTipo(const std::string& tipo);
inline constexpr const char* kFilaImporte = "IMPORTE";
inline constexpr const char* kTituloTrabajadores = "TRABAJADORES (POR CUIL)";
//! What the worker lines mean; no line of it starts with a worker line's word.
inline constexpr const char* kExplicacionTrabajadores[] = {
    "POR TRABAJADOR: ALTA, ESTA AHORA Y NO ANTES; BAJA, ESTABA ANTES Y NO AHORA;",
    "Y CAMBIO, SU REMUNERACION (RCA + RSA) VARIA MAS QUE EL UMBRAL O SUS CARGOS",
    "(NUMERO:ENCUADRE MODALIDAD) NO SON LOS MISMOS."};
inline constexpr const char* kPalabraAlta = "ALTA";
inline constexpr const char* kPalabraBaja = "BAJA";
inline constexpr const char* kPalabraCambio = "CAMBIO";
inline constexpr const char* kCargos = "CARGOS";
inline constexpr const char* kSinNovedades = "SIN ALTAS, BAJAS NI CAMBIOS";
std::string CuentaDeNovedades(long altas, long bajas, long cambios);

//! A workbook that could not be written; `causa` is one of the causes below.
std::string NoSePudoGrabarLaPlanilla(const std::string& planilla, const std::string& causa);
std::string NoSePudoBorrarLaPlanillaAnterior(const std::string& causa);
std::string NoSeEncuentraLaPlantilla(const std::string& plantilla);
std::string NoSePudoCrearUnArchivoEn(const std::string& carpeta);
std::string NoSePudoLeerLoGrabado(const std::string& archivo, const std::string& motivo);
std::string NoSePuedeCargarElAdaptador(const std::string& causa);
inline constexpr const char* kNoSeEncuentraElAdaptador =
    "NO SE ENCUENTRA EL ADAPTADOR DE LIBREOFFICE (libzeda_oficina.so)";

// The office adapter's causes.
std::string NoSePudoCrearLaCarpetaTemporal(const std::string& causa);
std::string NoSePudoCargarLaInterfaz(const std::string& causa);
std::string LibreOfficeNoInstalado(const std::string& programa);
std::string NoSePudoIniciarLibreOffice(const std::string& programa, const std::string& causa);
inline constexpr const char* kTerminoAlIniciar =
    "LIBREOFFICE TERMINÓ AL INICIAR, SIN ATENDER A LA CONEXIÓN";
std::string NoRespondioAlIniciar(long long segundos);
inline constexpr const char* kNoSePudoConectar = "NO SE PUDO CONECTAR CON LIBREOFFICE";
std::string NoEsUnLibro(const std::string& libro);
std::string NoSePudoLeerElLibro(const std::string& libro);
std::string NoSePudoAbrirElLibro(const std::string& libro);
inline constexpr const char* kNoEsUnLibroLegible = "NO ES UN LIBRO DE CÁLCULO LEGIBLE";
inline constexpr const char* kNoTieneHojas = "NO TIENE HOJAS";
inline constexpr const char* kNoSePudoProtegerLaHoja = "NO SE PUDO PROTEGER LA HOJA";
inline constexpr const char* kClaveDeLaHojaDistinta =
    "LA CLAVE DE LA HOJA NO ES LA DE LA PLANTILLA: NO SE PUDO DESPROTEGER (CON OTRA "
    "planilla.clave, "
    "zeda-ddjj-cli planilla-clave ESCRIBE LA PLANTILLA DE NUEVO)";
std::string NoSePudoEscribirLaCelda(const std::string& celda);
std::string NoSePudoInsertarLaFila(int fila);
std::string NoSePudoFijarElAlto(int fila);
std::string NoSePudoFijarLaLetra(const std::string& celda);
std::string NoPudoGrabar(const std::string& destino);
//! `que` is the operation under way, one of the causes above.
std::string TerminoInesperadamente(const std::string& que);
std::string NoRespondio(long long segundos, const std::string& que);

// The notice given at start when the office's program is missing.
std::string OficinaAusente(const std::string& programa);

}  // namespace zeda
