/*
 * Maps the system's own codes to the numbers the tax authority uses, by fixed tables and exact
 * comparisons, and joins some of them into the barcode text. A code that is not found raises no
 * error: the result is then 0, 99 or an empty text, which the caller must check before sending it.
 * The receiver's document builds on the document-type lookup, and the barcode on the voucher-type
 * table and the check digit. The tables are constants built at first use, so no call changes the
 * result of another.
 */
#include "einvoice/CodigosARCA.h"

#include <QMap>
#include <cmath>

#include "data/DB_Dll.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace ModFacturacionElectronica {

namespace {

struct CodigoCpte {
  std::int16_t normal;
  std::int16_t miPyme;
};

// The key is the type followed by the letter. The M and E rows carry the same number in both
// columns, so the SME flag does not alter them.
const QMap<QString, CodigoCpte>& TablaComprobantes() {
  static const QMap<QString, CodigoCpte> t{
      {QStringLiteral("FCA"), {1, 201}},  {QStringLiteral("NDA"), {2, 202}},  {QStringLiteral("NCA"), {3, 203}},
      {QStringLiteral("FCB"), {6, 206}},  {QStringLiteral("NDB"), {7, 207}},  {QStringLiteral("NCB"), {8, 208}},
      {QStringLiteral("FCC"), {11, 211}}, {QStringLiteral("NDC"), {12, 212}}, {QStringLiteral("NCC"), {13, 213}},
      {QStringLiteral("FCM"), {51, 51}},  {QStringLiteral("NDM"), {52, 52}},  {QStringLiteral("NCM"), {53, 53}},
      {QStringLiteral("FCE"), {19, 19}},  {QStringLiteral("NDE"), {20, 20}},  {QStringLiteral("NCE"), {21, 21}},
  };
  return t;
}

QString SinCaracteres(QString texto, const QString& caracteres) {
  for (const QChar c : caracteres) texto.remove(c);
  return texto;
}

}  // namespace

std::int16_t CodigoTipoCpteAFIP(const QString& tipo, const QString& letra, bool miPyme) {
  // Only the type is trimmed; the joined key is then uppercased. " nc " with "b" becomes "NCB",
  // which gives 8, or 208 with `miPyme`.
  const auto it = TablaComprobantes().constFind((tipo.trimmed() + letra).toUpper());
  if (it == TablaComprobantes().constEnd()) return 0;
  return miPyme ? it->miPyme : it->normal;
}

std::int16_t CodigoTipoDocAFIP(const QString& tipoDocumento) {
  const QString codigo = tipoDocumento.trimmed();
  if (codigo == QLatin1String("1")) return 80;
  if (codigo == QLatin1String("2")) return 86;
  if (codigo == QLatin1String("3")) return 96;
  if (codigo == QLatin1String("4")) return 89;
  if (codigo == QLatin1String("80")) return 80;
  // The table is read only for codes the fixed cases above did not settle. A null or empty
  // description becomes an empty text, matches nothing below and ends as 99.
  const vb::Variant d = ModGlobal::Estado().DbDllPrincipal().DatosTabla(
      QStringLiteral("TA_TIPODOCUMENTO"), codigo, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"), vb::Variant(8),
      QString(), true, false);
  // Punctuation goes before the comparison, so "C.U.I.T." is compared as "CUIT" and gives 80.
  const QString descripcion =
      SinCaracteres(d.IsNull() || d.IsEmpty() ? QString() : vb::CStr(d), QStringLiteral(". _")).toUpper();
  static const QList<QPair<QString, std::int16_t>> tabla{
      {QStringLiteral("CUIT"), 80}, {QStringLiteral("CUIL"), 86},         {QStringLiteral("CDI"), 87},
      {QStringLiteral("LE"), 89},   {QStringLiteral("LC"), 90},           {QStringLiteral("CIEXTRANJERA"), 91},
      {QStringLiteral("DNI"), 96},  {QStringLiteral("PASAPORTE"), 94},
  };
  for (const auto& [texto, valor] : tabla)
    if (descripcion == texto) return valor;
  return 99;
}

