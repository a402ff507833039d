// The layouts of the declaration tables, field by field: dBase type, width and decimals, place
// in the fixed-width text line, and the description the structure check prints. This is the
// one source of the text layouts of the capture, the structure definitions of the checks and
// the template tables delivered with the program.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tables/archivo_dbf.h"

namespace zeda {

struct CampoDiseno {
  const char* nombre;
  char tipo;  //!< C, N or D
  int ancho;  //!< characters in the text line (10 for a date)
  int decimales;
  int columna;  //!< first column in the text line, from 1
  const char* descripcion;

  //! Width of the field in the dBase table (8 for a date).
  int AnchoDbf() const { return tipo == 'D' ? 8 : ancho; }
  //! Engine type number the structure check demands: 10 text, 7 number, 8 date.
  int TipoMotor() const { return tipo == 'C' ? 10 : tipo == 'N' ? 7 : 8; }
  //! Size the structure check demands: the width of a text, 8 for numbers and dates.
  int Tamano() const { return tipo == 'C' ? ancho : 8; }
};

enum class TablaDeclaracion { DatosEmp, Afiliado, Revista, SalarioP, SalarioM };

struct Diseno {
  const char* tabla;       //!< DATOSEMP, AFILIADO, REVISTA, SALARIO
  const char* archivoTxt;  //!< its text file
  int largoLinea;          //!< characters of every text line
  const char* plantilla;   //!< template table in the application folder
  std::span<const CampoDiseno> campos;
};

const Diseno& DisenoDe(TablaDeclaracion tabla);

//! The fields whose value must be a value of their type: those a rule or a later check reads
//! and those the final tables receive (every field of DATOSEMP and AFILIADO; all of REVISTA but
//! the leave, licence and benefit fields; all of SALARIO but the budget-allocation fields of
//! variant P). Damaged bytes in any other field are read as an empty value.
std::vector<CampoDiseno> CamposRevisados(TablaDeclaracion tabla);

//! The SALARIO variant of an employer code: M when it starts with "M", P otherwise.
TablaDeclaracion VarianteSalario(const std::string& codigoEmpleador);

//! Text layout strings: name;type letter;first column;width;decimals ("CODEMP;C;1;6;0").
std::vector<std::string> LineasDiseno(const Diseno& diseno);
//! Structure definition strings: name;type number;size;description
//! ("CODEMP;10;6;Código de Empleador").
std::vector<std::string> LineasEstructura(const Diseno& diseno);
//! The dBase fields of the layout, for its template table.
std::vector<CampoDbf> CamposDbf(const Diseno& diseno);

//! A field of a declaration table that a final table receives, with the column of the final
//! table's template that receives it.
struct CampoEnviado {
  CampoDiseno campo;
  CampoDbf columna;
};
//! The fields of `tabla` that the final tables receive, in the order of the final tables and
//! their columns (a field sent to several tables comes once for each).
std::vector<CampoEnviado> CamposEnviados(TablaDeclaracion tabla);

//! A template table delivered with the program: its file name and fields.
struct Plantilla {
  std::string archivo;
  std::vector<CampoDbf> campos;
};
//! The ten templates, in the order the start-up check lists them: MODELODA, MODELOAF, MODELORE,
//! MODELOSM, MODELOSP, DEMFINAL, AFIFINAL, REVFINAL, SALFINAL, REVMODEL.
std::vector<Plantilla> Plantillas();

}  // namespace zeda
