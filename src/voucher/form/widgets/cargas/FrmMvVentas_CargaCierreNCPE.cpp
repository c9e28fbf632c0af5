// FrmMvVentas: an other-concept line's amount before VAT checked as if typed into its cell, the
// window's answer to PreguntasCarga::ValidaImporteOtroConcepto (the pending supplier credit note
// made the debit note's lines is voucher/load's, MotorCarga, CargaCierre.cpp) and a step of the
// special loaders.
#include <QLineEdit>

#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::ValidaImporteOtroConcepto(const QString& importe) {
  txtEdit3->setText(importe);
  EditorDe(txtEdit3).SetDataField(QStringLiteral("OCImporteSinIva"));
  EditorDe(txtEdit3).SetTag(QString());
  CampoActual = txtEdit3;
  CampoValida(txtEdit3);
  CampoActual = nullptr;
}

}  // namespace voucher
