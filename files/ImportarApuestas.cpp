#include "files/ImportarApuestas.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/OperacionesEspacio.h"
#include "app/OperacionesPrincipal.h"
#include "files/Comun.h"
#include "services/Enteros.h"
#include "services/Errores.h"
#include "services/Ficheros.h"
#include "services/Formato.h"
#include "services/Texto.h"

namespace combiplan {
namespace {

// Origen de las líneas de una importación; se recorre dos veces (cuenta e importación).
class FuenteLineas {
 public:
  virtual ~FuenteLineas() = default;
  virtual void Reiniciar() = 0;
  // Siguiente línea sin su final (CRLF, LF o CR solo); false al acabar.
  virtual bool Siguiente(std::string& linea) = 0;
};

// Una línea de apuestas es corta: una más larga no es de un fichero de apuestas y se rechaza en
// cuanto se ve, sin leer el resto del fichero.
class FuenteFichero : public FuenteLineas {
 public:
  explicit FuenteFichero(const std::string& ruta) : ruta_(RutaDesdeUtf8(ruta)) {}
  void Reiniciar() override {
    // Una carpeta, una tubería o un dispositivo no son ficheros de apuestas (una tubería, además, se
    // quedaría esperando).
    if (const auto legible = ComprobarEntrada(ruta_); !legible) throw ErrorCombiplan(legible.Causa());
    errno = 0;
    f_ = std::make_unique<std::ifstream>(ruta_, std::ios::binary);
    if (!*f_) throw ErrorCombiplan(errno != 0 ? CausaSistema(errno) : "No se puede abrir el fichero");
    pos_ = len_ = 0;
    saltarLF_ = false;
    primera_ = true;
    numero_ = 0;
  }
  bool Siguiente(std::string& linea) override {
    linea.clear();
    bool algo = false;
    for (;;) {
      if (pos_ >= len_ && !Rellenar()) {
        if (algo) ++numero_;
        return algo;
      }
      if (saltarLF_) {
        saltarLF_ = false;
        if (buf_[pos_] == '\n') {
          ++pos_;
          continue;
        }
      }
      const char* inicio = buf_.data() + pos_;
      const char* fin = buf_.data() + len_;
      const char* p = inicio;
      while (p < fin && *p != '\n' && *p != '\r') ++p;
      if (linea.size() + static_cast<size_t>(p - inicio) > kMaxLongitudLineaImportacion)
        throw ErrorCombiplan("La línea " + std::to_string(numero_ + 1) + " pasa de " +
                             std::to_string(kMaxLongitudLineaImportacion) +
                             " caracteres: no es un fichero de apuestas");
      linea.append(inicio, p);
      pos_ = static_cast<size_t>(p - buf_.data());
      if (p < fin) {
        saltarLF_ = *p == '\r';
        ++pos_;
        ++numero_;
        return true;
      }
      algo = true;
    }
  }

 private:
  bool Rellenar() {
    f_->read(buf_.data(), static_cast<std::streamsize>(buf_.size()));
    len_ = static_cast<size_t>(f_->gcount());
    if (f_->bad()) throw ErrorCombiplan(errno != 0 ? CausaSistema(errno) : "Error de lectura del fichero");
    pos_ = 0;
    // Quita la marca BOM de UTF-8 del comienzo del fichero.
    if (primera_ && len_ >= 3 && std::memcmp(buf_.data(), "\xEF\xBB\xBF", 3) == 0) pos_ = 3;
    primera_ = false;
    return pos_ < len_;
  }
  std::filesystem::path ruta_;
  std::unique_ptr<std::ifstream> f_;
  std::string buf_ = std::string(1 << 16, '\0');
  size_t pos_ = 0, len_ = 0;
  bool saltarLF_ = false, primera_ = true;
  int64_t numero_ = 0;  // líneas entregadas
};

class FuenteMemoria : public FuenteLineas {
 public:
  explicit FuenteMemoria(std::vector<std::string> lineas) : lineas_(std::move(lineas)) {}
  void Reiniciar() override { i_ = 0; }
  bool Siguiente(std::string& linea) override {
    if (i_ >= lineas_.size()) return false;
    linea = lineas_[i_++];
    return true;
  }

