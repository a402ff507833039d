// The declaration report (.DJ) read back as the sheets of the printed declaration: the title in
// every sheet's header; the health-insurer and the pension totals in two summary sheets (each row
// code in its group, group and general totals, agent counts, amounts in words, and the
// contribution block with the employer's adjustment and the bar codes); the concept detail in
// analytic sheets of 60 rows. Every sheet is a set of label texts by control name, so the windows
// only show them and every rule is tested without a screen.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeda {

//! Rows of an analytic sheet.
inline constexpr int kFilasAnaliticas = 60;

//! Row codes of the summary sheets, by group, in the order of the form: Rubro A (group P,
//! permanent and temporary staff), Rubro B (group C, service contracts), Rubro C (group M,
//! councillors, legislators, judicial officers and school councillors).
inline constexpr int kCodigosRubroA[] = {1, 2, 3, 4, 5, 10, 11, 12};
inline constexpr int kCodigosRubroB[] = {13, 14, 15, 16, 17, 22, 23, 24};
inline constexpr int kCodigosRubroC[] = {6, 7, 8, 9};

enum class TipoHoja { ResumenAsor, ResumenCjr, Analitica };

//! One row of an analytic sheet as shown: `CONCEPTO`, `DESCRI`, `CANTIDAD`, `IMPORTE`.
struct FilaAnalitica {
  std::string concepto, descri, cantidad, importe;
  bool negrita = false;
  //! The amount in words: `CONCEPTO` widened over the row, the other three cells hidden.
  bool sonPesos = false;
};

//! What a summary sheet's contribution block is computed from, in cents.
struct TotalesResumen {
  long long agentes = 0;   //!< `TOTAGGEP`: the agents of every framing group, summed
  long long nominal = 0;   //!< `TOTNOMG`
  long long personal = 0;  //!< `TOTAPPERG`
  long long patronal = 0;  //!< `TOTAPPATG`, the employer total
};

struct HojaDJ {
  TipoHoja tipo = TipoHoja::Analitica;
  //! Label texts by control name (control arrays as NAME_i, the row code or row number being i):
  //! the header of every sheet, and every value label of a summary sheet.
  std::map<std::string, std::string> etiquetas;
  //! Analytic sheets: the rows filled, from row 0, at most 60.
  std::vector<FilaAnalitica> filas;
  //! Summary sheets.
  TotalesResumen totales;
};

enum class LecturaDecJurada {
  Ok,
  NoSeLee,            //!< the file cannot be read
  VersionIncorrecta,  //!< another version on the "FIN TITULO" line
  Danada,             //!< not whole encoded lines, a part missing, or a totals section out of shape
};

//! What the user is told when the report `arch` cannot be shown: that it was not found, that it
//! is of another version, or that it is damaged, with `error`; "" for `Ok`.
std::string MensajeLectura(LecturaDecJurada lectura, const std::string& arch,
                           const std::string& error);

class HojasDecJurada {
 public:
  //! Reads the report at `reporte` into its sheets, in order: the health insurer's summary, the
  //! pension institute's summary, the analytic sheets. The contribution blocks take the
  //! adjustments of the report's adjustment files as they are now. A report cut short, or lacking
  //! its title or its closing lines, is refused whole: no sheet is shown without its totals.
  LecturaDecJurada Leer(const std::filesystem::path& reporte);

  const std::vector<HojaDJ>& Hojas() const { return hojas_; }
  //! What is wrong with a report read as `Danada`.
  const std::string& Error() const { return error_; }

  //! Recomputes the contribution block of summary sheet `indice` (1 or 2) with its adjustment
  //! file. False when that file exists but holds no amount: the block then counts no adjustment.
  bool CalcularBloque(int indice);
  //! The summary sheets (1, 2) whose adjustment file held no amount when they were built.
  const std::vector<int>& AjustesIlegibles() const { return ajustesIlegibles_; }

 private:
  HojaDJ& AgregarHoja(TipoHoja tipo);
  bool LeerResumen(const std::vector<std::string>& lineas, std::size_t& i, TipoHoja tipo);
  void LeerAnaliticas(const std::vector<std::string>& lineas, std::size_t i);
  bool Danada(std::string error);

  std::filesystem::path reporte_;
  std::vector<std::string> titulo_;
  std::vector<HojaDJ> hojas_;
  std::string error_;
  std::vector<int> ajustesIlegibles_;
};

//! The labels of a summary sheet's contribution block for an adjustment `ajuste` (cents):
//! `AJUSTEAPPATGR`, `TOTAPPATGR`, `TOTGAPEAPA`, `CPLETRAS`, `TLPESOS`, `CBARRA2`, `CBARRA3`, and
//! in the place of a bar code that cannot carry its amounts the reason, `SINBARRA2` and
//! `SINBARRA3` ("SIN CÓDIGO DE BARRAS: CONTRIBUCIÓN NEGATIVA"; "" under a bar code).
std::map<std::string, std::string> BloqueContribuciones(const TotalesResumen& totales,
                                                        long long ajuste);

//! Digits of bar code 2: "20", the agents in 6 digits, the nominal amount in cents in 12.
//! Nothing when a value is negative or wider than its digits: a bar code cannot carry it.
std::optional<std::string> DigitosBarra2(long long agentes, long long nominal);
//! Digits of bar code 3: "30", the personal amount in cents in 11 digits, the employer amount in
//! cents in 11. Nothing when a value is negative or wider than its digits.
std::optional<std::string> DigitosBarra3(long long personal, long long patronal);

}  // namespace zeda
