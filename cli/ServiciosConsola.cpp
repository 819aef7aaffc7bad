#include "cli/ServiciosConsola.h"

#include <chrono>
#include <ctime>
#include <iostream>

namespace combiplan {
namespace {
volatile std::sig_atomic_t g_interrumpido = 0;
void AlPulsarCtrlC(int) { g_interrumpido = 1; }
}  // namespace

void ServiciosConsola::Mensaje(const std::string& texto, IconoMensaje icono) {
  if (icono == IconoMensaje::Error || icono == IconoMensaje::Aviso) ++mensajes_;
  std::cerr << texto << '\n';
}

Respuesta ServiciosConsola::PreguntarSiNo(const std::string& texto) {
  std::cerr << texto << " [No]\n";
  return Respuesta::No;
}

FechaHora ServiciosConsola::Ahora() {
  const auto ahora = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(ahora);
  std::tm tm{};
  localtime_r(&t, &tm);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ahora.time_since_epoch()).count() % 1000;
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms)};
}

void ServiciosConsola::InstalarCtrlC() { std::signal(SIGINT, AlPulsarCtrlC); }

bool ServiciosConsola::Interrumpido() { return g_interrumpido != 0; }

}  // namespace combiplan
