# Opciones comunes de todas las bibliotecas y programas: norma, avisos y sanitizadores.
add_library(combiplan_opciones INTERFACE)
target_compile_features(combiplan_opciones INTERFACE cxx_std_20)
# -Wrestrict da falsos positivos en g++ 12 con "literal" + std::string temporal.
target_compile_options(combiplan_opciones INTERFACE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
target_compile_definitions(combiplan_opciones INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_FOREACH)
if(COMBIPLAN_SANITIZAR)
  target_compile_options(combiplan_opciones INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(combiplan_opciones INTERFACE -fsanitize=address,undefined)
endif()
# Fuzzing de los lectores (con clang): todo el núcleo instrumentado para libFuzzer; scripts/fuzz.sh.
option(COMBIPLAN_FUZZ "Construir el programa de fuzzing de los lectores (clang, libFuzzer)" OFF)
if(COMBIPLAN_FUZZ)
  target_compile_options(combiplan_opciones INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                         -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(combiplan_opciones INTERFACE -fsanitize=address,undefined)
endif()

# Dependencias de una biblioteca: PUBLICO las que sus cabeceras incluyen (quien la usa también las ve),
# PRIVADO las que solo usan sus .cpp. DEPENDE es lo mismo que PUBLICO. La prueba "capas" comprueba que
# cada #include "carpeta/..." de una biblioteca es de ella misma o de una dependencia declarada aquí
# (y, desde una cabecera, de una PUBLICO), y que no hay ciclos: la regla de capas se lee en CMake.
set_property(GLOBAL PROPERTY COMBIPLAN_BIBLIOTECAS "")

function(combiplan_registrar nombre carpeta)
  set_property(GLOBAL APPEND PROPERTY COMBIPLAN_BIBLIOTECAS ${nombre})
  set_target_properties(${nombre} PROPERTIES COMBIPLAN_CARPETA "${carpeta}")
endfunction()

# Biblioteca de núcleo de un subsistema: todas las fuentes .cpp de la carpeta (sin ui/).
function(combiplan_nucleo nombre)
  cmake_parse_arguments(A "" "" "DEPENDE;PUBLICO;PRIVADO" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${nombre} STATIC ${fuentes})
  target_include_directories(${nombre} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${nombre} PUBLIC combiplan_opciones ${A_DEPENDE} ${A_PUBLICO} PRIVATE ${A_PRIVADO})
  file(RELATIVE_PATH carpeta ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  combiplan_registrar(${nombre} "${carpeta}")
endfunction()

# Biblioteca de ventanas de un subsistema: las fuentes de su carpeta ui/.
function(combiplan_ventanas nombre)
  cmake_parse_arguments(A "" "" "DEPENDE;PUBLICO;PRIVADO" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/ui/*/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qrc)
  list(FILTER fuentes EXCLUDE REGEX "/main\\.cpp$")
  if(NOT fuentes)
    return()
  endif()
  add_library(${nombre} STATIC ${fuentes})
  target_include_directories(${nombre} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${nombre} PUBLIC combiplan_opciones Qt6::Widgets Qt6::PrintSupport Qt6::Network ${A_DEPENDE}
                        ${A_PUBLICO} PRIVATE ${A_PRIVADO})
  file(RELATIVE_PATH carpeta ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/ui)
  combiplan_registrar(${nombre} "${carpeta}")
endfunction()

# Al final de la configuración: la tabla de capas (biblioteca, carpeta, fuentes, dependencias públicas y
# todas) para la prueba "capas".
function(combiplan_tabla_capas salida)
  get_property(bibliotecas GLOBAL PROPERTY COMBIPLAN_BIBLIOTECAS)
  set(texto "")
  foreach(b ${bibliotecas} ${ARGN})
    get_target_property(carpeta ${b} COMBIPLAN_CARPETA)
    get_target_property(fuentes ${b} SOURCES)
    get_target_property(todas ${b} LINK_LIBRARIES)
    get_target_property(publicas ${b} INTERFACE_LINK_LIBRARIES)
    list(FILTER fuentes INCLUDE REGEX "\\.(h|cpp)$")
    list(FILTER publicas EXCLUDE REGEX "LINK_ONLY")
    list(FILTER todas INCLUDE REGEX "^combiplan_")
    list(FILTER publicas INCLUDE REGEX "^combiplan_")
    get_target_property(tipo ${b} TYPE)
    string(APPEND texto "BIBLIOTECA ${b}\nTIPO ${tipo}\nCARPETA ${carpeta}\n")
    list(JOIN publicas " " publicas)
    list(JOIN todas " " todas)
    string(APPEND texto "PUBLICAS ${publicas}\nTODAS ${todas}\n")
    foreach(f ${fuentes})
      if(NOT IS_ABSOLUTE ${f})
        get_target_property(dir ${b} SOURCE_DIR)
        set(f ${dir}/${f})
      endif()
      string(APPEND texto "FUENTE ${f}\n")
    endforeach()
  endforeach()
  file(WRITE ${salida} "${texto}")
endfunction()
