#include "cli/Calcular.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/Calculo.h"
#include "cli/Consola.h"
#include "files/BaseXML.h"
#include "files/ExportarApuestas.h"
#include "files/GeneracionDisco.h"
#include "services/Texto.h"

namespace combiplan::cli {
namespace {

const char* kUsoCalcular =
    "Uso: combiplan-cli calcular BASE.xml [--ciclos N] [--exportar FICHERO.txt] [--optimizar SEGUNDOS]\n"
    "       [--iteraciones N]\n";

int Incorrecta(const std::string& motivo) {
  std::cerr << "Línea de órdenes incorrecta: " << TextoTerminal(motivo, false) << "\n" << kUsoCalcular;
  return 2;
}

}  // namespace

int OrdenCalcular(const std::vector<std::string>& argumentos) {
  std::string base, exportar;
  long long ciclos = 0, optimizar = 0, iteraciones = 0;
  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    if (a == "--ciclos" || a == "--exportar" || a == "--optimizar" || a == "--iteraciones") {
      if (i + 1 >= argumentos.size()) return Incorrecta("falta el valor de " + a);
      const std::string& v = argumentos[++i];
      if (a == "--exportar") {
        if (v.empty()) return Incorrecta("--exportar necesita el nombre del fichero");
        exportar = v;
        continue;
      }
      long long n = 0;
      const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      const bool entero = ec == std::errc() && p == v.data() + v.size();
      if (a == "--optimizar") {
        if (!entero || n < 1 || n > kSegundosOptimizarMaximo) return Incorrecta("--optimizar va de 1 a 86400 segundos");
        optimizar = n;
      } else if (a == "--iteraciones") {
        if (!entero || n < 1) return Incorrecta("--iteraciones va desde 1");
        iteraciones = n;
      } else {
        if (!entero || n < 1) return Incorrecta("--ciclos va desde 1");
        ciclos = n;
      }
    } else if (!a.empty() && a[0] == '-') {
      return Incorrecta("opción desconocida: " + a);
    } else if (base.empty()) {
      base = a;
    } else {
      return Incorrecta("sobra el argumento " + a);
    }
  }
  if (base.empty()) return Incorrecta("falta el fichero de la base");

  auto et = std::make_unique<EspacioTrabajo>();
  IniciarEspacioConsola(*et);
  ServiciosConParada servicios;
  servicios.detenerCalculo = &et->DetenerCalculo;

  std::error_code ec;
  const bool existe = std::filesystem::is_regular_file(RutaDesdeUtf8(base), ec);
  const bool abierta = CargarBaseXML(*et, servicios, base);
  if (!existe || !abierta) return 1;  // sin base no hay nada que calcular
  if (ServiciosConsola::Interrumpido()) return EstadoSalidaCalculo(servicios, false);

  AplicarOptimizacion(et->Opciones, optimizar, iteraciones);
  // Con optimización, Ctrl-C la acabaría nada más empezar: los ciclos sin --ciclos se quedan en uno.
  if (et->Opciones.Optimizar == 1 && et->Opciones.ActivarCiclos == 1 && ciclos == 0) ciclos = 1;

  GanchosCalculo ganchos;
  ganchos.guardarAutomaticamente = [](EspacioTrabajo&) {};  // la exportación es --exportar
  bool generado = false;
  ganchos.generarADisco = [&](EspacioTrabajo& e, IProgresoCalculo&) {
    if (exportar.empty()) {
      servicios.Mensaje("ERROR: La base está en modo generar a disco: indique el fichero con --exportar",
                        IconoMensaje::Error);
      return;
    }
    generado = GenerarADiscoEn(e, servicios, exportar);
  };
  // Con ciclos y sin --ciclos se repite hasta Ctrl-C: cada resultado menor se anuncia.
  ProgresoConsola progreso(servicios, ciclos, ciclos == 0 && et->Opciones.ActivarCiclos == 1);
  const auto inicio = std::chrono::steady_clock::now();
  const ResultadoCalculo r = CalcularCombinacion(*et, servicios, progreso, ganchos);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

  const bool resultado = r.fin == FinCalculo::GeneradoADisco ? generado : HayResultado(*et, r);
  if (HayResultado(*et, r)) {
    EscribirApuestas(et->ApuestasReducidas);
    if (!exportar.empty()) ExportarApuestasASCIIEn(*et, servicios, exportar);
  }
  EscribirResumen(*et, r, segundos);
  return EstadoSalidaCalculo(servicios, resultado);
}

}  // namespace combiplan::cli
