#include "platform/office/Libro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <xlsxwriter.h>

#include "platform/vb/Error.h"

namespace office {

namespace {

// The spreadsheet's largest sheet.
constexpr int kFilasHoja = 1048576;
constexpr int kColumnasHoja = 16384;

// The default palette of the spreadsheet application, indices 1 to 56.
constexpr unsigned kPaleta[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

void CompruebaCelda(int fila, int columna) {
  if (fila < 1 || fila > kFilasHoja || columna < 1 || columna > kColumnasHoja) {
    vb::Raise(1004, QStringLiteral("office"), QStringLiteral("La celda no existe."));
  }
}

bool EsTexto(const QString& formato) { return formato == QLatin1String("@"); }

// A number typed in the workstation's way (decimal comma, thousands dots) or with a decimal point.
std::optional<double> LeeNumero(const QString& t) {
  static const QRegularExpression kNumero(QStringLiteral("^[-+]?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
  static const QRegularExpression kPunto(QStringLiteral("^[-+]?\\d*\\.?\\d+([eE][-+]?\\d+)?$"));
  if (kNumero.match(t).hasMatch()) {
    QString s = t;
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (ok) return d;
  }
  if (kPunto.match(t).hasMatch()) {
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok) return d;
  }
  return std::nullopt;
}

// The program's date serial of a day and time, and back, worked out on the calendar alone: a
// date-time of the workstation's zone would ask the system for the zone at every cell.
constexpr qint64 kMsDia = 86400000;
const QDate kDiaCero(1899, 12, 30);

double SerialDe(const QDate& d, const QTime& h) {
  const qint64 dias = kDiaCero.daysTo(d);
  const double fraccion = static_cast<double>(h.msecsSinceStartOfDay()) / kMsDia;
  // Before the base date the day counts down while the time still counts up from midnight.
  return dias >= 0 ? static_cast<double>(dias) + fraccion : static_cast<double>(dias) - fraccion;
}

std::pair<QDate, QTime> FechaDe(double serial) {
  const double dia = std::trunc(serial);
  qint64 ms = std::llround(std::fabs(serial - dia) * kMsDia);
  QDate fecha = kDiaCero.addDays(static_cast<qint64>(dia));
  if (ms >= kMsDia) {
    ms -= kMsDia;
    fecha = fecha.addDays(1);
  }
  return {fecha, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms))};
}

std::optional<double> LeeFecha(const QString& t) {
  static const QRegularExpression kFecha(
      QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
  static const QRegularExpression kHora(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
  if (auto m = kFecha.match(t); m.hasMatch()) {
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid()) return std::nullopt;
    const QTime h = m.captured(4).isEmpty()
                        ? QTime(0, 0)
                        : QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!h.isValid()) return std::nullopt;
    return SerialDe(d, h);
  }
  if (auto m = kHora.match(t); m.hasMatch()) {
    const QTime h(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!h.isValid()) return std::nullopt;
    return h.msecsSinceStartOfDay() / 86400000.0;
  }
  return std::nullopt;
}

const QLocale& Local() {
  static const QLocale kLocal(QLocale::Spanish, QLocale::Argentina);
  return kLocal;
}

bool EsImporte(const QString& formato) { return formato == QLatin1String("#,##0.00"); }

QString MuestraNumero(double n, const QString& formato) {
  if (EsImporte(formato)) return Local().toString(n, 'f', 2);
  return Local().toString(n, 'g', 15);
}

// The digits of the whole part of |n| (below 10^15) with one more for a rounding that carries.
int DigitosEnteros(double n) {
  auto e = static_cast<std::uint64_t>(std::fabs(n)) + 1;
  int k = 1;
  while (e >= 10) {
    e /= 10;
    ++k;
  }
  return k;
}

// A length that MuestraNumero's text never passes, without writing it, for the numbers whose
// text has no exponent: an amount (two decimals) or a whole number (no decimals) below 10^15,
// counted with a sign and a group separator every three whole digits. nullopt for the others.
std::optional<int> LargoMaximoNumero(double n, const QString& formato) {
  if (!(std::fabs(n) < 1e15)) return std::nullopt;
  const int k = DigitosEnteros(n);
  const int enteros = 1 + k + (k - 1) / 3;
  if (EsImporte(formato)) return enteros + 3;
  if (n == std::trunc(n)) return enteros;
  return std::nullopt;
}

// A date serial of the program (day 0 = 30/12/1899) as the spreadsheet's 1900 calendar numbers
// it: the same from 01/03/1900 on; before, one day less, the calendar counting a 29/02/1900 (its
// day 60) that never was. A time alone stays a fraction of a day.
double SerialHoja(double serial) { return serial >= 1 && serial < 61 ? serial - 1 : serial; }

// The format `formato` is `nombre`, letter case aside (texts of other lengths differ at once).
bool EsFormato(const QString& formato, QLatin1String nombre) {
  return formato.size() == nombre.size() && (formato == nombre || formato.compare(nombre, Qt::CaseInsensitive) == 0);
}

QString MuestraFecha(double serial, const QString& formato) {
  if (!std::isfinite(serial)) return {};
  const auto [dia, hora] = FechaDe(serial);
  const QString fecha = dia.toString(QStringLiteral("dd/MM/yyyy"));
  const QString tiempo = hora.toString(QStringLiteral("HH:mm:ss"));
  if (EsFormato(formato, QLatin1String("hh:mm:ss"))) return tiempo;
  if (formato.isEmpty() && serial != std::floor(serial)) return fecha + QLatin1Char(' ') + tiempo;
  if (formato.isEmpty() || EsFormato(formato, QLatin1String("dd/mm/yyyy"))) return fecha;
  return fecha + QLatin1Char(' ') + tiempo;
}

// The serials of the first and the last day of the years of four digits.
const double kSerialAnio1000 = static_cast<double>(kDiaCero.daysTo(QDate(1000, 1, 1)));
const double kSerialAnio9999 = static_cast<double>(kDiaCero.daysTo(QDate(9999, 12, 31)));

// The length of MuestraFecha's text, worked out without writing it for the years of four digits.
int LargoFecha(double serial, const QString& formato) {
  if (!std::isfinite(serial)) return 0;
  // A day of those years before the last one stays in them when its time rounds up to the next
  // day; others ask the calendar.
  const double dia = std::trunc(serial);
  if (!(dia >= kSerialAnio1000 && dia < kSerialAnio9999)) {
    const int anio = FechaDe(serial).first.year();
    if (anio < 1000 || anio > 9999) return static_cast<int>(MuestraFecha(serial, formato).size());
  }
  constexpr int kFecha = 10, kHora = 8;
  if (EsFormato(formato, QLatin1String("hh:mm:ss"))) return kHora;
  if (formato.isEmpty() && serial != std::floor(serial)) return kFecha + 1 + kHora;
  if (formato.isEmpty() || EsFormato(formato, QLatin1String("dd/mm/yyyy"))) return kFecha;
  return kFecha + 1 + kHora;
}

}  // namespace

std::optional<unsigned> PaletaIndice(int indice) {
  if (indice < 1 || indice > 56) return std::nullopt;
  return kPaleta[indice - 1];
}

unsigned ColorRGB(long colorSuite) {
  const auto c = static_cast<unsigned long>(colorSuite) & 0xFFFFFFu;
  return static_cast<unsigned>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
}

double SerialFecha(const QDateTime& fecha) { return vb::ToDateValue(fecha).serial; }

bool Formato::operator<(const Formato& o) const {
  return std::tie(numero, colorFuente, tamano, negrita, relleno, bordes) <
         std::tie(o.numero, o.colorFuente, o.tamano, o.negrita, o.relleno, o.bordes);
}
bool Formato::operator==(const Formato& o) const {
  return std::tie(numero, colorFuente, tamano, negrita, relleno, bordes) ==
         std::tie(o.numero, o.colorFuente, o.tamano, o.negrita, o.relleno, o.bordes);
}

// What the sheets of one workbook share while it is written: the library's workbook, the file it
// is put together in, and the cell formats made so far.
struct Escritor {
  lxw_workbook* libro = nullptr;
  QString carpetaTemporal;  // the temporary folder the library puts the workbook together in
  QString temporal;         // the file it puts it together in
  bool cerrado = false;
  std::map<std::pair<Formato, double>, lxw_format*> formatos;
  // Neighbouring cells mostly share their look: the last one found is tried first.
  std::optional<std::pair<Formato, double>> ultimo;
  lxw_format* ultimoFormato = nullptr;

