#include "einvoice/widgets/DatosExportacionVentana.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <memory>

#include "einvoice/widgets/frmDatosExportacion.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"

namespace einvoice {

bool DatosExportacionVentana::Pide(QObject* dueno, ModFacturacionElectronica::DatosExportacionFE& datos) {
  // One window per owner, hidden between showings: its lists keep their choices. Without an
  // owner the window lives for this showing only.
  std::unique_ptr<frmDatosExportacion> propia;
  frmDatosExportacion* w = dueno ? dueno->findChild<frmDatosExportacion*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!w) {
    QWidget* padre = qobject_cast<QWidget*>(dueno);
    if (padre) {
      w = new frmDatosExportacion(padre);
    } else {
      propia = std::make_unique<frmDatosExportacion>();
      w = propia.get();
    }
  }
  // The three lists lead the tab order (export type, country, INCOTERMS, as the window keeps
  // it); the three boxes start empty.
  w->cmbTipoExportacion->setFocus();
  w->txtCuitPaisDestino->clear();
  w->txtIdImpositivo->clear();
  w->TXTFIELDS[0]->clear();
  w->pAceptar = false;
  ui::Operador::Actual().ShowModal(w, QStringLiteral("frmDatosExportacion"));
  if (w->isVisible()) w->hide();
  if (!w->pAceptar) return false;
  datos.incoterm = w->pIncoterms;
  datos.paisDestino = util::TextoAImporte(w->pPaisDestino);
  datos.tipoExportacion = util::TextoAImporte(w->pTipoExportacion);
  datos.cuitPaisCliente = w->pCuitPaisDestino;
  datos.idImpositivo = w->pIdImpositivo;
  datos.nombrePaisDestino = w->pNombrePais;
  datos.nombreTipoExportacion = w->pNombreTipoExportacion;
  datos.fechaPagoExportacion = w->pFechaPago;
  return true;
}

}  // namespace einvoice
