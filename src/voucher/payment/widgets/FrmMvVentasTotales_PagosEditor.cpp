// The payment grid editor: the text box txtEdit2 laid over the current cell of MSFlexGrid2, the
// properties each column gives it, the keys of the grid and of the editor.
#include <QLineEdit>
#include <QPalette>

#include "data/DB_Dll.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_PagosComun.h"

namespace voucher {

using namespace pagos;

namespace {

// The grid editor's routines report their errors under their own names; error 5 is skipped.
void PasoEditor(const QString& rutina, bool salta5, const std::function<void()>& paso) {
  // Retry runs the whole step again from its start, so a step must tolerate being repeated after
  // part of its work is done. Ignore returns as if the step had ended, and other answers rethrow
  // the original exception.
  for (;;) {
    try {
      paso();
      return;
    } catch (const std::exception& e) {
      const data::ErrorCapturado err = data::ErrorCapturado::De(e);
      // Callers passing salta5 drop error 5 silently and the rest of their step is not run;
      // MsflexKey passes false, so there it is reported.
      if (salta5 && err.numero == 5) return;
      const short r = Db().TratamientoErrores(err.Lib(), data::kBotonesError, rutina);
      if (r == ui::vbRetry) continue;
      if (r == ui::vbIgnore) return;
      throw;
    }
  }
}

void Colores(QLineEdit* e, ui::OleColor fondo, ui::OleColor texto) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, ui::ColorQt(fondo));
  p.setColor(QPalette::Text, ui::ColorQt(texto));
  e->setPalette(p);
}

}  // namespace

// Gives the editor the identity of a column. The Tag decides which lookup CmdConsultar opens and
// the DataField tells txtEdit2_KeyDown which cell was edited, so this has to run again whenever
// the current column changes. Boxes with other names are left alone.
void FrmMvVentasTotales::TextPropiedades(QLineEdit* Texto, int Columna) {
  if (!Texto) return;
  const QString nombre = Texto->objectName().trimmed();
  if (!vb::IgualSinEspacios(nombre, QStringLiteral("TxtEdit2")) && !vb::IgualSinEspacios(nombre, QStringLiteral("TXTAUX1")) &&
      !vb::IgualSinEspacios(nombre, QStringLiteral("TXTAUX2"))) {
    return;
  }
  // Columns without a case, such as 3, end with an empty DataField and Tag, which clears what the
  // previous column left.
  QString dataField;
  QString tag;
  int largo = 0;
  switch (Columna) {
    case 0: dataField = QStringLiteral("MP_Cuenta"); largo = 4; break;
    case 1: dataField = QStringLiteral("MP_Descripcion"); break;
    case 2: dataField = QStringLiteral("MP_Banco"); largo = 4; tag = QStringLiteral("V_TA_BANCOS"); break;
    case 4: dataField = QStringLiteral("MP_Serie"); largo = 8; tag = QStringLiteral("Serie"); break;
    case 5: dataField = QStringLiteral("MP_Comprobante"); break;
    case 6: dataField = QStringLiteral("MP_Vencimiento"); largo = 10; tag = QStringLiteral("FECHA"); break;
    case 7: dataField = QStringLiteral("MP_Importe"); break;
    case 8: dataField = QStringLiteral("MP_CLEARING"); break;
    default: break;
  }
  Texto->setProperty("DataField", dataField);
  Texto->setProperty("Tag", tag);
  // 0 stands for a column without its own limit and restores the QLineEdit default of 32767. A
  // shorter limit also cuts text already in the box.
  Texto->setMaxLength(largo > 0 ? largo : 32767);
}

