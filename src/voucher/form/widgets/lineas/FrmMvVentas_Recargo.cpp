// The card surcharge of the payment: a "Recargo" line of the other-concepts grid and the voucher
// totalled again through the totals dialog that is still open.
#include <QCheckBox>
#include <QLineEdit>

#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/FilaRecargo.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::AgregoRegargo(const vb::Currency& importe) {
  const QString cuenta = CuentaRecargo();
  session::EstadoConfiguracion& cfg = session::EstadoConfiguracion::Actual();
  QString razon, cuit, inicio, ingresos, condicionEmpresa, puntoVenta, domicilio;
  ModGlobal::DatosEmpresaUnidadNegocio(cfg.UnidadNegocioActual, razon, cuit, inicio, ingresos, condicionEmpresa, puntoVenta,
                                       domicilio);
  clsTotales& totales = Totales();
  // The business unit is handed to the totals object before the amount is checked, so it is set
  // even when no surcharge is added.
  totales.mUnegocio = cfg.UnidadNegocioActual;
  const QString condicionCliente = TextoCampo(QStringLiteral("CONDICIONIVA")).trimmed();
  // A zero or negative surcharge adds no line and does not total the voucher again.
  if (importe <= vb::Currency()) return;
  // The surcharge row must be in the grid before Totalizar is called, since that call receives the
  // same grid.
  AgregaFilaRecargo(*MSFlexGrid3, importe, cuenta, Inicio.RecargoTJTSinIVA, Inicio.AlicIvaGeneral);

  clsTotales::ArgumentosTotalizar a;
  // A missing check box counts as not exempt, here and in the two lines below.
  a.ExIvaServicios = ChkServiciosExentos && ChkServiciosExentos->isChecked();
  a.ExIvaArticulos = ChkInsumosExentos && ChkInsumosExentos->isChecked();
  a.ExIvaOtros = ChkOtrosExentos && ChkOtrosExentos->isChecked();
  a.MuestraFormTotales = true;
  a.Proveedor = QStringLiteral("NOENVIADO");
  a.SoloTotalizar = false;
  a.IDPercIB = TextoCampo(QStringLiteral("RETIBR_IDRetencion"));
  a.IdPercIVA = TextoCampo(QStringLiteral("RETIVA_IDRetencion"));
  a.Totalmanual = false;
  a.TcCtrol = FNTC();
  a.TotalizaTarjeta = true;
  totales.Totalizar(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, condicionCliente,
                    LetraEfectiva(ast::LetraComprobante(cfg.CondicionIvaEmpresa, condicionCliente)), a);
  // Totalizar runs first because the credit request is read from the totals object afterwards.
  // Without a request, the voucher's fields keep what they held.
  if (totales.esSolicitudCredito) {
    Comprobante.EsSolicitudCredito = true;
    Comprobante.CuotasSolicitudCredito = totales.scCuotas;
    Comprobante.ImporteSolicitudCredito = totales.scImporte;
  }
}

}  // namespace voucher
