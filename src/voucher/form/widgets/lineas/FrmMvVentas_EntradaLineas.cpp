// The line grids' cell editing in FrmMvVentas and its line entry part (EditorLineas.h): the key
// dispatcher of the grids (Delete, Insert, End), the cell editors TxtEdit, txtEdit2 and txtEdit3
// laid over the current cell when the cell may be edited, the write back of the editor into the
// cell, the grids' click, enter-cell, leave-cell and focus events with the status bar's counters,
// the editors' focus, change and key-up events, and the running total under the grids.
//
// The busy guard: a confirmed cell or header field sets ValidandoCampo while its validation runs
// (message boxes and lookups let the event loop run meanwhile); until it ends, keys that would
// open an editor, change a grid or type into an editor are dropped, for at most 10 seconds of the
// monotonic clock, after which the guard is cleared.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "common/format/ListasGrillas.h"
#include "common/formula/cFormulas.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/Rt_BusquedaCodigoHost.h"
#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ui/Colores.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridModelo.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/CajaBultosKilos.h"
#include "voucher/form/widgets/lineas/PanelInfoArticulo.h"
#include "voucher/form/widgets/lineas/PanelMarca.h"
#include "voucher/form/widgets/lineas/EditorLineas.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_EntradaLineas.h"

namespace voucher {

using lineas::ColoresFoco;
using lineas::PintaEditor;

namespace {

// This is a character code, tested against KeyAscii in MsflexGridEdt. The three codes below are
// key codes, tested against KeyCode in MsflexKey. The two sets must not be mixed: as a character,
// 46 is a full stop and 45 a minus sign.
constexpr int kTeclaEnter = 13;
constexpr int kTeclaFin = 35;
constexpr int kTeclaInsertar = 45;
constexpr int kTeclaSuprimir = 46;
constexpr qint64 kGuardaValidacionMs = 10000;
// Serves two purposes: the background of an editor without the focus, and the text colour by which
// MsflexGridEdt recognises a cell that must not be opened.
constexpr ui::OleColor kBlanco = 0xFFFFFF;

using vb::IgualSinBlancos;
bool Contiene(const QString& texto, const char* parte) { return texto.contains(QLatin1String(parte), Qt::CaseInsensitive); }

}  // namespace

// ---------------------------------------------------------------- grids and their editors

ui::FlexGridView* FrmMvVentas::VistaDe(const ui::FlexGrid* grilla) const {
  // The match is by pointer, so a grid other than these three gives nullptr. MsflexGridEdt and
  // DevuelveEditor test the result before they use it.
  if (grilla == MSFlexGrid1) return VistaMSFlexGrid1;
  if (grilla == MSFlexGrid2) return VistaMSFlexGrid2;
  if (grilla == MSFlexGrid3) return VistaMSFlexGrid3;
  return nullptr;
}

ui::FlexGrid* FrmMvVentas::GrillaDeEditor(const QLineEdit* editor) const {
  if (editor == TxtEdit) return MSFlexGrid1;
  if (editor == txtEdit2) return MSFlexGrid2;
  if (editor == txtEdit3) return MSFlexGrid3;
  return nullptr;
}

// ---------------------------------------------------------------- busy guard

void FrmMvVentas::IniciaValidacionCampo() {
  Comprobante.ValidandoCampo = true;
  // The timeout is measured from this tick and not from the time of day below, which falls back to
  // zero at midnight and would spoil the difference.
  Cabecera.TickValidandoCampo = vb::Clock::Actual().TickMs();
  // Seconds since midnight with the milliseconds as fraction: 01:00:00.500 gives 3600.5.
  Comprobante.HoraValidandoCampo =
      static_cast<float>(vb::Clock::Actual().Now().time().msecsSinceStartOfDay()) / 1000.0f;
}

bool FrmMvVentas::ValidacionEnCurso() {
  if (!Comprobante.ValidandoCampo) return false;
  // Asking also changes state: the first question after the limit clears the flag, so no timer is
  // needed. With a start tick of 5000, the guard still holds at 15000 and is dropped at 15001.
  if (vb::Clock::Actual().TickMs() - Cabecera.TickValidandoCampo > kGuardaValidacionMs) {
    Comprobante.ValidandoCampo = false;
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- running total and counters

void FrmMvVentas::DetalleCelda(ui::FlexGrid* grilla) {
  data::IgnoraErrores([&] {  // the status bar's texts never stop the editing
    // At most one of these three runs, since each grid has its own detail text. The item count
    // below spans all three grids whichever one was passed.
    if (grilla == MSFlexGrid1) gCmnCpte().MuestraDetalleTareas(*MSFlexGrid1, StatBPuerto());
    if (grilla == MSFlexGrid2) gCmnCpte().MuestraDetalleArticulos(*MSFlexGrid2, StatBPuerto(), 4);
    if (grilla == MSFlexGrid3) gCmnCpte().MuestraDetalleOtrosConceptos(*MSFlexGrid3, StatBPuerto());
    // CuentaItems takes these three as arguments, but only its return value is shown here.
    std::int32_t t = 0, a = 0, o = 0;
    const std::int32_t items = gCmnCpte().CuentaItems(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, t, a, o, Comprobante.TotalUnidades);
    gCmnCpte().MuestraDetalle(QStringLiteral("Items:  ") + QString::number(items), StatBPuerto(), 2);
  });
}

// ---------------------------------------------------------------- grid key dispatcher

void EditorLineas::MsflexKey(ui::FlexGrid* Grilla, int& KeyCode) {
  if (!Grilla) return;
  // These tests stand before any change to the grid, so a dropped key leaves rows, counters and
  // total as they were.
  if (w.ValidacionEnCurso()) return;
  if (!w.Inicio.HabilitaGrillaTPV) return;
  const QString tipo = w.CmbTC ? w.CmbTC->currentText() : QString();
  const bool cuentaYOrden = Contiene(tipo, "Factura por Cuenta y Orden");
  // For this voucher type the third grid ignores all the dispatcher's keys, End included.
  if (cuentaYOrden && Grilla == w.MSFlexGrid3) return;
  const int tecla = KeyCode;
  const auto borraFila = [&] {
    // A grid of three rows or more loses the current row; with two or fewer the row is only
    // blanked, so deleting never brings the grid below two rows and there is still a line to type
    // into.
    if (Grilla->Rows() > 2) {
      Grilla->RemoveItem(Grilla->Row());
    } else {
      ModGlobal::BlanqueaFilaGrid(*Grilla, Grilla->Row(), 0);
    }
  };
  // The new row goes directly below the current one: from row 3 it is inserted as row 4, and the
  // rows after it move down.
  const auto agregaFila = [&] { Grilla->AddItem(QString(), Grilla->Row() + 1); };

  // Cleared by the branches that must end without the recount. It is separate from the step's
  // return value, which is not looked at here.
  bool contar = true;
  data::CorrerPaso(
      [&] {
        // This test has to come before the next one, which stops every key on lines loaded from an
        // origin. Delete on such a delivery is the one exception, and it leaves without
        // recounting.
        if (w.Entrega.RemitoEnReparto && w.Comprobante.CargadoDesdeOrigen && tecla == kTeclaSuprimir) {
          if (!w.Inicio.EsDevolucionComodato) borraFila();
          contar = false;
          return false;
        }
        if (w.Comprobante.CargadoDesdeOrigen) {
          contar = false;
          return false;
        }
        if (tecla == kTeclaSuprimir) {
          // Nothing is deleted, but contar stays true, so the counters and the voucher total are
          // still refreshed below.
          if (w.Inicio.EsDevolucionComodato) return true;
          // Only the article grid is locked in this mode; rows of the other two grids can still be
          // deleted.
          if (w.Comprobante.FacturandoNPPreparada && Grilla == w.MSFlexGrid2) {
            contar = false;
            return false;
          }
          borraFila();
        } else if (tecla == kTeclaFin) {
          // End acts as Tab: the focus goes on to the next control of the tab order.
          if (QWidget* siguiente = util::SiguienteEnTabulacion(w.VistaDe(Grilla))) siguiente->setFocus(Qt::TabFocusReason);
        } else if (tecla == kTeclaInsertar) {
          if (w.Inicio.EsDevolucionComodato) return true;
          // This voucher type adds its row without the check against the authorised number of
          // lines.
          if (cuentaYOrden) {
            agregaFila();
            return true;
          }
          std::int16_t lineas = 0, usadas = 0;
          // The check runs before the row is added, so a refusal has nothing to undo. The message
          // below shows the value held in lineas after the call.
          if (w.gCmnCpte().ValidaCantidadLineasCpte(w.FNTC(), vb::Trim(w.TextoCampo(QStringLiteral("LETRA"))), w.MSFlexGrid1,
                                                  w.MSFlexGrid2, w.MSFlexGrid3, lineas, usadas, 1, false)) {
            agregaFila();
          } else {
            ui::Operador::Actual().MsgBox(
                QStringLiteral("No se pueden agregar lineas porque superarian a las autorizadas en Configuracion de "
                               "Comprobantes ") +
                    QString::number(lineas),
                ui::vbQuestion | ui::vbOKOnly, QStringLiteral("Aviso al Operador!!!"));
            contar = false;
            return false;
          }
        }
        return true;
      },
      ManejadorDb(QStringLiteral("MSFlexGrid1_KeyDown"), false));
  if (!contar) return;
  // A separate step, run after the first so that the count sees the rows already removed or added.
  // Keys other than Delete, Insert and End get here too and merely refresh the texts.
  data::CorrerPaso(
      [&] {
        std::int32_t t = 0, a = 0, o = 0;
        const std::int32_t items = w.gCmnCpte().CuentaItems(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, t, a, o, w.Comprobante.TotalUnidades);
        w.gCmnCpte().MuestraDetalle(QStringLiteral("Items: ") + QString::number(items), w.StatBPuerto(), 2);
        w.gCmnCpte().MuestraDetalle(QStringLiteral("Uds: ") + vb::CStr(vb::Variant(w.Comprobante.TotalUnidades)), w.StatBPuerto(), 3);
        // Only Delete can take amounts out of the voucher; an inserted row is still empty, so the
        // total need not be computed for it.
        if (tecla == kTeclaSuprimir) w.Calculo().RefrescaTotalComprobante();
        return true;
      },
      ManejadorDb(QStringLiteral("MSFlexGrid1_KeyDown"), false));
}

// ---------------------------------------------------------------- opening an editor

bool EditorLineas::CeldaEditable(ui::FlexGrid* Grilla) {
  // Decides from the current cell and the voucher's state without changing anything. MsflexGridEdt
  // asks it last, after its own tests, and opens no editor on false. Each grid has its own rules;
  // a grid that is none of the three is editable throughout.
  const int col = Grilla->Col();
  const int fila = Grilla->Row();
  // Column 0 holds the row's code. In the article grid, unit, quantity and price stay closed until
  // it is filled.
  const bool conCodigo = !vb::Trim(Grilla->TextMatrix(fila, 0)).isEmpty();
  const bool pendientes = w.Comprobante.CargadoDesdeOrigen;
  if (Grilla == w.MSFlexGrid1) {
    if (pendientes) return false;
    if (col == ColTareas::Descripcion || col == ColTareas::Total) return false;
    // From the third column on, the row needs a task code, and that task must allow its amount to
    // be changed. Columns 0 and 1 reach the final true unless excluded above.
    if (col >= 2) {
      const QString tarea = vb::Trim(Grilla->TextMatrix(fila, ColTareas::Codigo));
      return !tarea.isEmpty() && ModGlobal::PuedeModificarImporte(tarea);
    }
    return true;
  }
  if (Grilla == w.MSFlexGrid2) {
    switch (col) {
      case ColArticulos::Codigo:
        return !w.Comprobante.CodigosFijos && !pendientes && !w.Comprobante.FacturandoNPPreparada;
      case ColArticulos::Descripcion: {
        // The codes *, ** and *** open the description for free text whatever the configuration
        // says; for any other code, ModificaDescArt decides.
        const QString codigo = vb::Trim(Grilla->TextMatrix(fila, 0));
        return codigo == QLatin1String("*") || codigo == QLatin1String("**") || codigo == QLatin1String("***") ||
               w.Inicio.ModificaDescArt;
      }
      case ColArticulos::UD: return !pendientes && conCodigo;
      // Lines loaded from an origin do not by themselves close the quantity, unlike code, unit and
      // price. A comodato return opens it even when one of the other three conditions would close
      // it, but a blank code closes it in both cases.
      case ColArticulos::Cantidad:
        return conCodigo && (w.Inicio.EsDevolucionComodato ||
                             (!w.Comprobante.FacturandoNPPreparada && !w.Entrega.RemitoEnReparto && !w.Comprobante.CantidadesFijas));
      // Unlike price and quantity, this column does not ask for a code in the row.
      case ColArticulos::PorcDto: return w.Inicio.PuedeAplicarDescuentos;
      case ColArticulos::Importe: return conCodigo && !pendientes && w.Inicio.PuedeModificarPrecio;
      case ColArticulos::Total:
      case ColArticulos::TotalFinal:
      case ColArticulos::IVA:
      case ColArticulos::CodProveedor: return false;
      // Editable only when the voucher is set up for fuel transport.
      case ColArticulos::Impuestos:
      case ColArticulos::ITC: return w.Inicio.TransporteCombustibles;
      default: return true;
    }
  }
  if (Grilla == w.MSFlexGrid3) {
    // A value in column 5 locks the whole row, not just that cell. txtEdit3_LostFocus tests the
    // same column before it writes.
    if (pendientes || !vb::Trim(Grilla->TextMatrix(fila, 5)).isEmpty()) return false;
    // The detail can be typed only while column 3 of the same row is blank.
    if (col == ColConceptos::Detalle) return vb::Trim(Grilla->TextMatrix(fila, 3)).isEmpty();
    if (col == 2) return false;
    return true;
  }
  return true;
}

void FrmMvVentas::MsflexGridEdt(ui::FlexGrid* Grilla, QLineEdit* Editor, int& KeyAscii) {
  // The tests up to CeldaEditable run before the editor is touched, so a refused key leaves its
  // text, place and visibility as they were.
  if (!Grilla || !Editor) return;
  if (ValidacionEnCurso()) return;
  if (Comprobante.CargandoBonos) return;
  // The credit notes of received bonus coupons carry exactly the lines their loader wrote.
  if (Inicio.EsNCBonos) return;
  if (Grilla == MSFlexGrid2) {
    const int col = Grilla->Col();
    // In a comodato return the quantity is the only article column that opens.
    if (Inicio.EsDevolucionComodato && col != ColArticulos::Cantidad) return;
    // These two columns can be filled but not altered here: the editor opens while the cell is
    // empty or exactly "0". The comparison is on the text, so "0.00" counts as filled.
    if (col == ColArticulos::Espesor || col == ColArticulos::Ancho) {
      const QString t = Grilla->TextMatrix(Grilla->Row(), col);
      if (!t.isEmpty() && t != QLatin1String("0")) return;
    }
  }
  // White text marks a cell as closed, so changing the colour of a cell's text can also change
  // whether it can be edited.
  if (Grilla->CellForeColor() == kBlanco) return;
  if (!editorLineas_->CeldaEditable(Grilla)) return;

  ui::FlexGridView* vista = VistaDe(Grilla);
  const data::Manejador manejador = ManejadorDb(QString(), true);
  data::CorrerPasos(
      {[&] {
         // The filter comes before the range test below, which decides how the editor starts.
         util::FiltraTecla(Editor, KeyAscii);
         // Space, Enter and other control codes open the editor on the cell's present text with
         // the cursor at its end. Any other key replaces the text: typing 7 on a cell with 125
         // starts the editor with just "7". The code is read as Latin-1, so 241 gives ñ.
         if (KeyAscii >= 0 && KeyAscii <= 32) {
           Editor->setText(Grilla->Text());
           Editor->setCursorPosition(static_cast<int>(Editor->text().size()));
         } else {
           const char c = static_cast<char>(KeyAscii);
           Editor->setText(QString::fromLatin1(&c, 1));
           Editor->setCursorPosition(1);
         }
         return true;
       },
       [&] {
         // A cell below the grid's bottom scrolls one row, so that the editor lies over it.
         if (Grilla->Height() > 0 && Grilla->Height() < Grilla->CellTop() + Grilla->CellHeight())
           Grilla->SetTopRow(Grilla->TopRow() + 1);
         if (vista) {
           // The view scrolls before the rectangle is read, because scrolling moves the cell. The
           // rectangle is in viewport coordinates and is mapped to the editor's parent, which must
           // therefore be an ancestor of the viewport. The minimum of 8 by 16 pixels keeps an
           // editor over a tiny cell usable.
           vista->scrollTo(vista->Modelo()->IndiceDe(Grilla->Row(), Grilla->Col()));
           const QRect celda = vista->RectCelda(Grilla->Row(), Grilla->Col());
           QWidget* padre = Editor->parentWidget();
           const QPoint arriba = vista->viewport()->mapTo(padre, celda.topLeft());
           Editor->setGeometry(arriba.x(), arriba.y(), std::max(celda.width(), 8), std::max(celda.height(), 16));
         }
         // Shown before it is given the focus below, as Qt does not focus a hidden widget at once.
         // Visibility also tells DevuelveEditor that there is text to write back.
         Editor->setVisible(true);
         Editor->raise();
         return true;
       },
       [&] {
         // Comes after the placing and before the focus and the DataField test, so that both work
         // on an editor already set up for this column.
         gCmnCpte().TextPropiedades(EditorDe(Editor), Grilla->Col());
         return true;
       },
       [&] {
         Editor->setFocus(Qt::OtherFocusReason);
         return true;
       },
       [&] {
         const QString campo = Editor->property("DataField").toString();
         if (IgualSinBlancos(campo, "Cantidad") || IgualSinBlancos(campo, "ArtImporte")) {
           // A small square at the editor's right edge, as tall as the editor.
           PicCalc->setGeometry(Editor->x() + Editor->width(), Editor->y(), Editor->height(), Editor->height());
           PicCalc->setAlignment(Qt::AlignCenter);
           PicCalc->setVisible(true);
           PicCalc->raise();
         }
         return true;
       },
       [&] {
         // Enter on a grid cell also recomputes the voucher total, besides opening the editor on
         // the cell's text.
         if (KeyAscii == kTeclaEnter) Calculo().RefrescaTotalComprobante();
         return true;
       }},
      manejador);
}

void FrmMvVentas::CierraBusquedaCodigo() {
  data::IgnoraErrores([&] {  // closing a list that is not there is no fault
    if (BusquedaCodigo1 && BusquedaCodigo1->isVisible()) BusquedaCodigo1->setVisible(false);
    if (BusquedaCodigo2 && BusquedaCodigo2->isVisible()) BusquedaCodigo2->setVisible(false);
  });
}

// ---------------------------------------------------------------- write back

void EditorLineas::DevuelveEditor(ui::FlexGrid* grilla, QLineEdit* editor) {
  // Writes to the grid's current cell, so it must be called before the cursor moves on. A hidden
  // editor has nothing pending, which makes repeated calls harmless. isHidden looks at the
  // editor's own state: one that is open inside a window not on screen is still written.
  if (!grilla || !editor || editor->isHidden()) return;
  // In the article grid a column of width 0 is not written, so editor text cannot land in a cell
  // the user does not see. The other two grids are written without this test.
  if (grilla != w.MSFlexGrid2 || grilla->ColWidth(grilla->Col()) > 0) grilla->SetText(editor->text());
  // Hiding the editor must not validate it again: the grid takes the focus first.
  if (editor->hasFocus()) {
    // The grid's focus handler calls this method too. If it runs from here while the editor is
    // still shown, it writes the same text to the same cell and hides the editor; the hiding below
    // then changes nothing.
    if (ui::FlexGridView* vista = w.VistaDe(grilla)) vista->setFocus(Qt::OtherFocusReason);
  }
  editor->setVisible(false);
}

void EditorLineas::SiguienteColumnaVisible() {
  ui::FlexGrid* g = w.MSFlexGrid2;
  // Looks to the right first, then back to the left for the nearest column with a width. With
  // widths 60, 0, 0, 80, column 1 leads to 3; with 60, 80, 0, 0, column 2 leads to 1. If no other
  // column is visible the current one stays.
  for (int c = g->Col() + 1; c < g->Cols(); ++c) {
    if (g->ColWidth(c) > 0) {
      g->SetCol(c);
      return;
    }
  }
  for (int c = g->Col() - 1; c >= 0; --c) {
    if (g->ColWidth(c) > 0) {
      g->SetCol(c);
      return;
    }
  }
}

// ---------------------------------------------------------------- grid events

void EditorLineas::MSFlexGrid1_Click() {
  // The grid and editor events keep this pair in step: CampoActual names the editor in use, and
  // TextPropiedades sets it up for the grid's present column. A new event that changes either
  // needs both.
  w.CampoActual = w.TxtEdit;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.TxtEdit), w.MSFlexGrid1->Col());
}

void EditorLineas::MSFlexGrid1_DblClick() {
  // 32 is a space, which MsflexGridEdt takes as a request to edit the existing text instead of
  // replacing it.
  int tecla = 32;
  w.MsflexGridEdt(w.MSFlexGrid1, w.TxtEdit, tecla);
}

void EditorLineas::MSFlexGrid1_EnterCell() {
  w.CampoActual = w.TxtEdit;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.TxtEdit), w.MSFlexGrid1->Col());
  // Recalculating moves through many cells; the counters are left alone meanwhile to spare a full
  // count of the grids at each one.
  if (!w.Comprobante.RecalculandoLineas) w.DetalleCelda(w.MSFlexGrid1);
}

