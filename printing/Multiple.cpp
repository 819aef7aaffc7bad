#include "printing/Multiple.h"

#include <array>
#include <exception>

#include "files/Comun.h"
#include "services/Enteros.h"
#include "services/Errores.h"
#include "services/Texto.h"

namespace combiplan {

Resultado<void> ValidarApuestaMultiple(const std::string& texto) {
  const std::string t = Recortar(texto);
  std::vector<std::string> partes;
  if (!t.empty()) {
    size_t inicio = 0;
    for (;;) {
      const size_t coma = t.find(',', inicio);
      partes.push_back(Recortar(t.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio)));
      if (coma == std::string::npos) break;
      inicio = coma + 1;
    }
  }
  if (partes.empty()) return Fallo{"ERROR: TODOS LOS NUMEROS DEBEN ESTAR SEPARADOS POR COMAS"};
  if (partes.size() < 5) return Fallo{"ERROR: TIENE QUE HABER MINIMO 5 NUMEROS"};
  if (partes.size() > 11) return Fallo{"ERROR: TIENE QUE HABER MAXIMO 11 NUMEROS"};
  if (partes.size() == 6) return Fallo{"ERROR: EN MODO MULTIPLE NO SE PERMITEN APUESTAS CON 6 NUMEROS"};
  std::array<bool, 50> vistos{};
  bool repetido = false;
  for (const auto& p : partes) {
    if (p.empty()) return Fallo{"ERROR: LA APUESTA TIENE UN FORMATO INCORRECTO"};
    // Cifras, con un "-" delante como mucho (un negativo está fuera del intervalo, no mal escrito).
    const auto v = LeerCifras(p.front() == '-' ? std::string_view(p).substr(1) : std::string_view(p));
    if (!v && v.Codigo() == kNoEsNumero) return Fallo{"ERROR: LA APUESTA TIENE UN FORMATO INCORRECTO"};
    if (!v || p.front() == '-' || *v < 1 || *v > 49) return Fallo{"ERROR: TODOS LOS NUMEROS DEBEN ESTAR ENTRE 1 Y 49"};
    if (vistos[static_cast<size_t>(*v)]) repetido = true;
    vistos[static_cast<size_t>(*v)] = true;
  }
  if (repetido) return Fallo{"ERROR: LA APUESTA TIENE NUMEROS REPETIDOS"};
  return {};
}

std::vector<int> NumerosApuestaMultiple(const std::string& texto) {
  std::vector<int> r;
  for (const auto& p : Partir(Recortar(texto), ',')) {
    const std::string t = Recortar(p);
    if (const auto v = LeerCifras(t); v && *v >= 1 && *v <= 49) r.push_back(static_cast<int>(*v));
  }
  return r;
}

std::optional<Casilla> CasillaTamanoMultiple(int cuantos) {
  switch (cuantos) {
    case 5: return Casilla{660, 3345, 135, 255};
    case 7: return Casilla{1080, 3345, 135, 255};
    case 8: return Casilla{1515, 3345, 135, 255};
    case 9: return Casilla{1935, 3345, 135, 255};
    case 10: return Casilla{2355, 3345, 135, 255};
    case 11: return Casilla{2790, 3345, 135, 255};
    default: return std::nullopt;
  }
}

std::string TextoTamanosMultiple() {
  return "Múltiple de 5 Números (44 Apuestas)\nMúltiple de 7 Números (7 Apuestas)\n"
         "Múltiple de 8 Números (28 Apuestas)\nMúltiple de 9 Números (84 Apuestas)\n"
         "Múltiple de 10 Números (210 Apuestas)\nMúltiple de 11 Números (462 Apuestas)";
}

