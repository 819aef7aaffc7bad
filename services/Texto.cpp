#include "services/Texto.h"

#include <algorithm>
#include <fstream>

namespace combiplan {
namespace {

// Tabla de 0x80..0x9F de Windows-1252; el resto coincide con Latin-1. 0 = sin asignar.
constexpr char32_t kW1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AnadirUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodifica el carácter UTF-8 en s[i]; avanza i. Supone texto válido.
char32_t SiguienteCaracter(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  if (i + n > s.size()) n = 1;
  char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += n;
  return c;
}

}  // namespace

bool EsUtf8Valido(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int len;
    char32_t minimo;
    if ((b & 0xE0) == 0xC0) {
      len = 2;
      minimo = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      minimo = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      minimo = 0x10000;
    } else {
      return false;
    }
    if (i + len > n) return false;
    char32_t c = b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::string DesdeWindows1252(std::string_view bytes) {
  std::string r;
  r.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t c = b;
    if (b >= 0x80 && b < 0xA0) c = kW1252[b - 0x80] ? kW1252[b - 0x80] : 0xFFFD;
    AnadirUtf8(r, c);
  }
  return r;
}

std::string TextoExternoAUtf8(std::string_view bytes) {
  if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
      static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
    bytes.remove_prefix(3);
  if (EsUtf8Valido(bytes)) return std::string(bytes);
  return DesdeWindows1252(bytes);
}

std::string AWindows1252(std::string_view utf8) {
  std::string r;
  const std::string valido = EsUtf8Valido(utf8) ? std::string(utf8) : DesdeWindows1252(utf8);
  size_t i = 0;
  while (i < valido.size()) {
    const char32_t c = SiguienteCaracter(valido, i);
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      r += static_cast<char>(c);
      continue;
    }
    char sustituto = '?';
    for (int k = 0; k < 32; ++k)
      if (kW1252[k] == c) sustituto = static_cast<char>(0x80 + k);
    r += sustituto;
  }
  return r;
}

std::optional<std::string> LeerFicheroBytes(const std::filesystem::path& ruta, uint64_t maxBytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) return std::nullopt;
  const auto tam = std::filesystem::file_size(ruta, ec);
  if (ec || tam > maxBytes) return std::nullopt;
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return std::nullopt;
  std::string datos;
  try {
    datos.resize(static_cast<size_t>(tam));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  f.read(datos.data(), static_cast<std::streamsize>(tam));
  datos.resize(static_cast<size_t>(f.gcount()));
  if (f.bad()) return std::nullopt;
  return datos;
}

std::optional<std::string> LeerFicheroTexto(const std::filesystem::path& ruta, uint64_t maxBytes) {
  auto bytes = LeerFicheroBytes(ruta, maxBytes);
  if (!bytes) return std::nullopt;
  // Lo más común (UTF-8 sin marca) no se copia.
  if (bytes->rfind("\xEF\xBB\xBF", 0) != 0 && EsUtf8Valido(*bytes)) return bytes;
  return TextoExternoAUtf8(*bytes);
}

std::vector<std::string_view> PartirLineas(std::string_view texto) {
  std::vector<std::string_view> lineas;
  size_t inicio = 0;
  const size_t n = texto.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = texto[i];
    if (c == '\n' || c == '\r') {
      lineas.push_back(texto.substr(inicio, i - inicio));
      if (c == '\r' && i + 1 < n && texto[i + 1] == '\n') ++i;
      inicio = i + 1;
    }
  }
  if (inicio < n) lineas.push_back(texto.substr(inicio));
  return lineas;
}

struct LectorLineas::Fichero {
  std::ifstream f;
};

LectorLineas::LectorLineas(const std::filesystem::path& ruta, size_t maxLongitud) : max_(maxLongitud) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) return;
  fichero_ = std::make_unique<Fichero>();
  fichero_->f.open(ruta, std::ios::binary);
  abierto_ = static_cast<bool>(fichero_->f);
  buffer_.resize(1 << 16);
}

LectorLineas::LectorLineas(EnMemoria texto, size_t maxLongitud)
    : trozo_(texto.texto), max_(maxLongitud), abierto_(true) {
  if (trozo_.substr(0, 3) == "\xEF\xBB\xBF") trozo_.remove_prefix(3);
  primero_ = false;
}

