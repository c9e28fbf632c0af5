// The totals boxes: focus entry and leave, keys, leave check and caption emphasis (Resalta).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/widgets/ColoresQt.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_Interno.h"

namespace voucher {

using namespace dlgtotales;

namespace {

// The greying helper runs last because setting the palette replaces the text colour.
void ColoresCaja(QLineEdit* caja, const QColor& fondo, const QColor& texto) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, texto);
  caja->setPalette(p);
  TextoGrisSiDeshabilitada(caja);
}

}  // namespace

void FrmMvVentasTotales::TxtFields_GotFocus(int Index) {
  QLineEdit* caja = TxtFields[static_cast<size_t>(Index)];
  // Not reset when the box loses the focus, so CmdAceptar_Click can still tell that ImpDescuento
  // was the last box entered and check it.
  IndiceCampoActivo = static_cast<std::int16_t>(Index);
  const session::EstadoConfiguracion& c = session::EstadoConfiguracion::Actual();
  ColoresCaja(caja, ui::ColorQt(ui::OleColor(static_cast<std::uint32_t>(c.ColorFondo))),
              ui::ColorQt(ui::OleColor(static_cast<std::uint32_t>(c.ColorTexto))));
  util::EntraFoco(caja, true);
  Resalta(static_cast<std::int16_t>(Index), true);
}

void FrmMvVentasTotales::TxtFields_KeyPress(int Index, int& KeyAscii) {
  util::FiltraTecla(TxtFields[static_cast<size_t>(Index)], KeyAscii);
}

void FrmMvVentasTotales::TxtFields_KeyDown(int Index, int& KeyCode, int Shift) {
  (void)Shift;
  // Other keys leave without any check or change of focus.
  if (!util::EsTeclaAvance(KeyCode)) return;
  QLineEdit* caja = TxtFields[static_cast<size_t>(Index)];
  const int percepIb = IndiceDe(QStringLiteral("PercepIb"));
  const int total = IndiceDe(QStringLiteral("TOTAL"));
  QLineEdit* cajaTotal = TxtFields[static_cast<size_t>(total)];
  CampoValida(caja);
  // After a failed check the focus stays where it is, so the value can be corrected.
  if (!ErrorValidacion) {
    if (Index == percepIb && !caja->isReadOnly()) {
      cajaTotal->setFocus();
    } else if (Index == total) {
      CmdAceptar->setFocus();
    } else {
      util::AvanzaFoco(caja, KeyCode);
    }
  }
  // A total typed by hand gives the amount taxed before VAT.
  if (Index == total && !cajaTotal->isReadOnly()) {
    // Works backwards from the total: 121 with a VAT of 21 and the other listed boxes at zero
    // gives 100 taxed. When the deductions exceed the total, the result is held at zero.
    Money v = ImporteDe(cajaTotal);
    for (const char* df : {"PercepIb", "PercepIva", "ImpuestoInt", "ImpIva3", "ImpIva2", "ImpIvaRec", "ImporteIva",
                           "NetoNoGravado"}) {
      v -= ImporteDe(Campo(QString::fromLatin1(df)));
    }
    if (v < Money()) v = Money();
    Campo(QStringLiteral("NetoGravado"))->setText(Formateado(TextoDinero(v)));
  }
}

void FrmMvVentasTotales::TxtFields_Validate(int Index, bool& Cancel) {
  // The leave is never refused: a failed check has shown its message.
  CampoValida(TxtFields[static_cast<size_t>(Index)]);
  Cancel = false;
}

void FrmMvVentasTotales::TxtFields_LostFocus(int Index) {
  QLineEdit* caja = TxtFields[static_cast<size_t>(Index)];
  bool resumen = false;
  // The summary boxes go back to pale yellow and the others to white. The colours are fixed here
  // because the previous ones are not stored on entry.
  for (const char* df : {"SubServicios", "SubArticulos", "SubOtrosConceptos", "total"}) {
    if (Index == IndiceDe(QString::fromLatin1(df))) resumen = true;
  }
  ColoresCaja(caja, resumen ? QColor(255, 255, 192) : QColor(255, 255, 255), Qt::black);
  Resalta(static_cast<std::int16_t>(Index), false);
}

