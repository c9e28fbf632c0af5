#pragma once
// The supplier-return entry window of the tests: a fake of voucher::ServiciosAsientos that records
// what it was shown and answers as the case sets it, in use for the life of the object. The cost
// centres and the reconciliation guard go on to the one in use before it (ServiciosGrabacionFalsos
// fakes them).
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "support/ParteInstalada.h"
#include "voucher/form/servicios/ServiciosAsientos.h"

namespace qxtest {

class ServiciosAsientosFalso : public ParteInstalada<voucher::ServiciosAsientos> {
 public:
  // The window is left without saving the first `vecesSinGrabar` times, then it saves `sql`
  // under the note's key.
  void FrmAsientoNDPRoNCPE(voucher::AsientoNDPRoNCPE& datos) override {
    vistas.push_back(datos);
    if (vistas.size() > vecesSinGrabar) {
      datos.SqlTemp = sql;
      datos.Suc = suc;
      datos.Nro = QStringLiteral("@NNNNNN@");
      datos.Letra = letra;
    }
  }
  bool HayCuentasCC(const QStringList& lista) override { return siguiente.HayCuentasCC(lista); }
  QString SCriptCCosto(bool numerar, const QString& actual) override { return siguiente.SCriptCCosto(numerar, actual); }
  bool ValidaCuentasConc(const QStringList& lista, bool mensaje, bool opcion, int valor) override {
    return siguiente.ValidaCuentasConc(lista, mensaje, opcion, valor);
  }

  std::vector<voucher::AsientoNDPRoNCPE> vistas;
  std::size_t vecesSinGrabar = 0;
  QString sql = QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA) VALUES ('2011', 'NCPE', '0001', "
                               "'@NNNNNN@', 'X')");
  QString suc = QStringLiteral("0001");
  QString letra = QStringLiteral("X");
};

}  // namespace qxtest
