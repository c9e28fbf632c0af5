// FrmConsArticulos: the picked-items grid edited in place (the cell editor txtEdit2 with this
// window's read-only columns, decimal separator and Enter moves), the saved selections of the
// picked items ("Guardar", and the load when the name box is checked), the purchase request
// from the picked rows, the picks kept aside around a load, and the grid's totals.
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "articles/SeleccionesArticulos.h"
#include "articles/widgets/EditorCeldas.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/PuertosVentana.h"
#include "voucher/engine/Stock.h"

namespace articles {

namespace {

using namespace colborrador;

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

void Pon(QWidget* w, int l, int t, int ancho, int alto) {
  const int k = ui::kTwipsPorPixel;
  w->setGeometry(l / k, t / k, ancho / k, alto / k);
}

}  // namespace

// The buttons of the picked-items tab and the cell editor of its grid.
void FrmConsArticulos::CreaBorrador() {
  QWidget* pestana = CmdVaciar->parentWidget();
  // The labels as wide as their captions; the name and remarks boxes leave room for the tab's
  // three buttons.
  int finRotulos = 0;
  for (QLabel* l : pestana->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    finRotulos = std::max(finRotulos, (l->x() + l->width()) * ui::kTwipsPorPixel);
  }
  // The boxes start clear of the captions, the buttons clear of the boxes.
  const int cajas = std::max(1680, finRotulos + 120), botones = cajas + 2700 + 60;
  Pon(TXTFIELDS[9], cajas, 60, 2700, 285);
  Pon(TXTFIELDS[10], cajas, 400, 2700, 285);
  Pon(CmdVaciar, botones, 60, 900, 285);
  CmdGuardaBorrador = new QPushButton(QStringLiteral("Guardar"), pestana);
  CmdGuardaBorrador->setObjectName(QStringLiteral("CmdGuardaBorrador"));
  CmdGuardaBorrador->setToolTip(QStringLiteral("Guarda Borrador"));
  Pon(CmdGuardaBorrador, botones + 960, 60, 900, 285);
  CmdSolicitudCpra = new QPushButton(QStringLiteral("Generar Solicitud de Compra"), pestana);
  CmdSolicitudCpra->setObjectName(QStringLiteral("CmdSolicitudCpra"));
  CmdSolicitudCpra->setToolTip(QStringLiteral("Genera una Solicitud de Compra "));
  Pon(CmdSolicitudCpra, botones, 400, std::max(1860, (CmdSolicitudCpra->sizeHint().width() + 8) * ui::kTwipsPorPixel), 285);
  for (QWidget* b : {static_cast<QWidget*>(CmdGuardaBorrador), static_cast<QWidget*>(CmdSolicitudCpra)}) b->installEventFilter(this);
  connect(CmdGuardaBorrador, &QPushButton::clicked, this, [this] { CmdGuardaBorrador_Click(); });
  connect(CmdSolicitudCpra, &QPushButton::clicked, this, [this] { CmdSolicitudCpra_Click(); });

  editorBorrador_ = new EditorCeldas(VistaBorrador, txtEdit2, ReglasBorrador(), this);
  connect(VistaBorrador, &ui::FlexGridView::DblClick, this, [this] { MsflexGridEdt(*MSFlexGrid2, txtEdit2, 32); });
  // The grid taking the focus or leaving a cell makes the editor the current field, set up for
  // the column.
  const auto editorActual = [this] {
    CampoActual = txtEdit2;
    if (cmnCptes_) cmnCptes_->TextPropiedades(*editor_, MSFlexGrid2->Col());
  };
  connect(VistaBorrador, &ui::FlexGridView::GotFocus, this, editorActual);
  connect(MSFlexGrid2, &ui::FlexGrid::LeaveCell, this, editorActual);
}

ReglasEditor FrmConsArticulos::ReglasBorrador() {
  ReglasEditor r;
  r.soloLectura = [this](int col) {
    if (col == kDescripcion || col == 14 || col == 17 || col == kTotal || col == 43) return true;
    return col == kCantidad && MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), kCodigo).trimmed().isEmpty();
  };
  r.propiedades = [this](QLineEdit*, int col) {
    CampoActual = txtEdit2;
    if (cmnCptes_) cmnCptes_->TextPropiedades(*editor_, col);
  };
  r.rechaza = [this](QLineEdit* caja) {
    CampoValida(caja);
    return ErrorValidacion;
  };
  // Outside the code column "," and "." both type the workstation's decimal separator, once.
  r.filtraCaracter = [this](int& a) {
    if (MSFlexGrid2->Col() == kCodigo || (a != ',' && a != '.')) return;
    const QString separador = ModGlobal::SeparadorDecimal();
    if (txtEdit2->text().trimmed().contains(separador)) {
      a = 0;
    } else if (!separador.isEmpty()) {
      a = separador.at(0).unicode();
    }
  };
  // The row's stock available in its deposit and unit, fresh at every edit.
  r.trasAbrir = [this] {
    ui::FlexGrid& g = *MSFlexGrid2;
    const int fila = g.Row();
    double stock = 0;
    const QString codigo = g.TextMatrix(fila, kCodigo).trimmed();
    if (!codigo.isEmpty()) Stock::ControlStock(g.TextMatrix(fila, kDeposito), codigo, g.TextMatrix(fila, kUnidad).trimmed(), stock);
    g.SetTextMatrix(fila, kStockDisponible, QString::number(stock, 'g', 15));
  };
  // Enter: the code goes on to its quantity; the quantity and the total to the next row's code,
  // the last row first getting a new one; any other column one to the right.
  r.mueveConEnter = [this] {
    ui::FlexGrid& g = *MSFlexGrid2;
    const int col = g.Col();
    if (col == kCantidad || col == kTotal) {
      if (g.Row() >= g.Rows() - 1) g.SetRows(g.Rows() + 1);
      g.SetRow(g.Row() + 1);
      g.SetCol(kCodigo);
    } else if (col == kCodigo) {
      g.SetCol(kCantidad);
    } else if (col + 1 < g.Cols()) {
      g.SetCol(col + 1);
    }
    return true;
  };
  return r;
}