// Opens the editor over the current cell if the row's account allows that column, and otherwise
// returns with the editor as it was. Columns are barred by account type, and the rules differ
// between suppliers and the rest.
void FrmMvVentasTotales::MsflexGridEdt(ui::FlexGrid& grilla, QLineEdit* editor, int& KeyAscii) {
  PasoEditor(QStringLiteral("MSFLEXGRIDEDT"), true, [&] {
    const int fila = grilla.Row();
    const int col = grilla.Col();
    const QString codigo = grilla.TextMatrix(fila, MP::Cpte).trimmed();
    const bool simple = EsEfectivoRetencion(codigo) || EsTarjeta(codigo);
    // A Moneda of 2 or more counts as foreign: in column 7 the editor does not open and the cursor
    // goes on to the next row.
    const bool extranjera = util::TextoANumero(grilla.TextMatrix(fila, MP::Moneda)) > 1;
    // On the last row the grid grows first: with 5 rows and the cursor on row 4, it becomes 6 rows
    // and the cursor lands on row 5, column 0.
    const auto siguienteFila = [&] {
      if (grilla.Row() < grilla.Rows() - 1) {
        grilla.MoverA(grilla.Row() + 1, 0);
      } else {
        grilla.SetRows(grilla.Rows() + 1);
        grilla.MoverA(grilla.Rows() - 1, 0);
      }
    };
    // The columns for bank, series, number, due date and clearing, which cash, withholding and
    // card rows do not use.
    const bool chequeCol = col == 2 || col == 4 || col == 5 || col == 6 || col == 8;
    if (!pEsProveedores) {
      if (col == 1 || col == 3) return;
      if (simple && chequeCol) return;
      if (vb::IgualAAlgunoSinEspacios(codigo, {"CB", "NC"}) && (col == 4 || col == 8)) return;
      if (col == 7 && extranjera) {
        siguienteFila();
        if (pEsFacturaContado) MediosPagoDefault();
        return;
      }
    } else {
      if (col == 1 || col == 3 || col == 15) return;
      if (simple && chequeCol) return;
      // A cheque account that is not a bank account keeps its due date, amount and clearing closed
      // to typing; AgregaCheque fills those cells from the portfolio.
      if (EsCheque(codigo) && !EsBanco(codigo) && (col == 6 || col == 7 || col == 8)) return;
      if (vb::IgualAAlgunoSinEspacios(codigo, {"PG", "NCC"}) && (col == 4 || col == 8)) return;
      if (col == 7 && extranjera) {
        siguienteFila();
        return;
      }
    }
    if (VistaMSFlexGrid2) {
      const QRect celda = VistaMSFlexGrid2->RectCelda(fila, col);
      // The cell's rectangle is relative to the grid's viewport, while setGeometry works in the
      // coordinates of the editor's parent, so the corner is mapped across.
      const QPoint origen = VistaMSFlexGrid2->viewport()->mapTo(editor->parentWidget(), celda.topLeft());
      editor->setGeometry(QRect(origen, celda.size()));
    }
    editor->setVisible(true);
    editor->raise();
    // Comes before setText so that the column's length limit already applies to the new text.
    TextPropiedades(editor, col);
    // A printable key replaces the cell's content: 53 opens the editor with "5". Codes 0 to 32,
    // such as Enter or the 32 sent by a double click, open it with the existing text and the
    // cursor at its end.
    if (KeyAscii < 0 || KeyAscii > 32) {
      editor->setText(QString(QChar(KeyAscii)));
      editor->setCursorPosition(1);
    } else {
      editor->setText(grilla.TextMatrix(fila, col));
      editor->setCursorPosition(editor->text().size());
    }
    // Scrolls by a single row when the cell's bottom edge passes the grid's: with height 200, a
    // cell at 190 that is 20 high ends at 210.
    if (grilla.Height() < grilla.CellTop() + grilla.CellHeight() && grilla.TopRow() + 1 < grilla.Rows()) {
      grilla.SetTopRow(grilla.TopRow() + 1);
    }
    editor->setFocus();
  });
}

