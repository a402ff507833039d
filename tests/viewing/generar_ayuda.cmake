# The manual generator refuses, with the source line named, whatever it cannot write exactly,
# and then writes nothing; a sound source gives 99-byte Windows-1252 lines.
set(carpeta ${CMAKE_CURRENT_BINARY_DIR}/generar_ayuda_prueba)
file(REMOVE_RECURSE ${carpeta})
file(MAKE_DIRECTORY ${carpeta})

function(rechaza nombre contenido patron)
  file(WRITE ${carpeta}/${nombre}.txt "${contenido}")
  execute_process(COMMAND ${GENERADOR} ${carpeta}/${nombre}.txt ${carpeta}/${nombre}.HLP
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "${patron}" OR EXISTS ${carpeta}/${nombre}.HLP)
    message(FATAL_ERROR "${nombre}: status ${rc}, error output: ${err}")
  endif()
endfunction()

string(REPEAT "x" 94 larga)
rechaza(larga "* 1) TEMA\n${larga}\n" "larga.txt:2: la línea tiene 94 caracteres; caben 93")
rechaza(codigo "* 1) TEMA\nflecha →\n" "codigo.txt:2: .*U\\+2192")
rechaza(salteado "* 1) UNO\n* 3) TRES\n" "salteado.txt:2: .*tema 3.*tema 2")
rechaza(sin_negrita " 1) UNO\n" "sin_negrita.txt:1: .*tema 1")
rechaza(paso_numerado "* 1) UNO\n 1) primer paso\n" "paso_numerado.txt:2:")
rechaza(tabulador "* 1) UNO\n\tsangría\n" "tabulador.txt:2: .*control")

file(WRITE ${carpeta}/bien.txt "# comentario\n* 1) AÑO\n/nota\n\n>*literal\n")
execute_process(COMMAND ${GENERADOR} ${carpeta}/bien.txt ${carpeta}/bien.HLP RESULT_VARIABLE rc
                ERROR_VARIABLE err)
file(READ ${carpeta}/bien.HLP bytes HEX)
string(REPEAT "20" 86 blancos)
string(REPEAT "20" 89 blancos_nota)
string(REPEAT "20" 93 vacia)
string(REPEAT "20" 85 blancos_literal)
set(esperado "2031292041d14f${blancos}313031300d0a"
             "6e6f7461${blancos_nota}313030310d0a"
             "${vacia}313030300d0a"
             "2a6c69746572616c${blancos_literal}313030300d0a")
string(CONCAT esperado ${esperado})
if(NOT rc EQUAL 0 OR NOT bytes STREQUAL esperado)
  message(FATAL_ERROR "bien: status ${rc} ${err}\n${bytes}\n${esperado}")
endif()
