// This month's declaration against the last one, on two months of one employer declared by
// whole runs: March with workers 0 to 9; April without worker 9 (the only one under contract,
// so group 15 is March's alone), with worker 10 added, worker 4 (framing 8) paid its largest
// concept twice, and worker 3 moved from framing 5 to framing 6 (a group April's alone).
#include "declaration/comparacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "declaration/lectura_dj.h"
#include "declaration/textos.h"
#include "generador/generador_declaracion.h"
#include "pipeline/genera_dec_jurada.h"
#include "shell/archivo_reporte.h"
#include "support/corrida_declaracion.h"
#include "support/declaracion_prueba.h"
#include "support/mensajes_grabados.h"
#include "support/regional_fijo.h"

namespace zeda {
namespace {

using namespace prueba;

constexpr const char* kMarzo = "P10101_2735_032011_ON.ZIP";
constexpr const char* kAbril = "P10101_2735_042011_ON.ZIP";

std::string CuilDe(int trabajador) {
  return generador::CuitConDigito(trabajador % 2 ? "27" : "20", generador::DocumentoDe(trabajador));
}

class ComparacionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = PrepararAplicacion(carpetaApp_);
    generador::Opciones marzo;
    marzo.trabajadores = 10;
    Correr(marzo, "03");
    generador::Opciones abril;
    abril.mes = 4;
    abril.trabajadores = 11;
    abril.ausentes = {9};
    abril.conceptoDoble = {4};
    abril.encuadreDe = {{3, 6}};
    Correr(abril, "04");
  }

  void Correr(const generador::Opciones& o, const std::string& mes) {
    CarpetaTemporal datos("datos");
    generador::GenerarDeclaracion(datos.Ruta(), o);
    PantallaMemoria p = PantallaDeCorrida(datos);
    p.verificador = "2735";
    p.ingresos[2] = mes;
    GeneraDecJurada d(mensajes_, app_);
    d.FormularioControles(p);
    ASSERT_TRUE(d.CodigoEmpOK());
    d.VerificarYGenerar();
    ASSERT_TRUE(d.TodoOk()) << (mensajes_.cajas.empty() ? "" : mensajes_.cajas.back().texto);
  }

  ResumenPaquete Resumen(const char* paquete) {
    Resultado<ResumenPaquete> r = LeerResumen(app_.Envios() / paquete);
    EXPECT_TRUE(r) << r.falla().descripcion;
    return r ? std::move(r).valor() : ResumenPaquete{};
  }

  RegionalFijo regional_{",", "."};
  CarpetaTemporal carpetaApp_{"app"};
  CarpetaAplicacion app_;
  MensajesGrabados mensajes_;
};

// The word, the CUIL and what is shown of the change.
using Fila = std::tuple<Novedad, std::string, std::string>;

std::vector<Fila> Filas(const std::vector<NovedadTrabajador>& novedades) {
  std::vector<Fila> filas;
  for (const NovedadTrabajador& n : novedades)
    filas.emplace_back(n.novedad, n.cuil,
                       n.variacion == kCargos ? n.antes + " > " + n.despues : n.variacion);
  return filas;
}

TEST_F(ComparacionTest, EveryWorkerAddedRemovedOrChangedAndNothingElse) {
  const ResumenPaquete marzo = Resumen(kMarzo), abril = Resumen(kAbril);
  // Worker 4's largest concept, 3.561,74 of 10.283,81, paid twice: +34,6 %.
  // In CUIL order: worker 4 (20-...), 10 (20-...), 3 (27-...), 9 (27-...).
  const std::vector<Fila> esperadas = {{Novedad::Cambio, CuilDe(4), "+34,6%"},
                                       {Novedad::Alta, CuilDe(10), ""},
                                       {Novedad::Cambio, CuilDe(3), "1:05P > 1:06P"},
                                       {Novedad::Baja, CuilDe(9), ""}};
  EXPECT_EQ(Filas(Novedades(marzo, abril, 20)), esperadas);

  // The threshold: a change of 34,6 % is reported up to a threshold of 34 %, not from 35 %.
  for (const auto& [umbral, cambios] :
       std::vector<std::pair<long, std::size_t>>{{0, 2}, {34, 2}, {35, 1}, {1000, 1}}) {
    const std::vector<NovedadTrabajador> n = Novedades(marzo, abril, umbral);
    EXPECT_EQ(
        std::count_if(n.begin(), n.end(),
                      [](const NovedadTrabajador& x) { return x.novedad == Novedad::Cambio; }),
        static_cast<long>(cambios))
        << umbral;
  }
  // The same month against itself: nothing.
  EXPECT_TRUE(Novedades(abril, abril, 0).empty());
}

