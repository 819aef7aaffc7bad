#!/usr/bin/env bash
# Instala lo que falte, construye COMBIPLAN y lo arranca.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar-dependencias.sh
cmake -S . -B build/programa -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOMBIPLAN_BENCH=OFF
cmake --build build/programa --target combiplan combiplan-cli combiplan-manual-pdf -j"$(nproc)"
exec ./build/programa/combiplan "$@"