 private:
  std::vector<std::string> lineas_;
  size_t i_ = 0;
};

// Rechazo de una apuesta: se muestra con su detalle.
struct Rechazo {
  std::string detalle;
};

// Número de un campo: sus cifras iniciales (lo que sigue se ignora); nada si no empieza por una cifra.
// Los de muchas cifras se saturan y quedan fuera de intervalo.
std::optional<int64_t> Numero(std::string_view campo) {
  const std::string s = Recortar(campo);
  if (s.empty() || s[0] < '0' || s[0] > '9') return std::nullopt;
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    v = v > 1000000000LL ? v : v * 10 + (c - '0');
  }
  return v;
}

// Un campo de dos cifras como mucho con un valor de 0 a 9: el reintegro que el programa escribe tras los
// números de una apuesta.
bool EsReintegro(std::string_view campo) {
  const std::string s = Recortar(campo);
  return !s.empty() && s.size() <= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         LeerEntero(s, 0, 9).Bien();
}

int64_t NumeroOFallo(std::string_view campo, int32_t e) {
  const auto n = Numero(campo);
  if (!n)
    throw ErrorCombiplan("No coinciden los tipos ('" + std::string(campo) + "', Apuesta " + std::to_string(e) + ")");
  return *n;
}

// `campoReintegro`: campo del reintegro en el formato separado (el séptimo en los ficheros de texto).
int32_t Importar(EspacioTrabajo& et, IServicios& sv, FuenteLineas& fuente, MatrizApuestas& matriz,
                 const OpcionesImportacion& op, int campoReintegro = 7) {
  const std::string cabecera = et.Texto("FPRINCIPAL0014", "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO");
  const int K = op.K;
  const bool reintegros = op.cargarReintegros == 1;
  const int maximo = et.NumeroMaximo;
  try {
    if (K < 1 || K > 12) throw ErrorCombiplan("K no válido (" + std::to_string(K) + ")");
    // 1. Cuenta de líneas (y de las que pueden llevar una apuesta, que dimensionan la matriz).
    fuente.Reiniciar();
    std::string linea;
    int64_t lineas = 0, candidatas = 0;
    while (fuente.Siguiente(linea)) {
      ++lineas;
      if (static_cast<int64_t>(linea.size()) >= K) ++candidatas;
      if (lineas > op.maxLineas) {
        sv.Mensaje(et.Texto("FPRINCIPAL0013", "SOLO SE PUEDEN IMPORTAR ") + std::to_string(op.maxLineas) + " APUESTAS",
                   IconoMensaje::Aviso);
        return 0;
      }
    }
    if (lineas == 0) throw ErrorCombiplan("El fichero está vacío");
    if (candidatas > INT32_MAX - 1) throw ErrorCombiplan("Desbordamiento");
    // 2. Frecuencias, matriz y extras.
    et.FrecuenciasImportadas.assign(static_cast<size_t>(maximo) + 1, 0);
    matriz.Redimensionar(static_cast<int32_t>(candidatas), K);
    if (reintegros) et.ExtrasPorApuesta.assign(static_cast<size_t>(candidatas) + 1, 0);
    // 3. Formato decidido por la primera línea.
    fuente.Reiniciar();
    fuente.Siguiente(linea);
    char separador = 0;
    if (linea.find(' ') != std::string::npos)
      separador = ' ';
    else if (linea.find_first_of(",-") != std::string::npos)
      separador = ',';
    fuente.Reiniciar();

    int32_t e = 1;
    if (op.reintegrosSinLeer) *op.reintegrosSinLeer = 0;
    std::vector<std::string_view> campos;
    std::string limpia;
    while (fuente.Siguiente(linea)) {
      if (e > candidatas) break;
      uint8_t* apuesta = nullptr;
      int anterior = 0;
      auto guardar = [&](int l, int64_t n) {
        if (n < 1 || n > maximo)
          throw Rechazo{"Apuestas con números fuera del intervalo 1-" + std::to_string(maximo) + " (Apuesta " +
                        std::to_string(e) + ")"};
        if (op.exigirOrden && n <= anterior)
          throw Rechazo{"Apuestas con números no en orden ascendente (Apuesta " + std::to_string(e) + ")"};
        anterior = static_cast<int>(n);
        if (!apuesta) apuesta = matriz.Apuesta(e);
        apuesta[l - 1] = static_cast<uint8_t>(n);
        ++et.FrecuenciasImportadas[static_cast<size_t>(n)];
      };
      auto guardarReintegro = [&](int64_t r) {
        if (r < 0 || r > 9)
          throw Rechazo{"Apuestas con reintegros fuera del intervalo 0-9 (Apuesta " + std::to_string(e) + ")"};
        et.ExtrasPorApuesta[static_cast<size_t>(e)] = static_cast<uint8_t>(r);
      };
      if (separador == 0) {
        // Formato fijo: dos cifras por número.
        limpia.clear();
        for (char c : linea)
          if (c != '*' && c != '-' && c != ',' && c != '+' && c != ' ') limpia += c;
        if (static_cast<int>(limpia.size()) < K) continue;
        auto par = [&](size_t desde) {
          return desde < limpia.size() ? std::string_view(limpia).substr(desde, 2) : std::string_view();
        };
        for (int i = 1; i <= K; ++i) guardar(i, NumeroOFallo(par(static_cast<size_t>(2 * i - 2)), e));
        if (reintegros) guardarReintegro(NumeroOFallo(par(12), e));
        if (!reintegros && op.reintegrosSinLeer && EsReintegro(par(static_cast<size_t>(2 * K))))
          ++*op.reintegrosSinLeer;
      } else {
        for (char& c : linea)
          if (c == '*' || c == '+' || c == '-') c = separador;
        if (static_cast<int>(linea.size()) < K) continue;
        campos.clear();
        size_t inicio = 0;
        for (size_t i = 0; i <= linea.size(); ++i)
          if (i == linea.size() || linea[i] == separador) {
            if (i > inicio) campos.push_back(std::string_view(linea).substr(inicio, i - inicio));
            inicio = i + 1;
          }
        const int f = static_cast<int>(campos.size());
        if (f == 0) throw ErrorCombiplan("Línea sin números (Apuesta " + std::to_string(e) + ")");
        for (int l = 1; l <= K; ++l) {
          if (f < l)
            throw Rechazo{"Ha elegido K=" + std::to_string(K) + ") y hay apuestas con " + std::to_string(f) +
                          " números (Apuesta " + std::to_string(e) + ")"};
          guardar(l, NumeroOFallo(campos[static_cast<size_t>(l - 1)], e));
        }
        if (reintegros) {
          if (f < campoReintegro)
            throw Rechazo{
                "Ha elegido la opción de Cargar Reintegros y el fichero no tiene reintegros en sus apuestas "
                "(Apuesta " +
                std::to_string(e) + ")"};
          guardarReintegro(NumeroOFallo(campos[static_cast<size_t>(campoReintegro - 1)], e));
        }
        if (!reintegros && op.reintegrosSinLeer && f > K && EsReintegro(campos[static_cast<size_t>(K)]))
          ++*op.reintegrosSinLeer;
      }
      if (e % kCadenciaProgresoImportacion == 0) {
        if (op.progreso) op.progreso(e);
        sv.CederEventos();
      }
      ++e;
    }
    if (e == 1)
      sv.Mensaje(
          et.Texto("FPRINCIPAL0029", "AVISO: Se han importado 0 apuestas.") + "\n" +
              et.Texto("FPRINCIPAL0030",
                       "El fichero ha de estar en formato: 01020304nn ... o 01,02,03,04,nn, ... o 01 02 03 04 nn "
                       "... o 01-02-03-04-nn- ...") +
              "\n" + et.Texto("FPRINCIPAL0031", "Tipo de Loto seleccionada") + " (K=" + std::to_string(K) + ").",
          IconoMensaje::Aviso);
    return e - 1;
  } catch (const Rechazo& r) {
    et.FrecuenciasImportadas.clear();
    sv.Mensaje(cabecera + " ( " + r.detalle + ")", IconoMensaje::Error);
  } catch (const std::exception& ex) {
    et.FrecuenciasImportadas.clear();
    sv.Mensaje(cabecera + " (" + ex.what() + " )", IconoMensaje::Error);
  }
  return 0;
}

// Profundidad máxima de anidamiento de un texto JSON (sin contar lo que va entre comillas).
int ProfundidadJson(std::string_view texto) {
  int nivel = 0, maximo = 0;
  bool cadena = false, escape = false;
  for (char c : texto) {
    if (cadena) {
      if (escape)
        escape = false;
      else if (c == '\\')
        escape = true;
      else if (c == '"')
        cadena = false;
    } else if (c == '"') {
      cadena = true;
    } else if (c == '[' || c == '{') {
      maximo = std::max(maximo, ++nivel);
    } else if (c == ']' || c == '}') {
      --nivel;
    }
  }
  return maximo;
}

// Campo de una línea equivalente a la del texto: fuera de 0..999 se escribe 999 (fuera de todo intervalo).
std::string CampoJson(const nlohmann::json& v, size_t apuesta) {
  if (v.is_number_integer()) {
    const auto x = v.get<int64_t>();
    return std::to_string(x < 0 || x > 999 ? 999 : x);
  }
  if (v.is_number_unsigned()) return "999";
  throw ErrorCombiplan("Número no válido en el fichero ASD (Apuesta " + std::to_string(apuesta) + ")");
}

}  // namespace

