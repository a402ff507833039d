# zeda-ddjj-cli capturar on the generator's text files: all four, captured tables that verify as
# the same data given as tables do (sound, and with a fault), one file named in lower case, a
# UTF-8 file (with and without a byte-order mark) captured as its Windows-1252 twin and one with
# a character outside Windows-1252, a width fault (status 1 and the report), missing files and
# usage errors (status 2).
set(T ${WORK})
file(REMOVE_RECURSE ${T})
file(MAKE_DIRECTORY ${T}/app ${T}/datos)
file(GLOB plantillas ${APP}/*.DBF ${APP}/MODELOA1.XLS)
file(COPY ${plantillas} DESTINATION ${T}/app)

function(generar carpeta)
  execute_process(COMMAND ${GENERADOR} ${carpeta} --trabajadores 20 --empleador M004-1 --texto --app-dir ${T}/app
                  ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "generar_declaracion: ${rc}")
  endif()
endfunction()

function(capturar esperado patron)
  execute_process(COMMAND ${CLI} capturar ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL esperado OR NOT "${out}${err}" MATCHES "${patron}")
    message(FATAL_ERROR "capturar ${ARGN}: status ${rc} (expected ${esperado})\n${out}\n${err}")
  endif()
endfunction()

function(verificar esperado carpeta)
  execute_process(COMMAND ${CLI} verificar ${carpeta} --dj 15 --dj-mes 1 --fecha-servidor 15/04/2011
                          --verificador 1234 --app-dir ${T}/app
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL esperado)
    message(FATAL_ERROR "verificar ${carpeta}: status ${rc} (expected ${esperado})\n${out}\n${err}")
  endif()
endfunction()

# The same declaration as tables and as text: verified as tables, then captured and verified again.
# An employer of variant M: capturar must take the variant from EMPLEADOR.TXT.
function(ida_y_vuelta carpeta esperado)
  generar(${carpeta} ${ARGN})
  verificar(${esperado} ${carpeta})
  file(GLOB tablas ${carpeta}/*.DBF)
  file(REMOVE ${tablas})
  capturar(0 "SE HAN PROCESADO 4 ARCHIVOS EN EL SIG. DETALLE :.*SALARIO.TXT\nDE [0-9]+ SE TRANSFIRIERON"
           ${carpeta} --app-dir ${T}/app)
  foreach(t DATOSEMP AFILIADO REVISTA SALARIO)
    if(NOT EXISTS ${T}/app/TABLAS_TRANSFER/${t}.DBF)
      message(FATAL_ERROR "${t}.DBF was not captured")
    endif()
  endforeach()
  verificar(${esperado} ${T}/app/TABLAS_TRANSFER)
endfunction()

ida_y_vuelta(${T}/con_falla 1 --falla cuil:3)
ida_y_vuelta(${T}/datos 0)

capturar(0 "SE HAN PROCESADO 1 ARCHIVOS" ${T}/datos afiliado.txt --app-dir ${T}/app)

# AFILIADO.TXT as an editor on Linux writes it: names with "Ñ" a byte longer, as wide in
# characters. It gives the table its Windows-1252 twin gives (but for the date in its header),
# and that table verifies.
string(ASCII 209 enie)
string(ASCII 239 187 191 marca)
string(ASCII 13 cr)
# file(READ) drops the CR of every CR LF.
file(READ ${T}/datos/AFILIADO.TXT afiliado)
string(REPLACE "\n" "${cr}\n" afiliado "${afiliado}")
string(REPLACE "APELLIDO " "PE${enie}ALOZA " ansi "${afiliado}")
string(REPLACE "APELLIDO " "PEÑALOZA " utf8 "${afiliado}")
if(utf8 STREQUAL afiliado)
  message(FATAL_ERROR "no name to write with an accent")
endif()
file(WRITE ${T}/datos/AFILIADO.TXT "${ansi}")
capturar(0 "SE HAN PROCESADO 1 ARCHIVOS" ${T}/datos AFILIADO.TXT --app-dir ${T}/app)
file(READ ${T}/app/TABLAS_TRANSFER/AFILIADO.DBF gemela OFFSET 4 HEX)
string(FIND "${gemela}" "5045d1414c4f5a4120" pos)
if(pos EQUAL -1)
  message(FATAL_ERROR "the Windows-1252 name is not in AFILIADO.DBF")
endif()
foreach(prefijo "" "${marca}")
  file(WRITE ${T}/datos/AFILIADO.TXT "${prefijo}${utf8}")
  capturar(0 "SE HAN PROCESADO 1 ARCHIVOS" ${T}/datos AFILIADO.TXT --app-dir ${T}/app)
  file(READ ${T}/app/TABLAS_TRANSFER/AFILIADO.DBF tabla OFFSET 4 HEX)
  if(NOT tabla STREQUAL gemela)
    message(FATAL_ERROR "a UTF-8 AFILIADO.TXT gave another table than its Windows-1252 twin")
  endif()
endforeach()
verificar(0 ${T}/app/TABLAS_TRANSFER)

# A character outside Windows-1252 is a fault of its line, named in the report.
string(REPLACE "APELLIDO " "PEŁALOZA " ajeno "${afiliado}")
file(WRITE ${T}/datos/AFILIADO.TXT "${ajeno}")
capturar(1 "Reporte: [^\n]*/REPORTES_ERR/TXTERR_[0-9]+\\.ERR" ${T}/datos AFILIADO.TXT --app-dir ${T}/app)
file(GLOB reportes ${T}/app/REPORTES_ERR/TXTERR_*.ERR)
file(READ "${reportes}" reporte)
string(FIND "${reporte}" "LA LINEA 1 TIENE EN LA COLUMNA 29 UN CARACTER FUERA DE WINDOWS-1252 (U+0141)" pos)
if(pos EQUAL -1)
  message(FATAL_ERROR "the report does not name the character:\n${reporte}")
endif()
file(REMOVE ${reportes})
file(WRITE ${T}/datos/AFILIADO.TXT "${afiliado}")

file(WRITE ${T}/datos/REVISTA.TXT "corta\r\n")
capturar(1 "Reporte: [^\n]*/REPORTES_ERR/TXTERR_[0-9]+\\.ERR" ${T}/datos --app-dir ${T}/app)
file(GLOB reportes ${T}/app/REPORTES_ERR/TXTERR_*.ERR)
if(NOT reportes)
  message(FATAL_ERROR "no text-error report")
endif()

file(REMOVE ${T}/datos/REVISTA.TXT)
capturar(2 "REVISTA.TXT" ${T}/datos --app-dir ${T}/app)
capturar(2 "REVISTA.TXT" ${T}/datos REVISTA.TXT --app-dir ${T}/app)
capturar(2 "uso:" ${T}/datos OTRO.TXT --app-dir ${T}/app)
capturar(2 "uso:" ${T}/no-existe --app-dir ${T}/app)
capturar(2 "uso:")
file(REMOVE_RECURSE ${T})