void FrmMvVentasTotales::EditKeyCode(ui::FlexGrid& grilla, QLineEdit* editor, int& KeyCode, int /*Shift*/) {
  PasoEditor(QStringLiteral("EditKeyCode"), true, [&] {
    // MSFlexGrid2_GotFocus stores the editor's text in the current cell and hides the editor, so
    // this must run before Row or Col changes, or the text would land in another cell. If the
    // focus change already ran it, the hidden editor makes the second call return early.
    const auto alGrid = [&] {
      if (VistaMSFlexGrid2) VistaMSFlexGrid2->setFocus();
      MSFlexGrid2_GotFocus();
      ui::DoEvents();
    };
    const auto siguienteFila = [&] {
      if (grilla.Row() < grilla.Rows() - 1) {
        grilla.MoverA(grilla.Row() + 1, 0);
      } else {
        grilla.SetRows(grilla.Rows() + 1);
        grilla.MoverA(grilla.Rows() - 1, 0);
      }
    };
    switch (KeyCode) {
      case ui::vbKeyReturn: {
        alGrid();
        const int col = grilla.Col();
        // Read after alGrid, so the route depends on the row as just edited.
        const QString codigo = grilla.TextMatrix(grilla.Row(), MP::Cpte).trimmed();
        const bool simple = EsEfectivoRetencion(codigo) || EsTarjeta(codigo);
        const bool cpte = vb::IgualAAlgunoSinEspacios(codigo, {"NC", "CB"});
        // Enter follows the columns the account uses. Cash, withholding and card rows go 0, 7,
        // next row; NC and CB rows go 0, 2, 4, 5, 7, next row; the others go 0, 2, 4, 5, 6, 7, 8,
        // next row.
        if (col == 8) {
          siguienteFila();
        } else if (col == 0) {
          grilla.SetCol(simple ? 7 : 2);
        } else if (col == 2) {
          grilla.SetCol(4);
        } else if (col == 5) {
          grilla.SetCol(cpte ? 7 : 6);
        } else if (col == 7) {
          if (simple || cpte) siguienteFila();
          else grilla.SetCol(8);
        } else {
          grilla.SetCol(col + 1);
        }
        break;
      }
      case ui::vbKeyEscape:
        // Hidden before the focus moves, because MSFlexGrid2_GotFocus would store the text of a
        // visible editor.
        editor->setVisible(false);
        if (VistaMSFlexGrid2) VistaMSFlexGrid2->setFocus();
        break;
      case ui::vbKeyUp:
        alGrid();
        // Up stops below the fixed rows and keeps the column; Down returns to column 0 and, unlike
        // Enter, does not add a row at the end.
        if (grilla.Row() > grilla.FixedRows()) grilla.SetRow(grilla.Row() - 1);
        break;
      case ui::vbKeyDown:
        alGrid();
        if (grilla.Row() < grilla.Rows() - 1) grilla.MoverA(grilla.Row() + 1, 0);
        break;
      default:
        break;
    }
    if (grilla.Height() < grilla.CellTop() + grilla.CellHeight() && grilla.TopRow() + 1 < grilla.Rows()) {
      grilla.SetTopRow(grilla.TopRow() + 1);
    }
  });
}

void FrmMvVentasTotales::MsflexKey(ui::FlexGrid& grilla, int& KeyCode) {
  PasoEditor(QStringLiteral("MsflexKey"), false, [&] {
    if (KeyCode == ui::vbKeyDelete) {
      PagoCpteMPVaciaLinea(static_cast<std::int16_t>(grilla.Row()));
    } else if (KeyCode == ui::vbKeyInsert) {
      // The blank row goes right below the current one: from row 3 it becomes row 4.
      grilla.AddItem(QString(), grilla.Row() + 1);
    }
  });
}

// Keeps EditorActivo and the editor's Tag in step with the cell, so that a lookup opened before
// any typing already suits the column.
void FrmMvVentasTotales::MSFlexGrid2_EnterCell() {
  EditorActivo = txtEdit2;
  TextPropiedades(txtEdit2, MSFlexGrid2->Col());
}

// Stores a pending edit when the cursor leaves the cell, which relies on Row and Col still naming
// the cell being left. Totals are not recalculated here, as they are in MSFlexGrid2_GotFocus.
void FrmMvVentasTotales::MSFlexGrid2_LeaveCell() {
  if (!txtEdit2->isVisible()) return;
  MSFlexGrid2->SetTextMatrix(MSFlexGrid2->Row(), MSFlexGrid2->Col(), txtEdit2->text());
  txtEdit2->setVisible(false);
}

