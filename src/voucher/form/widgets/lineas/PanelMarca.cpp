// The brand and supplier-code panel of the sales voucher window (PanelMarca.h).
#include "voucher/form/widgets/lineas/PanelMarca.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/widgets/ListasBusqueda.h"
#include "controls/widgets/UtilTql.h"
#include "data/Pasos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "controls/widgets/EventosControl.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

using controls::EventosControl;

namespace {

constexpr int kEnter = 13;
constexpr int kAbajo = 40;
// Written as the list's tool tip by the brand search and compared when Enter is pressed in the
// list, so a line is copied to the brand box only when that search filled the list.
const char* const kMarca = "MARCA";

// The colour number keeps red in its lowest byte, then green, then blue, the reverse of the usual
// #rrggbb order. The value 255 therefore gives "#ff0000", pure red.
QString Css(std::int32_t ole) {
  const auto c = static_cast<std::uint32_t>(ole);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)).name();
}

void ColoresFoco(QLineEdit* caja) {
  const auto& e = ModGlobal::Estado();
  caja->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(Css(e.ColorFondo), Css(e.ColorTexto)));
}

void ColoresNormales(QLineEdit* caja) { caja->setStyleSheet(QStringLiteral("background-color: white; color: black;")); }

// Each statement of the panel's key handlers stands alone: one that fails is skipped.
void Paso(const std::function<void()>& f) { data::IgnoraErrores(f); }

}  // namespace

PanelMarca::PanelMarca(FrmMvVentas& ventana) : w(ventana) {}

PanelMarca& FrmMvVentas::Marca() {
  if (!marca_) marca_ = std::make_unique<PanelMarca>(*this);
  return *marca_;
}

// The quantity box reaches AccionMarca in two ways, by Enter and by Validate when the focus leaves
// it, so one gesture can call it twice; AgregandoMarca absorbs the second call. The handlers hold
// this object, which must therefore live as long as the controls can raise events.
void PanelMarca::Conecta() {
  EventosControl::Conecta(w.TxtMarca_Nombre, {.KeyDown = [this](int& k, int s) { TxtMarca_Nombre_KeyDown(k, s); },
                                            .GotFocus = [this] { TxtMarca_GotFocus(w.TxtMarca_Nombre); },
                                            .LostFocus = [this] { ColoresNormales(w.TxtMarca_Nombre); }});
  EventosControl::Conecta(w.TxtMarca_CodArtProv,
                          {.KeyDown = [this](int& k, int s) { TxtMarca_CodArtProv_KeyDown(k, s); },
                           .GotFocus = [this] { TxtMarca_GotFocus(w.TxtMarca_CodArtProv); },
                           .LostFocus = [this] { ColoresNormales(w.TxtMarca_CodArtProv); }});
  EventosControl::Conecta(w.TxtMarca_Cantidad, {.KeyDown = [this](int& k, int s) { TxtMarca_Cantidad_KeyDown(k, s); },
                                              .GotFocus = [this] { TxtMarca_GotFocus(w.TxtMarca_Cantidad); },
                                              .LostFocus = [this] { ColoresNormales(w.TxtMarca_Cantidad); },
                                              .Validate = [this](bool&) { AccionMarca(); }});
  EventosControl::Conecta(w.ListBuscaTextual, {.KeyDown = [this](int& k, int s) { ListBuscaTextual_KeyDown(k, s); }});
  QObject::connect(w.CmdAceptarMarca, &QPushButton::clicked, &w, [this] { AccionMarca(); });
}

void PanelMarca::TxtMarca_GotFocus(QLineEdit* Caja) {
  ColoresFoco(Caja);
  // The quantity box turns the lookup off and returns before CampoActual is changed. AgregaMarca
  // sets CampoActual to this box itself when it validates the quantity.
  if (Caja == w.TxtMarca_Cantidad) {
    if (w.UtilTql1) w.UtilTql1->SetConsultaEnabled(false);
    return;
  }
  w.CampoActual = Caja;
  if (w.UtilTql1) w.UtilTql1->SetConsultaEnabled(true);
  if (Caja == w.TxtMarca_CodArtProv) {
    w.ListBuscaTextual->clear();
    w.ListBuscaTextual->setVisible(false);
    w.TxtMarca_CodArtProv->setProperty("CausesValidation", true);
  }
}

