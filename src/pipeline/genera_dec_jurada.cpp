// The verification and generation driver.
#include "pipeline/genera_dec_jurada.h"

#include <array>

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
  Finalizar(cantidades);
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
    CrearTablasTrans(mensajes_, app_).Generar(p);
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

void GeneraDecJurada::Finalizar(std::vector<CantidadRegTablas>&) {
  tablas_->CerrarBase();
  Pantalla& p = *pantalla_;
  if (!todoOk_) {
    mensajes_.Error("SE HAN HALLADO ERRORES.\rVER REPORTE CORRESPONDIENTE :\r'" + nombreReporte_ +
                    "'\rEN REPORTE DE ERRORES");
    p.VerArchivo(nombreReporte_, app_.ReportesErr().string() + "/", kLargoLineaReporte, nombreReporte_, false);
    p.Vista(2);
  } else {
    std::error_code ec;
    std::filesystem::remove(app_.ReportesErr() / nombreReporte_, ec);
    mensajes_.Mostrar("LA VERIFICACION NO HALLO ERRORES.\rLA GENERACION DE LA DECLARACION JURADA TODAVIA NO ESTA "
                      "DISPONIBLE EN ESTA VERSION.",
                      " ATENCION", Icono::Exclamacion, Botones::Aceptar);
  }
  p.LeyendaSucesos("");
  p.Barra(kBarraMinima);
}

}  // namespace zeda
