// The verification and generation driver.
#include "pipeline/genera_dec_jurada.h"

#include <array>
#include <random>

#include "declaration/crear_dbf_final.h"
#include "declaration/dec_jur.h"
#include "pipeline/paquete.h"
#include "shell/fecha_hora.h"
#include "shell/formato.h"
#include "shell/rutinas_generales.h"
#include "shell/texto.h"
#include "validation/colec_sar.h"
#include "validation/colec_vdbf.h"
#include "validation/crear_tablas_trans.h"
#include "viewing/linea_visor.h"

namespace zeda {

void GeneraDecJurada::FormularioControles(Pantalla& pantalla) {
  pantalla_ = &pantalla;
  BorrarTemporales();
  tablas_ = std::make_unique<Apertura>(mensajes_);
  tablas_->BaseDBF(pantalla.Directorio());
  inicio_ = Hora(Ahora());
}

void GeneraDecJurada::BorrarTemporales() {
  BorrarArchivos(app_.raiz, "*.MDX");
  BorrarArchivos(app_.raiz, "???TRANS.DBF");
  BorrarArchivos(app_.Envios(), "???FINAL.DBF");
  BorrarArchivos(pantalla_->Directorio(), "*.MDX");
}

bool GeneraDecJurada::CodigoEmpOK() {
  tablas_->TablaDBF("DATOSEMP");
  std::string fallo;
  if (tablas_->CantidadRegistros() > 1)
    fallo = "LA TABLA 'DATOSEMP' DEBE CONTENER UN SOLO REGISTRO.\r"
            "(Puede tener registros no borrados físicamente. Ver punto 8 Manual de Usuario)";
  else if (!tablas_->Tabla_Ok())
    fallo = "NO EXISTE DATOSEMP o TABLA VACIA";
  else if (tablas_->Registros().Leer("CODEMP").ComoTexto() != pantalla_->CodEmp())
    fallo = "EL CODIGO DE EMPLEADOR DE LA TABLA NO COINCIDE CON EL INGRESADO";
  if (fallo.empty()) return true;
  mensajes_.Error(fallo);
  tablas_->CerrarBase();
  return false;
}

void GeneraDecJurada::Verif_y_GenDDJJ() {
  std::vector<CantidadRegTablas> cantidades;
  ControlCalidad(cantidades);
  ControlInconsistencias();
  if (todoOk_) EmpezarEnvio();
  GenerarDeclaracion();
  Finalizar(cantidades);
}

void GeneraDecJurada::EmpezarEnvio() {
  Pantalla& p = *pantalla_;
  verificador_ = NumeroVerificador();
  zipPrevisto_ = p.CodEmp() + "_" + verificador_ + "_" + Formato(Val(p.Text1(2)), "00") + p.Text1(3) + "_" +
                 Izquierda(p.TDecJ(), 1) + Izquierda(p.TLiq(), 1) + ".ZIP";
  std::promise<ResultadoFinales> promesa;
  finales_ = promesa.get_future();
  paquete_ = std::async(std::launch::async, [app = app_, datos = p.Directorio(), zip = zipPrevisto_,
                                             verificador = verificador_,
                                             promesa = std::move(promesa)]() mutable {
    ResultadoFinales finales = CrearDBFFinal::Construir(app, datos);
    bool todas = true;
    for (long c : finales.contadores) todas = todas && c > 0;
    promesa.set_value(finales);
    ResultadoPaquete r;
    if (todas) {
      r.intentado = true;
      r.ok = Compactar(app.Envios(), zip, verificador, r.error);
    }
    return r;
  });
}

void GeneraDecJurada::DescartarEnvio() {
  if (!paquete_.valid()) return;
  paquete_.wait();
  std::error_code ec;
  BorrarArchivos(app_.Envios(), "???FINAL.DBF");
  std::filesystem::remove(app_.Envios() / zipPrevisto_, ec);
}

void GeneraDecJurada::ControlCalidad(std::vector<CantidadRegTablas>& cantidades) {
  Pantalla& p = *pantalla_;
  const std::string tipoLiq = Izquierda(p.TLiq(), 1), tipoDec = Izquierda(p.TDecJ(), 1);
  const double mes = Val(p.Text1(2)), anio = Val(p.Text1(3));
  nombreReporte_ = p.CodEmp() + "_" + Formato(Val(p.Text1(0)), "0000") + Formato(Val(p.Text1(1)), "00") + "_" +
                   Formato(mes, "00") + Formato(anio - 2000, "00") + "_" + tipoDec + tipoLiq + ".ERR";
  reporte_ = std::make_unique<ArchivoReporte>(app_.ReportesErr() / nombreReporte_);

  std::string cuit;
  for (char c : p.NuCuit())
    if (c != '-') cuit.push_back(c);
  Colec_VDBF coleccion;
  coleccion.Items_a_Validar({p.CodEmp(), p.Text1(3) + "/" + Formato(mes, "00"), tipoLiq, tipoDec, p.Text1(4), cuit,
                             p.AsorSiNo()});
  coleccion.Encabezado(*reporte_, nombreReporte_);
  coleccion.CrearColeccion();

  for (auto& validador : coleccion.Coleccion()) {
    const std::string tabla = validador->Tabla();
    p.LeyendaSucesos("VERIFICANDO " + tabla + ". ESPERE ...");
    p.ProcesarEventos();
    tablas_->TablaDBF(tabla);
    coleccion.SubTitulo("Resumen de : " + tabla, *reporte_);
    if (!tablas_->Apertura_Ok()) {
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
      tablasTrans_ = std::async(std::launch::async, CrearTablasTrans::Construir, app_, p.Directorio());
    if (estructurasOk_) {
      const long cantidad = tablas_->CantidadRegistros();
      cantidades.push_back({tabla, cantidad});
      coleccion.No_Hay_Reg(cantidad, *validador, *reporte_);
      for (long i = 1; i <= cantidad; ++i) {
        AvanzarBarra(i, cantidad, p);
        coleccion.ImprimirErrores(*validador, r, i, cantidad, *reporte_);
      }
    }
    coleccion.Resumen(*validador, *reporte_);
    tablas_->CerrarTabla();
  }
  coleccion.Terminar(*reporte_);
  p.Barra(kBarraMinima);
  p.LeyendaSucesos("");
  todoOk_ = estructurasOk_ && !coleccion.Hay_Errores();
}

void GeneraDecJurada::ControlInconsistencias() {
  Pantalla& p = *pantalla_;
  if (estructurasOk_) {
    CrearTablasTrans(mensajes_, app_).Generar(p, &tablasTrans_);
    Apertura trabajo(mensajes_);
    trabajo.BaseDBF(app_.raiz.string());
    Colec_SAR coleccion(mensajes_, app_);
    coleccion.CrearColeccion(*reporte_);
    for (auto& control : coleccion.Coleccion()) {
      p.LeyendaSucesos(control->MjePantalla());
      p.ProcesarEventos();
      control->SubTitulo(*reporte_);
      trabajo.TablaDBF(control->Tabla(p));
      if (trabajo.Apertura_Ok()) {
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
    }
    trabajo.CerrarBase();
  }
  CerrarReporte();
  p.Barra(kBarraMinima);
  p.LeyendaSucesos("");
}

void GeneraDecJurada::CerrarReporte() {
  if (!reporte_) return;
  if (!reporte_->Confirmar()) {
    // Without its report a run with errors could not be examined: it fails, and says why.
    todoOk_ = false;
    mensajes_.Error("NO SE PUDO GRABAR EL REPORTE DE ERRORES\r" + reporte_->Error());
  }
  reporte_.reset();
}

std::string GeneraDecJurada::NumeroVerificador() const {
  if (!pantalla_->DVdor().empty()) return pantalla_->DVdor();
  std::random_device azar;
  std::uniform_int_distribution<int> reparto(5000, 8999);
  const std::string k = std::to_string(reparto(azar));
  return {k[2], k[3], k[1], k[0]};
}

void GeneraDecJurada::GenerarDeclaracion() {
  if (!todoOk_) return;
  Pantalla& p = *pantalla_;
  DecJur dj;
  long n = 0;
  p.LeyendaSucesos("ARMANDO CONSULTA. ESPERE ...");
  p.ProcesarEventos();
  tablas_->Ejecutar("CREATE INDEX INDSALA ON [SALARIO.DBF] ([TIPODOC],[NRODOC],[CODCEMP])");
  tablas_->TablaDBF("SALARIO.DBF");
  tablas_->Indice("INDSALA");
  if (tablas_->Apertura_Ok()) n = tablas_->CantidadRegistros();
  if (n > 0) {
    Registros& r = tablas_->Registros();
    enum { TIPCONC, MODREV, ENCPREV, TIPODOC, NRODOC, IMPORTE, CODCEMP, DESCRI };
    const CamposLeidos<8> campos({"TIPCONC", "MODREV", "ENCPREV", "TIPODOC", "NRODOC", "IMPORTE", "CODCEMP", "DESCRI"});
    auto texto = [&](std::size_t campo) { return campos.Leer(r, campo).ComoTexto(); };
    const std::string asor = p.AsorSiNo();

    p.LeyendaSucesos("ARMANDO DECLARACIONES JURADAS. ESPERE ...");
    p.ProcesarEventos();
    // The count includes no deleted record here (the quality check refuses them), and the walk
    // stops with the rows in any case.
    for (long i = 1; i <= n && !r.Fin(); ++i) {
      AvanzarBarra(i, n, p);
      const std::string t = Mayusculas(texto(TIPCONC)), m = Mayusculas(texto(MODREV));
      const double e = Val(texto(ENCPREV));
      const std::string tdoc = texto(TIPODOC), ndoc = texto(NRODOC);
      const Importe impo = ACentavos(campos.Leer(r, IMPORTE).Numero());
      dj.Rellenar_Grillas_NE8(Contiene("PTRHGJI", m) && e != 8, t == "RCA", t == "DPS", t == "DAS", tdoc, ndoc, e, impo,
                              asor);
      dj.Rellenar_Grillas_NE8(m == "C", t == "RCA", t == "DPS", t == "DAS", tdoc, ndoc, e + 12, impo, asor);
      dj.Rellenar_Grillas_E8(e == 8, t == "RCA", t == "DPS", t == "DAS", tdoc, ndoc, impo);
      r.MoverSiguiente();
    }
    r.MoverPrimero();
    p.LeyendaSucesos("ARMANDO DETALLE DE CONCEPTOS. ESPERE ...");
    p.ProcesarEventos();
    p.Barra(kBarraMinima);
    for (long i = 1; i <= n && !r.Fin(); ++i) {
      AvanzarBarra(i, n, p);
      const std::string t = Mayusculas(texto(TIPCONC));
      dj.RellenarDetalle(t == "RCA", t == "RSA", t == "AFA", t == "DPS" || t == "DAS", t == "DES", texto(CODCEMP),
                         texto(DESCRI), ACentavos(campos.Leer(r, IMPORTE).Numero()), texto(TIPODOC), texto(NRODOC));
      r.MoverSiguiente();
    }

    if (verificador_.empty()) verificador_ = NumeroVerificador();
    const std::string decl = Izquierda(p.TDecJ(), 1), liq = Izquierda(p.TLiq(), 1);
    nombreDeclaracion_ = p.CodEmp() + "_NV" + verificador_ + "_" + Formato(Val(p.Text1(2)), "00") +
                         Formato(Val(p.Text1(3)) - 2000, "00") + "_" + decl + liq + ".DJ";
    const std::string e = CodigoNumerico(p.CodEmp());
    dj.titulo({p.CodEmp(), p.NomEmp(), TextoNumero(Val(p.Text1(0))), TextoNumero(Val(p.Text1(1))),
               Formato(Val(p.Text1(2)), "00") + "/" + p.Text1(3), Mayusculas(p.TDecJ()), Mayusculas(p.TLiq()),
               FechaGeneral(Ahora()), verificador_, p.Text1(4),
               CodigoBarras("10" + verificador_ + e + std::to_string(p.TDecJDato()) + std::to_string(p.TLiqDato()) +
                            Formato(Val(p.Text1(2)), "00") + p.Text1(3) + Formato(Val(p.Text1(4)), "00")),
               p.NuCuit()});
    std::string error;
    if (!dj.GrabarDJT(app_.ReportesOk() / nombreDeclaracion_, error)) {
      falloDeclaracion_ = error;
    } else {
      DatosPlanilla datos;
      datos.titulo = dj.Titulo();
      datos.rubroI = dj.Rubro(1);
      datos.rubroII = dj.Rubro(2);
      planilla_ = std::async(std::launch::async, [app = app_, nombre = nombreDeclaracion_, datos = std::move(datos)] {
        return GrabarPlanilla(app, nombre, datos);
      });
    }
  }
  tablas_->CerrarTabla();
  p.LeyendaSucesos("");
  p.Barra(kBarraMinima);
  todoOk_ = todoOk_ && n > 0;
}

void GeneraDecJurada::Finalizar(std::vector<CantidadRegTablas>& cantidades) {
  tablas_->CerrarBase();
  Pantalla& p = *pantalla_;
  std::error_code ec;
  if (!falloDeclaracion_.empty()) {
    // Nothing was wrong with the tables, but the report could not be written: say so, and
    // leave neither report behind.
    DescartarEnvio();
    std::filesystem::remove(app_.ReportesErr() / nombreReporte_, ec);
    std::filesystem::remove(app_.ReportesOk() / nombreDeclaracion_, ec);
    mensajes_.Error("NO SE PUDO GRABAR LA DECLARACION JURADA\r" + falloDeclaracion_);
  } else if (!todoOk_) {
    DescartarEnvio();
    mensajes_.Error("SE HAN HALLADO ERRORES.\rVER REPORTE CORRESPONDIENTE :\r'" + nombreReporte_ +
                    "'\rEN REPORTE DE ERRORES");
    p.VerArchivo(nombreReporte_, app_.ReportesErr().string() + "/", kLargoLineaReporte, nombreReporte_, false);
    p.Vista(2);
  } else {
    std::filesystem::remove(app_.ReportesErr() / nombreReporte_, ec);
    CrearDBFFinal final(mensajes_, app_);
    final.Fm(p);
    const bool finales = final.Generar(cantidades, &finales_);
    ResultadoPaquete paquete;
    if (paquete_.valid()) {
      paquete = Esperar(paquete_, p);
    }
    const std::string& zip = zipPrevisto_;
    // The declaration is complete only with its workbook: the package cannot be sent without it.
    ResultadoPlanilla planilla{true, ""};
    if (planilla_.valid()) {
      p.LeyendaSucesos("GENERANDO PLANILLA DE REMUNERACIONES. ESPERE ...");
      planilla = Esperar(planilla_, p);
    }
    // A declaration that cannot be sent leaves neither its report nor its workbook behind.
    auto descartar = [&] {
      std::filesystem::remove(app_.ReportesOk() / nombreDeclaracion_, ec);
      std::filesystem::remove(app_.ReportesRemun() / NombrePlanilla(nombreDeclaracion_), ec);
    };
    if (!finales) {
      descartar();
    } else if (!paquete.ok) {
      mensajes_.Error("ERROR EN COMPACTADO, NO SE GENERO INFORMACION\r(" + paquete.error + ")");
      descartar();
    } else if (!planilla.ok) {
      std::filesystem::remove(app_.Envios() / zip, ec);
      descartar();
      mensajes_.Error("NO SE PUDO GENERAR LA PLANILLA DE REMUNERACIONES (EXCEL)\r" + planilla.mensaje +
                      "\rNO SE GENERO INFORMACION PARA ENVIAR");
    } else {
      nombreZip_ = zip;
      mensajes_.Mostrar("PROCESO TERMINADO\r\rIniciado a las :   " + inicio_ + "\rFinalizado a las : " + Hora(Ahora()) +
                            "\r\rREPORTE GENERADO CON EL NOMBRE :\r" + nombreDeclaracion_ +
                            "\rEN DECLARACIONES JURADAS OK\r\rDATOS COMPACTADOS CON EL NOMBRE :\r" + nombreZip_ +
                            "\rEN ARCHIVOS PARA ENVIAR.\r\r                    IMPORTANTE!!\r"
                            "No olvide presionar 'ADICIONAR A ZIP' para incorporar\r"
                            "este Reporte a : " + nombreZip_ + "\rhaya o no diferencia de Aportes.",
                        " OK", Icono::Ninguno, Botones::Aceptar);
      p.MostrarReporte(nombreDeclaracion_);
      p.Vista(0);
    }
  }
  p.LeyendaSucesos("");
  p.Barra(kBarraMinima);
}

}  // namespace zeda
