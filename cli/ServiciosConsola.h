#pragma once
#include <csignal>

#include "services/Servicios.h"

namespace combiplan {

// Servicios de la plataforma para la línea de órdenes: los mensajes van a la salida de errores,
// las preguntas se contestan "No", los diálogos se cancelan y ceder comprueba Ctrl-C.
class ServiciosConsola : public IServicios {
 public:
  void Mensaje(const std::string& texto, IconoMensaje icono) override;
  Respuesta PreguntarSiNo(const std::string& texto) override;
  bool AbrirConSistema(const std::string&) override { return false; }
  bool AbrirEnEditorTexto(const std::string&) override { return false; }
  void CederEventos() override {}
  FechaHora Ahora() override;
  void Pitido() override {}
  std::vector<std::string> Impresoras() override { return {}; }

  // Cuántos mensajes de aviso o error se han mostrado (el programa sale entonces con estado 1).
  int MensajesMostrados() const { return mensajes_; }

  // Instala el manejador de Ctrl-C; Interrumpido() dice si se pulsó.
  static void InstalarCtrlC();
  static bool Interrumpido();

 protected:
  ResultadoDialogoFichero MostrarDialogoFichero(const SolicitudDialogoFichero&) override { return {}; }

 private:
  int mensajes_ = 0;
};

}  // namespace combiplan