TEST_F(ComparacionTest, GroupAndConceptTotalsAreTheDeclarationsOwn) {
  for (const auto& [paquete, reporte] : {std::pair{kMarzo, "P10101_NV2735_0311_ON.DJ"},
                                         std::pair{kAbril, "P10101_NV2735_0411_ON.DJ"}}) {
    SCOPED_TRACE(paquete);
    const ResumenPaquete r = Resumen(paquete);
    const Resultado<DeclaracionLeida> dj =
        LeerDeclaracion(LineasPlanas(app_.ReportesOk() / reporte));
    ASSERT_TRUE(dj) << dj.falla().descripcion;
    ASSERT_EQ(r.grupos.size(), dj->prevision.size());
    for (std::size_t k = 0; k < dj->prevision.size(); ++k) {
      const TotalLeido &cjr = dj->prevision[k], &asor = dj->asistencia[k];
      ASSERT_TRUE(r.grupos.count(static_cast<int>(cjr.codigo))) << cjr.codigo;
      const TotalGrupo& g = r.grupos.at(static_cast<int>(cjr.codigo));
      EXPECT_EQ(g.agentes, cjr.agentes) << cjr.codigo;
      EXPECT_EQ(g.nominal.centavos, cjr.nominal) << cjr.codigo;
      EXPECT_EQ(g.aportePrevision.centavos, cjr.personal) << cjr.codigo;
      EXPECT_EQ(g.contribucionPrevision.centavos, cjr.patronal) << cjr.codigo;
      EXPECT_EQ(g.aporteAsistencia.centavos, asor.personal) << cjr.codigo;
      EXPECT_EQ(g.contribucionAsistencia.centavos, asor.patronal) << cjr.codigo;
    }
    auto tipo = [&](const std::string& t) {
      const auto it =
          std::find_if(r.tipos.begin(), r.tipos.end(), [&](const auto& x) { return x.first == t; });
      return it == r.tipos.end() ? TotalTipo{} : it->second;
    };
    auto rubro = [&](std::size_t n) {
      long long total = 0;
      for (const ConceptoLeido& c : dj->rubros[n]) total += c.importe;
      return total;
    };
    EXPECT_EQ(tipo("RCA").importe.centavos, rubro(0));
    EXPECT_EQ(tipo("RSA").importe.centavos, rubro(1));
    EXPECT_EQ(tipo("AFA").importe.centavos, rubro(2));
    EXPECT_EQ(tipo("DPS").importe.centavos + tipo("DAS").importe.centavos, rubro(3));
    EXPECT_EQ(tipo("DES").importe.centavos, rubro(4));
    EXPECT_EQ(tipo("DPS").agentes, dj->agentesDps);
    EXPECT_EQ(r.agentes, dj->agentes);
  }
  // A group in one month only: the contract staff of framing 3 in March, framing 6 in April.
  const ResumenPaquete marzo = Resumen(kMarzo), abril = Resumen(kAbril);
  EXPECT_TRUE(marzo.grupos.count(15) && !abril.grupos.count(15));
  EXPECT_TRUE(abril.grupos.count(6) && !marzo.grupos.count(6));
}

