#include "cli/Escrutar.h"

#include <atomic>
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>

#include "app/EspacioTrabajo.h"
#include "cli/Consola.h"
#include "cli/ServiciosConsola.h"
#include "files/ImportarApuestas.h"
#include "scrutiny/Escrutinio.h"
#include "scrutiny/Estadisticas.h"
#include "scrutiny/MultiEscrutinio.h"

namespace combiplan::cli {
namespace {

const char* kUsoEscrutar =
    "Uso: combiplan-cli escrutar APUESTAS.txt... [--k K]\n"
    "       (--combinacion N,N,... [--complementario C] [--reintegro R] | --sorteos SORTEOS.txt | --apuesta N,N,...)\n"
    "       [--detallado]\n";

int Incorrecta(const std::string& motivo) {
  std::cerr << "Línea de órdenes incorrecta: " << motivo << "\n" << kUsoEscrutar;
  return 2;
}

std::optional<std::vector<int>> Lista(const std::string& s) {
  std::vector<int> r;
  size_t desde = 0;
  for (;;) {
    const size_t coma = s.find(',', desde);
    const auto n = EnteroEnRango(s.substr(desde, coma == std::string::npos ? std::string::npos : coma - desde), 1, 90);
    if (!n) return std::nullopt;
    r.push_back(*n);
    if (coma == std::string::npos) return r;
    desde = coma + 1;
  }
}

struct Argumentos {
  std::vector<std::string> ficheros;
  int K = 6;
  std::optional<std::vector<int>> combinacion;
  int complementario = 0, reintegro = 0;
  bool conComplementario = false, conReintegro = false;
  std::string sorteos;
  std::string apuesta;
  bool detallado = false;
};

std::optional<std::string> Leer(const std::vector<std::string>& a, Argumentos& r) {
  int modos = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string& o = a[i];
    if (o == "--detallado") {
      r.detallado = true;
      continue;
    }
    if (o.rfind("--", 0) != 0) {
      r.ficheros.push_back(o);
      continue;
    }
    if (i + 1 >= a.size()) return "falta el valor de " + o;
    const std::string& v = a[++i];
    if (o == "--k") {
      const auto k = EnteroEnRango(v, 2, 12);
      if (!k) return "--k va de 2 a 12";
      r.K = *k;
    } else if (o == "--combinacion") {
      r.combinacion = Lista(v);
      if (!r.combinacion) return "número no válido en --combinacion: " + v;
      ++modos;
    } else if (o == "--complementario") {
      const auto c = EnteroEnRango(v, 0, 49);
      if (!c) return "--complementario va de 0 a 49";
      r.complementario = *c;
      r.conComplementario = true;
    } else if (o == "--reintegro") {
      const auto c = EnteroEnRango(v, 0, 9);
      if (!c) return "--reintegro va de 0 a 9";
      r.reintegro = *c;
      r.conReintegro = true;
    } else if (o == "--sorteos") {
      r.sorteos = v;
      ++modos;
    } else if (o == "--apuesta") {
      r.apuesta = v;
      ++modos;
    } else {
      return "opción desconocida: " + o;
    }
  }
  if (r.ficheros.empty()) return "falta el fichero de apuestas";
  if (modos != 1) return "elija una de --combinacion, --sorteos o --apuesta";
  if (r.combinacion && r.ficheros.size() != 1) return "--combinacion escruta un solo fichero de apuestas";
  if (!r.combinacion && (r.conComplementario || r.conReintegro))
    return "--complementario y --reintegro van con --combinacion";
  if (r.combinacion && r.detallado) return "--detallado va con --sorteos o --apuesta";
  return std::nullopt;
}

void Imprimir(const std::string& texto) {
  // Las líneas de la ventana acaban en CR+LF; aquí, solo en LF.
  for (char c : texto)
    if (c != '\r') std::cout << c;
}

int EscrutinioSimple(const Argumentos& a, ServiciosConsola& sv, EspacioTrabajo& et) {
  MatrizApuestas apuestas;
  OpcionesImportacion op;
  op.K = a.K;
  const int32_t n = ImportarApuestasASCII(et, sv, a.ficheros.front(), apuestas, op);
  if (n == 0) return 1;
  CombinacionMarcada marcada;
  marcada.numeros = *a.combinacion;
  marcada.complementario = a.complementario;
  marcada.reintegro = a.reintegro;
  std::vector<uint8_t> ganadores;
  const bool modoC = a.K == 6;
  const ValidacionGanadora v = ValidarCombinacionGanadora(marcada, a.K, modoC, ganadores);
  if (v != ValidacionGanadora::Valida || static_cast<int>(marcada.numeros.size()) > a.K) {
    sv.Mensaje(TextoAvisoValidacion(v == ValidacionGanadora::Valida ? ValidacionGanadora::FaltanNumeros : v, a.K),
               IconoMensaje::Aviso);
    return 1;
  }
  const ResultadoEscrutinio r =
      modoC ? EscrutarConComplementario(apuestas, n, ganadores, a.complementario, false, {}, a.reintegro)
            : EscrutarPorAciertos(apuestas, n, a.K, ganadores);
  Imprimir(r.txtPremios);
  return 0;
}

int Multiple(const Argumentos& a, ServiciosConsola& sv, EspacioTrabajo& et) {
  ReferenciaEscrutinio ref;
  if (!a.sorteos.empty()) {
    if (CargarSorteosReferencia(et, sv, a.sorteos, ref) == 0) return 1;
    ref.nombre = a.sorteos;
  } else {
    std::string error;
    if (!LeerApuestaSencilla(a.apuesta, a.K, et.NumeroMaximo, ref, error)) {
      sv.Mensaje(error, IconoMensaje::Aviso);
      return 1;
    }
  }
  std::vector<FicheroApuestas> ficheros(a.ficheros.size());
  OpcionesImportacion op;
  op.K = a.K;
  for (size_t i = 0; i < a.ficheros.size(); ++i) {
    if (ServiciosConsola::Interrumpido()) return 130;
    ficheros[i].ruta = a.ficheros[i];
    ficheros[i].n = ImportarApuestasASCII(et, sv, a.ficheros[i], ficheros[i].apuestas, op);
    ficheros[i].importado = ficheros[i].n > 0;
  }
  std::atomic<bool> detener{false};
  OpcionesMultiEscrutinio om;
  om.K = a.K;
  om.detallado = a.detallado;
  om.detener = &detener;
  om.esperando = [&] {
    if (ServiciosConsola::Interrumpido()) detener = true;
  };
  std::vector<ResultadoMultiFichero> resultados;
  if (!EscrutarMultiple(ficheros, ref, om, resultados)) return 130;
  Imprimir(InformeMultiEscrutinio(ficheros, ref, resultados, a.K, a.detallado));
  return sv.MensajesMostrados() > 0 ? 1 : 0;
}

}  // namespace

int OrdenEscrutar(const std::vector<std::string>& argumentos) {
  Argumentos a;
  if (const auto error = Leer(argumentos, a)) return Incorrecta(*error);
  auto base = std::make_unique<EspacioTrabajo>();
  base->Carpetas = CarpetasConsola();
  // Los ficheros de apuestas pueden ser de cualquier juego: números hasta el 90.
  auto et = EspacioImportacion(*base, 90);
  ServiciosConsola sv;
  ServiciosConsola::InstalarCtrlC();
  return a.combinacion ? EscrutinioSimple(a, sv, *et) : Multiple(a, sv, *et);
}

}  // namespace combiplan::cli