  lxw_format* FormatoDe(const Formato& f, double tamanoHoja) {
    if (ultimo && ultimo->second == tamanoHoja && ultimo->first == f) return ultimoFormato;
    auto clave = std::make_pair(f, tamanoHoja);
    ultimo = clave;
    if (auto it = formatos.find(clave); it != formatos.end()) return ultimoFormato = it->second;
    lxw_format* x = workbook_add_format(libro);
    if (!f.numero.isEmpty()) format_set_num_format(x, f.numero.toUtf8().constData());
    if (f.colorFuente) format_set_font_color(x, ColorRGB(*f.colorFuente));
    format_set_font_size(x, f.tamano > 0 ? f.tamano : tamanoHoja);
    if (f.negrita) format_set_bold(x);
    if (const auto color = PaletaIndice(f.relleno)) {
      format_set_pattern(x, LXW_PATTERN_SOLID);
      format_set_bg_color(x, *color);
    }
    if (f.bordes) format_set_border(x, LXW_BORDER_THIN);
    formatos.emplace(std::move(clave), x);
    return ultimoFormato = x;
  }
};

Hoja::Hoja(QString nombre, Escritor* escritor, void* hoja) : nombre_(std::move(nombre)), escritor_(escritor), hoja_(hoja) {}

Celda& Hoja::Cells(int fila, int columna) {
  CompruebaCelda(fila, columna);
  if (fila < fila_ || escritor_->cerrado)
    vb::Raise(1004, QStringLiteral("office"), QStringLiteral("La fila ya se escribio."));
  if (fila > fila_) {
    EscribeFila();
    fila_ = fila;
  }
  if (celdas_.size() < static_cast<size_t>(columna)) celdas_.resize(static_cast<size_t>(columna));
  Celda& c = celdas_[static_cast<size_t>(columna - 1)];
  c.usada = true;
  return c;
}

void Hoja::Asigna(int fila, int columna, const vb::Variant& valor) { AsignaValor(Cells(fila, columna), columna, valor); }

int Hoja::Largo(int columna, const Celda& c, int hasta) const {
  const double escala = c.formato.tamano > 0 ? c.formato.tamano / tamanoFuente_ : 1.0;
  const auto enFuente = [&](int n) { return static_cast<int>(std::ceil(n * escala)); };
  const QString& formato = c.formato.numero.isEmpty() ? FormatoDeColumna(columna) : c.formato.numero;
  int n = 0;
  switch (c.tipo) {
    case Celda::Tipo::Vacia: break;
    case Celda::Tipo::Texto:
    case Celda::Tipo::Formula: n = static_cast<int>(c.texto.size()); break;
    case Celda::Tipo::Numero:
      // The shown text is written only when it might be wider than the widest so far.
      if (escala > 0 && std::isfinite(escala)) {
        if (const auto maximo = LargoMaximoNumero(c.numero, formato); maximo && enFuente(*maximo) <= hasta) return enFuente(*maximo);
      }
      n = static_cast<int>(MuestraNumero(c.numero, formato).size());
      break;
    case Celda::Tipo::Fecha:
      n = formato.isEmpty() && c.numero < 1 ? LargoFecha(c.numero, QStringLiteral("hh:mm:ss")) : LargoFecha(c.numero, formato);
      break;
  }
  return enFuente(n);
}

void Hoja::AsignaValor(Celda& c, int columna, const vb::Variant& valor) {
  const QString& formato = c.formato.numero.isEmpty() ? FormatoDeColumna(columna) : c.formato.numero;
  c.texto.clear();
  c.numero = 0;
  if (valor.IsNull() || valor.IsEmpty()) {
    c.tipo = Celda::Tipo::Vacia;
    return;
  }
  if (valor.Type() == vb::VarType::Date) {
    c.tipo = Celda::Tipo::Fecha;
    c.numero = valor.AsDate().serial;
    return;
  }
  if (valor.Type() == vb::VarType::Boolean) {
    c.tipo = Celda::Tipo::Texto;
    c.texto = valor.AsBool() ? QStringLiteral("VERDADERO") : QStringLiteral("FALSO");
    return;
  }
  if (valor.IsNumeric()) {
    if (EsTexto(formato)) {
      c.tipo = Celda::Tipo::Texto;
      c.texto = Local().toString(valor.AsDouble(), 'g', 15);
      return;
    }
    c.tipo = Celda::Tipo::Numero;
    c.numero = valor.AsDouble();
    return;
  }
  const QString t = valor.IsText() ? valor.AsString() : QString();
  if (t.isEmpty()) {
    c.tipo = Celda::Tipo::Vacia;
    return;
  }
  // Only a text that starts as a number or a date does (a sign, a point or a digit): any other
  // stays a text without trying the readings.
  const QString leido = t.trimmed();
  const QChar primero = leido.isEmpty() ? QChar() : leido.front();
  if (EsTexto(formato) || !(primero.isDigit() || primero == QLatin1Char('-') || primero == QLatin1Char('+') ||
                            primero == QLatin1Char('.'))) {
    c.tipo = Celda::Tipo::Texto;
    c.texto = t;
    return;
  }
  if (const auto n = LeeNumero(leido)) {
    c.tipo = Celda::Tipo::Numero;
    c.numero = *n;
    return;
  }
  if (const auto f = LeeFecha(leido)) {
    c.tipo = Celda::Tipo::Fecha;
    c.numero = *f;
    return;
  }
  c.tipo = Celda::Tipo::Texto;
  c.texto = t;
}

void Hoja::AsignaFecha(int fila, int columna, double serial, bool soloHora) {
  Celda& c = Cells(fila, columna);
  const QString& formato = c.formato.numero.isEmpty() ? FormatoDeColumna(columna) : c.formato.numero;
  const auto [dia, hora] = FechaDe(serial);
  if (EsTexto(formato)) {
    c.tipo = Celda::Tipo::Texto;
    c.numero = 0;
    c.texto = soloHora ? hora.toString(QStringLiteral("HH:mm:ss")) : dia.toString(QStringLiteral("yyyy/MM/dd"));
    return;
  }
  c.tipo = Celda::Tipo::Fecha;
  c.texto.clear();
  c.numero = soloHora ? QTime(hora.hour(), hora.minute(), hora.second()).msecsSinceStartOfDay() / 86400000.0 : SerialDe(dia, QTime(0, 0));
}

lxw_format_ref Hoja::FormatoCelda(int columna, const Formato& f, const QString& numero) {
  const auto i = static_cast<size_t>(columna - 1);
  if (ultimoFormato_.size() <= i) ultimoFormato_.resize(i + 1);
  FormatosColumna& columnaActual = ultimoFormato_[i];
  for (const auto& [usado, formato] : columnaActual.usados) {
    if (formato && usado.relleno == f.relleno && usado.negrita == f.negrita && usado.bordes == f.bordes &&
        usado.tamano == f.tamano && usado.colorFuente == f.colorFuente && usado.numero == numero)
      return formato;
  }
  // The older of the two gives way (the rows of a list alternate two shadings).
  auto& [usado, formato] = columnaActual.usados[columnaActual.proximo];
  columnaActual.proximo = 1 - columnaActual.proximo;
  usado = f;
  usado.numero = numero;
  formato = escritor_->FormatoDe(usado, tamanoFuente_);
  return formato;
}

void Hoja::AsignaFormula(int fila, int columna, const QString& formula) {
  Celda& c = Cells(fila, columna);
  c.tipo = Celda::Tipo::Formula;
  c.texto = formula;
}

void Hoja::FijaAnchoColumna(int columna, double ancho) {
  CompruebaCelda(1, columna);
  anchos_[columna] = std::max(0.0, ancho);
  anchosAjustados_ = false;
}

std::optional<double> Hoja::AnchoColumna(int columna) const {
  const auto it = anchos_.find(columna);
  if (it == anchos_.end()) return std::nullopt;
  return it->second;
}

void Hoja::FijaFormatoColumna(int columna, const QString& formato) {
  CompruebaCelda(1, columna);
  const auto i = static_cast<size_t>(columna - 1);
  if (formatosColumna_.size() <= i) formatosColumna_.resize(i + 1);
  std::optional<QString>& actual = formatosColumna_[i];
  if (!actual || *actual != formato) actual = formato;
}

const QString& Hoja::FormatoDeColumna(int columna) const {
  static const QString kNinguno;
  const auto i = static_cast<size_t>(columna - 1);
  if (i >= formatosColumna_.size() || !formatosColumna_[i]) return kNinguno;
  return *formatosColumna_[i];
}

QString Hoja::FormatoColumna(int columna) const { return FormatoDeColumna(columna); }

QString Hoja::TextoMostrado(int columna, const Celda& c) const {
  const QString& formato = c.formato.numero.isEmpty() ? FormatoDeColumna(columna) : c.formato.numero;
  switch (c.tipo) {
    case Celda::Tipo::Vacia: return {};
    case Celda::Tipo::Texto:
    case Celda::Tipo::Formula: return c.texto;
    case Celda::Tipo::Numero: return MuestraNumero(c.numero, formato);
    case Celda::Tipo::Fecha:
      if (formato.isEmpty() && c.numero < 1) return MuestraFecha(c.numero, QStringLiteral("hh:mm:ss"));
      return MuestraFecha(c.numero, formato);
  }
  return {};
}

void Hoja::MideFila() {
  for (size_t i = 0; i < celdas_.size(); ++i) {
    const Celda& c = celdas_[i];
    if (!c.usada || c.tipo == Celda::Tipo::Vacia) continue;
    const int col = static_cast<int>(i) + 1;
    if (largos_.size() <= i) largos_.resize(i + 1, -1);
    int& l = largos_[i];
    const int n = std::max(0, Largo(col, c, std::max(l, 0)));
    if (n > l) {
      l = n;
      anchosAjustados_ = false;
    }
  }
}

void Hoja::AjustaColumnas() {
  // The rows written are measured as they go; the row in course is measured now.
  MideFila();
  if (anchosAjustados_) return;
  for (size_t i = 0; i < largos_.size(); ++i) {
    if (largos_[i] >= 0) anchos_[static_cast<int>(i) + 1] = largos_[i] + 1.0;
  }
  anchosAjustados_ = true;
}

const char* Hoja::Utf8(const QString& t) {
  // A text of ASCII characters alone is its own UTF-8; any other is converted.
  const QChar* p = t.constData();
  const auto n = static_cast<size_t>(t.size());
  utf8_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    if (p[i].unicode() >= 0x80) {
      utf8Ancho_ = t.toUtf8();
      return utf8Ancho_.constData();
    }
    utf8_[i] = static_cast<char>(p[i].unicode());
  }
  return utf8_.c_str();
}

