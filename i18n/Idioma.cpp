#include "i18n/Idioma.h"

#include <algorithm>

#include "services/Texto.h"

namespace combiplan {

std::optional<FicheroIdioma> FicheroIdioma::Leer(const std::filesystem::path& ruta) {
  // Un fichero de idioma razonable ocupa unos pocos KiB; se rechaza lo desmesurado.
  auto texto = LeerFicheroTexto(ruta, 16ull * 1024 * 1024);
  if (!texto) return std::nullopt;
  return DesdeTexto(*texto);
}

FicheroIdioma FicheroIdioma::DesdeTexto(std::string_view texto) {
  FicheroIdioma f;
  std::map<std::string, std::string>* actual = nullptr;
  for (std::string_view bruta : PartirLineas(texto)) {
    const std::string linea = Recortar(bruta);
    if (linea.empty() || linea[0] == ';') continue;
    if (linea[0] == '[') {
      const auto cierre = linea.find(']');
      const std::string nombre =
          MayusculasAscii(Recortar(linea.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1)));
      actual = &f.secciones_[nombre];  // una sección repetida sigue en la primera
      continue;
    }
    if (!actual) continue;
    const auto igual = linea.find('=');
    if (igual == std::string::npos) continue;
    const std::string clave = MayusculasAscii(Recortar(std::string_view(linea).substr(0, igual)));
    if (clave.empty() || actual->count(clave)) continue;  // manda la primera aparición
    std::string valor = Recortar(std::string_view(linea).substr(igual + 1));
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') && valor.back() == valor.front())
      valor = valor.substr(1, valor.size() - 2);
    (*actual)[clave] = PrimerosCaracteres(valor, kLongitudMaximaValor);
  }
  return f;
}

std::optional<std::string> FicheroIdioma::Valor(std::string_view seccion, std::string_view clave) const {
  const auto s = secciones_.find(MayusculasAscii(seccion));
  if (s == secciones_.end()) return std::nullopt;
  const auto c = s->second.find(MayusculasAscii(clave));
  if (c == s->second.end() || c->second.empty()) return std::nullopt;
  return c->second;
}

std::string LeerValorIdioma(const std::filesystem::path& fichero, std::string_view seccion, std::string_view clave,
                            const std::string& porDefecto) {
  try {
    const auto f = FicheroIdioma::Leer(fichero);
    if (!f) return porDefecto;
    auto v = f->Valor(seccion, clave);
    return v ? *v : porDefecto;
  } catch (...) {
    return porDefecto;
  }
}

std::string NombreFicheroIdioma(std::string_view idioma) { return std::string(idioma) + ".lng"; }

std::string TraducirTexto(const CarpetasPrograma& carpetas, const std::string& porDefecto, std::string_view clave,
                          std::string_view idioma) {
  const auto ruta = carpetas.BuscarRecurso(NombreFicheroIdioma(idioma));
  if (ruta.empty()) return porDefecto;
  return LeerValorIdioma(ruta, "ERRORES", clave, porDefecto);
}

std::vector<std::string> IdiomasDisponibles(const CarpetasPrograma& carpetas) {
  std::vector<std::string> otros;
  auto yaEsta = [&otros](const std::string& nombre) {
    const std::string m = MayusculasAscii(nombre);
    if (m == MayusculasAscii(kIdiomas[0])) return true;
    for (const auto& o : otros)
      if (MayusculasAscii(o) == m) return true;
    return false;
  };
  for (const auto& carpeta : carpetas.recursos) {
    std::error_code ec;
    std::filesystem::directory_iterator it(carpeta, ec), fin;
    // Se mira un número acotado de entradas por carpeta: una carpeta enorme no detiene el arranque.
    for (int vistas = 0; !ec && it != fin && vistas < 10000; it.increment(ec), ++vistas) {
      const auto& ruta = it->path();
      if (ruta.extension() != ".lng" || !it->is_regular_file(ec)) continue;
      const std::string nombre = RutaAUtf8(ruta.stem());
      if (nombre.empty() || !EsUtf8Valido(nombre) || yaEsta(nombre)) continue;
      if (otros.size() + 1 >= kMaxIdiomasListados) break;
      otros.push_back(nombre);
    }
  }
  std::sort(otros.begin(), otros.end());
  std::vector<std::string> r{kIdiomas[0]};
  r.insert(r.end(), otros.begin(), otros.end());
  return r;
}