int32_t ImportarApuestasASCII(EspacioTrabajo& et, IServicios& sv, const std::string& ruta, MatrizApuestas& matriz,
                              const OpcionesImportacion& op) {
  FuenteFichero fuente(ruta);
  return Importar(et, sv, fuente, matriz, op);
}

Resultado<FormaFicheroApuestas> AnalizarFicheroApuestas(const std::string& ruta, bool conReintegro) {
  FormaFicheroApuestas forma;
  try {
    FuenteFichero fuente(ruta);
    fuente.Reiniciar();
    std::string linea;
    char separador = 0;
    bool primera = true;
    int campos = 0;
    int64_t numero = 0;
    // Séptimo campo: líneas en que no sigue al sexto, líneas en que sí, y si es siempre el mismo.
    int64_t sinOrden = 0, enOrden = 0;
    int septimo = -1;
    bool mismoSeptimo = true, septimosReintegro = true;
    std::vector<std::string> valores;
    while (fuente.Siguiente(linea)) {
      ++numero;
      if (primera) {
        separador = linea.find(' ') != std::string::npos             ? ' '
                    : linea.find_first_of(",-") != std::string::npos ? ','
                                                                     : 0;
        primera = false;
      }
      valores.clear();
      if (separador == 0) {
        std::string limpia;
        for (char c : linea)
          if (c != '*' && c != '-' && c != ',' && c != '+' && c != ' ') limpia += c;
        for (size_t i = 0; i < limpia.size(); i += 2) valores.push_back(limpia.substr(i, 2));
      } else {
        for (char& c : linea)
          if (c == '*' || c == '+' || c == '-') c = separador;
        for (const auto& campo : Partir(linea, separador))
          if (!campo.empty()) valores.push_back(campo);
      }
      if (Recortar(linea).empty() || valores.empty()) continue;
      for (const auto& v : valores)
        if (!std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }) || v.size() > 3) {
          return Fallo{"La línea " + std::to_string(numero) + " tiene un campo que no es un número ('" +
                       TextoImprimible(v, 20) + "')"};
        }
      const int n = static_cast<int>(valores.size());
      if (campos == 0) campos = n;
      if (n != campos) {
        return Fallo{"La línea " + std::to_string(numero) + " tiene " + std::to_string(n) +
                     " números y las anteriores " + std::to_string(campos) +
                     ": todas las apuestas del fichero han de tener los mismos"};
      }
      if (n == 7) {
        const int sexto = static_cast<int>(*LeerEntero(valores[5])), ultimo = static_cast<int>(*LeerEntero(valores[6]));
        septimosReintegro = septimosReintegro && ultimo <= 9;
        (ultimo <= sexto ? sinOrden : enOrden) += 1;
        if (septimo >= 0 && ultimo != septimo) mismoSeptimo = false;
        septimo = ultimo;
      }
    }
    if (campos == 0) {
      return Fallo{"El fichero no tiene apuestas"};
    }
    forma.reintegro = conReintegro;
    if (!conReintegro && campos == 7 && septimosReintegro) {
      const std::string nombre = RutaAUtf8(RutaDesdeUtf8(ruta).stem());
      const std::string sufijo = "_R" + std::to_string(septimo);
      const bool nombreDelReintegro = mismoSeptimo && nombre.size() > sufijo.size() &&
                                      nombre.compare(nombre.size() - sufijo.size(), sufijo.size(), sufijo) == 0;
      if (enOrden == 0 || nombreDelReintegro) {
        forma.reintegro = true;
      } else if (sinOrden > 0) {
        return Fallo{
            "El 7º campo va de 0 a 9 y en unas apuestas no sigue en orden al 6º: si es el reintegro, indíquelo"};
      }
    }
    forma.K = campos - (forma.reintegro ? 1 : 0);
    if (forma.K < 1 || forma.K > 12)
      return Fallo{"Las apuestas del fichero tienen " + std::to_string(forma.K) + " números (de 1 a 12)"};
  } catch (const std::exception& e) {
    return Fallo{e.what()};
  }
  return forma;
}

