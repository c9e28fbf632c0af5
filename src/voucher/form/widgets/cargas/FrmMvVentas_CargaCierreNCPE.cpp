// FrmMvVentas: an other-concept line's amount before VAT checked as if typed into its cell, the
// window's answer to PreguntasCarga::IngresaImporteConcepto (the pending supplier credit note
// made the debit note's lines is voucher/load's, MotorCarga, CargaCierre.cpp) and a step of the
// special loaders.
#include <QLineEdit>

#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"

namespace voucher {

void PreguntasCargaVentana::IngresaImporteConcepto(const QString& importe) {
  w_.txtEdit3->setText(importe);
  w_.EditorDe(w_.txtEdit3).SetDataField(QStringLiteral("OCImporteSinIva"));
  w_.EditorDe(w_.txtEdit3).SetTag(QString());
  w_.CampoActual = w_.txtEdit3;
  w_.CampoValida(w_.txtEdit3);
  w_.CampoActual = nullptr;
}

}  // namespace voucher
