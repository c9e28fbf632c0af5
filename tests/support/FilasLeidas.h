#pragma once
// The rows a recordset still has ahead, each as the text of its values joined by `separador`
// (NULL written "<null>"); the recordset is left at its end.
#include <QStringList>

#include "platform/ado/Recordset.h"
#include "platform/vb/Conversion.h"

namespace qxtest {

inline QStringList FilasLeidas(ado::Recordset& rs, QChar separador = u'|') {
  QStringList filas;
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList fila;
    for (int c = 0; c < rs.Fields().Count(); ++c) {
      const vb::Variant v = rs.Fields(c).Value();
      fila << (v.IsNull() ? QStringLiteral("<null>") : vb::CStr(v));
    }
    filas << fila.join(separador);
  }
  return filas;
}

}  // namespace qxtest