// Down with the brand list shown: its first line selected and the focus in it.
bool PanelMarca::BajaALaLista(int KeyCode) {
  // A true result tells the calling key handler to stop. In the brand box this keeps Down from
  // starting a new search that would refill the list just entered. With the list hidden, Down is
  // treated there like another key.
  if (!w.ListBuscaTextual->isVisible() || KeyCode != kAbajo) return false;
  Paso([&] {
    w.ListBuscaTextual->setCurrentRow(0);
    w.ListBuscaTextual->setFocus(Qt::OtherFocusReason);
  });
  return true;
}

void PanelMarca::TxtMarca_Nombre_KeyDown(int& KeyCode, int) {
  if (BajaALaLista(KeyCode)) return;
  if (KeyCode == kEnter) {
    // Three separate steps, so that a failure to clear or hide the list still lets the focus move
    // on to the supplier code.
    Paso([&] { w.ListBuscaTextual->clear(); });
    Paso([&] { w.ListBuscaTextual->setVisible(false); });
    Paso([&] { w.TxtMarca_CodArtProv->setFocus(Qt::OtherFocusReason); });
    return;
  }
  // The text as it stands when the key goes down, without that key's character.
  const QString texto = vb::Trim(w.TxtMarca_Nombre->text());
  // The length is that of the text before the key takes effect. Typing a three-letter brand "ABC"
  // finds "" and then "A", which keep the list hidden, and only the third key searches, with
  // "%AB%".
  if (w.TxtMarca_Nombre->text().size() < 2) {
    Paso([&] {
      w.ListBuscaTextual->clear();
      w.ListBuscaTextual->setVisible(false);
    });
    return;
  }
  Paso([&] {
    w.ListBuscaTextual->setToolTip(QString::fromLatin1(kMarca));
    if (QWidget* padre = w.ListBuscaTextual->parentWidget()) {
      // The list is placed by coordinates of its own parent, so the point under the brand box is
      // converted to that parent first; the two controls need not share one.
      const QPoint p = w.TxtMarca_Nombre->mapTo(padre, QPoint(0, w.TxtMarca_Nombre->height()));
      w.ListBuscaTextual->move(p);
    }
    w.ListBuscaTextual->setVisible(true);
    w.ListBuscaTextual->raise();
  });
  // The rows are read completely before the list is cleared, so a query that fails leaves the
  // lines already in the list.
  Paso([&] {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT Descripcion, idTipo FROM V_TA_TipoArticulo with(nolock) WHERE Descripcion LIKE ") +
                        db.SQLValue(QLatin1Char('%') + texto + QLatin1Char('%')) +
                        QStringLiteral(" ORDER BY descripcion"),
                    rs);
    QList<ModGlobal::FilaListaBusqueda> filas;
    while (maestros::HayFila(rs)) {
      filas.append({rs.Fields(QStringLiteral("Descripcion")).Value(), rs.Fields(QStringLiteral("idTipo")).Value()});
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    w.ListBuscaTextual->clear();
    Rt_BusquedaTextual::BuscaEnLista(w.ListBuscaTextual, filas);
  });
}

void PanelMarca::ListBuscaTextual_KeyDown(int& KeyCode, int) {
  if (KeyCode != kEnter) return;
  if (w.ListBuscaTextual->toolTip() == QLatin1String(kMarca)) {
    // With no current line the brand box keeps what was typed, and the focus still moves on to the
    // supplier code.
    if (QListWidgetItem* item = w.ListBuscaTextual->currentItem()) {
      w.TxtMarca_Nombre->setText(vb::Trim(item->text().left(200)));
    }
    w.TxtMarca_Nombre->setStyleSheet(QStringLiteral("background-color: white;"));
    w.TxtMarca_CodArtProv->setFocus(Qt::OtherFocusReason);
  }
  w.ListBuscaTextual->setVisible(false);
}

void PanelMarca::TxtMarca_CodArtProv_KeyDown(int& KeyCode, int) {
  if (BajaALaLista(KeyCode)) return;
  if (KeyCode == kEnter) Paso([&] { w.TxtMarca_Cantidad->setFocus(Qt::OtherFocusReason); });
}

void PanelMarca::TxtMarca_Cantidad_KeyDown(int& KeyCode, int) {
  if (KeyCode == kEnter) AccionMarca();
}

