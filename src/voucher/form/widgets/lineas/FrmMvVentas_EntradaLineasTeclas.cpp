// The keys typed into the line grids' cell editors and the move that follows a confirmed cell.
//
// KeyDown of an editor decides whether the key confirms the cell: a confirmed cell goes to the
// field validation CampoValida with the busy guard on, and, when it was accepted, to EditKeyCode,
// which stores the text in the cell (the grid's GotFocus writes the editor back) and moves to the
// next cell the operator has to fill. Quantity and unit-price cells take arithmetic ("3+2",
// "7+3 * 5"), evaluated before the validation sees the text.
//
// Line injection: the rest of the program adds or re-validates an article line by driving the
// article editor exactly as the operator does: put MSFlexGrid2 on the target cell (Rows - 1 for a
// new line), open the editor (MSFlexGrid2_DblClick, or MsflexGridEdt with 13), set its text, clear
// ErrorValidacion, call TxtEdit2_KeyDown with 13 and read ErrorValidacion: set, the cell was
// refused and the cursor is still on it; clear, it was accepted and the cursor has moved on.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <optional>

#include "common/formula/cFormulas.h"
#include "common/sql/Formatos.h"
#include "common/sql/widgets/ValidaHora.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/TeclasRetenidas.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/EditorLineas.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_EntradaLineas.h"

