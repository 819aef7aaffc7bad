#include "app/EspacioTrabajo.h"

#include <algorithm>
#include <cstdint>

#include "app/Calculo.h"
#include "engine/Desarrollo.h"
#include "i18n/Idioma.h"
#include "services/Enteros.h"

namespace combiplan {

std::string EspacioTrabajo::Texto(const char* clave, const std::string& porDefecto) const {
  return TraducirTexto(Carpetas, porDefecto, clave, Principal.idioma);
}

void InicializarFiltros(EspacioTrabajo& et) {
  et.Opciones = OpcionesReduccion();
  et.Filtros.Reiniciar();
  et.Paginas = PaginasFiltros();
}

void FijarK(EspacioTrabajo& et, int K) {
  et.Parametros.K = static_cast<int16_t>(K);
  et.Parametros.M = static_cast<int16_t>(K);
  et.Ganadora.Limpiar(K);
}

void AplicarTipoJuego(EspacioTrabajo& et, int indice) {
  auto& p = et.Principal;
  p.extrasElegidos.fill(false);
  p.extrasVisibles.fill(false);
  p.tituloExtras = "Números Extras";
  p.guardarExtras = false;
  int rango = et.NumeroMaximo;
  int K = et.Parametros.K;
  if (indice >= 0 && indice < kNumTiposIntegrados) {
    const auto& t = TipoIntegrado(indice);
    rango = t.rango;
    K = t.K;
    if (t.primerExtra >= 0)
      for (int e = t.primerExtra; e <= t.ultimoExtra; ++e) p.extrasVisibles[e] = true;
    p.tituloExtras = t.tituloExtras;
    p.guardarExtras = t.guardarExtras;
  } else if (indice >= kNumTiposIntegrados && indice - kNumTiposIntegrados < static_cast<int>(et.Catalogo.size())) {
    const auto& fila = et.Catalogo[static_cast<size_t>(indice - kNumTiposIntegrados)];
    // El catálogo admite V = 1, pero la rejilla y el selector de rango empiezan en 2.
    rango = static_cast<int>(std::clamp<int64_t>(LeerEntero(fila.rango, 1, 90).ValorO(90), 2, 90));
    K = static_cast<int>(LeerEntero(fila.K, 2, 12).ValorO(6));
    const int e = static_cast<int>(LeerEntero(fila.estrellasVisibles, 0, 19).ValorO(0));
    for (int i = 0; i < e && i < 20; ++i) p.extrasVisibles[i] = true;
  } else {
    return;
  }
  p.tipoJuego = indice;
  et.NumeroMaximo = static_cast<int16_t>(rango);
  for (int n = rango + 1; n <= 90; ++n) p.numerosElegidos[n] = false;
  FijarK(et, K);
  DescartarResultado(et);
  ActualizarContadores(et);
}

void IniciarEspacioTrabajo(EspacioTrabajo& et) {
  auto& p = et.Principal;
  p = EstadoPrincipal();
  et.NumeroMaximo = 90;
  FijarK(et, 6);
  et.Opciones.Tipo = 0;
  AplicarTipoJuego(et, kTipoPrimitivaConReintegro);
  p.tipoJuegoAnterior = kTipoPrimitivaConReintegro;
  p.numerosAlAzar = 6;
  p.modoExtras = kExtrasAlDirecto;
  et.Ganadora.Limpiar(et.Parametros.K);
  et.CombinacionGuardada = true;
  et.DetenerCalculo = false;
  et.Calculando = false;
  InicializarFiltros(et);
  p.idioma = kIdiomas[0];
}

int16_t ContarNumerosElegidos(const EspacioTrabajo& et) {
  int16_t v = 0;
  for (int n = 1; n <= 90; ++n)
    if (et.Principal.numerosElegidos[n]) ++v;
  return v;
}

void ConstruirListaNumeros(EspacioTrabajo& et) {
  et.ListaNumeros.assign(1, 0);
  for (int n = 1; n <= 90; ++n)
    if (et.Principal.numerosElegidos[n]) et.ListaNumeros.push_back(static_cast<uint8_t>(n));
}

void ActualizarContadores(EspacioTrabajo& et) {
  const double c = NumeroCombinaciones(ContarNumerosElegidos(et), et.Parametros.K);
  et.Principal.apuestasIniciales = c;
  et.Principal.apuestasCondicionadas = c;
  MostrarTipologia(et);
}

void DescartarResultado(EspacioTrabajo& et) {
  et.ApuestasReducidas.Liberar();
  et.ExtrasPorApuesta.clear();
  et.ApuestasEnDisco = 0;
}

void LiberarConjuntos(EspacioTrabajo& et) {
  et.ApuestasCondicionadas.Liberar();
  et.ApuestasDesarrolladas.Liberar();
  et.ApuestasImportadas.Liberar();
  DescartarResultado(et);
  et.MarcasEliminacion.clear();
  et.NumApuestasDesarrolladas = 0;
  et.NumApuestasImportadas = 0;
}

}  // namespace combiplan