std::pair<std::string, std::string> PartirClaveControl(std::string_view clave) {
  const auto punto = clave.rfind('.');
  if (punto == std::string_view::npos) return {std::string(clave), {}};
  std::string propiedad(clave.substr(punto + 1));
  for (char& c : propiedad)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return {std::string(clave.substr(0, punto)), propiedad};
}

const std::vector<FormularioTraducible>& FormulariosTraducibles() {
  static const std::vector<FormularioTraducible> tabla = {
      {"frmPrincipal",
       "FPRINCIPAL",
       {"imgCalcular.ToolTipText",
        "imgGarantias.ToolTipText",
        "imgEscrutador.ToolTipText",
        "imgAnalisis.ToolTipText",
        "imgSistemasPropios.ToolTipText",
        "imgImprimir.ToolTipText",
        "imgAyuda.ToolTipText",
        "TitDesdeCero.caption",
        "TitDesdeFichero.caption",
        "VerResumenFiltros.ToolTipText",
        "INICombinacion.ToolTipText",
        "AbrirBASE.ToolTipText",
        "GuardarBASE.ToolTipText",
        "DesdeFichero.ToolTipText",
        "TitFichero.caption",
        "Idioma.caption",
        "ApuestasDirecto.caption",
        "ApuestasCondicionadas.caption",
        "TitApuestasReducidas.caption",
        "BotonCalcular.ToolTipText",
        "BotonCalcular.Caption",
        "GuardarApuestas.caption",
        "GuardarReduccion.ToolTipText",
        "VerenBlocdeNotas.ToolTipText",
        "ImprimirInformeApuestas.ToolTipText",
        "GuardarAutomaticamente.ToolTipText",
        "VerOpcionesReduccion.Caption",
        "VerOpcionesReduccion.ToolTipText",
        "Filtros.caption",
        "Filtros.ToolTipText",
        "VerInformeEliminadas.ToolTipText",
        "NumeroFiltrosActivados.tooltiptext",
        "ParametrosCombinacion.caption",
        "NumerosSeleccionables.caption",
        "TipoJuego.caption",
        "TipoGarantia.caption",
        "NumerosAcertar.caption",
        "NumeroPremios.caption",
        "ModoGenerarADISCO.caption",
        "InversaCombinacion.ToolTipText",
        "Numeros.caption",
        "ININumeros.ToolTipText",
        "ALLNumeros.ToolTipText",
        "GuardarEstrellas.ToolTipText",
        "Alazar.caption",
        "Alazar.tooltiptext",
        "GeneradorApuestas.tooltiptext",
        "tituloProgress.caption",
        "DETENER.tooltiptext",
        "INIColumna.ToolTipText",
        "INIFila.ToolTipText",
        "menuArchivo.caption",
        "menuNuevaBaseXML.caption",
        "menuAbrirBaseXML.caption",
        "menuGuardarBaseXML.caption",
        "menuGuardarASCII.caption",
        "menuGuardarASD.caption",
        "menuSalir.caption",
        "menuDesarrollos.caption",
        "menuCalcularCombinacion.caption",
        "menuImprimirCombinacion.caption",
        "menuAnalisis.caption",
        "menuGarantiasYPremios.caption",
        "menuEstadisticasSorteos.caption",
        "menuUtilidades.caption",
        "menuEscrutadorSimple.caption",
        "menuGeneradorApuestasNumeros.caption",
        "menuGeneradorApuestasPorcentajes.caption",
        "menuSistemasPropios.caption",
        "menuImpresionMultiple.caption",
        "menuAlgebra.caption",
        "menuFraccionador.caption",
        "menuVerFiltros.caption",
        "menuVerInformeEliminadas.caption",
        "menuAyuda.caption",
        "menuManual.caption",
        "menuComprobarVersion.caption",
        "menuAcercade.caption"}},
      {"frmFiltros",
       "FFILTROS",
       {"NombreForm.caption", "Volver.caption", "titulo.caption", "VerInformeEliminadas.ToolTipText",
        "INIFiltros.ToolTipText", "FILTROBajosyAltos.caption", "FILTRODecenas.caption", "FILTRODistancias.caption",
        "FILTROGruposdeNumeros.caption", "FILTROGruposRelacionados.caption", "FILTROParesImpares.caption",
        "FILTROSeguidos.caption", "FILTROSumas.caption", "FILTROTerminaciones.caption", "FILTROPosiciones.caption",
        "FILTROHomologos.caption", "FILTROGruposApuestas.caption", "chkFiltros.ToolTipText",
        "lblNumeroELiminadas.ToolTipText"}},
      {"frmGarantiasTOTAL",
       "FGARANTIAS",
       {"NombreForm.caption", "Volver.caption", "CalcularGarantias.caption", "Apuestas.caption", "Porcentajes.caption",
        "ApuestasActuales.caption", "tituloProgress.caption", "STOP.ToolTipText", "Guardar.ToolTipText",
        "VerInformeTabulado.ToolTipText", "Resumen.ToolTipText", "titulo0.Caption", "titulo1.Caption",
        "titulo2.Caption"}},
      {"frmAcercaDe", "FACERCADE", {"NombreForm.caption"}},
      {"frmGeneradorApuestasNumeros",
       "FGENERADORAPUESTASNUMEROS",
       {"NombreForm.caption", "TitTipoJuego.caption", "Numeros.caption", "Apuestas.caption", "TitNumeros.caption",
        "Alazar.caption", "Alazar.ToolTipText", "titNumeroApuestas.caption", "Generar.caption", "Volver.caption",
        "ININumeros.ToolTipText", "ALLNumeros.ToolTipText"}},
      {"frmSistemasPropios",
       "FSISTEMASPROPIOS",
       {"NombreForm.caption", "Volver.caption", "Alazar.caption", "Alazar.tooltiptext", "NumerosOrigen.caption",
        "NumerosDestino.caption", "tituloProgress.caption", "CargarNumerosXML.ToolTipText", "DesdeFichero.ToolTipText",
        "Ver.ToolTipText", "Guardar.ToolTipText", "TitAbrirFicheroASCII.caption", "TitApuestasCargadas.caption",
        "TitTipoJuego.caption", "TitSistemaOrigen.caption", "TitSistemaDestino.caption", "TitElegirOrden.caption",
        "Imprimir.ToolTipText"}},
      {"frmReduccion",
       "FREDUCCION",
       {"NombreForm.caption", "Volver.caption", "Tipo.caption", "NApuestas.caption", "Ciclos.caption",
        "Aleatorio.caption", "Porcentaje.ToolTipText", "ActivarCiclos.ToolTipText", "Aleatorio.ToolTipText",
        "ApuestasExactas.caption"}},
      {"frmComprobarVersion",
       "FCOMPROBARVERSION",
       {"NombreForm.caption", "Volver.caption", "Version.caption", "Estado.caption", "Novedades.caption",
        "Comprobar.caption", "Comprobando.caption"}},
      {"frmImprimirInformePDF",
       "FIMPRIMIRINFORMEPDF",
       {"NombreForm.caption", "Volver.caption", "Imprimir.caption", "AbrirImagen.ToolTipText", "IniImagen.ToolTipText",
        "TitImpresora.caption", "TitLogo.caption", "TitPaginasAImprimir.caption"}},
      {"frmVentanaProceso",
       "FVENTANAPROCESO",
       {"NombreForm.caption", "TitTipo.caption", "TitApuestas.caption", "TitCicloActual.caption",
        "DETENER.ToolTipText"}},
      {"frmEscrutarSimple",
       "FESCRUTARSIMPLE",
       {"NombreForm.caption",
        "Volver.caption",
        "Escrutar.caption",
        "VerBoletosPremiados.caption",
        "CalculadoraPremios.caption",
        "Escrutar.ToolTipText",
        "VerBoletosPremiados.ToolTipText",
        "CalculadoraPremios.ToolTipText",
        "TitPremios.caption",
        "TitNumeros.caption",
        "Complementario.caption",
        "Complementario.ToolTipText",
        "cboComplementario.ToolTipText",
        "IRNumApuesta.caption",
        "TitApuestas.caption",
        "Primero.ToolTipText",
        "Retroceder.ToolTipText",
        "Avanzar.ToolTipText",
        "Ultimo.ToolTipText",
        "ININumeros.ToolTipText",
        "Auto.ToolTipText"}},
      {"frmAnalisis",
       "FANALISIS",
       {"NombreForm.caption", "Volver.caption", "Numeros.caption", "VerAnalisis.tooltiptext"}},
  };
  return tabla;
}

const FormularioTraducible* BuscarFormularioTraducible(std::string_view ventana) {
  for (const auto& f : FormulariosTraducibles())
    if (f.ventana == ventana) return &f;
  return nullptr;
}

}  // namespace combiplan
