#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace combiplan {

// El escritor de todos los ficheros que el programa guarda. El contenido va a un temporal de la carpeta
// del destino ("." + nombre + ".tmp" + seis cifras, recortado para no pasar del límite de nombre) que
// solo sustituye al destino al confirmarlo: un fallo, una parada o un cierre a destiempo nunca destruyen
// el fichero anterior. Reglas:
// - si el destino es un enlace simbólico, se escribe en el fichero al que apunta (el enlace queda);
// - un destino de solo lectura se rechaza; uno que ya existía conserva sus permisos;
// - los temporales abandonados del mismo destino (de un guardado que murió) se borran al abrir;
//   el temporal de una escritura en curso está bloqueado y no se toca.
// Cada fallo deja en Error() la descripción del sistema ("Permission denied"...), que quien llama
// muestra tras su propio mensaje.
class FicheroAtomico {
 public:
  explicit FicheroAtomico(const std::filesystem::path& destino);
  ~FicheroAtomico();  // sin confirmar, borra el temporal
  FicheroAtomico(const FicheroAtomico&) = delete;
  FicheroAtomico& operator=(const FicheroAtomico&) = delete;

  [[nodiscard]] bool Abierto() const { return fd_ >= 0; }
  [[nodiscard]] bool Escribir(std::string_view datos);
  // Vuelca al disco y renombra sobre el destino.
  [[nodiscard]] bool Confirmar();
  const std::string& Error() const { return error_; }
  // Ruta real que se sustituye (el destino con sus enlaces resueltos).
  const std::filesystem::path& Destino() const { return destino_; }

 private:
  std::filesystem::path destino_, temporal_;
  int fd_ = -1;
  std::string error_;
};

// El mismo escritor con todo el contenido de una vez. Devuelve false y la descripción en `error`.
[[nodiscard]] bool EscribirFicheroAtomico(const std::filesystem::path& destino, std::string_view contenido,
                                          std::string& error);

// Punto de prueba del escritor: mientras vive, cada escritura, volcado al disco o cambio de nombre del
// temporal (según `paso`) falla con el error `codigo` (por defecto ENOSPC, EIO y EXDEV), como un disco
// lleno o roto. Solo para pruebas; uno a la vez. Fallos() cuenta los fallos provocados.
enum class PasoEscritura { Escribir, Volcar, Renombrar };
class FalloEscrituraSimulado {
 public:
  explicit FalloEscrituraSimulado(PasoEscritura paso, int codigo = 0);
  ~FalloEscrituraSimulado();
  FalloEscrituraSimulado(const FalloEscrituraSimulado&) = delete;
  FalloEscrituraSimulado& operator=(const FalloEscrituraSimulado&) = delete;
  [[nodiscard]] int Fallos() const;
};

// Ruta con la que se guarda un fichero elegido en un diálogo: si los seis últimos caracteres del nombre
// tienen un ".", se corta desde el último "."; después se añade `extension` (".xml", ".bmp").
std::string RutaConExtension(const std::string& ruta, std::string_view extension);

// Prefijo de los temporales de un destino (sin las seis cifras): "." + nombre + ".tmp", con el nombre
// recortado para que el temporal completo quepa en `limite` bytes.
std::string PrefijoTemporal(const std::string& nombre, size_t limite = 255);

// Carpetas del programa: los recursos de solo lectura (catálogo de tipos de juego, ficheros de idioma,
// manual) se buscan en orden en `recursos`; lo que el programa escribe para sí va a `datos`.
struct CarpetasPrograma {
  std::vector<std::filesystem::path> recursos;
  std::filesystem::path datos;

  // Primera carpeta de recursos que contiene `nombre`, o la ruta vacía.
  std::filesystem::path BuscarRecurso(std::string_view nombre) const;
  // Ruta de un fichero que el programa escribe para sí (crea la carpeta de datos si falta; si no puede,
  // deja la causa en `error`).
  std::filesystem::path RutaDatos(std::string_view nombre, std::string* error = nullptr) const;
};

}  // namespace combiplan
