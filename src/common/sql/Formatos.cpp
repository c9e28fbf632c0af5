#include "common/sql/Formatos.h"

#include <cmath>
#include <vector>

#include "common/sql/EstadoComun.h"
#include "data/Pasos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Math.h"
#include "platform/vb/Regional.h"

namespace ModGlobal {

namespace {

constexpr int kMaximo16 = 32767;

// VB's InStr (1-based, 0 when missing), letter case ignored.
int InStrTexto(int inicio, const QString& texto, const QString& buscar) {
  if (inicio < 1) inicio = 1;
  if (inicio > texto.size() + 1) return 0;
  if (buscar.isEmpty()) return inicio;
  const qsizetype p = texto.indexOf(buscar, inicio - 1, Qt::CaseInsensitive);
  return p < 0 ? 0 : static_cast<int>(p) + 1;
}

void Posicion16(int p) {
  if (p > kMaximo16) vb::Raise(vb::ErrOverflow);
}

// The numeric value of a decimals code, as a whole number.
int Entero(const vb::Variant& v) {
  if (v.IsEmpty() || v.IsNull()) return 0;
  if (v.IsText()) return static_cast<int>(vb::RoundHalfEven(vb::Val(v.AsString())));
  return static_cast<int>(vb::CLng(v));
}

// The configured amount decimals as a number, read again only when the configured text changes.
int DecimalesConfigurados() {
  thread_local QString texto;
  thread_local int decimales = 0;
  thread_local bool leido = false;
  const QString actual = EstadoComun::Actual().Servicios().CantidadDecimales();
  if (!leido || actual != texto) {
    decimales = static_cast<int>(vb::RoundHalfEven(vb::Val(actual)));
    texto = actual;
    leido = true;
  }
  return decimales;
}

int DecimalesDe(const vb::Variant& codigo) {
  int d = Entero(codigo);
  if (d == kDecimalesConfigurados) d = DecimalesConfigurados();
  if (d == kDecimalesRegionales) d = vb::Regional().currencyDigits;
  if (d < 0) d = 0;
  return d;
}

// The amount with exactly `decimales` decimals, the regional separators, grouping with `miles`.
QString TextoImporte(vb::Currency valor, int decimales, bool miles) {
  const vb::RegionalSettings& rs = vb::Regional();
  const vb::Currency redondeado = decimales < 4 ? vb::Round(valor, decimales) : valor;
  std::int64_t raw = redondeado.Raw();
  const bool negativo = raw < 0;
  // The magnitude in ten-thousandths, without overflow for the most negative value.
  const std::uint64_t magnitud =
      negativo ? static_cast<std::uint64_t>(-(raw + 1)) + 1u : static_cast<std::uint64_t>(raw);
  std::uint64_t entero = magnitud / static_cast<std::uint64_t>(vb::Currency::kScale);
  std::uint64_t fraccion = magnitud % static_cast<std::uint64_t>(vb::Currency::kScale);

  // The whole digits, last first.
  char16_t digitos[20];
  int cuantos = 0;
  do {
    digitos[cuantos++] = static_cast<char16_t>(u'0' + entero % 10);
    entero /= 10;
  } while (entero != 0);
  const bool signo = negativo && magnitud != 0;
  const qsizetype largo = (signo ? 1 : 0) + cuantos + (miles ? (cuantos - 1) / 3 : 0) + (decimales > 0 ? 1 + decimales : 0);
  QString texto(largo, Qt::Uninitialized);
  QChar* p = texto.data();
  if (signo) *p++ = QLatin1Char('-');
  for (int i = cuantos - 1; i >= 0; --i) {
    *p++ = QChar(digitos[i]);
    if (miles && i > 0 && i % 3 == 0) *p++ = rs.thousandsSeparator;
  }
  if (decimales > 0) {
    *p++ = rs.decimalSeparator;
    // Four decimals, cut to fewer or filled with zeros to more.
    char16_t cuatro[4];
    for (int i = 3; i >= 0; --i) {
      cuatro[i] = static_cast<char16_t>(u'0' + fraccion % 10);
      fraccion /= 10;
    }
    for (int i = 0; i < decimales; ++i) *p++ = QChar(i < 4 ? cuatro[i] : u'0');
  }
  return texto;
}

// The steps of FmtMoneda, each a statement of the routine that its error handling may repeat or
// skip.
QString FmtMonedaPorPasos(const QString& Importe, const vb::Variant& Decimales, std::int16_t Miles,
                          std::int16_t Ancho, bool& abandonado) {
  int decimales = 0;
  vb::Currency valor;
  QString texto;
  bool completo = false;
  const std::vector<data::Paso> pasos = {
      [&] {
        decimales = DecimalesDe(Decimales);
        return true;
      },
      [&] {
        valor = util::TextoAImporte(Importe);
        return true;
      },
      [&] {
        texto = TextoImporte(valor, decimales, Miles != 0);
        return true;
      },
      [&] {
        if (Ancho > 0) texto = util::AlineaDerecha(texto, Ancho > 25 ? 25 : Ancho);
        completo = true;
        return true;
      },
  };
  const data::FinPasos fin = data::CorrerPasos(pasos, ManejadorMensajeError(QStringLiteral("FmtMoneda")));
  abandonado = fin == data::FinPasos::Abandonados && !completo;
  return texto;
}

}  // namespace

bool ValorBooleano(const QString& Texto, bool Predeterminado) {
  const QString t = (Texto.isEmpty() ? QStringLiteral("0") : Texto).toUpper();
  if (Predeterminado) {
    static const QStringList falsos = {QStringLiteral("FALSE"), QStringLiteral("FALSO"), QStringLiteral("0"),
                                       QStringLiteral("NO"), QStringLiteral("N")};
    return !falsos.contains(t);
  }
  static const QStringList verdaderos = {QStringLiteral("TRUE"), QStringLiteral("VERDADERO"), QStringLiteral("-1"),
                                         QStringLiteral("1"),    QStringLiteral("SI"),        QStringLiteral("S")};
  return verdaderos.contains(t);
}

QString FmtFechaHora() { return QStringLiteral("dd/mm/yy hh:mm"); }
QString FmtFecha() { return QStringLiteral("dd/mm/yy"); }
QString FmtHora() { return QStringLiteral("hh:mm"); }

vb::Variant ObtieneParametro(const QString& Parametros, const QString& Clave, const QString& Terminador) {
  const int pos = InStrTexto(1, Parametros, Clave);
  Posicion16(pos);
  if (pos == 0) return vb::Variant(QString());
  const int fin = InStrTexto(pos, Parametros, Terminador);
  Posicion16(fin);
  const int largo = fin - static_cast<int>(Clave.size()) - pos;
  if (largo <= 0) return vb::Variant(QString());
  QString valor = Parametros.mid(pos - 1 + Clave.size(), largo);
  valor.remove(QLatin1Char('='));
  return vb::Variant(valor.trimmed());
}

QString ObtieneElemento(const QString& Lista, std::int32_t Elemento, const QString& Separador) {
  if (Elemento < 1) return QString();
  QString resto = Lista.trimmed();
  std::int32_t cuenta = 0;
  while (!resto.isEmpty()) {
    const qsizetype p = Separador.isEmpty() ? -1 : resto.indexOf(Separador, 0, Qt::CaseInsensitive);
    if (p < 0) {
      ++cuenta;
      return cuenta == Elemento ? resto.trimmed() : QString();
    }
    ++cuenta;
    const QString elemento = resto.left(p).trimmed();
    if (cuenta == Elemento) return elemento;
    resto = resto.mid(p + Separador.size()).trimmed();
  }
  return QString();
}

vb::Variant FmtMoneda(const QString& Importe, const vb::Variant& Decimales, std::int16_t Miles, std::int16_t Ancho) {
  if (Entero(Decimales) == kDecimalesSinCambio) return vb::Variant(Importe);
  // Straight through; the steps have no effects, so after a failure they run again from the
  // start under the routine's error handling, which meets the same failure at its own step.
  try {
    const int decimales = DecimalesDe(Decimales);
    QString texto = TextoImporte(util::TextoAImporte(Importe), decimales, Miles != 0);
    if (Ancho > 0) texto = util::AlineaDerecha(texto, Ancho > 25 ? 25 : Ancho);
    return vb::Variant(texto);
  } catch (const std::exception&) {
    // Not lost: the steps below meet the same failure and hand it to the error handling.
  }
  bool abandonado = false;
  const QString texto = FmtMonedaPorPasos(Importe, Decimales, Miles, Ancho, abandonado);
  if (abandonado) return vb::Variant(QString());
  return vb::Variant(texto);
}

vb::Variant NormalizaDecimal(const QString& Importe, const vb::Variant& Decimales, std::int16_t Miles) {
  const vb::Variant r = FmtMoneda(Importe, Decimales, Miles, 0);
  QString t = r.IsText() ? r.AsString() : vb::CStr(r);
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return vb::Variant(t);
}

QString SeparadorDecimal() {
  return vb::CStr(vb::Variant(10.0 / 3.0)).contains(QLatin1Char(',')) ? QStringLiteral(",") : QStringLiteral(".");
}

vb::Variant HorasAMinutos(const QString& Tiempo, const QString& Horas, const QString& Minutos, std::int16_t Analizar) {
  auto analiza = [](const QString& t) {
    const qsizetype p = t.indexOf(QLatin1Char(':'));
    if (p >= 0) return vb::Val(t.left(p)) * 60.0 + vb::Val(t.mid(p + 1));
    return vb::Val(t) * 60.0;
  };
  if (Analizar != 0) return vb::Variant(analiza(Tiempo));
  if (vb::IsDate(vb::Variant(Tiempo))) {
    const vb::Variant fecha(vb::CDate(vb::Variant(Tiempo)));
    return vb::Variant(static_cast<double>(vb::Hour(fecha) * 60 + vb::Minute(fecha)));
  }
  if (!Tiempo.trimmed().isEmpty()) return vb::Variant(analiza(Tiempo));
  const double h = vb::Val(Horas);
  const double m = vb::Val(Minutos);
  if (h > 0 || m > 0) return vb::Variant(h * 60.0 + m);
  return vb::Variant(0.0);
}

vb::Variant FmtHoras(const vb::Variant& Minutos, std::int32_t& HorasEnteras, std::int32_t& MinutosResto,
                     std::int16_t ForzarDosPuntos) {
  QString separador = EstadoComun::Actual().Servicios().Cfg(QStringLiteral("SeparadorHora"), QStringLiteral("DATOS"));
  if (ForzarDosPuntos != 0 || separador.trimmed().isEmpty()) separador = QStringLiteral(":");
  const double minutos = vb::CDbl(Minutos);
  if (separador != QLatin1String(".")) {
    const std::int32_t m = vb::CLng(vb::Variant(minutos));
    HorasEnteras = m / 60;
    MinutosResto = m % 60;
    return vb::Variant(vb::Format(vb::Variant(HorasEnteras), QStringLiteral("#####00")) + separador +
                       vb::Format(vb::Variant(MinutosResto), QStringLiteral("#####00")));
  }
  QString t = vb::Format(vb::Variant(minutos / 60.0), QStringLiteral("#####.00"));
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return vb::Variant(t);
}

std::int16_t DiasDelMes(const QString& Mes, const QString& Anio) {
  const int mes = vb::CInt(vb::Variant(Mes));
  const int anio = vb::CInt(vb::Variant(Anio));
  const vb::Variant ultimo(vb::DateSerial(anio, mes + 1, 0));
  return static_cast<std::int16_t>(vb::Day(ultimo));
}

}  // namespace ModGlobal

namespace FmtNroAS400 {

QString FormatoNumeroFijo(const QString& Numero, std::int16_t AnchoEntero, std::int16_t AnchoDecimal) {
  const QString separador = ModGlobal::SeparadorDecimal();
  const qsizetype p = Numero.indexOf(separador);
  const QString mascara = AnchoEntero > 0 ? QString(AnchoEntero, QLatin1Char('0')) : QString();
  auto entero = [&](const QString& t) { return vb::Format(vb::Variant(vb::Val(t)), mascara); };
  QString parteEntera;
  QString parteDecimal;
  if (p < 0) {
    parteEntera = entero(Numero);
    parteDecimal = QString(AnchoDecimal > 0 ? AnchoDecimal : 0, QLatin1Char('0'));
  } else {
    parteEntera = entero(Numero.left(p));
    parteDecimal = Numero.mid(p + separador.size());
    if (parteDecimal.size() >= AnchoDecimal) {
      parteDecimal = parteDecimal.left(AnchoDecimal > 0 ? AnchoDecimal : 0);
    } else {
      parteDecimal += QString(AnchoDecimal - parteDecimal.size(), QLatin1Char('0'));
    }
  }
  return parteEntera + parteDecimal.trimmed();
}

}  // namespace FmtNroAS400