namespace voucher {

namespace {

constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kArriba = 38;
constexpr int kAbajo = 40;
constexpr int kRetroceso = 8;
constexpr ui::OleColor kBlanco = 0xFFFFFF;

using vb::IgualSinBlancos;

bool EsAritmetica(const QLineEdit* editor) {
  const QString campo = editor->property("DataField").toString();
  return IgualSinBlancos(campo, "Cantidad") || IgualSinBlancos(campo, "ArtImporte");
}

// Esc in a cell editor gives up what was typed, whatever the column: nothing is validated, the
// editor takes the cell's own text back and the cell navigation hides it and gives the grid the
// focus, so that the cell, its line and the total stay as they were.
void AbandonaEditor(FrmMvVentas& w, ui::FlexGrid* grilla, QLineEdit* editor, int& KeyCode) {
  editor->setText(grilla->Text());
  w.EditKeyCode(grilla, editor, KeyCode, 0);
}

// A load or a recalculation drives the article editor itself, not the operator's keys.
bool CargaPorPrograma(const EstadoComprobante& c) { return c.CargaSilenciosa || c.CargandoLineas || c.RecalculandoLineas; }

// A cell that reads as 0 (the lenient amount reading).
bool LeeCero(const ui::FlexGrid* g, int fila, int col) { return util::TextoAImporte(vb::Trim(g->TextMatrix(fila, col))) == vb::Currency(); }

}  // namespace

// ---------------------------------------------------------------- arithmetic of a cell

namespace {
// The editor's text evaluated and written with the configured amount decimals, no grouping. The
// quantity is read strictly: a text the evaluator cannot read stays in the editor as typed, and
// the answer says why.
common::cFormulas::Lectura EvaluaAritmetica(common::cFormulas& formulas, QLineEdit* editor) {
  QString resultado;
  if (IgualSinBlancos(editor->property("DataField").toString(), "Cantidad")) {
    const common::cFormulas::Lectura lectura = formulas.CalcularEstricto(editor->text(), resultado);
    if (lectura != common::cFormulas::Lectura::Valida) return lectura;
  } else {
    resultado = formulas.Calcular(editor->text());
  }
  editor->setText(vb::CStr(ModGlobal::FmtMoneda(resultado, vb::Variant(ModGlobal::kDecimalesConfigurados), 0, 0)));
  return common::cFormulas::Lectura::Valida;
}
}  // namespace

// ---------------------------------------------------------------- confirm keys

void FrmMvVentas::TxtEdit_KeyDown(int& KeyCode, int Shift) {
  if (BusquedaCodigo2) BusquedaCodigo2->CodigoAnt = TxtEdit->text();
  if (!util::EsTeclaAvanceGrilla(KeyCode, Shift)) return;
  if (ValidacionEnCurso()) {  // one cell is validated once
    KeyCode = 0;
    return;
  }
  if (KeyCode == kEsc) {
    AbandonaEditor(*this, MSFlexGrid1, TxtEdit, KeyCode);
    return;
  }
  IniciaValidacionCampo();
  CampoValida(TxtEdit);
  TxtEdit->setProperty("CausesValidation", false);
  if (!Comprobante.ErrorValidacion) EditKeyCode(MSFlexGrid1, TxtEdit, KeyCode, 0);
  Comprobante.ValidandoCampo = false;
}

void FrmMvVentas::txtEdit3_KeyDown(int& KeyCode, int Shift) {
  if (!util::EsTeclaAvanceGrilla(KeyCode, Shift)) return;
  if (ValidacionEnCurso()) {  // one cell is validated once
    KeyCode = 0;
    return;
  }
  if (KeyCode == kEsc) {
    AbandonaEditor(*this, MSFlexGrid3, txtEdit3, KeyCode);
    return;
  }
  IniciaValidacionCampo();
  CampoValida(txtEdit3);
  txtEdit3->setProperty("CausesValidation", false);
  if (!Comprobante.ErrorValidacion) EditKeyCode(MSFlexGrid3, txtEdit3, KeyCode, 0);
  Comprobante.ValidandoCampo = false;
}

void FrmMvVentas::TxtEdit2_KeyDown(int& KeyCode, int Shift) {
  if (BusquedaCodigo2) BusquedaCodigo2->CodigoAnt = txtEdit2->text();
  // A confirm key while an earlier one is still being validated (a message box or a lookup lets
  // events run) is dropped: one cell is validated once.
  if (Comprobante.ValidandoCampo && ValidacionEnCurso()) {
    if (util::EsTeclaAvanceGrilla(KeyCode, Shift)) KeyCode = 0;
    return;
  }
  if (KeyCode == kEsc) {
    AbandonaEditor(*this, MSFlexGrid2, txtEdit2, KeyCode);
    return;
  }
  // The validation reads the database and lets events run: the keys the operator types meanwhile
  // (the next code, the quantity) wait, instead of reaching the busy editor, and go on to the cell
  // the cursor lands on, as at any speed of the machine or the server. A load drives the editor
  // itself and holds nothing.
  std::optional<controls::TeclasRetenidas> retenidas;
  if (util::EsTeclaAvanceGrilla(KeyCode, Shift) && !CargaPorPrograma(Comprobante)) retenidas.emplace(this);
  if (!EsAritmetica(txtEdit2)) {
    if (!util::EsTeclaAvanceGrilla(KeyCode, Shift)) return;
    IniciaValidacionCampo();
    CampoValida(txtEdit2);
    txtEdit2->setProperty("CausesValidation", false);
  } else if (KeyCode == kAbajo && MSFlexGrid2->Col() == ColArticulos::Importe) {
    if (List3 && List3->isVisible()) {
      List3->setCurrentRow(0);
      List3->setFocus(Qt::OtherFocusReason);
    }
    return;
  } else if (KeyCode == kEnter || KeyCode == kArriba || KeyCode == kAbajo) {
    // A quantity the evaluator could not read is refused by the quantity's own validation.
    LecturaCantidad = EvaluaAritmetica(editorLineas_->Formulas(), txtEdit2);
    IniciaValidacionCampo();
    CampoValida(txtEdit2);
    LecturaCantidad = common::cFormulas::Lectura::Valida;
  } else {
    return;
  }
  if (!Comprobante.ErrorValidacion) {
    EditKeyCode(MSFlexGrid2, txtEdit2, KeyCode, 0);
  } else if (MSFlexGrid2->Col() == ColArticulos::Codigo) {
    editorLineas_->DescartaCodigoRechazado();
  }
  Comprobante.ValidandoCampo = false;
}

// A code the operator typed into the article cell and the validation refused (told once, in
// its box) is given up: the editor takes the cell's own text back and closes, and the focus is
// on the grid at the code cell, so that the row stays as it was and neither the grid's write-back
// of the editor nor a further Enter brings the refused code back. A load or a recalculation
// reads the refusal itself and keeps the editor as it left it.
void EditorLineas::DescartaCodigoRechazado() {
  if (CargaPorPrograma(w.Comprobante) || w.txtEdit2->isHidden()) return;
  w.txtEdit2->setText(w.MSFlexGrid2->TextMatrix(w.MSFlexGrid2->Row(), ColArticulos::Codigo));
  if (ui::FlexGridView* vista = w.VistaDe(w.MSFlexGrid2)) vista->setFocus(Qt::OtherFocusReason);
  w.txtEdit2->setVisible(false);
}

// ---------------------------------------------------------------- typed characters

void EditorLineas::TxtEdit_KeyPress(int& KeyAscii) {
  if (w.ValidacionEnCurso()) {
    KeyAscii = 0;
    return;
  }
  if (IgualSinBlancos(w.TxtEdit->property("DataField").toString(), "HorasEstimadas")) {
    ModGlobal::ValidaHoraTexto(w.TxtEdit, KeyAscii);
  } else {
    util::FiltraTecla(w.TxtEdit, KeyAscii);
  }
  if (KeyAscii == kEnter) KeyAscii = 0;
}

void EditorLineas::TxtEdit2_KeyPress(int& KeyAscii) {
  if (w.ValidacionEnCurso()) {
    KeyAscii = 0;
    return;
  }
  if (EsAritmetica(w.txtEdit2)) {
    // The confirm key has already evaluated and validated a visible editor. An editor a refusal
    // emptied stays empty: the next digits typed are the whole new value, not digits after "0,00".
    // A quantity a refusal put back stays selected, for the same reason.
    if (KeyAscii == kEnter && !w.txtEdit2->isHidden() && !vb::Trim(w.txtEdit2->text()).isEmpty()) {
      const bool todo = w.txtEdit2->hasSelectedText() && w.txtEdit2->selectedText() == w.txtEdit2->text();
      EvaluaAritmetica(Formulas(), w.txtEdit2);
      if (todo) w.txtEdit2->selectAll();
    }
    return;
  }
  util::FiltraTecla(w.txtEdit2, KeyAscii);
  if (KeyAscii == kEnter) KeyAscii = 0;
}

void EditorLineas::txtEdit3_KeyPress(int& KeyAscii) {
  if (w.ValidacionEnCurso()) {
    KeyAscii = 0;
    return;
  }
  if (w.Comprobante.AcotaLargoOCenFC && w.MSFlexGrid3->Col() == ColConceptos::Detalle) {
    const int ancho = QFontMetrics(w.txtEdit3->font()).horizontalAdvance(w.txtEdit3->text()) * ui::kTwipsPorPixel;
    if (ancho >= w.MSFlexGrid3->ColWidth(ColConceptos::Detalle) || KeyAscii == kRetroceso || KeyAscii == kEnter) {
      KeyAscii = 0;
      return;
    }
  }
  util::FiltraTecla(w.txtEdit3, KeyAscii);
  if (KeyAscii == kEnter) KeyAscii = 0;
}

// The last-prices list: Enter puts the chosen earlier price (without VAT) into the price editor
// and validates it.
void EditorLineas::List3_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  if (KeyCode != kEnter || !w.List3->currentItem()) return;
  const QString precio = w.List3->currentItem()->text().mid(400).trimmed();
  w.List3->setVisible(false);
  w.txtEdit2->setText(precio);
  w.txtEdit2->setFocus(Qt::OtherFocusReason);
  int enter = kEnter;
  w.TxtEdit2_KeyDown(enter, 0);
  KeyCode = 0;
}

