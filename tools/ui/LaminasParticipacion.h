#pragma once
#include <QWidget>
#include <array>
#include <cstdint>

#include "tools/Penas.h"

class QLabel;
class QPixmap;
class QString;

namespace combiplan {

// Tamaño de una participación en pantalla: 9.600 × 6.720 twips a 15 twips por punto.
inline constexpr int kAnchoLamina = 640;
inline constexpr int kAltoLamina = 448;
inline constexpr int kTwipsPorPunto = 15;

// La imagen de la peña: solo de un fichero normal (nunca un dispositivo o una tubería, que dejarían la
// ventana esperando) y con el límite de memoria del lector de imágenes. Nula si no se puede leer.
QPixmap LeerImagenPena(const QString& ruta);

// Una participación dibujada (el fondo y sus rótulos). Las letras van en puntos de pantalla, no en
// puntos tipográficos, para que la participación salga igual en la impresora y en el PDF.
class LaminaParticipacion : public QWidget {
 public:
  using QWidget::QWidget;
  // Pone el número (s/N) y el nombre del participante de la participación s.
  virtual void MostrarParticipacion(int64_t s, const DatosPena& d) = 0;
};

// "Color Blanco" (picParticipacion): la participación en blanco con todos los datos de la peña.
class LaminaColorBlanco : public LaminaParticipacion {
 public:
  LaminaColorBlanco(const DatosPena& d, const QPixmap& imagen, QWidget* padre);
  void MostrarParticipacion(int64_t s, const DatosPena& d) override;
  // Rótulos que se retocan en el sitio.
  std::array<QLabel*, 5> Editables() const {
    return {lblPrecioParticipacion_, lblInformacionGeneral_, lblQuinielaBase_, lblOtrosDatos_, lblPie_};
  }
  QLabel* QuinielaBase() const { return lblQuinielaBase_; }
  QLabel* OtrosDatos() const { return lblOtrosDatos_; }
  QLabel* Pie() const { return lblPie_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QLabel *lblNumeroParticipacion_ = nullptr, *lblNombreParticipante_ = nullptr, *lblPrecioParticipacion_ = nullptr,
         *lblInformacionGeneral_ = nullptr, *lblQuinielaBase_ = nullptr, *lblOtrosDatos_ = nullptr, *lblPie_ = nullptr;
};

// "Boleto Oficial" (picBoleto): la participación sobre un boleto de 49 números con los elegidos marcados.
class LaminaBoleto : public LaminaParticipacion {
 public:
  LaminaBoleto(const DatosPena& d, const QPixmap& imagen, const std::array<bool, 91>& elegidos, QWidget* padre);
  void MostrarParticipacion(int64_t s, const DatosPena& d) override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QLabel *lblNumeroParticipacionBOLETO_ = nullptr, *lblNombreParticipanteBOLETO_ = nullptr;
};

}  // namespace combiplan
