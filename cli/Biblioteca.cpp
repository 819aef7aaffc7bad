#include "cli/Biblioteca.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "cli/ArgumentosHerramientas.h"
#include "cli/Consola.h"
#include "cli/ServiciosConsola.h"
#include "engine/BibliotecaSistemas.h"
#include "services/Formato.h"

namespace combiplan::cli {
namespace {

const char* kUsoBiblioteca =
    "Uso: combiplan-cli biblioteca                                  (lista: V K T M APUESTAS)\n"
    "     combiplan-cli biblioteca V K T M --numeros 3,7,12,...     (las apuestas del sistema en esos V números)\n";

}  // namespace

int OrdenBiblioteca(const std::vector<std::string>& a) {
  if (a.size() == 1 && (a[0] == "--help" || a[0] == "-h")) {
    std::cout << kUsoBiblioteca;
    return 0;
  }
  // V K T M y --numeros, o nada.
  int p[4] = {0, 0, 0, 0};
  std::vector<int> numeros;
  bool conNumeros = false;
  size_t posicionales = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--numeros") {
      if (i + 1 >= a.size()) return LineaIncorrecta("falta el valor de --numeros", kUsoBiblioteca);
      const auto lista = ListaArgumento(a[++i], 1, 90);
      if (!lista)
        return LineaIncorrecta("números no válidos en --numeros (1 a 90, sin repetir): " + a[i], kUsoBiblioteca);
      numeros = *lista;
      conNumeros = true;
      continue;
    }
    const auto n = EnteroArgumento(a[i]);
    if (!n || posicionales >= 4) return LineaIncorrecta("argumento no válido: " + a[i], kUsoBiblioteca);
    if (*n < 1 || *n > 90) return LineaIncorrecta("V, K, T y M van de 1 a 90: " + a[i], kUsoBiblioteca);
    p[posicionales++] = static_cast<int>(*n);
  }
  if (posicionales != 0 && posicionales != 4) return LineaIncorrecta("hacen falta V, K, T y M", kUsoBiblioteca);
  if ((posicionales == 4) != conNumeros) return LineaIncorrecta("V K T M van con --numeros", kUsoBiblioteca);
  const auto [V, K, T, M] = p;
  if (conNumeros && static_cast<int>(numeros.size()) != V)
    return LineaIncorrecta("--numeros tiene que dar V = " + std::to_string(V) + " números", kUsoBiblioteca);

  ServiciosConsola servicios;
  BibliotecaSistemas biblioteca;
  std::string causa;
  if (!LeerBibliotecaInstalada(CarpetasConsola(), biblioteca, causa)) {
    servicios.Mensaje("ERROR AL ABRIR LA BIBLIOTECA DE SISTEMAS (" + causa + ")", IconoMensaje::Error);
    return 1;
  }
  if (!conNumeros) {
    std::string lista;
    for (const FichaSistema& f : biblioteca.Fichas())
      lista += std::to_string(f.V) + ' ' + std::to_string(f.K) + ' ' + std::to_string(f.T) + ' ' + std::to_string(f.M) +
               ' ' + std::to_string(f.apuestas) + '\n';
    std::fwrite(lista.data(), 1, lista.size(), stdout);
    return 0;
  }
  if (!biblioteca.Buscar(V, K, T, M)) {
    servicios.Mensaje("AVISO: La biblioteca no tiene el sistema " + NombreSistema(V, K, T, M), IconoMensaje::Aviso);
    return 1;
  }
  std::sort(numeros.begin(), numeros.end());
  MatrizApuestas apuestas;
  if (!SistemaEnNumeros(biblioteca, K, T, M, std::vector<uint8_t>(numeros.begin(), numeros.end()), apuestas, causa)) {
    servicios.Mensaje("ERROR AL ABRIR LA BIBLIOTECA DE SISTEMAS (" + causa + ")", IconoMensaje::Error);
    return 1;
  }
  EscribirApuestas(apuestas);
  std::cerr << "Tipología: " << NombreSistema(V, K, T, M) << '\n'
            << "Apuestas: " << FormatoCantidad(apuestas.NumApuestas()) << '\n';
  return 0;
}

}  // namespace combiplan::cli
