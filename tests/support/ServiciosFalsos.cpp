#include "tests/support/ServiciosFalsos.h"

namespace combiplan::pruebas {

void ServiciosFalsos::EncolarFichero(const std::string& ruta, int indiceFiltro) {
  EncolarFicheros({ruta}, indiceFiltro);
}

void ServiciosFalsos::EncolarFicheros(const std::vector<std::string>& rutas, int indiceFiltro) {
  ResultadoDialogoFichero r;
  r.aceptado = true;
  r.rutas = rutas;
  r.indiceFiltro = indiceFiltro;
  dialogos.push_back(r);
}

void ServiciosFalsos::EncolarCancelar() { dialogos.push_back(ResultadoDialogoFichero{}); }

void ServiciosFalsos::Mensaje(const std::string& texto, IconoMensaje icono) {
  mensajes.push_back({texto, icono, "COMBIPLAN"});
}

Respuesta ServiciosFalsos::PreguntarSiNo(const std::string& texto) {
  mensajes.push_back({texto, IconoMensaje::Pregunta, "COMBIPLAN"});
  if (respuestas.empty()) {
    ++imprevistos;
    return Respuesta::No;
  }
  const Respuesta r = respuestas.front();
  respuestas.pop_front();
  return r;
}

bool ServiciosFalsos::AbrirConSistema(const std::string& documento) {
  abiertos.push_back(documento);
  return aperturaCorrecta;
}

bool ServiciosFalsos::AbrirEnEditorTexto(const std::string& fichero) {
  abiertos.push_back(fichero);
  return aperturaCorrecta;
}

void ServiciosFalsos::CederEventos() {
  ++cesiones;
  if (alCeder) alCeder();
}

std::vector<std::string> ServiciosFalsos::Textos() const {
  std::vector<std::string> t;
  for (const auto& m : mensajes) t.push_back(m.texto);
  return t;
}

ResultadoDialogoFichero ServiciosFalsos::MostrarDialogoFichero(const SolicitudDialogoFichero& solicitud) {
  solicitudes.push_back(solicitud);
  if (dialogos.empty()) {
    ++imprevistos;
    return {};
  }
  ResultadoDialogoFichero r = dialogos.front();
  dialogos.pop_front();
  return r;
}

}  // namespace combiplan::pruebas
