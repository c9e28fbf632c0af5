// FrmMvVentas's part FasesGrabar: the save command's delivery data (the delivery-data dialog's
// defaults from the voucher, the customer's carrier and zone, the driver of the delivery module's
// notes).
#include <QCheckBox>

#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosReparto.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"

namespace voucher {

bool FasesGrabar::HayArticulos() {
  if (w.MSFlexGrid2 == nullptr) return false;
  for (int fila = 1; fila < w.MSFlexGrid2->Rows(); ++fila) {
    if (!vb::Trim(w.MSFlexGrid2->TextMatrix(fila, 0)).isEmpty()) return true;
  }
  return false;
}

PasoGrabar FasesGrabar::GrabarDatosReparto() {
  const bool reparto = w.ChkReparto->isVisibleTo(&w) && w.ChkReparto->isChecked() && !w.Entrega.RemitoEnReparto;
  if (!(((reparto || w.Inicio.PideLugarEntrega) && HayArticulos()) || w.Comprobante.EsRemitoTransporte)) {
    return PasoGrabar::Sigue;
  }
  data::DB_Dll& db = Db();
  ServiciosReparto& dialogo = ServiciosReparto::Actual();
  CajasReparto cajas = dialogo.Cajas();
  const auto vacia = [&cajas](int indice) { return vb::Trim(cajas[indice]).isEmpty(); };
  const QString fecha = w.TextoCampo(QStringLiteral("fecha"));
  const auto zonaCliente = [&] {
    return util::TextoCampo(db.DatosTabla(QStringLiteral("MA_CUENTASADIC"),
                                          vb::Trim(w.TextoCampo(QStringLiteral("CUENTA"))), QStringLiteral("ZONA"),
                                          QStringLiteral("Codigo"), vb::Variant(8), QString(), true));
  };

  // 1. The defaults: the carrier's name and address when the customer's main account is a
  // supplier; otherwise the voucher's own data, only into the boxes still empty.
  bool transportista = false;
  const QString cuentaTransporte = vb::Trim(w.Cabecera.CuentaPrincipal);
  if (!cuentaTransporte.isEmpty()) {
    ado::Recordset rs;
    transportista = db.ExisteEnTabla(QStringLiteral("VT_PROVEEDORES"), cuentaTransporte, QStringLiteral("CODIGO"), &rs,
                                     vb::Variant(8), QString(), true);
    if (transportista) {
      const auto campo = [&rs](const char* nombre) {
        return util::TextoCampo(util::ValorCampo(rs.Fields(QString::fromLatin1(nombre))));
      };
      if (vacia(kRepartoFechaEntrega)) cajas[kRepartoFechaEntrega] = fecha;
      cajas[kRepartoLugar1] = campo("razon_social");
      cajas[kRepartoLugar2] = vb::Left(vb::Trim(campo("Calle")) + QStringLiteral(" ") + vb::Trim(campo("Numero")) +
                                           QStringLiteral("  ") + vb::Trim(campo("Localidad")),
                                       100);
      cajas[kRepartoZona] = zonaCliente();
    }
    db.CierraRecordset(rs);
  }
  if (!transportista) {
    if (vacia(kRepartoChofer)) cajas[kRepartoChofer] = vb::Trim(w.Entrega.ChoferEntrega);
    if (vacia(kRepartoFechaEntrega)) cajas[kRepartoFechaEntrega] = fecha;
    if (vacia(kRepartoLugar1)) cajas[kRepartoLugar1] = vb::Mid(w.Cabecera.LugarEntrega, 1, 100);
    if (vacia(kRepartoLugar2)) cajas[kRepartoLugar2] = vb::Mid(w.Cabecera.LugarEntrega, 101, 100);
    if (vacia(kRepartoZona)) cajas[kRepartoZona] = zonaCliente();
  }
  // 2.-3. Trimmed; the delivery module's default driver.
  for (QString& caja : cajas) caja = vb::Trim(caja);
  if (w.Inicio.EsRemitosReparto && vacia(kRepartoChofer))
    cajas[kRepartoChofer] = vb::Trim(Cfg(QStringLiteral("ChoferRepartoDefault")));

  // 4. The dialog, unless the defaults are taken as they are.
  if (!CfgSi(QStringLiteral("IncluirEnRepartoNoPideChofer")) && !dialogo.Mostrar(cajas)) {
    dialogo.Descarga();
    return SaleDesbloqueado();
  }
  // 5.-6. The driver (a code the voucher can store); the delivery module's notes need one, which
  // becomes its default.
  if (const QString largo = ChoferDemasiadoLargo(cajas[kRepartoChofer]); !largo.isEmpty()) {
    dialogo.Descarga();
    ui::Operador::Actual().MsgBox(largo, ui::vbInformation, QStringLiteral("Aviso al operador"));
    return SaleDesbloqueado();
  }
  w.Entrega.ChoferEntrega = cajas[kRepartoChofer];
  if (w.Inicio.EsRemitosReparto) {
    const QString chofer = vb::Trim(w.Entrega.ChoferEntrega);
    if (chofer.isEmpty()) {
      dialogo.Descarga();
      ui::Operador::Actual().MsgBox(QStringLiteral("DEBE INFORMAR EL CODIGO DE CHOFER"), ui::vbInformation,
                                    QStringLiteral("Aviso al operador"));
      return SaleDesbloqueado();
    }
    ModGlobal::GrabaCfg(QStringLiteral("ChoferRepartoDefault"), vb::Variant(chofer));
  }
  // 7.-8. Date, place (two lines of 100 characters) and zone for the header row and the trip.
  w.Entrega.FechaEntrega = cajas[kRepartoFechaEntrega];
  w.Cabecera.LugarEntrega = util::TextoAncho(cajas[kRepartoLugar1], 100) + util::TextoAncho(cajas[kRepartoLugar2], 100);
  w.Comprobante.ZonaCliente = vb::Variant(vb::Trim(cajas[kRepartoZona]));
  dialogo.Descarga();
  return PasoGrabar::Sigue;
}

}  // namespace voucher
