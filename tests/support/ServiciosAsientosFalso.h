#pragma once
// The supplier-return entry window and the cost-centre distribution of the tests: a fake of
// voucher::ServiciosAsientos that records what it was shown and answers as the case sets it, in
// use for the life of the object.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "voucher/form/ServiciosAsientos.h"

namespace qxtest {

class ServiciosAsientosFalso : public voucher::ServiciosAsientos {
 public:
  ServiciosAsientosFalso() { antes_ = voucher::ServiciosAsientos::Instalar(this); }
  ~ServiciosAsientosFalso() override { voucher::ServiciosAsientos::Instalar(antes_); }
  ServiciosAsientosFalso(const ServiciosAsientosFalso&) = delete;
  ServiciosAsientosFalso& operator=(const ServiciosAsientosFalso&) = delete;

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
  bool HayCuentasCC(const QStringList& lista) override {
    listasCC.push_back(lista);
    return hayCuentasCC;
  }
  QString SCriptCCosto(bool, const QString&) override { return scriptCC; }

  std::vector<voucher::AsientoNDPRoNCPE> vistas;
  std::size_t vecesSinGrabar = 0;
  QString sql = QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA) VALUES ('2011', 'NCPE', '0001', "
                               "'@NNNNNN@', 'X')");
  QString suc = QStringLiteral("0001");
  QString letra = QStringLiteral("X");
  std::vector<QStringList> listasCC;
  bool hayCuentasCC = false;
  QString scriptCC;

 private:
  voucher::ServiciosAsientos* antes_ = nullptr;
};

}  // namespace qxtest
