#include <iostream>
#include <limits>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "cli/Consola.h"
#include "cli/Ordenes.h"
#include "cli/ServiciosConsola.h"
#include "files/Comun.h"
#include "services/Errores.h"
#include "services/Formato.h"
#include "services/Texto.h"
#include "tools/Algebra.h"
#include "tools/Fraccionador.h"
#include "tools/Generadores.h"

namespace combiplan::cli {
namespace {

std::unique_ptr<EspacioTrabajo> EspacioConsola() {
  auto et = std::make_unique<EspacioTrabajo>();
  et->Carpetas = CarpetasConsola();
  IniciarEspacioTrabajo(*et);
  return et;
}

int Estado(const ServiciosConsola& s) { return s.MensajesMostrados() > 0 ? 1 : 0; }

// La pregunta de reemplazar las partes se contesta con --reemplazar.
class ServiciosFraccionar : public ServiciosConsola {
 public:
  bool reemplazar = false;
  Respuesta PreguntarSiNo(const std::string& texto) override {
    if (!reemplazar) return ServiciosConsola::PreguntarSiNo(texto);
    Mensaje(texto + " [Sí]", IconoMensaje::Informacion);
    return Respuesta::Si;
  }
};

int Generar(const Argumentos& l) {
  std::vector<int> numeros = l.Lista("--numeros").value_or(std::vector<int>{});
  const std::string porcentajes = l.Texto("--porcentajes").value_or("");
  const long long K = l.Entero("--k").value_or(-1);
  const auto apuestas = l.Entero("--apuestas");
  const auto semilla = l.Entero("--semilla");
  if (!apuestas) return l.Incorrecta("falta --apuestas");
  const long long N = *apuestas;
  if (numeros.empty() == porcentajes.empty()) return l.Incorrecta("indique --numeros (con --k) o --porcentajes");
  if (!numeros.empty() && K < 0) return l.Incorrecta("falta --k");
  if (!porcentajes.empty() && K >= 0) return l.Incorrecta("--k no va con --porcentajes");

  ServiciosConsola servicios;
  Aleatorio azar;
  if (semilla) {
    azar.Reiniciar();
    azar.Sembrar(static_cast<double>(*semilla));
  } else {
    azar.SembrarReloj(servicios.Ahora().SegundosDesdeMedianoche());
  }
  try {
    MatrizApuestas m;
    if (!numeros.empty()) {
      if (static_cast<long long>(numeros.size()) < K) {
        servicios.Mensaje("AVISO: DEBE SELECCIONAR MINIMO " + std::to_string(K) + " NUMEROS", IconoMensaje::Aviso);
        return 1;
      }
      std::sort(numeros.begin(), numeros.end());
      const std::string aviso = AvisoApuestasPosibles(static_cast<int>(numeros.size()), static_cast<int>(K), N);
      if (!aviso.empty()) servicios.Mensaje(aviso, IconoMensaje::Aviso);
      m = GenerarPorNumeros(numeros, static_cast<int>(K), static_cast<int32_t>(N), azar);
    } else {
      PorcentajesNumeros p{};
      const auto texto = LeerFicheroTexto(RutaDesdeUtf8(porcentajes), 1024 * 1024);
      if (!texto || !LeerPorcentajesGenerador(*texto, p)) {
        servicios.Mensaje("ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES", IconoMensaje::Error);
        return 1;
      }
      if (const auto bien = ComprobarPorcentajes(p, N); !bien) {
        servicios.Mensaje(bien.Causa(), IconoMensaje::Error);
        return 1;
      }
      m = GenerarPorPorcentajes(p, static_cast<int32_t>(N), azar);
    }
    EscribirApuestas(m);
    std::cerr << "Apuestas generadas: " << FormatoCantidad(m.NumApuestas()) << '\n';
  } catch (const std::exception& e) {
    servicios.Mensaje(std::string("ERROR: ") + e.what(), IconoMensaje::Error);
  }
  return Estado(servicios);
}

int Algebra(const Argumentos& l) {
  static const std::pair<const char*, OperacionAlgebra> kOperaciones[] = {
      {"ordenar", OperacionAlgebra::Ordenar},
      {"sumar", OperacionAlgebra::Sumar},
      {"sumar-sin-repetidas", OperacionAlgebra::SumarSinRepetidas},
      {"interseccion", OperacionAlgebra::Interseccion},
      {"restar", OperacionAlgebra::Restar}};
  const auto& a = l.Posicionales();
  const OperacionAlgebra* op = nullptr;
  for (const auto& [nombre, o] : kOperaciones)
    if (a[0] == nombre) op = &o;
  if (!op) return l.Incorrecta("operación desconocida: " + a[0]);
  const std::vector<std::string> ficheros(a.begin() + 1, a.end());
  const bool descendente = l.Marca("--descendente");
  const size_t necesarios = *op == OperacionAlgebra::Ordenar ? 1 : 2;
  if (ficheros.size() != necesarios)
    return l.Incorrecta(necesarios == 1 ? "ordenar lleva un fichero" : "la operación lleva dos ficheros");
  if (descendente && *op != OperacionAlgebra::Ordenar) return l.Incorrecta("--descendente solo va con ordenar");

  auto et = EspacioConsola();
  ServiciosConsola servicios;
  SistemaApuestas s1, s2;
  if (ImportarSistema(*et, servicios, ficheros[0], 6, 49, true, s1) == 0) return 1;
  if (necesarios == 2 && ImportarSistema(*et, servicios, ficheros[1], 6, 49, true, s2) == 0) return 1;
  const MatrizApuestas r = OperarSistemas(*op, s1.apuestas, s2.apuestas, descendente);
  EscribirApuestas(r);
  std::cerr << "Sistema 1: " << FormatoCantidad(s1.N()) << " apuestas\n";
  if (necesarios == 2) std::cerr << "Sistema 2: " << FormatoCantidad(s2.N()) << " apuestas\n";
  std::cerr << "Sistema resultante: " << FormatoCantidad(r.NumApuestas()) << " apuestas\n";
  if (const std::string nota = NotaReintegrosSinCopiar({&s1, &s2}); !nota.empty()) std::cerr << nota << '\n';
  return Estado(servicios);
}

int Fraccionar(const Argumentos& l) {
  const std::string fichero = l.Posicionales().front();
  const long long tramos = l.Entero("--tramos").value_or(-1);
  std::vector<int64_t> tamanos;
  for (int t : l.Lista("--tamanos").value_or(std::vector<int>{})) tamanos.push_back(t);
  if ((tramos > 0) == !tamanos.empty()) return l.Incorrecta("indique --tramos o --tamanos");

  auto et = EspacioConsola();
  ServiciosFraccionar servicios;
  servicios.reemplazar = l.Marca("--reemplazar");
  SistemaApuestas s;
  if (ImportarSistema(*et, servicios, fichero, 6, 49, true, s) == 0) return 1;
  const auto hecho = tramos > 0 ? PlanPorTramos(s.N(), tramos) : PlanPorTamanos(s.N(), tamanos);
  if (!hecho) {
    servicios.Mensaje(hecho.Causa(), IconoMensaje::Error);
    return 1;
  }
  const PlanFraccionado& plan = *hecho;
  if (!plan.aviso.empty()) servicios.Mensaje(plan.aviso, IconoMensaje::Informacion);
  const ResultadoFraccionado r = combiplan::Fraccionar(servicios, fichero, s.apuestas, plan);
  const auto& rutas = r.escritas;
  if (rutas.size() != plan.tamanos.size()) {
    if (rutas.empty() && servicios.MensajesMostrados() == 0)
      servicios.Mensaje(
          "ERROR: Ya existen ficheros con los nombres de las partes; no se ha escrito ninguno (para "
          "reemplazarlos, --reemplazar)",
          IconoMensaje::Error);
    return 1;
  }
  for (size_t i = 0; i < rutas.size(); ++i) {
    std::cout << rutas[i] << '\n';
    std::cerr << RutaAUtf8(RutaDesdeUtf8(rutas[i]).filename()) << ": " << FormatoCantidad(plan.tamanos[i])
              << " apuestas\n";
  }
  for (const auto& borrada : r.borradas)
    std::cerr << RutaAUtf8(RutaDesdeUtf8(borrada).filename()) << ": borrado (de un fraccionado anterior)\n";
  if (const std::string nota = NotaReintegrosSinCopiar({&s}); !nota.empty()) std::cerr << nota << '\n';
  return Estado(servicios);
}

}  // namespace

const Orden& OrdenGenerar() {
  static const Orden orden{
      "generar",
      {"--numeros LISTA --k K --apuestas N [--semilla S]", "--porcentajes FICHERO --apuestas N [--semilla S]"},
      "Apuestas al azar: combinaciones de K de esos números, o apuestas de 6 números de 1..49 en las que cada "
      "número valorado en el fichero de porcentajes sale en su porcentaje de apuestas.",
      {},
      {
          Lista("--numeros", "LISTA", 1, 90, "Los números de las apuestas"),
          Entero("--k", "K", 2, 12, "Números por apuesta"),
          Entero("--apuestas", "N", 1, kMaxApuestasGeneradas, "Cuántas apuestas"),
          Entero("--semilla", "S", std::numeric_limits<int64_t>::min(), kSinMaximo,
                 "Semilla del generador: la misma semilla da las mismas apuestas (sin ella, el reloj)"),
          Entrada("--porcentajes", "FICHERO", "Fichero de porcentajes de la ventana del generador"),
      },
      0,
      &Generar};
  return orden;
}

const Orden& OrdenAlgebra() {
  static const Orden orden{
      "algebra",
      {"ordenar|sumar|sumar-sin-repetidas|interseccion|restar S1.txt [S2.txt] [--descendente]"},
      "Álgebra de dos sistemas de apuestas de 6 números (ordenar solo usa el primero). Si las apuestas llevan "
      "reintegro (7º campo), el resultado no lo lleva y lo dice.",
      {{"OPERACION", "la operación", 1, 1, {"ordenar", "sumar", "sumar-sin-repetidas", "interseccion", "restar"}},
       {"S1.txt", "el fichero del sistema 1"},
       {"S2.txt", "el fichero del sistema 2", 0, 1}},
      {Marca("--descendente", "Con ordenar, de mayor a menor")},
      0,
      &Algebra};
  return orden;
}

const Orden& OrdenFraccionar() {
  static const Orden orden{
      "fraccionar",
      {"FICHERO.txt (--tramos N | --tamanos a,b,c) [--reemplazar]"},
      "Parte un fichero de apuestas en FICHERO_F1.txt, FICHERO_F2.txt ... junto a él (da sus rutas). Si ya existen "
      "partes con esos nombres no escribe nada, salvo con --reemplazar, que las reemplaza y borra las que sobren "
      "de un fraccionado anterior en más partes.",
      {{"FICHERO.txt", "el fichero"}},
      {
          Entero("--tramos", "N", 1, kSinMaximo, "Tantas partes iguales"),
          Lista("--tamanos", "a,b,c", 1, 9999999, "Partes de esos tamaños, en orden", false, kMaxValoresFraccionador),
          Marca("--reemplazar", "Reemplaza las partes que ya existan y borra las sobrantes"),
      },
      0,
      &Fraccionar};
  return orden;
}

}  // namespace combiplan::cli