void FrmConsArticulos::MsflexGridEdt(ui::FlexGrid& Grilla, QLineEdit* Editor, int KeyAscii) {
  if (&Grilla != MSFlexGrid2 || Editor != txtEdit2 || MSFlexGrid2->Row() < 1) return;
  editorBorrador_->MsflexGridEdt(KeyAscii);
}

void FrmConsArticulos::EditKeyCode(ui::FlexGrid& Grilla, QLineEdit* Editor, int KeyCode, int /*Shift*/) {
  if (&Grilla != MSFlexGrid2 || Editor != txtEdit2) return;
  editorBorrador_->EditKeyCode(KeyCode);
}

EditorCeldas& FrmConsArticulos::EditorBorrador() const { return *editorBorrador_; }

// ---------------------------------------------------------------- saved selections

void FrmConsArticulos::CmdGuardaBorrador_Click() { ActualizarDatos(); }

void FrmConsArticulos::ActualizarDatos() {
  GuardaSeleccion(Db(), Campo(QStringLiteral("NOMBRE"))->text(), Campo(QStringLiteral("DETALLE"))->text(),
                  FilasParaGuardar(*MSFlexGrid2));
}

void FrmConsArticulos::AsignarDatos2() {
  data::DB_Dll& db = Db();
  const std::optional<Seleccion> s = BuscaSeleccion(db, Campo(QStringLiteral("NOMBRE"))->text());
  if (!s) return;
  Campo(QStringLiteral("NOMBRE"))->setText(s->nombre);
  Campo(QStringLiteral("DETALLE"))->setText(s->detalle);
  InicializaGrids();
  ui::FlexGrid& g = *MSFlexGrid2;
  bool primera = true;
  for (const FilaSeleccion& f : FilasDeSeleccion(db, s->numero)) {
    if (!primera) g.SetRows(g.Rows() + 1);
    primera = false;
    g.SetRow(g.Rows() - 1);
    g.SetTextMatrix(g.Row(), kCodigo, f.codigo);
    // The row is filled as when the operator types the code into the grid.
    txtEdit2->setText(f.codigo);
    CampoActual = txtEdit2;
    cmnCptes_->TextPropiedades(*editor_, kCodigo);
    CampoValida(txtEdit2);
    g.SetTextMatrix(g.Row(), kUnidad, f.unidad);
    g.SetTextMatrix(g.Row(), kCantidad, f.cantidad);
  }
}

// ---------------------------------------------------------------- purchase request

void FrmConsArticulos::AsignaNroComprobanteSC(QString& Sucursal, QString& Numero, QString& Letra) {
  ProximoNumeroSolicitud(Db(), ModGlobal::Estado().UnidadNegocioActual, Sucursal, Numero, Letra);
}

void FrmConsArticulos::CmdSolicitudCpra_Click() {
  DatosSolicitud d;
  d.comentario = Campo(QStringLiteral("DETALLE"))->text();
  d.usuario = data::SesionDatos::Actual().UsuarioActual;
  d.unegocio = ModGlobal::Estado().UnidadNegocioActual;
  GeneraSolicitudCompra(Db(), d, LineasSolicitud(*MSFlexGrid2));
}

// ---------------------------------------------------------------- picks kept aside, totals

void FrmConsArticulos::ObtieneArt(ui::FlexGrid& Grilla, bool Guardar) {
  if (Guardar) {
    PicksGuardados = PicksDeGrilla(Grilla);
    return;
  }
  const QList<QPair<QString, QString>> picks = std::exchange(PicksGuardados, {});
  for (const auto& [codigo, cantidad] : picks) {
    const int antes = Grilla.Rows();
    Insertar(codigo, false);
    if (Grilla.Rows() != antes) Grilla.SetTextMatrix(Grilla.Rows() - 2, kCantidad, cantidad);
  }
}

void FrmConsArticulos::ObtieneImporte(vb::Currency& Importe) { Importe = ImporteGrilla(*MSFlexGrid2); }

void FrmConsArticulos::ObtieneTotales(vb::Currency& Items, vb::Currency& Cantidad) { TotalesGrilla(*MSFlexGrid2, Items, Cantidad); }

}  // namespace articles
