#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/Disco.h"
#include "services/Resultado.h"
#include "services/Servicios.h"

namespace combiplan {

struct EspacioTrabajo;

// Participantes que se pueden añadir a mano (un fichero puede traer más).
inline constexpr size_t kMaxParticipantes = 10000;
// Mayor fichero de peña que se abre (10.000 participantes ocupan menos de 1 MB).
inline constexpr uint64_t kMaxBytesPena = 16ull * 1024 * 1024;

// Fondo de las participaciones (cboFondoParticipacion).
enum FondoParticipacion : int { kFondoColorBlanco = 0, kFondoBoletoOficial = 1 };
const char* TextoFondoParticipacion(int fondo);

inline constexpr const char* kFiltroDialogoPena = "Ficheros de Peñas (*.XML)|*.XML|Todos los archivos (*.*)|*.*|";

// Los datos de una peña tal como los muestra y guarda su ventana: textos de las cajas (los importes con
// la coma decimal), la lista de participantes (el participante i lleva la participación i), el fondo y
// los tres textos de las participaciones. Los saltos de línea de los textos son "\n".
struct DatosPena {
  std::string nombre, imagen, combinacion;
  std::string apuestas = "0", precio = "0";
  std::string nParticipaciones = "0", jugadoParticipacion = "0", comision = "0";
  std::string precioParticipacion = "0", totalJugado = "0";
  std::vector<std::string> participantes;
  int fondo = kFondoColorBlanco;
  std::string quinielaBase, otrosDatos, pie;
  bool operator==(const DatosPena&) const = default;
};

// Datos al abrir la ventana: combinación, apuestas y precio de la ventana principal, el total jugado igual
// al precio y lo demás vacío o a "0".
DatosPena DatosPenaIniciales(const EspacioTrabajo& et);
// Combinación ("10 Números"), apuestas y precio (las apuestas del resultado) de la ventana principal, y totales.
void TomarCombinacion(DatosPena& d, const EspacioTrabajo& et);
// Texto de la combinación base: la rejilla de los números elegidos y, si se guardan con las apuestas, los extras.
std::string TextoQuinielaBase(const EspacioTrabajo& et);

// Totales: precio, N, jugado y comisión vacíos pasan a "0"; precio de la participación = jugado + comisión;
// total jugado = precio de la participación × N. Un texto que no es un número cuenta como 0.
void CalcularTotales(DatosPena& d);
// Vaciado de los grupos de la ventana (con los totales recalculados donde toca).
void LimpiarDatosGenerales(DatosPena& d);
void LimpiarDatosParticipaciones(DatosPena& d);
void LimpiarTextos(DatosPena& d);

enum class AnadirParticipante { Anadido, NombreVacio, ListaLlena };
// Añade el nombre recortado (si no está vacío y caben menos de kMaxParticipantes).
AnadirParticipante AnadirParticipanteA(DatosPena& d, std::string_view nombre);

// Texto del fichero de la peña (antes de pasar por el componente XML).
std::string GenerarXMLPena(const DatosPena& d, const FechaHora& momento);
// Guarda en `ruta` (ya con su extensión) de forma atómica. Bien o la causa del fallo.
Resultado<void> GuardarPenaXML(const DatosPena& d, const std::string& ruta, const FechaHora& momento,
                               IDisco& disco = DiscoSistema());
// Lee un fichero de peña sobre `d`: los campos cuyo elemento o atributo opcional falta conservan su valor.
// Un documento cortado o mal formado se lee hasta donde se pueda. Devuelve la causa si algo falló
// (fichero ilegible, XML no válido, un valor fuera de rango).
Resultado<void> LeerPenaXML(const std::string& ruta, DatosPena& d);

// ---- Participaciones impresas ----

// N como número (0 si no lo es o no cabe).
int64_t NumeroParticipaciones(const DatosPena& d);
// Nombre del participante de la participación s (1..): el de la lista o "Participante" + s.
std::string NombreParticipacion(const DatosPena& d, int64_t s);
// "Total Jugado Peña : … euros", "Total Participaciones Peña : N" y "Combinación : …", en tres líneas.
std::string TextoInformacionGeneral(const DatosPena& d);
// Importe de una caja de texto como "2,50 euros".
std::string TextoEuros(std::string_view importe);

// Qué participaciones se imprimen (cboNumeroParticipaciones).
enum ModoImpresionParticipaciones : int { kImprimirTodas = 0, kImprimirUna = 1, kImprimirVarias = 2 };
struct RangoParticipaciones {
  int64_t desde = 0, hasta = 0;
  std::string pregunta;  // con "Todas": la pregunta antes de imprimir
};
// Código del fallo de ComprobarRangoParticipaciones cuando el foco va a la primera caja.
inline constexpr int kFalloPrimeraParticipacion = 1;
// El rango que se imprime, o el mensaje de error.
Resultado<RangoParticipaciones> ComprobarRangoParticipaciones(int modo, std::string_view primera,
                                                              std::string_view ultima, int64_t N);

}  // namespace combiplan
