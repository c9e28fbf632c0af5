#pragma once
// What the voucher save asks of the pending-voucher selection: the counter delivery's stock
// movement and the filter dialog that asks for the voucher an electronic note applies to. The
// selection installs its own at start-up; tests install fakes. The built-in one writes nothing
// and gives no applied voucher.
#include <QString>
#include <QStringList>

namespace voucher {

struct DatosComprobante;

class ServiciosPendientes {
 public:
  virtual ~ServiciosPendientes() = default;
  // FrmMvVentas.ActualizaEntregaMostrador: the stock movement of what the customer took away at
  // the counter (the article grid's "Entregado" column) of a sale whose goods stay for the
  // delivery run, appended to the list so that it goes with the voucher's own transaction.
  virtual void ActualizaEntregaMostrador(DatosComprobante& datos, QStringList& ListaDeSentencias);
  // FrmFiltroOCPend asked for the voucher an electronic note applies to; empty texts when the
  // operator gave none.
  virtual void PideComprobanteAplicado(bool EsExportacion, QString& Sucursal, QString& Numero, QString& Letra,
                                       QString& TC);

  static ServiciosPendientes& Actual();
  static ServiciosPendientes* Instalar(ServiciosPendientes* servicios);
};

}  // namespace voucher
