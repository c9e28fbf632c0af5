// The line grids' cell editing in FrmMvVentas: the key dispatcher of the grids (Delete, Insert,
// End), the cell editors TxtEdit, txtEdit2 and txtEdit3 laid over the current cell when the cell
// may be edited, the write back of the editor into the cell, the grids' click, enter-cell,
// leave-cell and focus events with the status bar's counters, the editors' focus, change and
// key-up events, and the running total under the grids.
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
#include "voucher/form/widgets/lineas/FrmMvVentas_EntradaLineas.h"

namespace voucher {

using lineas::ColoresFoco;
using lineas::PintaEditor;

namespace {

constexpr int kTeclaEnter = 13;
constexpr int kTeclaFin = 35;
constexpr int kTeclaInsertar = 45;
constexpr int kTeclaSuprimir = 46;
constexpr qint64 kGuardaValidacionMs = 10000;
constexpr ui::OleColor kBlanco = 0xFFFFFF;

using vb::IgualSinBlancos;
bool Contiene(const QString& texto, const char* parte) { return texto.contains(QLatin1String(parte), Qt::CaseInsensitive); }

}  // namespace

// ---------------------------------------------------------------- grids and their editors

ui::FlexGridView* FrmMvVentas::VistaDe(const ui::FlexGrid* grilla) const {
  if (grilla == MSFlexGrid1) return VistaMSFlexGrid1;
  if (grilla == MSFlexGrid2) return VistaMSFlexGrid2;
  if (grilla == MSFlexGrid3) return VistaMSFlexGrid3;
  return nullptr;
}

QLineEdit* FrmMvVentas::EditorDeGrilla(const ui::FlexGrid* grilla) const {
  if (grilla == MSFlexGrid1) return TxtEdit;
  if (grilla == MSFlexGrid2) return txtEdit2;
  if (grilla == MSFlexGrid3) return txtEdit3;
  return nullptr;
}

ui::FlexGrid* FrmMvVentas::GrillaDeEditor(const QLineEdit* editor) const {
  if (editor == TxtEdit) return MSFlexGrid1;
  if (editor == txtEdit2) return MSFlexGrid2;
  if (editor == txtEdit3) return MSFlexGrid3;
  return nullptr;
}

common::cFormulas& FrmMvVentas::Formulas() {
  if (!formulas_) formulas_ = std::make_unique<common::cFormulas>();
  return *formulas_;
}

// ---------------------------------------------------------------- busy guard

void FrmMvVentas::IniciaValidacionCampo() {
  Comprobante.ValidandoCampo = true;
  Cabecera.TickValidandoCampo = vb::Clock::Actual().TickMs();
  Comprobante.HoraValidandoCampo =
      static_cast<float>(vb::Clock::Actual().Now().time().msecsSinceStartOfDay()) / 1000.0f;
}

bool FrmMvVentas::ValidacionEnCurso() {
  if (!Comprobante.ValidandoCampo) return false;
  if (vb::Clock::Actual().TickMs() - Cabecera.TickValidandoCampo > kGuardaValidacionMs) {
    Comprobante.ValidandoCampo = false;
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- running total and counters

void FrmMvVentas::DetalleCelda(ui::FlexGrid* grilla) {
  data::IgnoraErrores([&] {  // the status bar's texts never stop the editing
    if (grilla == MSFlexGrid1) gCmnCpte().MuestraDetalleTareas(*MSFlexGrid1, StatBPuerto());
    if (grilla == MSFlexGrid2) gCmnCpte().MuestraDetalleArticulos(*MSFlexGrid2, StatBPuerto(), 4);
    if (grilla == MSFlexGrid3) gCmnCpte().MuestraDetalleOtrosConceptos(*MSFlexGrid3, StatBPuerto());
    std::int32_t t = 0, a = 0, o = 0;
    const std::int32_t items = gCmnCpte().CuentaItems(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, t, a, o, Comprobante.TotalUnidades);
    gCmnCpte().MuestraDetalle(QStringLiteral("Items:  ") + QString::number(items), StatBPuerto(), 2);
  });
}

// ---------------------------------------------------------------- grid key dispatcher

void FrmMvVentas::MsflexKey(ui::FlexGrid* Grilla, int& KeyCode) {
  if (!Grilla) return;
  if (ValidacionEnCurso()) return;
  if (!Inicio.HabilitaGrillaTPV) return;
  const QString tipo = CmbTC ? CmbTC->currentText() : QString();
  const bool cuentaYOrden = Contiene(tipo, "Factura por Cuenta y Orden");
  if (cuentaYOrden && Grilla == MSFlexGrid3) return;
  const int tecla = KeyCode;
  const auto borraFila = [&] {
    if (Grilla->Rows() > 2) {
      Grilla->RemoveItem(Grilla->Row());
    } else {
      ModGlobal::BlanqueaFilaGrid(*Grilla, Grilla->Row(), 0);
    }
  };
  const auto agregaFila = [&] { Grilla->AddItem(QString(), Grilla->Row() + 1); };

  bool contar = true;
  data::CorrerPaso(
      [&] {
        if (Entrega.RemitoEnReparto && Comprobante.CargadoDesdeOrigen && tecla == kTeclaSuprimir) {
          if (!Inicio.EsDevolucionComodato) borraFila();
          contar = false;
          return false;
        }
        if (Comprobante.CargadoDesdeOrigen) {
          contar = false;
          return false;
        }
        if (tecla == kTeclaSuprimir) {
          if (Inicio.EsDevolucionComodato) return true;
          if (Comprobante.FacturandoNPPreparada && Grilla == MSFlexGrid2) {
            contar = false;
            return false;
          }
          borraFila();
        } else if (tecla == kTeclaFin) {
          // End acts as Tab: the focus goes on to the next control of the tab order.
          if (QWidget* siguiente = util::SiguienteEnTabulacion(VistaDe(Grilla))) siguiente->setFocus(Qt::TabFocusReason);
        } else if (tecla == kTeclaInsertar) {
          if (Inicio.EsDevolucionComodato) return true;
          if (cuentaYOrden) {
            agregaFila();
            return true;
          }
          std::int16_t lineas = 0, usadas = 0;
          if (gCmnCpte().ValidaCantidadLineasCpte(FNTC(), vb::Trim(TextoCampo(QStringLiteral("LETRA"))), MSFlexGrid1,
                                                  MSFlexGrid2, MSFlexGrid3, lineas, usadas, 1, false)) {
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
  data::CorrerPaso(
      [&] {
        std::int32_t t = 0, a = 0, o = 0;
        const std::int32_t items = gCmnCpte().CuentaItems(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, t, a, o, Comprobante.TotalUnidades);
        gCmnCpte().MuestraDetalle(QStringLiteral("Items: ") + QString::number(items), StatBPuerto(), 2);
        gCmnCpte().MuestraDetalle(QStringLiteral("Uds: ") + vb::CStr(vb::Variant(Comprobante.TotalUnidades)), StatBPuerto(), 3);
        if (tecla == kTeclaSuprimir) RefrescaTotalComprobante();
        return true;
      },
      ManejadorDb(QStringLiteral("MSFlexGrid1_KeyDown"), false));
}

// ---------------------------------------------------------------- opening an editor

bool FrmMvVentas::CeldaEditable(ui::FlexGrid* Grilla) {
  const int col = Grilla->Col();
  const int fila = Grilla->Row();
  const bool conCodigo = !vb::Trim(Grilla->TextMatrix(fila, 0)).isEmpty();
  const bool pendientes = Comprobante.CargadoDesdeOrigen;
  if (Grilla == MSFlexGrid1) {
    if (pendientes) return false;
    if (col == ColTareas::Descripcion || col == ColTareas::Total) return false;
    if (col >= 2) {
      const QString tarea = vb::Trim(Grilla->TextMatrix(fila, ColTareas::Codigo));
      return !tarea.isEmpty() && ModGlobal::PuedeModificarImporte(tarea);
    }
    return true;
  }
  if (Grilla == MSFlexGrid2) {
    switch (col) {
      case ColArticulos::Codigo:
        return !Comprobante.CodigosFijos && !pendientes && !Comprobante.FacturandoNPPreparada;
      case ColArticulos::Descripcion: {
        const QString codigo = vb::Trim(Grilla->TextMatrix(fila, 0));
        return codigo == QLatin1String("*") || codigo == QLatin1String("**") || codigo == QLatin1String("***") ||
               Inicio.ModificaDescArt;
      }
      case ColArticulos::UD: return !pendientes && conCodigo;
      case ColArticulos::Cantidad:
        return conCodigo && (Inicio.EsDevolucionComodato ||
                             (!Comprobante.FacturandoNPPreparada && !Entrega.RemitoEnReparto && !Comprobante.CantidadesFijas));
      case ColArticulos::PorcDto: return Inicio.PuedeAplicarDescuentos;
      case ColArticulos::Importe: return conCodigo && !pendientes && Inicio.PuedeModificarPrecio;
      case ColArticulos::Total:
      case ColArticulos::TotalFinal:
      case ColArticulos::IVA:
      case ColArticulos::CodProveedor: return false;
      case ColArticulos::Impuestos:
      case ColArticulos::ITC: return Inicio.TransporteCombustibles;
      default: return true;
    }
  }
  if (Grilla == MSFlexGrid3) {
    if (pendientes || !vb::Trim(Grilla->TextMatrix(fila, 5)).isEmpty()) return false;
    if (col == ColConceptos::Detalle) return vb::Trim(Grilla->TextMatrix(fila, 3)).isEmpty();
    if (col == 2) return false;
    return true;
  }
  return true;
}

void FrmMvVentas::MsflexGridEdt(ui::FlexGrid* Grilla, QLineEdit* Editor, int& KeyAscii) {
  if (!Grilla || !Editor) return;
  if (ValidacionEnCurso()) return;
  if (Comprobante.CargandoBonos) return;
  // The credit notes of received bonus coupons carry exactly the lines their loader wrote.
  if (Inicio.EsNCBonos) return;
  if (Grilla == MSFlexGrid2) {
    const int col = Grilla->Col();
    if (Inicio.EsDevolucionComodato && col != ColArticulos::Cantidad) return;
    if (col == ColArticulos::Espesor || col == ColArticulos::Ancho) {
      const QString t = Grilla->TextMatrix(Grilla->Row(), col);
      if (!t.isEmpty() && t != QLatin1String("0")) return;
    }
  }
  if (Grilla->CellForeColor() == kBlanco) return;
  if (!CeldaEditable(Grilla)) return;

  ui::FlexGridView* vista = VistaDe(Grilla);
  const data::Manejador manejador = ManejadorDb(QString(), true);
  data::CorrerPasos(
      {[&] {
         util::FiltraTecla(Editor, KeyAscii);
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
           vista->scrollTo(vista->Modelo()->IndiceDe(Grilla->Row(), Grilla->Col()));
           const QRect celda = vista->RectCelda(Grilla->Row(), Grilla->Col());
           QWidget* padre = Editor->parentWidget();
           const QPoint arriba = vista->viewport()->mapTo(padre, celda.topLeft());
           Editor->setGeometry(arriba.x(), arriba.y(), std::max(celda.width(), 8), std::max(celda.height(), 16));
         }
         Editor->setVisible(true);
         Editor->raise();
         return true;
       },
       [&] {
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
         if (KeyAscii == kTeclaEnter) RefrescaTotalComprobante();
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

void FrmMvVentas::DevuelveEditor(ui::FlexGrid* grilla, QLineEdit* editor) {
  if (!grilla || !editor || editor->isHidden()) return;
  if (grilla != MSFlexGrid2 || grilla->ColWidth(grilla->Col()) > 0) grilla->SetText(editor->text());
  // Hiding the editor must not validate it again: the grid takes the focus first.
  if (editor->hasFocus()) {
    if (ui::FlexGridView* vista = VistaDe(grilla)) vista->setFocus(Qt::OtherFocusReason);
  }
  editor->setVisible(false);
}

void FrmMvVentas::SiguienteColumnaVisible() {
  ui::FlexGrid* g = MSFlexGrid2;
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

void FrmMvVentas::MSFlexGrid1_Click() {
  CampoActual = TxtEdit;
  gCmnCpte().TextPropiedades(EditorDe(TxtEdit), MSFlexGrid1->Col());
}

void FrmMvVentas::MSFlexGrid1_DblClick() {
  int tecla = 32;
  MsflexGridEdt(MSFlexGrid1, TxtEdit, tecla);
}

void FrmMvVentas::MSFlexGrid1_EnterCell() {
  CampoActual = TxtEdit;
  gCmnCpte().TextPropiedades(EditorDe(TxtEdit), MSFlexGrid1->Col());
  if (!Comprobante.RecalculandoLineas) DetalleCelda(MSFlexGrid1);
}

void FrmMvVentas::MSFlexGrid1_LeaveCell() {
  if (!Comprobante.RecalculandoLineas) DetalleCelda(MSFlexGrid1);
  DevuelveEditor(MSFlexGrid1, TxtEdit);
}

void FrmMvVentas::MSFlexGrid1_GotFocus() {
  CampoActual = TxtEdit;
  gCmnCpte().TextPropiedades(EditorDe(TxtEdit), MSFlexGrid1->Col());
  DevuelveEditor(MSFlexGrid1, TxtEdit);
}

void FrmMvVentas::MSFlexGrid1_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  CampoActual = TxtEdit;
  gCmnCpte().TextPropiedades(EditorDe(TxtEdit), MSFlexGrid1->Col());
  MsflexKey(MSFlexGrid1, KeyCode);
}

void FrmMvVentas::MSFlexGrid1_KeyPress(int& KeyAscii) { MsflexGridEdt(MSFlexGrid1, TxtEdit, KeyAscii); }

void FrmMvVentas::MSFlexGrid2_Click() {
  CampoActual = txtEdit2;
  gCmnCpte().TextPropiedades(EditorDe(txtEdit2), MSFlexGrid2->Col());
  const QString codigo = vb::Trim(MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), 0));
  if (chkDatosImg && chkDatosImg->isChecked() && !codigo.isEmpty())
    ServiciosArticulo::Actual().CargarArticuloPanel(*this, codigo, Comprobante.RecalculandoLineas);
  if (ChkMarca && ChkMarca->isChecked()) MostrarMarcaCodArtProv(codigo);
  if (MSFlexGrid2->Col() == ColArticulos::Cantidad) PideBLKG();
  if (LblMsj) {
    if (IgualSinBlancos(MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), ColArticulos::ControladoPor), "Precio Oferta")) {
      LblMsj->setText(QStringLiteral("AVISO: El precio informado es precio OFERTA"));
      LblMsj->setStyleSheet(QStringLiteral("background-color: #00FF00;"));
    } else {
      LblMsj->setText(QString());
      LblMsj->setStyleSheet(QStringLiteral("background-color: white;"));
    }
  }
}

void FrmMvVentas::MSFlexGrid2_DblClick() {
  int tecla = 32;
  MsflexGridEdt(MSFlexGrid2, txtEdit2, tecla);
  if (MSFlexGrid2->Col() == ColArticulos::Cantidad) PideBLKG();
}

void FrmMvVentas::MSFlexGrid2_EnterCell() {
  CampoActual = txtEdit2;
  // The save's line pass checks the cells without the editor, and leaves it as its last check
  // would have: the rows it walks through do not write it. A check that wrote the editor (kept
  // in the cell checked) enters the cell with the editor written.
  if (Validacion.Celda && Validacion.Celda->Escrita) CeldaEscrita();
  const bool editor = !Validacion.RecorridoSinEditor;
  if (editor) txtEdit2->setText(MSFlexGrid2->Text());
  if (MSFlexGrid2->ColWidth(MSFlexGrid2->Col()) == 0) {
    SiguienteColumnaVisible();
    if (editor) txtEdit2->setText(MSFlexGrid2->Text());
  }
  if (editor) {
    gCmnCpte().TextPropiedades(EditorDe(txtEdit2), MSFlexGrid2->Col());
  } else {
    Validacion.EditorPendiente = {MSFlexGrid2->Col(), MSFlexGrid2->Text(), true};
  }
  if (!Comprobante.RecalculandoLineas && !Comprobante.CargandoLineas) {
    data::IgnoraErrores([&] {  // the status bar's texts never stop the editing
      gCmnCpte().MuestraDetalleArticulos(*MSFlexGrid2, StatBPuerto(), 4);
      std::int32_t t = 0, a = 0, o = 0;
      const std::int32_t items = gCmnCpte().CuentaItems(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, t, a, o, Comprobante.TotalUnidades);
      gCmnCpte().MuestraDetalle(QStringLiteral("Items: ") + QString::number(items), StatBPuerto(), 2);
      gCmnCpte().MuestraDetalle(QStringLiteral("Cant: ") + vb::CStr(vb::Variant(Comprobante.TotalUnidades)), StatBPuerto(), 3);
    });
    MuestraMarca();
    const QString codigo = vb::Trim(MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), 0));
    if (chkDatosImg && chkDatosImg->isChecked() && !codigo.isEmpty() && !Comprobante.ActualizandoGrilla)
      ServiciosArticulo::Actual().CargarArticuloPanel(*this, codigo, Comprobante.RecalculandoLineas);
    if (ChkMarca && ChkMarca->isChecked() && !Comprobante.ActualizandoGrilla)
      MostrarMarcaCodArtProv(vb::Trim(MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), 0)));
  }
  if (MSFlexGrid2->Col() == ColArticulos::Cantidad) PideBLKG();
}

void FrmMvVentas::MSFlexGrid2_LeaveCell() {
  if (Comprobante.RecorriendoGrilla) return;
  if (!Comprobante.RecalculandoLineas && !Comprobante.CargandoLineas) {
    DetalleCelda(MSFlexGrid2);
    MuestraMarca();
    if (ChkUltimosDiez && ChkUltimosDiez->isChecked()) {
      data::IgnoraErrores([&] {  // the last sales are a hint: without them the price is typed alike
        data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
        const QString tipo = CmbTC ? vb::Trim(vb::Right(CmbTC->currentText(), 5)) : QString();
        QString sql =
            QStringLiteral(
                "SELECT TOP 10 a.TC, a.IDCOMPROBANTE, a.FECHA, a.CUENTA, a.NOMBRE AS RAZON_SOCIAL, b.IDUNIDAD, b.CANTIDAD, "
                "b.IMPORTE_S_IVA, b.AlicIVA FROM V_MV_Cpte a with(nolock) INNER JOIN V_MV_CpteInsumos b with(nolock) "
                "ON a.TC = b.TC AND a.IDCOMPROBANTE = b.IDCOMPROBANTE WHERE a.TC = ") +
            db.SQLValue(tipo) + QStringLiteral(" AND b.IDARTICULO = ") +
            db.SQLValue(util::CodigoSQL(vb::Trim(MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), 0)), 25)) +
            QStringLiteral(" AND a.CUENTA = ") + db.SQLValue(vb::Trim(TextoCampo(QStringLiteral("CUENTA")))) +
            QStringLiteral(" ORDER BY a.FECHA DESC");
        db.AbrirRecordset(sql, RsUltimosPrecios);
      });
    }
  }
  if (!txtEdit2->isHidden()) {
    const int col = MSFlexGrid2->Col();
    DevuelveEditor(MSFlexGrid2, txtEdit2);
    if (col == ColArticulos::Cantidad) PideBLKG();
  }
}

