// FrmMvVentas: the brand and supplier-code panel (FrmMarca). The operator names the brand (the
// article types of V_TA_TipoArticulo, offered as they are typed), types the supplier's code of the
// article and a quantity; the article found goes into a new line of the article grid through the
// same field validation as a typed code. While the panel is open it shows the brand, supplier
// code and description of the article in the grid's current row.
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

// Key codes as the KeyDown handlers receive them. They are not Qt::Key values, so the Qt constants
// cannot be put in their place.
constexpr int kEnter = 13;
constexpr int kAbajo = 40;
// Written into the list's tooltip when the brand search opens it and compared when Enter is
// pressed there. It is the only mark telling that the shared list is serving the brand box.
const char* const kMarca = "MARCA";

// The colour number holds red in its lowest byte, then green, then blue, the reverse of a style
// sheet's order. 0x80FFFF gives red 255, green 255 and blue 128, hence "#ffff80"; the top byte is
// ignored.
QString Css(std::int32_t ole) {
  const auto c = static_cast<std::uint32_t>(ole);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)).name();
}

// The colours are read each time focus arrives, so a changed setting shows at the next entry into
// a box.
void ColoresFoco(QLineEdit* caja) {
  const auto& e = ModGlobal::Estado();
  caja->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(Css(e.ColorFondo), Css(e.ColorTexto)));
}

void ColoresNormales(QLineEdit* caja) { caja->setStyleSheet(QStringLiteral("background-color: white; color: black;")); }

// Each statement of the panel's key handlers stands alone: one that fails is skipped.
void Paso(const std::function<void()>& f) { data::IgnoraErrores(f); }

}  // namespace

// The three boxes share the focus handling and differ in their keys. Only the quantity box has a
// Validate handler, which makes it the point where the entry is carried out.
void FrmMvVentas::ConectaMarca() {
  EventosControl::Conecta(TxtMarca_Nombre, {.KeyDown = [this](int& k, int s) { TxtMarca_Nombre_KeyDown(k, s); },
                                            .GotFocus = [this] { TxtMarca_GotFocus(TxtMarca_Nombre); },
                                            .LostFocus = [this] { ColoresNormales(TxtMarca_Nombre); }});
  EventosControl::Conecta(TxtMarca_CodArtProv,
                          {.KeyDown = [this](int& k, int s) { TxtMarca_CodArtProv_KeyDown(k, s); },
                           .GotFocus = [this] { TxtMarca_GotFocus(TxtMarca_CodArtProv); },
                           .LostFocus = [this] { ColoresNormales(TxtMarca_CodArtProv); }});
  // Leaving the quantity box adds the line, just as Enter does in it. The bool argument of
  // Validate is ignored, so a refused entry does not hold the focus here.
  EventosControl::Conecta(TxtMarca_Cantidad, {.KeyDown = [this](int& k, int s) { TxtMarca_Cantidad_KeyDown(k, s); },
                                              .GotFocus = [this] { TxtMarca_GotFocus(TxtMarca_Cantidad); },
                                              .LostFocus = [this] { ColoresNormales(TxtMarca_Cantidad); },
                                              .Validate = [this](bool&) { AccionMarca(); }});
  EventosControl::Conecta(ListBuscaTextual, {.KeyDown = [this](int& k, int s) { ListBuscaTextual_KeyDown(k, s); }});
}

void FrmMvVentas::TxtMarca_GotFocus(QLineEdit* Caja) {
  ColoresFoco(Caja);
  // The quantity box switches the lookup off and leaves CampoActual alone; AgregaMarca sets it
  // just before validating. The other two boxes become CampoActual with the lookup on.
  if (Caja == TxtMarca_Cantidad) {
    if (UtilTql1) UtilTql1->SetConsultaEnabled(false);
    return;
  }
  CampoActual = Caja;
  if (UtilTql1) UtilTql1->SetConsultaEnabled(true);
  // The brand list belongs to the previous box, so arriving at the supplier code closes it.
  // ListBuscaTextual_KeyDown must therefore read the chosen item before moving the focus here.
  if (Caja == TxtMarca_CodArtProv) {
    ListBuscaTextual->clear();
    ListBuscaTextual->setVisible(false);
    TxtMarca_CodArtProv->setProperty("CausesValidation", true);
  }
}