void EditorLineas::MSFlexGrid1_LeaveCell() {
  if (!w.Comprobante.RecalculandoLineas) w.DetalleCelda(w.MSFlexGrid1);
  // Relies on the leave event arriving while the old cell is still current, since DevuelveEditor
  // writes wherever the grid's cursor stands.
  DevuelveEditor(w.MSFlexGrid1, w.TxtEdit);
}

void EditorLineas::MSFlexGrid1_GotFocus() {
  w.CampoActual = w.TxtEdit;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.TxtEdit), w.MSFlexGrid1->Col());
  // Covers the case where the focus returns to the grid without a change of cell, so no leave
  // event closes the open editor.
  DevuelveEditor(w.MSFlexGrid1, w.TxtEdit);
}

void EditorLineas::MSFlexGrid1_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  w.CampoActual = w.TxtEdit;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.TxtEdit), w.MSFlexGrid1->Col());
  MsflexKey(w.MSFlexGrid1, KeyCode);
}

void EditorLineas::MSFlexGrid1_KeyPress(int& KeyAscii) { w.MsflexGridEdt(w.MSFlexGrid1, w.TxtEdit, KeyAscii); }

void EditorLineas::MSFlexGrid2_Click() {
  w.CampoActual = w.txtEdit2;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.txtEdit2), w.MSFlexGrid2->Col());
  const QString codigo = vb::Trim(w.MSFlexGrid2->TextMatrix(w.MSFlexGrid2->Row(), 0));
  if (w.chkDatosImg && w.chkDatosImg->isChecked() && !codigo.isEmpty())
    ServiciosArticulo::Actual().CargarArticuloPanel(w, codigo, w.Comprobante.RecalculandoLineas);
  if (w.ChkMarca && w.ChkMarca->isChecked()) w.Marca().MostrarMarcaCodArtProv(codigo);
  if (w.MSFlexGrid2->Col() == ColArticulos::Cantidad) CajaBultosKilos(w).PideBLKG();
  if (w.LblMsj) {
    // The offer notice depends on the text in the row's ControladoPor column. The other branch
    // must clear text and colour, or the notice of a previous row would remain.
    if (IgualSinBlancos(w.MSFlexGrid2->TextMatrix(w.MSFlexGrid2->Row(), ColArticulos::ControladoPor), "Precio Oferta")) {
      w.LblMsj->setText(QStringLiteral("AVISO: El precio informado es precio OFERTA"));
      w.LblMsj->setStyleSheet(QStringLiteral("background-color: #00FF00;"));
    } else {
      w.LblMsj->setText(QString());
      w.LblMsj->setStyleSheet(QStringLiteral("background-color: white;"));
    }
  }
}

