#include "services/ui/ServiciosQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <QWidget>

#include "services/Version.h"
#include "services/VisorPdf.h"

namespace combiplan {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// El manual en un capítulo: pregunta a xdg-mime el visor de PDF por defecto y, si admite destinos con
// nombre, lo lanza con el destino; si no, lo abre al principio con el programa del sistema.
bool AbrirPdfEnDestino(const std::string& ruta, const std::string& destino) {
  QProcess consulta;
  consulta.start(QStringLiteral("xdg-mime"),
                 {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
  if (consulta.waitForFinished(3000) && consulta.exitCode() == 0) {
    const auto orden = OrdenVisorPdf(consulta.readAllStandardOutput().trimmed().toStdString(), ruta, destino);
    const QString programa = orden.empty() ? QString() : QStandardPaths::findExecutable(Q(orden.front()));
    if (!programa.isEmpty()) {
      QStringList argumentos;
      for (size_t i = 1; i < orden.size(); ++i) argumentos << Q(orden[i]);
      if (QProcess::startDetached(programa, argumentos)) return true;
    }
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(ruta)));
}

QWidget* Propietario() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

}  // namespace

void FormatoQtEnEspanol() {
  // Qt lee el entorno la primera vez que se pide QLocale::system() y se queda con lo leído: se pide con
  // LC_ALL en español y se deja el entorno como estaba antes de que la aplicación fije el de C.
  const bool habia = qEnvironmentVariableIsSet("LC_ALL");
  const QByteArray anterior = qgetenv("LC_ALL");
  qputenv("LC_ALL", "es_ES.UTF-8");
  (void)QLocale::system();
  if (habia)
    qputenv("LC_ALL", anterior);
  else
    qunsetenv("LC_ALL");
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

bool InstalarTraduccionesQt() {
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  if (app->findChild<QTranslator*>(QStringLiteral("traduccionQt"), Qt::FindDirectChildrenOnly)) return true;
  auto* traductor = new QTranslator(app);
  traductor->setObjectName(QStringLiteral("traduccionQt"));
  const QLocale espanol(QLocale::Spanish, QLocale::Spain);
  const QStringList carpetas = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
  for (const QString& carpeta : carpetas) {
    if (traductor->load(espanol, QStringLiteral("qtbase"), QStringLiteral("_"), carpeta)) {
      QCoreApplication::installTranslator(traductor);
      return true;
    }
  }
  delete traductor;
  return false;
}

ServiciosQt::ServiciosQt() { ultimaCesion_.start(); }

void ServiciosQt::Mensaje(const std::string& texto, IconoMensaje icono) {
  QMessageBox::Icon i = QMessageBox::Information;
  switch (icono) {
    case IconoMensaje::Error: i = QMessageBox::Critical; break;
    case IconoMensaje::Aviso: i = QMessageBox::Warning; break;
    case IconoMensaje::Pregunta: i = QMessageBox::Question; break;
    case IconoMensaje::Informacion: i = QMessageBox::Information; break;
  }
  QMessageBox caja(i, QString::fromLatin1(kNombrePrograma), Q(texto), QMessageBox::Ok, Propietario());
  caja.setObjectName(QStringLiteral("cajaMensaje"));
  caja.exec();
}

Respuesta ServiciosQt::PreguntarSiNo(const std::string& texto) {
  QMessageBox caja(QMessageBox::Question, QString::fromLatin1(kNombrePrograma), Q(texto),
                   QMessageBox::Yes | QMessageBox::No, Propietario());
  caja.setObjectName(QStringLiteral("cajaPregunta"));
  caja.setDefaultButton(QMessageBox::No);
  caja.setEscapeButton(QMessageBox::No);
  caja.button(QMessageBox::Yes)->setText(QStringLiteral("&Sí"));
  caja.button(QMessageBox::No)->setText(QStringLiteral("&No"));
  return caja.exec() == QMessageBox::Yes ? Respuesta::Si : Respuesta::No;
}

bool ServiciosQt::AbrirConSistema(const std::string& documentoOUrl) {
  const QString s = Q(documentoOUrl);
  const bool web = s.startsWith(QStringLiteral("http://")) || s.startsWith(QStringLiteral("https://"));
  if (!web && !QFileInfo::exists(s)) {
    const auto [pdf, destino] = SepararDestino(documentoOUrl);
    if (!destino.empty() && QFileInfo::exists(Q(pdf))) return AbrirPdfEnDestino(pdf, destino);
  }
  if (!web && !QFileInfo::exists(s)) return false;
  return QDesktopServices::openUrl(web ? QUrl(s) : QUrl::fromLocalFile(s));
}

bool ServiciosQt::AbrirEnEditorTexto(const std::string& fichero) {
  const QString s = Q(fichero);
  if (!QFileInfo::exists(s)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(s));
}

void ServiciosQt::CederEventos() {
  if (ultimaCesion_.elapsed() < 15) return;
  QApplication::processEvents();
  ultimaCesion_.restart();
}

FechaHora ServiciosQt::Ahora() {
  const QDateTime ahora = QDateTime::currentDateTime();
  const QDate d = ahora.date();
  const QTime t = ahora.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

void ServiciosQt::Pitido() { QApplication::beep(); }

std::vector<std::string> ServiciosQt::Impresoras() {
  std::vector<std::string> r;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) r.push_back(n.toStdString());
  return r;
}

QString ServiciosQt::FiltroQt(const std::string& descripcion, const std::string& patron) {
  QString patrones = Q(patron);
  patrones.replace(QLatin1Char(';'), QLatin1Char(' '));
  QString desc = Q(descripcion).trimmed();
  // Si la descripción ya termina con sus patrones entre paréntesis, Qt los toma de ahí.
  if (desc.endsWith(QLatin1Char(')')) && desc.contains(QLatin1Char('('))) {
    const QString dentro = desc.mid(desc.lastIndexOf(QLatin1Char('(')) + 1).chopped(1).trimmed();
    if (dentro.compare(patrones.trimmed(), Qt::CaseInsensitive) == 0) return desc;
  }
  return desc + QStringLiteral(" (") + patrones + QLatin1Char(')');
}

ResultadoDialogoFichero ServiciosQt::MostrarDialogoFichero(const SolicitudDialogoFichero& s) {
  QFileDialog dialogo(Propietario(), Q(s.titulo));
  dialogo.setObjectName(QStringLiteral("dialogoFichero"));
  QStringList filtros;
  for (const auto& [desc, patron] : s.filtros) filtros << FiltroQt(desc, patron);
  if (!filtros.isEmpty()) dialogo.setNameFilters(filtros);
  if (s.indiceFiltro >= 1 && s.indiceFiltro <= filtros.size()) dialogo.selectNameFilter(filtros[s.indiceFiltro - 1]);
  if (s.guardar) {
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    if (!s.nombrePorDefecto.empty()) dialogo.selectFile(Q(s.nombrePorDefecto));
  } else {
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(s.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  }
  ResultadoDialogoFichero r;
  if (dialogo.exec() != QDialog::Accepted) return r;
  r.aceptado = true;
  for (const QString& f : dialogo.selectedFiles()) r.rutas.push_back(f.toStdString());
  const int indice = filtros.indexOf(dialogo.selectedNameFilter());
  r.indiceFiltro = indice >= 0 ? indice + 1 : 1;
  return r;
}

}  // namespace combiplan