void Hoja::EscribeFila() {
  if (fila_ == 0) return;
  MideFila();
  auto* ws = static_cast<lxw_worksheet*>(hoja_);
  const auto fila = static_cast<lxw_row_t>(fila_ - 1);
  for (size_t i = 0; i < celdas_.size(); ++i) {
    const Celda& c = celdas_[i];
    if (!c.usada) continue;
    const int colHoja = static_cast<int>(i) + 1;
    static const QString kHora = QStringLiteral("hh:mm:ss");
    static const QString kFechaHora = QStringLiteral("dd/mm/yyyy hh:mm:ss");
    static const QString kFecha = QStringLiteral("dd/mm/yyyy");
    const QString* numero = c.formato.numero.isEmpty() ? &FormatoDeColumna(colHoja) : &c.formato.numero;
    if (numero->isEmpty() && c.tipo == Celda::Tipo::Fecha)
      numero = c.numero < 1 ? &kHora : c.numero != std::floor(c.numero) ? &kFechaHora : &kFecha;
    auto* x = static_cast<lxw_format*>(FormatoCelda(colHoja, c.formato, *numero));
    const auto col = static_cast<lxw_col_t>(colHoja - 1);
    switch (c.tipo) {
      case Celda::Tipo::Vacia: worksheet_write_blank(ws, fila, col, x); break;
      case Celda::Tipo::Numero: worksheet_write_number(ws, fila, col, c.numero, x); break;
      case Celda::Tipo::Fecha: worksheet_write_number(ws, fila, col, SerialHoja(c.numero), x); break;
      case Celda::Tipo::Texto: worksheet_write_string(ws, fila, col, Utf8(c.texto), x); break;
      case Celda::Tipo::Formula: worksheet_write_formula(ws, fila, col, c.texto.mid(1).toUtf8().constData(), x); break;
    }
  }
  celdas_.clear();
}

