#include "files/BaseXML.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "app/OperacionesEspacio.h"
#include "app/OperacionesPrincipal.h"
#include "files/Comun.h"
#include "services/Ficheros.h"
#include "services/Texto.h"
#include "services/Version.h"

namespace combiplan {

std::string EscaparTextoXML(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    switch (c) {
      case '&': r += "&#38;"; break;
      case '<': r += "&#60;"; break;
      case '>': r += "&#62;"; break;
      case '\'': r += "&#39;"; break;
      case '"': r += "&#34;"; break;
      // Sin referencia, el lector de XML cambiaría estos tres por blancos.
      case '\t': r += "&#9;"; break;
      case '\n': r += "&#10;"; break;
      case '\r': r += "&#13;"; break;
      default: r += c;
    }
  }
  return r;
}

std::string NormalizarRutaBase(const std::string& ruta) { return RutaConExtension(ruta, ".xml"); }

void AnotarErrorXML(std::string& errores, const std::string& descripcion, const std::string& nombre) {
  if (descripcion.empty()) return;
  errores += nombre + " : " + descripcion + "\n";
}

// ---------------------------------------------------------------------------------------------
// Escritura

namespace {

class Escritor {
 public:
  void Abrir(const std::string& elemento, std::initializer_list<std::pair<const char*, std::string>> atributos,
             bool vacio = false) {
    texto_.append(static_cast<size_t>(nivel_) * 2, ' ');
    texto_ += '<' + elemento;
    for (const auto& [nombre, valor] : atributos) texto_ += std::string(" ") + nombre + "=\"" + valor + '"';
    texto_ += vacio ? "/>\n" : ">\n";
    if (!vacio) {
      pila_.push_back(elemento);
      ++nivel_;
    }
  }
  void Vacio(const std::string& elemento, std::initializer_list<std::pair<const char*, std::string>> atributos) {
    Abrir(elemento, atributos, true);
  }
  void Cerrar() {
    --nivel_;
    texto_.append(static_cast<size_t>(nivel_) * 2, ' ');
    texto_ += "</" + pila_.back() + ">\n";
    pila_.pop_back();
  }
  std::string& Texto() { return texto_; }