void PanelMarca::AccionMarca() {
  // The focus moving while the line is added validates the quantity box again: that call waits.
  if (AgregandoMarca) return;
  // Set before any work, because the steps below move the focus and show messages, and either can
  // raise the quantity box's Validate while the line is only half added.
  AgregandoMarca = true;
  // A failing query goes to the common error dialog; nothing escapes to the event loop.
  data::CorrerPasos({[this] {
                      AgregaMarca();
                      return true;
                    }},
                    ModGlobal::ManejadorError(QStringLiteral("AgregaCodigoMarca")));
  // AgregaCodigoMarca raises RecorriendoGrilla and lowers it at its end, but an error in between
  // skips that. Lowering it here keeps the grid from staying in its walking state, in which
  // MuestraMarca shows nothing. AgregandoMarca goes down last, after the error dialog as well, so
  // the panel can add again whether the run succeeded or failed.
  w.Comprobante.RecorriendoGrilla = false;
  AgregandoMarca = false;
}

void PanelMarca::AgregaMarca() {
  w.ListBuscaTextual->clear();
  w.ListBuscaTextual->setVisible(false);
  const QString marca = vb::Trim(w.TxtMarca_Nombre->text());
  const QString codigo = vb::Trim(w.TxtMarca_CodArtProv->text());
  // Leaving the quantity box of an untouched panel also comes through here, so two empty boxes end
  // without a message. A brand without a code gets the message below; a code without a brand gets
  // it after ValidaMarca_CodArtProv has emptied TxtAux1.
  if (marca.isEmpty() && codigo.isEmpty()) return;
  if (codigo.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No existe el articulo, verifique los datos ingresados"),
                                  ui::vbInformation, QStringLiteral("Atencion"));
    return;
  }
  // The result comes back in two places: TxtAux1 holds the article code, or nothing when none was
  // found, and Comprobante.ErrorValidacion tells whether the grid's validation refused that code.
  // When it succeeds the article's row is already the current one, and the quantity below goes to
  // that row.
  ValidaMarca_CodArtProv();
  // No article found for the brand and code: nothing is added and no row's quantity is touched.
  if (vb::Trim(w.TxtAux1->text()).isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No existe el articulo, verifique los datos ingresados"),
                                  ui::vbInformation, QStringLiteral("Atencion"));
    return;
  }
  // An article code refused by the validation leaves its message; its row takes no quantity.
  if (w.Comprobante.ErrorValidacion) return;
  ui::FlexGrid& g = *w.MSFlexGrid2;
  // The column, CampoActual and the DataField are put in place before the call, because
  // CampoValida picks its branch from the control's DataField and the quantity belongs to the
  // current row.
  g.SetCol(ColArticulos::Cantidad);
  w.CampoActual = w.TxtMarca_Cantidad;
  w.TxtMarca_Cantidad->setProperty("DataField", QStringLiteral("Cantidad"));
  w.CampoValida(w.TxtMarca_Cantidad);
  if (w.Comprobante.ErrorValidacion) return;
  // Reached only when both the article and its quantity were accepted; the new empty row is left
  // ready for the next article. After a refused quantity the row, the boxes and the focus stay as
  // they are.
  g.SetRows(g.Rows() + 1);
  g.SetRow(g.Rows() - 1);
  // Scrolls by one row when the new cell ends below the visible area: with a height of 300, a cell
  // top of 290 and a cell height of 20, the cell ends at 310 and the top row moves down one.
  if (g.Height() < g.CellTop() + g.CellHeight()) g.SetTopRow(g.TopRow() + 1);
  for (QLineEdit* c : {w.TxtMarca_Nombre, w.TxtMarca_CodArtProv, w.TxtMarca_Cantidad, w.TxtAux1, w.TxtAux2}) c->clear();
  w.LblDescArticulo->clear();
  w.TxtMarca_Nombre->setFocus(Qt::OtherFocusReason);
}

