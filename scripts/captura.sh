#!/usr/bin/env bash
# Captura de una ventana en una pantalla virtual (Xvfb): scripts/captura.sh VENTANA [FICHERO.png]
# Sin argumentos lista las ventanas disponibles. Construye lo necesario si falta.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar-dependencias.sh
cmake -S . -B build/programa -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOMBIPLAN_BENCH=OFF > /dev/null
cmake --build build/programa --target combiplan-captura -j"$(nproc)" > /dev/null
if [ $# -eq 0 ]; then exec ./build/programa/combiplan-captura; fi
salida="${2:-capturas/$1.png}"
mkdir -p "$(dirname "$salida")"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
xvfb-run -a -s "-screen 0 1600x1200x24" ./build/programa/combiplan-captura "$1" "$salida"
echo "$salida"
