/*
 * Tests the filter summary. TextoResumen builds the report text. VerResumenFiltros writes it to
 * COMBIPLAN_INFORME.txt in the workspace data folder and asks the services to open it.
 * BaseConFiltros sets chosen numbers, a reintegro, sequential extras, a base from file and nine
 * active filters. The report it produces must match a stored reference file byte for byte. The
 * other tests check that a report with no filters ends after the number grid, and the error paths
 * for writing, folder creation and opening.
 */
#include <gtest/gtest.h>

#include "files/Resumen.h"
#include "services/Texto.h"
#include "tests/files/Ayuda.h"
#include "tests/support/ServiciosFalsos.h"

using namespace combiplan;
using combiplan::pruebas::CarpetaTemporal;
using combiplan::pruebas::LeerTodo;
using combiplan::pruebas::NuevoEspacio;
using combiplan::pruebas::ServiciosFalsos;

namespace {

// Base de referencia: Primitiva, diez números, reintegros, "Desde fichero" y varios filtros.
std::unique_ptr<EspacioTrabajo> BaseConFiltros(const std::filesystem::path& datos) {
  // The data folder passed in is where VerResumenFiltros writes the report.
  auto et = NuevoEspacio(datos);
  auto& p = et->Principal;
  for (int n : {3, 7, 12, 18, 22, 30, 31, 40, 45, 49}) p.numerosElegidos[n] = true;
  p.extrasElegidos[5] = true;
  p.modoExtras = kExtrasSecuenciales;
  p.ficheroBase = "mi base.xml";
  et->ApuestasReducidas.Redimensionar(13983, 6);
  p.base = TipoBase::DesdeFichero;
  p.rutaFicheroApuestas = "/home/ana/apuestas.txt";
  auto& f = et->Filtros;
  // Turns on nine filters; the lines after it fill the settings each one reports.
  for (int n : {kFiltroBajosAltos, kFiltroDecenas, kFiltroDistancias, kFiltroGruposNumeros, kFiltroGruposRelacionados,
                kFiltroParesImpares, kFiltroPosiciones, kFiltroGruposApuestas, kFiltroValoraciones})
    f.FiltrosActivados[n] = 1;
  f.Bajos[2] = f.Bajos[3] = f.Altos[3] = f.Altos[4] = 1;
  f.Decena0109[1] = f.Decena4049[0] = f.Decena4049[2] = 1;
  f.FigurasDecenas[3] = f.FigurasDecenas[6] = 1;
  f.Distancias[2] = {1, 12};
  f.Distancia16 = {20, 45};
  f.DistanciasOrdenadas = 1;
  f.GrupoNumeros[4][1] = f.GrupoNumeros[4][2] = 1;
  f.GrupoAciertos[4][0] = f.GrupoAciertos[4][1] = 1;
  f.GrupoAciertos[210][2] = 1;
  f.GrupoNumeros[210][49] = 1;
  f.SubgrupoNumeros[7][3] = f.SubgrupoNumeros[7][8] = f.SubgrupoNumeros[7][15] = 1;
  f.SubgrupoNumeros[8][20] = 1;
  f.AciertosBloque[7][1] = f.AciertosBloque[9][0] = f.AciertosBloque[9][2] = 1;
  f.ParesActivos[2] = f.ParesActivos[3] = f.ParesActivos[4] = 1;
  f.Bola[1][1] = f.Bola[1][2] = f.Bola[2][10] = 1;
  f.GruposApuestas[3].nombreFichero = "grupo3.txt";
  f.GruposApuestas[3].aciertosMinimo = 1;
  f.GruposApuestas[3].aciertosMaximo = 3;
  f.IntervalosValoraciones[2][1] = {10, 200};
  f.Valoraciones[2][1] = 5;
  f.Valoraciones[2][10] = 12;
  f.Valoraciones[2][49] = -3;
  f.Valoraciones[2][25] = 100;
  return et;
}

}  // namespace

