#pragma once
// Piezas del generador del manual que también usan sus pruebas.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace combiplan::manual {

// "&Volver" se lee como el texto "Volver" con la tecla V; "&&" es un "&" escrito.
struct Etiqueta {
  QString texto;
  QChar tecla;  // nula si no tiene atajo
};
Etiqueta LeerEtiqueta(const QString& conMarcas);

// Los capítulos (capitulos/*.html, por orden de nombre) unidos en un HTML, con {VERSION} y cada
// [[etiqueta]] escrita como en pantalla: "[[&Volver]]" da "<b><u>V</u>olver</b>". Vacío si falta algo
// (el motivo en *error).
QString ComponerManual(const QString& carpeta, const QString& version, QString* error);

// Cada [[etiqueta]] del texto escrita como en pantalla (ver ComponerManual).
QString ResolverEtiquetas(const QString& html);

// Los nombres de las anclas <a name="..."> del HTML, en orden.
QStringList Anclas(const QString& html);

// Un destino con nombre: página (desde 0) y altura en puntos desde el pie de la página.
struct Destino {
  QByteArray nombre;
  int pagina = 0;
  double alto = 0;
};

// Añade al PDF los destinos con nombre (un árbol de nombres en el catálogo) como actualización
// incremental. Devuelve false, sin tocar el PDF, si no entiende su estructura.
bool AnadirDestinos(QByteArray& pdf, std::vector<Destino> destinos);

}  // namespace combiplan::manual