void DibujarBoletoMultiple(PaginaImpresion& p, int x0, int y0, const OpcionesBoleto& op, int papel,
                           const std::vector<int>& numeros, const std::string& rotulo) {
  if (papel == kMultipleBlanco) {
    // En papel en blanco, la rejilla del bloque con sus números para poder leerlo.
    for (int n = 1; n <= 49; ++n) {
      const Casilla c = CasillaNumero(0, n);
      p.Marco(x0 + c.x, y0 + c.y, c.ancho, c.alto);
      p.Centrado(x0 + c.x - 60, y0 + c.y, 60, c.alto, std::to_string(n), {Fuente::Arial, 4, false});
    }
  }
  // Las casillas de sorteo del modo múltiple están donde las del 117, en los dos modelos.
  DibujarMarca(p, x0, y0, CasillaSorteo(kModelo117, op.tipoSorteo), op.cuadro);
  if (op.codigosBarras) DibujarMarcasLectura(p, x0, y0, op.modelo);
  if (op.joker && op.modelo == kModelo117) DibujarMarca(p, x0, y0, kCasillaJokerMultiple, op.cuadro);
  for (int n : numeros)
    if (n >= 1 && n <= 49) DibujarMarca(p, x0, y0, CasillaNumero(0, n), op.cuadro);
  if (const auto c = CasillaTamanoMultiple(static_cast<int>(numeros.size()))) DibujarMarca(p, x0, y0, *c, op.cuadro);
  if (op.info) {
    std::string t;
    for (size_t i = 0; i < numeros.size(); ++i) t += (i ? "," : "") + std::to_string(numeros[i]);
    p.Texto(x0 + 480, y0 + 3630, 4000, 150, t, {Fuente::Verdana, 6, false});
  }
  if (op.cabecera) DibujarCabeceraBoleto(p, x0, y0, op, rotulo);
}

std::string TextoListaMultiple(const std::vector<std::string>& lista) {
  std::string r;
  for (const auto& l : lista) r += l + "\r\n";
  return r;
}

ListaLeida LeerListaMultiple(const std::string& ruta, size_t maxLineas) {
  const auto texto = LeerFicheroTexto(RutaDesdeUtf8(ruta), 16ull * 1024 * 1024);
  if (!texto) throw ErrorCombiplan("no se puede leer el fichero " + ruta);
  ListaLeida r;
  size_t n = 0;
  for (std::string_view linea : PartirLineas(*texto)) {
    ++n;
    if (n > maxLineas) {
      r.rechazos.push_back("El fichero tiene más de " + std::to_string(maxLineas) + " líneas: se leen las primeras");
      break;
    }
    const std::string t = Recortar(linea);
    if (t.empty()) continue;
    if (const auto bien = ValidarApuestaMultiple(t))
      r.apuestas.push_back(t);
    else
      r.rechazos.push_back("Línea " + std::to_string(n) + ": " + bien.Causa());
  }
  return r;
}

ResultadoImpresion ImprimirMultiple(const TrabajoMultiple& t, IServicios& sv, ISalidaImpresion& salida) {
  ResultadoImpresion res;
  if (t.lista.empty()) {
    sv.Mensaje(kMsgNoHayApuestas, IconoMensaje::Error);
    return res;
  }
  const auto numBoletos = static_cast<int32_t>(t.lista.size());
  if (t.modoBoletos == kTodosLosBoletos && sv.PreguntarSiNo(kMsgTodosLosBoletos) == Respuesta::No) return res;
  const auto rango = ComprobarRango(t.modoBoletos, t.txtPri, t.txtUlt, t.txtN, numBoletos);
  if (!rango) {
    sv.Mensaje(rango.Causa(), IconoMensaje::Error);
    res.foco = FocoDelRango(rango);
    return res;
  }
  const bool apaisada = t.orientacion == 1;
  return ImprimirHojas(sv, salida, apaisada, rango->primero, rango->ultimo, [&](int32_t s) {
    PaginaImpresion p;
    p.apaisada = apaisada;
    DibujarBoletoMultiple(p, t.margenIzquierdo, t.margenSuperior, t.boleto, t.papel,
                          NumerosApuestaMultiple(t.lista[static_cast<size_t>(s - 1)]),
                          "Bol.: " + std::to_string(s) + " de " + std::to_string(numBoletos));
    return p;
  });
}

}  // namespace combiplan
