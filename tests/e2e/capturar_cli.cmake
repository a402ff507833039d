# zeda-ddjj-cli capturar on the generator's text files: all four, one named in lower case, a width
# fault (status 1 and the report), missing files and usage errors (status 2).
set(T ${WORK})
file(REMOVE_RECURSE ${T})
file(MAKE_DIRECTORY ${T}/app ${T}/datos)
file(GLOB plantillas ${APP}/MODELO*.DBF)
file(COPY ${plantillas} DESTINATION ${T}/app)

# An employer of variant M: the command must take the variant from EMPLEADOR.TXT.
execute_process(COMMAND ${GENERADOR} ${T}/datos --trabajadores 20 --empleador M004-1 --texto --app-dir ${T}/app
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generar_declaracion: ${rc}")
endif()
file(GLOB tablas ${T}/datos/*.DBF)
file(REMOVE ${tablas})

function(capturar esperado patron)
  execute_process(COMMAND ${CLI} capturar ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL esperado OR NOT "${out}${err}" MATCHES "${patron}")
    message(FATAL_ERROR "capturar ${ARGN}: status ${rc} (expected ${esperado})\n${out}\n${err}")
  endif()
endfunction()

capturar(0 "SE HAN PROCESADO 4 ARCHIVOS EN EL SIG. DETALLE :.*SALARIO.TXT\nDE [0-9]+ SE TRANSFIRIERON"
         ${T}/datos --app-dir ${T}/app)
foreach(t DATOSEMP AFILIADO REVISTA SALARIO)
  if(NOT EXISTS ${T}/app/TABLAS_TRANSFER/${t}.DBF)
    message(FATAL_ERROR "${t}.DBF was not captured")
  endif()
endforeach()
capturar(0 "SE HAN PROCESADO 1 ARCHIVOS" ${T}/datos afiliado.txt --app-dir ${T}/app)

file(WRITE ${T}/datos/REVISTA.TXT "corta\r\n")
capturar(1 "Reporte: [^\n]*/REPORTES_ERR/TXTERR_[0-9]+\\.ERR" ${T}/datos --app-dir ${T}/app)
file(GLOB reportes ${T}/app/REPORTES_ERR/TXTERR_*.ERR)
if(NOT reportes)
  message(FATAL_ERROR "no text-error report")
endif()

file(REMOVE ${T}/datos/REVISTA.TXT)
capturar(2 "REVISTA.TXT" ${T}/datos --app-dir ${T}/app)
capturar(2 "REVISTA.TXT" ${T}/datos REVISTA.TXT --app-dir ${T}/app)
capturar(2 "Uso:" ${T}/datos OTRO.TXT --app-dir ${T}/app)
capturar(2 "Uso:" ${T}/no-existe --app-dir ${T}/app)
capturar(2 "Uso:")
file(REMOVE_RECURSE ${T})
