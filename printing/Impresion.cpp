#include "printing/Impresion.h"

#include <cstdio>
#include <exception>

#include "services/Errores.h"
#include "services/Formato.h"
#include "services/Version.h"

namespace combiplan {
namespace {

constexpr int kAltoLineaResumen = 240;

std::string DosCifras(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// " 07 " si está elegido, " -- " si no.
std::string Celda(bool elegido, int n) { return elegido ? " " + DosCifras(n) + " " : std::string(" -- "); }

bool EsBonoloto(const TrabajoImpresion& t) {
  return t.tipoPapel == kPapelQRBonoloto || (t.tipoPapel == kPapelBoletos && t.boleto.modelo == kModelo342);
}

// Reintegros: comprueba que existen y, con varios valores, pregunta. Devuelve si se sigue y si agrupado.
enum class Reintegros { Seguir, Agrupar, Parar };
Reintegros ComprobarReintegros(const TrabajoImpresion& t, IServicios& sv) {
  const ApuestasImpresion& a = *t.apuestas;
  if (!t.extrasGenerados || !a.ConExtras()) {
    sv.Mensaje(kMsgSinReintegros, IconoMensaje::Error);
    return Reintegros::Parar;
  }
  if (ValoresDeReintegro(a) <= 1) return Reintegros::Seguir;
  if (sv.PreguntarSiNo(kMsgVariosReintegros) == Respuesta::Si) return Reintegros::Agrupar;
  // No: un fichero de apuestas por reintegro, en la carpeta que elija el usuario.
  PeticionFichero pet;
  pet.filtro = "Ficheros de Apuestas (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|";
  pet.indiceFiltro = 1;
  pet.titulo = "Guardar la combinación dividida por reintegros";
  std::string nombre = t.boleto.nombreBase;
  if (const auto p = nombre.rfind('.'); p != std::string::npos && p > 0) nombre.erase(p);
  pet.nombreFichero = (nombre.empty() ? std::string("COMBINACION") : nombre) + ".txt";
  const std::string ruta = sv.GuardarFicheroDialogo(pet);
  if (ruta.empty()) return Reintegros::Parar;
  try {
    const auto ficheros = DividirPorReintegro(a, ruta, sv.Disco());
    std::string lista;
    for (const auto& f : ficheros) lista += "\n" + f;
    sv.Mensaje("Se ha dividido la combinación en " + std::to_string(ficheros.size()) + " ficheros:" + lista,
               IconoMensaje::Informacion);
  } catch (const std::exception& e) {
    sv.Mensaje(std::string("ERROR AL GUARDAR EL FICHERO (") + e.what() + ")", IconoMensaje::Error);
  }
  return Reintegros::Parar;
}

OpcionesQR OpcionesDeQR(const TrabajoImpresion& t, JuegoQR g) {
  OpcionesQR op;
  op.tipoSorteo = t.boleto.tipoSorteo;
  op.reintegro = g == JuegoQR::Primitiva && t.boleto.reintegro;
  op.joker = t.boleto.joker;
  return op;
}

bool Apaisada(const TrabajoImpresion& t) { return t.orientacion == 1; }

// Hojas de boletos.
bool HojasBoletos(const TrabajoImpresion& t, const RepartoBoletos& r, int32_t primero, int32_t ultimo, bool agrupado,
                  ISalidaImpresion& salida, int32_t& paginas) {
  const JuegoQR g = t.boleto.modelo == kModelo342 ? JuegoQR::Bonoloto : JuegoQR::Primitiva;
  const OpcionesQR op = OpcionesDeQR(t, g);
  return RecorrerBoletos(*t.apuestas, r.apuestasPorBoleto, primero, ultimo, agrupado, [&](const BoletoEnCurso& b) {
    if (t.alTextoQR) t.alTextoQR(TextoQRApuestas(*b.conjunto, b.primera, b.cuantas, g, op));
    PaginaImpresion p;
    p.apaisada = Apaisada(t);
    DibujarBoleto(p, t.margenIzquierdo, t.margenSuperior, t.boleto, *b.conjunto, b.primera, b.cuantas,
                  RotuloBoleto(b, r.numBoletos));
    salida.Pagina(p);
    ++paginas;
    return !salida.Detener();
  });
}

// Hojas de códigos QR: seis por hoja, donde diga la colocación.
bool HojasQR(const TrabajoImpresion& t, const RepartoBoletos& r, int32_t primero, int32_t ultimo, bool agrupado,
             JuegoQR g, const ColocacionQR& sitio, ISalidaImpresion& salida, int32_t& paginas) {
  const ClsQrCode qr;
  const OpcionesQR op = OpcionesDeQR(t, g);
  PaginaImpresion p;
  int celda = 0;
  auto volcar = [&] {
    p.apaisada = Apaisada(t);
    salida.Pagina(p);
    ++paginas;
    p = PaginaImpresion{};
    celda = 0;
  };
  const bool terminado =
      RecorrerBoletos(*t.apuestas, r.apuestasPorBoleto, primero, ultimo, agrupado, [&](const BoletoEnCurso& b) {
        const std::string texto = TextoQRApuestas(*b.conjunto, b.primera, b.cuantas, g, op);
        auto imagen = qr.GetPictureQrCode(texto, 4215, 3975, "UTF-8", 'L', 0xFFFFFF, 0, 0);
        if (!imagen) throw ErrorCombiplan(std::string(kMsgErrorQR) + "(code3)");
        if (imagen->lado == 0) throw ErrorCombiplan(std::string(kMsgErrorQR) + "(code4)");
        if (t.alTextoQR) t.alTextoQR(texto);
        const std::string titulo = DireccionWebImpresa() + " - " + RotuloBoleto(b, r.numBoletos);
        DibujarCeldaQR(p, sitio.x0, sitio.y0, celda, titulo, t.boleto.cabecera, std::move(*imagen), sitio.escala);
        if (++celda == kCeldasPaginaQR) volcar();
        return !salida.Detener();
      });
  if (terminado && celda > 0) volcar();
  return terminado;
}

}  // namespace

std::vector<std::string> LineasResumen(const DatosResumen& d, const FechaHora& a) {
  char fecha[64];
  std::snprintf(fecha, sizeof fecha, "%02d/%02d/%04d - %02d:%02d:%02d", a.dia, a.mes, a.anio, a.hora, a.minuto,
                a.segundo);
  std::vector<std::string> l;
  l.push_back(std::string("RESUMEN (") + fecha + "): ");
  l.emplace_back();
  l.push_back(std::string("Programa ......... : ") + kNombrePrograma + " " + kVersionPrograma);
  l.push_back("Web .............. : " + DireccionWebImpresa());
  l.push_back("Nombre Combinación : " + d.nombreBase);
  if (d.desdePrincipal) {
    l.push_back("Combinación ...... : " + d.combinacion);
    l.push_back("Tipo de Juego .... : " + d.tipoJuego);
  }
  l.push_back("Tipo de Boleto ... : " + d.modelo);
  l.push_back("Apuestas por Boleto: " + std::to_string(d.apuestasPorBoleto));
  l.push_back("Nº de Boletos .... : " + std::to_string(d.numBoletos) + " (" + FormatoCantidad(d.N) + " Apuestas)");
  l.push_back("COMBINACION BASE . :");
  l.push_back("NUMEROS");
  for (int i = 0; i <= 9; ++i) {
    std::string linea;
    for (int n = i + 1; n <= d.numeroMaximo && n <= 90; n += 10) linea += Celda(d.numeros[static_cast<size_t>(n)], n);
    l.push_back(linea);
  }
  if (d.reintegros) {
    l.push_back("REINTEGROS");
    std::string linea;
    for (int e = 0; e <= 9; ++e)
      if (d.extrasVisibles[static_cast<size_t>(e)]) linea += Celda(d.extrasElegidos[static_cast<size_t>(e)], e);
    l.push_back(linea);
  }
  return l;
}

PaginaImpresion PaginaResumen(const std::vector<std::string>& lineas, bool apaisada) {
  PaginaImpresion p;
  p.apaisada = apaisada;
  int y = 1000;
  for (const auto& l : lineas) {
    if (!l.empty()) p.Texto(2000, y, 9000, kAltoLineaResumen, l, {Fuente::Courier, 9, true});
    y += kAltoLineaResumen;
  }
  return p;
}

std::string RotuloBoleto(const BoletoEnCurso& b, int32_t numBoletos) {
  std::string r = "Bol.: " + std::to_string(b.numero);
  if (!b.agrupado) r += " de " + std::to_string(numBoletos);
  return r;
}

bool RecorrerBoletos(const ApuestasImpresion& a, int b, int32_t primero, int32_t ultimo, bool agrupado,
                     const std::function<bool(const BoletoEnCurso&)>& f) {
  if (!agrupado) {
    for (int32_t s = primero; s <= ultimo; ++s) {
      const auto [primera, cuantas] = ApuestasDelBoleto(a.N(), b, s);
      if (cuantas == 0) break;
      if (!f({&a, primera, cuantas, s, false})) return false;
    }
    return true;
  }
  int32_t numero = 0;
  for (const auto& [v, indices] : AgruparPorReintegro(a)) {
    const ApuestasImpresion grupo = SubConjunto(a, indices);
    const int32_t boletos = CalcularReparto(grupo.N(), b).numBoletos;
    for (int32_t s = 1; s <= boletos; ++s) {
      const auto [primera, cuantas] = ApuestasDelBoleto(grupo.N(), b, s);
      if (!f({&grupo, primera, cuantas, ++numero, true})) return false;
    }
  }
  return true;
}

ResultadoImpresion ImprimirCombinacion(const TrabajoImpresion& t, IServicios& sv, ISalidaImpresion& salida) {
  ResultadoImpresion res;
  if (!t.apuestas || t.apuestas->N() == 0) {
    sv.Mensaje("ERROR: NO HAY APUESTAS PARA IMPRIMIR", IconoMensaje::Error);
    return res;
  }
  const RepartoBoletos r = CalcularReparto(t.apuestas->N(), t.apuestasPorBoleto);
  if (t.modoBoletos == kTodosLosBoletos && t.preguntarTodos && sv.PreguntarSiNo(kMsgTodosLosBoletos) == Respuesta::No)
    return res;
  const auto rango = ComprobarRango(t.modoBoletos, t.txtPri, t.txtUlt, t.txtN, r.numBoletos);
  if (!rango) {
    sv.Mensaje(rango.Causa(), IconoMensaje::Error);
    res.foco = FocoDelRango(rango);
    return res;
  }
  if (EsBonoloto(t) && r.boletoDeUnaApuesta) {
    sv.Mensaje(kMsgBonolotoUnaApuesta, IconoMensaje::Error);
    return res;
  }
  const bool qr = t.tipoPapel != kPapelBoletos;
  const JuegoQR g = t.tipoPapel == kPapelQRBonoloto ? JuegoQR::Bonoloto : JuegoQR::Primitiva;
  ColocacionQR sitio;
  if (qr) {
    if (const auto bien = ComprobarApuestasQR(*t.apuestas); !bien) {
      sv.Mensaje(bien.Causa(), IconoMensaje::Error);
      return res;
    }
    const auto colocada = ColocarPaginaQR(t.margenIzquierdo, t.margenSuperior, salida.Hoja(Apaisada(t)));
    if (!colocada) {
      sv.Mensaje(colocada.Causa(), IconoMensaje::Error);
      return res;
    }
    sitio = *colocada;
  }
  bool agrupado = false;
  if (t.boleto.reintegro && !(qr && g == JuegoQR::Bonoloto)) {
    const Reintegros rr = ComprobarReintegros(t, sv);
    if (rr == Reintegros::Parar) return res;
    agrupado = rr == Reintegros::Agrupar;
  }
  if (!sitio.aviso.empty()) sv.Mensaje(sitio.aviso, IconoMensaje::Aviso);
  try {
    if (!salida.Empezar(Apaisada(t))) return res;
    const bool terminado = qr ? HojasQR(t, r, rango->primero, rango->ultimo, agrupado, g, sitio, salida, res.paginas)
                              : HojasBoletos(t, r, rango->primero, rango->ultimo, agrupado, salida, res.paginas);
    if (!terminado) {
      res.detenido = true;
      return res;
    }
    if (t.resumen && t.modoBoletos == kTodosLosBoletos) {
      salida.Pagina(PaginaResumen(LineasResumen(t.datosResumen, sv.Ahora()), Apaisada(t)));
      ++res.paginas;
    }
    salida.Terminar();
    res.impreso = true;
  } catch (const std::exception& e) {
    const std::string que = e.what();
    if (que.rfind(kMsgErrorQR, 0) == 0)
      sv.Mensaje(que, IconoMensaje::Error);
    else
      sv.Mensaje(std::string(qr ? kMsgErrorImprimirQR : kMsgErrorImprimir) + que + ")", IconoMensaje::Error);
  }
  return res;
}

ResultadoImpresion ImprimirHojas(IServicios& sv, ISalidaImpresion& salida, bool apaisada, int32_t desde, int32_t hasta,
                                 const std::function<PaginaImpresion(int32_t)>& hoja) {
  ResultadoImpresion res;
  try {
    if (!salida.Empezar(apaisada)) return res;
    for (int32_t i = desde; i <= hasta; ++i) {
      salida.Pagina(hoja(i));
      ++res.paginas;
      if (salida.Detener()) {
        res.detenido = true;
        return res;
      }
    }
    salida.Terminar();
    res.impreso = true;
  } catch (const std::exception& e) {
    sv.Mensaje(std::string(kMsgErrorImprimir) + e.what() + ")", IconoMensaje::Error);
  }
  return res;
}

bool ImprimirResumen(const TrabajoImpresion& t, IServicios& sv, ISalidaImpresion& salida) {
  try {
    if (!salida.Empezar(Apaisada(t))) return false;
    salida.Pagina(PaginaResumen(LineasResumen(t.datosResumen, sv.Ahora()), Apaisada(t)));
    salida.Terminar();
    return true;
  } catch (const std::exception& e) {
    sv.Mensaje(std::string(kMsgErrorImprimir) + e.what() + ")", IconoMensaje::Error);
    return false;
  }
}

}  // namespace combiplan
