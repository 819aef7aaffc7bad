#!/usr/bin/env bash
# Fuzzing de los lectores de datos de fuera con libFuzzer: construye build/fuzz con clang (núcleo con
# AddressSanitizer y UndefinedBehaviorSanitizer) y pasa cada objetivo SEGUNDOS (60 si no se da), uno
# tras otro. Las semillas son las de tests/fuzz/corpus/<objetivo> y tests/fuzz/regresiones/<objetivo>;
# el corpus que crece queda en build/fuzz/corpus y lo que rompa algo en build/fuzz/hallazgos/<objetivo>.
# Un hallazgo se corrige y su fichero pasa a tests/fuzz/regresiones/<objetivo>, que las pruebas normales
# repiten (pruebas_fuzz). Sale con 1 si hubo algún hallazgo.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"
if ! [[ "$segundos" =~ ^[0-9]+$ ]] || ((segundos < 1)); then
  echo "Uso: scripts/fuzz.sh [SEGUNDOS]" >&2
  exit 2
fi

# clang y su libFuzzer (libclang-rt-14-dev) solo hacen falta aquí.
bash scripts/instalar-dependencias.sh clang libclang-rt-14-dev

lanzador=()
if command -v ccache >/dev/null; then lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCOMBIPLAN_SOLO_NUCLEO=ON -DCOMBIPLAN_FUZZ=ON -DCOMBIPLAN_BENCH=OFF "${lanzador[@]}" >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target combiplan-fuzz
programa=build/fuzz/tests/combiplan-fuzz

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
hallazgos_total=0
resumen=()
for objetivo in $(COMBIPLAN_FUZZ_OBJETIVO=lista "$programa"); do
  trabajo="build/fuzz/corpus/$objetivo"
  hallazgos="build/fuzz/hallazgos/$objetivo"
  registro="build/fuzz/$objetivo.log"
  mkdir -p "$trabajo" "$hallazgos"
  semillas=("tests/fuzz/corpus/$objetivo")
  if [ -d "tests/fuzz/regresiones/$objetivo" ]; then semillas+=("tests/fuzz/regresiones/$objetivo"); fi
  echo "== $objetivo ($segundos s)"
  estado=0
  # Una entrada de unos KB no puede pedir de golpe 256 MB ni tardar 10 s.
  COMBIPLAN_FUZZ_OBJETIVO="$objetivo" "$programa" "$trabajo" "${semillas[@]}" \
    -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
    -artifact_prefix="$hallazgos/" -print_final_stats=1 >"$registro" 2>&1 || estado=$?
  ejecuciones="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$registro" | grep -o '[0-9]*$' | tail -1)"
  n="$(find "$hallazgos" -type f | wc -l)"
  if ((estado != 0)) && ((n == 0)); then n=1; fi
  hallazgos_total=$((hallazgos_total + n))
  resumen+=("$(printf '%-26s %12s ejecuciones  %d hallazgos' "$objetivo" "${ejecuciones:-?}" "$n")")
  if ((n > 0)); then
    echo "   ¡hallazgo! registro: $registro" >&2
    grep -m5 -E 'ERROR|SUMMARY|runtime error|Test unit written' "$registro" >&2 || true
  fi
done
echo
printf '%s\n' "${resumen[@]}"
if ((hallazgos_total > 0)); then
  echo "Hallazgos: $hallazgos_total (en build/fuzz/hallazgos)" >&2
  exit 1
fi
echo "Sin hallazgos."
