// The quick entry bar FrmCB: three boxes over the article grid (code TxtAux1, quantity TxtAux2,
// price TxtAux3) for counter work, one line after the other without walking the grid's cells.
//
// Each confirmed box is validated by CampoValida as the code, quantity or price cell of the
// grid's last row (the box takes that column's editor properties and becomes CampoActual);
// the bar writes only the code cell (blanked when refused), the text of a manual line and the
// typed price, and CampoValida fills the rest. A finished line leaves a new empty last row and
// the focus in an empty code box, so that a scanner's code and Enter make one line.
//
// In ticket vouchers that confirm prices, an accepted typed price also goes into the header's
// price list (V_MA_PRECIOS, PRECIO4), by the voucher engine (voucher/engine/PreciosTicket.h).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/PreciosTicket.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/EntradaRapidaVentana.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_EntradaLineas.h"

namespace voucher {

namespace C = ::ColArticulos;

namespace {

constexpr int kEnter = 13;
constexpr ui::OleColor kBlanco = 0xFFFFFF;

bool EsLineaManual(const QString& codigo) {
  const QString c = vb::Trim(codigo);
  return c == QLatin1String("*") || c == QLatin1String("**") || c == QLatin1String("***");
}

// A scale label: 13 characters, or 14 beginning with "-".
bool EsEtiquetaBalanza(const QString& codigo) {
  const QString c = vb::Trim(codigo);
  return c.length() == 13 || (c.length() == 14 && c.startsWith(QLatin1Char('-')));
}

void Blanco(QLineEdit* caja) { lineas::PintaEditor(caja, kBlanco, 0); }

}  // namespace

// ---------------------------------------------------------------- shared steps

void EntradaRapidaVentana::FilaEntradaRapida(int Columna) {
  w.MSFlexGrid2->SetRow(w.MSFlexGrid2->Rows() - 1);
  w.MSFlexGrid2->SetCol(Columna);
}

void EntradaRapidaVentana::PreparaCajaRapida(QLineEdit* Caja, int Columna) {
  w.gCmnCpte().TextPropiedades(w.EditorDe(Caja), Columna);
  w.CampoActual = Caja;
}

void EntradaRapidaVentana::ValidaCajaRapida(QLineEdit* Caja) {
  // The bar's validations run their interactive steps (boxes, lookups): no loader is writing.
  w.Comprobante.CargandoLineas = false;
  w.CampoValida(Caja);
  w.Comprobante.CargandoLineas = false;
}

void EntradaRapidaVentana::TerminaLineaRapida() {
  ui::FlexGrid& g = *w.MSFlexGrid2;
  g.SetRows(g.Rows() + 1);
  g.SetRow(g.Rows() - 1);
  if (g.Height() > 0 && g.CellTop() + g.CellHeight() > g.Height()) g.SetTopRow(g.TopRow() + 1);
  w.TxtAux1->setFocus(Qt::OtherFocusReason);
  w.TxtAux1->clear();
  w.TxtAux2->clear();
}

// ---------------------------------------------------------------- code box

void FrmMvVentas::TxtAux1_GotFocus() {
  if (UtilTql1) {
    UtilTql1->SetConsultaEnabled(true);
    UtilTql1->SetGrabarEnabled(true);
  }
  const auto [fondo, letra] = lineas::ColoresFoco();
  lineas::PintaEditor(TxtAux1, fondo, letra);
  TxtAux1->setCursorPosition(0);
  TxtAux1->selectAll();
  Blanco(TxtAux2);
  Blanco(TxtAux3);
  entradaRapida_->FilaEntradaRapida(C::Codigo);
  entradaRapida_->PreparaCajaRapida(TxtAux1, C::Codigo);
}

void EntradaRapidaVentana::TxtAux1_KeyDown(int& KeyCode, int Shift) {
  (void)KeyCode;
  (void)Shift;
  data::IgnoraErrores([&] { PreparaCajaRapida(w.TxtAux1, C::Codigo); });
}

void EntradaRapidaVentana::TxtAux1_LostFocus() { Blanco(w.TxtAux1); }

void FrmMvVentas::TxtAux1_KeyPress(int& KeyAscii) {
  if (KeyAscii != kEnter) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  bool etiqueta = false;
  bool seguir = true;
  // Every step is tried on its own: a failing one is skipped and the next runs, as the counter
  // expects the bar to go on with the line.
  const auto paso = [&](const std::function<void()>& f) {
    if (seguir) data::IgnoraErrores(f);
  };
  paso([&] {
    entradaRapida_->FilaEntradaRapida(C::Codigo);
    if (!vb::Trim(g.TextMatrix(g.Row(), C::Codigo)).isEmpty()) {
      g.SetRows(g.Rows() + 1);
      entradaRapida_->FilaEntradaRapida(C::Codigo);
    }
  });
  paso([&] { entradaRapida_->PreparaCajaRapida(TxtAux1, C::Codigo); });
  paso([&] { etiqueta = EsEtiquetaBalanza(TxtAux1->text()); });
  paso([&] { entradaRapida_->ValidaCajaRapida(TxtAux1); });
  paso([&] {
    if (!Comprobante.ErrorValidacion) return;
    g.SetTextMatrix(g.Row(), C::Codigo, QString());
    TxtAux1->setFocus(Qt::OtherFocusReason);
    seguir = false;
  });
  paso([&] {
    if (!EsLineaManual(TxtAux1->text())) return;
    QString detalle = ui::Operador::Actual().InputBox(QStringLiteral("INGRESE EL DETALLE"), QStringLiteral("ARTICULO MANUAL"),
                                                      QString());
    if (detalle.isEmpty()) detalle = QStringLiteral("VSS");
    g.SetTextMatrix(g.Row(), C::Descripcion, detalle);
  });
  paso([&] {
    const QString descripcion = g.TextMatrix(g.Row(), C::Descripcion);
    lblDetalle->setText(descripcion);
    lblDetalle->repaint();
    LblDescAux->setText(descripcion);
    TxtAux3->setText(g.TextMatrix(g.Row(), C::Importe));
  });
  paso([&] {
    if (vb::Right(LblDescAux->text(), 16).compare(QStringLiteral(" INEXISTENTE ***"), Qt::CaseInsensitive) != 0) return;
    ui::Operador::Actual().MsgBox(LblDescAux->text(), ui::vbCritical, QStringLiteral("AVISO AL OPERADOR"));
    TxtAux1->setFocus(Qt::OtherFocusReason);
    Comprobante.ErrorValidacion = true;
    seguir = false;
  });
  paso([&] {
    if (vb::Trim(g.TextMatrix(g.Row(), C::AuxPesable)) != QLatin1String("-1") || etiqueta) return;
    TxtAux3->setFocus(Qt::OtherFocusReason);
    seguir = false;
  });
  paso([&] {
    int enter = kEnter;
    if (TxtAux2->text().isEmpty() && !TxtAux1->text().isEmpty()) {
      TxtAux2->setText(QStringLiteral("1"));
      TxtAux2_KeyPress(enter);
    } else if (!TxtAux2->text().isEmpty() && !TxtAux1->text().isEmpty()) {
      TxtAux2_KeyPress(enter);
    }
  });
  KeyAscii = 0;
}

// ---------------------------------------------------------------- quantity box

void FrmMvVentas::TxtAux2_GotFocus() {
  data::IgnoraErrores([&] {  // the colours and the focus of a box that goes away do not matter
    if (UtilTql1) UtilTql1->SetConsultaEnabled(false);
    const auto [fondo, letra] = lineas::ColoresFoco();
    lineas::PintaEditor(TxtAux2, fondo, letra);
    Blanco(TxtAux1);
    Blanco(TxtAux3);
    if (vb::Trim(TxtAux1->text()).isEmpty()) TxtAux1->setFocus(Qt::OtherFocusReason);
  });
}

void EntradaRapidaVentana::TxtAux2_LostFocus() {
  Blanco(w.TxtAux2);
  w.PicCalc->setVisible(false);
  w.Calculo().RefrescaTotalComprobante();
}

void FrmMvVentas::TxtAux2_KeyPress(int& KeyAscii) {
  if (KeyAscii != kEnter) return;
  bool seguir = true;
  // As the code box: a failing step is skipped and the next runs.
  const auto paso = [&](const std::function<void()>& f) {
    if (seguir) data::IgnoraErrores(f);
  };
  paso([&] {
    if (!TxtAux1->text().isEmpty()) return;
    TxtAux1->setFocus(Qt::OtherFocusReason);
    seguir = false;
  });
  paso([&] {
    entradaRapida_->FilaEntradaRapida(C::Cantidad);
    entradaRapida_->PreparaCajaRapida(TxtAux2, C::Cantidad);
  });
  paso([&] { entradaRapida_->ValidaCajaRapida(TxtAux2); });
  paso([&] {
    if (!Comprobante.ErrorValidacion) return;
    if (!Inicio.HabilitaGrillaTPV) TxtAux1->setFocus(Qt::OtherFocusReason);
    seguir = false;
  });
  paso([&] {
    if (util::TextoAImporte(TxtAux3->text()) != vb::Currency()) {
      if (Inicio.ConfirmaPrecio) {
        TxtAux3->setFocus(Qt::OtherFocusReason);
      } else {
        entradaRapida_->TerminaLineaRapida();
      }
      return;
    }
    lineas::AvisaFaltaPrecio(TxtAux1->text(), Inicio.CodPidePrecio);
    TxtAux3->setFocus(Qt::OtherFocusReason);
  });
  KeyAscii = 0;
}

// ---------------------------------------------------------------- price box

void FrmMvVentas::TxtAux3_GotFocus() {
  if (UtilTql1) UtilTql1->SetConsultaEnabled(false);
  const auto [fondo, letra] = lineas::ColoresFoco();
  lineas::PintaEditor(TxtAux3, fondo, letra);
  TxtAux3->setCursorPosition(0);
  TxtAux3->selectAll();
  Blanco(TxtAux1);
  Blanco(TxtAux2);
  if (vb::Trim(TxtAux1->text()).isEmpty()) TxtAux1->setFocus(Qt::OtherFocusReason);
}

void EntradaRapidaVentana::TxtAux3_KeyPress(int& KeyAscii) {
  if (KeyAscii != kEnter) return;
  KeyAscii = 0;
  ui::FlexGrid& g = *w.MSFlexGrid2;
  bool listaTicket = false;
  vb::Currency precio;
  // The price box's failures go to the common error routine: the operator retries the step,
  // skips it or leaves the line as it is.
  data::CorrerPasos(
      {[&] {
         FilaEntradaRapida(C::Importe);
         PreparaCajaRapida(w.TxtAux3, C::Importe);
         return true;
       },
       [&] {
         precio = util::TextoAImporte(w.TxtAux3->text());
         if (precio > vb::Currency() && vb::Trim(w.TxtAux3->text()).length() < 13) {
           g.SetTextMatrix(g.Row(), C::Importe, w.TxtAux3->text());
           listaTicket = w.FNTC() == QLatin1String("TK") && w.Inicio.ConfirmaPrecio &&
                         vb::Trim(g.TextMatrix(g.Row(), C::AuxPesable)) != QLatin1String("-1");
         }
         return true;
       },
       [&] {
         ValidaCajaRapida(w.TxtAux3);
         return true;
       },
       [&] {
         if (w.Comprobante.ErrorValidacion) return false;
         // The list takes only a price the line's validation accepted.
         if (listaTicket) ActualizaPrecioTicket(g.TextMatrix(g.Row(), C::Codigo), precio);
         return true;
       },
       [&] {
         TerminaLineaRapida();
         return true;
       }},
      ManejadorDb(QStringLiteral("TxtAux3_KeyPress"), false));
}

void EntradaRapidaVentana::ActualizaPrecioTicket(const QString& Codigo, const vb::Currency& Precio) {
  precios::ActualizaPrecioTicket(ModGlobal::Estado().DbDllPrincipal(), Codigo, w.TextoCampo(QStringLiteral("IDLISTA")),
                                 Precio);
}

}  // namespace voucher
