#include "tools/Fraccionador.h"

#include <algorithm>
#include <filesystem>

#include "files/SalidaApuestas.h"
#include "services/Enteros.h"
#include "services/Errores.h"
#include "services/Ficheros.h"
#include "services/Formato.h"
#include "services/Texto.h"

namespace combiplan {
namespace {
constexpr const char* kMsgSinFicheroFraccionar = "ERROR: NO HAY NINGUN FICHERO CARGADO PARA FRACCIONAR";
}  // namespace

Resultado<PlanFraccionado> PlanPorTramos(int32_t N, int64_t tramos) {
  if (N <= 0) return Fallo{kMsgSinFicheroFraccionar};
  if (tramos < 1) return Fallo{"ERROR: EL NUMERO DE TRAMOS DEBE SER MAYOR QUE 0"};
  if (tramos > N)
    return Fallo{"ERROR: HAY MAS TRAMOS (" + FormatoCantidad(static_cast<double>(tramos)) + ") QUE APUESTAS (" +
                 FormatoCantidad(N) + ")"};
  PlanFraccionado p;
  const auto n = static_cast<int32_t>(tramos);
  for (int32_t i = 0; i < n; ++i) p.tamanos.push_back(N / n + (i < N % n ? 1 : 0));
  return p;
}

Resultado<PlanFraccionado> PlanPorTamanos(int32_t N, const std::vector<int64_t>& tamanos) {
  if (N <= 0) return Fallo{kMsgSinFicheroFraccionar};
  if (tamanos.empty()) return Fallo{"ERROR: LA LISTA DE NUMERO DE APUESTAS ESTA VACIA"};
  for (int64_t t : tamanos)
    if (t < 1) return Fallo{"ERROR: LOS VALORES DE LA LISTA DEBEN SER MAYORES QUE 0"};
  PlanFraccionado p;
  int64_t quedan = N;
  for (size_t i = 0; i < tamanos.size() && quedan > 0; ++i) {
    const int64_t t = std::min(tamanos[i], quedan);
    p.tamanos.push_back(static_cast<int32_t>(t));
    quedan -= t;
    if (t < tamanos[i] || (quedan == 0 && i + 1 < tamanos.size()))
      p.aviso = "AVISO: La lista pide más apuestas de las que tiene el fichero (" + FormatoCantidad(N) +
                "): el fichero " + std::to_string(i + 1) + " lleva las " + FormatoCantidad(static_cast<double>(t)) +
                " apuestas que quedan y no se generan más.";
  }
  if (quedan > 0) {
    p.tamanos.push_back(static_cast<int32_t>(quedan));
    p.aviso = "AVISO: La lista suma menos apuestas de las que tiene el fichero: el fichero " +
              std::to_string(p.tamanos.size()) + " lleva las " + FormatoCantidad(static_cast<double>(quedan)) +
              " apuestas restantes.";
  }
  return p;
}

std::string RutaFraccion(const std::string& origen, int i) {
  const std::filesystem::path o = RutaDesdeUtf8(origen);
  const std::string nombre = RutaAUtf8(o.stem()) + "_F" + std::to_string(i) + ".txt";
  return RutaAUtf8(o.parent_path() / RutaDesdeUtf8(nombre));
}

std::vector<std::string> PartesSobrantes(const std::string& origen, int partes) {
  namespace fs = std::filesystem;
  const fs::path o = RutaDesdeUtf8(origen);
  const std::string prefijo = RutaAUtf8(o.stem()) + "_F";
  fs::path carpeta = o.parent_path();
  if (carpeta.empty()) carpeta = ".";
  std::vector<std::pair<int64_t, std::string>> sobrantes;
  std::error_code ec;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nombre = RutaAUtf8(it->path().filename());
    if (nombre.size() <= prefijo.size() + 4 || nombre.compare(0, prefijo.size(), prefijo) != 0 ||
        nombre.compare(nombre.size() - 4, 4, ".txt") != 0)
      continue;
    const std::string cifras = nombre.substr(prefijo.size(), nombre.size() - prefijo.size() - 4);
    if (cifras.empty() || cifras.size() > 9 || cifras[0] == '0' ||
        !std::all_of(cifras.begin(), cifras.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const int64_t i = *LeerEntero(cifras);
    std::error_code ecTipo;
    const auto tipo = fs::symlink_status(it->path(), ecTipo).type();
    if (i > partes && (tipo == fs::file_type::regular || tipo == fs::file_type::symlink))
      sobrantes.emplace_back(i, RutaAUtf8(o.parent_path() / RutaDesdeUtf8(nombre)));
  }
  std::sort(sobrantes.begin(), sobrantes.end());
  std::vector<std::string> r;
  r.reserve(sobrantes.size());
  for (auto& [i, ruta] : sobrantes) r.push_back(std::move(ruta));
  return r;
}

namespace {

// "a_F1.txt, a_F2.txt" con los nombres sin carpeta; de muchos, los primeros y cuántos más.
std::string ListaNombres(const std::vector<std::string>& rutas) {
  constexpr size_t kMostrados = 8;
  std::string r;
  for (size_t i = 0; i < rutas.size() && i < kMostrados; ++i)
    r += (i > 0 ? ", " : "") + RutaAUtf8(RutaDesdeUtf8(rutas[i]).filename());
  if (rutas.size() > kMostrados) r += " y " + std::to_string(rutas.size() - kMostrados) + " más";
  return r;
}

}  // namespace

ResultadoFraccionado Fraccionar(IServicios& sv, const std::string& origen, const MatrizApuestas& apuestas,
                                const PlanFraccionado& plan) {
  ResultadoFraccionado r;
  int64_t total = 0;
  for (int32_t t : plan.tamanos) total += t;
  if (plan.tamanos.empty() || total > apuestas.NumApuestas()) return r;
  std::vector<std::string> rutas, existentes;
  for (size_t i = 0; i < plan.tamanos.size(); ++i) {
    rutas.push_back(RutaFraccion(origen, static_cast<int>(i) + 1));
    if (const auto valido = ComprobarDestino(RutaDesdeUtf8(rutas.back()), {RutaDesdeUtf8(origen)}); !valido) {
      sv.Mensaje("ERROR AL GUARDAR EL FICHERO " + rutas.back() + " (" + valido.Causa() + ")", IconoMensaje::Error);
      return r;
    }
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(RutaDesdeUtf8(rutas.back()), ec)))
      existentes.push_back(rutas.back());
  }
  const std::vector<std::string> sobrantes = PartesSobrantes(origen, static_cast<int>(plan.tamanos.size()));
  if (!existentes.empty() || !sobrantes.empty()) {
    std::string pregunta = "Ya existen ficheros con los nombres de las partes.";
    if (!existentes.empty()) pregunta += "\nSe reemplazarán: " + ListaNombres(existentes);
    if (!sobrantes.empty()) pregunta += "\nSe borrarán: " + ListaNombres(sobrantes);
    if (sv.PreguntarSiNo(pregunta + "\n¿ Desea continuar ?") != Respuesta::Si) return r;
  }
  int32_t desde = 1;
  for (size_t i = 0; i < plan.tamanos.size(); ++i) {
    std::string texto;
    for (int32_t b = desde; b < desde + plan.tamanos[i]; ++b)
      AnadirLineaApuesta(texto, apuestas.Apuesta(b), apuestas.K());
    desde += plan.tamanos[i];
    if (const auto bien = EscribirFicheroAtomico(RutaDesdeUtf8(rutas[i]), texto, sv.Disco()); !bien) {
      sv.Mensaje("ERROR AL GUARDAR EL FICHERO " + rutas[i] + " (" + bien.Causa() + ")", IconoMensaje::Error);
      return r;
    }
    r.escritas.push_back(rutas[i]);
  }
  // Las partes de más de un fraccionado anterior, solo cuando las nuevas están todas escritas.
  for (const auto& ruta : sobrantes) {
    std::error_code ec;
    if (std::filesystem::remove(RutaDesdeUtf8(ruta), ec))
      r.borradas.push_back(ruta);
    else if (ec)
      sv.Mensaje("ERROR AL BORRAR EL FICHERO " + ruta + " (" + CausaSistema(ec) + ")", IconoMensaje::Error);
  }
  return r;
}

}  // namespace combiplan