 private:
  std::string texto_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  std::vector<std::string> pila_;
  int nivel_ = 0;
};

std::string Num(int64_t v) { return std::to_string(v); }
std::string Rango(int64_t a, int64_t b) { return Num(a) + "-" + Num(b); }
bool AlgunoMarcado(const uint8_t* p, int desde, int hasta) {
  for (int i = desde; i <= hasta; ++i)
    if (p[i]) return true;
  return false;
}

void EscribirFiltros(Escritor& x, const EstadoFiltros& f) {
  x.Abrir("Filtros", {});
  for (int n = 1; n <= kNumFiltros; ++n) {
    x.Abrir("Filtro", {{"nombre", EscaparTextoXML(Filtro(n).nombreBase)}, {"activado", Num(f.FiltrosActivados[n])}});
    switch (n) {
      case kFiltroBajosAltos:
        x.Vacio("Bajos", {{"valores", ListaMarcados(f.Bajos, 0, 12)}});
        x.Vacio("Altos", {{"valores", ListaMarcados(f.Altos, 0, 12)}});
        break;
      case kFiltroDecenas:
        x.Vacio("Decena0109", {{"valores", ListaMarcados(f.Decena0109, 0, 12)}});
        x.Vacio("Decena1019", {{"valores", ListaMarcados(f.Decena1019, 0, 12)}});
        x.Vacio("Decena2029", {{"valores", ListaMarcados(f.Decena2029, 0, 12)}});
        x.Vacio("Decena3039", {{"valores", ListaMarcados(f.Decena3039, 0, 12)}});
        x.Vacio("Decena4049", {{"valores", ListaMarcados(f.Decena4049, 0, 12)}});
        x.Vacio("FigurasDecenas", {{"valores", ListaValores(f.FigurasDecenas, 1, 10)}});
        break;
      case kFiltroDistancias: {
        static const char* pares[5] = {"12", "23", "34", "45", "56"};
        for (int i = 1; i <= 5; ++i) {
          x.Vacio(std::string("Distancia") + pares[i - 1] + "Minima", {{"valor", Num(f.Distancias[i].minimo)}});
          x.Vacio(std::string("Distancia") + pares[i - 1] + "Maxima", {{"valor", Num(f.Distancias[i].maximo)}});
        }
        x.Vacio("Distancia16Minima", {{"valor", Num(f.Distancia16.minimo)}});
        x.Vacio("Distancia16Maxima", {{"valor", Num(f.Distancia16.maximo)}});
        x.Vacio("DistanciasOrdenadas", {{"valor", Num(f.DistanciasOrdenadas)}});
        x.Vacio("SumaDistancias", {{"suma", Rango(f.SumaDistancias.minimo, f.SumaDistancias.maximo)}});
        break;
      }
      case kFiltroGruposNumeros:
        for (int g = 1; g <= kGruposNumeros; ++g) {
          if (!AlgunoMarcado(f.GrupoAciertos[g].data(), 0, 12)) continue;
          x.Abrir("grupo", {{"numero", Num(g)}});
          x.Vacio("numeros", {{"valores", ListaMarcados(f.GrupoNumeros[g], 1, 90)}});
          x.Vacio("aciertos", {{"valores", ListaMarcados(f.GrupoAciertos[g], 0, 12)}});
          x.Cerrar();
        }
        break;
      case kFiltroGruposRelacionados:
        for (int g = 1; g <= kGruposRelacionados; ++g) {
          bool usado = false;
          for (int s = 1; s <= 6; ++s) usado = usado || AlgunoMarcado(f.SubgrupoNumeros[(g - 1) * 6 + s].data(), 1, 90);
          if (!usado) continue;
          x.Abrir("grupo", {{"numero", Num(g)}});
          x.Abrir("subgrupos", {});
          for (int s = 1; s <= 6; ++s) {
            const int fila = (g - 1) * 6 + s;
            if (AlgunoMarcado(f.SubgrupoNumeros[fila].data(), 1, 90))
              x.Vacio("subgrupo", {{"numero", Num(fila)}, {"numeros", ListaMarcados(f.SubgrupoNumeros[fila], 1, 90)}});
          }
          x.Cerrar();
          x.Abrir("condiciones", {});
          for (int b = 1; b <= 6; ++b) {
            const int fila = (g - 1) * 6 + b;
            if (AlgunoMarcado(f.AciertosBloque[fila].data(), 0, 12))
              x.Vacio("aciertos", {{"bloque", Num(b)}, {"valores", ListaMarcados(f.AciertosBloque[fila], 0, 12)}});
          }
          x.Cerrar();
          x.Cerrar();
        }
        break;
      case kFiltroParesImpares: x.Vacio("ParesActivos", {{"valores", ListaMarcados(f.ParesActivos, 0, 12)}}); break;
      case kFiltroSeguidos:
        x.Vacio("NumerosSeguidos", {{"valores", ListaMarcados(f.NumerosSeguidos, 1, 12)}});
        x.Vacio("FigurasSeguidos", {{"valores", ListaValores(f.FigurasSeguidos, 1, 11)}});
        break;
      case kFiltroSumas:
        x.Abrir("intervalos", {});
        for (int i = 1; i <= 10; ++i)
          x.Vacio("intervalo",
                  {{"numero", Num(i)}, {"suma", Rango(f.IntervalosSumas[i].minimo, f.IntervalosSumas[i].maximo)}});
        x.Cerrar();
        break;
      case kFiltroTerminaciones:
        for (int d = 0; d <= 9; ++d)
          x.Vacio("TerminadosEn", {{"id", Num(d)}, {"valores", ListaMarcados(f.TerminadosEn[d], 0, 12)}});
        x.Vacio("SumaTerminaciones", {{"suma", Rango(f.SumaTerminacionesMinima, f.SumaTerminacionesMaxima)}});
        x.Vacio("FigurasTerminaciones", {{"valores", ListaValores(f.FigurasTerminaciones, 1, 10)}});
        break;
      case kFiltroPosiciones:
        for (int p = 1; p <= 6; ++p) x.Vacio("Bola", {{"id", Num(p)}, {"valores", ListaMarcados(f.Bola[p], 1, 49)}});
        break;
      case kFiltroHomologos:
        x.Vacio("HomologosAcertados", {{"valores", ListaMarcados(f.HomologosAcertados, 1, 6)}});
        break;
      case kFiltroGruposApuestas:
        for (int g = 1; g <= kGruposApuestas; ++g) {
          const auto& grupo = f.GruposApuestas[g];
          if (grupo.nombreFichero.empty()) continue;
          x.Abrir("grupo", {{"numero", Num(g)}});
          x.Vacio("nombreFicheroGRUPOSdeAPUESTAS", {{"valor", EscaparTextoXML(grupo.nombreFichero)}});
          x.Vacio("numeroApuestasTotalesGRUPOSdeAPUESTAS", {{"valor", "0"}});
          x.Vacio("aciertosMinimoGRUPOSdeAPUESTAS", {{"valor", Num(grupo.aciertosMinimo)}});
          x.Vacio("aciertosMaximoGRUPOSdeAPUESTAS", {{"valor", Num(grupo.aciertosMaximo)}});
          x.Cerrar();
        }
        break;
      case kFiltroValoraciones:
        for (int g = 1; g <= kGruposValoraciones; ++g) {
          bool definido = false;
          for (int p = 1; p <= 4; ++p) definido = definido || f.IntervalosValoraciones[g][p].Definido();
          if (!definido) continue;
          x.Abrir("grupo", {{"numero", Num(g)}});
          x.Abrir("intervalos", {});
          for (int p = 1; p <= 4; ++p) {
            const auto& iv = f.IntervalosValoraciones[g][p];
            x.Vacio("intervalo", {{"numero", Num(p)}, {"valores", Rango(iv.minimo, iv.maximo)}});
          }
          x.Cerrar();
          x.Vacio("valoraciones", {{"valores", ListaValores(f.Valoraciones[g], 1, 49)}});
          x.Cerrar();
        }
        break;
      case kFiltroSumasPorTrios:
        for (int t = 1; t <= 2; ++t) {
          const auto& iv = t == 1 ? f.IntervalosT1 : f.IntervalosT2;
          x.Abrir(t == 1 ? "intervalosT1" : "intervalosT2", {});
          for (int i = 1; i <= 5; ++i)
            x.Vacio("intervalo", {{"numero", Num(i)}, {"suma", Rango(iv[i].minimo, iv[i].maximo)}});
          x.Cerrar();
        }
        break;
      default: break;
    }
    x.Cerrar();
  }
  x.Cerrar();
}

}  // namespace

