/*
 * Decides whether a tax number is acceptable for its document type. The type's description is
 * normalised and looked up in fixed lists of spellings, and only a match sends the number to the
 * weighted sum in CuitValido. Some functions take a description or rows already in hand; the
 * others read them through TiposDocumento first and then apply the same tests.
 */
#include "common/format/DocumentoFiscal.h"

#include <QStringList>

namespace ModGlobal {

namespace {

const QStringList kFormasCUIT = {QStringLiteral("CUIT."), QStringLiteral("CUIT"), QStringLiteral("C.U.I.T."),
                                 QStringLiteral("C.U.I.T")};
const QStringList kFormasCUIL = {QStringLiteral("CUIL."), QStringLiteral("CUIL"), QStringLiteral("C.U.I.L."),
                                 QStringLiteral("C.U.I.L")};

QString Normalizada(const QString& descripcion) { return descripcion.trimmed().toUpper(); }

}  // namespace

// Worked example: "20-12345678-6" becomes 20123456786, whose weighted digits add up to 154 = 14 *
// 11, so it passes; with a last digit of 5 the sum is 153 and it fails.
bool CuitValido(const QString& numero) {
  QString t = numero;
  for (QChar c : {QLatin1Char('-'), QLatin1Char('/'), QLatin1Char('.'), QLatin1Char(' ')}) t.remove(c);
  static const char kPesos[] = "54327654321";
  int suma = 0;
  int digitos = 0;
  for (QChar c : t) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) continue;
    // The bound keeps the index off the string's terminating null.
    if (digitos < 11) suma += (c.unicode() - '0') * (kPesos[digitos] - '0');
    ++digitos;
  }
  return t.size() > 10 && t.size() < 14 && suma % 11 == 0;
}

bool EsDescripcionCUIT(const QString& descripcion) { return kFormasCUIT.contains(Normalizada(descripcion)); }

bool EsDescripcionCUITCUIL(const QString& descripcion) {
  const QString d = Normalizada(descripcion);
  return kFormasCUIT.contains(d) || kFormasCUIL.contains(d);
}

bool ValidaCUITSegunDescripcion(const QString& numero, const QString& descripcionTipo) {
  return !EsDescripcionCUITCUIL(descripcionTipo) || CuitValido(numero);
}

QString CodigoCUITEntre(const QList<QPair<QString, QString>>& tipos) {
  for (const auto& [codigo, descripcion] : tipos)
    if (EsDescripcionCUIT(descripcion)) return codigo.trimmed();
  return QString();
}

bool EsTipoDocumentoCUIT(const QString& codigo, TiposDocumento& tipos) {
  // A code without a description gives false here, so ValidaCUIT then accepts any number.
  const std::optional<QString> descripcion = tipos.Descripcion(codigo);
  return descripcion && EsDescripcionCUITCUIL(*descripcion);
}

bool ValidaCUIT(const QString& numero, const QString& codigoTipo, TiposDocumento& tipos) {
  return !EsTipoDocumentoCUIT(codigoTipo, tipos) || CuitValido(numero);
}

QString CodigoTipoDocumentoCUIT(TiposDocumento& tipos) { return CodigoCUITEntre(tipos.Todos()); }

}  // namespace ModGlobal
