#pragma once
// What the voucher save asks of the pending-voucher selection: the filter dialog that asks for
// the voucher an electronic note applies to. The selection installs its own at start-up; tests
// install fakes. The built-in one gives no applied voucher.
#include <QString>

namespace voucher {

class ServiciosPendientes {
 public:
  virtual ~ServiciosPendientes() = default;
  // FrmFiltroOCPend asked for the voucher an electronic note applies to; empty texts when the
  // operator gave none.
  virtual void PideComprobanteAplicado(bool EsExportacion, QString& Sucursal, QString& Numero, QString& Letra,
                                       QString& TC);

  static ServiciosPendientes& Actual();
  static ServiciosPendientes* Instalar(ServiciosPendientes* servicios);
};

}  // namespace voucher