void FrmMvVentas::MSFlexGrid2_DblClick() {
  int tecla = 32;
  MsflexGridEdt(MSFlexGrid2, txtEdit2, tecla);
  if (MSFlexGrid2->Col() == ColArticulos::Cantidad) CajaBultosKilos(*this).PideBLKG();
}

void EditorLineas::MSFlexGrid2_EnterCell() {
  w.CampoActual = w.txtEdit2;
  // The save's line pass checks the cells without the editor, and leaves it as its last check
  // would have: the rows it walks through do not write it. A check that wrote the editor (kept
  // in the cell checked) enters the cell with the editor written.
  if (w.Validacion.Celda && w.Validacion.Celda->Escrita) w.CeldaEscrita();
  // During the pass without editor the handler still moves the cursor off hidden columns, but it
  // does not touch the text or setup of txtEdit2.
  const bool editor = !w.Validacion.RecorridoSinEditor;
  if (editor) w.txtEdit2->setText(w.MSFlexGrid2->Text());
  // A hidden column cannot be the current one: the cursor moves to a visible column, and the
  // editor's text is read again because the cell has changed.
  if (w.MSFlexGrid2->ColWidth(w.MSFlexGrid2->Col()) == 0) {
    SiguienteColumnaVisible();
    if (editor) w.txtEdit2->setText(w.MSFlexGrid2->Text());
  }
  if (editor) {
    w.gCmnCpte().TextPropiedades(w.EditorDe(w.txtEdit2), w.MSFlexGrid2->Col());
  } else {
    // Keeps the final column and its text in place of writing the editor, so each cell entered
    // overwrites the note of the one before.
    w.Validacion.EditorPendiente = {w.MSFlexGrid2->Col(), w.MSFlexGrid2->Text(), true};
  }
  if (!w.Comprobante.RecalculandoLineas && !w.Comprobante.CargandoLineas) {
    data::IgnoraErrores([&] {  // the status bar's texts never stop the editing
      w.gCmnCpte().MuestraDetalleArticulos(*w.MSFlexGrid2, w.StatBPuerto(), 4);
      std::int32_t t = 0, a = 0, o = 0;
      const std::int32_t items = w.gCmnCpte().CuentaItems(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, t, a, o, w.Comprobante.TotalUnidades);
      w.gCmnCpte().MuestraDetalle(QStringLiteral("Items: ") + QString::number(items), w.StatBPuerto(), 2);
      w.gCmnCpte().MuestraDetalle(QStringLiteral("Cant: ") + vb::CStr(vb::Variant(w.Comprobante.TotalUnidades)), w.StatBPuerto(), 3);
    });
    w.InfoArticulo().MuestraMarca();
    const QString codigo = vb::Trim(w.MSFlexGrid2->TextMatrix(w.MSFlexGrid2->Row(), 0));
    // ActualizandoGrilla holds back the article and brand panels only; the counters above are
    // still refreshed.
    if (w.chkDatosImg && w.chkDatosImg->isChecked() && !codigo.isEmpty() && !w.Comprobante.ActualizandoGrilla)
      ServiciosArticulo::Actual().CargarArticuloPanel(w, codigo, w.Comprobante.RecalculandoLineas);
    if (w.ChkMarca && w.ChkMarca->isChecked() && !w.Comprobante.ActualizandoGrilla)
      w.Marca().MostrarMarcaCodArtProv(vb::Trim(w.MSFlexGrid2->TextMatrix(w.MSFlexGrid2->Row(), 0)));
  }
  // Outside the test for recalculation and loading, so entering the quantity column reaches this
  // in those states too.
  if (w.MSFlexGrid2->Col() == ColArticulos::Cantidad) CajaBultosKilos(w).PideBLKG();
}