void PanelMarca::ValidaMarca_CodArtProv() {
  const QString codigo = vb::Trim(w.TxtMarca_CodArtProv->text());
  // Emptying TxtAux1 matters most here: AgregaMarca takes a filled TxtAux1 as an article found, so
  // a code left from an earlier search would be added in place of the missing one.
  const auto limpia = [&] {
    w.LblDescArticulo->clear();
    w.TxtAux1->clear();
    w.CmdAceptarMarca->setToolTip(QString());
  };
  if (codigo.isEmpty() || vb::Trim(w.TxtMarca_Nombre->text()).isEmpty()) {
    limpia();
    return;
  }
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT V_MA_ARTICULOS.Descripcion, V_MA_ARTICULOS.idarticulo FROM V_MA_ARTICULOS "
                                 "with(nolock) INNER JOIN V_TA_TipoArticulo with(nolock) ON V_MA_ARTICULOS.IDTIPO = "
                                 "V_TA_TipoArticulo.IdTipo WHERE V_TA_TipoArticulo.descripcion = ") +
                      db.SQLValue(w.TxtMarca_Nombre->text()) + QStringLiteral(" AND V_MA_ARTICULOS.CodigoArtProveedor = ") +
                      db.SQLValue(util::CodigoSQL(codigo, 25)),
                  rs);
  if (!maestros::HayFila(rs)) {
    db.CierraRecordset(rs);
    limpia();
    return;
  }
  w.LblDescArticulo->setText(maestros::Campo(rs, QStringLiteral("Descripcion")));
  // Both fields are read before the recordset is closed, and the code goes into TxtAux1 before
  // AgregaCodigoMarca, which takes it from there. If several articles match, the first row
  // returned is used.
  const QString articulo = maestros::Campo(rs, QStringLiteral("IdArticulo"));
  db.CierraRecordset(rs);
  w.TxtAux1->setText(articulo);
  w.CmdAceptarMarca->setToolTip(articulo);
  AgregaCodigoMarca();
}

void PanelMarca::AgregaCodigoMarca() {
  if (vb::Trim(w.TxtAux1->text()).isEmpty()) return;
  ui::FlexGrid& g = *w.MSFlexGrid2;
  // Raised while the current row moves, so that MuestraMarca does not work on a row that has no
  // article yet.
  w.Comprobante.RecorriendoGrilla = true;
  g.SetRow(g.Rows() - 1);
  g.SetCol(0);
  // The last row is reused while its first cell is blank; otherwise a row is appended. With 5 rows
  // and row 4 filled, the grid grows to 6 and the article goes into row 5.
  if (!vb::Trim(g.TextMatrix(g.Row(), 0)).isEmpty()) {
    g.SetRows(g.Rows() + 1);
    g.SetRow(g.Rows() - 1);
  }
  // TxtAux1 takes the properties of the code column before it is validated, since CampoValida
  // reads the field name and the tag from the control it is given.
  w.gCmnCpte().TextPropiedades(w.EditorDe(w.TxtAux1), ColArticulos::Codigo);
  w.CampoActual = w.TxtAux1;
  w.CampoValida(w.TxtAux1);
  w.Comprobante.RecorriendoGrilla = false;
}

void PanelMarca::MostrarMarcaCodArtProv(const QString& Codigo) {
  data::CorrerPasos({[&] {
                      MuestraMarcaFila(Codigo);
                      return true;
                    }},
                    ModGlobal::ManejadorError(QStringLiteral("MostrarMarcaCodArtProv")));
}

void PanelMarca::MuestraMarcaFila(const QString& Codigo) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT V_MA_ARTICULOS.CodigoArtProveedor, V_MA_ARTICULOS.Descripcion, "
                                 "V_TA_TipoArticulo.Descripcion AS DescripcionMarca FROM V_MA_ARTICULOS with(nolock) "
                                 "INNER JOIN V_TA_TipoArticulo with(nolock) ON V_MA_ARTICULOS.idtipo = "
                                 "V_TA_TipoArticulo.idtipo WHERE V_MA_ARTICULOS.idarticulo = ") +
                      db.SQLValue(util::CodigoSQL(vb::Trim(Codigo), 25)),
                  rs);
  // An unknown article empties the visible boxes, so the panel does not go on describing the
  // previous row. TxtAux1 is left alone in both cases, as it belongs to the add action.
  if (!maestros::HayFila(rs)) {
    db.CierraRecordset(rs);
    w.TxtMarca_Nombre->clear();
    w.TxtMarca_CodArtProv->clear();
    w.LblDescArticulo->clear();
    return;
  }
  w.TxtMarca_Nombre->setText(maestros::Campo(rs, QStringLiteral("DescripcionMarca")));
  w.TxtMarca_CodArtProv->setText(vb::Trim(maestros::Campo(rs, QStringLiteral("CodigoArtProveedor"))));
  w.LblDescArticulo->setText(maestros::Campo(rs, QStringLiteral("Descripcion")));
  db.CierraRecordset(rs);
}

}  // namespace voucher
