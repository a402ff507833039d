// What must hold for every declaration, whatever its input: a seed draws a declaration with the
// generator (workers, variant, types, liquidation number, employer, faults, file-name case), the
// command-line program verifies it as a payroll office would, and the outputs are checked against
// rules that do not depend on the input:
//  - the run ends with an exit status of the program and leaves what it promises: a declaration,
//    its workbook and its package for 0 (no error report); the error report for 1 (no declaration,
//    no package); nothing for 2 and 4; the declaration and nothing to send for 3; no temporary
//    file in any case;
//  - the title of a declaration reads back as 12 fields; field 11 decodes to the digits it was
//    built from, field 12 is the employer's CUIT;
//  - the totals of a declaration equal the sums of the salary records by framing group;
//  - the declaration and its package's final tables are one set, as "ADICIONAR A ZIP" and the
//    transfer compare them;
//  - the package's AFIFINAL holds at most one row per worker.
// The test suite runs a short range of seeds; tools/invariantes-declaracion the long runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zeda::invariantes {

struct Entorno {
  std::filesystem::path cli;      //!< zeda-ddjj-cli
  std::filesystem::path appBase;  //!< the application folder laid out by the build
  std::filesystem::path trabajo;  //!< a folder of this checker's own, emptied as needed
};

struct Resultado {
  unsigned semilla = 0;
  std::string descripcion;          //!< what the seed drew, to rerun and read it
  int estado = -1;                  //!< the program's exit status
  std::vector<std::string> fallas;  //!< broken invariants; empty when all hold
};

//! Draws the declaration of `semilla`, runs it and checks it.
Resultado Revisar(const Entorno& entorno, unsigned semilla);

}  // namespace zeda::invariantes