void EditorLineas::MSFlexGrid2_LeaveCell() {
  // A pass through the grid by code must not write the editor into the cells it leaves, so this
  // return comes before everything else, the write back included.
  if (w.Comprobante.RecorriendoGrilla) return;
  if (!w.Comprobante.RecalculandoLineas && !w.Comprobante.CargandoLineas) {
    w.DetalleCelda(w.MSFlexGrid2);
    w.InfoArticulo().MuestraMarca();
    // Fetches the last ten sales of this article to this account under the same voucher type,
    // newest first. The recordset stays open in RsUltimosPrecios, and txtEdit2_Change lists it
    // while a price is typed.
    if (w.ChkUltimosDiez && w.ChkUltimosDiez->isChecked()) {
      data::IgnoraErrores([&] {  // the last sales are a hint: without them the price is typed alike
        data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
        // The type code is taken from the last five characters of the combo's text, trimmed: an
        // entry ending in "   FC" gives "FC". Entries must keep the code at the end.
        const QString tipo = w.CmbTC ? vb::Trim(vb::Right(w.CmbTC->currentText(), 5)) : QString();
        QString sql =
            QStringLiteral(
                "SELECT TOP 10 a.TC, a.IDCOMPROBANTE, a.FECHA, a.CUENTA, a.NOMBRE AS RAZON_SOCIAL, b.IDUNIDAD, b.CANTIDAD, "
                "b.IMPORTE_S_IVA, b.AlicIVA FROM V_MV_Cpte a with(nolock) INNER JOIN V_MV_CpteInsumos b with(nolock) "
                "ON a.TC = b.TC AND a.IDCOMPROBANTE = b.IDCOMPROBANTE WHERE a.TC = ") +
            db.SQLValue(tipo) + QStringLiteral(" AND b.IDARTICULO = ") +
            db.SQLValue(util::CodigoSQL(vb::Trim(w.MSFlexGrid2->TextMatrix(w.MSFlexGrid2->Row(), 0)), 25)) +
            QStringLiteral(" AND a.CUENTA = ") + db.SQLValue(vb::Trim(w.TextoCampo(QStringLiteral("CUENTA")))) +
            QStringLiteral(" ORDER BY a.FECHA DESC");
        db.AbrirRecordset(sql, w.RsUltimosPrecios);
      });
    }
  }
  if (!w.txtEdit2->isHidden()) {
    // The column is read before the write back, whose change of focus can run other handlers.
    const int col = w.MSFlexGrid2->Col();
    DevuelveEditor(w.MSFlexGrid2, w.txtEdit2);
    if (col == ColArticulos::Cantidad) CajaBultosKilos(w).PideBLKG();
  }
}

