#include "engine/OpcionesReduccion.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace combiplan {

std::string TextoNivelGarantia(int K, int t) {
  if (t == 0) return std::to_string(K) + " (n)";
  return std::to_string(K - t) + " (n-" + std::to_string(t) + ")";
}

std::vector<std::string> NivelesGarantia(int K) {
  std::vector<std::string> r;
  for (int t = 0; t < 5 && t < K; ++t) r.push_back(TextoNivelGarantia(K, t));
  return r;
}

std::string TextoMetodo(int metodo) { return metodo == kMetodoFast ? "Fast" : "Optimus"; }

namespace {
// Valor de las cifras iniciales de un texto (los blancos de los extremos no cuentan); nada si no hay cifras.
bool ValorCifras(const std::string& t, int64_t maximo, int64_t& valor) {
  size_t i = 0;
  while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
  if (i == t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
  valor = 0;
  for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
    valor = std::min<int64_t>(maximo, valor * 10 + (t[i] - '0'));
  return true;
}
}  // namespace

ValoresVentanaReduccion ValoresAlAbrir(OpcionesReduccion& o, int K) {
  if (!PermiteApuestasExactas(K)) o.ApuestasExactas = 0;
  ValoresVentanaReduccion v;
  v.indiceTipo = o.Tipo;
  v.indiceMetodo = o.Metodo;
  v.porcentaje = std::to_string(o.Porcentaje);
  v.numeroApuestas = std::to_string(o.NuApuestas);
  v.ciclos = o.ActivarCiclos != 0;
  v.exactas = o.ApuestasExactas != 0;
  v.aleatorio = o.Aleatorio != 0;
  v.porNumero = o.ActivarNumeroApuestas == 1;
  v.optimizar = o.Optimizar != 0;
  v.segundosOptimizar = std::to_string(o.SegundosOptimizar);
  if (!v.porNumero) v.exactas = false;  // la opción de porcentaje desmarca el número exacto
  return v;
}

void GuardarValoresVentana(OpcionesReduccion& o, const ValoresVentanaReduccion& v, int K) {
  o.Tipo = static_cast<int16_t>(v.indiceTipo);
  o.Metodo = static_cast<int16_t>(v.indiceMetodo);
  int64_t n = 0;
  o.Porcentaje = static_cast<int16_t>(ValorCifras(v.porcentaje, 32767, n) ? n : 100);
  o.NuApuestas = static_cast<int32_t>(ValorCifras(v.numeroApuestas, 2147483647, n) ? n : 1);
  o.ActivarCiclos = v.ciclos ? 1 : 0;
  o.ApuestasExactas = (v.exactas && v.porNumero && PermiteApuestasExactas(K)) ? 1 : 0;
  o.Aleatorio = v.aleatorio ? 1 : 0;
  o.ActivarNumeroApuestas = v.porNumero ? 1 : 0;
  o.Optimizar = v.optimizar ? 1 : 0;
  o.SegundosOptimizar = static_cast<int32_t>(ValorCifras(v.segundosOptimizar, kSegundosOptimizarMaximo, n)
                                                 ? std::max<int64_t>(1, n)
                                                 : kSegundosOptimizarPorDefecto);
}

void NormalizarOpciones(OpcionesReduccion& o, int K) {
  if (o.Porcentaje <= 0 || o.Porcentaje > 100) o.Porcentaje = 100;
  if (o.NuApuestas < 1) o.NuApuestas = 1;
  if (!PermiteApuestasExactas(K)) o.ApuestasExactas = 0;
  o.SegundosOptimizar = std::clamp(o.SegundosOptimizar, 1, kSegundosOptimizarMaximo);
}

int16_t PorcentajeObjetivo(const OpcionesReduccion& o) {
  return (o.ApuestasExactas == 1 || o.ActivarNumeroApuestas != 0) ? int16_t{100} : o.Porcentaje;
}

bool ReduccionNecesaria(const OpcionesReduccion& o) {
  return o.Porcentaje != 100 || o.Tipo > 0 || o.ActivarNumeroApuestas != 0;
}

}  // namespace combiplan