void FrmMvVentas::MSFlexGrid2_GotFocus() {
  CampoActual = txtEdit2;
  if (UtilTql1) UtilTql1->SetConsultaEnabled(true);
  gCmnCpte().TextPropiedades(EditorDe(txtEdit2), MSFlexGrid2->Col());
  if (ChkCodigoBarra && ChkCodigoBarra->isChecked() && !Inicio.HabilitaGrillaTPV && TxtAux1 && TxtAux1->isVisible())
    TxtAux1->setFocus(Qt::OtherFocusReason);
  DevuelveEditor(MSFlexGrid2, txtEdit2);
}

void FrmMvVentas::MSFlexGrid2_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  CampoActual = txtEdit2;
  gCmnCpte().TextPropiedades(EditorDe(txtEdit2), MSFlexGrid2->Col());
  MsflexKey(MSFlexGrid2, KeyCode);
}

void FrmMvVentas::MSFlexGrid2_KeyPress(int& KeyAscii) { MsflexGridEdt(MSFlexGrid2, txtEdit2, KeyAscii); }

void FrmMvVentas::MSFlexGrid3_Click() {
  CampoActual = txtEdit3;
  gCmnCpte().TextPropiedades(EditorDe(txtEdit3), MSFlexGrid3->Col());
}

void FrmMvVentas::MSFlexGrid3_DblClick() {
  int tecla = 32;
  MsflexGridEdt(MSFlexGrid3, txtEdit3, tecla);
}