void EditorLineas::MSFlexGrid2_GotFocus() {
  w.CampoActual = w.txtEdit2;
  if (w.UtilTql1) w.UtilTql1->SetConsultaEnabled(true);
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.txtEdit2), w.MSFlexGrid2->Col());
  // With bar code entry on and the grid not enabled for TPV, the focus is passed on to TxtAux1.
  // The write back below still runs, so an open editor is closed in this case too.
  if (w.ChkCodigoBarra && w.ChkCodigoBarra->isChecked() && !w.Inicio.HabilitaGrillaTPV && w.TxtAux1 && w.TxtAux1->isVisible())
    w.TxtAux1->setFocus(Qt::OtherFocusReason);
  DevuelveEditor(w.MSFlexGrid2, w.txtEdit2);
}

void EditorLineas::MSFlexGrid2_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  w.CampoActual = w.txtEdit2;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.txtEdit2), w.MSFlexGrid2->Col());
  MsflexKey(w.MSFlexGrid2, KeyCode);
}

void EditorLineas::MSFlexGrid2_KeyPress(int& KeyAscii) { w.MsflexGridEdt(w.MSFlexGrid2, w.txtEdit2, KeyAscii); }

void EditorLineas::MSFlexGrid3_Click() {
  w.CampoActual = w.txtEdit3;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.txtEdit3), w.MSFlexGrid3->Col());
}

