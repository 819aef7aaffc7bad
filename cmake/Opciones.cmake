# Opciones comunes de todas las bibliotecas y programas: norma, avisos y sanitizadores.
add_library(combiplan_opciones INTERFACE)
target_compile_features(combiplan_opciones INTERFACE cxx_std_20)
# -Wrestrict da falsos positivos en g++ 12 con "literal" + std::string temporal.
target_compile_options(combiplan_opciones INTERFACE -Wall -Wextra -Wpedantic -Wno-restrict)
target_compile_definitions(combiplan_opciones INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_FOREACH)
if(COMBIPLAN_SANITIZAR)
  target_compile_options(combiplan_opciones INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(combiplan_opciones INTERFACE -fsanitize=address,undefined)
endif()

# Biblioteca de núcleo de un subsistema: todas las fuentes .cpp de la carpeta (sin ui/).
function(combiplan_nucleo nombre)
  cmake_parse_arguments(A "" "" "DEPENDE" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${nombre} STATIC ${fuentes})
  target_include_directories(${nombre} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${nombre} PUBLIC combiplan_opciones ${A_DEPENDE})
endfunction()

# Biblioteca de ventanas de un subsistema: las fuentes de su carpeta ui/.
function(combiplan_ventanas nombre)
  cmake_parse_arguments(A "" "" "DEPENDE" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/ui/*/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qrc)
  list(FILTER fuentes EXCLUDE REGEX "/main\\.cpp$")
  if(NOT fuentes)
    return()
  endif()
  add_library(${nombre} STATIC ${fuentes})
  target_include_directories(${nombre} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${nombre} PUBLIC combiplan_opciones Qt6::Widgets Qt6::PrintSupport Qt6::Network ${A_DEPENDE})
endfunction()
