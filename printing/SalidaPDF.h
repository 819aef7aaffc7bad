#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/Pagina.h"

namespace combiplan {

class FicheroAtomico;

// Documento PDF (A4) escrito sin ventanas: cada hoja se vuelca al llegar, con textos en las fuentes
// estándar (Courier, Helvetica) y los códigos QR como rectángulos. El fichero sustituye al destino solo
// al terminar; sin terminar, el destino anterior queda intacto.
class SalidaPDF : public ISalidaImpresion {
 public:
  explicit SalidaPDF(std::string ruta);
  ~SalidaPDF() override;
  bool Empezar(bool apaisada) override;
  void Pagina(const PaginaImpresion& pagina) override;
  void Terminar() override;

  // Las órdenes de dibujo de una hoja (el contenido de su flujo PDF), para una hoja de ancho × alto puntos.
  static std::string ContenidoPagina(const PaginaImpresion& pagina, double altoPuntos);

 private:
  void Escribir(const std::string& datos);
  int NuevoObjeto();

  std::string ruta_;
  std::unique_ptr<FicheroAtomico> fichero_;
  uint64_t escrito_ = 0;
  std::vector<uint64_t> posiciones_;  // posición de cada objeto (desde el 1)
  std::vector<int> paginas_;          // objetos de las hojas
};

}  // namespace combiplan
