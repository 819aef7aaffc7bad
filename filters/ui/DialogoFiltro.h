#pragma once
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;

// Base de los diálogos de filtros: lectura y escritura del espacio de trabajo, encendido del filtro
// (casilla del panel y bandera), selector de aciertos, cajas numéricas y el botón "&Volver".
class DialogoFiltro : public QDialog {
  Q_OBJECT
 public:
  // Nombre y título salen de la descripción del filtro (VentanaDeFiltro y Filtro).
  DialogoFiltro(EspacioTrabajo& et, IServicios& servicios, int filtro, QWidget* padre);

  int NumeroFiltro() const { return filtro_; }
  // Cómo leer la casilla de un filtro en el panel (sin panel, su bandera).
  void FijarConsultaPanel(std::function<bool(int)> consulta) { casillaPanel_ = std::move(consulta); }
  // Repite el último aviso al panel (encendido o apagado) dado antes de conectarse: al cargar las
  // figuras guardadas el diálogo ya enciende el filtro en su constructor.
  void RepetirAvisoPanel();

 signals:
  // El panel marca o desmarca la casilla del filtro.
  void filtroEncendido(int filtro);
  void filtroApagado(int filtro);

 protected:
  // Enciende el filtro: casilla del panel y, salvo que se diga, su bandera.
  void EncenderFiltro(bool tambienBandera = true);
  void ApagarFiltro();
  // Abre el selector de aciertos sobre lista[0..tam-1] (como mucho 13) con el margen dado.
  void ElegirAciertos(uint8_t* lista, int tam, int minimo, int maximo, bool ocultarCero);
  // Fila "rótulo [caja] [botón]": el botón abre el selector sobre la lista que da `lista` (13 entradas),
  // la guarda, enciende el filtro y rehace el texto de la caja.
  QLineEdit* FilaAciertos(QGridLayout* rejilla, int fila, const QString& rotulo, const char* nombreCaja, int indice,
                          const QString& textoBoton, const char* nombreBoton, const std::function<uint8_t*()>& lista,
                          int minimo, int maximo);
  // Caja de aciertos de solo lectura.
  QLineEdit* CrearCajaAciertos(const char* nombre, int indice = -1);
  // Caja numérica de `cifras` cifras: teclas filtradas y, al escribir, el filtro se enciende.
  QLineEdit* CrearCajaNumero(const char* nombre, int indice, int cifras, bool enciende = true);
  void MostrarError(const std::string& texto);
  bool CasillaPanel(int filtro) const;
  // Título "TITULO (n/total)" de los diálogos de grupos.
  void ActualizarTitulo();
  // Barra de página: "-" (cmdMENOSBloque), rótulo y "+" (cmdMASBloque); `cambiar` recibe la página pedida.
  QHBoxLayout* CrearBarraPaginas(QLabel* rotulo, const std::function<void(int)>& cambiar);
  void MostrarBarraPaginas(int pagina, int ultima);
  QPushButton* BotonVolver() const { return volver_; }
  // Añade contenido encima de "&Volver".
  void Anadir(QWidget* w);
  void Anadir(QLayout* l);
  // Comprobación y guardado al cerrar; false mantiene el diálogo abierto.
  virtual bool AlVolver() { return true; }
  void Volver();

  EspacioTrabajo& et_;
  IServicios& servicios_;
  const int filtro_;

 private:
  QVBoxLayout* capa_;
  QPushButton* volver_ = nullptr;
  std::function<bool(int)> casillaPanel_;
  int ultimoAviso_ = -1;  // -1 ninguno, 1 encendido, 0 apagado
  QPushButton *menos_ = nullptr, *mas_ = nullptr;
  int pagina_ = 1;
};

}  // namespace combiplan
