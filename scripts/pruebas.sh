#!/usr/bin/env bash
# Instala lo que falte, construye todo y pasa todas las pruebas: primero el programa entero
# (núcleo, ventanas en pantalla "offscreen", línea de órdenes) y después el núcleo con
# AddressSanitizer y UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar-dependencias.sh
hilos="$(nproc)"

cmake -S . -B build/pruebas -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/pruebas -j"$hilos"
ctest --test-dir build/pruebas --output-on-failure -j"$hilos"

cmake -S . -B build/sanitizado -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCOMBIPLAN_SOLO_NUCLEO=ON -DCOMBIPLAN_SANITIZAR=ON
cmake --build build/sanitizado -j"$hilos"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitizado --output-on-failure -j"$hilos"