int32_t ImportarApuestasASD(EspacioTrabajo& et, IServicios& sv, const std::string& ruta, MatrizApuestas& matriz,
                            const OpcionesImportacion& op) {
  // El documento se convierte en las líneas "01 02 03 04 05 06 r" que leería la importación de texto,
  // así las comprobaciones y el resultado son exactamente los suyos.
  std::vector<std::string> lineas;
  try {
    if (const auto legible = ComprobarEntrada(RutaDesdeUtf8(ruta)); !legible) throw ErrorCombiplan(legible.Causa());
    const auto texto = LeerFicheroTexto(RutaDesdeUtf8(ruta), 256ull * 1024 * 1024);
    if (!texto) throw ErrorCombiplan("No se puede abrir el fichero");
    if (ProfundidadJson(*texto) > 16) throw ErrorCombiplan("El fichero ASD(json) no tiene el formato esperado");
    const auto doc = nlohmann::json::parse(*texto);
    if (!doc.is_object() || !doc.contains("boletos") || !doc["boletos"].is_array())
      throw ErrorCombiplan("El fichero ASD(json) no tiene el formato esperado");
    size_t n = 0;
    for (const auto& boleto : doc["boletos"]) {
      if (!boleto.is_object() || !boleto.contains("apuestas") || !boleto["apuestas"].is_array())
        throw ErrorCombiplan("El fichero ASD(json) no tiene el formato esperado");
      const bool conReintegro = boleto.contains("reintegro") && !boleto["reintegro"].is_null();
      for (const auto& apuesta : boleto["apuestas"]) {
        ++n;
        if (!apuesta.is_array())
          throw ErrorCombiplan("Apuesta no válida en el fichero ASD (Apuesta " + std::to_string(n) + ")");
        // Cada apuesta lleva K números: una con más no se recorta y una con menos no se salta.
        if (apuesta.size() != static_cast<size_t>(op.K))
          throw Rechazo{"Ha elegido K=" + std::to_string(op.K) + ") y hay apuestas con " +
                        std::to_string(apuesta.size()) + " números (Apuesta " + std::to_string(n) + ")"};
        std::string linea;
        for (const auto& v : apuesta) linea += (linea.empty() ? "" : " ") + CampoJson(v, n);
        // El reintegro del boleto va en el campo que sigue a los K números.
        if (conReintegro) linea += " " + CampoJson(boleto["reintegro"], n);
        lineas.push_back(std::move(linea));
      }
    }
  } catch (const Rechazo& r) {
    et.FrecuenciasImportadas.clear();
    sv.Mensaje(
        et.Texto("FPRINCIPAL0014", "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO") + " ( " + r.detalle + ")",
        IconoMensaje::Error);
    return 0;
  } catch (const std::exception& ex) {
    et.FrecuenciasImportadas.clear();
    sv.Mensaje(
        et.Texto("FPRINCIPAL0014", "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO") + " (" + ex.what() + " )",
        IconoMensaje::Error);
    return 0;
  }
  FuenteMemoria fuente(std::move(lineas));
  return Importar(et, sv, fuente, matriz, op, op.K + 1);
}

