// Synthetic declarations: the four tables of one liquidation for W workers, sound by
// construction for a given employer, period and types (they pass both validation stages), with
// faults of chosen kinds injected into chosen workers. Tests and benchmarks build their folders
// with it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/codificacion.h"

namespace zeda::generador {

enum class Falla {
  // Content faults of one record, one kind per rule family.
  CuitEmpleador,    // DATOSEMP: NCUIT with a wrong check digit
  TipoDocumento,    // AFILIADO: TIPODOC 3
  Cuil,             // AFILIADO: CUIL of another document
  Nombre,           // AFILIADO: APENOM with a digit
  Nacimiento,       // AFILIADO: ten years old at the period
  Sexo,             // AFILIADO: SEXO X
  Legajo,           // REVISTA: NROLEG blank
  Ingreso,          // REVISTA: FINGEMP in 1939
  Baja,             // REVISTA: FECBAJA before FINGEMP
  Encuadre,         // REVISTA: ENCPREV 13 (and the salary records of the post too)
  Agrupamiento,     // REVISTA: AGRUP X
  Categoria,        // REVISTA: CATRE with an inner blank
  Horario,          // REVISTA: REGH 32 with framing 1
  NumeroCargo,      // REVISTA: NCARGO 0 (and its salary records)
  Periodo,          // SALARIO: PERLIQ of another month
  TipoConcepto,     // SALARIO: TIPCONC XYZ
  ImporteCero,      // SALARIO: an RCA concept with IMPORTE 0
  SinDescripcion,   // SALARIO: DESCRI blank
  RegistroBorrado,  // AFILIADO: an extra record flagged deleted
  Nulos,            // AFILIADO: an extra record with every field empty
  // Consistency findings.
  SinAfiliado,       // the worker's AFILIADO record is missing
  SinCargo,          // the worker's first REVISTA post is missing
  AfiliadoRepetido,  // the worker's AFILIADO record appears twice
  CargoRepetido,     // the worker's first post appears twice in REVISTA
  DiferenciaAporte,  // the declared DPS of the first post is 0.60 above the computed one
  DiferenciaLimite,  // 0.50 above: within the tolerance, not a finding
  SinLiq,            // the first post has no LIQ concept
  Antiguedades,      // the worker's second post carries another ARCJR value
  AntiguedadVacia,   // the worker's first post has ARCJR blank, the second a value
  EncuadreSalario,   // the first post's salary records carry another framing than REVISTA's
                     // (1, or 2 where REVISTA's is 1) and the contributions of that framing
};

struct FallaEn {
  Falla falla;
  int trabajador;  //!< 0-based worker the fault applies to
};

struct Opciones {
  std::string codigoEmpleador = "P10101";
  std::string nombreEmpleador = "MUNICIPALIDAD DE PRUEBA";
  std::string cuit = "30500010912";  //!< the employer CUIT (valid for legal persons)
  int anio = 2011;
  int mes = 3;
  char tipoDeclaracion = 'O';  //!< O or R
  char tipoLiquidacion = 'N';  //!< N, A or C
  int numeroLiquidacion = 1;
  int trabajadores = 10;
  //! Whether the employer's agents are covered by ASOR (DAS concepts); by default, as the
  //! employer code says.
  std::optional<bool> asor;
  char variante = 0;  //!< SALARIO variant M or P; 0 = the one of the employer code
  //! DATOSEMP also carries a column outside its layout (OBSERV), as some payroll systems add.
  bool columnaExtraEmpleador = false;
  //! The code page the text fields are written in, as payroll systems on other desktops write
  //! them, and the code-page byte of the tables' headers; by default the byte of a DOS code
  //! page, and 0 (none named: the reader judges the bytes) for the others.
  Codificacion codificacion = Codificacion::Windows1252;
  std::optional<unsigned char> paginaDbf;
  //! Names, addresses, posts and concept descriptions with accents and "Ñ" (all of them
  //! characters of Windows-1252 and of the DOS code pages), so that a code page shows.
  bool acentos = false;
  std::vector<FallaEn> fallas;
  // What changes from one month to the next in a sound declaration.
  std::vector<int> ausentes;       //!< workers left out of every table
  std::vector<int> conceptoDoble;  //!< workers whose largest remunerative concept is paid at double
  //! Workers whose posts all take another framing (the contributions follow it).
  std::map<int, int> encuadreDe;
};

struct Resumen {
  long datosemp = 0, afiliado = 0, revista = 0, salario = 0;  //!< records written
};

//! Writes DATOSEMP.DBF, AFILIADO.DBF, REVISTA.DBF and SALARIO.DBF into `carpeta` (replacing
//! them). Throws std::runtime_error when a table cannot be written.
Resumen GenerarDeclaracion(const std::filesystem::path& carpeta, const Opciones& opciones);

//! Writes the same declaration as the four fixed-width text files the payroll system may deliver
//! instead (DATOSEMP.TXT, AFILIADO.TXT, REVISTA.TXT, SALARIO.TXT), from the tables that
//! `GenerarDeclaracion` wrote into `carpeta`: one line per live record, every field at its place
//! in the text layout (numbers as digits with implied decimals, dates day first), CR LF after
//! each line. Throws std::runtime_error when a table cannot be read or a file written.
void GenerarTextos(const std::filesystem::path& carpeta, const Opciones& opciones);

//! Writes the employer file EMPLEADOR.TXT of an application folder for the same employer.
void GenerarEmpleador(const std::filesystem::path& carpetaAplicacion, const Opciones& opciones);

//! Text in a code page, as a payroll system that writes it would store it; throws
//! std::runtime_error for a character the code page lacks.
std::string EnCodificacion(const std::string& texto, Codificacion codificacion);
//! Rewrites the text fields of a table in a code page (each field's bytes must still fit its
//! width) and puts `pagina` in its header's code-page byte. Throws std::runtime_error on failure.
void Recodificar(const std::filesystem::path& tabla, Codificacion codificacion,
                 unsigned char pagina);

//! A valid CUIT/CUIL: the prefix, the number in eight digits and its modulo-11 check digit.
std::string CuitConDigito(const std::string& prefijo, long numero);

//! Document number of a worker, as the generator assigns them.
long DocumentoDe(int trabajador);

//! The fault's name on the command line ("cuil", "sin-afiliado", ...), and back.
const char* NombreFalla(Falla f);
bool FallaDeNombre(const std::string& nombre, Falla& f);
//! Every kind of fault, in declaration order.
std::vector<Falla> TodasLasFallas();
//! One fault every 100 workers, the kinds in turn (workers 0, 100, 200, ...).
std::vector<FallaEn> MuchasFallas(int trabajadores);

}  // namespace zeda::generador
