#pragma once
// A record of Printers.Fis as the suite's fiscal-printer set-up writes it: the key and the model
// in their fixed fields of Windows-1252 text, padded with blanks (or with `relleno`), the other
// fields blank.
#include <QByteArray>
#include <QString>

#include "platform/vb/Codepage.h"
#include "printing/reports/ImpresoraFiscal.h"

namespace reportestest {

inline QByteArray RegistroFiscal(const QString& clave, const QString& modelo, char relleno = ' ') {
  QByteArray r = vb::ToWindows1252(clave).leftJustified(ModGlobal::kLargoClaveFiscal, relleno, true);
  r += vb::ToWindows1252(modelo).leftJustified(ModGlobal::kLargoModeloFiscal, relleno, true);
  return r.leftJustified(ModGlobal::kLargoRegistroFiscal, ' ', true);
}

}  // namespace reportestest