void FrmMvVentasTotales::MSFlexGrid2_GotFocus() {
  EditorActivo = txtEdit2;
  TextPropiedades(txtEdit2, MSFlexGrid2->Col());
  if (!txtEdit2->isVisible()) return;
  MSFlexGrid2->SetTextMatrix(MSFlexGrid2->Row(), MSFlexGrid2->Col(), txtEdit2->text());
  txtEdit2->setVisible(false);
  // ObtieneTotales takes a bool by reference; its value is not read here.
  bool sinUso = false;
  ObtieneTotales(sinUso);
}

void FrmMvVentasTotales::MSFlexGrid2_KeyDown(int& KeyCode, int /*Shift*/) {
  MsflexKey(*MSFlexGrid2, KeyCode);
  TextPropiedades(txtEdit2, MSFlexGrid2->Col());
  EditorActivo = txtEdit2;
  txtEdit2->setText(txtEdit2->text().trimmed());
  MuestraVuelto();
}

void FrmMvVentasTotales::MSFlexGrid2_KeyPress(int& KeyAscii) {
  TextPropiedades(txtEdit2, MSFlexGrid2->Col());
  MsflexGridEdt(*MSFlexGrid2, txtEdit2, KeyAscii);
  util::FiltraTecla(txtEdit2, KeyAscii);
}

void FrmMvVentasTotales::MSFlexGrid2_DblClick() {
  // 32 is the highest code that makes MsflexGridEdt keep the cell's text instead of starting a new
  // one.
  int espacio = 32;
  MsflexGridEdt(*MSFlexGrid2, txtEdit2, espacio);
  EditorActivo = txtEdit2;
  TextPropiedades(txtEdit2, MSFlexGrid2->Col());
}

void FrmMvVentasTotales::txtEdit2_GotFocus() {
  Colores(txtEdit2, static_cast<ui::OleColor>(ModGlobal::Estado().ColorFondo), static_cast<ui::OleColor>(ModGlobal::Estado().ColorTexto));
  EditorActivo = txtEdit2;
  TextPropiedades(txtEdit2, MSFlexGrid2->Col());
  // Selects the content in columns 0, 2, 4 and 6, the ones with MP_Cuenta or a Tag; in the others
  // the cursor stays where it was.
  if (vb::IgualSinEspacios(util::DataFieldDe(txtEdit2), QStringLiteral("MP_Cuenta")) || !util::TagDe(txtEdit2).isEmpty()) {
    txtEdit2->setSelection(0, txtEdit2->text().trimmed().size());
  }
}

void FrmMvVentasTotales::txtEdit2_LostFocus() { Colores(txtEdit2, ui::RGB(255, 255, 255), ui::RGB(0, 0, 0)); }

void FrmMvVentasTotales::txtEdit2_KeyPress(int& KeyAscii) {
  TextPropiedades(txtEdit2, MSFlexGrid2->Col());
  EditorActivo = txtEdit2;
  util::FiltraTecla(txtEdit2, KeyAscii);
}

void FrmMvVentasTotales::txtEdit2_KeyDown(int& KeyCode, int Shift) {
  if (!util::EsTeclaAvanceGrilla(KeyCode, Shift)) return;
  // Escape drops the edit without a check (the dialog's key preview sees it first).
  if (KeyCode != ui::vbKeyEscape) CampoValida(txtEdit2);
  // Taken before EditKeyCode moves the cursor: Enter in column 7 can go on to column 8, and the
  // editor would then carry MP_CLEARING instead of MP_Importe.
  const QString dataField = util::DataFieldDe(txtEdit2);
  // Only EditKeyCode stores the text and moves on, so a failed validation leaves the cell
  // unchanged and the editor open for correction.
  if (KeyCode == ui::vbKeyEscape || !ErrorValidacion) EditKeyCode(*MSFlexGrid2, txtEdit2, KeyCode, 0);
  if (vb::IgualSinEspacios(dataField, QStringLiteral("MP_IMPORTE"))) MediosPagoDefault();
}

}  // namespace voucher
