#include "filters/ui/DialogosPatrones.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/EspacioTrabajo.h"
#include "filters/Figuras.h"
#include "filters/ValidacionFiltros.h"

namespace combiplan {
namespace {

const char* const kEjemplosSeguidos[12] = {"",
                                           "01 02 03 04 05 06",
                                           "01 02 03 04 05 10",
                                           "01 02 03 04 10 11",
                                           "01 02 03 04 10 20",
                                           "01 02 03 10 11 12",
                                           "01 02 03 10 11 20",
                                           "01 02 03 10 20 30",
                                           "01 02 10 11 20 21",
                                           "01 02 10 11 20 30",
                                           "01 02 10 20 30 40",
                                           "01 10 20 30 40 49"};

QString Numero(int v) { return QString::number(v); }
std::string Texto(const QLineEdit* c) { return c->text().toStdString(); }

QLabel* Cabecera(const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setStyleSheet(QStringLiteral("font-weight:bold;color:#404040;"));
  return l;
}

}  // namespace

// Caja "FIGURAS" con casillas chkFigura(1..n); con K ≠ 6 se oculta y todas quedan sin marcar.
// Cargar una figura marcada o cambiarla enciende el filtro.
template <size_t N>
static QGroupBox* CajaFiguras(DialogoFiltro* d, std::array<QCheckBox*, N>& casillas, const char* (*rotulo)(int),
                              const uint8_t* guardadas, int K, const std::function<void()>& encender,
                              const char* const* ejemplos = nullptr) {
  auto* caja = new QGroupBox(QStringLiteral("FIGURAS"), d);
  caja->setObjectName(QStringLiteral("fraFiguras"));
  auto* g = new QGridLayout(caja);
  g->setHorizontalSpacing(18);
  const int n = static_cast<int>(N) - 1;
  const int filas = ejemplos ? n : (n + 1) / 2;
  for (int i = 1; i <= n; ++i) {
    auto* c = new QCheckBox(QString::fromLatin1(rotulo(i)), caja);
    c->setObjectName(QStringLiteral("chkFigura"));
    c->setProperty("Index", i);
    QObject::connect(c, &QCheckBox::toggled, d, [encender]() { encender(); });
    casillas[static_cast<size_t>(i)] = c;
    const int fila = (i - 1) % filas, col = (i - 1) / filas;
    g->addWidget(c, fila, col * 2);
    if (ejemplos) {
      auto* e = new QLabel(QString::fromLatin1(ejemplos[i]), caja);
      e->setObjectName(QStringLiteral("lblEjemplo"));
      e->setProperty("Index", i);
      e->setStyleSheet(QStringLiteral("color:#707070;font-family:monospace;"));
      g->addWidget(e, fila, col * 2 + 1);
    }
  }
  if (K != 6) {
    caja->hide();
  } else {
    for (int i = 1; i <= n; ++i) casillas[static_cast<size_t>(i)]->setChecked(guardadas[i] == 1);
  }
  return caja;
}

template <size_t N, size_t M>
static void LeerFiguras(const std::array<QCheckBox*, N>& casillas, std::array<uint8_t, M>& destino) {
  for (size_t i = 1; i < N && i < M; ++i) destino[i] = casillas[i]->isChecked() ? 1 : 0;
}

// ---- BAJOS Y ALTOS ----
frmFiltroALTOSBAJOS::frmFiltroALTOSBAJOS(EspacioTrabajo& et, IServicios& s, QWidget* padre)
    : DialogoFiltro(et, s, kFiltroBajosAltos, padre) {
  auto* g = new QGridLayout;
  const int K = et.Parametros.K;
  FilaAciertos(
      g, 0, QStringLiteral("01 al 24 : "), "txtAciertos0124", -1, QStringLiteral("M"), "cmdM0124",
      [this]() { return et_.Filtros.Bajos.data(); }, 0, K);
  FilaAciertos(
      g, 1, QStringLiteral("25 al 49 : "), "txtAciertos2549", -1, QStringLiteral("M"), "cmdM2549",
      [this]() { return et_.Filtros.Altos.data(); }, 0, K);
  Anadir(g);
}

// ---- DECENAS ----
frmFiltroDECENAS::frmFiltroDECENAS(EspacioTrabajo& et, IServicios& s, QWidget* padre)
    : DialogoFiltro(et, s, kFiltroDecenas, padre) {
  const int K = et.Parametros.K;
  auto* g = new QGridLayout;
  struct Decena {
    const char *rotulo, *caja, *boton;
    ListaCuentas EstadoFiltros::*lista;
  } const decenas[5] = {
      {"del 01 al 09 : ", "txtAciertos0109", "cmdM0109", &EstadoFiltros::Decena0109},
      {"del 10 al 19 : ", "txtAciertos1019", "cmdM1019", &EstadoFiltros::Decena1019},
      {"del 20 al 29 : ", "txtAciertos2029", "cmdM2029", &EstadoFiltros::Decena2029},
      {"del 30 al 39 : ", "txtAciertos3039", "cmdM3039", &EstadoFiltros::Decena3039},
      {"del 40 al 49 : ", "txtAciertos4049", "cmdM4049", &EstadoFiltros::Decena4049},
  };
  for (int i = 0; i < 5; ++i) {
    auto lista = decenas[i].lista;
    FilaAciertos(
        g, i, QString::fromLatin1(decenas[i].rotulo), decenas[i].caja, -1, QStringLiteral("M"), decenas[i].boton,
        [this, lista]() { return (et_.Filtros.*lista).data(); }, 0, K);
  }
  Anadir(g);
  Anadir(CajaFiguras(this, figuras_, RotuloFiguraDecenas, et.Filtros.FigurasDecenas.data(), K,
                     [this]() { EncenderFiltro(); }));
}

bool frmFiltroDECENAS::AlVolver() {
  LeerFiguras(figuras_, et_.Filtros.FigurasDecenas);
  return true;
}

// ---- DISTANCIAS ----
frmFiltroDISTANCIAS::frmFiltroDISTANCIAS(EspacioTrabajo& et, IServicios& s, QWidget* padre)
    : DialogoFiltro(et, s, kFiltroDistancias, padre) {
  const auto& f = et.Filtros;
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(12);
  g->addWidget(Cabecera(QStringLiteral("Mínima"), this), 0, 1);
  g->addWidget(Cabecera(QStringLiteral("Máxima"), this), 0, 2);
  g->addWidget(Cabecera(QStringLiteral("Diferencia"), this), 0, 3);
  for (int i = 0; i < 6; ++i) {
    const QString rotulo = i < 5 ? QStringLiteral("Números %1 y %2").arg(i + 1).arg(i + 2)
                                 : QStringLiteral("General (números del 1 al 6)");
    const Intervalo iv = i < 5 ? f.Distancias[static_cast<size_t>(i) + 1] : f.Distancia16;
    auto* mn = CrearCajaNumero("txtDistanciaMinima", i, 2);
    auto* mx = CrearCajaNumero("txtDistanciaMaxima", i, 2);
    mn->setText(Numero(iv.minimo));
    mx->setText(Numero(iv.maximo));
    g->addWidget(new QLabel(rotulo, this), i + 1, 0);
    g->addWidget(mn, i + 1, 1);
    g->addWidget(mx, i + 1, 2);
    minimas_[static_cast<size_t>(i)] = mn;
    maximas_[static_cast<size_t>(i)] = mx;
    if (i < 5) {
      auto* dif = new QLabel(this);
      dif->setObjectName(QStringLiteral("lblDiferencia"));
      dif->setProperty("Index", i);
      dif->setAlignment(Qt::AlignCenter);
      dif->setMinimumWidth(60);
      g->addWidget(dif, i + 1, 3);
      diferencias_[static_cast<size_t>(i)] = dif;
      connect(mn, &QLineEdit::editingFinished, this, [this, i]() { Diferencia(i); });
      connect(mx, &QLineEdit::editingFinished, this, [this, i]() { Diferencia(i); });
      Diferencia(i);
    }
  }
  sumaMinima_ = CrearCajaNumero("txtSumaDistanciasMinima", -1, 3);
  sumaMaxima_ = CrearCajaNumero("txtSumaDistanciasMaxima", -1, 3);
  sumaMinima_->setText(Numero(f.SumaDistancias.minimo));
  sumaMaxima_->setText(Numero(f.SumaDistancias.maximo));
  g->addWidget(new QLabel(QStringLiteral("Suma de Distancias"), this), 7, 0);
  g->addWidget(sumaMinima_, 7, 1);
  g->addWidget(sumaMaxima_, 7, 2);
  g->setColumnStretch(4, 1);
  Anadir(g);
  ordenadas_ = new QCheckBox(QStringLiteral("Distancias Ordenadas"), this);
  ordenadas_->setObjectName(QStringLiteral("chkOrdenadas"));
  ordenadas_->setChecked(f.DistanciasOrdenadas == 1);
  connect(ordenadas_, &QCheckBox::clicked, this, [this]() { EncenderFiltro(); });
  Anadir(ordenadas_);
}

void frmFiltroDISTANCIAS::Diferencia(int par) {
  const auto mn = ValorCaja(Texto(minimas_[static_cast<size_t>(par)]));
  const auto mx = ValorCaja(Texto(maximas_[static_cast<size_t>(par)]));
  if (mn && mx) diferencias_[static_cast<size_t>(par)]->setText(Numero(*mx - *mn));
}

bool frmFiltroDISTANCIAS::AlVolver() {
  CajasDistancias c;
  for (size_t i = 0; i < 6; ++i) c.pares[i] = {Texto(minimas_[i]), Texto(maximas_[i])};
  c.suma = {Texto(sumaMinima_), Texto(sumaMaxima_)};
  c.ordenadas = ordenadas_->isChecked();
  const auto bien = GuardarDistancias(et_.Filtros, c);
  if (bien) return true;
  MostrarError(bien.Causa());
  return false;
}

// ---- PARES E IMPARES ----
frmFiltroPARESIMPARES::frmFiltroPARESIMPARES(EspacioTrabajo& et, IServicios& s, QWidget* padre)
    : DialogoFiltro(et, s, kFiltroParesImpares, padre) {
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(24);
  g->addWidget(Cabecera(QStringLiteral("PARES"), this), 0, 0, Qt::AlignCenter);
  g->addWidget(Cabecera(QStringLiteral("IMPARES"), this), 0, 1, Qt::AlignCenter);
  for (int i = 0; i <= 6; ++i) {
    auto* c = new QCheckBox(Numero(i), this);
    c->setObjectName(QStringLiteral("chkParesImpares"));
    c->setProperty("Index", i);
    c->setChecked(et.Filtros.ParesActivos[static_cast<size_t>(i)] == 1);
    auto* impares = new QLabel(Numero(6 - i), this);
    impares->setAlignment(Qt::AlignCenter);
    g->addWidget(c, i + 1, 0, Qt::AlignCenter);
    g->addWidget(impares, i + 1, 1);
    connect(c, &QCheckBox::clicked, this, [this, i](bool marcada) {
      et_.Filtros.ParesActivos[static_cast<size_t>(i)] = marcada ? 1 : 0;
      EncenderFiltro();
    });
  }
  Anadir(g);
}

// ---- SEGUIDOS ----
frmFiltroSEGUIDOS::frmFiltroSEGUIDOS(EspacioTrabajo& et, IServicios& s, QWidget* padre)
    : DialogoFiltro(et, s, kFiltroSeguidos, padre) {
  const int K = et.Parametros.K;
  auto* g = new QGridLayout;
  FilaAciertos(
      g, 0, QStringLiteral("Nº : "), "txtNumero", -1, QStringLiteral("M"), "cmdM",
      [this]() { return et_.Filtros.NumerosSeguidos.data(); }, 1, K);
  g->setColumnStretch(3, 1);
  Anadir(g);
  Anadir(CajaFiguras(
      this, figuras_, RotuloFiguraSeguidos, et.Filtros.FigurasSeguidos.data(), K, [this]() { EncenderFiltro(); },
      kEjemplosSeguidos));
}

bool frmFiltroSEGUIDOS::AlVolver() {
  LeerFiguras(figuras_, et_.Filtros.FigurasSeguidos);
  return true;
}

// ---- SUMAS ----
frmFiltroSUMAS::frmFiltroSUMAS(EspacioTrabajo& et, IServicios& s, QWidget* padre)
    : DialogoFiltro(et, s, kFiltroSumas, padre) {
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(14);
  g->addWidget(Cabecera(QStringLiteral("Suma Mínima :"), this), 0, 1);
  g->addWidget(Cabecera(QStringLiteral("Suma Máxima :"), this), 0, 2);
  for (int i = 0; i < 10; ++i) {
    auto* mn = CrearCajaNumero("txtSumaMinima", i, 3);
    auto* mx = CrearCajaNumero("txtSumaMaxima", i, 3);
    mn->setText(Numero(et.Filtros.IntervalosSumas[static_cast<size_t>(i) + 1].minimo));
    mx->setText(Numero(et.Filtros.IntervalosSumas[static_cast<size_t>(i) + 1].maximo));
    g->addWidget(new QLabel(QStringLiteral("Int.%1").arg(i + 1), this), 2 * i + 1, 0);
    g->addWidget(mn, 2 * i + 1, 1);
    g->addWidget(mx, 2 * i + 1, 2);
    if (i < 9) {
      auto* o = new QLabel(QStringLiteral("OR"), this);
      o->setStyleSheet(QStringLiteral("color:#909090;font-size:8pt;"));
      g->addWidget(o, 2 * i + 2, 0);
    }
    minimas_[static_cast<size_t>(i)] = mn;
    maximas_[static_cast<size_t>(i)] = mx;
  }
  g->setVerticalSpacing(1);
  g->setColumnStretch(3, 1);
  Anadir(g);
}

bool frmFiltroSUMAS::AlVolver() {
  std::array<CajasIntervalo, 10> c;
  for (size_t i = 0; i < 10; ++i) c[i] = {Texto(minimas_[i]), Texto(maximas_[i])};
  const auto bien = GuardarSumas(et_.Filtros, c, et_.Parametros.K);
  if (bien) return true;
  MostrarError(bien.Causa());
  return false;
}

// ---- TERMINACIONES ----
frmFiltroTERMINACIONES::frmFiltroTERMINACIONES(EspacioTrabajo& et, IServicios& s, QWidget* padre)
    : DialogoFiltro(et, s, kFiltroTerminaciones, padre) {
  const int K = et.Parametros.K;
  auto* fila = new QHBoxLayout;
  auto* g = new QGridLayout;
  g->setVerticalSpacing(3);
  for (int d = 0; d <= 9; ++d)
    FilaAciertos(
        g, d, QStringLiteral("Terminados en %1 :").arg(d), "txtAciertos", d, QStringLiteral("M"), "cmdM",
        [this, d]() { return et_.Filtros.TerminadosEn[static_cast<size_t>(d)].data(); }, 0, K);
  fila->addLayout(g);
  auto* derecha = new QVBoxLayout;
  auto* suma = new QGroupBox(QStringLiteral("Suma de Terminaciones"), this);
  suma->setObjectName(QStringLiteral("fraSumaTerminaciones"));
  auto* gs = new QGridLayout(suma);
  sumaMinima_ = CrearCajaNumero("txtSumaTerminacionesMinima", -1, 2);
  sumaMaxima_ = CrearCajaNumero("txtSumaTerminacionesMaxima", -1, 2);
  sumaMinima_->setText(Numero(et.Filtros.SumaTerminacionesMinima));
  sumaMaxima_->setText(Numero(et.Filtros.SumaTerminacionesMaxima));
  gs->addWidget(new QLabel(QStringLiteral("Mínima :"), suma), 0, 0);
  gs->addWidget(sumaMinima_, 0, 1);
  gs->addWidget(new QLabel(QStringLiteral("Máxima :"), suma), 1, 0);
  gs->addWidget(sumaMaxima_, 1, 1);
  derecha->addWidget(suma);
  derecha->addWidget(CajaFiguras(this, figuras_, RotuloFiguraTerminaciones, et.Filtros.FigurasTerminaciones.data(), K,
                                 [this]() { EncenderFiltro(); }));
  derecha->addStretch();
  fila->addSpacing(16);
  fila->addLayout(derecha);
  Anadir(fila);
}

bool frmFiltroTERMINACIONES::AlVolver() {
  std::array<uint8_t, 11> figuras{};
  LeerFiguras(figuras_, figuras);
  const auto bien = GuardarTerminaciones(et_.Filtros, {Texto(sumaMinima_), Texto(sumaMaxima_)}, figuras);
  if (bien) return true;
  MostrarError(bien.Causa());
  return false;
}

// ---- SUMAS POR TRIOS ----
frmFiltroSUMASPORTRIOS::frmFiltroSUMASPORTRIOS(EspacioTrabajo& et, IServicios& s, QWidget* padre)
    : DialogoFiltro(et, s, kFiltroSumasPorTrios, padre) {
  auto* fila = new QHBoxLayout;
  for (int t = 0; t < 2; ++t) {
    auto* caja =
        new QGroupBox(t == 0 ? QStringLiteral("TRES PRIMEROS NUMEROS") : QStringLiteral("TRES ULTIMOS NUMEROS"), this);
    auto* g = new QGridLayout(caja);
    g->addWidget(Cabecera(QStringLiteral("Suma Mínima"), caja), 0, 1);
    g->addWidget(Cabecera(QStringLiteral("Suma Máxima"), caja), 0, 2);
    const auto& intervalos = t == 0 ? et.Filtros.IntervalosT1 : et.Filtros.IntervalosT2;
    auto& mins = t == 0 ? min1_ : min2_;
    auto& maxs = t == 0 ? max1_ : max2_;
    for (int i = 0; i < 5; ++i) {
      auto* mn = CrearCajaNumero(t == 0 ? "txtSumaMinimaT1" : "txtSumaMinimaT2", i, 3);
      auto* mx = CrearCajaNumero(t == 0 ? "txtSumaMaximaT1" : "txtSumaMaximaT2", i, 3);
      mn->setText(Numero(intervalos[static_cast<size_t>(i) + 1].minimo));
      mx->setText(Numero(intervalos[static_cast<size_t>(i) + 1].maximo));
      g->addWidget(new QLabel(QStringLiteral("Int.%1").arg(i + 1), caja), i + 1, 0);
      g->addWidget(mn, i + 1, 1);
      g->addWidget(mx, i + 1, 2);
      mins[static_cast<size_t>(i)] = mn;
      maxs[static_cast<size_t>(i)] = mx;
    }
    fila->addWidget(caja);
  }
  Anadir(fila);
}

bool frmFiltroSUMASPORTRIOS::AlVolver() {
  std::array<CajasIntervalo, 5> t1, t2;
  for (size_t i = 0; i < 5; ++i) {
    t1[i] = {Texto(min1_[i]), Texto(max1_[i])};
    t2[i] = {Texto(min2_[i]), Texto(max2_[i])};
  }
  const auto bien = GuardarSumasPorTrios(et_.Filtros, t1, t2);
  if (bien) return true;
  MostrarError(bien.Causa());
  return false;
}

}  // namespace combiplan
