#include <iostream>
#include <memory>
#include <optional>

#include "app/EspacioTrabajo.h"
#include "cli/Consola.h"
#include "cli/Ordenes.h"
#include "cli/ServiciosConsola.h"
#include "files/ImportarApuestas.h"
#include "scrutiny/Estadisticas.h"

namespace combiplan::cli {
namespace {

int Estadisticas(const Argumentos& l) {
  ServiciosConsola sv;
  const std::string fichero = l.Posicionales().front();
  const auto dato = l.Entero("--dato");
  if (!dato) return l.Incorrecta("falta --dato");
  const bool soloNumeros = l.Marca("--solo-numeros");
  const bool conConsulta = l.Dada("--temporadas") || l.Dada("--sorteos") || l.Dada("--dia");
  if (soloNumeros && conConsulta) return l.Incorrecta("--solo-numeros no admite --temporadas, --sorteos ni --dia");
  ConsultaSorteos consulta;
  consulta.temporadaHasta = sv.Ahora().anio;
  if (const auto t = l.Intervalo("--temporadas")) {
    consulta.temporadaDesde = static_cast<int>(t->first);
    consulta.temporadaHasta = static_cast<int>(t->second);
  }
  if (const auto s = l.Intervalo("--sorteos")) {
    consulta.sorteoDesde = static_cast<int>(s->first);
    consulta.sorteoHasta = static_cast<int>(s->second);
  }
  if (const auto dia = l.Texto("--dia")) consulta.dia = *dia == "jueves" ? 1 : *dia == "sabado" ? 2 : 0;

  std::vector<SorteoHistorico> sorteos;
  if (soloNumeros) {
    auto base = std::make_unique<EspacioTrabajo>();
    base->Carpetas = CarpetasConsola();
    auto et = EspacioImportacion(*base, 49);
    MatrizApuestas apuestas;
    OpcionesImportacion op;
    op.K = 6;
    const int32_t n = ImportarApuestasASCII(*et, sv, fichero, apuestas, op);
    if (n == 0) return 1;
    sorteos = SorteosDesdeApuestas(apuestas, n);
  } else {
    auto carga = CargarFicheroSorteos(fichero);
    const std::string mensaje = MensajeCargaSorteos(carga);
    if (!mensaje.empty()) {
      sv.Mensaje(mensaje, carga ? IconoMensaje::Aviso : IconoMensaje::Error);
      return 1;
    }
    sorteos = std::move(carga->sorteos);
  }
  const ResultadoEstadistica r = CalcularEstadistica(sorteos, consulta, static_cast<int>(*dato));
  for (const auto& linea : r.lineas) std::cout << linea << '\n';
  std::cerr << "Sorteos consultados: " << r.consultados << '\n';
  return 0;
}

}  // namespace

const Orden& OrdenEstadisticas() {
  static const Orden orden{
      "estadisticas",
      {"SORTEOS.txt --dato 0..7 [--temporadas A-B] [--sorteos A-B] [--dia todos|jueves|sabado] [--solo-numeros]"},
      "Estadística de sorteos (0 Números, 1 Bajos y Altos, 2 Decenas, 3 Distancias, 4 Pares e Impares, 5 "
      "Seguidos, 6 Sumas, 7 Terminaciones); \"Sorteos consultados: N\" por la salida de errores.",
      {{"SORTEOS.txt", "el fichero de sorteos"}},
      {
          Entero("--dato", "D", 0, kNumEstadisticas - 1, "La estadística"),
          Intervalo("--temporadas", "A-B", 0, 32767, "Solo los sorteos de esos años"),
          Intervalo("--sorteos", "A-B", 0, 32767, "Solo los sorteos de esos números dentro de su año"),
          Eleccion("--dia", {"todos", "jueves", "sabado"}, "Solo los sorteos de ese día"),
          Marca("--solo-numeros", "El fichero lleva solo apuestas de 6 números (sin año, número ni día)"),
      },
      0,
      &Estadisticas};
  return orden;
}

}  // namespace combiplan::cli
