#include "scrutiny/MultiEscrutinio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/EspacioTrabajo.h"
#include "files/ImportarApuestas.h"
#include "scrutiny/Escrutinio.h"
#include "scrutiny/Estadisticas.h"
#include "services/Enteros.h"
#include "services/Formato.h"
#include "services/Servicios.h"

#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define COMBIPLAN_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define COMBIPLAN_CLONES
#endif

namespace combiplan {
namespace {

constexpr const char* kFin = "\r\n";

// Apuestas con al menos `umbral` aciertos contra la máscara q: sus índices (desde 0) en `indices`.
COMBIPLAN_CLONES int32_t Barrer(const uint64_t* m, int32_t n, uint64_t q, int umbral, int32_t* indices) {
  int32_t c = 0;
  for (int32_t i = 0; i < n; ++i) {
    indices[c] = i;
    c += __builtin_popcountll(m[i] & q) >= umbral ? 1 : 0;
  }
  return c;
}

COMBIPLAN_CLONES int32_t Barrer2(const uint64_t* m, const uint64_t* a, int32_t n, uint64_t q, uint64_t qa, int umbral,
                                 int32_t* indices) {
  int32_t c = 0;
  for (int32_t i = 0; i < n; ++i) {
    indices[c] = i;
    c += __builtin_popcountll(m[i] & q) + __builtin_popcountll(a[i] & qa) >= umbral ? 1 : 0;
  }
  return c;
}

std::string DosCifras(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

std::string TextoCombinacion(const uint8_t* c, int k) {
  std::string t;
  for (int i = 0; i < k; ++i) t += (i ? " " : "") + DosCifras(c[i]);
  return t;
}

// El sorteo a es mejor que b: más apuestas en la categoría más alta, y así hacia abajo.
bool Mejor(const std::array<int32_t, kCategoriasMulti>& a, const std::array<int32_t, kCategoriasMulti>& b) {
  return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end());
}

void EscrutarFichero(const FicheroApuestas& f, const ReferenciaEscrutinio& ref, const OpcionesMultiEscrutinio& op,
                     ResultadoMultiFichero& r, std::atomic<int64_t>* hechas) {
  r = ResultadoMultiFichero{};
  r.apuestas = f.importado ? f.n : 0;
  const int32_t n = r.apuestas;
  const int kb = std::min(op.K, f.apuestas.K());
  std::vector<uint64_t> bajos(static_cast<size_t>(n)), altos;
  bool hayAltos = false;
  for (int32_t b = 0; b < n; ++b) {
    const uint8_t* a = f.apuestas.Apuesta(b + 1);
    for (int i = 0; i < kb; ++i) hayAltos |= a[i] >= 64;
  }
  if (hayAltos) altos.assign(static_cast<size_t>(n), 0);
  for (int32_t b = 0; b < n; ++b) {
    const MascaraNumeros m = MascaraDe(f.apuestas.Apuesta(b + 1), kb);
    bajos[static_cast<size_t>(b)] = m.bajos;
    if (hayAltos) altos[static_cast<size_t>(b)] = m.altos;
  }
  const int tope = AciertosTope(op.K, ref.combinaciones.K());
  const int umbral = std::max(1, tope - (kCategoriasMulti - 1));
  std::vector<int32_t> indices(static_cast<size_t>(n) + 1);
  int64_t listadas = 0;
  for (int32_t d = 1; d <= ref.n; ++d) {
    if (op.detener && op.detener->load(std::memory_order_relaxed)) return;
    const MascaraNumeros q = MascaraDe(ref.combinaciones.Apuesta(d), ref.combinaciones.K());
    const int32_t c = hayAltos ? Barrer2(bajos.data(), altos.data(), n, q.bajos, q.altos, umbral, indices.data())
                               : Barrer(bajos.data(), n, q.bajos, umbral, indices.data());
    if (hechas) hechas->fetch_add(n, std::memory_order_relaxed);
    if (c == 0) continue;
    SorteoConPremio s;
    s.sorteo = d;
    for (int32_t j = 0; j < c; ++j) {
      const int32_t i = indices[static_cast<size_t>(j)];
      int h = __builtin_popcountll(bajos[static_cast<size_t>(i)] & q.bajos);
      if (hayAltos) h += __builtin_popcountll(altos[static_cast<size_t>(i)] & q.altos);
      h = std::min(h, tope);
      ++s.cuentas[static_cast<size_t>(tope - h)];
      if (op.detallado) {
        if (listadas < kMaxPremiadasListadas) {
          s.premiadas.emplace_back(i + 1, static_cast<uint8_t>(h));
          ++listadas;
        } else {
          ++r.premiadasSinListar;
        }
      }
    }
    for (size_t k = 0; k < kCategoriasMulti; ++k) r.totales[k] += s.cuentas[k];
    if (r.mejorSorteo == 0 || Mejor(s.cuentas, r.cuentasMejor)) {
      r.mejorSorteo = d;
      r.cuentasMejor = s.cuentas;
    }
    if (op.detallado) r.detalle.push_back(std::move(s));
  }
  r.completo = true;
}

}  // namespace

int AciertosTope(int K, int numerosReferencia) { return std::max(1, std::min(K, numerosReferencia)); }

bool EscrutarMultiple(const std::vector<FicheroApuestas>& ficheros, const ReferenciaEscrutinio& referencia,
                      const OpcionesMultiEscrutinio& opciones, std::vector<ResultadoMultiFichero>& resultados,
                      std::atomic<int64_t>* apuestasHechas) {
  resultados.assign(ficheros.size(), ResultadoMultiFichero{});
  std::atomic<size_t> siguiente{0};
  auto trabajar = [&] {
    for (;;) {
      const size_t i = siguiente.fetch_add(1);
      if (i >= ficheros.size()) return;
      if (opciones.detener && opciones.detener->load()) return;
      EscrutarFichero(ficheros[i], referencia, opciones, resultados[i], apuestasHechas);
    }
  };
  int hilos = opciones.hilos > 0 ? opciones.hilos : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  hilos = std::clamp(hilos, 1, std::max(1, static_cast<int>(ficheros.size())));
  std::atomic<int> activos{hilos};
  std::vector<std::thread> trabajadores;
  try {
    for (int h = 0; h < hilos; ++h)
      trabajadores.emplace_back([&] {
        trabajar();
        activos.fetch_sub(1);
      });
  } catch (...) {
    // Sin hilos nuevos: los que falten se hacen aquí.
    activos.fetch_sub(hilos - static_cast<int>(trabajadores.size()));
    if (trabajadores.empty()) {
      activos.fetch_add(1);
      trabajar();
      activos.fetch_sub(1);
    }
  }
  while (activos.load() > 0) {
    if (opciones.esperando) opciones.esperando();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (auto& t : trabajadores) t.join();
  const bool detenido = opciones.detener && opciones.detener->load();
  if (detenido) resultados.clear();  // una parada no deja resultados a medias
  return !detenido;
}

std::string InformeMultiEscrutinio(const std::vector<FicheroApuestas>& ficheros, const ReferenciaEscrutinio& referencia,
                                   const std::vector<ResultadoMultiFichero>& resultados, int K, bool detallado) {
  const int tope = AciertosTope(K, referencia.combinaciones.K());
  const int categorias = std::min(kCategoriasMulti, tope);
  auto etiqueta = [&](int c) {
    char b[24];
    std::snprintf(b, sizeof b, "De %-2d", tope - c);
    return std::string(b);
  };
  std::string t = detallado ? "MULTIESCRUTINIO - DETALLADO" : "MULTIESCRUTINIO - RESUMEN DE PREMIOS";
  t += kFin;
  t += kFin;
  if (referencia.apuestaSencilla)
    t += "Contra apuesta sencilla  : " + referencia.nombre + kFin;
  else
    t += "Contra fichero de sorteos: " + referencia.nombre + " (" + FormatoCantidad(referencia.n) + " sorteos)" + kFin;
  t += "Números por apuesta (K)  : " + std::to_string(K) + kFin;
  t += "Ficheros escrutados      : " + FormatoCantidad(static_cast<double>(ficheros.size())) + kFin;
  std::array<int64_t, kCategoriasMulti> total{};
  int64_t apuestasTotal = 0;
  for (size_t i = 0; i < ficheros.size() && i < resultados.size(); ++i) {
    const auto& f = ficheros[i];
    const auto& r = resultados[i];
    t += kFin;
    t += "Fichero: " + f.ruta + kFin;
    if (!f.importado) {
      t += "  Fichero no importado" + std::string(kFin);
      continue;
    }
    apuestasTotal += r.apuestas;
    t += "  Apuestas      : " + FormatoCantidad(r.apuestas) + kFin;
    for (int c = 0; c < categorias; ++c) {
      t += "  " + etiqueta(c) + "         : " +
           FormatoCantidad(static_cast<double>(r.totales[static_cast<size_t>(c)])) + kFin;
      total[static_cast<size_t>(c)] += r.totales[static_cast<size_t>(c)];
    }
    if (!referencia.apuestaSencilla) {
      if (r.mejorSorteo == 0) {
        t += "  Mejor sorteo  : ninguno con premio" + std::string(kFin);
      } else {
        t += "  Mejor sorteo  : nº " + std::to_string(r.mejorSorteo) + " (" +
             TextoCombinacion(referencia.combinaciones.Apuesta(r.mejorSorteo), referencia.combinaciones.K()) + ")";
        for (int c = 0; c < categorias; ++c)
          t += "  " + etiqueta(c) + ": " + FormatoCantidad(r.cuentasMejor[static_cast<size_t>(c)]);
        t += kFin;
      }
    }
    if (detallado) {
      const int kb = std::min(K, f.apuestas.K());
      for (const auto& s : r.detalle) {
        t += "  Sorteo nº " + std::to_string(s.sorteo) + ": " +
             TextoCombinacion(referencia.combinaciones.Apuesta(s.sorteo), referencia.combinaciones.K()) + kFin;
        t += "   ";
        for (int c = 0; c < categorias; ++c)
          t += " " + etiqueta(c) + ": " + FormatoCantidad(s.cuentas[static_cast<size_t>(c)]);
        t += kFin;
        for (const auto& [apuesta, aciertos] : s.premiadas) {
          char cab[48];
          std::snprintf(cab, sizeof cab, "    Apuesta %9d: ", apuesta);
          t += cab + TextoCombinacion(f.apuestas.Apuesta(apuesta), kb) + "  (" + std::to_string(aciertos) +
               " aciertos)" + kFin;
        }
      }
      if (r.premiadasSinListar > 0)
        t += "  (" + FormatoCantidad(static_cast<double>(r.premiadasSinListar)) +
             " apuestas premiadas más, contadas pero no listadas)" + kFin;
    }
  }
  t += kFin;
  t += "TOTAL" + std::string(kFin);
  t += "  Apuestas      : " + FormatoCantidad(static_cast<double>(apuestasTotal)) + kFin;
  for (int c = 0; c < categorias; ++c)
    t +=
        "  " + etiqueta(c) + "         : " + FormatoCantidad(static_cast<double>(total[static_cast<size_t>(c)])) + kFin;
  return t;
}

Resultado<void> LeerApuestaSencilla(const std::string& texto, int K, int maximo, ReferenciaEscrutinio& ref) {
  std::vector<int> numeros;
  std::string campo;
  auto cerrar = [&]() -> bool {
    if (campo.empty()) return true;
    const auto v = LeerCifras(campo, 3);
    if (!v) return false;
    numeros.push_back(static_cast<int>(*v));
    campo.clear();
    return true;
  };
  for (char c : texto + " ") {
    if (c >= '0' && c <= '9') {
      campo += c;
    } else if (c == ' ' || c == ',' || c == '-' || c == '\t') {
      if (!cerrar()) break;
    } else {
      return Fallo{"La apuesta sencilla solo admite números separados por blancos, comas o guiones"};
    }
  }
  std::vector<int> orden = numeros;
  std::sort(orden.begin(), orden.end());
  const bool fuera = std::any_of(orden.begin(), orden.end(), [&](int n) { return n < 1 || n > maximo; });
  if (static_cast<int>(orden.size()) != K || fuera || std::adjacent_find(orden.begin(), orden.end()) != orden.end()) {
    return Fallo{"La apuesta sencilla ha de tener " + std::to_string(K) + " números distintos del 1 al " +
                 std::to_string(maximo)};
  }
  ref.combinaciones.Redimensionar(1, K);
  for (int i = 0; i < K; ++i) ref.combinaciones(1, i + 1) = static_cast<uint8_t>(orden[static_cast<size_t>(i)]);
  ref.n = 1;
  ref.apuestaSencilla = true;
  ref.nombre = TextoCombinacion(ref.combinaciones.Apuesta(1), K);
  return {};
}

int32_t CargarSorteosReferencia(EspacioTrabajo& et, IServicios& sv, const std::string& ruta, ReferenciaEscrutinio& ref,
                                const std::function<void(int32_t)>& progreso) {
  ref.combinaciones.Liberar();
  ref.n = 0;
  ref.apuestaSencilla = false;
  if (FormatoFicheroSorteos(ruta) != FormatoSorteos::ConFechas) {
    OpcionesImportacion op;
    op.K = 6;
    op.progreso = progreso;
    ref.n = ImportarApuestasASCII(et, sv, ruta, ref.combinaciones, op);
  } else {
    const auto carga = CargarFicheroSorteos(ruta, progreso);
    if (const std::string mensaje = MensajeCargaSorteos(carga); !mensaje.empty()) {
      sv.Mensaje(mensaje, carga ? IconoMensaje::Aviso : IconoMensaje::Error);
    } else {
      const CargaSorteos& c = *carga;
      const auto n = static_cast<int32_t>(c.sorteos.size());
      ref.combinaciones.Redimensionar(n, 6);
      for (int32_t i = 1; i <= n; ++i) {
        const auto& numeros = c.sorteos[static_cast<size_t>(i - 1)].numeros;
        uint8_t* d = ref.combinaciones.Apuesta(i);
        std::copy(numeros.begin(), numeros.end(), d);
        std::sort(d, d + 6);
        if (d[5] > et.NumeroMaximo) {
          sv.Mensaje(std::string(kErrorImportarFichero) + " ( Apuestas con números fuera del intervalo 1-" +
                         std::to_string(et.NumeroMaximo) + " (Apuesta " + std::to_string(i) + "))",
                     IconoMensaje::Error);
          ref.combinaciones.Liberar();
          return 0;
        }
      }
      ref.n = n;
    }
  }
  if (ref.n == 0) ref.combinaciones.Liberar();
  return ref.n;
}

}  // namespace combiplan