// ---------------------------------------------------------------- navigation

namespace {
// The cursor one row up (never onto the fixed row), the editor with that cell's text.
void FilaAnterior(ui::FlexGrid* Grilla, QLineEdit* Editor) {
  if (Grilla->Row() <= 1) return;
  Grilla->SetRow(Grilla->Row() - 1);
  Editor->setText(Grilla->Text());
}
}  // namespace

bool FrmMvVentas::SiguienteFila(ui::FlexGrid* Grilla, QLineEdit* Editor, int KeyCode) {
  if (Grilla->Row() < Grilla->Rows() - 1) {
    if (KeyCode == kAbajo) {
      Grilla->SetRow(Grilla->Row() + 1);
    } else {
      Grilla->MoverA(Grilla->Row() + 1, 0);
    }
  } else {
    if (Comprobante.CargadoDesdeOrigen) return false;
    const QString tipo = CmbTC ? CmbTC->currentText() : QString();
    if (!tipo.contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive)) {
      std::int16_t lineas = 0, usadas = 0;
      if (!gCmnCpte().ValidaCantidadLineasCpte(FNTC(), vb::Trim(TextoCampo(QStringLiteral("LETRA"))), MSFlexGrid1,
                                               MSFlexGrid2, MSFlexGrid3, lineas, usadas, 1, false))
        return false;
    }
    Grilla->SetRows(Grilla->Rows() + 1);
    Grilla->MoverA(Grilla->Rows() - 1, 0);
  }
  Editor->setText(Grilla->Text());
  return true;
}