// Runs on both entry and leave, and does more than mark the caption: it also takes typed amounts
// into the fields and may recalculate the totals. While Aceptando is set it does nothing, so focus
// changes during an accept leave the amounts alone.
void FrmMvVentasTotales::Resalta(std::int16_t lIndex, bool Resaltado) {
  // 1.
  if (Aceptando) return;
  // 2. The caption of the box's row.
  QLabel* caption = nullptr;
  // The numbers are positions in TxtFields, so reordering the boxes means changing them here and
  // in the steps below. An index without a case returns at once and never reaches the amount
  // pickups.
  switch (lIndex) {
    case 0: caption = lblTotales[0]; break;
    case 4: caption = lblTotales[3]; break;
    case 6: caption = lblTotales[4]; break;
    case 7: caption = lblTotales[5]; break;
    case 8: caption = lblTotales[6]; break;
    case 9: caption = lblTotales[7]; break;
    case 10: caption = lblTotales[8]; break;
    case 11: caption = lblTotales[9]; break;
    case 13: caption = lblTotales[1]; break;
    case 14: case 29: case 32: caption = lbldescServicios; break;
    case 15: case 30: case 33: caption = lbldescArticulos; break;
    case 16: case 31: case 34: caption = LblOtrosConceptos; break;
    case 28: caption = lblTotales[21]; break;
    case 36: caption = lblTotales[2]; break;
    default: return;
  }
  QFont f = caption->font();
  f.setBold(Resaltado);
  caption->setFont(f);
  QPalette p = caption->palette();
  p.setColor(QPalette::WindowText, Resaltado ? QColor(0, 0, 255) : QColor(0, 0, 0));
  caption->setPalette(p);
  // 3. Purchase pickup of the amounts before VAT.
  if (pEsProveedores && lIndex == 10) {
    pNetoGravado = ImporteDe(TxtFields[10]);
    // The base is updated too, because the cascaded discounts in CalcularTotales restart from it
    // and would otherwise drop the typed amount.
    NetoGravadoBase = pNetoGravado;
  } else if (pEsProveedores && lIndex == 11) {
    pNetoNoGravado = ImporteDe(TxtFields[11]);
    NetoNoGravadoBase = pNetoNoGravado;
  }
  // 4. A total typed by hand takes the section rows again.
  const bool seccion = lIndex == 14 || lIndex == 15 || lIndex == 16 || (lIndex >= 29 && lIndex <= 34);
  // The section rows are read back only when the total is entered by hand; for other vouchers the
  // work ends with the caption and the purchase pickup.
  if (!pTotalManual || !seccion) return;
  auto caja = [&](const char* df) { return Campo(QString::fromLatin1(df)); };
  // The backward calculation in TxtFields_KeyDown runs only while this box is editable.
  caja("total")->setReadOnly(false);
  pDescuento1 = ImporteDe(caja("PorcentDescuento1")).ToDouble();
  pDescuento2 = ImporteDe(caja("PorcentDescuento2")).ToDouble();
  pDescuento3 = ImporteDe(caja("PorcentDescuento3")).ToDouble();
  BaseDtoServicios = ImporteDe(caja("SubServicios"));
  BaseDtoArticulos = ImporteDe(caja("SubArticulos"));
  BaseDtoOtrosConceptos = ImporteDe(caja("SubOtrosConceptos"));
  pParcial = BaseDtoServicios + BaseDtoArticulos + BaseDtoOtrosConceptos;
  // CalcularTotales begins its section discounts by copying ParcialBase into pParcial, so the new
  // sum has to be stored here as well. Sections of 100, 50 and 25 give 175.
  ParcialBase = pParcial;
  caja("parcial")->setText(TextoDinero(pParcial));
  // The whole sum of the sections is taken as taxed.
  pNetoGravado = pParcial;
  caja("NetoGravado")->setText(TextoDinero(pNetoGravado));
  // With ReCalcularNeto false the taxed amount just set is shown as it is. The VAT is still worked
  // out again for sales without differential rates, because pTotalManual raises the recalculation
  // flags.
  CalcularTotales(false, false);
}

}  // namespace voucher