TEST_F(ComparacionTest, TheReportHoldsOneLinePerWorkerNoveltyAndFixedLengthLines) {
  const Resultado<std::vector<LineaComparacion>> lineas =
      CompararPaquetes(app_.Envios() / kAbril, std::nullopt, app_.Envios(), 20);
  ASSERT_TRUE(lineas) << lineas.falla().descripcion;
  std::vector<std::string> trabajadores;
  for (const LineaComparacion& l : *lineas)
    for (const char* palabra : {"ALTA ", "BAJA ", "CAMBIO "})
      if (l.texto.starts_with(palabra)) trabajadores.push_back(l.texto);
  ASSERT_EQ(trabajadores.size(), 4u);
  EXPECT_EQ(trabajadores[0].substr(0, 18), "CAMBIO " + CuilDe(4));
  EXPECT_EQ(trabajadores[1].substr(0, 18), "ALTA   " + CuilDe(10));
  EXPECT_EQ(trabajadores[2].substr(0, 18), "CAMBIO " + CuilDe(3));
  EXPECT_EQ(trabajadores[3].substr(0, 18), "BAJA   " + CuilDe(9));
  // Amounts in the regional format: worker 10's remuneration, nothing before it.
  EXPECT_NE(trabajadores[1].find(" -      13.142,51 "), std::string::npos) << trabajadores[1];
  EXPECT_NE(std::find_if(
                lineas->begin(), lineas->end(),
                [](const LineaComparacion& l) { return l.texto == TituloGrupo(15, false, true); }),
            lineas->end());
  EXPECT_NE(std::find_if(
                lineas->begin(), lineas->end(),
                [](const LineaComparacion& l) { return l.texto == TituloGrupo(6, true, false); }),
            lineas->end());

  const Resultado<std::string> bytes = BytesComparacion(*lineas);
  ASSERT_TRUE(bytes) << bytes.falla().descripcion;
  ASSERT_EQ(bytes->size() % 86, 0u);
  for (std::size_t p = 0; p < bytes->size(); p += 86)
    EXPECT_EQ(bytes->substr(p + 84, 2), "\r\n") << p / 86;
}

TEST_F(ComparacionTest, NoEarlierPackageAnUnreadableOneOrAnotherEmployersIsSaid) {
  EXPECT_EQ(PaqueteAnterior(app_.Envios(), kAbril), app_.Envios() / kMarzo);
  EXPECT_EQ(PaqueteAnterior(app_.Envios(), kMarzo), std::nullopt);

  // What the failed comparison says; a comparison that did not fail says nothing.
  auto falla = [&](const char* actual, const std::optional<std::filesystem::path>& anterior) {
    const Resultado<std::vector<LineaComparacion>> r =
        CompararPaquetes(app_.Envios() / actual, anterior, app_.Envios(), 20);
    EXPECT_FALSE(r);
    return r ? std::string() : r.falla().descripcion;
  };
  EXPECT_EQ(falla(kMarzo, std::nullopt),
            SinPaqueteAnterior("P10101", "03/2011", app_.Envios().string()));

  // A later file of an earlier period that is no ZIP is the one chosen, and refused by name.
  const std::filesystem::path roto = app_.Envios() / "P10101_2735_022011_ON.ZIP";
  std::ofstream(roto) << "no es un zip";
  EXPECT_EQ(PaqueteAnterior(app_.Envios(), kMarzo), roto);
  const std::string rotoDice = falla(kMarzo, std::nullopt);
  EXPECT_TRUE(rotoDice.starts_with("NO SE PUDO LEER EL PAQUETE " + roto.string())) << rotoDice;

  // Another employer's package, named by the clerk.
  const std::filesystem::path otro = app_.Envios() / "M20202_2735_022011_ON.ZIP";
  std::filesystem::copy_file(app_.Envios() / kMarzo, otro);
  EXPECT_EQ(falla(kAbril, otro), PaqueteDeOtroEmpleador(otro.string(), "M20202", "P10101"));

  // A package name that does not give the password.
  EXPECT_EQ(falla(kAbril, app_.Envios() / "ANTERIOR.ZIP"),
            NoSePudoLeerParaComparar((app_.Envios() / "ANTERIOR.ZIP").string(),
                                     NoEsNombreDePaquete("ANTERIOR.ZIP")));
}

}  // namespace
}  // namespace zeda
