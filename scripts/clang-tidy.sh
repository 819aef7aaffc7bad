#!/bin/bash
# Pasa .clang-tidy por las fuentes del programa (el núcleo y sus ventanas; las pruebas no) con la base de
# datos de compilación de una construcción (la configura si falta). Uso: bash scripts/clang-tidy.sh [carpeta]
# Sale con estado distinto de 0 si hay algún aviso.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
construccion=${1:-$raiz/build/pruebas}
bash "$raiz/scripts/instalar-dependencias.sh" clang-tidy
if [ ! -f "$construccion/compile_commands.json" ]; then
  cmake -S "$raiz" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
mapfile -t fuentes < <(cd "$raiz" && git ls-files 'app/*.cpp' 'cli/*.cpp' 'engine/*.cpp' 'files/*.cpp' 'filters/*.cpp' \
  'i18n/*.cpp' 'printing/*.cpp' 'scrutiny/*.cpp' 'services/*.cpp' 'tools/*.cpp' | sed "s|^|$raiz/|")
run-clang-tidy-14 -p "$construccion" -quiet -j "$(nproc)" "${fuentes[@]}"
