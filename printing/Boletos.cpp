#include "printing/Boletos.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "files/SalidaApuestas.h"
#include "services/Enteros.h"
#include "services/Errores.h"
#include "services/Ficheros.h"
#include "services/Formato.h"
#include "services/Texto.h"
#include "services/Version.h"

namespace combiplan {
namespace {

constexpr std::array<int, 10> kXReintegro = {4920, 5130, 5340, 5550, 5775, 5985, 6195, 6405, 6615, 6840};
constexpr std::array<int, 8> kXInfo = {480, 1440, 2520, 3600, 4680, 5760, 6840, 7680};

}  // namespace

Casilla CasillaNumero(int bloque, int n) { return {450 + 1065 * bloque + 210 * (n / 10), 210 + 285 * (n % 10)}; }

Casilla CasillaReintegro(int r) { return {kXReintegro[static_cast<size_t>(std::clamp(r, 0, 9))], 3345}; }

std::optional<Casilla> CasillaJoker(ModeloBoleto modelo) {
  switch (modelo) {
    case kModelo117: return Casilla{7680, 3345};
    case kModelo118: return Casilla{3855, 3915};
    case kModelo342: break;
  }
  return std::nullopt;
}

Casilla CasillaSorteo(ModeloBoleto modelo, int tipoSorteo) {
  static constexpr std::array<int, 3> normal = {4065, 5985, 7680};
  static constexpr std::array<int, 3> reintegro = {5340, 6615, 7905};
  const auto& xs = modelo == kModelo118 ? reintegro : normal;
  return {xs[static_cast<size_t>(std::clamp(tipoSorteo, 0, 2))], 3915};
}

std::vector<Casilla> MarcasLectura(ModeloBoleto modelo) {
  std::vector<Casilla> r = {{300, 4305, 150, 180}, {8820, 4305, 150, 180}};
  std::vector<int> barras;
  switch (modelo) {
    case kModelo117: barras = {3, 6, 10}; break;
    case kModelo342: barras = {3, 5, 9}; break;
    case kModelo118: barras = {1, 6, 9, 10}; break;
  }
  for (int i : barras) r.push_back({240, 120 + 345 * (i - 1), 75, 240});
  return r;
}

const char* CodigoModelo(ModeloBoleto modelo) {
  switch (modelo) {
    case kModelo117: return "T-117";
    case kModelo342: return "T-342";
    case kModelo118: return "T-118";
  }
  return "";
}

const char* TextoModelo(ModeloBoleto modelo) {
  switch (modelo) {
    case kModelo117: return "117-Primitiva";
    case kModelo342: return "342-BonoLoto";
    case kModelo118: return "118-Primitiva REINTEGRO";
  }
  return "";
}

std::string DireccionWebImpresa() {
  std::string w = kPaginaWeb;
  const auto p = w.find("://");
  return p == std::string::npos ? w : w.substr(p + 3);
}

std::string NombreCabecera(const std::string& nombre) {
  if (LongitudCaracteres(nombre) <= 27) return nombre;
  const std::string cabeza = PrimerosCaracteres(nombre, 27);
  return cabeza + " " + nombre.substr(cabeza.size());
}

RepartoBoletos CalcularReparto(int32_t N, int apuestasPorBoleto) {
  RepartoBoletos r;
  r.apuestasPorBoleto = std::clamp(apuestasPorBoleto, 1, kBloquesBoleto);
  const int b = r.apuestasPorBoleto;
  r.numBoletos = N <= 0 ? 0 : (N - 1) / b + 1;
  r.boletoDeUnaApuesta = b < N && N % b == 1;
  return r;
}

std::string TextoBoletos(const RepartoBoletos& r, int32_t N) {
  return std::to_string(r.numBoletos) + " (" + FormatoCantidad(N) + " Apuestas)";
}

Resultado<RangoBoletos> ComprobarRango(int modo, const std::string& txtPri, const std::string& txtUlt,
                                       const std::string& txtN, int32_t numBoletos) {
  const auto fallo = [](std::string mensaje, FocoRango foco) {
    return Fallo{std::move(mensaje), static_cast<int>(foco)};
  };
  if (modo == kTodosLosBoletos) return RangoBoletos{1, numBoletos};
  if (modo == kIntervaloBoletos) {
    if (Recortar(txtPri).empty() || Recortar(txtUlt).empty()) return fallo(kMsgCompletarIntervalo, FocoRango::Primero);
    const auto a = LeerEntero(txtPri), b = LeerEntero(txtUlt);
    if (!a || !b || *a < 1 || *a > *b || *b > numBoletos)
      return fallo(std::string(kMsgIntervalo) + " " + std::to_string(numBoletos), FocoRango::Primero);
    return RangoBoletos{static_cast<int32_t>(*a), static_cast<int32_t>(*b)};
  }
  const auto n = LeerEntero(txtN);
  if (!n || *n < 1 || *n > numBoletos)
    return fallo(std::string(kMsgNumeroBoleto) + " " + std::to_string(numBoletos), FocoRango::Numero);
  return RangoBoletos{static_cast<int32_t>(*n), static_cast<int32_t>(*n)};
}

int ValidarMargen(const std::string& texto, int porDefecto) {
  return static_cast<int>(LeerEntero(texto, -99999, 99999).ValorO(porDefecto));
}

std::vector<std::pair<int, std::vector<int32_t>>> AgruparPorReintegro(const ApuestasImpresion& a) {
  std::array<std::vector<int32_t>, 20> grupos;
  for (int32_t i = 1; i <= a.N(); ++i) grupos[std::min<size_t>(a.extras[static_cast<size_t>(i)], 19)].push_back(i);
  std::vector<std::pair<int, std::vector<int32_t>>> r;
  for (int v = 0; v < 20; ++v)
    if (!grupos[static_cast<size_t>(v)].empty()) r.emplace_back(v, std::move(grupos[static_cast<size_t>(v)]));
  return r;
}

int ValoresDeReintegro(const ApuestasImpresion& a) {
  std::array<bool, 20> hay{};
  for (int32_t i = 1; i <= a.N(); ++i) hay[std::min<size_t>(a.extras[static_cast<size_t>(i)], 19)] = true;
  return static_cast<int>(std::count(hay.begin(), hay.end(), true));
}

ApuestasImpresion SubConjunto(const ApuestasImpresion& a, const std::vector<int32_t>& indices) {
  ApuestasImpresion r;
  const int K = a.numeros.K();
  r.numeros.Redimensionar(static_cast<int32_t>(indices.size()), K);
  if (a.ConExtras()) r.extras.assign(indices.size() + 1, 0);
  for (size_t j = 0; j < indices.size(); ++j) {
    std::copy_n(a.numeros.Apuesta(indices[j]), K, r.numeros.Apuesta(static_cast<int32_t>(j + 1)));
    if (a.ConExtras()) r.extras[j + 1] = a.extras[static_cast<size_t>(indices[j])];
  }
  return r;
}

std::vector<std::string> DividirPorReintegro(const ApuestasImpresion& a, const std::string& rutaBase, IDisco& disco) {
  namespace fs = std::filesystem;
  const fs::path base = RutaDesdeUtf8(rutaBase);
  std::string tronco = RutaAUtf8(base.stem());
  if (tronco.empty()) tronco = "COMBINACION";
  std::vector<std::string> escritos;
  for (const auto& [v, indices] : AgruparPorReintegro(a)) {
    std::string texto;
    for (int32_t i : indices) AnadirLineaApuesta(texto, a.numeros.Apuesta(i), a.numeros.K(), v);
    const fs::path destino = base.parent_path() / RutaDesdeUtf8(tronco + "_R" + std::to_string(v) + ".txt");
    if (const auto bien = EscribirFicheroAtomico(destino, texto, disco); !bien)
      throw ErrorCombiplan("no se puede escribir " + RutaAUtf8(destino) + ": " + bien.Causa());
    escritos.push_back(RutaAUtf8(destino));
  }
  return escritos;
}

std::string NumerosConComas(const uint8_t* numeros, int K) {
  std::string r;
  for (int e = 0; e < K; ++e) {
    if (e > 0) r += ',';
    r += std::to_string(numeros[e]);
  }
  return r;
}

void DibujarMarca(PaginaImpresion& p, int x0, int y0, const Casilla& c, bool cuadro) {
  if (cuadro)
    p.Rect(x0 + c.x, y0 + c.y, c.ancho, c.alto);
  else
    p.Centrado(x0 + c.x, y0 + c.y, c.ancho, c.alto, "X", {Fuente::Arial, 8.25, true});
}

void DibujarMarcasLectura(PaginaImpresion& p, int x0, int y0, ModeloBoleto modelo) {
  for (const Casilla& c : MarcasLectura(modelo)) p.Rect(x0 + c.x, y0 + c.y, c.ancho, c.alto);
}

void DibujarCasillasFijas(PaginaImpresion& p, int x0, int y0, const OpcionesBoleto& op) {
  if (op.joker)
    if (const auto j = CasillaJoker(op.modelo)) DibujarMarca(p, x0, y0, *j, op.cuadro);
  DibujarMarca(p, x0, y0, CasillaSorteo(op.modelo, op.tipoSorteo), op.cuadro);
  if (op.codigosBarras) DibujarMarcasLectura(p, x0, y0, op.modelo);
}

void DibujarCabeceraBoleto(PaginaImpresion& p, int x0, int y0, const OpcionesBoleto& op, const std::string& rotulo) {
  const Fuente f{Fuente::Courier, 8.25, false};
  p.Texto(x0 + 840, y0 + 4095, 2895, 255, NombreCabecera(op.nombreBase), f);
  p.Texto(x0 + 3720, y0 + 4095, 2055, 255, rotulo, f);
  p.Texto(x0 + 6120, y0 + 4095, 2055, 255, DireccionWebImpresa(), f);
  p.Texto(x0 + 8160, y0 + 4095, 495, 255, CodigoModelo(op.modelo), f);
}

void DibujarBoleto(PaginaImpresion& p, int x0, int y0, const OpcionesBoleto& op, const ApuestasImpresion& a,
                   int32_t primera, int cuantas, const std::string& rotulo) {
  DibujarCasillasFijas(p, x0, y0, op);
  const int K = a.numeros.K();
  const bool extras = op.reintegro && a.ConExtras();
  std::array<bool, 10> extraMarcado{};  // cada reintegro se marca una sola vez
  for (int j = 0; j < cuantas && j < kBloquesBoleto; ++j) {
    const int32_t i = primera + j;
    if (i < 1 || i > a.N()) break;
    const uint8_t* numeros = a.numeros.Apuesta(i);
    for (int e = 0; e < K; ++e)
      if (numeros[e] >= 1 && numeros[e] <= 49) DibujarMarca(p, x0, y0, CasillaNumero(j, numeros[e]), op.cuadro);
    if (op.info)
      p.Texto(x0 + kXInfo[static_cast<size_t>(j)], y0 + (j % 2 == 0 ? 3630 : 3750), 1125, 150,
              NumerosConComas(numeros, K), {Fuente::Verdana, 6, false});
    const uint8_t extra = extras ? a.extras[static_cast<size_t>(i)] : uint8_t{10};
    if (extra <= 9 && !extraMarcado[extra]) {
      extraMarcado[extra] = true;
      DibujarMarca(p, x0, y0, CasillaReintegro(extra), op.cuadro);
    }
  }
  if (op.cabecera) DibujarCabeceraBoleto(p, x0, y0, op, rotulo);
}

}  // namespace combiplan

