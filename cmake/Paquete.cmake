# Paquete .deb (cpack -G DEB; scripts/paquete.sh): las dependencias de las bibliotecas las calcula
# dpkg-shlibdeps; se añaden a mano las que se cargan como complementos de Qt.
set(CPACK_PACKAGE_NAME combiplan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "COMBIPLAN")
set(COMBIPLAN_MANTENEDOR "COMBIPLAN <soporte@combiplan.es>"
    CACHE STRING "Mantenedor del paquete .deb: nombre y correo, \"Nombre <correo>\"")
set(CPACK_PACKAGE_CONTACT "${COMBIPLAN_MANTENEDOR}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${COMBIPLAN_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reducción de apuestas de loterías de números con garantía")
# La descripción larga en líneas de menos de 80 columnas (cpack les pone delante el blanco de control).
set(CPACK_PACKAGE_DESCRIPTION "Desarrolla todas las apuestas de los números elegidos, las condiciona con
catorce filtros y las reduce a un conjunto pequeño que mantiene la garantía
elegida. Imprime los boletos y sus códigos QR, escruta el resultado contra los
sorteos, comprueba garantías y trae herramientas de generación, álgebra y
fraccionamiento de apuestas y una biblioteca de sistemas reducidos. Incluye la
orden combiplan-cli para trabajar desde un terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# La plataforma xcb (qt6-qpa-plugins) se carga en tiempo de ejecución: dpkg-shlibdeps no la ve.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
# Lo que Debian pide en /usr/share/doc/combiplan: el copyright legible por máquina y el registro de
# cambios (comprimido sin fecha), con el mismo mantenedor que el paquete.
configure_file(${PROJECT_SOURCE_DIR}/resources/paquete/changelog.in ${PROJECT_BINARY_DIR}/paquete/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/paquete/changelog.gz
  COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/paquete/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/paquete/changelog
  VERBATIM)
add_custom_target(combiplan-documentos-paquete ALL DEPENDS ${PROJECT_BINARY_DIR}/paquete/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/paquete/copyright ${PROJECT_BINARY_DIR}/paquete/changelog.gz
        DESTINATION share/doc/combiplan)
include(CPack)
