// CancelacionVentana: the close and cancel commands of the side bar (CERRAR, CANCELAR): the cancel
// lock and its password dialog, the close step and the cancel step.
#include <QLabel>
#include <QLineEdit>

#include "common/forms/widgets/MsgBoxTemporal.h"
#include "controls/widgets/UtilTql.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/comandos/CancelacionVentana.h"

namespace voucher {

PasoGrabar CancelacionVentana::CandadoCancelar() {
  // The cancel password guards invoices, notes and tickets that carry an amount.
  const QString clave = w.Comprobante.ClaveCancelarTPV.trimmed();
  if (clave.isEmpty()) return PasoGrabar::Sigue;
  if (w.Totales().mTotal == vb::Currency()) return PasoGrabar::Sigue;
  if (!vb::IgualAAlgunoSinEspacios(w.FNTC(), {"FP", "FC", "ND", "NC", "TK", "TKFC"})) return PasoGrabar::Sigue;
  forms::FrmInputContrasenia dialogo(&w);
  dialogo.ImgCandado->setVisible(true);
  dialogo.txtfields->clear();
  ui::Operador::Actual().ShowModal(&dialogo, QStringLiteral("FrmInputContrasenia"));
  if (!dialogo.iAcepto) return PasoGrabar::Sale;
  if (dialogo.txtfields->text().trimmed().compare(clave, Qt::CaseInsensitive) != 0) {
    ui::Operador::Actual().MsgBox(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"), ui::vbCritical,
                                  QStringLiteral("ATENCION"));
    return PasoGrabar::Cierre;
  }
  return PasoGrabar::Posterior;
}

void CancelacionVentana::PasoCerrar() {
  // An unsaved voucher is archived without a reason (only a saved one carries its key).
  const auto archiva = [&] { ServiciosAutoguardado::Actual().ArchivaAutosave(QString()); };
  if (w.Inicio.AbiertoConComprobante && !ModGlobal::Estado().pAUTOCptes) {
    w.Inicio.pAceptar = false;
    w.Inicio.pCancelar = true;
  }
  archiva();
  // Asked by the close query itself, the window is closing already.
  if (!w.cerrando_) w.close();
}

void CancelacionVentana::PasoCancelar() {
  // An unsaved voucher is archived without a reason (only a saved one carries its key).
  const auto archiva = [&] { ServiciosAutoguardado::Actual().ArchivaAutosave(QString()); };
  if (w.Inicio.AbiertoConComprobante) {
    w.Inicio.pAceptar = false;
    w.Inicio.pCancelar = true;
    archiva();
    if (!w.cerrando_) w.close();
    return;
  }
  ModGlobal::RegistraAccionCpte(QString(), QString(), vb::CStr(vb::Variant(w.Totales().mTotal)) + QStringLiteral(" cancelacion "),
                                false, false);
  archiva();
  w.Inicializa();
  w.AbrirRecordset(w.Inicio.TablaCpte);
  w.DetalleAplicacion();
  if (!w.TextoCampo(QStringLiteral("Cuenta")).trimmed().isEmpty() && w.Comprobante.EsModoTrabajoTPV) {
    w.BuscaCpteDefault();
    w.DetalleAplicacion();
    if (w.TXTFIELDS[0]) w.TXTFIELDS[0]->setFocus();
    w.CampoValida(w.TXTFIELDS[0]);
    w.CampoValida(w.TXTFIELDS[1]);
    if (w.TxtAux1) w.TxtAux1->setFocus();
    w.UtilTql1->SetCancelarEnabled(false);
    w.UtilTql1->SetCerrarEnabled(true);
  }
}

}  // namespace voucher
