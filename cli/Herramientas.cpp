#include "cli/Herramientas.h"

#include <iostream>
#include <memory>

#include "app/EspacioTrabajo.h"
#include "cli/ArgumentosHerramientas.h"
#include "cli/Consola.h"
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

const char* kUsoGenerar =
    "Uso: combiplan-cli generar --numeros LISTA --k K --apuestas N [--semilla S]\n"
    "     combiplan-cli generar --porcentajes FICHERO --apuestas N [--semilla S]\n";
const char* kUsoAlgebra =
    "Uso: combiplan-cli algebra ordenar|sumar|sumar-sin-repetidas|interseccion|restar S1.txt [S2.txt] "
    "[--descendente]\n";
const char* kUsoFraccionar = "Uso: combiplan-cli fraccionar FICHERO.txt (--tramos N | --tamanos a,b,c)\n";

std::unique_ptr<EspacioTrabajo> EspacioConsola() {
  auto et = std::make_unique<EspacioTrabajo>();
  et->Carpetas = CarpetasConsola();
  IniciarEspacioTrabajo(*et);
  return et;
}

int Estado(const ServiciosConsola& s) { return s.MensajesMostrados() > 0 ? 1 : 0; }

}  // namespace

int OrdenGenerar(const std::vector<std::string>& a) {
  std::vector<int> numeros;
  std::string porcentajes;
  long long K = -1, N = -1, semilla = -1;
  bool conSemilla = false;
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string& o = a[i];
    if (o != "--numeros" && o != "--k" && o != "--apuestas" && o != "--semilla" && o != "--porcentajes")
      return LineaIncorrecta("opción desconocida: " + o, kUsoGenerar);
    if (i + 1 >= a.size()) return LineaIncorrecta("falta el valor de " + o, kUsoGenerar);
    const std::string& v = a[++i];
    if (o == "--numeros") {
      const auto lista = ListaArgumento(v, 1, 90);
      if (!lista) return LineaIncorrecta("números no válidos en --numeros (1 a 90, sin repetir): " + v, kUsoGenerar);
      numeros = *lista;
    } else if (o == "--porcentajes") {
      porcentajes = v;
    } else {
      const auto n = EnteroArgumento(v);
      if (!n) return LineaIncorrecta("valor no numérico en " + o + ": " + v, kUsoGenerar);
      if (o == "--k") {
        if (*n < 2 || *n > 12) return LineaIncorrecta("--k va de 2 a 12", kUsoGenerar);
        K = *n;
      } else if (o == "--apuestas") {
        if (*n < 1 || *n > kMaxApuestasGeneradas) return LineaIncorrecta("--apuestas va de 1 a 10000000", kUsoGenerar);
        N = *n;
      } else {
        semilla = *n;
        conSemilla = true;
      }
    }
  }
  if (N < 0) return LineaIncorrecta("falta --apuestas", kUsoGenerar);
  if (numeros.empty() == porcentajes.empty())
    return LineaIncorrecta("indique --numeros (con --k) o --porcentajes", kUsoGenerar);
  if (!numeros.empty() && K < 0) return LineaIncorrecta("falta --k", kUsoGenerar);
  if (!porcentajes.empty() && K >= 0) return LineaIncorrecta("--k no va con --porcentajes", kUsoGenerar);

  ServiciosConsola servicios;
  Aleatorio azar;
  if (conSemilla) {
    azar.Reiniciar();
    azar.Sembrar(static_cast<double>(semilla));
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
      const std::string error = ComprobarPorcentajes(p, N);
      if (!error.empty()) {
        servicios.Mensaje(error, IconoMensaje::Error);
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

int OrdenAlgebra(const std::vector<std::string>& a) {
  static const std::pair<const char*, OperacionAlgebra> kOperaciones[] = {
      {"ordenar", OperacionAlgebra::Ordenar},
      {"sumar", OperacionAlgebra::Sumar},
      {"sumar-sin-repetidas", OperacionAlgebra::SumarSinRepetidas},
      {"interseccion", OperacionAlgebra::Interseccion},
      {"restar", OperacionAlgebra::Restar}};
  if (a.empty()) return LineaIncorrecta("falta la operación", kUsoAlgebra);
  const OperacionAlgebra* op = nullptr;
  for (const auto& [nombre, o] : kOperaciones)
    if (a[0] == nombre) op = &o;
  if (!op) return LineaIncorrecta("operación desconocida: " + a[0], kUsoAlgebra);
  std::vector<std::string> ficheros;
  bool descendente = false;
  for (size_t i = 1; i < a.size(); ++i) {
    if (a[i] == "--descendente")
      descendente = true;
    else if (!a[i].empty() && a[i][0] == '-')
      return LineaIncorrecta("opción desconocida: " + a[i], kUsoAlgebra);
    else
      ficheros.push_back(a[i]);
  }
  const size_t necesarios = *op == OperacionAlgebra::Ordenar ? 1 : 2;
  if (ficheros.size() != necesarios)
    return LineaIncorrecta(necesarios == 1 ? "ordenar lleva un fichero" : "la operación lleva dos ficheros",
                           kUsoAlgebra);
  if (descendente && *op != OperacionAlgebra::Ordenar)
    return LineaIncorrecta("--descendente solo va con ordenar", kUsoAlgebra);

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
  return Estado(servicios);
}

int OrdenFraccionar(const std::vector<std::string>& a) {
  std::string fichero;
  long long tramos = -1;
  std::vector<int64_t> tamanos;
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string& o = a[i];
    if (o == "--tramos" || o == "--tamanos") {
      if (i + 1 >= a.size()) return LineaIncorrecta("falta el valor de " + o, kUsoFraccionar);
      const std::string& v = a[++i];
      if (o == "--tramos") {
        const auto n = EnteroArgumento(v);
        if (!n || *n < 1) return LineaIncorrecta("--tramos va desde 1", kUsoFraccionar);
        tramos = *n;
      } else {
        for (const auto& campo : Partir(v, ',')) {
          const auto n = EnteroArgumento(campo);
          if (!n || *n < 1 || *n > 9999999)
            return LineaIncorrecta("tamaño no válido en --tamanos: " + v, kUsoFraccionar);
          tamanos.push_back(*n);
        }
        if (tamanos.size() > static_cast<size_t>(kMaxValoresFraccionador))
          return LineaIncorrecta("--tamanos admite como mucho 30 valores", kUsoFraccionar);
      }
    } else if (!o.empty() && o[0] == '-') {
      return LineaIncorrecta("opción desconocida: " + o, kUsoFraccionar);
    } else if (fichero.empty()) {
      fichero = o;
    } else {
      return LineaIncorrecta("sobra el argumento " + o, kUsoFraccionar);
    }
  }
  if (fichero.empty()) return LineaIncorrecta("falta el fichero", kUsoFraccionar);
  if ((tramos > 0) == !tamanos.empty()) return LineaIncorrecta("indique --tramos o --tamanos", kUsoFraccionar);

  auto et = EspacioConsola();
  ServiciosConsola servicios;
  SistemaApuestas s;
  if (ImportarSistema(*et, servicios, fichero, 6, 49, true, s) == 0) return 1;
  const PlanFraccionado plan = tramos > 0 ? PlanPorTramos(s.N(), tramos) : PlanPorTamanos(s.N(), tamanos);
  if (!plan.error.empty()) {
    servicios.Mensaje(plan.error, IconoMensaje::Error);
    return 1;
  }
  if (!plan.aviso.empty()) servicios.Mensaje(plan.aviso, IconoMensaje::Informacion);
  const auto rutas = Fraccionar(servicios, fichero, s.apuestas, plan);
  if (rutas.size() != plan.tamanos.size()) {
    if (rutas.empty() && servicios.MensajesMostrados() == 0)
      servicios.Mensaje("ERROR: Ya existen ficheros resultantes; no se ha escrito ninguno", IconoMensaje::Error);
    return 1;
  }
  for (size_t i = 0; i < rutas.size(); ++i) {
    std::cout << rutas[i] << '\n';
    std::cerr << RutaAUtf8(RutaDesdeUtf8(rutas[i]).filename()) << ": " << FormatoCantidad(plan.tamanos[i])
              << " apuestas\n";
  }
  return Estado(servicios);
}

}  // namespace combiplan::cli
