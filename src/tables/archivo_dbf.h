// The dBase IV table file: header with the record count, 32-byte field descriptors up to the
// 0x0D terminator, fixed-length records each beginning with the deletion flag, the 0x1A end
// mark. The header and the descriptors are validated against the file's size and against each
// other before anything is read, and every record's deletion flag as it is read, so a truncated
// or damaged file is refused with a description instead of being trusted, and so is a file that
// holds more whole records than its header counts. Any version byte, a missing end mark and bytes
// after the last record that are no record (the end mark, padding) are accepted: real dBase
// writers leave them.
// Text fields are read in the table's code page, decided once for the whole table by the rule
// for text from outside: the code page its header names, else its text judged as a whole. The
// tables the program creates name Windows-1252, the code page they are written in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/codificacion.h"
#include "tables/error_motor.h"
#include "tables/valor.h"

namespace zeda {

struct CampoDbf {
  std::string nombre;  //!< as stored (dBase names are upper case)
  char tipo = 'C';     //!< C text, N and F number, D date, L logical; others read as null
  int ancho = 0;       //!< bytes in the record
  int decimales = 0;
  int desplazamiento = 0;  //!< offset of the field in the record (the flag is at 0)

  //! The engine's type number: 10 text, 7 double, 8 date, 1 logical, 12 memo, 0 other.
  int TipoMotor() const;
  //! The engine's size: the width of a text field, 8 for numbers and dates, 1 for logicals.
  int Tamano() const;
  //! Whether a number field has a place for each of its decimals and one for the point; always
  //! true for other types, whose decimals mean nothing.
  bool DecimalesCaben() const {
    return (tipo != 'N' && tipo != 'F') || decimales == 0 || decimales < ancho;
  }
};

//! A field's value read in place: numbers and dates decoded, text left as the record's bytes in
//! the table's code page (trailing blanks removed). Nothing is allocated; the view lives as long
//! as the record's bytes.
struct VistaCampo {
  Valor::Tipo tipo = Valor::Tipo::Nulo;
  std::string_view bytes;  //!< text fields
  double numero = 0;       //!< number and logical fields (-1 true, 0 false)
  Fecha fecha;             //!< date fields
  //! Null because the bytes are no value of the field's type, not because they are blanks.
  bool ilegible = false;
};

class ArchivoDbf {
 public:
  //! Opens a table, for reading only or also for appending. The failure when the file cannot be
  //! opened or is not a sound dBase table.
  static Resultado<std::unique_ptr<ArchivoDbf>> Abrir(const std::filesystem::path& ruta,
                                                      bool escritura);
  //! Opens, for reading only, a table held in memory (a table read out of a package), named
  //! `nombre` in the descriptions of its faults.
  static Resultado<std::unique_ptr<ArchivoDbf>> AbrirBytes(const std::string& nombre,
                                                           std::string_view bytes);
  //! Creates an empty table with these fields (offsets are computed here), its header naming
  //! Windows-1252. Fails when the file exists.
  static Resultado<void> Crear(const std::filesystem::path& ruta, std::vector<CampoDbf> campos);

  //! Closes the file; records appended since the last `Confirmar` are given up.
  ~ArchivoDbf();
  ArchivoDbf(const ArchivoDbf&) = delete;
  ArchivoDbf& operator=(const ArchivoDbf&) = delete;

  const std::filesystem::path& Ruta() const { return ruta_; }
  const std::vector<CampoDbf>& Campos() const { return campos_; }
  //! Position of a field by name, without regard to case; -1 when there is none.
  int IndiceCampo(std::string_view nombre) const;
  //! Records in the file, deleted ones included (the header's count plus those appended).
  std::uint32_t Cantidad() const { return confirmados_ + agregados_; }
  int LargoRegistro() const { return largoRegistro_; }

  //! The bytes of record `n` (from 0), valid until the next call; nullptr when it cannot be read
  //! or when it, or a record read with it, carries a deletion flag other than blank or "*".
  //! `ErrorLectura` then says why.
  const char* Registro(std::uint32_t n);
  static bool Borrado(const char* registro) { return registro[0] == '*'; }
  //! The first failure of `Registro`; ok while every record asked for could be read.
  const Resultado<void>& ErrorLectura() const { return errorLectura_; }

