#include "filters/ValidacionFiltros.h"

#include <algorithm>
#include <cstdio>

#include "filters/CamposFiltros.h"
#include "services/Enteros.h"
#include "services/Texto.h"

namespace combiplan {
namespace {

int16_t A16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// Intervalo leído de dos cajas ya comprobadas como no blancas.
Intervalo LeerIntervalo(const CajasIntervalo& c) {
  return Intervalo{A16(ValorCaja(c.minimo).value_or(0)), A16(ValorCaja(c.maximo).value_or(0))};
}

bool Blanca(const std::string& s) { return !ValorCaja(s).has_value(); }

std::string Numero(int n) { return std::to_string(n); }

}  // namespace

std::string TextoListaCuentas(const uint8_t* lista, int desde, int hasta) {
  std::string r;
  for (int i = desde; i <= hasta; ++i) {
    if (lista[i] != 1) continue;
    if (!r.empty()) r += ',';
    r += std::to_string(i);
  }
  return r;
}

bool HayCuenta(const uint8_t* lista, int desde, int hasta) {
  for (int i = desde; i <= hasta; ++i)
    if (lista[i] == 1) return true;
  return false;
}

void ApagarFiltrosSoloK6(EstadoFiltros& f, int K) {
  if (K == 6) return;
  for (int i = 1; i <= kNumFiltros; ++i)
    if (Filtro(i).soloK6) f.FiltrosActivados[i] = 0;
}

std::optional<int> ValorCaja(std::string_view texto) {
  const std::string t = Recortar(texto);
  if (t.empty()) return std::nullopt;
  int v = 0;
  // Como mucho seis cifras: las cajas tienen dos o tres, lo que venga pegado no desborda.
  for (size_t i = 0; i < t.size() && i < 6 && t[i] >= '0' && t[i] <= '9'; ++i) v = v * 10 + (t[i] - '0');
  return v;
}

Resultado<void> GuardarDistancias(EstadoFiltros& f, const CajasDistancias& c) {
  for (const auto& p : c.pares)
    if (Blanca(p.minimo)) return Fallo{"ERROR: algún valor de distancia mínima esta en blanco"};
  for (const auto& p : c.pares)
    if (Blanca(p.maximo)) return Fallo{"ERROR: algún valor de distancia máxima esta en blanco"};
  if (Blanca(c.suma.minimo) || Blanca(c.suma.maximo))
    return Fallo{"ERROR: algún valor de suma de distancias esta en blanco"};
  static const char* const kPares[6] = {"números 1 y 2", "números 2 y 3", "números 3 y 4",
                                        "números 4 y 5", "números 5 y 6", "números del 1 al 6"};
  for (int i = 0; i < 6; ++i) {
    const Intervalo iv = LeerIntervalo(c.pares[static_cast<size_t>(i)]);
    if (iv.maximo < iv.minimo)
      return Fallo{std::string("ERROR: La distancia máxima debe ser mayor que la mínima(") + kPares[i] + ")"};
  }
  for (int i = 0; i < 5; ++i) f.Distancias[static_cast<size_t>(i) + 1] = LeerIntervalo(c.pares[static_cast<size_t>(i)]);
  f.Distancia16 = LeerIntervalo(c.pares[5]);
  f.SumaDistancias = LeerIntervalo(c.suma);
  f.DistanciasOrdenadas = c.ordenadas ? 1 : 0;
  return {};
}

Resultado<void> GuardarSumas(EstadoFiltros& f, const std::array<CajasIntervalo, 10>& c, int K) {
  for (const auto& caja : c) {
    if (Blanca(caja.minimo) || Blanca(caja.maximo))
      return Fallo{"ERROR: No se permiten valores nulos en los intervalos"};
    const Intervalo iv = LeerIntervalo(caja);
    if (!iv.Definido()) continue;
    if (K == 6) {
      if (iv.minimo <= 20) return Fallo{"ERROR: La suma mínima de los intervalos activados(<>0) debe ser mayor que 21"};
      if (iv.maximo >= 280)
        return Fallo{"ERROR: La suma máxima de los intervalos activados(<>0) debe ser menor que 279"};
    }
    if (iv.maximo < iv.minimo)
      return Fallo{"ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima"};
  }
  for (size_t i = 0; i < c.size(); ++i) f.IntervalosSumas[i + 1] = LeerIntervalo(c[i]);
  return {};
}

Resultado<void> GuardarTerminaciones(EstadoFiltros& f, const CajasIntervalo& suma,
                                     const std::array<uint8_t, 11>& figuras) {
  if (Blanca(suma.minimo)) return Fallo{"ERROR: el valor de la suma de terminaciones mínima esta en blanco"};
  if (Blanca(suma.maximo)) return Fallo{"ERROR: el valor de la suma de terminaciones máxima esta en blanco"};
  const int minimo = std::min(*ValorCaja(suma.minimo), 255);
  const int maximo = std::min(*ValorCaja(suma.maximo), 255);
  if (maximo < minimo) return Fallo{"ERROR: la suma de terminaciones máxima debe ser mayor que la mínima"};
  f.FigurasTerminaciones = figuras;
  f.SumaTerminacionesMinima = static_cast<uint8_t>(minimo);
  f.SumaTerminacionesMaxima = static_cast<uint8_t>(maximo);
  return {};
}

Resultado<void> GuardarSumasPorTrios(EstadoFiltros& f, const std::array<CajasIntervalo, 5>& t1,
                                     const std::array<CajasIntervalo, 5>& t2) {
  for (size_t i = 0; i < 5; ++i) {
    for (int conjunto = 0; conjunto < 2; ++conjunto) {
      const CajasIntervalo& c = conjunto == 0 ? t1[i] : t2[i];
      const char* cola = conjunto == 0 ? " (Tres primeros números)" : " (Tres últimos números)";
      if (Blanca(c.minimo) || Blanca(c.maximo))
        return Fallo{std::string("ERROR: No se permiten valores nulos en los intervalos") + cola};
      const Intervalo iv = LeerIntervalo(c);
      if (iv.Definido() && iv.maximo < iv.minimo)
        return Fallo{std::string("ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima") + cola};
    }
  }
  for (size_t i = 0; i < 5; ++i) {
    f.IntervalosT1[i + 1] = LeerIntervalo(t1[i]);
    f.IntervalosT2[i + 1] = LeerIntervalo(t2[i]);
  }
  return {};
}

Resultado<void> ValidarGruposNumeros(const EstadoFiltros& f, int K) {
  const int k = std::clamp(K, 0, 12);
  for (int g = 1; g <= kGruposNumeros; ++g) {
    const auto& nums = f.GrupoNumeros[g];
    const bool conNumeros = std::any_of(nums.begin() + 1, nums.end(), [](uint8_t v) { return v != 0; });
    const bool conAciertos = HayCuenta(f.GrupoAciertos[g].data(), 0, k);
    if (conNumeros && !conAciertos) return Fallo{"ERROR en GRUPO" + Numero(g) + " : Debe rellenar al menos un acierto"};
    if (!conNumeros && conAciertos)
      return Fallo{"ERROR en GRUPO" + Numero(g) + " : No ha marcado ningún número y hay aciertos seleccionados"};
  }
  return {};
}

Resultado<void> ValidarGruposRelacionados(const EstadoFiltros& f, int K) {
  const int k = std::clamp(K, 0, 12);
  for (int g = 1; g <= kGruposRelacionados; ++g) {
    int S = 0, C = 0;
    for (int s = 1; s <= 6; ++s) {
      const auto& fila = f.SubgrupoNumeros[FilaRelacionados(g, s)];
      if (std::any_of(fila.begin() + 1, fila.end(), [](uint8_t v) { return v != 0; })) ++S;
      if (HayCuenta(f.AciertosBloque[FilaRelacionados(g, s)].data(), 0, k)) ++C;
    }
    if (C > S)
      return Fallo{"ERROR en GRUPO" + Numero(g) + " : " + "No puede haber más condiciones que subgrupos activados"};
    if (S > 0 && C == 0)
      return Fallo{"ERROR en GRUPO" + Numero(g) + " : " +
                   "Si activa un subgrupo, debe de haber al menos una condición marcada"};
  }
  return {};
}

void CompactarGruposRelacionados(EstadoFiltros& f) {
  for (int g = 1; g <= kGruposRelacionados; ++g) {
    std::array<std::array<uint8_t, 91>, 6> activos{};
    int S = 0;
    for (int s = 1; s <= 6; ++s) {
      const auto& fila = f.SubgrupoNumeros[FilaRelacionados(g, s)];
      if (std::any_of(fila.begin() + 1, fila.end(), [](uint8_t v) { return v != 0; }))
        activos[static_cast<size_t>(S++)] = fila;
    }
    for (int s = 1; s <= 6; ++s)
      f.SubgrupoNumeros[FilaRelacionados(g, s)] =
          s <= S ? activos[static_cast<size_t>(s - 1)] : std::array<uint8_t, 91>{};
  }
}

std::vector<std::string> TextosClasesHomologos() {
  static const char* const kNombres[9] = {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
  std::vector<std::string> r;
  for (int c = 1; c <= 9; ++c) {
    std::string nombre = std::string("\"Del ") + kNombres[c - 1] + "\"";
    // Dos puntos alineados en la columna 13 (como mínimo un blanco antes).
    nombre += std::string(nombre.size() < 12 ? 12 - nombre.size() : 1, ' ');
    std::vector<int> nums;
    for (int n = c; n <= 49; n += 9) nums.push_back(n);
    std::string lista;
    for (size_t i = 0; i < nums.size(); ++i) {
      if (i > 0) lista += i + 1 == nums.size() ? " y " : ",";
      lista += std::to_string(nums[i]);
    }
    r.push_back(nombre + ": " + lista);
  }
  return r;
}

std::string LineaApuestaGrupo(const GrupoDeApuestas& g, int k) {
  if (k < 1 || k > g.NumApuestas()) return {};
  const size_t i = static_cast<size_t>(k - 1);
  char linea[64];
  const auto& a = g.apuestas[i];
  std::snprintf(linea, sizeof linea, "%5d. %02u%02u%02u%02u%02u%02u    %u-%u", k, a[0] % 100u, a[1] % 100u, a[2] % 100u,
                a[3] % 100u, a[4] % 100u, a[5] % 100u,
                i < g.aciertosMinimoApuesta.size() ? g.aciertosMinimoApuesta[i] : 0u,
                i < g.aciertosMaximoApuesta.size() ? g.aciertosMaximoApuesta[i] : 6u);
  return linea;
}

Resultado<void> ModificarMargenApuestas(GrupoDeApuestas& g, int primera, int ultima, int minimo, int maximo) {
  if (g.NumApuestas() == 0) return Fallo{kNingunFicheroCargado, kFalloSinFichero};
  if (maximo < minimo) return Fallo{"ERROR: El número de aciertos mínimo de la Apuesta ha de ser menor que el máximo"};
  if (ultima < primera)
    return Fallo{"ERROR: El número mínimo de Apuestas a modificar no puede ser mayor que el máximo"};
  const int n = g.NumApuestas();
  g.aciertosMinimoApuesta.resize(static_cast<size_t>(n), 0);
  g.aciertosMaximoApuesta.resize(static_cast<size_t>(n), 6);
  for (int k = std::max(primera, 1); k <= std::min(ultima, n); ++k) {
    g.aciertosMinimoApuesta[static_cast<size_t>(k - 1)] = static_cast<uint8_t>(std::clamp(minimo, 0, 6));
    g.aciertosMaximoApuesta[static_cast<size_t>(k - 1)] = static_cast<uint8_t>(std::clamp(maximo, 0, 6));
  }
  return {};
}

Resultado<void> ValidarGruposApuestas(const EstadoFiltros& f) {
  for (int g = 1; g <= kGruposApuestas; ++g) {
    const auto& grupo = f.GruposApuestas[g];
    if (grupo.aciertosMaximo < grupo.aciertosMinimo)
      return Fallo{"ERROR GRUPO " + Numero(g) + ": El número de aciertos mínimo ha de ser menor que el máximo"};
    if (grupo.aciertosMaximo > grupo.NumApuestas())
      return Fallo{"ERROR GRUPO " + Numero(g) +
                   ": El número de aciertos máximo es mayor que el número Total de Apuestas cargadas (Hay " +
                   Numero(grupo.NumApuestas()) + " cargadas)"};
  }
  return {};
}

int GrupoApuestasSinCargar(const EstadoFiltros& f) {
  for (int g = 1; g <= kGruposApuestas; ++g)
    if (!Recortar(f.GruposApuestas[g].nombreFichero).empty() && f.GruposApuestas[g].NumApuestas() == 0) return g;
  return 0;
}

std::string AvisoGrupoApuestasSinCargar(int grupo) {
  return "AVISO GRUPO " + Numero(grupo) +
         ": Las Apuestas NO se han cargado, tiene que cargar manualmente el fichero.\nEl filtro será desactivado si "
         "no lo hace.";
}

Resultado<void> GuardarPaginaValoraciones(EstadoFiltros& f, int pagina, const std::array<int16_t, 50>& valoraciones,
                                          const std::array<CajasIntervalo, 5>& intervalos) {
  if (pagina < 1 || pagina > kGruposValoraciones) return {};
  const std::string cabeza = "ERROR en GRUPO " + Numero(pagina);
  std::array<Intervalo, 5> iv{};
  for (size_t i = 1; i <= 4; ++i) {
    if (Blanca(intervalos[i].minimo) || Blanca(intervalos[i].maximo))
      return Fallo{cabeza + ": No se permiten valores nulos"};
    iv[i] = LeerIntervalo(intervalos[i]);
    if (iv[i].Definido() && iv[i].maximo < iv[i].minimo)
      return Fallo{cabeza + ": El valor mínimo de un intervalo no puede ser mayor que el valor máximo"};
  }
  const bool hayIntervalo = std::any_of(iv.begin() + 1, iv.end(), [](const Intervalo& i) { return i.Definido(); });
  const bool hayValoracion =
      std::any_of(valoraciones.begin() + 1, valoraciones.end(), [](int16_t v) { return v != 0; });
  if (hayIntervalo && !hayValoracion)
    return Fallo{cabeza + ": Hay intervalos activos y no ha seleccionado ninguna valoración en los números"};
  if (hayValoracion && !hayIntervalo)
    return Fallo{cabeza + ": Hay seleccionadas valoraciones de números y no ha activado ningún intervalo"};
  f.Valoraciones[static_cast<size_t>(pagina)] = valoraciones;
  f.Valoraciones[static_cast<size_t>(pagina)][0] = 0;
  f.IntervalosValoraciones[static_cast<size_t>(pagina)] = iv;
  return {};
}

std::string TextoPorcentajes(const std::array<int16_t, 50>& valoraciones) {
  std::string r;
  for (int n = 1; n <= 49; ++n) {
    if (n > 1) r += ' ';
    r += std::to_string(valoraciones[static_cast<size_t>(n)]);
  }
  return r + "\r\n";
}

bool LeerPorcentajes(std::string_view texto, std::array<int16_t, 50>& valoraciones) {
  const auto lineas = PartirLineas(texto);
  if (lineas.empty()) return false;
  const std::string_view linea = lineas.front();
  bool correcto = true;
  int n = 0;
  size_t i = 0;
  while (i < linea.size() && n < 49) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
    if (i >= linea.size()) break;
    size_t fin = i;
    while (fin < linea.size() && linea[fin] != ' ' && linea[fin] != '\t') ++fin;
    const std::string_view campo = linea.substr(i, fin - i);
    i = fin;
    ++n;
    const int64_t v = LeerCifras(campo, 3).ValorO(-1);
    if (v < 0 || v > 100) {
      correcto = false;
      continue;
    }
    if (v != 0) valoraciones[static_cast<size_t>(n)] = static_cast<int16_t>(v);
  }
  return correcto && n == 49;
}

std::string ForzarExtension(std::string_view ruta, std::string_view extension) {
  std::string r(ruta);
  const size_t barra = r.find_last_of("/\\");
  const size_t inicioNombre = barra == std::string::npos ? 0 : barra + 1;
  const size_t punto = r.find_last_of('.');
  if (punto != std::string::npos && punto >= inicioNombre && r.size() - punto <= 6) r.erase(punto);
  return r + std::string(extension);
}

}  // namespace combiplan