void FrmMvVentas::MSFlexGrid3_EnterCell() {
  CampoActual = txtEdit3;
  gCmnCpte().TextPropiedades(EditorDe(txtEdit3), MSFlexGrid3->Col());
  if (!Comprobante.RecalculandoLineas) {
    data::IgnoraErrores([&] {  // the status bar's texts never stop the editing
      gCmnCpte().MuestraDetalleOtrosConceptos(*MSFlexGrid3, StatBPuerto());
      std::int32_t t = 0, a = 0, o = 0;
      const std::int32_t items = gCmnCpte().CuentaItems(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, t, a, o, Comprobante.TotalUnidades);
      gCmnCpte().MuestraDetalle(QStringLiteral("Items: ") + QString::number(items), StatBPuerto(), 2);
    });
  }
}

void FrmMvVentas::MSFlexGrid3_LeaveCell() {
  DetalleCelda(MSFlexGrid3);
  DevuelveEditor(MSFlexGrid3, txtEdit3);
}

void FrmMvVentas::MSFlexGrid3_GotFocus() {
  CampoActual = txtEdit3;
  gCmnCpte().TextPropiedades(EditorDe(txtEdit3), MSFlexGrid3->Col());
  DevuelveEditor(MSFlexGrid3, txtEdit3);
}