int EditorLineas::ColumnaTrasLista() {
  const ui::FlexGrid* g = w.MSFlexGrid2;
  const int fila = g->Row();
  if (ModGlobal::Estado().Maderera) {
    if (vb::Trim(g->TextMatrix(fila, ColArticulos::PideMedidas)) == QLatin1String("1")) {
      if (LeeCero(g, fila, ColArticulos::Espesor)) return ColArticulos::Espesor;
      if (LeeCero(g, fila, ColArticulos::Ancho)) return ColArticulos::Ancho;
    }
    return ColArticulos::UD;
  }
  return ColArticulos::Cantidad;
}

void FrmMvVentas::EditKeyCode(ui::FlexGrid* Grilla, QLineEdit* Editor, int& KeyCode, int Shift) {
  (void)Shift;
  if (!Inicio.HabilitaGrillaTPV || !Grilla || !Editor) return;
  ui::FlexGridView* vista = VistaDe(Grilla);
  const int tecla = KeyCode;
  const data::Manejador manejador = ManejadorDb(QStringLiteral("EditKeyCode"), true);
  // The column rule of the grid; false: the call ends there, without the closing step.
  const auto regla = [&]() -> bool {
    const int col = Grilla->Col();
    const int fila = Grilla->Row();
    if (Grilla == MSFlexGrid1) {
      // A task confirmed with no value is told as an article line priced 0 is.
      const auto avisaSinPrecio = [&] {
        const QString tarea = vb::Trim(Grilla->TextMatrix(fila, ColTareas::Codigo));
        if (!tarea.isEmpty() && LeeCero(Grilla, fila, ColTareas::Importe)) lineas::AvisaFaltaPrecio(tarea, Inicio.CodPidePrecio);
      };
      if (col == ColTareas::Codigo) {
        const QString tarea = vb::Trim(Grilla->TextMatrix(fila, ColTareas::Codigo));
        if (!tarea.isEmpty() && ModGlobal::PuedeModificarImporte(tarea)) {
          Grilla->SetCol(ColTareas::Cantidad);
          return true;
        }
        avisaSinPrecio();
        return SiguienteFila(Grilla, Editor, tecla);
      }
      if (col == ColTareas::Cantidad) avisaSinPrecio();
      if (col == ColTareas::Importe || col == ColTareas::Total) return SiguienteFila(Grilla, Editor, tecla);
      Grilla->SetCol(col + 1);
      return true;
    }
    if (Grilla == MSFlexGrid3) {
      if (col == 1 || col == 2) return SiguienteFila(Grilla, Editor, tecla);
      Grilla->SetCol(col + 1);
      return true;
    }
    // The article grid.
    if (tecla == kArriba) {
      FilaAnterior(Grilla, Editor);
      return false;
    }
    if (tecla == kAbajo) {
      SiguienteFila(Grilla, Editor, tecla);
      return false;
    }
    const EstadoComprobante& c = Comprobante;
    const bool maderera = ModGlobal::Estado().Maderera;
    const QString tiras = vb::Trim(ModGlobal::Estado().MadTiras), hojas = vb::Trim(ModGlobal::Estado().MadHojas);
    const auto unidadMedida = [&](int f) {
      const QString ud = vb::Trim(Grilla->TextMatrix(f, ColArticulos::UD));
      return IgualSinBlancos(ud, tiras) || IgualSinBlancos(ud, hojas);
    };
    const bool medido = vb::Trim(Grilla->TextMatrix(fila, ColArticulos::PideMedidas)) == QLatin1String("1");
    switch (col) {
      case ColArticulos::Codigo: {
        const QString codigo = vb::Trim(Grilla->TextMatrix(fila, 0));
        if (codigo == QLatin1String("*") || codigo == QLatin1String("**") || codigo == QLatin1String("***")) {
          Grilla->SetCol(ColArticulos::Descripcion);
          return true;
        }
        if (c.PideDepositoEnCptes) {
          Grilla->SetCol(ColArticulos::Deposito);
        } else if (c.ListaPreciosPorItem) {
          Grilla->SetCol(ColArticulos::Lista);
        } else {
          Grilla->SetCol(editorLineas_->ColumnaTrasLista());
        }
        if (ChkCodigoBarra && ChkCodigoBarra->isChecked() &&
            vb::Trim(Grilla->TextMatrix(fila, ColArticulos::AuxPideSerie)) != QLatin1String("-1"))
          return SiguienteFila(Grilla, Editor, tecla);
        return true;
      }
      case ColArticulos::Descripcion:
        Grilla->SetCol(c.PideDepositoEnCptes ? ColArticulos::Deposito
                                             : c.ListaPreciosPorItem ? ColArticulos::Lista : ColArticulos::Cantidad);
        return true;
      case ColArticulos::Deposito:
        Grilla->SetCol(c.ListaPreciosPorItem ? ColArticulos::Lista : ColArticulos::Cantidad);
        return true;
      case ColArticulos::Lista:
        if (c.ListaPreciosPorItem) Grilla->SetCol(editorLineas_->ColumnaTrasLista());
        return true;
      case ColArticulos::Ancho:
        Grilla->SetCol(ColArticulos::UD);
        return true;
      case ColArticulos::UD:
        Calculo().EquivalenciaCelda();
        if (maderera) {
          Grilla->SetCol(ColArticulos::AuxCoeficiente);
          Grilla->SetCellForeColor(medido && unidadMedida(fila) ? 0 : kBlanco);
        }
        Grilla->SetCol(ColArticulos::Cantidad);
        return true;
      case ColArticulos::Cantidad: {
        int columnaPrecio = ColArticulos::Importe;
        if (c.ConfirmaUDEquiv && Grilla->TextMatrix(fila, ColArticulos::UDEquiv) != Grilla->TextMatrix(fila, ColArticulos::UD)) {
          columnaPrecio = ColArticulos::CantEquiv;
        } else if (maderera) {
          columnaPrecio = LeeCero(Grilla, fila, ColArticulos::AuxCoeficiente) && unidadMedida(fila) ? ColArticulos::AuxCoeficiente
                                                                                                     : ColArticulos::UDP;
        }
        if (LeeCero(Grilla, fila, ColArticulos::Importe)) {
          // An order or delivery note to another business unit is no sale: it carries no price.
          const bool aOtraUnidad = vb::IgualAAlgunoSinEspacios(FNTC(), {"NP", "RM"}) &&
                                   !Inicio.gUnegocioDestino.isEmpty() &&
                                   Inicio.gUnegocioDestino != ModGlobal::Estado().UnidadNegocioActual;
          if (columnaPrecio == ColArticulos::Importe && !aOtraUnidad)
            lineas::AvisaFaltaPrecio(Grilla->TextMatrix(fila, ColArticulos::Codigo), Inicio.CodPidePrecio);
          Grilla->SetCol(columnaPrecio);
        } else if (c.VentasModificaDescuento) {
          Grilla->SetCol(ColArticulos::PorcDto);
        } else if (c.VentasModificaPrecio) {
          Grilla->SetCol(columnaPrecio);
        } else {
          return SiguienteFila(Grilla, Editor, tecla);
        }
        if (c.SeleccionMultipleEnCurso && !SiguienteFila(Grilla, Editor, tecla)) return false;
        if (Grilla->Col() == ColArticulos::Importe && maderera && medido &&
            LeeCero(Grilla, fila, ColArticulos::AuxCoeficiente) &&
            IgualSinBlancos(Grilla->TextMatrix(fila, ColArticulos::UD), tiras))
          Grilla->SetCol(ColArticulos::AuxCoeficiente);
        if (Grilla->Row() == fila && Grilla->Col() != ColArticulos::AuxCoeficiente && !Inicio.PuedeModificarPrecio &&
            !SiguienteFila(Grilla, Editor, tecla))
          return false;
        if (Grilla->Row() == fila) Calculo().EquivalenciaCelda();
        return true;
      }
      case ColArticulos::AuxCoeficiente:
        if (!Inicio.PuedeModificarPrecio) return SiguienteFila(Grilla, Editor, tecla);
        Grilla->SetCol(maderera ? ColArticulos::UDP : ColArticulos::Importe);
        return true;
      case ColArticulos::UDEquiv:
        Calculo().EquivalenciaCelda();
        Grilla->SetCol(ColArticulos::CantEquiv);
        return true;
      case ColArticulos::CantEquiv:
        Grilla->SetCol(maderera ? ColArticulos::UDP : ColArticulos::Importe);
        return true;
      case ColArticulos::PorcDto:
        if (LeeCero(Grilla, fila, ColArticulos::Importe) || c.VentasModificaPrecio) {
          Grilla->SetCol(ColArticulos::Importe);
          return true;
        }
        return SiguienteFila(Grilla, Editor, tecla);
      case ColArticulos::ImporteUD:
      case ColArticulos::Importe:
      case ColArticulos::Total: return SiguienteFila(Grilla, Editor, tecla);
      case ColArticulos::Impuestos:
      case ColArticulos::ITC: return true;
      default:
        if (col + 1 < Grilla->Cols()) Grilla->SetCol(col + 1);
        return true;
    }
  };

  bool seguir = true;
  data::CorrerPasos(
      {[&] {
         if (tecla == kEsc) {
           Editor->setVisible(false);
           if (vista) vista->setFocus(Qt::OtherFocusReason);
           return true;
         }
         if (tecla != kEnter && tecla != kArriba && tecla != kAbajo) return true;
         // The grid takes the focus and its GotFocus writes the editor back into the cell.
         if (vista) vista->setFocus(Qt::OtherFocusReason);
         ui::DoEvents();
         editorLineas_->DevuelveEditor(Grilla, Editor);  // when the focus could not move (window not active)
         seguir = regla();
         return true;
       },
       [&] {
         if (!seguir) return true;
         if (Grilla->Height() > 0 && Grilla->Height() < Grilla->CellTop() + Grilla->CellHeight())
           Grilla->SetTopRow(Grilla->TopRow() + 1);
         Calculo().RefrescaTotalComprobante();
         return true;
       }},
      manejador);
}

}  // namespace voucher
