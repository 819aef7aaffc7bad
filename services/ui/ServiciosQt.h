#pragma once
#include <QElapsedTimer>

#include "services/Servicios.h"

namespace combiplan {

// Servicios de la plataforma con Qt: cajas de mensaje, diálogos de ficheros, el sistema, el reloj.
class ServiciosQt : public IServicios {
 public:
  ServiciosQt();
  void Mensaje(const std::string& texto, IconoMensaje icono) override;
  Respuesta PreguntarSiNo(const std::string& texto) override;
  bool AbrirConSistema(const std::string& documentoOUrl) override;
  bool AbrirEnEditorTexto(const std::string& fichero) override;
  // Atiende los eventos pendientes, como mucho cada 15 ms: barato cuando se llama a menudo.
  void CederEventos() override;
  FechaHora Ahora() override;
  void Pitido() override;
  std::vector<std::string> Impresoras() override;

  // Convierte "desc" y "patrón" en un filtro de nombres de Qt ("desc (*.xml *.txt)").
  static QString FiltroQt(const std::string& descripcion, const std::string& patron);

 protected:
  ResultadoDialogoFichero MostrarDialogoFichero(const SolicitudDialogoFichero& solicitud) override;

 private:
  QElapsedTimer ultimaCesion_;
};

// Antes de crear la aplicación: lo que Qt formatea por su cuenta (fechas y tamaños de los diálogos de
// ficheros, nombres de tipos) sale en español aunque el entorno del usuario sea otro ("C" incluido),
// como los textos del programa. La biblioteca de C sigue con el entorno del usuario, y los formatos
// propios del programa (FormatoCantidad, FormatoImporte) no dependen de ninguno.
void FormatoQtEnEspanol();

// Instala en la aplicación las traducciones al español de Qt (qtbase: diálogos de ficheros, botones
// de las cajas de mensaje, menús contextuales). Devuelve false si no se encuentran.
bool InstalarTraduccionesQt();

}  // namespace combiplan