void Hoja::Termina() {
  EscribeFila();
  auto* ws = static_cast<lxw_worksheet*>(hoja_);
  if (horizontal_) worksheet_set_landscape(ws);
  std::map<int, double> anchos = anchos_;
  for (size_t i = 0; i < formatosColumna_.size(); ++i) {
    if (formatosColumna_[i]) anchos.try_emplace(static_cast<int>(i) + 1, LXW_DEF_COL_WIDTH);
  }
  for (const auto& [col, ancho] : anchos) {
    Formato f;
    f.numero = FormatoColumna(col);
    lxw_format* fc = f.numero.isEmpty() ? nullptr : escritor_->FormatoDe(f, tamanoFuente_);
    worksheet_set_column(ws, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1), ancho, fc);
  }
}

namespace {

// A name for the workbook's file in the temporary folder, free at this moment.
QString NombreTemporal(const QString& carpeta) {
  QTemporaryFile f(QDir(carpeta).filePath(QStringLiteral("qx_libro_XXXXXX.xlsx")));
  f.setAutoRemove(false);
  if (!f.open()) return QDir(carpeta).filePath(QStringLiteral("qx_libro_%1.xlsx").arg(QCoreApplication::applicationPid()));
  return f.fileName();
}

}  // namespace

Libro::Libro(int hojas) : escritor_(std::make_unique<Escritor>()) {
  escritor_->carpetaTemporal = QDir::tempPath();
  escritor_->temporal = NombreTemporal(escritor_->carpetaTemporal);
  const QByteArray archivo = QFile::encodeName(escritor_->temporal);
  const QByteArray carpeta = QFile::encodeName(escritor_->carpetaTemporal);
  lxw_workbook_options opciones{};
  opciones.constant_memory = LXW_TRUE;
  opciones.tmpdir = const_cast<char*>(carpeta.constData());
  escritor_->libro = workbook_new_opt(archivo.constData(), &opciones);
  if (!escritor_->libro) vb::Raise(1004, QStringLiteral("office"), QStringLiteral("No se pudo crear el libro."));
  const int n = std::max(1, hojas);
  for (int i = 1; i <= n; ++i) {
    const QString nombre = QStringLiteral("Hoja%1").arg(i);
    lxw_worksheet* ws = workbook_add_worksheet(escritor_->libro, nombre.toUtf8().constData());
    hojas_.push_back(std::make_unique<Hoja>(nombre, escritor_.get(), ws));
  }
}