namespace combiplan {

PaginaImpresion PlantillaBoleto(ModeloBoleto modelo) {
  PaginaImpresion p;
  const Fuente pequena{Fuente::Arial, 4, false};
  for (int b = 0; b < kBloquesBoleto; ++b)
    for (int n = 1; n <= 49; ++n) {
      const Casilla c = CasillaNumero(b, n);
      p.Marco(c.x, c.y, c.ancho, c.alto);
      p.Centrado(c.x, c.y, c.ancho, c.alto, std::to_string(n), pequena);
    }
  if (modelo != kModelo342)
    for (int r = 0; r <= 9; ++r) {
      const Casilla c = CasillaReintegro(r);
      p.Marco(c.x, c.y, c.ancho, c.alto);
      p.Centrado(c.x, c.y, c.ancho, c.alto, std::to_string(r), pequena);
    }
  if (const auto j = CasillaJoker(modelo)) {
    p.Marco(j->x, j->y, j->ancho, j->alto);
    p.Centrado(j->x, j->y, j->ancho, j->alto, "J", pequena);
  }
  for (int s = 0; s <= 2; ++s) {
    const Casilla c = CasillaSorteo(modelo, s);
    p.Marco(c.x, c.y, c.ancho, c.alto);
    p.Centrado(c.x, c.y, c.ancho, c.alto, std::to_string(s + 1), pequena);
  }
  DibujarMarcasLectura(p, 0, 0, modelo);
  p.Texto(3720, 4095, 2055, 255, CodigoModelo(modelo), {Fuente::Courier, 8.25, false});
  return p;
}

}  // namespace combiplan
