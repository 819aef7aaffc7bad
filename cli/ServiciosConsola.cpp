#include "cli/ServiciosConsola.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>

namespace combiplan {
namespace {
volatile std::sig_atomic_t g_pulsaciones = 0;
volatile std::sig_atomic_t g_paradas = 1;
void AlPulsarCtrlC(int) {
  if (g_pulsaciones >= g_paradas) {
    static const char kDetenida[] = "\nOrden detenida (Ctrl-C)\n";
    [[maybe_unused]] const ssize_t escrito = ::write(STDERR_FILENO, kDetenida, sizeof kDetenida - 1);
    ::_exit(130);
  }
  g_pulsaciones = g_pulsaciones + 1;
}

// Longitud de la secuencia UTF-8 válida que empieza en s[i] (0 si no lo es) y su punto de código.
size_t SecuenciaUtf8(std::string_view s, size_t i, uint32_t& cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t n = 0;
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1Fu;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0Fu;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07u;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3Fu);
  }
  // Formas demasiado largas, sustitutos y más allá de U+10FFFF.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string TextoTerminal(std::string_view texto, bool conservarSaltos) {
  std::string r;
  r.reserve(texto.size());
  char t[12];
  for (size_t i = 0; i < texto.size();) {
    uint32_t cp = 0;
    const size_t n = SecuenciaUtf8(texto, i, cp);
    if (n == 0) {
      std::snprintf(t, sizeof t, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(texto[i])));
      r += t;
      ++i;
      continue;
    }
    if (cp == '\n' && conservarSaltos) {
      r += '\n';
    } else if (cp < 0x20 || cp == 0x7F) {
      std::snprintf(t, sizeof t, "\\x%02x", static_cast<unsigned>(cp));
      r += t;
    } else if (cp >= 0x80 && cp <= 0x9F) {
      std::snprintf(t, sizeof t, "\\u%04x", static_cast<unsigned>(cp));
      r += t;
    } else {
      r.append(texto, i, n);
    }
    i += n;
  }
  return r;
}

void ServiciosConsola::Mensaje(const std::string& texto, IconoMensaje icono) {
  if (icono == IconoMensaje::Error || icono == IconoMensaje::Aviso) ++mensajes_;
  std::cerr << TextoTerminal(texto) << '\n';
}

Respuesta ServiciosConsola::PreguntarSiNo(const std::string& texto) {
  std::cerr << TextoTerminal(texto) << " [No]\n";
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

void ServiciosConsola::InstalarCtrlC(int paradas) {
  g_paradas = paradas;
  struct sigaction accion {};
  accion.sa_handler = AlPulsarCtrlC;
  sigemptyset(&accion.sa_mask);
  accion.sa_flags = SA_RESTART;
  sigaction(SIGINT, &accion, nullptr);
}

void ServiciosConsola::AtenderCtrlC(int paradas) { g_paradas = paradas; }

bool ServiciosConsola::Interrumpido() { return g_pulsaciones != 0; }

int ServiciosConsola::Pulsaciones() { return g_pulsaciones; }

}  // namespace combiplan
