#!/usr/bin/env bash
# Llena la biblioteca de sistemas (resources/COMBIPLAN_BIBLIOTECA.dat) con nuestra búsqueda: semillas y
# presupuestos fijos, dos hilos, a prioridad baja. Se puede parar (Ctrl-C) y volver a lanzar: sigue por donde
# iba (resources/COMBIPLAN_BIBLIOTECA.dat.estado). Cada ronda (--ronda N) dobla el presupuesto y prueba otras
# semillas partiendo de lo que ya hay; un sistema solo se cambia por otro menor que pasa la comprobación.
#   bash scripts/biblioteca.sh [--ronda N] [--hilos N] [--tramo K:VDESDE-VHASTA]...
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/biblioteca -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOMBIPLAN_SOLO_NUCLEO=ON \
  -DCOMBIPLAN_BENCH=OFF > /dev/null
cmake --build build/biblioteca --target combiplan-llenar-biblioteca > /dev/null
exec nice -n 19 ./build/biblioteca/combiplan-llenar-biblioteca resources/COMBIPLAN_BIBLIOTECA.dat \
  --conocidas scripts/biblioteca/conocidas.txt --estado resources/COMBIPLAN_BIBLIOTECA.dat.estado "$@"