LectorLineas::~LectorLineas() = default;

bool LectorLineas::Rellenar() {
  if (!fichero_ || !abierto_ || fallo_) return false;
  fichero_->f.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  if (fichero_->f.bad()) {
    fallo_ = true;
    return false;
  }
  trozo_ = std::string_view(buffer_.data(), static_cast<size_t>(fichero_->f.gcount()));
  if (primero_ && trozo_.substr(0, 3) == "\xEF\xBB\xBF") trozo_.remove_prefix(3);
  primero_ = false;
  return !trozo_.empty();
}

bool LectorLineas::Siguiente(std::string_view& linea) {
  if (!abierto_) return false;
  linea_.clear();
  larga_ = false;
  size_t largo = 0;  // bytes de la línea, también los que no se guardan
  bool algo = false;
  for (;;) {
    if (trozo_.empty() && !Rellenar()) {
      if (!algo) return false;
      break;
    }
    if (saltarLF_) {
      saltarLF_ = false;
      if (trozo_.front() == '\n') {
        trozo_.remove_prefix(1);
        continue;
      }
    }
    size_t fin = 0;
    while (fin < trozo_.size() && trozo_[fin] != '\n' && trozo_[fin] != '\r') ++fin;
    if (linea_.size() < max_) linea_.append(trozo_.data(), std::min(fin, max_ - linea_.size()));
    largo += fin;
    algo = true;
    if (fin < trozo_.size()) {
      saltarLF_ = trozo_[fin] == '\r';
      trozo_.remove_prefix(fin + 1);
      break;
    }
    trozo_ = {};
  }
  larga_ = largo > max_;
  ++numero_;
  linea = linea_;
  return true;
}

std::string Recortar(std::string_view s) {
  const char* blancos = " \t\r\n\v\f";
  const auto a = s.find_first_not_of(blancos);
  if (a == std::string_view::npos) return {};
  const auto b = s.find_last_not_of(blancos);
  return std::string(s.substr(a, b - a + 1));
}

std::string MayusculasAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

size_t LongitudCaracteres(std::string_view utf8) {
  size_t n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string PrimerosCaracteres(std::string_view utf8, size_t n) {
  size_t cuenta = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      if (cuenta == n) return std::string(utf8.substr(0, i));
      ++cuenta;
    }
  }
  return std::string(utf8);
}

std::filesystem::path RutaDesdeUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

namespace {
// Longitud de la secuencia UTF-8 válida que empieza en i, o 0.
size_t SecuenciaUtf8(std::string_view b, size_t i) {
  const auto c = static_cast<unsigned char>(b[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > b.size()) return 0;
  return EsUtf8Valido(b.substr(i, n)) ? n : 0;
}
}  // namespace

std::string TextoImprimible(std::string_view b, size_t maxCaracteres) {
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  size_t caracteres = 0;
  for (size_t i = 0; i < b.size(); ++caracteres) {
    if (caracteres == maxCaracteres) return r + "…";
    const auto c = static_cast<unsigned char>(b[i]);
    const size_t n = SecuenciaUtf8(b, i);
    bool control = n == 1 && (c < 0x20 || c == 0x7F);
    // Los controles C1 (U+0080..U+009F) tampoco se imprimen.
    if (n == 2 && c == 0xC2 && static_cast<unsigned char>(b[i + 1]) < 0xA0) control = true;
    if (n == 0 || control) {
      const size_t cuantos = n == 0 ? 1 : n;
      for (size_t k = 0; k < cuantos; ++k) {
        const auto x = static_cast<unsigned char>(b[i + k]);
        if (x == '\t')
          r += "\\t";
        else if (x == '\n')
          r += "\\n";
        else if (x == '\r')
          r += "\\r";
        else
          r += std::string("\\x") + hex[x >> 4] + hex[x & 15];
      }
      i += cuantos;
      continue;
    }
    r.append(b.substr(i, n));
    i += n;
  }
  return r;
}

bool TieneControl(std::string_view texto) {
  for (char c : texto)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

std::string RutaAUtf8(const std::filesystem::path& ruta) {
  const auto u = ruta.u8string();
  return std::string(reinterpret_cast<const char*>(u.data()), u.size());
}

}  // namespace combiplan