int32_t ImportarDesdeFichero(EspacioTrabajo& et, IServicios& sv, const std::function<void(int32_t)>& progreso) {
  auto& p = et.Principal;
  PeticionFichero pet;
  pet.filtro = kFiltroDialogoApuestas;
  pet.titulo = "Abrir Fichero Tipo Loto: " + TextoTipoJuego(et, p.tipoJuego);
  if (p.tipoJuego == 0) pet.titulo += " (K=" + std::to_string(et.Parametros.K) + ")";
  const std::string ruta = sv.AbrirFicheroDialogo(pet);
  if (ruta.empty()) return 0;
  return ImportarDesdeFicheroEn(et, sv, ruta, sv.IndiceFiltro(), progreso);
}

int32_t ImportarDesdeFicheroEn(EspacioTrabajo& et, IServicios& sv, const std::string& ruta, int filtroElegido,
                               const std::function<void(int32_t)>& progreso) {
  auto& p = et.Principal;
  const int K = et.Parametros.K;
  et.Calculando = true;
  int32_t n = 0;
  try {
    ReiniciarBase(et, MotivoReinicio::Importacion);
    p.ficheroApuestas = NombreSinCarpeta(ruta);
    p.rutaFicheroApuestas = ruta;

    OpcionesImportacion op;
    op.K = K;
    op.exigirOrden = true;
    op.cargarReintegros = p.cargarExtras ? 1 : 0;
    op.progreso = progreso;
    n = filtroElegido == 3 ? ImportarApuestasASD(et, sv, ruta, et.ApuestasImportadas, op)
                           : ImportarApuestasASCII(et, sv, ruta, et.ApuestasImportadas, op);
    et.NumApuestasImportadas = n;
    p.apuestasIniciales = n;
    if (n > 0) {
      for (int x = 1; x <= et.NumeroMaximo && x < static_cast<int>(et.FrecuenciasImportadas.size()); ++x)
        p.numerosElegidos[x] = et.FrecuenciasImportadas[static_cast<size_t>(x)] > 0;
      et.Parametros.V = ContarNumerosElegidos(et);
      ConstruirListaNumeros(et);
      // Las apuestas importadas son también el resultado: se pueden exportar, imprimir y escrutar.
      et.ApuestasReducidas.Redimensionar(n, K);
      std::memcpy(et.ApuestasReducidas.Apuesta(1), et.ApuestasImportadas.Apuesta(1), static_cast<size_t>(n) * K);
      if (op.cargarReintegros == 1) {
        std::array<int32_t, 10> porReintegro{};
        for (int32_t b = 1; b <= n; ++b) ++porReintegro[et.ExtrasPorApuesta[static_cast<size_t>(b)] % 10];
        int distintos = 0;
        for (int r = 0; r <= 9; ++r)
          if (porReintegro[r] > 0) {
            p.extrasElegidos[r] = true;
            ++distintos;
          }
        if (distintos > 1)
          sv.Mensaje(
              "AVISO: LA COMBINACION IMPORTADA TIENE MAS DE 1 REINTEGRO Y SE PERDERA EL ORDEN DE LOS REINTEGROS "
              "SI LA REDUCE O LA FILTRA",
              IconoMensaje::Aviso);
      }
    }
    p.apuestasCondicionadas = p.apuestasIniciales;
  } catch (const std::exception& ex) {
    sv.Mensaje(
        et.Texto("FPRINCIPAL0014", "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO") + " (" + ex.what() + ")",
        IconoMensaje::Error);
    FallarImportacion(et);
    n = 0;
  }
  et.Calculando = false;
  return n;
}

}  // namespace combiplan
