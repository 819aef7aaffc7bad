#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/MatrizApuestas.h"

namespace combiplan {

// Sistema cuyas garantías se calculan (índice de optTipoGarantias).
enum class SistemaGarantias : int { Total = 0, Importado = 1, Condicionado = 2 };

// Qué combinaciones se comprueban como combinación ganadora.
enum class ModoComprobacion : int {
  Sistema = 0,       // cada apuesta del sistema
  Subconjuntos = 1,  // cada subconjunto de v números elegidos ("si v Aciertos", sistema total)
  Todas = 2,         // cada sorteo de K números de 1..maximo, agrupado por sus números elegidos
};

// Lo que define un cálculo de garantías: el sistema y las combinaciones comprobadas.
struct DefinicionGarantias {
  SistemaGarantias sistema = SistemaGarantias::Total;
  ModoComprobacion modo = ModoComprobacion::Sistema;
  int v = 0;                       // tamaño de los subconjuntos (modo Subconjuntos)
  int K = 6;                       // números por apuesta
  int maximo = 49;                 // números del juego: 1..maximo
  std::vector<int> numeros;        // números elegidos, ascendentes
  MatrizApuestas apuestasSistema;  // números; sistemas importado y condicionado
  int32_t numApuestasSistema = 0;
  int nivel = 6;  // nivel de garantía: aciertos que deben alcanzarse (K − nivel de reducción)

  // Aciertos de la fila superior: K, o v con subconjuntos.
  int Tope() const { return modo == ModoComprobacion::Subconjuntos ? v : K; }
};

// Elemento de cboTipoGarantias (K = 6): 0 "Todas", v = 1..K−1 "si v Aciertos", K el propio sistema.
void AplicarElementoGarantia(DefinicionGarantias& d, int elemento);

// Una fila de la tabla: las combinaciones cuyo mejor acierto es `aciertos`.
struct FilaGarantias {
  int aciertos = 0;
  int64_t cuenta = 0;           // combinaciones (con su peso)
  std::vector<int32_t> minimo;  // por columna: mínimo de h_j (9999999 si la fila está vacía)
  std::vector<int32_t> maximo;  // por columna: máximo de h_j (0 si la fila está vacía)
  bool operator==(const FilaGarantias&) const = default;
};

inline constexpr int32_t kMinimoSinDatos = 9999999;
inline constexpr int64_t kMaxHuecosListados = 100000;

// La tabla: filas de Tope() a Tope()−6 y columnas j de K a K−6 (nunca por debajo de 0).
struct TablaGarantias {
  int K = 0;
  int tope = 0;
  int64_t comprobadas = 0;  // T: combinaciones comprobadas (con su peso)
  int32_t apuestas = 0;     // N: apuestas resultado
  std::vector<int> columnas;
  std::vector<FilaGarantias> filas;
  std::vector<int64_t> mejores;  // 0..Tope(): combinaciones por mejor acierto (todas, también las de fuera)
  bool operator==(const TablaGarantias&) const = default;

