# Included by cpack (CPACK_PROJECT_CONFIG_FILE) before it builds the Debian package: the
# libraries the packaged programs and the office adapter link, as dpkg-shlibdeps names them with
# their versions, are added to the dependencies written by hand in packaging/CMakeLists.txt.
# The build tree's files are analysed: they link the same libraries as their stripped copies.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(carpeta "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/dependencias-elf")
  file(REMOVE_RECURSE "${carpeta}")
  # dpkg-shlibdeps wants to stand in a source package.
  file(WRITE "${carpeta}/debian/control"
       "Source: ${CPACK_PACKAGE_NAME}\n\nPackage: ${CPACK_PACKAGE_NAME}\nArchitecture: any\n")
  set(argumentos)
  foreach(elf IN LISTS CPACK_ZEDA_ELF)
    if(NOT EXISTS "${elf}")
      message(FATAL_ERROR "No existe ${elf}: compile antes de empaquetar")
    endif()
    list(APPEND argumentos "-e${elf}")
  endforeach()
  execute_process(COMMAND dpkg-shlibdeps -O ${argumentos}
                  WORKING_DIRECTORY "${carpeta}"
                  RESULT_VARIABLE estado OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
  if(NOT estado EQUAL 0 OR NOT salida MATCHES "^shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps falló (${estado}):\n${errores}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
endif()
