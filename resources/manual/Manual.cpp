#include "resources/manual/Manual.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace combiplan::manual {

Etiqueta LeerEtiqueta(const QString& conMarcas) {
  Etiqueta e;
  for (qsizetype i = 0; i < conMarcas.size(); ++i) {
    const QChar c = conMarcas[i];
    if (c == QLatin1Char('&') && i + 1 < conMarcas.size()) {
      const QChar siguiente = conMarcas[++i];
      if (siguiente != QLatin1Char('&') && e.tecla.isNull()) e.tecla = siguiente.toUpper();
      e.texto += siguiente;
    } else {
      e.texto += c;
    }
  }
  return e;
}

namespace {

QString Escapar(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

// [[&Volver]] → <b><u>V</u>olver</b>: el texto del control con su letra de atajo subrayada, como en pantalla.
QString ResolverEtiquetas(const QString& html) {
  static const QRegularExpression marca(QStringLiteral("\\[\\[([^\\]]+)\\]\\]"));
  QString salida;
  qsizetype desde = 0;
  for (auto it = marca.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    salida += html.mid(desde, m.capturedStart() - desde);
    const QString& conMarcas = m.captured(1);
    QString texto;
    bool subrayada = false;
    for (qsizetype i = 0; i < conMarcas.size(); ++i) {
      if (conMarcas[i] == QLatin1Char('&') && i + 1 < conMarcas.size()) {
        const QChar c = conMarcas[++i];
        if (c != QLatin1Char('&') && !subrayada) {
          texto += QStringLiteral("<u>") + Escapar(QString(c)) + QStringLiteral("</u>");
          subrayada = true;
          continue;
        }
        texto += Escapar(QString(c));
      } else {
        texto += Escapar(QString(conMarcas[i]));
      }
    }
    salida += QStringLiteral("<b>") + texto + QStringLiteral("</b>");
    desde = m.capturedEnd();
  }
  return salida + html.mid(desde);
}

QString ComponerManual(const QString& carpeta, const QString& version, QString* error) {
  QDir dir(carpeta + QStringLiteral("/capitulos"));
  const QStringList nombres = dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  if (nombres.isEmpty()) {
    if (error) *error = QStringLiteral("No hay capítulos en ") + dir.path();
    return {};
  }
  QFile estilo(carpeta + QStringLiteral("/estilo.css"));
  if (!estilo.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("No se puede leer ") + estilo.fileName();
    return {};
  }
  QString html =
      QStringLiteral("<html><head><meta charset=\"utf-8\"><title>COMBIPLAN - Manual del programa</title><style>") +
      QString::fromUtf8(estilo.readAll()) + QStringLiteral("</style></head><body>\n");
  for (const auto& nombre : nombres) {
    QFile f(dir.filePath(nombre));
    if (!f.open(QIODevice::ReadOnly)) {
      if (error) *error = QStringLiteral("No se puede leer ") + f.fileName();
      return {};
    }
    html += QString::fromUtf8(f.readAll()) + QLatin1Char('\n');
  }
  html += QStringLiteral("</body></html>\n");
  html.replace(QStringLiteral("{VERSION}"), version);
  return ResolverEtiquetas(html);
}

QStringList Anclas(const QString& html) {
  static const QRegularExpression ancla(QStringLiteral("<a\\s+name=\"([^\"]+)\""));
  QStringList nombres;
  for (auto it = ancla.globalMatch(html); it.hasNext();) nombres << it.next().captured(1);
  return nombres;
}

namespace {

// El texto entre "N 0 obj" y "endobj" de la última definición del objeto N.
QByteArray Objeto(const QByteArray& pdf, int numero) {
  const QByteArray cabecera = QByteArray::number(numero) + " 0 obj";
  qsizetype pos = pdf.size();
  while ((pos = pdf.lastIndexOf(cabecera, pos - 1)) > 0) {
    const char antes = pdf[pos - 1];
    if (antes == '\n' || antes == '\r' || antes == ' ') break;
  }
  if (pos < 0) return {};
  const qsizetype inicio = pos + cabecera.size();
  const qsizetype fin = pdf.indexOf("endobj", inicio);
  return fin < 0 ? QByteArray() : pdf.mid(inicio, fin - inicio);
}

int Referencia(const QByteArray& texto, const char* clave) {
  const QRegularExpression re(QString::fromLatin1(clave) + QStringLiteral("\\s+(\\d+)\\s+0\\s+R"));
  const auto m = re.match(QString::fromLatin1(texto));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Una cadena PDF literal con los caracteres especiales escapados.
QByteArray CadenaPdf(const QByteArray& s) {
  QByteArray r = "(";
  for (char c : s) {
    if (c == '(' || c == ')' || c == '\\') r += '\\';
    r += c;
  }
  return r + ")";
}

}  // namespace

bool AnadirDestinos(QByteArray& pdf, std::vector<Destino> destinos) {
  const qsizetype posTrailer = pdf.lastIndexOf("trailer");
  const qsizetype posXref = pdf.lastIndexOf("startxref");
  if (posTrailer < 0 || posXref < posTrailer) return false;
  const QByteArray trailer = pdf.mid(posTrailer, posXref - posTrailer);
  const int raiz = Referencia(trailer, "/Root");
  const int info = Referencia(trailer, "/Info");
  const auto tam = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(QString::fromLatin1(trailer));
  bool ok = false;
  const qsizetype xrefAnterior = pdf.mid(posXref + 9, 32).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
  if (raiz == 0 || !tam.hasMatch() || !ok) return false;
  const int tamano = tam.captured(1).toInt();

  QByteArray catalogo = Objeto(pdf, raiz).trimmed();
  if (!catalogo.startsWith("<<") || !catalogo.endsWith(">>") || catalogo.contains("/Names")) return false;
  const QByteArray paginas = Objeto(pdf, Referencia(catalogo, "/Pages"));
  const qsizetype kids = paginas.indexOf("/Kids");
  const qsizetype abre = paginas.indexOf('[', kids);
  const qsizetype cierra = paginas.indexOf(']', abre);
  if (kids < 0 || abre < 0 || cierra < 0) return false;
  std::vector<int> hojas;
  static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
  for (auto it = ref.globalMatch(QString::fromLatin1(paginas.mid(abre, cierra - abre))); it.hasNext();)
    hojas.push_back(it.next().captured(1).toInt());
  for (int h : hojas)
    if (!Objeto(pdf, h).contains("/Type /Page") || Objeto(pdf, h).contains("/Type /Pages")) return false;

  // El árbol de nombres pide los nombres en orden; un nombre repetido se queda con el primero.
  std::stable_sort(destinos.begin(), destinos.end(),
                   [](const Destino& a, const Destino& b) { return a.nombre < b.nombre; });
  destinos.erase(std::unique(destinos.begin(), destinos.end(),
                             [](const Destino& a, const Destino& b) { return a.nombre == b.nombre; }),
                 destinos.end());
  QByteArray lista;
  for (const auto& d : destinos) {
    if (d.pagina < 0 || d.pagina >= static_cast<int>(hojas.size())) return false;
    lista += CadenaPdf(d.nombre) + " [" + QByteArray::number(hojas[static_cast<size_t>(d.pagina)]) + " 0 R /XYZ 0 " +
             QByteArray::number(d.alto, 'f', 1) + " null]\n";
  }

  const int numNombres = tamano;
  QByteArray anadido = "\n";
  std::map<int, qsizetype> posiciones;
  posiciones[numNombres] = pdf.size() + anadido.size();
  anadido += QByteArray::number(numNombres) + " 0 obj\n<< /Dests << /Names [\n" + lista + "] >> >>\nendobj\n";
  posiciones[raiz] = pdf.size() + anadido.size();
  catalogo.chop(2);
  anadido += QByteArray::number(raiz) + " 0 obj\n" + catalogo + "/Names " + QByteArray::number(numNombres) +
             " 0 R\n>>\nendobj\n";
  const qsizetype posNuevaXref = pdf.size() + anadido.size();
  anadido += "xref\n0 1\n0000000000 65535 f \n";
  for (const auto& [num, p] : posiciones)
    anadido += QByteArray::number(num) + " 1\n" + QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  anadido += "trailer\n<< /Size " + QByteArray::number(tamano + 1) + " /Root " + QByteArray::number(raiz) + " 0 R";
  if (info) anadido += " /Info " + QByteArray::number(info) + " 0 R";
  anadido += " /Prev " + QByteArray::number(xrefAnterior) + " >>\nstartxref\n" + QByteArray::number(posNuevaXref) +
             "\n%%EOF\n";
  pdf += anadido;
  return true;
}

}  // namespace combiplan::manual
