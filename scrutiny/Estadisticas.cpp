#include "scrutiny/Estadisticas.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/EspacioTrabajo.h"
#include "services/Errores.h"
#include "services/Formato.h"
#include "services/Texto.h"

namespace combiplan {
namespace {

constexpr const char* kFin = "\r\n";

std::string EnLinea(int64_t linea) { return " (línea " + std::to_string(linea) + ")"; }

// Entero sin signo de un campo, dentro de [minimo, maximo].
int Campo(std::string_view s, int minimo, int maximo, const char* que, int64_t linea) {
  if (s.empty() || s.size() > 9) throw ErrorCombiplan(std::string(que) + " no válido" + EnLinea(linea));
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') throw ErrorCombiplan("No coinciden los tipos en " + std::string(que) + EnLinea(linea));
    v = v * 10 + (c - '0');
  }
  if (v < minimo || v > maximo)
    throw ErrorCombiplan(std::string(que) + " fuera del intervalo " + std::to_string(minimo) + "-" +
                         std::to_string(maximo) + EnLinea(linea));
  return v;
}

// Parte `s` en `sep` en como mucho `maximo` trozos; devuelve cuántos hay (maximo + 1 si sobran).
size_t Trocear(std::string_view s, char sep, std::string_view* trozos, size_t maximo) {
  size_t n = 0;
  for (;;) {
    const size_t p = s.find(sep);
    if (n == maximo) return maximo + 1;
    trozos[n++] = s.substr(0, p);
    if (p == std::string_view::npos) return n;
    s.remove_prefix(p + 1);
  }
}

std::string_view SinBlancosAlFinal(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Caracteres de una línea: los de UTF-8 si lo es, si no uno por byte (Windows-1252).
size_t Caracteres(std::string_view linea) { return EsUtf8Valido(linea) ? LongitudCaracteres(linea) : linea.size(); }

std::string Fmt(const char* formato, int v) {
  char b[32];
  std::snprintf(b, sizeof b, formato, v);
  return b;
}

// Lee un sorteo de una línea de 25 caracteres o más; lanza con la causa y el número de línea.
SorteoHistorico LineaSorteo(std::string_view linea, int64_t n) {
  std::string_view campos[4];
  const size_t c = Trocear(linea, ' ', campos, 4);
  if (c < 4) throw ErrorCombiplan("Faltan campos" + EnLinea(n));
  if (c > 4) throw ErrorCombiplan("Sobran campos: un sorteo tiene cuatro" + EnLinea(n));
  std::string_view numeros[6];
  const size_t k = Trocear(campos[0], ',', numeros, 6);
  if (k != 6)
    throw ErrorCombiplan(std::string(k < 6 ? "Faltan" : "Sobran") + " números: un sorteo tiene seis" + EnLinea(n));
  SorteoHistorico s;
  std::array<bool, 50> visto{};
  for (size_t i = 0; i < 6; ++i) {
    const int x = Campo(numeros[i], 1, 49, "Número", n);
    if (visto[static_cast<size_t>(x)]) throw ErrorCombiplan("Número " + Fmt("%02d", x) + " repetido" + EnLinea(n));
    visto[static_cast<size_t>(x)] = true;
    s.numeros[i] = static_cast<uint8_t>(x);
  }
  s.temporada = static_cast<int16_t>(Campo(campos[1], 0, 32767, "Temporada", n));
  s.sorteo = static_cast<uint8_t>(Campo(campos[2], 0, 255, "Sorteo", n));
  s.dia = IgualesSinMayusculas(campos[3], "J") ? 1 : 2;
  return s;
}

Resultado<CargaSorteos> LeerSorteosDe(LectorLineas& lector, uint64_t bytes,
                                      const std::function<void(int32_t)>& progreso) {
  CargaSorteos c;
  bool deApuestas = false;
  c.sorteos.reserve(static_cast<size_t>(bytes / 27 + 2));
  bool primera = true;  // primera línea con algo
  try {
    std::string_view linea;
    while (lector.Siguiente(linea)) {
      const int64_t n = lector.Numero();
      if (lector.Larga())
        throw ErrorCombiplan("La línea " + std::to_string(n) + " pasa de " + std::to_string(kMaxLongitudLineaSorteo) +
                             " caracteres: no es un sorteo");
      linea = SinBlancosAlFinal(linea);
      if (primera && !Recortar(linea).empty()) {
        primera = false;
        if (FormatoDeLineaSorteos(linea) == FormatoSorteos::Apuestas) {
          deApuestas = true;
          throw ErrorCombiplan(kErrorFicheroDeApuestas);
        }
      }
      if (Caracteres(linea) < 25) continue;
      const SorteoHistorico s = LineaSorteo(linea, n);
      if (c.sorteos.empty()) {
        c.primeraTemporada = s.temporada;
        c.primerSorteo = s.sorteo;
      }
      c.ultimaTemporada = s.temporada;
      c.ultimoSorteo = s.sorteo;
      c.sorteos.push_back(s);
      if (progreso && c.sorteos.size() % kCadenciaProgresoSorteos == 0)
        progreso(static_cast<int32_t>(c.sorteos.size()));
    }
    if (lector.Fallo()) throw ErrorCombiplan("Error de lectura del fichero");
  } catch (const std::exception& e) {
    return Fallo{e.what(), deApuestas ? kFalloSorteosSonApuestas : 0};
  }
  c.sorteos.shrink_to_fit();
  return c;
}

}  // namespace

FormatoSorteos FormatoDeLineaSorteos(std::string_view linea) {
  const std::string t = Recortar(linea);
  if (t.empty()) return FormatoSorteos::Vacia;
  // "01,02,03,04,05,06 2007 1 J": números con comas y, tras un blanco, algo más.
  const size_t blanco = t.find(' ');
  if (blanco != std::string::npos && t.substr(0, blanco).find(',') != std::string::npos)
    return FormatoSorteos::ConFechas;
  // Una apuesta: solo cifras y separadores de la importación de apuestas, con seis números o más (o las
  // doce cifras seguidas del formato fijo).
  if (t.find_first_not_of("0123456789 \t,-*+") != std::string::npos) return FormatoSorteos::Otra;
  int numeros = 0;
  size_t cifras = 0, maxCifras = 0;
  for (char ch : t + " ") {
    if (ch >= '0' && ch <= '9') {
      ++cifras;
      continue;
    }
    if (cifras > 0) ++numeros;
    maxCifras = std::max(maxCifras, cifras);
    cifras = 0;
  }
  return numeros >= 6 || maxCifras >= 12 ? FormatoSorteos::Apuestas : FormatoSorteos::Otra;
}

FormatoSorteos FormatoFicheroSorteos(const std::string& ruta) {
  LectorLineas lector(RutaDesdeUtf8(ruta), kMaxLongitudLineaSorteo);
  std::string_view linea;
  while (lector.Siguiente(linea)) {
    if (lector.Larga()) return FormatoSorteos::Otra;
    const FormatoSorteos f = FormatoDeLineaSorteos(linea);
    if (f != FormatoSorteos::Vacia) return f;
  }
  return FormatoSorteos::Vacia;
}

std::string MensajeCargaSorteos(const Resultado<CargaSorteos>& carga) {
  if (!carga) return std::string(kErrorImportarFichero) + " (" + carga.Causa() + ")";
  if (carga->sorteos.empty()) return std::string("AVISO: Se han importado 0 apuestas.") + "\n" + kFormatoSorteos;
  return "";
}

Resultado<CargaSorteos> LeerSorteos(std::string_view texto, const std::function<void(int32_t)>& progreso) {
  LectorLineas lector(LectorLineas::EnMemoria{texto}, kMaxLongitudLineaSorteo);
  return LeerSorteosDe(lector, texto.size(), progreso);
}

Resultado<CargaSorteos> CargarFicheroSorteos(const std::string& ruta, const std::function<void(int32_t)>& progreso) {
  const auto camino = RutaDesdeUtf8(ruta);
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(camino, ec);
  LectorLineas lector(camino, kMaxLongitudLineaSorteo);
  if (!lector.Abierto() || ec || bytes > kMaxBytesSorteos) return Fallo{"No se puede leer el fichero " + ruta};
  return LeerSorteosDe(lector, bytes, progreso);
}

std::vector<SorteoHistorico> SorteosDesdeApuestas(const MatrizApuestas& apuestas, int32_t n) {
  std::vector<SorteoHistorico> r;
  if (apuestas.K() < 6) return r;
  r.reserve(static_cast<size_t>(std::max(n, 0)));
  for (int32_t b = 1; b <= n && b <= apuestas.NumApuestas(); ++b) {
    SorteoHistorico s;
    std::copy(apuestas.Apuesta(b), apuestas.Apuesta(b) + 6, s.numeros.begin());
    s.temporada = 1985;
    s.sorteo = 1;
    s.dia = 0;
    r.push_back(s);
  }
  return r;
}

const char* NombreEstadistica(int dato) {
  static const char* const n[] = {"Números",         "Bajos y Altos", "Decenas", "Distancias",
                                  "Pares e Impares", "Seguidos",      "Sumas",   "Terminaciones"};
  return dato >= 0 && dato < kNumEstadisticas ? n[dato] : "";
}

const char* CabeceraEstadistica(int dato) {
  static const char* const c[] = {"Número     Apariciones",
                                  "Bajos  Altos          Apariciones",
                                  "Decena            Apariciones",
                                  "Distancias      Veces",
                                  "Pares    Impares       Apariciones",
                                  "Seguidos     Apariciones",
                                  "Sumas                 Apariciones",
                                  "Terminados en         Apariciones"};
  return dato >= 0 && dato < kNumEstadisticas ? c[dato] : "";
}

std::string ResultadoEstadistica::Texto() const {
  std::string t;
  for (size_t i = 0; i < lineas.size(); ++i) {
    t += lineas[i];
    if (!(ultimaSinFin && i + 1 == lineas.size())) t += kFin;
  }
  return t;
}

ResultadoEstadistica CalcularEstadistica(const std::vector<SorteoHistorico>& sorteos, const ConsultaSorteos& consulta,
                                         int dato) {
  ResultadoEstadistica r;
  r.dato = dato;
  std::array<int64_t, 300> cuenta{};  // índice según la estadística
  for (const SorteoHistorico& s : sorteos) {
    if (!consulta.Cuenta(s)) continue;
    ++r.consultados;
    const auto& n = s.numeros;
    switch (dato) {
      case 0:
        for (uint8_t x : n) ++cuenta[x];
        break;
      case 1: {
        int altos = 0;
        for (uint8_t x : n) altos += x > 24 ? 1 : 0;
        ++cuenta[static_cast<size_t>(altos)];
        break;
      }
      case 2:
        for (uint8_t x : n)
          if (x >= 1 && x <= 49) ++cuenta[static_cast<size_t>(x / 10)];
        break;
      case 3:
        for (size_t i = 1; i < 6; ++i) {
          const int d = n[i] - n[i - 1];
          if (d >= 1 && d <= 44) ++cuenta[static_cast<size_t>(d)];
        }
        break;
      case 4: {
        int pares = 0;
        for (uint8_t x : n) pares += x % 2 == 0 ? 1 : 0;
        ++cuenta[static_cast<size_t>(pares)];
        break;
      }
      case 5: {
        int mejor = 1, racha = 1;
        for (size_t i = 1; i < 6; ++i) {
          racha = n[i] == n[i - 1] + 1 ? racha + 1 : 1;
          mejor = std::max(mejor, racha);
        }
        ++cuenta[static_cast<size_t>(mejor)];
        break;
      }
      case 6: {
        int suma = 0;
        for (uint8_t x : n) suma += x;
        if (suma < static_cast<int>(cuenta.size())) ++cuenta[static_cast<size_t>(suma)];
        break;
      }
      case 7:
        for (uint8_t x : n)
          if (x >= 1 && x <= 49) ++cuenta[static_cast<size_t>(x % 10)];
        break;
      default: break;
    }
  }
  auto linea = [&](std::string texto, const std::string& etiqueta, int64_t valor, bool mostrar = true) {
    if (mostrar) r.lineas.push_back(std::move(texto));
    r.barras.emplace_back(etiqueta, valor);
  };
  switch (dato) {
    case 0:
      for (int x = 1; x <= 49; ++x)
        linea(Fmt("%02d", x) + " ---> " + std::to_string(cuenta[x]), Fmt("%02d", x), cuenta[x], cuenta[x] > 0);
      break;
    case 1:
      for (int a = 0; a <= 6; ++a)
        linea(std::to_string(6 - a) + "    " + std::to_string(a) + "  ---> " + std::to_string(cuenta[a]),
              std::to_string(6 - a) + "/" + std::to_string(a), cuenta[a]);
      break;
    case 2: {
      static const char* const d[] = {"01-09", "10-19", "20-29", "30-39", "40-49"};
      for (int i = 0; i < 5; ++i) linea(std::string(d[i]) + " ---> " + std::to_string(cuenta[i]), d[i], cuenta[i]);
      r.ultimaSinFin = true;
      break;
    }
    case 3:
      for (int d = 1; d <= 44; ++d)
        linea(Fmt("%-2d", d) + "  --->  " + std::to_string(cuenta[d]), std::to_string(d), cuenta[d]);
      break;
    case 4:
      for (int e = 6; e >= 0; --e)
        linea(std::to_string(e) + "     " + std::to_string(6 - e) + "  --->  " + std::to_string(cuenta[e]),
              std::to_string(e) + "/" + std::to_string(6 - e), cuenta[e]);
      break;
    case 5:
      for (int l = 1; l <= 6; ++l)
        linea(std::to_string(l) + "  --->  " + std::to_string(cuenta[l]), std::to_string(l), cuenta[l]);
      break;
    case 6:
      for (int b = 21; b <= 271; b += 10) {
        int64_t total = 0;
        for (int s = b; s <= b + 9; ++s) total += cuenta[s];
        const std::string bloque = Fmt("%03d", b) + "-" + Fmt("%03d", b + 9);
        linea(bloque + " ---> " + std::to_string(total), Fmt("%03d", b), total, total > 0);
      }
      break;
    case 7:
      for (int t = 0; t <= 9; ++t)
        linea("   " + std::to_string(t) + "    --->   " + std::to_string(cuenta[t]), std::to_string(t), cuenta[t]);
      break;
    default: break;
  }
  return r;
}

std::string InformeTabuladoEstadisticas(const std::vector<SorteoHistorico>& sorteos, const ConsultaSorteos& consulta,
                                        const std::string& fichero) {
  std::string t = "ESTADISTICAS DE SORTEOS\r\n\r\n";
  t += "Fichero              : " + fichero + kFin;
  t += "Temporadas           : " + std::to_string(consulta.temporadaDesde) + " - " +
       std::to_string(consulta.temporadaHasta) + kFin;
  t += "Sorteos              : " + std::to_string(consulta.sorteoDesde) + " - " + std::to_string(consulta.sorteoHasta) +
       kFin;
  static const char* const dias[] = {"Todos", "Jueves", "Sábado"};
  t += std::string("Día                  : ") + dias[std::clamp(consulta.dia, 0, 2)] + kFin;
  for (int d = 0; d < kNumEstadisticas; ++d) {
    const ResultadoEstadistica r = CalcularEstadistica(sorteos, consulta, d);
    if (d == 0) t += "Sorteos consultados  : " + FormatoCantidad(r.consultados) + kFin;
    t += std::string(kFin) + "==== " + NombreEstadistica(d) + " ====" + kFin;
    t += std::string(CabeceraEstadistica(d)) + kFin;
    for (const auto& l : r.lineas) t += l + kFin;
  }
  return t;
}

std::unique_ptr<EspacioTrabajo> EspacioImportacion(const EspacioTrabajo& et, int maximo) {
  auto e = std::make_unique<EspacioTrabajo>();
  e->Carpetas = et.Carpetas;
  e->Principal.idioma = et.Principal.idioma;
  e->NumeroMaximo = static_cast<int16_t>(std::clamp(maximo, 1, 90));
  return e;
}

}  // namespace combiplan
