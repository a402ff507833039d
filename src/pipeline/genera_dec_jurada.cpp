// The verification and generation driver.
#include "pipeline/genera_dec_jurada.h"

#include <array>
#include <random>

#include "declaration/conjunto_declaracion.h"
#include "declaration/crear_dbf_final.h"
#include "declaration/dec_jur.h"
#include "declaration/paquete.h"
#include "declaration/textos.h"
#include "pipeline/textos.h"
#include "shell/ansi.h"
#include "shell/escritura_atomica.h"
#include "shell/fecha_hora.h"
#include "shell/formato.h"
#include "shell/linea_visor.h"
#include "shell/medida_etapas.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "tables/cancelacion.h"
#include "tables/error_motor.h"
#include "tables/textos.h"
#include "validation/colec_sar.h"
#include "validation/colec_vdbf.h"
#include "validation/crear_tablas_trans.h"

namespace zeda {

void GeneraDecJurada::FormularioControles(Pantalla& pantalla) {
  pantalla_ = &pantalla;
  CarpetaDeDatos(pantalla);
  BorrarTemporales();
  tablas_ = std::make_unique<Apertura>();
  tablas_->BaseDBF(pantalla_->Directorio());
  inicio_ = Hora(Ahora());
}

bool GeneraDecJurada::CarpetaDeDatos(Pantalla& pantalla) {
  const std::filesystem::path datos = pantalla.Directorio();
  if (SePuedeEscribir(datos)) return true;
  // The run adds an index and the previous-posts table beside the tables it reads: it works on a
  // copy of the four tables in the application folder, and the employer's folder is left as it is.
  const std::filesystem::path copia = app_.raiz / kCarpetaCopiaDatos;
  std::error_code ec;
  std::filesystem::remove_all(copia, ec);
  std::filesystem::create_directories(copia, ec);
  if (ec) {
    falloEscritura_ = copia.string() + ": " + ec.message();
    return false;
  }
  for (const char* tabla : {"DATOSEMP.DBF", "AFILIADO.DBF", "REVISTA.DBF", "SALARIO.DBF"}) {
    const std::optional<std::filesystem::path> origen = BuscarArchivo(datos, tabla);
    if (!origen) continue;
    const Resultado<void> copiado = CopiarArchivo(*origen, copia / origen->filename());
    if (!copiado) {
      falloEscritura_ = copiado.falla().descripcion;
      return false;
    }
  }
  copia_ = std::make_unique<PantallaOtraCarpeta>(pantalla, ConBarraFinal(copia.string()));
  pantalla_ = copia_.get();
  return true;
}

void GeneraDecJurada::BorrarTemporales() {
  // The final tables in ENVIOS belong to the set of the run that made them: they go when a run
  // puts a new set in place (or keeps a declaration without one), not before a run that may fail.
  BorrarArchivos(app_.raiz, "*.MDX");
  BorrarArchivos(app_.raiz, "???TRANS.DBF");
  BorrarArchivos(pantalla_->Directorio(), "*.MDX");
}

namespace {

// The employer data from EMPLEADOR.TXT, which may be UTF-8, go into the declaration's title:
// one the declaration cannot hold is refused before anything is checked or written.
std::string EmpleadorSinAnsi(const Pantalla& p) {
  const std::pair<const char*, std::string> datos[] = {
      {kElCodigo, p.CodEmp()}, {kElNombre, p.NomEmp()}, {kElCuit, p.NuCuit()}};
  for (const auto& [dato, valor] : datos)
    if (const std::optional<char32_t> c = CaracterSinAnsi(valor)) {
      std::string caracter;
      AgregarUtf8(caracter, *c);
      return EmpleadorConCaracterSinAnsi(dato, caracter);
    }
  return "";
}

}  // namespace

bool GeneraDecJurada::CodigoEmpOK() {
  std::string fallo;
  if (!falloEscritura_.empty()) {
    fallo = NoSePudoCopiarLasTablas(falloEscritura_);
    mensajes_.Error(fallo);
    tablas_->CerrarBase();
    return false;
  }
  tablas_->TablaDBF("DATOSEMP");
  if (tablas_->CantidadRegistros() > 1)
    fallo = kDatosEmpConUnSoloRegistro;
  else if (!tablas_->Tabla_Ok())
    // A damaged table is not a missing one: its cause follows.
    fallo = kNoExisteDatosEmp + (tablas_->NumeroError() == kErrFormato
                                     ? "\r" + tablas_->DescripcionError()
                                     : std::string());
  else if (tablas_->Registros().Leer("CODEMP").ComoTexto() != pantalla_->CodEmp())
    fallo = kCodigoDeEmpleadorDistinto;
  else
    fallo = EmpleadorSinAnsi(*pantalla_);
  if (fallo.empty()) return true;
  mensajes_.Error(fallo);
  tablas_->CerrarBase();
  return false;
}

void GeneraDecJurada::VerificarYGenerar() {
  std::vector<CantidadRegTablas> cantidades;
  ControlCalidad(cantidades);
  // With every table sound by itself, what a declaration without errors needs besides its report
  // is begun beside the consistency checks: the office for the workbook, the final tables and
  // the package. Errors found there drop it (DescartarEnvio).
  if (todoOk_) {
    EmpezarPlanilla();
    EmpezarEnvio();
  }
  ControlInconsistencias();
  GenerarDeclaracion();
  Finalizar(cantidades);
}

bool GeneraDecJurada::Preparar() {
  if (!preparacion_) {
    preparacion_ = std::make_unique<Preparacion>(app_.raiz);
    if (!preparacion_->Ok()) falloEscritura_ = preparacion_->Error();
  }
  return preparacion_->Ok();
}

void GeneraDecJurada::EmpezarPlanilla() {
  if (!Preparar()) return;
  planilla_ = std::async(std::launch::async, [app = app_, pedido = pedidoPlanilla_.get_future(),
                                              carpeta = preparacion_->Carpeta()]() mutable {
    ResultadoPlanilla hecha = GrabarPlanillaAnticipada(app, std::move(pedido), carpeta);
    MarcarEtapa("planilla grabada");
    return hecha;
  });
}

void GeneraDecJurada::EmpezarEnvio() {
  Pantalla& p = *pantalla_;
  if (!Preparar()) return;
  verificador_ = NumeroVerificador();
  zipPrevisto_ = p.CodEmp() + "_" + verificador_ + "_" +
                 Formato(Val(p.Ingreso(CampoPantalla::Mes)), "00") +
                 p.Ingreso(CampoPantalla::Anio) + "_" + Izquierda(p.TDecJ(), 1) +
                 Izquierda(p.TLiq(), 1) + ".ZIP";
  for (const char* t : kTablasFinales) preparacion_->Preparar(app_.Envios() / t);
  preparacion_->Preparar(app_.Envios() / zipPrevisto_);
  std::promise<ResultadoFinales> promesa;
  finales_ = promesa.get_future();
  paquete_ =
      std::async(std::launch::async, [app = app_, datos = p.Directorio(),
                                      carpeta = preparacion_->Carpeta(), zip = zipPrevisto_,
                                      verificador = verificador_, promesa = std::move(promesa),
                                      cancelacion = cancelacion_, previo = previoListo_]() mutable {
        const AmbitoCancelacion ambito(*cancelacion);
        // Begun while the checks may still find errors: a failure to write here counts only
        // when the run takes these tables (Completar).
        ResultadoFinales finales;
        {
          const DesvioEscritura desvio;
          finales =
              CrearDBFFinal::Construir(app, datos, carpeta, [previo] { return previo.get(); });
          finales.fallaEscritura = desvio.Primera();
        }
        MarcarEtapa("tablas finales escritas");
        bool todas = true;
        for (long c : finales.contadores) todas = todas && c > 0;
        promesa.set_value(finales);
        ResultadoPaquete r;
        if (todas) {
          r.intentado = true;
          const Resultado<void> compactado = Compactar(carpeta, zip, verificador);
          r.ok = compactado.ok();
          if (!r.ok) {
            r.error = compactado.falla().descripcion;
            r.escritura = compactado.falla().codigo == kErrEscritura;
          }
          MarcarEtapa("paquete compactado");
        }
        return r;
      });
}

GeneraDecJurada::~GeneraDecJurada() {
  SoltarPlanilla();
  cancelacion_->Pedir();
  AvisarPrevio(false);
}

void GeneraDecJurada::SoltarPlanilla() {
  if (planillaPedida_) return;
  planillaPedida_ = true;
  pedidoPlanilla_.set_value(std::nullopt);
}

void GeneraDecJurada::AvisarPrevio(bool escrito) {
  if (previoAvisado_) return;
  previoAvisado_ = true;
  previo_.set_value(escrito);
}

void GeneraDecJurada::DescartarEnvio() {
  SoltarPlanilla();
  cancelacion_->Pedir();
  AvisarPrevio(false);
  if (paquete_.valid()) paquete_.wait();
  if (planilla_.valid()) planilla_.wait();
  preparacion_.reset();
}

const std::string& GeneraDecJurada::FalloEscritura() {
  if (falloEscritura_.empty()) falloEscritura_ = vigia_.Primera().value_or("");
  return falloEscritura_;
}

void GeneraDecJurada::ControlCalidad(std::vector<CantidadRegTablas>& cantidades) {
  Pantalla& p = *pantalla_;
  const std::string tipoLiq = Izquierda(p.TLiq(), 1), tipoDec = Izquierda(p.TDecJ(), 1);
  const double mes = Val(p.Ingreso(CampoPantalla::Mes)), anio = Val(p.Ingreso(CampoPantalla::Anio));
  nombreReporte_ =
      p.CodEmp() + "_" + Formato(Val(p.Ingreso(CampoPantalla::NumeroDeclaracion)), "0000") +
      Formato(Val(p.Ingreso(CampoPantalla::NumeroEnElMes)), "00") + "_" + Formato(mes, "00") +
      Formato(anio - 2000, "00") + "_" + tipoDec + tipoLiq + ".ERR";
  reporte_ = std::make_unique<ArchivoReporte>(app_.ReportesErr() / nombreReporte_);

  std::string cuit;
  for (char c : p.NuCuit())
    if (c != '-') cuit.push_back(c);
  Colec_VDBF coleccion({.codigoEmpleador = p.CodEmp(),
                        .periodo = p.Ingreso(CampoPantalla::Anio) + "/" + Formato(mes, "00"),
                        .tipoLiquidacion = tipoLiq,
                        .tipoDeclaracion = tipoDec,
                        .numeroLiquidacion = p.Ingreso(CampoPantalla::Liquidacion),
                        .cuit = cuit,
                        .tieneAsor = p.AsorSiNo()});
  coleccion.Encabezado(*reporte_, nombreReporte_);
  coleccion.CrearColeccion();

  for (auto& validador : coleccion.Coleccion()) {
    const std::string tabla = validador->Tabla();
    p.LeyendaSucesos("VERIFICANDO " + tabla + ". ESPERE ...");
    p.ProcesarEventos();
    tablas_->TablaDBF(tabla);
    coleccion.SubTitulo("Resumen de : " + tabla, *reporte_);
    if (!SinFalla(tablas_->Estado(), kTituloErrorDeApertura, mensajes_)) {
      // A table that cannot be opened must not let the declaration through: its failure is
      // written into its section and counted.
      coleccion.TablaNoDisponible(*validador, tablas_->DescripcionError(), *reporte_);
      coleccion.Resumen(*validador, *reporte_);
      continue;
    }
    Registros& r = tablas_->Registros();
    estructurasOk_ = coleccion.Estructura_Ok(*validador, r, *reporte_) && estructurasOk_;
    // Once the last table's structure is sound too, the consistency checks will run: their
    // working tables are built now, beside the check of the salary records.
    if (estructurasOk_ && tabla == "SALARIO")
      tablasTrans_ =
          std::async(std::launch::async, CrearTablasTrans::Construir, app_, p.Directorio());
    if (estructurasOk_) {
      const long cantidad = tablas_->CantidadRegistros();
      cantidades.push_back({tabla, cantidad});
      coleccion.InformarTablaVacia(cantidad, *validador, *reporte_);
      for (long i = 1; i <= cantidad; ++i) {
        AvanzarBarra(i, cantidad, p);
        coleccion.ImprimirErrores(*validador, r, i, cantidad, *reporte_);
      }
    }
    coleccion.Resumen(*validador, *reporte_);
    tablas_->CerrarTabla();
    MarcarEtapa(("etapa 1 " + tabla).c_str());
  }
  tablasNoLeidas_ = coleccion.TablasNoLeidas();
  coleccion.Terminar(*reporte_);
  p.Barra(kBarraMinima);
  p.LeyendaSucesos("");
  todoOk_ = estructurasOk_ && !coleccion.Hay_Errores();
}

void GeneraDecJurada::ControlInconsistencias() {
  Pantalla& p = *pantalla_;
  // After a failure to write, the checks would read tables that are not there: the run's end says
  // why instead.
  if (estructurasOk_) CrearTablasTrans(mensajes_, app_).Generar(p, &tablasTrans_);
  MarcarEtapa("tablas de trabajo");
  if (estructurasOk_ && FalloEscritura().empty()) {
    Apertura trabajo;
    trabajo.BaseDBF(app_.raiz.string());
    Colec_SAR coleccion(mensajes_, app_);
    coleccion.CrearColeccion(*reporte_);
    for (auto& control : coleccion.Coleccion()) {
      if (!FalloEscritura().empty()) break;
      p.LeyendaSucesos(control->MjePantalla());
      p.ProcesarEventos();
      control->SubTitulo(*reporte_);
      if (control->Omitir(tablasNoLeidas_, *reporte_)) {
        todoOk_ = false;
        continue;
      }
      trabajo.TablaDBF(control->Tabla(p));
      if (!FalloEscritura().empty()) break;
      if (SinFalla(trabajo.Estado(), kTituloErrorDeApertura, mensajes_)) {
        const long n = trabajo.CantidadRegistros();
        Registros& r = trabajo.Registros();
        for (long i = 1; i <= n; ++i) {
          AvanzarBarra(i, n, p);
          control->ImprimirErrores(r, *reporte_);
          r.MoverSiguiente();
        }
      }
      todoOk_ = control->Resumen(*reporte_) && todoOk_;
      trabajo.CerrarTabla();
      MarcarEtapa(("etapa 2 " + control->MjePantalla()).c_str());
    }
    trabajo.CerrarBase();
  }
  // The seniority the final tables wait for is written, when the checks ran to their end.
  AvisarPrevio(estructurasOk_ && todoOk_ && FalloEscritura().empty());
  // The report is complete: it reaches the disk now, and its place at the run's end.
  if (reporte_) (void)reporte_->Sincronizar();
  p.Barra(kBarraMinima);
  p.LeyendaSucesos("");
}

std::string GeneraDecJurada::NumeroVerificador() const {
  if (!pantalla_->Verificador().empty()) return pantalla_->Verificador();
  std::random_device azar;
  std::uniform_int_distribution<int> reparto(5000, 8999);
  const std::string k = std::to_string(reparto(azar));
  return {k[2], k[3], k[1], k[0]};
}

void GeneraDecJurada::GenerarDeclaracion() {
  if (!todoOk_ || !FalloEscritura().empty()) return;
  Pantalla& p = *pantalla_;
  DecJur dj;
  long n = 0;
  p.LeyendaSucesos("ARMANDO CONSULTA. ESPERE ...");
  p.ProcesarEventos();
  MarcarEtapa("etapa 2 terminada");
  tablas_->Ejecutar("CREATE INDEX INDSALA ON [SALARIO.DBF] ([TIPODOC],[NRODOC],[CODCEMP])");
  if (!FalloEscritura().empty()) return;
  tablas_->TablaDBF("SALARIO.DBF");
  tablas_->Indice("INDSALA");
  MarcarEtapa("indice INDSALA");
  if (SinFalla(tablas_->Estado(), kTituloErrorDeApertura, mensajes_))
    n = tablas_->CantidadRegistros();
  if (n > 0) {
    Registros& r = tablas_->Registros();
    enum { TIPCONC, MODREV, ENCPREV, TIPODOC, NRODOC, IMPORTE, CODCEMP, DESCRI };
    const CamposLeidos<8> campos(
        {"TIPCONC", "MODREV", "ENCPREV", "TIPODOC", "NRODOC", "IMPORTE", "CODCEMP", "DESCRI"});
    auto registro = [&] {
      auto texto = [&](std::size_t campo) { return campos.Leer(r, campo).ComoTexto(); };
      return RegistroSalario{texto(TIPCONC), texto(MODREV),
                             texto(ENCPREV), texto(TIPODOC),
                             texto(NRODOC),  texto(CODCEMP),
                             texto(DESCRI),  ACentavos(campos.Leer(r, IMPORTE).Numero())};
    };
    const std::string asor = p.AsorSiNo();

    // One walk feeds the totals and the concepts' detail, which keep apart what they
    // accumulate. The count includes no deleted record here (the quality check refuses them),
    // and the walk stops with the rows in any case.
    p.LeyendaSucesos("ARMANDO DECLARACIONES JURADAS. ESPERE ...");
    p.ProcesarEventos();
    const long mitad = (n + 1) / 2;
    for (long i = 1; i <= n && !r.Fin(); ++i) {
      if (i == mitad + 1) {
        p.LeyendaSucesos("ARMANDO DETALLE DE CONCEPTOS. ESPERE ...");
        p.ProcesarEventos();
      }
      AvanzarBarra(i, n, p);
      const RegistroSalario leido = registro();
      dj.AcumularTotales(leido, asor);
      dj.AcumularDetalle(leido);
      r.MoverSiguiente();
    }
    MarcarEtapa("declaracion: totales y detalle");
    if (verificador_.empty()) verificador_ = NumeroVerificador();
    const std::string decl = Izquierda(p.TDecJ(), 1), liq = Izquierda(p.TLiq(), 1);
    nombreDeclaracion_ = p.CodEmp() + "_NV" + verificador_ + "_" +
                         Formato(Val(p.Ingreso(CampoPantalla::Mes)), "00") +
                         Formato(Val(p.Ingreso(CampoPantalla::Anio)) - 2000, "00") + "_" + decl +
                         liq + ".DJ";
    const std::string e = CodigoNumerico(p.CodEmp());
    dj.titulo(
        {p.CodEmp(), p.NomEmp(), TextoNumero(Val(p.Ingreso(CampoPantalla::NumeroDeclaracion))),
         TextoNumero(Val(p.Ingreso(CampoPantalla::NumeroEnElMes))),
         Formato(Val(p.Ingreso(CampoPantalla::Mes)), "00") + "/" + p.Ingreso(CampoPantalla::Anio),
         Mayusculas(p.TDecJ()), Mayusculas(p.TLiq()), FechaGeneral(Ahora()), verificador_,
         p.Ingreso(CampoPantalla::Liquidacion),
         CodigoBarras("10" + verificador_ + e + std::to_string(p.TDecJDato()) +
                      std::to_string(p.TLiqDato()) +
                      Formato(Val(p.Ingreso(CampoPantalla::Mes)), "00") +
                      p.Ingreso(CampoPantalla::Anio) +
                      Formato(Val(p.Ingreso(CampoPantalla::Liquidacion)), "00")),
         p.NuCuit()});
    if (const Resultado<void> grabada =
            dj.GrabarDJT(preparacion_->Preparar(app_.ReportesOk() / nombreDeclaracion_));
        !grabada) {
      falloEscritura_ = grabada.falla().descripcion;
    } else {
      DatosPlanilla datos;
      datos.titulo = dj.Titulo();
      datos.rubroI = dj.Rubro(1);
      datos.rubroII = dj.Rubro(2);
      preparacion_->Preparar(app_.ReportesRemun() / NombrePlanilla(nombreDeclaracion_));
      // The office started after stage 1 waits for these (a run reaches here only with it).
      planillaPedida_ = true;
      pedidoPlanilla_.set_value(PedidoPlanilla{nombreDeclaracion_, std::move(datos)});
    }
  }
  tablas_->CerrarTabla();
  p.LeyendaSucesos("");
  p.Barra(kBarraMinima);
  todoOk_ = todoOk_ && n > 0;
}

void GeneraDecJurada::Finalizar(std::vector<CantidadRegTablas>& cantidades) {
  tablas_->CerrarBase();
  // A run that made no declaration lets the office started for its workbook go.
  SoltarPlanilla();
  Pantalla& p = *pantalla_;
  if (!FalloEscritura().empty()) {
    // What was built after a failure to write cannot be trusted: nothing of the run is kept,
    // and no message points to a report that was not written.
    if (preparacion_) falloEscritura_ = preparacion_->EnDestinos(falloEscritura_);
    DescartarEnvio();
    reporte_.reset();
    desenlace_ = Desenlace::NoSePudoGrabar;
    mensajes_.Error(NoSePudoGrabarLaVerificacion(falloEscritura_));
  } else if (!todoOk_) {
    DescartarEnvio();
    const Resultado<void> confirmado =
        reporte_ ? reporte_->Confirmar() : Resultado<void>(Falla{kFallaGeneral, nombreReporte_});
    if (confirmado) {
      desenlace_ = Desenlace::ConErrores;
      mensajes_.Error(SeHanHalladoErrores(nombreReporte_));
      p.VerArchivo(nombreReporte_, app_.ReportesErr().string() + "/", kLargoLineaReporte,
                   nombreReporte_, false);
      p.Vista(2);
    } else {
      // Without its report a run with errors could not be examined: it fails, and says why.
      desenlace_ = Desenlace::NoSePudoGrabar;
      mensajes_.Error(NoSePudoGrabarElReporteDeErrores(confirmado.falla().descripcion));
    }
    reporte_.reset();
  } else {
    Completar(cantidades);
  }
  p.LeyendaSucesos("");
  p.Barra(kBarraMinima);
}

void GeneraDecJurada::Completar(std::vector<CantidadRegTablas>& cantidades) {
  Pantalla& p = *pantalla_;
  // A run without errors leaves no error report, nor the one an earlier run of the same
  // declaration left.
  reporte_.reset();
  preparacion_->Reemplazar(app_.ReportesErr() / nombreReporte_);
  const ConjuntoDeclaracion conjunto = ConjuntoDe(app_, nombreDeclaracion_);

  ResultadoFinales construidos;
  if (finales_.valid()) {
    p.LeyendaSucesos("CREANDO EMPLEADOR DEFINITIVO. ESPERE ...");
    AvanzarBarra(1, 4, p);
    construidos = Esperar(finales_, p);
    if (construidos.fallaEscritura) vigia_.Anotar(*construidos.fallaEscritura);
  }
  MarcarEtapa("espera: tablas finales");
  // A table that could not be written is not a table without records: no summary then.
  bool finales = false;
  if (FalloEscritura().empty()) {
    CrearDBFFinal final(mensajes_, app_);
    final.Fm(p);
    finales = final.Generar(cantidades, construidos);
  }
  ResultadoPaquete paquete;
  if (paquete_.valid()) paquete = Esperar(paquete_, p);
  MarcarEtapa("espera: paquete");
  ResultadoPlanilla planilla{true, ""};
  if (planilla_.valid()) {
    p.LeyendaSucesos("GENERANDO PLANILLA DE REMUNERACIONES. ESPERE ...");
    planilla = Esperar(planilla_, p);
  }
  MarcarEtapa("espera: planilla");
  p.LeyendaSucesos("");

  // A file of the set that could not be written (a full disk, a folder without permission) fails
  // the whole run: nothing of it is kept, and the earlier set of the name stays as it was.
  std::string escritura = FalloEscritura();
  if (escritura.empty() && paquete.escritura) escritura = paquete.error;
  if (escritura.empty() && !planilla.ok && planilla.escritura) escritura = planilla.mensaje;
  if (!escritura.empty()) {
    escritura = preparacion_->EnDestinos(escritura);
    DescartarEnvio();
    desenlace_ = Desenlace::NoSePudoGrabar;
    mensajes_.Error(NoSePudoGrabarLaVerificacion(escritura));
    return;
  }

  std::string causa;
  if (!finales)
    causa = kTablaSinRegistros;
  else if (!paquete.ok)
    causa = ErrorEnCompactado(paquete.error);
  if (!planilla.ok)
    causa += (causa.empty() ? "" : "\r\r") + NoSePudoGenerarLaPlanilla(planilla.mensaje);

  if (causa.empty()) {
    // The new set has no adjustment yet: the earlier run's ones would open with it.
    preparacion_->Reemplazar(conjunto.ajusteAsor);
    preparacion_->Reemplazar(conjunto.ajusteCjr);
    if (const Resultado<void> colocados = preparacion_->Confirmar(); !colocados) {
      desenlace_ = Desenlace::NoSePudoGrabar;
      mensajes_.Error(NoSePudieronColocarLosArchivos(colocados.falla().descripcion));
      return;
    }
    desenlace_ = Desenlace::SinErrores;
    nombreZip_ = zipPrevisto_;
    mensajes_.Mostrar(ProcesoTerminado(inicio_, Hora(Ahora()), nombreDeclaracion_, nombreZip_,
                                       p.ComoAdicionarAZip(nombreDeclaracion_)),
                      kTituloOk, Icono::Ninguno, Botones::Aceptar);
    p.MostrarReporte(nombreDeclaracion_);
    p.Vista(0);
    return;
  }

  // The declaration report stays as written (and the workbook, when it was); what is sent is
  // not kept. Every earlier piece of the same name would no longer match the new report: the
  // package, the adjustments and a workbook not written anew go, with the final tables in ENVIOS.
  std::error_code ec;
  for (const char* t : kTablasFinales) std::filesystem::remove(preparacion_->Carpeta() / t, ec);
  std::filesystem::remove(preparacion_->Carpeta() / zipPrevisto_, ec);
  std::vector<std::filesystem::path> anteriores = {conjunto.ajusteAsor, conjunto.ajusteCjr,
                                                   conjunto.paquete};
  if (!planilla.ok) anteriores.push_back(conjunto.planilla);
  anteriores = Existentes(anteriores);
  for (const std::filesystem::path& a : anteriores) preparacion_->Reemplazar(a);
  for (const std::string& t : ListarArchivos(app_.Envios(), "???FINAL.DBF"))
    preparacion_->Reemplazar(app_.Envios() / t);
  if (const Resultado<void> colocados = preparacion_->Confirmar(); !colocados) {
    desenlace_ = Desenlace::NoSePudoGrabar;
    mensajes_.Error(NoSePudoGrabarLaDeclaracion(causa, colocados.falla().descripcion));
    return;
  }
  std::vector<std::string> nombres;
  for (const std::filesystem::path& a : anteriores) nombres.push_back(a.filename().string());
  desenlace_ = Desenlace::SinEnvio;
  mensajes_.Error(DeclaracionSinEnvio(causa, nombreDeclaracion_, nombres));
  p.Vista(0);
}

}  // namespace zeda
