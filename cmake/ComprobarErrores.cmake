# Regla de errores del núcleo: cmake -DTABLA=<tabla de capas> -P ComprobarErrores.cmake
# En las fuentes de las bibliotecas del núcleo (las de carpeta sin ui/) no se lanza un std::runtime_error suelto
# (se lanza ErrorCombiplan); ninguna Comprobar*/Validar*/Verificar* devuelve un texto (o un opcional de texto)
# que es el error y cuya falta es el éxito, ninguna función devuelve bool o std::optional con la causa en un
# std::string& de salida y ninguna estructura de una cabecera lleva un campo `std::string error` junto a sus
# datos: se devuelve Resultado<T> (services/Resultado.h). Los enteros se leen con los lectores de
# services/Enteros.h (LeerEntero, LeerCifras), no con atoi/stoi/strtol/from_chars por cuenta propia. Falla con
# la lista de cada línea que no cumple.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/TablaCapas.cmake)

# Funciones conocidas que aún no cumplen. Cada una es una deuda: se quita de aquí al pasarla a Resultado.
set(deudas)

# Las fuentes del núcleo: las de las bibliotecas cuya carpeta no es de ventanas.
set(fuentes "")
foreach(b ${bibliotecas})
  if(NOT carpeta_${b} MATCHES "(^|/)ui(/|$)")
    list(APPEND fuentes ${fuentes_${b}})
  endif()
endforeach()

set(suelta "throw[ \t]+std::runtime_error")
set(texto_es_error
    "std::(string|optional<std::string>)[ \t]+([A-Za-z0-9_]+::)?((Comprobar|Validar|Verificar)[A-Za-z0-9_]*)[ \t]*\\(")
# bool u optional Nombre(..., std::string& causa ...): la causa en un parámetro std::string& sin const (una
# línea leída en un std::string& no es una causa).
set(causa_aparte
    "(bool|std::optional<.*>)[ \t]+([A-Za-z0-9_]+::)?([A-Za-z0-9_]+)[ \t]*\\(([^)]*[(,])?[ \t]*std::string[ \t]*&[ \t]*(causa|error|mensaje|fallo|motivo|diferencia)")
# Campo `std::string error;` (o con valor inicial) de una estructura de cabecera: el error junto a los datos.
set(campo_error "^[ \t]*std::string[ \t]+error[ \t]*[;={]")

# Enteros leídos por cuenta propia; solo los lectores mismos (y el de importes, que lee un double) los usan.
set(lector_propio "std::(atoi|atol|atoll|stoi|stol|stoll|stoul|stoull|strtol|strtoll|strtoul|strtoull|from_chars)[ \t]*\\(")
set(lectores services/Enteros.cpp services/Formato.cpp)

set(errores "")
foreach(f ${fuentes})
  file(RELATIVE_PATH relativa ${raiz} ${f})
  set(formas "${suelta}|${texto_es_error}|${causa_aparte}")
  if(f MATCHES "\\.h$")
    string(APPEND formas "|${campo_error}")
  endif()
  file(STRINGS ${f} sospechosas ENCODING UTF-8 REGEX "${formas}")
  if(NOT relativa IN_LIST lectores)
    # Aparte: la expresión entera pasaría del máximo de grupos de CMake.
    file(STRINGS ${f} propias ENCODING UTF-8 REGEX "${lector_propio}")
    foreach(s ${propias})
      string(STRIP "${s}" texto)
      string(APPEND errores "  ${relativa}: lee un entero por su cuenta (LeerEntero, LeerCifras): ${texto}\n")
    endforeach()
  endif()
  foreach(s ${sospechosas})
    string(STRIP "${s}" texto)
    if(s MATCHES "${suelta}")
      string(APPEND errores "  ${relativa}: lanza un std::runtime_error suelto (ErrorCombiplan): ${texto}\n")
    elseif(s MATCHES "${texto_es_error}")
      if(NOT CMAKE_MATCH_3 IN_LIST deudas)
        string(APPEND errores "  ${relativa}: el texto es el error, su falta el éxito (Resultado<void>): ${texto}\n")
      endif()
    elseif(s MATCHES "${causa_aparte}")
      if(NOT CMAKE_MATCH_3 IN_LIST deudas)
        string(APPEND errores
               "  ${relativa}: ${CMAKE_MATCH_1} con la causa en un std::string& (Resultado<T>): ${texto}\n")
      endif()
    elseif(s MATCHES "${campo_error}")
      string(APPEND errores "  ${relativa}: campo std::string error junto a los datos (Resultado<T>): ${texto}\n")
    endif()
  endforeach()
endforeach()

if(errores)
  message(FATAL_ERROR "Errores del núcleo fuera de la regla:\n${errores}")
endif()
list(LENGTH fuentes n)
message(STATUS "Regla de errores comprobada en ${n} fuentes del núcleo")