Libro::~Libro() {
  if (escritor_->libro && !escritor_->cerrado) lxw_workbook_free(escritor_->libro);
  QFile::remove(escritor_->temporal);
}

Hoja& Libro::Hojas(int indice) {
  if (indice < 1 || indice > CantidadHojas()) vb::Raise(9, QStringLiteral("office"));
  return *hojas_[static_cast<size_t>(indice - 1)];
}

namespace {

// Why a file could not be written into `ruta`'s folder, in the operator's words.
QString MotivoNoEscrito(const QString& ruta) {
  const QFileInfo carpeta(QFileInfo(ruta).absolutePath());
  if (!carpeta.exists()) return QStringLiteral("la carpeta ") + carpeta.absoluteFilePath() + QStringLiteral(" no existe");
  if (!carpeta.isDir()) return carpeta.absoluteFilePath() + QStringLiteral(" no es una carpeta");
  if (!carpeta.isWritable()) return QStringLiteral("no hay permiso para escribir en la carpeta ") + carpeta.absoluteFilePath();
  const QFileInfo archivo(ruta);
  if (archivo.exists() && !archivo.isWritable())
    return QStringLiteral("el archivo existe y no se puede reemplazar (solo lectura o en uso)");
  return QStringLiteral("el disco esta lleno o no acepto el archivo");
}

// Why the workbook could not be put together in the temporary folder, in the operator's words.
QString MotivoTemporal(const QString& carpeta) {
  const QFileInfo c(carpeta);
  const QString nombre = QStringLiteral("la carpeta temporal ") + c.absoluteFilePath();
  if (!c.isDir()) return nombre + QStringLiteral(" no existe o no es una carpeta");
  if (!c.isWritable()) return QStringLiteral("no hay permiso para escribir en ") + nombre;
  return nombre + QStringLiteral(": el disco esta lleno o no acepto el archivo");
}

}  // namespace

