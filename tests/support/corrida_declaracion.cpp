/*
 * Runs a whole declaration over test agents, and reads and writes files of encoded lines.
 * CorrerDeclaracion turns each agent into one affiliate row, one post row and one salary row per
 * concept, and writes them with the employer table into the data folder. It then drives
 * GeneraDecJurada from the screen that PantallaDeCorrida builds. LineasPlanas and
 * EscribirLineasPlanas undo each other.
 */
#include "support/corrida_declaracion.h"

#include <fstream>

#include "pipeline/genera_dec_jurada.h"
#include "shell/rutinas_generales.h"
#include "support/declaracion_prueba.h"

namespace zeda::prueba {

bool CorrerDeclaracion(const CarpetaTemporal& datos, const CarpetaAplicacion& app,
                       const std::vector<AgentePrueba>& agentes, Mensajes& mensajes,
                       int numeroLiquidacion) {
  std::vector<Campos> afiliados, revista, salario;
  for (const AgentePrueba& a : agentes) {
    afiliados.push_back(Afiliado(1, a.documento, Cuil(a.documento)));
    // The post is the sound row for post 1 with both AR values 0. Only its framing and modality
    // come from the agent.
    revista.push_back(
        Con(Con(Revista(a.documento, 1, 0, 0), "ENCPREV", a.encuadre), "MODREV", a.modalidad));
    // Each concept's row also takes the agent's framing and modality and the run's liquidation
    // number, so every salary row agrees with its post and with the run.
    for (const ConceptoPrueba& c : a.conceptos)
      salario.push_back(Con(
          Con(Con(Con(Con(Salario(a.documento, 1, c.tipo.c_str(), c.importe), "CODCEMP", c.codigo),
                      "DESCRI", c.descripcion),
                  "ENCPREV", a.encuadre),
              "MODREV", a.modalidad),
          "NUMLIQ", Valor(numeroLiquidacion)));
  }
  // Every table must be in place before the run starts, because the run reads them from the folder
  // named in the screen.
  DatosEmp(datos.Ruta());
  CrearTablaDeclaracion(datos.Ruta(), TablaDeclaracion::Afiliado, afiliados);
  CrearTablaDeclaracion(datos.Ruta(), TablaDeclaracion::Revista, revista);
  CrearTablaDeclaracion(datos.Ruta(), TablaDeclaracion::SalarioP, salario);
  PantallaMemoria p = PantallaDeCorrida(datos);
  p.verificador = "2735";
  // The last screen input is the liquidation number, the same one written as NUMLIQ.
  p.ingresos[4] = std::to_string(numeroLiquidacion);
  GeneraDecJurada d(mensajes, app);
  d.FormularioControles(p);
  // A rejected employer code stops the run here, before anything is verified or generated.
  if (!d.CodigoEmpOK()) return false;
  d.VerificarYGenerar();
  return d.TodoOk() && d.NombreDeclaracion() == kReporteCorrida && d.NombreZip() == kPaqueteCorrida;
}

std::vector<std::string> LineasPlanas(const std::filesystem::path& ruta) {
  std::vector<std::string> lineas;
  std::ifstream f(ruta, std::ios::binary);
  for (std::string l; std::getline(f, l);) {
    // getline splits only on LF, so the CR of each CR LF end is removed here.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // A line that fails to decode is kept, marked with its raw bytes, so the test still sees it.
    lineas.push_back(DecodificarTexto(l).value_or("<no codificada: " + l + ">"));
  }
  return lineas;
}

void EscribirLineasPlanas(const std::filesystem::path& ruta,
                          const std::vector<std::string>& lineas) {
  std::string bytes;
  // The last line is ended by CR LF as well.
  for (const std::string& l : lineas) bytes += CodificarTexto(l).valor() + "\r\n";
  Escribir(ruta, bytes);
}

}  // namespace zeda::prueba