  //! The value of field `campo` of a record: null when its bytes are all blanks, and when they
  //! do not form a value of the field's type (a number, an existing date); `Ilegible` tells the
  //! two apart. Text is carried as its characters.
  Valor Leer(const char* registro, int campo) const;
  //! The code page of the text fields: the one the header names (byte 29), else UTF-8 when every
  //! byte above 0x7F of the text fields of all records forms well-formed UTF-8, else
  //! Windows-1252. Judged when first needed, by one pass over the records that stops at the
  //! first byte that is no UTF-8.
  Codificacion CodificacionTexto() const;
  //! Whether the bytes of text field `campo` of a record are its text in Windows-1252 as they
  //! are, so they can be copied into a table the program writes: they hold no byte above 0x7F,
  //! or the table's code page is Windows-1252.
  bool TextoEnAnsi(const char* registro, int campo) const;
  //! The same, read in place.
  VistaCampo LeerVista(const char* registro, int campo) const;
  //! The value a field read in place holds (what `Leer` answers for it).
  Valor ValorDe(const VistaCampo& vista) const;
  //! Whether the bytes of field `campo` are neither all blanks nor a value of its type: letters
  //! in a number, a date that is no day of the calendar. Text fields are always legible.
  bool Ilegible(const char* registro, int campo) const {
    return LeerVista(registro, campo).ilegible;
  }

  //! Appends a record with one value per field, in field order. A value that does not fit its
  //! field is refused with its failure. Appended records are part of the table for reading at
  //! once, but become permanent only with `Confirmar`.
  Resultado<void> Agregar(const std::vector<Valor>& valores);
  //! Appends a record given as its bytes (the record length, deletion flag included).
  Resultado<void> AgregarCrudo(const char* registro);
  //! Makes the appended records permanent: written, synced, counted in the header.
  Resultado<void> Confirmar();
  //! Drops the records appended since the last confirmation; the file is as it was.
  void Descartar();

  //! Encodes one value into its field's bytes (blanks for null). Shared with the index keys.
  static Resultado<void> Codificar(const CampoDbf& campo, const Valor& valor, char* destino);
  //! The largest and the smallest number a numeric field holds as `Codificar` writes it: a sign
  //! only before a negative number, a digit always before the point. 0 when it holds no
  //! positive, or no negative, number.
  static double MayorNumero(const CampoDbf& campo);
  static double MenorNumero(const CampoDbf& campo);

 private:
  ArchivoDbf() = default;
  // Reads and validates the header of the table open on `fd`, which the table then owns.
  static Resultado<std::unique_ptr<ArchivoDbf>> Abrir(int fd, const std::filesystem::path& ruta,
                                                      bool escritura);
  Resultado<void> VaciarPendiente();
  // Whether a record may be added (opened for writing, room in the count); the failure when not.
  Resultado<void> PuedeAgregar();
  // Counts the record just put in the pending block, writing the block when it is full.
  Resultado<void> Agregado();
  Codificacion JuzgarCodificacion() const;

  std::filesystem::path ruta_;
  int fd_ = -1;
  bool escritura_ = false;
  std::vector<CampoDbf> campos_;
  int largoEncabezado_ = 0;
  int largoRegistro_ = 0;
  std::uint32_t confirmados_ = 0;  // records counted in the header
  std::uint32_t agregados_ = 0;    // appended since, written or pending
  std::uint32_t escritos_ = 0;     // of those appended, already written to the file
  std::string pendiente_;          // appended records not yet written

  std::vector<char> ventana_;  // records read ahead
  std::uint32_t ventanaInicio_ = 0;
  std::uint32_t ventanaCantidad_ = 0;
  std::uint32_t ultimoLeido_ = UINT32_MAX;
  Resultado<void> errorLectura_;
  mutable std::optional<Codificacion> codificacion_;  // named by the header, or once judged
};

}  // namespace zeda