// Down with the brand list shown: its first line selected and the focus in it.
bool FrmMvVentas::BajaALaLista(int KeyCode) {
  // Returns true when the key has been dealt with, so the calling handler stops there. With the
  // list hidden, Down goes on to the caller's own handling.
  if (!ListBuscaTextual->isVisible() || KeyCode != kAbajo) return false;
  Paso([&] {
    ListBuscaTextual->setCurrentRow(0);
    ListBuscaTextual->setFocus(Qt::OtherFocusReason);
  });
  return true;
}

// Down enters the list and Enter moves on to the supplier code. With any other key the brands are
// searched again, so each such key costs a query once two characters are in the box.
void FrmMvVentas::TxtMarca_Nombre_KeyDown(int& KeyCode, int) {
  if (BajaALaLista(KeyCode)) return;
  if (KeyCode == kEnter) {
    Paso([&] { ListBuscaTextual->clear(); });
    Paso([&] { ListBuscaTextual->setVisible(false); });
    Paso([&] { TxtMarca_CodArtProv->setFocus(Qt::OtherFocusReason); });
    return;
  }
  // The text as it stands when the key goes down, without that key's character.
  const QString texto = vb::Trim(TxtMarca_Nombre->text());
  // Counts the characters present before this key. Typing F, O, R finds an empty box, then "F",
  // then "FO", so the first search runs on the third key and looks for "FO".
  if (TxtMarca_Nombre->text().size() < 2) {
    Paso([&] {
      ListBuscaTextual->clear();
      ListBuscaTextual->setVisible(false);
    });
    return;
  }
  Paso([&] {
    ListBuscaTextual->setToolTip(QString::fromLatin1(kMarca));
    if (QWidget* padre = ListBuscaTextual->parentWidget()) {
      // The box lies inside FrmMarca while the list is a child of the page, so the box's lower
      // left corner is converted to the page's coordinates. mapTo requires `padre` to be an
      // ancestor of the box.
      const QPoint p = TxtMarca_Nombre->mapTo(padre, QPoint(0, TxtMarca_Nombre->height()));
      ListBuscaTextual->move(p);
    }
    ListBuscaTextual->setVisible(true);
    // FrmMarca was created after the list and would otherwise cover it.
    ListBuscaTextual->raise();
  });
  // A step apart from the one that shows the list. The old lines are cleared only once the new
  // rows have been read, so a failing query leaves the list as it was.
  Paso([&] {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    // The percent signs are joined to the text before SQLValue, so they form part of the quoted
    // value and the brand is found anywhere in the description.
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
    ListBuscaTextual->clear();
    Rt_BusquedaTextual::BuscaEnLista(ListBuscaTextual, filas);
  });
}

void FrmMvVentas::ListBuscaTextual_KeyDown(int& KeyCode, int) {
  if (KeyCode != kEnter) return;
  // With another tooltip, Enter only hides the list and leaves the brand panel untouched.
  if (ListBuscaTextual->toolTip() == QLatin1String(kMarca)) {
    // There may be no current line; the brand then stays as typed and the focus still moves on.
    if (QListWidgetItem* item = ListBuscaTextual->currentItem()) {
      TxtMarca_Nombre->setText(vb::Trim(item->text().left(200)));
    }
    TxtMarca_Nombre->setStyleSheet(QStringLiteral("background-color: white;"));
    TxtMarca_CodArtProv->setFocus(Qt::OtherFocusReason);
  }
  ListBuscaTextual->setVisible(false);
}

void FrmMvVentas::TxtMarca_CodArtProv_KeyDown(int& KeyCode, int) {
  if (BajaALaLista(KeyCode)) return;
  if (KeyCode == kEnter) Paso([&] { TxtMarca_Cantidad->setFocus(Qt::OtherFocusReason); });
}

void FrmMvVentas::TxtMarca_Cantidad_KeyDown(int& KeyCode, int) {
  if (KeyCode == kEnter) AccionMarca();
}

void FrmMvVentas::CmdAceptarMarca_Click() { AccionMarca(); }