DocumentoReceptor DocumentoReceptorAFIP(const QString& tipoDocumento, const QString& numeroDocumento) {
  DocumentoReceptor d;
  d.numero = numeroDocumento;
  // The separators must go before the tests below: "99.999.123" becomes "99999123" and only then
  // begins with "99999".
  for (const QChar c : QStringLiteral("- /.")) d.numero.remove(c);
  d.tipo = CodigoTipoDocAFIP(tipoDocumento);
  if (d.tipo == 96 && (d.numero == QLatin1String("0") || d.numero == QLatin1String("1") || d.numero.isEmpty() ||
                       d.numero.startsWith(QLatin1String("99999")))) {
    d.tipo = 99;
  }
  // A receiver not identified goes with number 0, whatever the voucher holds (the authority
  // refuses any other number with that type, and a customer without a document is read as "1").
  if (d.tipo == 99) d.numero = QStringLiteral("0");
  return d;
}

QString CodigoCondIVAReceptorAFIP(const QString& condicionIVA) {
  const double valor = vb::Val(condicionIVA);
  if (valor != std::floor(valor)) return QString();
  // Several local codes share one id: 1 and 10 give 1, while 8, 11 and 15 give 15.
  static const QMap<int, int> tabla{{1, 1},   {3, 5},   {4, 4},   {5, 6},   {6, 7},   {7, 9},
                                    {8, 15},  {10, 1},  {11, 15}, {13, 13}, {15, 15}, {16, 16}};
  // Checked before the cast, because converting a double beyond the range of int is undefined.
  if (std::fabs(valor) > 1e6) return QString();
  const auto it = tabla.constFind(static_cast<int>(valor));
  return it == tabla.constEnd() ? QString() : QString::number(*it);
}

std::int16_t CodigoAlicuotaIVAAFIP(double alicuota) {
  // Exact comparison works because these rates, 10.5 and 2.5 included, have an exact binary form;
  // a computed rate that is slightly off gives 0.
  if (alicuota == 0) return 3;
  if (alicuota == 10.5) return 4;
  if (alicuota == 21) return 5;
  if (alicuota == 27) return 6;
  if (alicuota == 5) return 8;
  if (alicuota == 2.5) return 9;
  return 0;
}

QString DigitoVerificador(const QString& digitos) {
  int impares = 0, pares = 0;
  for (qsizetype i = 0; i < digitos.size(); ++i) {
    const QChar c = digitos.at(i);
    // isDigit also accepts the digits of other scripts; the second test rejects them, as
    // subtracting '0' would give no digit value.
    if (!c.isDigit() || c.unicode() > '9')
      vb::Raise(vb::ErrTypeMismatch, QStringLiteral("DigitoVerificador"));
    (i % 2 == 0 ? impares : pares) += c.unicode() - '0';
  }
  // For "12345" the sums are 9 and 6, the total 9 * 3 + 6 = 33 and the digit 7. The outer
  // remainder turns 10 into 0 when the total is a multiple of ten.
  const int total = impares * 3 + pares;
  return QString::number((10 - total % 10) % 10);
}

QString CodigoBarrasCpte(const QString& tipo, const QString& puntoVenta, const QString& letra, const QString& cae,
                         const QString& vencimientoCae, bool miPyme) {
  const QString cuit = SinCaracteres(ModGlobal::Cfg(QStringLiteral("CUIT"), QStringLiteral("DATOS")), QStringLiteral("- ./"));
  const double pv = vb::Val(puntoVenta);
  // The widths are minimums: code 6 is written "06" but 201 stays whole, and point of sale 3 is
  // written "0003". Any character that is not a digit in the joined text makes DigitoVerificador
  // raise its error.
  const QString texto = cuit + QStringLiteral("%1").arg(CodigoTipoCpteAFIP(tipo, letra, miPyme), 2, 10, QLatin1Char('0')) +
                        QStringLiteral("%1").arg(static_cast<qlonglong>(std::llround(pv)), 4, 10, QLatin1Char('0')) + cae +
                        vencimientoCae;
  return texto + DigitoVerificador(texto);
}

}  // namespace ModFacturacionElectronica
