#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace combiplan {

// Añade la línea de una apuesta en el formato de los ficheros de apuestas que escribe el programa:
// cada número con dos cifras y un blanco entre ellos ("03 07 12 18 22 30"); con extra >= 0, este va
// como campo siguiente (el séptimo en una apuesta de seis), que la importación lee como reintegro.
void AnadirLineaApuesta(std::string& destino, const uint8_t* numeros, int K, int extra = -1);

// Fichero que se escribe por partes en uno temporal de la misma carpeta y solo sustituye al destino
// al confirmarlo: un fallo o una parada no destruyen el fichero anterior.
class FicheroAtomicoEnCurso {
 public:
  explicit FicheroAtomicoEnCurso(const std::filesystem::path& destino);
  ~FicheroAtomicoEnCurso();  // sin confirmar, borra el temporal
  FicheroAtomicoEnCurso(const FicheroAtomicoEnCurso&) = delete;
  FicheroAtomicoEnCurso& operator=(const FicheroAtomicoEnCurso&) = delete;

  bool Abierto() const { return fd_ >= 0; }
  bool Escribir(std::string_view datos);
  // Vuelca, cierra y renombra sobre el destino.
  bool Confirmar();
  const std::string& Error() const { return error_; }

 private:
  std::filesystem::path destino_, temporal_;
  int fd_ = -1;
  std::string error_;
};

}  // namespace combiplan