void FrmMvVentas::MSFlexGrid3_DblClick() {
  int tecla = 32;
  MsflexGridEdt(MSFlexGrid3, txtEdit3, tecla);
}

void EditorLineas::MSFlexGrid3_EnterCell() {
  w.CampoActual = w.txtEdit3;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.txtEdit3), w.MSFlexGrid3->Col());
  if (!w.Comprobante.RecalculandoLineas) {
    data::IgnoraErrores([&] {  // the status bar's texts never stop the editing
      w.gCmnCpte().MuestraDetalleOtrosConceptos(*w.MSFlexGrid3, w.StatBPuerto());
      std::int32_t t = 0, a = 0, o = 0;
      const std::int32_t items = w.gCmnCpte().CuentaItems(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, t, a, o, w.Comprobante.TotalUnidades);
      w.gCmnCpte().MuestraDetalle(QStringLiteral("Items: ") + QString::number(items), w.StatBPuerto(), 2);
    });
  }
}

void EditorLineas::MSFlexGrid3_LeaveCell() {
  w.DetalleCelda(w.MSFlexGrid3);
  DevuelveEditor(w.MSFlexGrid3, w.txtEdit3);
}

void EditorLineas::MSFlexGrid3_GotFocus() {
  w.CampoActual = w.txtEdit3;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.txtEdit3), w.MSFlexGrid3->Col());
  DevuelveEditor(w.MSFlexGrid3, w.txtEdit3);
}

