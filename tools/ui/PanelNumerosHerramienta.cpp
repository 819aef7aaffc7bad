#include "tools/ui/PanelNumerosHerramienta.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "filters/ui/RejillaNumeros.h"
#include "services/Servicios.h"
#include "services/ui/Iconos.h"
#include "tools/ApuestasHerramientas.h"

namespace combiplan {

PanelNumerosHerramienta::PanelNumerosHerramienta(const QString& titulo, const QString& nombreCeldas,
                                                 const QString& textoAzar, IServicios& servicios, QWidget* padre)
    : QGroupBox(titulo, padre), servicios_(servicios) {
  auto* v = new QVBoxLayout(this);
  rejilla_ = new RejillaNumeros(nombreCeldas, 90, 10, this);
  v->addWidget(rejilla_, 0, Qt::AlignHCenter);
  auto* fila = new QHBoxLayout;
  imgALL_ = new BotonImagen(QStringLiteral("imgALLNumeros"), Icono::Todos, QStringLiteral("Marca todos los números"),
                            24, this);
  imgINI_ = new BotonImagen(QStringLiteral("imgININumeros"), Icono::Ninguno,
                            QStringLiteral("Desmarca todos los números"), 24, this);
  cboNumeros_ = new QComboBox(this);
  cboNumeros_->setObjectName(QStringLiteral("cboNumeros"));
  cboNumeros_->setMaxVisibleItems(15);
  cmdAlazar_ = new QPushButton(textoAzar, this);
  cmdAlazar_->setObjectName(QStringLiteral("cmdAlazar"));
  cmdAlazar_->setAutoDefault(false);
  cmdAlazar_->setToolTip(QStringLiteral("Marca al azar tantos números como indica la lista"));
  fila->addWidget(imgALL_);
  fila->addWidget(imgINI_);
  fila->addStretch(1);
  fila->addWidget(cboNumeros_);
  fila->addWidget(cmdAlazar_);
  v->addStretch(1);  // si la ventana es más alta, la rejilla sigue arriba y los botones abajo
  v->addLayout(fila);

  connect(rejilla_, &RejillaNumeros::numeroPulsado, this, [this](int n) {
    Marcar(n, !Marcado(n));
    emit cambiado();
  });
  connect(imgALL_, &QToolButton::clicked, this, [this]() {
    for (int n = 1; n <= maximo_; ++n) Marcar(n, true);
    emit cambiado();
  });
  connect(imgINI_, &QToolButton::clicked, this, [this]() {
    DesmarcarTodos();
    emit cambiado();
  });
  connect(cmdAlazar_, &QPushButton::clicked, this, [this]() {
    DesmarcarTodos();
    const int n = cboNumeros_->currentIndex() + 1;
    for (int x : NumerosAlAzar(maximo_, n, servicios_.Ahora().SegundosDesdeMedianoche())) Marcar(x, true);
    emit cambiado();
  });
}

void PanelNumerosHerramienta::FijarMaximo(int maximo, int alAzar) {
  maximo_ = std::clamp(maximo, 1, 90);
  rejilla_->FijarVisibles(maximo_);
  for (int n = maximo_ + 1; n <= 90; ++n) Marcar(n, false);
  cboNumeros_->clear();
  for (int n = 1; n <= maximo_; ++n) cboNumeros_->addItem(QString::number(n));
  cboNumeros_->setCurrentIndex(std::clamp(alAzar, 1, maximo_) - 1);
}

void PanelNumerosHerramienta::Marcar(int numero, bool marcado) { rejilla_->FijarMarcado(numero, marcado); }
bool PanelNumerosHerramienta::Marcado(int numero) const { return rejilla_->Marcado(numero); }

void PanelNumerosHerramienta::DesmarcarTodos() {
  for (int n = 1; n <= 90; ++n) Marcar(n, false);
}

std::vector<int> PanelNumerosHerramienta::Marcados() const {
  std::vector<int> r;
  for (int n = 1; n <= maximo_; ++n)
    if (Marcado(n)) r.push_back(n);
  return r;
}

int PanelNumerosHerramienta::CuantosMarcados() const { return static_cast<int>(Marcados().size()); }

}  // namespace combiplan
