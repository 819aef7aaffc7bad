#!/usr/bin/env bash
# Construye el paquete de Debian (build/paquete/combiplan_<versión>_<arquitectura>.deb): programa de
# escritorio, línea de órdenes, manual, ejemplos, entrada del menú, icono y metadatos. Se instala con
# `apt-get install ./build/paquete/combiplan_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
# dpkg-shlibdeps (dpkg-dev) calcula las dependencias del paquete y lintian lo revisa; solo hacen falta aquí.
bash scripts/instalar-dependencias.sh dpkg-dev lintian
lanzador=()
if command -v ccache >/dev/null; then lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Optimizado con información de depuración (la que cpack quita al empaquetar), como las demás
# construcciones; sin pruebas ni mediciones en "all": se construye solo lo que se instala.
cmake -S . -B build/paquete -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOMBIPLAN_BENCH=OFF \
  -DCOMBIPLAN_RECURSOS_FUENTES=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${lanzador[@]}"
cmake --build build/paquete -j"$(nproc)" --target combiplan combiplan-cli combiplan-manual-pdf \
  combiplan-documentos-cli combiplan-documentos-paquete
(cd build/paquete && cpack -G DEB)
ls -l build/paquete/combiplan_*.deb
# Un error de lintian hace fallar el paquete; los avisos se muestran.
lintian --fail-on error build/paquete/combiplan_*.deb