  // Porcentajes acumulados desde arriba, uno por fila.
  std::vector<double> Porcentajes() const;
};

// Combinaciones comprobadas cuyo mejor acierto queda por debajo del nivel de garantía.
struct HuecosGarantia {
  int64_t total = 0;                        // con su peso
  std::vector<std::vector<uint8_t>> lista;  // las primeras kMaxHuecosListados, en orden de recorrido
  std::vector<int64_t> pesos;               // peso de cada una (1 salvo en "Todas")
  bool operator==(const HuecosGarantia&) const = default;
};

struct OpcionesCalculoGarantias {
  int hilos = 0;  // 0 = los núcleos de la máquina
  std::atomic<bool>* detener = nullptr;
  std::atomic<int64_t>* hechas = nullptr;  // combinaciones recorridas (sin peso), para el progreso
  bool conHuecos = false;
};

// Combinaciones que recorrerá el cálculo (sin peso): el 100 % del progreso.
int64_t CombinacionesARecorrer(const DefinicionGarantias& d, const MatrizApuestas& resultado, int32_t n);

// Calcula la tabla (y los huecos). Devuelve false si se detuvo. La tabla no depende del número de hilos.
// Lanza ErrorCombiplan si la definición no es válida.
bool CalcularGarantias(const DefinicionGarantias& d, const MatrizApuestas& resultado, int32_t n,
                       const OpcionesCalculoGarantias& op, TablaGarantias& tabla, HuecosGarantia* huecos = nullptr);

// "^%": la apuesta del sistema que sube al nivel de garantía más combinaciones comprobadas (con su peso),
// la primera en el orden del sistema si empatan. Nada si ninguna sube alguna o si se detuvo (`detenido`).
struct MejoraGarantia {
  std::vector<uint8_t> apuesta;  // números
  int64_t ganadas = 0;
};
std::optional<MejoraGarantia> BuscarMejoraGarantia(const DefinicionGarantias& d, const MatrizApuestas& resultado,
                                                   int32_t n, const OpcionesCalculoGarantias& op, bool& detenido);

// --- Duración estimada ---

// Los trabajos de la ventana de garantías: la tabla, "^%" (la mejora y la tabla con ella) y las garantías
// secundarias.
enum class TrabajoGarantias { Tabla, Mejora, Secundarias };

// Comparaciones (una apuesta resultado contra una combinación comprobada, a la velocidad de los números
// hasta el 64) que hará el trabajo: la medida de lo que tardará. Para la mejora, `huecos` son las
// combinaciones por debajo del nivel en la tabla ya calculada (HuecosGarantia::total, con su peso; aquí
// cuentan como mucho tantas como combinaciones se recorren). Lanza ErrorCombiplan como el cálculo.
double ComparacionesGarantias(TrabajoGarantias trabajo, const DefinicionGarantias& d, const MatrizApuestas& resultado,
                              int32_t n, int64_t huecos = 0);
// Comparaciones por segundo de un hilo en esta máquina: cronometra el bucle del cálculo con el reloj dado
// (segundos, creciente) unas centésimas de segundo. 0 si el reloj no avanza.
double MedirRitmoGarantias(const std::function<double()>& segundos);
// Segundos que tardarán `comparaciones` al `ritmo` de un hilo repartidas en `hilos` (0 = los núcleos de la
// máquina); 0 si no se conoce el ritmo.
double SegundosEstimados(double comparaciones, double ritmo, int hilos = 0);
// Más de esto, se pregunta antes de empezar.
inline constexpr double kSegundosSinPreguntar = 60;
// "unos 3 minutos", "unas 2 horas"…
std::string TextoDuracion(double segundos);
// La pregunta antes de un cálculo largo: cuánto tardará y si se quiere seguir.
std::string PreguntaDuracion(double segundos);

// Garantías secundarias del sistema total: por cada v = K..1, el porcentaje de subconjuntos de v números
// elegidos cuyo mejor acierto es al menos t (t = v..1) y el mínimo asegurado.
struct FilaMiniGarantias {
  int v = 0;
  int asegurados = 0;
  int64_t subconjuntos = 0;
  std::vector<double> porcentajes;  // índice t − 1, t = 1..v
};
bool CalcularMiniGarantias(const DefinicionGarantias& d, const MatrizApuestas& resultado, int32_t n,
                           const OpcionesCalculoGarantias& op, std::vector<FilaMiniGarantias>& filas);
// "si 5 → 4 asegurados".
std::string TextoMiniGarantia(const FilaMiniGarantias& f);

// --- Presentación ---

// Cabecera lblDe: " " y, por cada columna, "de " + dos cifras + tres blancos.
std::string CabeceraGarantias(int K);
// Porcentaje "000.000" con el separador decimal indicado ("100.000", "045,125").
std::string FormatoPorcentajeGarantia(double p, char separador);
// Rellena con blancos hasta `ancho`: "D" alinea a la derecha, "I" a la izquierda; un texto vacío
// o más largo que el ancho pasa a ser `ancho` blancos.
std::string RellenarTexto(const std::string& texto, int ancho, char lado);
// Celda "min-max" (vacía si la fila no tiene combinaciones).
std::string TextoCelda(const FilaGarantias& f, size_t columna);
// Líneas de la orden garantias: "comprobadas\tT" y una por fila.
std::string SalidaTablaGarantias(const TablaGarantias& t);
// Informe tabulado (CR+LF) con el título del sistema y la tabla.
std::string InformeTabuladoGarantias(const TablaGarantias& t, const std::string& titulo, const std::string& etiquetaSi);
// Resumen para txtResumen.
std::string ResumenGarantias(const TablaGarantias& t, const HuecosGarantia& h, int nivel);

// Trabajo en un hilo aparte (para que la ventana siga atendiendo): Iniciar, consultar Terminada() en un
// temporizador y Esperar(). El destructor pide la parada (si se dio) y espera.
class TareaSegundoPlano {
 public:
  TareaSegundoPlano() = default;
  TareaSegundoPlano(const TareaSegundoPlano&) = delete;
  TareaSegundoPlano& operator=(const TareaSegundoPlano&) = delete;
  ~TareaSegundoPlano();
  void Iniciar(std::function<void()> trabajo, std::atomic<bool>* detener = nullptr);
  bool EnCurso() const { return hilo_.joinable(); }
  bool Terminada() const { return terminada_.load(); }
  void Esperar();

 private:
  std::thread hilo_;
  std::atomic<bool> terminada_{false};
  std::atomic<bool>* detener_ = nullptr;
};

}  // namespace combiplan
