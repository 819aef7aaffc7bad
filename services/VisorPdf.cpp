#include "services/VisorPdf.h"

#include <algorithm>
#include <cctype>

namespace combiplan {

namespace {

bool NombreDeDestino(std::string_view destino) {
  return !destino.empty() && std::all_of(destino.begin(), destino.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

}  // namespace

std::string PdfConDestino(const std::string& ruta, const std::string& destino) {
  return NombreDeDestino(destino) ? ruta + "#" + destino : ruta;
}

std::pair<std::string, std::string> SepararDestino(const std::string& documento) {
  const auto almohadilla = documento.rfind('#');
  if (almohadilla == std::string::npos || almohadilla < 4 || documento.compare(almohadilla - 4, 4, ".pdf") != 0)
    return {documento, ""};
  const std::string destino = documento.substr(almohadilla + 1);
  if (!NombreDeDestino(destino)) return {documento, ""};
  return {documento.substr(0, almohadilla), destino};
}

std::string UrlDeFichero(const std::string& ruta) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : ruta) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += c;
    } else {
      url += '%';
      url += kHex[u >> 4];
      url += kHex[u & 15];
    }
  }
  return url;
}

std::vector<std::string> OrdenVisorPdf(std::string_view aplicacion, const std::string& ruta,
                                       const std::string& destino) {
  if (!NombreDeDestino(destino) || ruta.empty() || ruta.front() != '/') return {};
  std::string app(aplicacion);
  std::transform(app.begin(), app.end(), app.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto es = [&app](const char* nombre) { return app.find(nombre) != std::string::npos; };
  if (es("evince")) return {"evince", "--named-dest=" + destino, ruta};
  if (es("okular")) return {"okular", UrlDeFichero(ruta) + "#" + destino};
  if (es("xpdf")) return {"xpdf", ruta, "+" + destino};
  // Los navegadores abren el PDF en su visor, que acepta "#nameddest=".
  for (const char* navegador : {"firefox", "chromium", "google-chrome"})
    if (es(navegador)) return {navegador, UrlDeFichero(ruta) + "#nameddest=" + destino};
  return {};
}

}  // namespace combiplan
