#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/MatrizApuestas.h"
#include "services/Resultado.h"

namespace combiplan {

struct EspacioTrabajo;

// Un sorteo del fichero de estadísticas: seis números en el orden del fichero, temporada, número y día.
struct SorteoHistorico {
  std::array<uint8_t, 6> numeros{};
  int16_t temporada = 0;
  uint8_t sorteo = 0;
  uint8_t dia = 0;  // 1 jueves, 2 sábado, 0 sin fecha
};

inline constexpr const char* kErrorImportarFichero = "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO";
inline constexpr const char* kFormatoSorteos = "El fichero ha de estar en formato: 01,02,03,04,05,06 2007 1 J";
inline constexpr int32_t kCadenciaProgresoSorteos = 8000;
// Tamaño máximo de un fichero de sorteos (más de veinte millones de sorteos).
inline constexpr uint64_t kMaxBytesSorteos = 512ull * 1024 * 1024;
// Una línea más larga no puede ser un sorteo: se rechaza sin leerla entera.
inline constexpr size_t kMaxLongitudLineaSorteo = 256;
inline constexpr const char* kErrorFicheroDeApuestas =
    "el fichero tiene apuestas sin fecha, no sorteos. El fichero ha de estar en formato: 01,02,03,04,05,06 2007 1 J; "
    "para leer solo sus combinaciones, cárguelo como combinaciones de 6 números sin fechas";

// Los dos formatos de un historial de sorteos: el de las estadísticas ("01,02,03,04,05,06 2007 1 J") y el
// de los ficheros de apuestas ("01 02 03 04 05 06", o con comas o guiones, o "010203040506").
enum class FormatoSorteos { Vacia, ConFechas, Apuestas, Otra };
// Formato de una línea.
FormatoSorteos FormatoDeLineaSorteos(std::string_view linea);
// Formato de un fichero: el de su primera línea con algo (Vacia si no tiene ninguna o no se puede leer).
FormatoSorteos FormatoFicheroSorteos(const std::string& ruta);

struct CargaSorteos {
  std::vector<SorteoHistorico> sorteos;
  // Primera y última línea aceptadas.
  int primeraTemporada = 0, primerSorteo = 0, ultimaTemporada = 0, ultimoSorteo = 0;
};
// Código del fallo de una carga rechazada por ser un fichero de apuestas.
inline constexpr int kFalloSorteosSonApuestas = 1;

// Lee el texto de un fichero de sorteos ("01,02,03,04,05,06 2007 1 J" por línea). Las líneas de menos
// de 25 caracteres se saltan. Lo que no puede ser un sorteo (un número fuera del 1..49 o repetido, un primer
// campo sin seis números, menos o más de cuatro campos, una línea de más de kMaxLongitudLineaSorteo
// caracteres) hace fallar la carga con la causa (sin la cabecera) y el número de línea; un fichero de
// apuestas, también (con kFalloSorteosSonApuestas). Los números quedan en el orden del fichero.
// `progreso` recibe la cuenta cada 8000 sorteos.
Resultado<CargaSorteos> LeerSorteos(std::string_view texto, const std::function<void(int32_t)>& progreso = {});
// Lo mismo desde un fichero, leído por líneas: la memoria es la de los sorteos que se guardan.
Resultado<CargaSorteos> CargarFicheroSorteos(const std::string& ruta,
                                             const std::function<void(int32_t)>& progreso = {});
// Mensaje completo que hay que mostrar tras una carga ("" si no hay ninguno): con un fallo, el de error
// (con su icono); sin sorteos, el aviso (con el icono de aviso).
std::string MensajeCargaSorteos(const Resultado<CargaSorteos>& carga);
// Sorteos sin fecha a partir de apuestas de 6 números (temporada 1985, sorteo 1, día 0).
std::vector<SorteoHistorico> SorteosDesdeApuestas(const MatrizApuestas& apuestas, int32_t n);

// Una consulta: límites inclusivos y día (0 todos, 1 jueves, 2 sábado).
struct ConsultaSorteos {
  int temporadaDesde = 1985, temporadaHasta = 9999;
  int sorteoDesde = 1, sorteoHasta = 999;
  int dia = 0;
  bool Cuenta(const SorteoHistorico& s) const {
    return s.temporada >= temporadaDesde && s.temporada <= temporadaHasta && s.sorteo >= sorteoDesde &&
           s.sorteo <= sorteoHasta && (dia == 0 || dia == s.dia);
  }
};

inline constexpr int kNumEstadisticas = 8;
// Nombres de las opciones ("Números" .. "Terminaciones") y cabeceras de lblDatos.
const char* NombreEstadistica(int dato);
const char* CabeceraEstadistica(int dato);

struct ResultadoEstadistica {
  int dato = 0;
  int32_t consultados = 0;
  std::vector<std::string> lineas;  // sin finales de línea
  bool ultimaSinFin = false;        // "Decenas": la última línea no lleva final
  // Barras del gráfico: etiqueta y cuenta, también las de cuenta 0.
  std::vector<std::pair<std::string, int64_t>> barras;
  // Texto de txtDatos (CR+LF entre líneas).
  std::string Texto() const;
};

// Ejecuta la estadística `dato` (0..7) sobre los sorteos que cumplen la consulta.
ResultadoEstadistica CalcularEstadistica(const std::vector<SorteoHistorico>& sorteos, const ConsultaSorteos& consulta,
                                         int dato);
// Informe tabulado: las ocho estadísticas de la consulta, una tras otra.
std::string InformeTabuladoEstadisticas(const std::vector<SorteoHistorico>& sorteos, const ConsultaSorteos& consulta,
                                        const std::string& fichero);

// Un espacio de trabajo aparte para importar ficheros de apuestas sin tocar el del programa: mismas
// carpetas e idioma, con `maximo` como número más alto.
std::unique_ptr<EspacioTrabajo> EspacioImportacion(const EspacioTrabajo& et, int maximo);

}  // namespace combiplan
