// The article editor as the loads use it: a line typed into row `fila` (the load port's
// IngresaArticulo) or into the editor from outside (the weighing window), and the small reads and
// writes of the window that VentanaComprobante names. The import of a text file's lines is voucher/load's
// (MotorCarga::ImportaTexto); the window's command runs it over its voucher.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

constexpr int kEnter = 13;

}  // namespace

bool PreguntasCargaVentana::IngresaArticulo(int fila, const QString& codigo, const QString& cantidad) {
  ui::FlexGrid* g = w_.MSFlexGrid2;
  g->SetRow(fila);
  g->SetCol(ColArticulos::Codigo);
  w_.MSFlexGrid2_DblClick();
  w_.txtEdit2->setText(codigo);
  w_.Comprobante.ErrorValidacion = false;
  int enter = kEnter;
  w_.TxtEdit2_KeyDown(enter, 0);
  if (w_.Comprobante.ErrorValidacion) return false;
  if (!cantidad.isNull()) IngresaCantidadArticulo(fila, cantidad);
  return true;
}

void PreguntasCargaVentana::IngresaCantidadArticulo(int fila, const QString& cantidad) {
  ui::FlexGrid* g = w_.MSFlexGrid2;
  // The code's Enter may have ended the line already (bar-code mode): the quantity goes to the
  // same row all the same.
  g->SetRow(fila);
  g->SetCol(ColArticulos::Cantidad);
  w_.MSFlexGrid2_DblClick();
  if (!w_.txtEdit2->isHidden()) {
    w_.txtEdit2->setText(cantidad);
    w_.Comprobante.ErrorValidacion = false;
    int enter = kEnter;
    w_.TxtEdit2_KeyDown(enter, 0);
  }
}

bool FrmMvVentas::TecleaEditorArticulos(const QString& dataField, const QString& texto) {
  MSFlexGrid2_DblClick();
  txtEdit2->setProperty("DataField", dataField);
  txtEdit2->setText(texto);
  Comprobante.ErrorValidacion = false;
  int enter = kEnter;
  TxtEdit2_KeyDown(enter, 0);
  return !Comprobante.ErrorValidacion;
}

void FrmMvVentas::LimpiaEditorArticulos() { txtEdit2->clear(); }

QString FrmMvVentas::TextoTipoComprobante() const { return CmbTC->currentText(); }

void FrmMvVentas::EligeTipoComprobante(const QString& texto) {
  const int i = CmbTC->findText(texto, Qt::MatchExactly);
  if (i >= 0 && i != CmbTC->currentIndex()) CmbTC->setCurrentIndex(i);
}

QString FrmMvVentas::EtiquetaOrigen() const { return lblTC->text(); }

void FrmMvVentas::PoneEtiquetaOrigen(const QString& texto) { lblTC->setText(texto); }

void FrmMvVentas::PoneLblTotal(const QString& texto) { LblTotal->setText(texto); }

void FrmMvVentas::importar() {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga(Cpte(), *preguntas).ImportaTexto();
}

}  // namespace voucher
