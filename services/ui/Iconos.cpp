#include "services/ui/Iconos.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVariant>

namespace combiplan {
namespace {

const QColor kAzul(0x1f, 0x5f, 0xa8);
const QColor kVerde(0x2e, 0x8b, 0x57);
const QColor kRojo(0xc0, 0x39, 0x2b);
const QColor kNaranja(0xe6, 0x7e, 0x22);
const QColor kGris(0x40, 0x40, 0x40);

// Embudo de los filtros y del reductor.
QPainterPath Embudo() {
  QPainterPath embudo;
  embudo.moveTo(6, 8);
  embudo.lineTo(42, 8);
  embudo.lineTo(28, 26);
  embudo.lineTo(28, 40);
  embudo.lineTo(20, 44);
  embudo.lineTo(20, 26);
  embudo.closeSubpath();
  return embudo;
}

void Dibujar(QPainter& p, Icono icono) {
  // Todo se dibuja en un lienzo de 48 × 48.
  QPen lapiz(kGris, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(lapiz);
  switch (icono) {
    case Icono::Calcular: {
      p.setBrush(kAzul);
      p.drawRoundedRect(QRectF(10, 4, 28, 40), 4, 4);
      p.setBrush(QColor(0xe8, 0xf4, 0xe8));
      p.drawRect(QRectF(14, 9, 20, 9));
      p.setBrush(Qt::white);
      for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(14 + c * 7, 22 + f * 7, 4.5, 4.5));
      break;
    }
    case Icono::Garantias: {
      QPainterPath escudo;
      escudo.moveTo(24, 4);
      escudo.lineTo(40, 10);
      escudo.cubicTo(40, 28, 33, 38, 24, 44);
      escudo.cubicTo(15, 38, 8, 28, 8, 10);
      escudo.closeSubpath();
      p.setBrush(kVerde);
      p.drawPath(escudo);
      p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({QPointF(16, 23), QPointF(22, 30), QPointF(33, 17)}));
      break;
    }
    case Icono::Escrutador: {
      p.setBrush(QColor(0xd6, 0xea, 0xf8));
      p.drawEllipse(QPointF(20, 20), 12, 12);
      p.setPen(QPen(kGris, 6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(29, 29), QPointF(42, 42));
      p.setPen(QPen(kAzul, 2.5));
      p.drawLine(QPointF(14, 20), QPointF(26, 20));
      break;
    }
    case Icono::Analisis: {
      p.drawLine(QPointF(6, 42), QPointF(42, 42));
      p.setBrush(kAzul);
      p.drawRect(QRectF(9, 26, 7, 16));
      p.setBrush(kVerde);
      p.drawRect(QRectF(20, 14, 7, 28));
      p.setBrush(kNaranja);
      p.drawRect(QRectF(31, 20, 7, 22));
      break;
    }
    case Icono::SistemasPropios: {
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(6, 6, 36, 36), 3, 3);
      for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) {
          p.setBrush((f + c) % 2 == 0 ? kGris : Qt::white);
          p.drawRect(QRectF(10 + c * 10, 10 + f * 10, 8, 8));
        }
      break;
    }
    case Icono::Imprimir: {
      p.setBrush(Qt::white);
      p.drawRect(QRectF(14, 5, 20, 14));
      p.setBrush(QColor(0x7f, 0x8c, 0x8d));
      p.drawRoundedRect(QRectF(5, 17, 38, 17), 3, 3);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(14, 28, 20, 15));
      p.drawLine(QPointF(18, 34), QPointF(30, 34));
      p.drawLine(QPointF(18, 38), QPointF(30, 38));
      break;
    }
    case Icono::ReductorTsiM: {
      // T aciertos dentro de M: un círculo pequeño dentro de uno grande, con sus letras.
      p.setBrush(QColor(0xfd, 0xeb, 0xd0));
      p.drawEllipse(QPointF(24, 24), 20, 20);
      p.setBrush(kNaranja);
      p.drawEllipse(QPointF(18, 27), 11, 11);
      QFont f = p.font();
      f.setPixelSize(14);
      f.setBold(true);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(QRectF(7, 16, 22, 22), Qt::AlignCenter, QStringLiteral("T"));
      p.setPen(kGris);
      p.drawText(QRectF(26, 8, 16, 18), Qt::AlignCenter, QStringLiteral("M"));
      break;
    }
    case Icono::Filtros: {
      p.setBrush(kAzul);
      p.drawPath(Embudo());
      break;
    }
    case Icono::Ayuda: {
      p.setBrush(kAzul);
      p.drawEllipse(QPointF(24, 24), 19, 19);
      QFont f = p.font();
      f.setPixelSize(28);
      f.setBold(true);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case Icono::Guardar: {
      p.setBrush(kAzul);
      p.drawRoundedRect(QRectF(6, 6, 36, 36), 3, 3);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(13, 6, 22, 13));
      p.setBrush(QColor(0xd0, 0xd0, 0xd0));
      p.drawRect(QRectF(13, 27, 22, 15));
      break;
    }
    case Icono::Abrir: {
      p.setBrush(QColor(0xf1, 0xc4, 0x0f));
      QPainterPath carpeta;
      carpeta.moveTo(5, 12);
      carpeta.lineTo(18, 12);
      carpeta.lineTo(22, 16);
      carpeta.lineTo(43, 16);
      carpeta.lineTo(43, 40);
      carpeta.lineTo(5, 40);
      carpeta.closeSubpath();
      p.drawPath(carpeta);
      p.setBrush(QColor(0xf7, 0xdc, 0x6f));
      p.drawPolygon(QPolygonF({QPointF(10, 22), QPointF(46, 22), QPointF(41, 40), QPointF(5, 40)}));
      break;
    }
    case Icono::Nuevo: {
      p.setBrush(Qt::white);
      p.drawPolygon(QPolygonF({QPointF(10, 4), QPointF(30, 4), QPointF(38, 12), QPointF(38, 44), QPointF(10, 44)}));
      p.setPen(QPen(kVerde, 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(24, 18), QPointF(24, 36));
      p.drawLine(QPointF(15, 27), QPointF(33, 27));
      break;
    }
    case Icono::Informe:
    case Icono::Resumen:
    case Icono::Eliminadas:
    case Icono::BlocNotas: {
      p.setBrush(icono == Icono::BlocNotas ? QColor(0xfd, 0xf6, 0xc3) : Qt::white);
      p.drawRect(QRectF(10, 5, 28, 38));
      p.setPen(QPen(icono == Icono::Eliminadas ? kRojo : kAzul, 2));
      for (int y = 13; y <= 35; y += 6) p.drawLine(QPointF(15, y), QPointF(33, y));
      if (icono == Icono::Eliminadas) {
        p.setPen(QPen(kRojo, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(28, 30), QPointF(42, 44));
        p.drawLine(QPointF(42, 30), QPointF(28, 44));
      } else if (icono == Icono::Resumen) {
        p.setBrush(kNaranja);
        p.setPen(lapiz);
        p.drawEllipse(QPointF(36, 36), 8, 8);
      }
      break;
    }
    case Icono::Todos:
    case Icono::Ninguno: {
      for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 2; ++c) {
          p.setBrush(icono == Icono::Todos ? QBrush(kGris) : QBrush(Qt::white));
          p.drawRoundedRect(QRectF(6 + c * 19, 6 + f * 19, 16, 16), 3, 3);
        }
      break;
    }
    case Icono::Fila: {
      p.setBrush(kGris);
      p.drawPolygon(QPolygonF({QPointF(8, 12), QPointF(40, 24), QPointF(8, 36)}));
      break;
    }
    case Icono::Columna: {
      p.setBrush(kGris);
      p.drawPolygon(QPolygonF({QPointF(12, 8), QPointF(36, 8), QPointF(24, 40)}));
      break;
    }
    case Icono::Detener: {
      QPolygonF octogono;
      for (int i = 0; i < 8; ++i) {
        const double a = (22.5 + 45.0 * i) * 3.14159265358979 / 180.0;
        octogono << QPointF(24 + 20 * std::cos(a), 24 + 20 * std::sin(a));
      }
      p.setBrush(kRojo);
      p.setPen(QPen(Qt::white, 2));
      p.drawPolygon(octogono);
      QFont f = p.font();
      f.setPixelSize(12);
      f.setBold(true);
      p.setFont(f);
      p.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, QStringLiteral("STOP"));
      break;
    }
  }
}

}  // namespace

