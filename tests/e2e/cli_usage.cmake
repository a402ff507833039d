# The command-line program explains itself and refuses what it does not know.
execute_process(COMMAND ${CLI} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "verificar CARPETA" OR NOT out MATCHES "\n  empleador \\[--codigo CODIGO\\]")
  message(FATAL_ERROR "--help: status ${rc}, output: ${out}")
endif()
# Each order's summary is a whole sentence: none ends mid-sentence before the next order.
if(out MATCHES "[^.:]\n  [a-z]")
  message(FATAL_ERROR "--help: a summary is cut: ${out}")
endif()
execute_process(COMMAND ${CLI} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "Uso:")
  message(FATAL_ERROR "no arguments: status ${rc}, error output: ${err}")
endif()
execute_process(COMMAND ${CLI} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^zeda-ddjj-cli [0-9]+\\.[0-9]+\\.[0-9]+ \\(ZEDA DDJJ v 141\\)")
  message(FATAL_ERROR "--version: status ${rc}, output: ${out}")
endif()
# Every order explains itself and refuses an unknown option with the same words.
foreach(orden verificar capturar decodificar adicionar-zip enviar pdf clave-ftp empleador planilla-clave comparar)
  execute_process(COMMAND ${CLI} ${orden} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^uso: zeda-ddjj-cli ${orden}")
    message(FATAL_ERROR "${orden} --help: status ${rc}, output: ${out}")
  endif()
  execute_process(COMMAND ${CLI} ${orden} --nada RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^zeda-ddjj-cli ${orden}: opción desconocida '--nada'\nuso: zeda-ddjj-cli ${orden}")
    message(FATAL_ERROR "${orden} --nada: status ${rc}, error output: ${err}")
  endif()
endforeach()
# The desktop program answers --help and --version before anything starts: without a display,
# without touching an application folder.
foreach(opcion --version --help -h)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                          ZEDA_APP_DIR=/nonexistent/zeda ${ESCRITORIO} ${opcion}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "^(zeda-ddjj [0-9]+\\.[0-9]+\\.[0-9]+ \\(ZEDA DDJJ v 141\\)|Uso: zeda-ddjj )")
    message(FATAL_ERROR "zeda-ddjj ${opcion}: status ${rc}, output: ${out}${err}")
  endif()
endforeach()
