// Empty bodies of the payment side until its own files define it.
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace voucher {

// Signatures must match the class declaration exactly. A program may hold only one definition of
// each member, so a body leaves this list when a file linked with it defines the same one.
void FrmMvVentasTotales::CampoValidaPago(QLineEdit*, const QString&, QString&) {}
// Reports no duplicates and leaves the row argument as the caller set it, so AgregaCheque shows no
// message and empties no row.
bool FrmMvVentasTotales::PagoCpteMPDuplicado(const QString&, const QString&, std::int16_t&) { return false; }
void FrmMvVentasTotales::PagoCpteMPVaciaLinea(std::int16_t) {}
void FrmMvVentasTotales::MuestraVuelto() {}
void FrmMvVentasTotales::MediosPagoDefault() {}
void FrmMvVentasTotales::PintarImportes() {}
// The argument keeps the caller's value.
void FrmMvVentasTotales::ObtieneTotales(bool&) {}
void FrmMvVentasTotales::TextPropiedades(QLineEdit*, int) {}
void FrmMvVentasTotales::MsflexGridEdt(ui::FlexGrid&, QLineEdit*, int&) {}
void FrmMvVentasTotales::EditKeyCode(ui::FlexGrid&, QLineEdit*, int&, int) {}
void FrmMvVentasTotales::MsflexKey(ui::FlexGrid&, int&) {}
void FrmMvVentasTotales::MSFlexGrid2_EnterCell() {}
void FrmMvVentasTotales::MSFlexGrid2_LeaveCell() {}
void FrmMvVentasTotales::MSFlexGrid2_GotFocus() {}
void FrmMvVentasTotales::MSFlexGrid2_KeyDown(int&, int) {}
void FrmMvVentasTotales::MSFlexGrid2_KeyPress(int&) {}
void FrmMvVentasTotales::MSFlexGrid2_DblClick() {}
void FrmMvVentasTotales::txtEdit2_GotFocus() {}
void FrmMvVentasTotales::txtEdit2_LostFocus() {}
void FrmMvVentasTotales::txtEdit2_KeyDown(int&, int) {}
void FrmMvVentasTotales::txtEdit2_KeyPress(int&) {}
void FrmMvVentasTotales::AgregaCheque(const QString&, const QString&) {}
void FrmMvVentasTotales::CmdConsultar() {}
// Answers that no payment row was entered, whatever the grid holds.
bool FrmMvVentasTotales::CargoMediosDePago() { return false; }
void FrmMvVentasTotales::TxtAux1_GotFocus() {}
void FrmMvVentasTotales::TxtAux1_KeyDown(int&, int) {}
void FrmMvVentasTotales::TxtAux1_KeyPress(int&) {}
void FrmMvVentasTotales::TxtAux1_LostFocus() {}
void FrmMvVentasTotales::TxtAux2_GotFocus() {}
void FrmMvVentasTotales::TxtAux2_KeyPress(int&) {}
void FrmMvVentasTotales::TxtAux2_LostFocus() {}
void FrmMvVentasTotales::ImgMP_Click(int) {}
void FrmMvVentasTotales::LblCod_Click(int) {}
void FrmMvVentasTotales::LblMPDesc_Click(int) {}
void FrmMvVentasTotales::ImgMP_MouseMove(int) {}
// None of the reference arguments is written, so a caller gets back the values it passed in.
void FrmMvVentasTotales::VerCuotas(QString&, std::int16_t&, Money&, Money&, Money&, QString&, QString&, QString&) {}
bool FrmMvVentasTotales::ProcesarPagoPointFila(int&) { return false; }
QString FrmMvVentasTotales::ReferenciaCobroPoint() const { return QString(); }
// Gives the text "0", not an empty one, so a caller testing for emptiness sees a value.
QString FrmMvVentasTotales::IdComprobanteAbierto() const { return QStringLiteral("0"); }
// The one bool here that answers true; the other three answer false.
bool FrmMvVentasTotales::PuedeCancelarConCobros() { return true; }

}  // namespace voucher