void EditorLineas::MSFlexGrid3_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  // In this grid the dispatcher runs first, so the editor is set up for the column that is current
  // after the key has been handled.
  MsflexKey(w.MSFlexGrid3, KeyCode);
  w.CampoActual = w.txtEdit3;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.txtEdit3), w.MSFlexGrid3->Col());
}

void EditorLineas::MSFlexGrid3_KeyPress(int& KeyAscii) { w.MsflexGridEdt(w.MSFlexGrid3, w.txtEdit3, KeyAscii); }

// ---------------------------------------------------------------- editors' focus and change events

void EditorLineas::TxtEdit_GotFocus() {
  w.TxtEdit->setProperty("CausesValidation", true);
  const auto [fondo, letra] = ColoresFoco();
  PintaEditor(w.TxtEdit, fondo, letra);
  w.CampoActual = w.TxtEdit;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.TxtEdit), w.MSFlexGrid1->Col());
}

void EditorLineas::TxtEdit_LostFocus() { PintaEditor(w.TxtEdit, kBlanco, 0); }

void EditorLineas::txtEdit2_GotFocus() {
  w.txtEdit2->setProperty("CausesValidation", true);
  const auto [fondo, letra] = ColoresFoco();
  PintaEditor(w.txtEdit2, fondo, letra);
  w.CampoActual = w.txtEdit2;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.txtEdit2), w.MSFlexGrid2->Col());
}

void EditorLineas::txtEdit2_LostFocus() {
  data::IgnoraErrores([&] {  // the colours of an editor that goes away do not matter
    PintaEditor(w.txtEdit2, kBlanco, 0);
    // MsflexGridEdt shows this square beside the editor for quantity and price; it has to go when
    // the editor loses the focus.
    w.PicCalc->setVisible(false);
    w.txtEdit2->setProperty("CausesValidation", true);
  });
}

void EditorLineas::txtEdit2_Validate(bool& Cancel) {
  (void)Cancel;  // the focus always leaves
  // The confirm keys validate the editor themselves: leaving it while their validation runs, or
  // hidden, validates nothing a second time.
  if (w.Comprobante.RecalculandoLineas || w.txtEdit2->isHidden() || w.ValidacionEnCurso()) return;
  w.CampoValida(w.txtEdit2);
}

