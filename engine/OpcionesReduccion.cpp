#include "engine/OpcionesReduccion.h"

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

void NormalizarOpciones(OpcionesReduccion& o, int K) {
  if (o.Porcentaje == 0 || o.Porcentaje > 100) o.Porcentaje = 100;
  if (o.NuApuestas < 1) o.NuApuestas = 1;
  if (!PermiteApuestasExactas(K)) o.ApuestasExactas = 0;
}

int16_t PorcentajeObjetivo(const OpcionesReduccion& o) {
  return (o.ApuestasExactas == 1 || o.ActivarNumeroApuestas != 0) ? int16_t{100} : o.Porcentaje;
}

bool ReduccionNecesaria(const OpcionesReduccion& o) {
  return o.Porcentaje != 100 || o.Tipo > 0 || o.ActivarNumeroApuestas != 0;
}

}  // namespace combiplan
