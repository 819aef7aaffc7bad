#pragma once
#include <QAbstractTableModel>
#include <QDialog>

#include "files/VerApuestas.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace combiplan {

struct EspacioTrabajo;
class IServicios;
class VistaApuestas;

// Las apuestas vistas como tabla, sin copiarlas: una fila por apuesta (su número en la cabecera), una
// columna por número y, si los llevan, la de los extras. Solo se lee lo que se ve.
class ModeloApuestas : public QAbstractTableModel {
  Q_OBJECT
 public:
  ModeloApuestas(const ApuestasAVer& apuestas, QObject* padre = nullptr);
  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

 private:
  ApuestasAVer a_;
};

// "Ver Apuestas": las apuestas de un resultado (el de la ventana principal o el de una herramienta) en
// una tabla que se abre al momento con millones de apuestas; ir a una apuesta por su número, buscar la
// siguiente que lleva unos números, copiar las elegidas y, si se quiere, abrirlas en el editor de texto.
class frmVerApuestas : public QDialog {
  Q_OBJECT
 public:
  frmVerApuestas(EspacioTrabajo& espacio, IServicios& servicios, const ApuestasAVer& apuestas, const QString& origen,
                 QWidget* padre = nullptr);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void IrA();
  void Buscar();
  void Copiar();
  void AbrirEnEditor();

  EspacioTrabajo& et_;
  IServicios& servicios_;
  ApuestasAVer a_;
  ModeloApuestas* modelo_ = nullptr;
  QLabel* lblCuenta_ = nullptr;
  VistaApuestas* tblApuestas_ = nullptr;
  QLineEdit* txtIrA_ = nullptr;
  QLineEdit* txtBuscar_ = nullptr;
  QPushButton* cmdIrA_ = nullptr;
  QPushButton* cmdBuscar_ = nullptr;
  QPushButton* cmdCopiar_ = nullptr;
  QPushButton* cmdEditor_ = nullptr;
  QPushButton* cmdVolver_ = nullptr;
};

}  // namespace combiplan