QIcon IconoPrograma(Icono icono, int lado) {
  QPixmap lienzo(lado * 2, lado * 2);
  lienzo.fill(Qt::transparent);
  {
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado * 2 / 48.0, lado * 2 / 48.0);
    Dibujar(p, icono);
  }
  lienzo.setDevicePixelRatio(2.0);
  QIcon i;
  i.addPixmap(lienzo);
  return i;
}

BotonImagen::BotonImagen(const QString& nombre, Icono icono, const QString& ayuda, int lado, QWidget* padre, int indice)
    : QToolButton(padre) {
  setObjectName(nombre);
  if (indice >= 0) setProperty("Index", indice);
  setIcon(IconoPrograma(icono, lado));
  setIconSize(QSize(lado, lado));
  setToolTip(ayuda);
  setAutoRaise(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  // El borde aparece al pasar el puntero y desaparece al salir; con el foco, un marco más grueso.
  setStyleSheet(
      QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 4px; padding: 2px; }"
                     "QToolButton:hover { border: 1px solid #1f5fa8; background: #e8f0fa; }"
                     "QToolButton:focus { border: 2px dotted #1f5fa8; padding: 1px; }"
                     "QToolButton:disabled { background: transparent; }"));
}

void BotonImagen::keyPressEvent(QKeyEvent* evento) {
  if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && evento->modifiers() == Qt::NoModifier) {
    click();
    return;
  }
  QToolButton::keyPressEvent(evento);
}

CasillaNumero::CasillaNumero(const QString& nombre, int indice, const QString& texto, QWidget* padre)
    : QPushButton(texto, padre) {
  setObjectName(nombre);
  setProperty("Index", indice);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setMinimumSize(30, 26);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  FijarElegida(false);
}

void CasillaNumero::FijarElegida(bool elegida) {
  if (elegida == elegida_) return;
  elegida_ = elegida;
  setProperty("elegida", elegida);
  // Con el foco, un marco azul de dos píxeles (elegida o no).
  setStyleSheet(elegida
                    ? QStringLiteral("QPushButton { background: #404040; color: white; border: 1px solid #404040;"
                                     " border-radius: 3px; font-weight: bold; }"
                                     "QPushButton:focus { border: 2px solid #1f5fa8; }")
                    : QStringLiteral("QPushButton { background: transparent; color: #404040; border: 1px solid #c8c8c8;"
                                     " border-radius: 3px; }"
                                     "QPushButton:hover { border-color: #404040; }"
                                     "QPushButton:focus { border: 2px solid #1f5fa8; }"
                                     "QPushButton:disabled { color: #a0a0a0; }"));
}

}  // namespace combiplan