void FrmMvVentas::MSFlexGrid3_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  MsflexKey(MSFlexGrid3, KeyCode);
  CampoActual = txtEdit3;
  gCmnCpte().TextPropiedades(EditorDe(txtEdit3), MSFlexGrid3->Col());
}

void FrmMvVentas::MSFlexGrid3_KeyPress(int& KeyAscii) { MsflexGridEdt(MSFlexGrid3, txtEdit3, KeyAscii); }

// ---------------------------------------------------------------- editors' focus and change events

void FrmMvVentas::TxtEdit_GotFocus() {
  TxtEdit->setProperty("CausesValidation", true);
  const auto [fondo, letra] = ColoresFoco();
  PintaEditor(TxtEdit, fondo, letra);
  CampoActual = TxtEdit;
  gCmnCpte().TextPropiedades(EditorDe(TxtEdit), MSFlexGrid1->Col());
}

void FrmMvVentas::TxtEdit_LostFocus() { PintaEditor(TxtEdit, kBlanco, 0); }

void FrmMvVentas::txtEdit2_GotFocus() {
  txtEdit2->setProperty("CausesValidation", true);
  const auto [fondo, letra] = ColoresFoco();
  PintaEditor(txtEdit2, fondo, letra);
  CampoActual = txtEdit2;
  gCmnCpte().TextPropiedades(EditorDe(txtEdit2), MSFlexGrid2->Col());
}

