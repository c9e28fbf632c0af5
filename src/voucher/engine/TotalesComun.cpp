/*
 * Turns grid and field text into Money or double and back, and rounds amounts by formatting them
 * and reading the text again. Both roundings go through TextoDinero, Formatea and Importe, so a
 * rounded amount equals what its formatted text reads as.
 */
#include "voucher/engine/TotalesComun.h"

#include "common/sql/Formatos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/Acceso.h"

namespace voucher::totales {

Money Dinero(double x) { return Money::FromDouble(x); }

Money Importe(const QString& texto) { return util::TextoAImporte(texto); }

double Numero(const QString& texto) { return util::TextoANumero(texto); }

double ValorNumerico(const QString& texto) { return vb::Val(texto); }

double NumeroEstricto(const QString& texto) {
  const auto v = vb::ParseDouble(texto);
  if (!v) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  return *v;
}

double NumeroOCero(const QString& texto) {
  const auto v = vb::ParseDouble(texto);
  return v ? *v : 0.0;
}

QString TextoDinero(Money m) { return vb::CurrencyToText(m); }

QString TextoDoble(double d) { return vb::DoubleToText(d); }

QString Formatea(const QString& texto, int decimales) {
  const vb::Variant r = ModGlobal::FmtMoneda(texto, vb::Variant(decimales));
  return r.IsText() ? r.AsString() : vb::CStr(r);
}

QString TextoImporteLinea(Money m, int decimales) {
  const QString plano = TextoDinero(m);
  const QString formado = Formatea(plano, decimales);
  // Reading the text back shows whether formatting lost anything: at two decimals 12.5000 keeps
  // its value and is returned formatted, while 12.3456 would read as 12.35, so its plain text is
  // returned.
  return Importe(formado) == m ? formado : plano;
}

Money RedondeoImporte(Money m) { return Importe(Formatea(TextoDinero(m), ModGlobal::kDecimalesConfigurados)); }

int DecimalesComprobante(const QString& letra) {
  return letra.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0 ? 4 : ModGlobal::kDecimalesConfigurados;
}

Money RedondeoComprobante(Money m, const QString& letra) {
  // Money itself holds four decimals, so under letter B the amount keeps its value.
  return Importe(Formatea(TextoDinero(m), DecimalesComprobante(letra)));
}

QString Celda(const ui::FlexGrid& g, int fila, int col) {
  // The bounds are tested before the grid is asked, so a row or column of -1, or one equal to the
  // count, reads as empty.
  if (fila < 0 || col < 0 || fila >= g.Rows() || col >= g.Cols()) return QString();
  return g.TextMatrix(fila, col);
}

QString CuentaRecargo() { return CfgRecortada(QStringLiteral("CtaRecargo"), QStringLiteral("43101")); }

}  // namespace voucher::totales