// Reached from the button, from Enter and from leaving the quantity box, which is why the guard
// stands here and not in AgregaMarca.
void FrmMvVentas::AccionMarca() {
  // The focus moving while the line is added validates the quantity box again: that call waits.
  if (AgregandoMarca) return;
  // Raised before any work, because AgregaMarca ends by moving the focus to the brand box. Coming
  // from the quantity box, that move triggers Validate and enters here again.
  AgregandoMarca = true;
  // A failing query goes to the common error dialog; nothing escapes to the event loop.
  data::CorrerPasos({[this] {
                      AgregaMarca();
                      return true;
                    }},
                    ModGlobal::ManejadorError(QStringLiteral("AgregaCodigoMarca")));
  // AgregaCodigoMarca raises this flag and lowers it at its end; an error in between would leave
  // it up. MostrarImagen, for one, returns at once while it is set, so the pictures would stop
  // changing.
  Comprobante.RecorriendoGrilla = false;
  AgregandoMarca = false;
}

// Works in two stages on one row: ValidaMarca_CodArtProv finds the article and puts its code in
// the grid, then the quantity is validated in that same row. The boxes are emptied only after both
// succeed, so a refused entry can be corrected.
void FrmMvVentas::AgregaMarca() {
  ListBuscaTextual->clear();
  ListBuscaTextual->setVisible(false);
  const QString marca = vb::Trim(TxtMarca_Nombre->text());
  const QString codigo = vb::Trim(TxtMarca_CodArtProv->text());
  // Leaving the quantity box of an empty panel also comes here, so nothing typed means no message.
  if (marca.isEmpty() && codigo.isEmpty()) return;
  if (codigo.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No existe el articulo, verifique los datos ingresados"),
                                  ui::vbInformation, QStringLiteral("Atencion"));
    return;
  }
  // The result comes back in TxtAux1: the article code, or blank when nothing matches or the brand
  // is missing. On a match the code has already gone through the grid's validation on return.
  ValidaMarca_CodArtProv();
  // No article found for the brand and code: nothing is added and no row's quantity is touched.
  if (vb::Trim(TxtAux1->text()).isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No existe el articulo, verifique los datos ingresados"),
                                  ui::vbInformation, QStringLiteral("Atencion"));
    return;
  }
  // An article code refused by the validation leaves its message; its row takes no quantity.
  if (Comprobante.ErrorValidacion) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  // Only the column changes; the quantity relies on the current row still being the one
  // AgregaCodigoMarca chose.
  g.SetCol(ColArticulos::Cantidad);
  CampoActual = TxtMarca_Cantidad;
  TxtMarca_Cantidad->setProperty("DataField", QStringLiteral("Cantidad"));
  CampoValida(TxtMarca_Cantidad);
  if (Comprobante.ErrorValidacion) return;
  // Leaves a blank row ready for the next article: with 5 rows the count becomes 6 and row 5 is
  // current. AgregaCodigoMarca reuses that row if its code is still empty.
  g.SetRows(g.Rows() + 1);
  g.SetRow(g.Rows() - 1);
  // Scrolls down by one row when the new row's lower edge passes the grid's height: top 290 plus
  // height 24 is 314, beyond a height of 300.
  if (g.Height() < g.CellTop() + g.CellHeight()) g.SetTopRow(g.TopRow() + 1);
  for (QLineEdit* c : {TxtMarca_Nombre, TxtMarca_CodArtProv, TxtMarca_Cantidad, TxtAux1, TxtAux2}) c->clear();
  LblDescArticulo->clear();
  TxtMarca_Nombre->setFocus(Qt::OtherFocusReason);
}