std::string GenerarXMLBase(const EspacioTrabajo& et, const FechaHora& momento) {
  const auto& p = et.Principal;
  Escritor x;
  char fecha[32], hora[32];
  std::snprintf(fecha, sizeof fecha, "%02d/%02d/%04d", momento.dia, momento.mes, momento.anio);
  std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", momento.hora, momento.minuto, momento.segundo);
  x.Abrir("XML", {});
  x.Abrir("BASE", {});
  x.Vacio("DatosGeneracionFicheroXML", {{"fecha", fecha}, {"hora", hora}});
  x.Vacio("Programa", {{"nombre", EscaparTextoXML(kNombrePrograma)}, {"version", EscaparTextoXML(kVersionPrograma)}});
  x.Abrir("Combinacion", {});
  x.Vacio("Base_Tipo", {{"descripcion", EscaparTextoXML(TextoTipoJuego(et, p.tipoJuego))},
                        {"tipoIndex", Num(p.tipoJuego)},
                        {"V", Num(et.NumeroMaximo)},
                        {"K", Num(et.Parametros.K)}});
  std::vector<uint8_t> numeros(91, 0), extras(20, 0);
  for (int n = 1; n <= 90; ++n) numeros[n] = p.numerosElegidos[n];
  for (int e = 0; e < 20; ++e) extras[e] = p.extrasElegidos[e];
  x.Vacio("Base_Numeros", {{"numeros", ListaMarcados(numeros, 1, 90)}});
  x.Vacio("Base_Estrellas", {{"estrellas", ListaMarcados(extras, 0, 19)},
                             {"tipo", Num(p.modoExtras)},
                             {"tipoDescripcion", EscaparTextoXML(TextoModoExtras(p.modoExtras))}});
  x.Vacio("GuardarEstrellas", {{"valor", p.guardarExtras ? "1" : "0"}});
  x.Cerrar();
  const int K = et.Parametros.K;
  x.Vacio("CombinacionGanadora", {{"valor", ListaValores(et.Ganadora.numeros, 1, K)}});
  x.Vacio("Complementario", {{"valor", Num(et.Ganadora.indiceComplementario)}});
  x.Vacio("BaseASCII", {{"valor", EscaparTextoXML(p.rutaFicheroApuestas)}});
  EscribirFiltros(x, et.Filtros);
  const auto& o = et.Opciones;
  x.Abrir("Reduccion", {});
  x.Vacio("Tipo", {{"descripcion", EscaparTextoXML(TextoNivelT(K, o.Tipo))}, {"valor", Num(o.Tipo)}});
  x.Vacio("Metodo", {{"descripcion", o.Metodo != 0 ? "Optimus" : "Fast"}, {"valor", Num(o.Metodo)}});
  x.Vacio("Porcentaje", {{"valor", Num(o.Porcentaje)}});
  x.Vacio("ActivarNumeroApuestas", {{"valor", Num(o.ActivarNumeroApuestas)}});
  x.Vacio("NuApuestas", {{"valor", Num(o.NuApuestas)}});
  x.Vacio("ApuestasExactas", {{"valor", Num(o.ApuestasExactas)}});
  x.Vacio("ActivarCiclos", {{"valor", Num(o.ActivarCiclos)}});
  x.Vacio("Aleatorio", {{"valor", Num(o.Aleatorio)}});
  x.Vacio("GuardarAuto", {{"valor", p.guardarAutomaticamente ? "1" : "0"}});
  x.Cerrar();
  x.Cerrar();
  x.Cerrar();
  return std::move(x.Texto());
}