void FrmMvVentas::txtEdit2_LostFocus() {
  data::IgnoraErrores([&] {  // the colours of an editor that goes away do not matter
    PintaEditor(txtEdit2, kBlanco, 0);
    PicCalc->setVisible(false);
    txtEdit2->setProperty("CausesValidation", true);
  });
}

void FrmMvVentas::txtEdit2_Validate(bool& Cancel) {
  (void)Cancel;  // the focus always leaves
  // The confirm keys validate the editor themselves: leaving it while their validation runs, or
  // hidden, validates nothing a second time.
  if (Comprobante.RecalculandoLineas || txtEdit2->isHidden() || ValidacionEnCurso()) return;
  CampoValida(txtEdit2);
}

void FrmMvVentas::txtEdit3_GotFocus() {
  txtEdit3->setProperty("CausesValidation", true);
  const auto [fondo, letra] = ColoresFoco();
  PintaEditor(txtEdit3, fondo, letra);
  CampoActual = txtEdit3;
  gCmnCpte().TextPropiedades(EditorDe(txtEdit3), MSFlexGrid3->Col());
}

void FrmMvVentas::txtEdit3_LostFocus() {
  PintaEditor(txtEdit3, kBlanco, 0);
  if (vb::Trim(MSFlexGrid3->TextMatrix(MSFlexGrid3->Row(), 5)).isEmpty() && !txtEdit3->isHidden())
    MSFlexGrid3->SetText(txtEdit3->text());
}