TEST(Resumen, BaseConVariosFiltrosComoElFicheroDeReferencia) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = BaseConFiltros(dir.ruta);
  ASSERT_TRUE(VerResumenFiltros(*et, sv));
  const std::string ruta = (dir.ruta / "COMBIPLAN_INFORME.txt").string();
  ASSERT_EQ(sv.abiertos, std::vector<std::string>{ruta});
  const std::string escrito = LeerTodo(ruta);
  const std::string referencia = LeerTodo(COMBIPLAN_DATOS_PRUEBA "/ficheros/resumen_varios_filtros.txt");
  // On a mismatch the obtained report is copied to the system temp folder, so it can be compared
  // with the reference after the temporary folder is removed.
  if (escrito != referencia) {
    const auto copia = std::filesystem::temp_directory_path() / "resumen_varios_filtros.obtenido.txt";
    std::filesystem::copy_file(ruta, copia, std::filesystem::copy_options::overwrite_existing);
    FAIL() << "El resumen difiere de la referencia; el obtenido queda en " << copia;
  }
}

TEST(Resumen, SinFiltrosTerminaTrasLaRejilla) {
  auto et = NuevoEspacio();
  et->Principal.guardarExtras = false;
  et->Principal.numerosElegidos[1] = et->Principal.numerosElegidos[41] = true;
  const std::string t = TextoResumen(*et);
  // With no active filters the report has no FILTROS section.
  EXPECT_EQ(t.find("FILTROS"), std::string::npos);
  // Rango 49: cinco celdas por fila; la fila 0 lista 1, 11, 21, 31, 41.
  EXPECT_NE(t.find("NUMEROS\r\n 1   --  --  --  41 \r\n -- "), std::string::npos);
  // The last row (10, 20, 30, 40) is followed by an empty CRLF line: 19 characters in all.
  EXPECT_EQ(t.substr(t.size() - 19), "\n --  --  --  -- \r\n");  // fila 9: 10, 20, 30, 40 y la línea vacía
}

TEST(Resumen, FalloDeEscrituraOAperturaAvisa) {
  CarpetaTemporal dir;
  ServiciosFalsos sv;
  auto et = NuevoEspacio(dir.ruta / "no" / "se" / "crea");
  // Leaves the folder readable and searchable but not writable, so the nested data folder cannot
  // be created.
  std::filesystem::permissions(dir.ruta, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool sinPermisos = ::access(dir.ruta.c_str(), W_OK) != 0;  // como administrador se puede escribir igual
  // Skipped when the process can write anyway, as an administrator can.
  if (sinPermisos) {
    EXPECT_FALSE(VerResumenFiltros(*et, sv));
    EXPECT_EQ(sv.Ultimo().texto.rfind("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (", 0), 0u);
    EXPECT_TRUE(sv.abiertos.empty());
  }
  // Restores write access, because the later steps write files in this folder.
  std::filesystem::permissions(dir.ruta, std::filesystem::perms::owner_all);
  // Una carpeta de datos que no se puede crear (bajo un fichero) da el error de la creación.
  dir.Escribir("fichero", "x");
  auto bajoFichero = NuevoEspacio(dir.ruta / "fichero" / "datos");
  EXPECT_FALSE(VerResumenFiltros(*bajoFichero, sv));
  EXPECT_EQ(sv.Ultimo().texto, "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (No se puede crear la carpeta " +
                                   (dir.ruta / "fichero" / "datos").string() + ": Not a directory)");
  // Opening now fails after a successful write. The error names the written file's path after the
  // marker, and that path must exist.
  sv.aperturaCorrecta = false;
  auto bien = NuevoEspacio(dir.ruta);
  EXPECT_FALSE(VerResumenFiltros(*bien, sv));
  EXPECT_EQ(sv.Ultimo().icono, IconoMensaje::Error);
  // Sin programa para abrirlo, el mensaje lo dice y da la ruta del fichero, que sí existe.
  const std::string& texto = sv.Ultimo().texto;
  const std::string marca = "El fichero está en: ";
  ASSERT_NE(texto.find("ningún programa para abrir"), std::string::npos) << texto;
  ASSERT_NE(texto.find(marca), std::string::npos) << texto;
  EXPECT_TRUE(std::filesystem::exists(RutaDesdeUtf8(texto.substr(texto.find(marca) + marca.size()))));
}
