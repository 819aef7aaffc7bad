#!/usr/bin/env bash
# Construye el paquete de Debian (build/paquete/combiplan_<versión>_<arquitectura>.deb): programa de
# escritorio, línea de órdenes, manual, ejemplos, entrada del menú, icono y metadatos. Se instala con
# `apt-get install ./build/paquete/combiplan_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar-dependencias.sh
# dpkg-shlibdeps (dpkg-dev) calcula las dependencias del paquete; solo hace falta aquí.
if ! dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends dpkg-dev
fi
lanzador=()
if command -v ccache >/dev/null; then lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Sin pruebas ni mediciones en "all": se construye solo lo que se instala.
cmake -S . -B build/paquete -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOMBIPLAN_BENCH=OFF \
  -DCOMBIPLAN_RECURSOS_FUENTES=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${lanzador[@]}"
cmake --build build/paquete -j"$(nproc)" --target combiplan combiplan-cli combiplan-manual-pdf
(cd build/paquete && cpack -G DEB)
ls -l build/paquete/combiplan_*.deb
