#include "cli/Reducir.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "app/Calculo.h"
#include "cli/Consola.h"

namespace combiplan::cli {

namespace {

const char* kUsoReducir =
    "Uso: combiplan-cli reducir --numeros 3,7,12,18,22,30,31,40,45,49 --k 6 --nivel 1 --metodo optimus|fast\n"
    "       [--porcentaje P] [--apuestas N] [--exactas] [--ciclos N] [--aleatorio]\n"
    "       [--optimizar SEGUNDOS] [--iteraciones N]\n";

int Incorrecta(const std::string& motivo) {
  std::cerr << "Línea de órdenes incorrecta: " << TextoTerminal(motivo, false) << "\n" << kUsoReducir;
  return 2;
}

std::optional<long long> Entero(const std::string& s) {
  long long v = 0;
  const auto* fin = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), fin, v);
  if (ec != std::errc() || p != fin || s.empty()) return std::nullopt;
  return v;
}

struct Argumentos {
  std::vector<int> numeros;
  int K = -1, nivel = -1, metodo = -1;
  long long porcentaje = 100, apuestas = -1, ciclos = 0, optimizar = 0, iteraciones = 0;
  bool exactas = false, aleatorio = false;
};

std::optional<std::string> Leer(const std::vector<std::string>& a, Argumentos& r) {
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string& o = a[i];
    auto valor = [&]() -> std::optional<std::string> {
      if (i + 1 >= a.size()) return std::nullopt;
      return a[++i];
    };
    if (o == "--exactas") {
      r.exactas = true;
    } else if (o == "--aleatorio") {
      r.aleatorio = true;
    } else if (o == "--numeros" || o == "--k" || o == "--nivel" || o == "--metodo" || o == "--porcentaje" ||
               o == "--apuestas" || o == "--ciclos" || o == "--optimizar" || o == "--iteraciones") {
      const auto v = valor();
      if (!v) return "falta el valor de " + o;
      if (o == "--numeros") {
        r.numeros.clear();
        size_t desde = 0;
        for (;;) {
          const size_t coma = v->find(',', desde);
          const auto n = Entero(v->substr(desde, coma == std::string::npos ? std::string::npos : coma - desde));
          if (!n || *n < 1 || *n > 90) return "número no válido en --numeros: " + *v;
          r.numeros.push_back(static_cast<int>(*n));
          if (coma == std::string::npos) break;
          desde = coma + 1;
        }
        auto ordenados = r.numeros;
        std::sort(ordenados.begin(), ordenados.end());
        if (std::adjacent_find(ordenados.begin(), ordenados.end()) != ordenados.end())
          return "números repetidos en --numeros";
      } else if (o == "--metodo") {
        if (*v == "fast")
          r.metodo = kMetodoFast;
        else if (*v == "optimus")
          r.metodo = kMetodoOptimus;
        else
          return "--metodo es optimus o fast";
      } else {
        const auto n = Entero(*v);
        if (!n) return "valor no numérico en " + o + ": " + *v;
        if (o == "--k") {
          if (*n < 2 || *n > 12) return "--k va de 2 a 12";
          r.K = static_cast<int>(*n);
        } else if (o == "--nivel") {
          if (*n < 0 || *n > 4) return "--nivel va de 0 a 4";
          r.nivel = static_cast<int>(*n);
        } else if (o == "--porcentaje") {
          if (*n < 0 || *n > 32767) return "--porcentaje fuera de rango";
          r.porcentaje = *n;
        } else if (o == "--apuestas") {
          if (*n < 0 || *n > 2147483647) return "--apuestas fuera de rango";
          r.apuestas = *n;
        } else if (o == "--optimizar") {
          if (*n < 1 || *n > kSegundosOptimizarMaximo) return "--optimizar va de 1 a 86400 segundos";
          r.optimizar = *n;
        } else if (o == "--iteraciones") {
          if (*n < 1) return "--iteraciones va desde 1";
          r.iteraciones = *n;
        } else {
          if (*n < 1) return "--ciclos va desde 1";
          r.ciclos = *n;
        }
      }
    } else {
      return "opción desconocida: " + o;
    }
  }
  if (r.numeros.empty()) return "falta --numeros";
  if (r.K < 0) return "falta --k";
  if (r.nivel < 0) return "falta --nivel";
  if (r.metodo < 0) return "falta --metodo";
  if (r.nivel > std::min(r.K, 5) - 1) return "el nivel no existe para ese K";
  return std::nullopt;
}

}  // namespace

int OrdenReducir(const std::vector<std::string>& argumentos) {
  Argumentos a;
  if (const auto error = Leer(argumentos, a)) return Incorrecta(*error);

  auto et = std::make_unique<EspacioTrabajo>();
  IniciarEspacioConsola(*et);
  // Un tipo de juego que admita todos los números dados: la Primitiva hasta el 49, si no el juego libre.
  if (*std::max_element(a.numeros.begin(), a.numeros.end()) > 49) AplicarTipoJuego(*et, 0);
  FijarK(*et, a.K);
  for (int n : a.numeros) et->Principal.numerosElegidos[static_cast<size_t>(n)] = true;
  auto& o = et->Opciones;
  o.Tipo = static_cast<int16_t>(a.nivel);
  o.Metodo = static_cast<int16_t>(a.metodo);
  o.Porcentaje = static_cast<int16_t>(a.porcentaje);
  if (a.apuestas >= 0) {
    o.ActivarNumeroApuestas = 1;
    o.NuApuestas = static_cast<int32_t>(a.apuestas);
  }
  o.ApuestasExactas = a.exactas ? 1 : 0;
  o.ActivarCiclos = a.ciclos > 0 ? 1 : 0;
  o.Aleatorio = a.aleatorio ? 1 : 0;
  AplicarOptimizacion(o, a.optimizar, a.iteraciones);
  ActualizarContadores(*et);

  ServiciosConParada servicios;
  servicios.detenerCalculo = &et->DetenerCalculo;
  ProgresoConsola progreso(servicios, a.ciclos);
  const auto inicio = std::chrono::steady_clock::now();
  const ResultadoCalculo r = CalcularCombinacion(*et, servicios, progreso);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

  const bool resultado = HayResultado(*et, r);
  if (resultado) EscribirApuestas(et->ApuestasReducidas);
  EscribirResumen(*et, r, segundos);
  return EstadoSalidaCalculo(servicios, resultado);
}

}  // namespace combiplan::cli
