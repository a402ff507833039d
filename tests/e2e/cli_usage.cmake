# The command-line program explains itself and refuses what it does not know.
execute_process(COMMAND ${CLI} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "verificar CARPETA")
  message(FATAL_ERROR "--help: status ${rc}, output: ${out}")
endif()
execute_process(COMMAND ${CLI} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "Uso:")
  message(FATAL_ERROR "no arguments: status ${rc}, error output: ${err}")
endif()
