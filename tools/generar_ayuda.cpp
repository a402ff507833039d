// generar_ayuda: writes the user manual AYUDA.HLP from its editable source, in the viewer's line
// format: Windows-1252 lines of 99 bytes (93 characters of text, the style suffix, CR LF). A line
// that cannot be written exactly, or a heading out of its place, fails the build.
//
// Source: UTF-8, one line per manual line. The first character may mark the line:
//   #  a comment, not written
//   *  bold ("1010"); the text is what follows the mark, so "* 1) INSTALACIÓN" is heading 1
//   /  italic ("1001")
//   >  plain, for a text that begins with one of these marks
// Any other line is plain text ("1000"); an empty line is an empty manual line.
// Headings are bold lines that begin with their number right-aligned in two characters and ")",
// numbered from 1 without gaps. Any other line beginning that way is refused, because the
// viewer's heading list would take it for a heading.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "shell/ansi.h"
#include "shell/archivo_ansi.h"
#include "shell/archivo_reporte.h"
#include "shell/linea_visor.h"
#include "shell/texto.h"

using zeda::Largo;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Uso: generar_ayuda FUENTE.txt AYUDA.HLP\n", stderr);
    return 2;
  }
  std::ifstream fuente(argv[1], std::ios::binary);
  if (!fuente) {
    std::fprintf(stderr, "%s: no se puede leer\n", argv[1]);
    return 1;
  }
  const std::size_t ancho = zeda::AnchoTexto(zeda::kLargoLineaManual);
  std::vector<std::string> errores;
  std::string salida;
  int proximoTema = 1;
  int numero = 0;
  for (std::string linea; std::getline(fuente, linea);) {
    ++numero;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    auto error = [&](const std::string& que) {
      errores.push_back(std::string(argv[1]) + ":" + std::to_string(numero) + ": " + que);
    };
    if (!linea.empty() && linea[0] == '#') continue;
    std::string_view sufijo = zeda::kNormal;
    std::string texto = linea;
    if (!linea.empty() && (linea[0] == '*' || linea[0] == '/' || linea[0] == '>')) {
      if (linea[0] == '*') sufijo = zeda::kNegrita;
      if (linea[0] == '/') sufijo = zeda::kCursiva;
      texto = linea.substr(1);
    }
    zeda::TextoAnsi ansi = zeda::AAnsi(texto);
    if (!ansi.ok()) {
      error(ansi.error);
      continue;
    }
    if (std::any_of(ansi.bytes.begin(), ansi.bytes.end(),
                    [](char b) { return static_cast<unsigned char>(b) < 0x20 || b == 0x7F; })) {
      error("carácter de control en el texto");
      continue;
    }
    if (Largo(texto) > ancho) {
      error("la línea tiene " + std::to_string(Largo(texto)) + " caracteres; caben " +
            std::to_string(ancho));
      continue;
    }
    if (int tema = zeda::NumeroDeTema(texto); tema > 0) {
      if (sufijo != zeda::kNegrita || tema != proximoTema) {
        error("una línea que empieza como el tema " + std::to_string(tema) +
              " solo puede ser el título en negrita del tema " + std::to_string(proximoTema));
        continue;
      }
      ++proximoTema;
    }
    salida += zeda::RellenarDerecha(texto, ancho);
    salida += sufijo;
    salida += "\r\n";
  }
  if (!errores.empty()) {
    for (const std::string& e : errores) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  zeda::SalidaAnsi ayuda(argv[2]);
  ayuda.Escribir(salida);
  if (const zeda::Resultado<void> confirmado = ayuda.Confirmar(); !confirmado) {
    std::fprintf(stderr, "%s\n", confirmado.falla().descripcion.c_str());
    return 1;
  }
  return 0;
}