void FrmMvVentas::TxtEdit_KeyUp(int& KeyCode, int Shift) {
  (void)Shift;
  if (!BusquedaCodigo2) return;
  BusquedaCodigo2->gConnString = ModGlobal::Estado().DbDllPrincipal().gConnString;
  BusquedaCodigo2->Usuario = ModGlobal::Estado().UsuarioActual;
  BusquedaCodigo2->Buscar = TxtEdit->text();
  Rt_BusquedaCodigo::MuestraBusqueda(*BusquedaCodigo2, *TxtEdit, KeyCode, QStringLiteral("0"));
}

void FrmMvVentas::txtEdit2_KeyUp(int& KeyCode, int Shift) {
  (void)Shift;
  if (!BusquedaCodigo2 || (ChkCodigoBarra && ChkCodigoBarra->isChecked())) return;
  BusquedaCodigo2->gConnString = ModGlobal::Estado().DbDllPrincipal().gConnString;
  BusquedaCodigo2->Usuario = ModGlobal::Estado().UsuarioActual;
  BusquedaCodigo2->idLista = TextoCampo(QStringLiteral("idlista"));
  BusquedaCodigo2->Buscar = txtEdit2->text();
  Rt_BusquedaCodigo::MuestraBusqueda(*BusquedaCodigo2, *txtEdit2, KeyCode, QStringLiteral("0"));
}