void FrmMvVentas::ValidaMarca_CodArtProv() {
  const QString codigo = vb::Trim(TxtMarca_CodArtProv->text());
  // Empties the three traces of the last article together, so that a failed search cannot add the
  // article found before.
  const auto limpia = [&] {
    LblDescArticulo->clear();
    TxtAux1->clear();
    CmdAceptarMarca->setToolTip(QString());
  };
  if (codigo.isEmpty() || vb::Trim(TxtMarca_Nombre->text()).isEmpty()) {
    limpia();
    return;
  }
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  // The brand must match the description in full here, unlike the partial search that fills the
  // list. If several articles share brand and supplier code, only the first row is used.
  maestros::Abrir(db,
                  QStringLiteral("SELECT V_MA_ARTICULOS.Descripcion, V_MA_ARTICULOS.idarticulo FROM V_MA_ARTICULOS "
                                 "with(nolock) INNER JOIN V_TA_TipoArticulo with(nolock) ON V_MA_ARTICULOS.IDTIPO = "
                                 "V_TA_TipoArticulo.IdTipo WHERE V_TA_TipoArticulo.descripcion = ") +
                      db.SQLValue(TxtMarca_Nombre->text()) + QStringLiteral(" AND V_MA_ARTICULOS.CodigoArtProveedor = ") +
                      db.SQLValue(util::CodigoSQL(codigo, 25)),
                  rs);
  if (!maestros::HayFila(rs)) {
    db.CierraRecordset(rs);
    limpia();
    return;
  }
  LblDescArticulo->setText(maestros::Campo(rs, QStringLiteral("Descripcion")));
  const QString articulo = maestros::Campo(rs, QStringLiteral("IdArticulo"));
  // Both fields are read before the recordset is closed, and it is closed before AgregaCodigoMarca
  // starts the validation.
  db.CierraRecordset(rs);
  TxtAux1->setText(articulo);
  CmdAceptarMarca->setToolTip(articulo);
  AgregaCodigoMarca();
}

void FrmMvVentas::AgregaCodigoMarca() {
  if (vb::Trim(TxtAux1->text()).isEmpty()) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  Comprobante.RecorriendoGrilla = true;
  g.SetRow(g.Rows() - 1);
  g.SetCol(0);
  // The last row is reused while its code is blank. With 4 rows, row 3 is tried; if it holds a
  // code, the count goes to 5 and row 4 is taken.
  if (!vb::Trim(g.TextMatrix(g.Row(), 0)).isEmpty()) {
    g.SetRows(g.Rows() + 1);
    g.SetRow(g.Rows() - 1);
  }
  gCmnCpte().TextPropiedades(EditorDe(TxtAux1), ColArticulos::Codigo);
  // CampoActual has to name the box before CampoValida runs, as for the quantity in AgregaMarca.
  // The outcome is left in Comprobante.ErrorValidacion, which AgregaMarca tests.
  CampoActual = TxtAux1;
  CampoValida(TxtAux1);
  Comprobante.RecorriendoGrilla = false;
}

void FrmMvVentas::MostrarMarcaCodArtProv(const QString& Codigo) {
  data::CorrerPasos({[&] {
                      MuestraMarcaFila(Codigo);
                      return true;
                    }},
                    ModGlobal::ManejadorError(QStringLiteral("MostrarMarcaCodArtProv")));
}

// The reverse of ValidaMarca_CodArtProv: from the article code to brand and supplier code. The
// inner join makes an article without a matching type count as not found, which blanks the three
// fields. The quantity box and TxtAux1 are not touched.
void FrmMvVentas::MuestraMarcaFila(const QString& Codigo) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT V_MA_ARTICULOS.CodigoArtProveedor, V_MA_ARTICULOS.Descripcion, "
                                 "V_TA_TipoArticulo.Descripcion AS DescripcionMarca FROM V_MA_ARTICULOS with(nolock) "
                                 "INNER JOIN V_TA_TipoArticulo with(nolock) ON V_MA_ARTICULOS.idtipo = "
                                 "V_TA_TipoArticulo.idtipo WHERE V_MA_ARTICULOS.idarticulo = ") +
                      db.SQLValue(util::CodigoSQL(vb::Trim(Codigo), 25)),
                  rs);
  if (!maestros::HayFila(rs)) {
    db.CierraRecordset(rs);
    TxtMarca_Nombre->clear();
    TxtMarca_CodArtProv->clear();
    LblDescArticulo->clear();
    return;
  }
  // Setting the text from code sends no KeyDown, so the brand search does not open while the
  // operator moves through the rows.
  TxtMarca_Nombre->setText(maestros::Campo(rs, QStringLiteral("DescripcionMarca")));
  TxtMarca_CodArtProv->setText(vb::Trim(maestros::Campo(rs, QStringLiteral("CodigoArtProveedor"))));
  LblDescArticulo->setText(maestros::Campo(rs, QStringLiteral("Descripcion")));
  db.CierraRecordset(rs);
}

}  // namespace voucher
