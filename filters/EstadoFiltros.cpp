#include "filters/EstadoFiltros.h"

#include <algorithm>

#include "services/Texto.h"

namespace combiplan {

int EstadoFiltros::ContarActivos() const {
  int n = 0;
  for (int f = 1; f <= kNumFiltros; ++f)
    if (FiltrosActivados[f] == 1) ++n;
  return n;
}

const DescripcionFiltro& Filtro(int numero) {
  static const DescripcionFiltro tabla[kNumFiltros + 1] = {
      {"", "", "", false},
      {"BAJOS Y ALTOS", "Filtrando ... Bajos y Altos", "ALTOSBAJOS", false},
      {"DECENAS", "Filtrando ... Decenas", "DECENAS", false},
      {"DISTANCIAS", "Filtrando ... Distancias", "DISTANCIAS", true},
      {"GRUPOS DE NUMEROS", "Filtrando ... Grupos de números", "GRUPOS", false},
      {"GRUPOS RELACIONADOS", "Filtrando ... Gru. Relacionados", "GRUPOSRELACIONADOS", false},
      {"PARES E IMPARES", "Filtrando ... Pares e Impares", "PARESIMPARES", false},
      {"SEGUIDOS", "Filtrando ... Seguidos", "SEGUIDOS", false},
      {"SUMAS", "Filtrando ... Sumas", "SUMAS", false},
      {"TERMINACIONES", "Filtrando ... Terminaciones", "TERMINACIONES", false},
      {"POSICIONES", "Filtrando ... Posiciones", "POSICIONES", true},
      {"HOMOLOGOS", "Filtrando ... Homólogos", "HOMOLOGOS", true},
      {"GRUPOS DE APUESTAS", "Filtrando ... Gru. de Apuestas", "GRUPOSDEAPUESTAS", true},
      {"GRUPOS VALORACIONES", "Filtrando ... Valoraciones", "VALORACIONES", true},
      {"SUMAS POR TRIOS", "Filtrando ... Sumas por Trios", "SUMASPORTRIOS", true},
  };
  if (numero < 1 || numero > kNumFiltros) return tabla[0];
  return tabla[numero];
}

std::string ContarGruposDefinidos(const EstadoFiltros& e, std::string_view nombreFiltro, int K) {
  const int hasta = std::clamp(K, 0, 12);
  int n = 0, total = 0;
  if (nombreFiltro == "GRUPOS DE NUMEROS") {
    total = kGruposNumeros;
    for (int g = 1; g <= kGruposNumeros; ++g)
      if (std::any_of(e.GrupoAciertos[g].begin(), e.GrupoAciertos[g].begin() + hasta + 1,
                      [](uint8_t v) { return v == 1; }))
        ++n;
  } else if (nombreFiltro == "GRUPOS RELACIONADOS") {
    total = kGruposRelacionados;
    for (int g = 1; g <= kGruposRelacionados; ++g) {
      bool alguno = false;
      for (int f = 1; f <= 6 && !alguno; ++f) {
        const auto& fila = e.SubgrupoNumeros[(g - 1) * 6 + f];
        alguno = std::any_of(fila.begin() + 1, fila.end(), [](uint8_t v) { return v == 1; });
      }
      if (alguno) ++n;
    }
  } else if (nombreFiltro == "GRUPOS DE APUESTAS") {
    total = kGruposApuestas;
    for (int g = 1; g <= kGruposApuestas; ++g)
      if (!e.GruposApuestas[g].nombreFichero.empty()) ++n;
  } else if (nombreFiltro == "VALORACIONES") {
    total = kGruposValoraciones;
    for (int g = 1; g <= kGruposValoraciones; ++g)
      if (std::any_of(e.IntervalosValoraciones[g].begin() + 1, e.IntervalosValoraciones[g].end(),
                      [](const Intervalo& i) { return i.Definido(); }))
        ++n;
  } else {
    return {};
  }
  return std::to_string(n) + "/" + std::to_string(total);
}

std::optional<std::string> ComprobarGruposApuestasSinCargar(EstadoFiltros& e) {
  if (e.FiltrosActivados[kFiltroGruposApuestas] != 1) return std::nullopt;
  for (int g = 1; g <= kGruposApuestas; ++g) {
    const GrupoDeApuestas& grupo = e.GruposApuestas[g];
    if (!Recortar(grupo.nombreFichero).empty() && grupo.NumApuestas() == 0) {
      e.FiltrosActivados[kFiltroGruposApuestas] = 0;
      return "AVISO: El grupo " + std::to_string(g) +
             " del filtro (GRUPOS de APUESTAS) no tiene cargadas las Apuestas, tiene que cargarlas "
             "manualmente entrando en la pantalla del filtro.\nEl filtro no será tenido en cuenta al condicionar.";
    }
  }
  return std::nullopt;
}

}  // namespace combiplan
