#pragma once
#include <csignal>
#include <string>
#include <string_view>

#include "services/Servicios.h"

namespace combiplan {

// Texto para el terminal: los caracteres de control (salvo el salto de línea, si se conserva), los de
// control C1 y los bytes que no son UTF-8 válido se escriben escapados (\x1b, \u009b), de modo que un
// texto leído de un fichero no pueda mandar órdenes al terminal.
std::string TextoTerminal(std::string_view texto, bool conservarSaltos = true);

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

  // Instala el manejador de Ctrl-C: las `paradas` primeras pulsaciones solo se cuentan (la orden las ve
  // con Interrumpido() y Pulsaciones(), se detiene y lo dice); la siguiente termina el programa en el
  // acto con "Orden detenida (Ctrl-C)" y el estado 130. AtenderCtrlC cambia cuántas se atienden.
  static void InstalarCtrlC(int paradas = 1);
  static void AtenderCtrlC(int paradas);
  static bool Interrumpido();
  static int Pulsaciones();

 protected:
  ResultadoDialogoFichero MostrarDialogoFichero(const SolicitudDialogoFichero&) override { return {}; }

 private:
  int mensajes_ = 0;
};

}  // namespace combiplan
