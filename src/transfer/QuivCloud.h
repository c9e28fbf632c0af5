#pragma once
// The cloud module of a chain's shop: its cloud account settings (CargaDatosNube, kept in the
// installation's store under group "VPS"), its replenishment order type "NP"
// (CreaTipoNotaPedido), and the copy of a saved order into the chain's head-office base
// (TransmiteComprobante): the header, its article lines and the units they use that the head
// office lacks, all in one transaction there, so that a refusal or a lost connection leaves
// nothing of the order at head office.
//
// The head-office login is an installation setting (UsuarioCentral, ClaveCentral), never shown or
// logged. The account data of the suite's central service come from a provider (ProveedorNube);
// the built-in one has none, and the settings then stay as they are.
#include <QString>

namespace QuivCloud {

// The account data of a cloud account key at the suite's central service.
struct DatosCuenta {
  QString idCliente;
  QString servidorFtp;
  QString usuarioFtp;
  QString claveFtp;
};

class ProveedorNube {
 public:
  virtual ~ProveedorNube();
  // The account's data; false when none could be had (the built-in one: always).
  virtual bool DatosCuentaNube(const QString& licencia, DatosCuenta& datos);

  static ProveedorNube& Actual();
  // Installs `proveedor` (nullptr: the built-in one) and returns the one before.
  static ProveedorNube* Instalar(ProveedorNube* proveedor);
};

void CargaDatosNube();
bool CreaTipoNotaPedido();
// True when the order arrived at head office; HuboError true when the head office refused it or
// was lost in the middle (the operator has been told), never set to false.
bool TransmiteComprobante(const QString& TC, const QString& IdComprobante, bool& HuboError);

}  // namespace QuivCloud
