# Paquete .deb (cpack -G DEB; scripts/paquete.sh): las dependencias de las bibliotecas las calcula
# dpkg-shlibdeps; se añaden a mano las que se cargan como complementos de Qt.
set(CPACK_PACKAGE_NAME combiplan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "COMBIPLAN")
set(CPACK_PACKAGE_CONTACT "COMBIPLAN <combiplan@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reducción de apuestas de loterías de números con garantía")
set(CPACK_PACKAGE_DESCRIPTION
    "Desarrolla, filtra y reduce apuestas de loterías de números; imprime boletos, escruta y comprueba garantías.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# La plataforma xcb (qt6-qpa-plugins) se carga en tiempo de ejecución: dpkg-shlibdeps no la ve.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
include(CPack)
