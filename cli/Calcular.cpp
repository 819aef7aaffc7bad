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

const char* kUsoCalcular = "Uso: combiplan-cli calcular BASE.xml [--ciclos N] [--exportar FICHERO.txt]\n";

int Incorrecta(const std::string& motivo) {
  std::cerr << "Línea de órdenes incorrecta: " << motivo << "\n" << kUsoCalcular;
  return 2;
}

}  // namespace

int OrdenCalcular(const std::vector<std::string>& argumentos) {
  std::string base, exportar;
  long long ciclos = 0;
  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    if (a == "--ciclos" || a == "--exportar") {
      if (i + 1 >= argumentos.size()) return Incorrecta("falta el valor de " + a);
      const std::string& v = argumentos[++i];
      if (a == "--exportar") {
        exportar = v;
        continue;
      }
      const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), ciclos);
      if (ec != std::errc() || p != v.data() + v.size() || ciclos < 1) return Incorrecta("--ciclos va desde 1");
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
  et->Carpetas = CarpetasConsola();
  IniciarEspacioTrabajo(*et);
  ServiciosConParada servicios;
  servicios.detenerCalculo = &et->DetenerCalculo;
  ServiciosConsola::InstalarCtrlC();

  std::error_code ec;
  const bool existe = std::filesystem::is_regular_file(RutaDesdeUtf8(base), ec);
  const bool abierta = CargarBaseXML(*et, servicios, base);
  if (!existe || !abierta) return 1;  // sin base no hay nada que calcular

  GanchosCalculo ganchos;
  ganchos.guardarAutomaticamente = [](EspacioTrabajo&) {};  // la exportación es --exportar
  ganchos.generarADisco = [&](EspacioTrabajo& e, IProgresoCalculo&) {
    if (exportar.empty()) {
      servicios.Mensaje("ERROR: La base está en modo generar a disco: indique el fichero con --exportar",
                        IconoMensaje::Error);
      return;
    }
    GenerarADiscoEn(e, servicios, exportar);
  };
  ProgresoConsola progreso(servicios, ciclos);
  const auto inicio = std::chrono::steady_clock::now();
  const ResultadoCalculo r = CalcularCombinacion(*et, servicios, progreso, ganchos);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

  if (r.fin == FinCalculo::Completo) {
    EscribirApuestas(et->ApuestasReducidas);
    if (!exportar.empty()) ExportarApuestasASCIIEn(*et, servicios, exportar);
  }
  EscribirResumen(*et, r, segundos);
  return servicios.MensajesMostrados() > 0 ? 1 : 0;
}

}  // namespace combiplan::cli
