// DB_Dll: small helpers on names of database objects and files.
#include "data/DB_Dll.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace data {

void DB_Dll::QConsulta(const QString&, double, const QString&, const QString&, const QString&, const vb::Variant&) {}

void DB_Dll::QGridConsulta(const QString&, const QString&, const QString&, const vb::Variant&, const vb::Variant&) {}

QString DB_Dll::StripOwner(QString& rsTblName) {
  const qsizetype punto = rsTblName.indexOf(QLatin1Char('.'));
  if (punto >= 0) rsTblName = rsTblName.mid(punto + 1);
  return rsTblName;
}

QString DB_Dll::stSTF(QString& rsName, short rnPart) {
  const qsizetype punto = rsName.indexOf(QLatin1Char('.'));
  if (punto < 0) return rsName;
  if (rsName.indexOf(QLatin1Char('.'), punto + 1) >= 0) return StripOwner(rsName);
  return rnPart == 0 ? rsName.left(punto) : rsName.mid(punto + 1);
}

QString DB_Dll::AddBrackets(const QString& rObjName) {
  if (rObjName.contains(QLatin1Char(' ')) && !rObjName.startsWith(QLatin1Char('['))) {
    return QLatin1Char('[') + rObjName + QLatin1Char(']');
  }
  return rObjName;
}

QString DB_Dll::StripBrackets(const QString& rsObjName) {
  if (!rsObjName.startsWith(QLatin1Char('['))) return rsObjName;
  return vb::Mid(rsObjName, 2, vb::Len(rsObjName) - 2);  // "[" alone raises 5, as Mid does
}

QString DB_Dll::StripConnect(const QString& rsTblName) {
  const int flecha = vb::InStr(rsTblName, QStringLiteral("->"), vb::vbTextCompare);
  if (flecha == 0) return rsTblName;
  return vb::Left(rsTblName, flecha - 2);  // "->" in front raises 5, as Left does
}

QString DB_Dll::StripFileName(const QString& rsFileName) {
  // The suite's paths use "\"; this system's "/": the last of either ends the folder.
  const qsizetype barra = std::max(rsFileName.lastIndexOf(QLatin1Char('\\')), rsFileName.lastIndexOf(QLatin1Char('/')));
  if (barra <= 0) return QString();
  return rsFileName.left(barra);
}

}  // namespace data