bool Libro::Guardar(const QString& ruta, QString* error) {
  // Put together in the temporary folder, copied beside the chosen name and put in its place once
  // whole: a failure leaves no half-written file under the chosen name (and an earlier file of
  // that name as it was). The reason told names the folder that refused it.
  const auto explica = [&](const QString& motivo, const QString& tecnico) {
    if (error) {
      *error = QStringLiteral("No se pudo escribir el archivo ") + ruta + QStringLiteral(": ") + motivo + QLatin1Char('.');
      if (!tecnico.isEmpty()) *error += QStringLiteral(" (") + tecnico + QLatin1Char(')');
    }
    return false;
  };
  const auto falla = [&](const QString& tecnico) { return explica(MotivoNoEscrito(ruta), tecnico); };
  if (!escritor_->libro || escritor_->cerrado) return falla(QStringLiteral("el libro ya se guardo"));
  for (auto& h : hojas_) h->Termina();
  escritor_->cerrado = true;
  const lxw_error r = workbook_close(escritor_->libro);
  if (r != LXW_NO_ERROR) return explica(MotivoTemporal(escritor_->carpetaTemporal), QString::fromUtf8(lxw_strerror(r)));
  // The workbook copied beside the chosen name with every write checked (unbuffered, so that a
  // full disk shows at the write that does not fit, and the copy's size checked once closed), and
  // put in place only once it is whole: a failure leaves no file under the chosen name, not even
  // an empty one, and an earlier file of that name as it was.
  const QString temporal = ruta + QStringLiteral(".guardando");
  const auto fallaCopia = [&](const QString& motivo) {
    QFile::remove(temporal);
    return falla(motivo);
  };
  QFile origen(escritor_->temporal);
  if (!origen.open(QIODevice::ReadOnly)) return explica(MotivoTemporal(escritor_->carpetaTemporal), origen.errorString());
  const qint64 largo = origen.size();
  {
    QFile destino(temporal);
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return fallaCopia(destino.errorString());
    while (!origen.atEnd()) {
      const QByteArray parte = origen.read(1 << 20);
      if (parte.isEmpty()) return fallaCopia(origen.errorString());
      if (destino.write(parte) != parte.size()) return fallaCopia(destino.errorString());
    }
    if (!destino.flush()) return fallaCopia(destino.errorString());
    destino.close();
  }
  if (QFileInfo(temporal).size() != largo) return fallaCopia(QString());
  // One rename puts the whole workbook in the place of an earlier file of the name: there is no
  // moment without one or the other.
  if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0) {
    return fallaCopia(QString::fromLocal8Bit(std::strerror(errno)));
  }
  return true;
}

}  // namespace office
