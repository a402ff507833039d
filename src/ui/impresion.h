// How the viewers print and save PDF files: a print job goes to the application's printer, or,
// with no printer installed and the user's consent, into a PDF file; "Guardar PDF" writes the
// same pages into a PDF file the user names in Qt's own file dialog, in the documents folder.
#pragma once

#include <filesystem>
#include <string>

#include "plataforma/impresos.h"
#include "puertos/mensajes.h"
#include "ui/textos.h"

class QWidget;

namespace zeda {

//! A job on the application's printer. The user is told `enviada` followed by the printer's name
//! in capitals, or "NO SE PUDO ENVIAR LA IMPRESION A " and the name when the printer refused the
//! job. With no printers: "NO SE HAN HALLADO IMPRESORAS" and the offer of a PDF file instead,
//! named `nombrePdf` unless the user names it otherwise. True when the pages were printed or
//! saved.
bool EnviarAImpresora(Mensajes& mensajes, QWidget* ventana, const Impreso& imprimir,
                      const std::string& nombrePdf, const std::string& enviada = kImpresionEnviada);

//! Asks for a PDF file proposing `nombrePdf`, writes the pages into it and tells the user the
//! file written. False when the user cancelled or the file could not be written (its message
//! was given).
bool GuardarPdf(Mensajes& mensajes, QWidget* ventana, const std::string& nombrePdf,
                const Impreso& imprimir);

//! The name of a report's PDF file: the report's name with ".pdf" for its extension, and
//! `agregado` before it ("P10101_NV1234_0311_ON_HOJA_3.pdf").
std::string NombrePdf(const std::string& reporte, const std::string& agregado = "");

}  // namespace zeda