void FrmMvVentas::txtEdit3_KeyUp(int& KeyCode, int Shift) {
  (void)KeyCode;
  (void)Shift;
}

void FrmMvVentas::txtEdit2_Change() {
  if (!ChkUltimosDiez || !ChkUltimosDiez->isChecked() || !List3) return;
  if (MSFlexGrid2->Col() != ColArticulos::Importe || txtEdit2->text().isEmpty()) {
    List3->clear();
    List3->setVisible(false);
    return;
  }
  List3->setVisible(false);
  if (RsUltimosPrecios.State() == 0 || (RsUltimosPrecios.Bof() && RsUltimosPrecios.Eof())) {
    List3->clear();
    return;
  }
  List3->clear();
  List3->addItem(QStringLiteral("Fecha") + QString(15, QLatin1Char(' ')) + QStringLiteral("TC IdComprobante") +
                 QString(15, QLatin1Char(' ')) + QStringLiteral("Cantidad\tImporte S/IVA"));
  RsUltimosPrecios.MoveFirst();
  const auto campo = [&](const char* n) { return util::TextoCampo(RsUltimosPrecios.Fields(QString::fromLatin1(n)).Value()); };
  while (!RsUltimosPrecios.Eof()) {
    List3->setVisible(true);
    List3->move(txtEdit2->x(), txtEdit2->y() + txtEdit2->height());
    List3->raise();
    List3->addItem(campo("FECHA") + QString(6, QLatin1Char(' ')) + campo("TC") + QLatin1Char(' ') + campo("IDCOMPROBANTE") +
                   QString(18, QLatin1Char(' ')) + campo("CANTIDAD") + QString(19, QLatin1Char(' ')) +
                   campo("IMPORTE_S_IVA") + QString(500, QLatin1Char(' ')) + campo("IMPORTE_S_IVA"));
    RsUltimosPrecios.MoveNext();
  }
}

}  // namespace voucher