namespace {
// XML 1.0 no admite más caracteres de control que el tabulador y los finales de línea: una ruta con
// otro no podría volver a leerse igual.
std::string RutaNoRepresentable(const EspacioTrabajo& et) {
  auto mala = [](const std::string& r) {
    for (char c : r)
      if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')) return true;
    return false;
  };
  if (mala(et.Principal.rutaFicheroApuestas)) return et.Principal.rutaFicheroApuestas;
  for (int g = 1; g <= kGruposApuestas; ++g)
    if (mala(et.Filtros.GruposApuestas[g].nombreFichero)) return et.Filtros.GruposApuestas[g].nombreFichero;
  return {};
}
}  // namespace

bool GuardarBaseXMLEn(EspacioTrabajo& et, IServicios& sv, const std::string& rutaElegida) {
  const std::string ruta = NormalizarRutaBase(rutaElegida);
  std::string error;
  bool ok = false;
  if (const std::string mala = RutaNoRepresentable(et); !mala.empty()) {
    sv.Mensaje(et.Texto("FPRINCIPAL0012", "ERROR AL GUARDAR EL FICHERO") +
                   " (la ruta contiene caracteres de control que no se pueden guardar: " + TextoImprimible(mala) + ")",
               IconoMensaje::Error);
    return false;
  }
  try {
    const std::string texto = GenerarXMLBase(et, sv.Ahora());
    pugi::xml_document doc;
    const auto r = doc.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
      error = r.description();
    } else {
      std::ostringstream salida;
      doc.save(salida, "  ", pugi::format_default, pugi::encoding_utf8);
      ok = EscribirFicheroAtomico(RutaDesdeUtf8(ruta), salida.str(), error);
    }
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!ok) {
    sv.Mensaje(et.Texto("FPRINCIPAL0012", "ERROR AL GUARDAR EL FICHERO") + " (" + error + ")", IconoMensaje::Error);
    return false;
  }
  et.Principal.ficheroBase = NombreSinCarpeta(ruta);
  et.Principal.rutaFicheroBase = ruta;
  et.CombinacionGuardada = true;
  return true;
}

bool GuardarBaseXML(EspacioTrabajo& et, IServicios& sv) {
  PeticionFichero pet;
  pet.filtro = kFiltroDialogoBase;
  pet.nombreFichero = et.Principal.ficheroBase.empty() ? kSinGuardar : et.Principal.ficheroBase;
  pet.titulo = et.Texto("FPRINCIPAL0018", "Guardar una BASE en XML");
  const std::string ruta = sv.GuardarFicheroDialogo(pet);
  if (ruta.empty()) return false;
  return GuardarBaseXMLEn(et, sv, ruta);
}

bool NuevaBaseXML(EspacioTrabajo& et, IServicios& sv) {
  if (!et.CombinacionGuardada &&
      sv.PreguntarSiNo(et.Texto(
          "FPRINCIPAL0010", "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?")) !=
          Respuesta::Si)
    return false;
  ReiniciarBase(et, MotivoReinicio::BaseNueva);
  return true;
}

}  // namespace combiplan