void EditorLineas::txtEdit3_GotFocus() {
  w.txtEdit3->setProperty("CausesValidation", true);
  const auto [fondo, letra] = ColoresFoco();
  PintaEditor(w.txtEdit3, fondo, letra);
  w.CampoActual = w.txtEdit3;
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.txtEdit3), w.MSFlexGrid3->Col());
}

void EditorLineas::txtEdit3_LostFocus() {
  PintaEditor(w.txtEdit3, kBlanco, 0);
  // Writes only while column 5 is blank, the same lock that CeldaEditable applies to the row, and
  // only if the editor is still open. The editor is not hidden here; the grid's own events do
  // that.
  if (vb::Trim(w.MSFlexGrid3->TextMatrix(w.MSFlexGrid3->Row(), 5)).isEmpty() && !w.txtEdit3->isHidden())
    w.MSFlexGrid3->SetText(w.txtEdit3->text());
}

void EditorLineas::TxtEdit_KeyUp(int& KeyCode, int Shift) {
  (void)Shift;
  if (!w.BusquedaCodigo2) return;
  // TxtEdit and txtEdit2 share this search control, so connection, user and search text are set
  // again at each key instead of relying on what the other editor left.
  w.BusquedaCodigo2->gConnString = ModGlobal::Estado().DbDllPrincipal().gConnString;
  w.BusquedaCodigo2->Usuario = ModGlobal::Estado().UsuarioActual;
  w.BusquedaCodigo2->Buscar = w.TxtEdit->text();
  Rt_BusquedaCodigo::MuestraBusqueda(*w.BusquedaCodigo2, *w.TxtEdit, KeyCode, QStringLiteral("0"));
}

void EditorLineas::txtEdit2_KeyUp(int& KeyCode, int Shift) {
  (void)Shift;
  // In bar code mode no search list is offered while typing.
  if (!w.BusquedaCodigo2 || (w.ChkCodigoBarra && w.ChkCodigoBarra->isChecked())) return;
  w.BusquedaCodigo2->gConnString = ModGlobal::Estado().DbDllPrincipal().gConnString;
  w.BusquedaCodigo2->Usuario = ModGlobal::Estado().UsuarioActual;
  // Only the article search passes the voucher's price list; the task search above leaves this
  // field untouched.
  w.BusquedaCodigo2->idLista = w.TextoCampo(QStringLiteral("idlista"));
  w.BusquedaCodigo2->Buscar = w.txtEdit2->text();
  Rt_BusquedaCodigo::MuestraBusqueda(*w.BusquedaCodigo2, *w.txtEdit2, KeyCode, QStringLiteral("0"));
}

void EditorLineas::txtEdit3_KeyUp(int& KeyCode, int Shift) {
  (void)KeyCode;
  (void)Shift;
}

void EditorLineas::txtEdit2_Change() {
  if (!w.ChkUltimosDiez || !w.ChkUltimosDiez->isChecked() || !w.List3) return;
  // The list belongs to the price column and to an editor with text. In any other case it is
  // emptied as well as hidden, so that old prices do not reappear.
  if (w.MSFlexGrid2->Col() != ColArticulos::Importe || w.txtEdit2->text().isEmpty()) {
    w.List3->clear();
    w.List3->setVisible(false);
    return;
  }
  w.List3->setVisible(false);
  // State 0 is a recordset that is not open, as before the first query; Bof and Eof together mean
  // that it is open without rows. Both leave the list empty and hidden.
  if (w.RsUltimosPrecios.State() == 0 || (w.RsUltimosPrecios.Bof() && w.RsUltimosPrecios.Eof())) {
    w.List3->clear();
    return;
  }
  w.List3->clear();
  w.List3->addItem(QStringLiteral("Fecha") + QString(15, QLatin1Char(' ')) + QStringLiteral("TC IdComprobante") +
                 QString(15, QLatin1Char(' ')) + QStringLiteral("Cantidad\tImporte S/IVA"));
  // Each change of the text reads the same recordset again, and the previous pass left it at its
  // end. Typing "12" makes two passes; without the rewind the second would list nothing.
  w.RsUltimosPrecios.MoveFirst();
  const auto campo = [&](const char* n) { return util::TextoCampo(w.RsUltimosPrecios.Fields(QString::fromLatin1(n)).Value()); };
  while (!w.RsUltimosPrecios.Eof()) {
    // The list becomes visible only once there is a row to show, and is placed directly under the
    // editor.
    w.List3->setVisible(true);
    w.List3->move(w.txtEdit2->x(), w.txtEdit2->y() + w.txtEdit2->height());
    w.List3->raise();
    // Each sale carries its price twice: once in the visible columns and once more after 500
    // blanks, as the last thing in the item's text. The heading has no such tail.
    w.List3->addItem(campo("FECHA") + QString(6, QLatin1Char(' ')) + campo("TC") + QLatin1Char(' ') + campo("IDCOMPROBANTE") +
                   QString(18, QLatin1Char(' ')) + campo("CANTIDAD") + QString(19, QLatin1Char(' ')) +
                   campo("IMPORTE_S_IVA") + QString(500, QLatin1Char(' ')) + campo("IMPORTE_S_IVA"));
    w.RsUltimosPrecios.MoveNext();
  }
}

}  // namespace voucher
