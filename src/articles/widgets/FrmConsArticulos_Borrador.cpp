// FrmConsArticulos: the picked-items grid and its editor, the quantity panel, the catalogue view,
// the field checks of the window's boxes, and the detail panel with the stock by deposit.
#include <QFile>
#include <QPixmap>

#include "articles/ConsultaArticulos.h"
#include "articles/SeleccionesArticulos.h"
#include "articles/widgets/EditorCeldas.h"
#include "articles/widgets/FrmConsArticulos.h"
#include "common/format/ListasGrillas.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Articulos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Imagenes.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/PuertosVentana.h"
#include "voucher/engine/Stock.h"

namespace articles {

namespace {

// Columns of the picked-items grid (the article grid of a voucher line).
enum Col : int {
  // Zero-based positions in the voucher line's grid. The gaps belong to columns that the code
  // below does not write. The picked-items grid is handed over whole, so a number changed here
  // alone would put values under the wrong column of the voucher.
  kCodigo = 0, kDescripcion = 1, kUnidad = 5, kDeposito = 6, kCantidad = 8, kImporte = 17, kExento = 19, kSerie = 22,
  kLote = 23, kStockDisponible = 34, kCosto = 41, kImpuestos = 43, kUdBase = 44, kPerecedero = 49, kMarca = 62,
  kPresentacion = 63, kTalle = 64, kUdBase2 = 70, kInsumos = 71, kPuntoPedido = 74, kPuntoMaximo = 75, kDeposito2 = 76,
  kCantidad2 = 77, kArtProveedor = 78
};

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

// A field that the recordset lacks reads as empty text instead of failing, so callers treat "no
// such column" and "no value" alike.
QString Texto(ado::Recordset& rs, const char* campo) {
  const int i = rs.Fields().IndexOf(QString::fromLatin1(campo));
  return i < 0 ? QString() : util::TextoCampo(rs.Fields(i).Value());
}

// A yes/no field as the grid's flag cells hold it.
QString Marca(ado::Recordset& rs, const char* campo) {
  // A missing field, a Null and a blank all count as no ("0").
  const int i = rs.Fields().IndexOf(QString::fromLatin1(campo));
  if (i < 0) return QStringLiteral("0");
  const vb::Variant v = rs.Fields(i).Value();
  if (v.IsNull() || util::TextoCampo(v).trimmed().isEmpty()) return QStringLiteral("0");
  // Val gives 0 for a word, so "True" needs its own comparison. Any nonzero number is a yes: both
  // "1" and "-1" come out as "-1".
  return vb::Val(util::TextoCampo(v)) != 0 || util::TextoCampo(v).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
             ? QStringLiteral("-1")
             : QStringLiteral("0");
}

// A number in the regional format without trailing zeros (four decimals at most).
QString TextoNumero(double v) {
  // Going through Currency rounds to four decimals before printing. The loop then trims only while
  // a point remains: "2.5000" becomes "2.5", and "10.0000" loses its decimals and the point but
  // stops at "10", keeping the zero of the integer. The point is swapped last, because the loop
  // looks for it.
  QString t = QString::number(vb::Currency::FromDouble(v).ToDouble(), 'f', 4);
  while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
  return t.replace(QLatin1Char('.'), ModGlobal::SeparadorDecimal());
}

// Formats an amount with the configured number of decimals, unlike TextoNumero, which drops
// trailing zeros.
QString Importe(const vb::Variant& v) {
  return util::TextoCampo(ModGlobal::FmtMoneda(util::TextoCampo(v), vb::Variant(ModGlobal::kDecimalesConfigurados), 0));
}

}  // namespace

// ---------------------------------------------------------------- picked items

bool FrmConsArticulos::ExisteEnBorrador(const QString& idArt) const {
  // Codes are compared trimmed and without regard to case. A blank code never matches, even though
  // the grid normally ends in a blank row.
  const QString buscado = idArt.trimmed();
  for (int r = 1; r < MSFlexGrid2->Rows(); ++r) {
    if (MSFlexGrid2->TextMatrix(r, kCodigo).trimmed().compare(buscado, Qt::CaseInsensitive) == 0 && !buscado.isEmpty()) return true;
  }
  return false;
}

// Adds one article to the end of the picked items. It does not look for duplicates, so a code
// picked twice takes two rows unless the caller asks ExisteEnBorrador first.
void FrmConsArticulos::Insertar(const QString& id, bool esCatalogo) {
  const QString codigo = id.trimmed();
  if (codigo.isEmpty()) return;
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MA_ARTICULOS with(nolock) WHERE IdArticulo = ") +
                        db.SQLValue(util::CodigoSQL(codigo, 25)),
                    rs);
  // An unknown code leaves here, before the grid has been touched.
  if (rs.State() == ado::adStateClosed || rs.Eof()) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  // The last row is reused when its code is blank; otherwise a row is added. Starting with 2 rows
  // (heading and a blank one), the first article goes to row 1 and the grid grows to 3; the next
  // goes to row 2 and it grows to 4.
  if (!g.TextMatrix(g.Rows() - 1, kCodigo).isEmpty()) g.SetRows(g.Rows() + 1);
  const int fila = g.Rows() - 1;
  g.SetRow(fila);
  txtEdit2->setText(codigo);
  // The catalogue view and the quantity panel have separate quantity boxes, and the flag picks
  // which one is read. Parsing and rewriting the text brings both to the same form, so "2,50" is
  // stored as "2,5" where the comma is the decimal separator.
  const QString cantidad = TextoNumero(util::TextoAImporte(esCatalogo ? txtCatcantidad->text() : TxtCantidad->text()).ToDouble());
  g.SetTextMatrix(fila, kCodigo, Texto(rs, "IdArticulo").trimmed());
  g.SetTextMatrix(fila, kDescripcion, Texto(rs, "Descripcion").trimmed());
  g.SetTextMatrix(fila, kCantidad, cantidad);
  // The unit is not read from this record but from the box that CargaDetalleArticulo fills, where
  // the purchase, stock or base unit has already been chosen.
  g.SetTextMatrix(fila, kUnidad, TxtUnidad->text());
  g.SetTextMatrix(fila, kImpuestos, Texto(rs, "Impuestos"));
  g.SetTextMatrix(fila, kExento, Marca(rs, "Exento"));
  g.SetTextMatrix(fila, kSerie, Marca(rs, "UsaSerie"));
  g.SetTextMatrix(fila, kLote, Marca(rs, "UsaLote"));
  g.SetTextMatrix(fila, kPerecedero, Marca(rs, "Perecedero"));
  g.SetTextMatrix(fila, kTalle, Marca(rs, "UsaTalle"));
  g.SetTextMatrix(fila, kInsumos, Marca(rs, "InsumosPorPorcentaje"));
  // Leaves a blank row at the end, ready for the next pick or for typing a code.
  g.SetRows(g.Rows() + 1);
  db.CierraRecordset(rs);
}

// Shows in the result list that a row was picked: bold, dark blue text and the quantity in its own
// column.
void FrmConsArticulos::MarcaElegido(int fila, const QString& cantidad) {
  for (int c = 1; c <= ListView1->CantidadColumnas(); ++c) {
    ListView1->FijaNegrita(fila, c, true);
    ListView1->FijaColor(fila, c, QColor(0, 0, 128));
  }
  for (int c = 1; c <= ListView1->CantidadColumnas(); ++c) {
    // The quantity column is found by its heading, so its position may vary and a list without it
    // is simply left alone. Columns count from 1 and the first one is the item's own text, so
    // column 5 is subitem 4.
    if (ListView1->TextoColumna(c).trimmed().compare(QLatin1String("Cantidad seleccionada"), Qt::CaseInsensitive) == 0)
      ListView1->FijaSubItem(fila, c - 1, cantidad.trimmed());
  }
}

void FrmConsArticulos::MuestraCantidad(bool Similares) {
  // With the panel already open, a second call must not reset the quantity being typed.
  if (FrmCantidad->isVisible()) return;
  TxtCantidad->setText(QStringLiteral("1"));
  TxtSimilarTmp->clear();
  // TxtSimilarTmp doubles as the flag that tells CmdAceptarCantidad_Click where the pick came
  // from: "1" for the similar-articles grid, empty for the result list. It is cleared above so
  // that an earlier pick cannot decide the source of this one.
  if (Similares) {
    TxtSimilarTmp->setText(QStringLiteral("1"));
    LblDescripcion->setText(MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), 2));
  }
  FrmCantidad->show();
  FrmCantidad->raise();
  TxtCantidad->setFocus();
  TxtCantidad->selectAll();
}

void FrmConsArticulos::CmdAceptarCantidad_Click() {
  // A blank quantity adds nothing; the panel just closes.
  if (!TxtCantidad->text().trimmed().isEmpty()) {
    if (TxtSimilarTmp->text().isEmpty()) {
      const int fila = ListView1->FilaSeleccionada();
      // With no row selected the code stays empty, and Insertar ignores an empty code.
      const QString codigo = fila > 0 ? ListView1->Texto(fila) : QString();
      if (fila > 0) MarcaElegido(fila, TxtCantidad->text());
      Insertar(codigo, false);
    } else {
      // The pick of the similar-articles strip: its code cell marked cyan and bold.
      TxtSimilarTmp->clear();
      ui::FlexGrid& g = *MSFlexGrid1;
      const QString codigo = g.TextMatrix(g.Row(), 1);
      // The cell format calls act on the current cell, so the code column has to be made current
      // first. The row is already the one the operator chose.
      g.SetCol(1);
      g.SetCellBackColor(ui::RGB(0, 255, 255));
      g.SetCellFontBold(true);
      Insertar(codigo, false);
    }
  }
  FrmCantidad->hide();
  ListView1->setFocus();
}

// Catalogue pick: it skips the quantity panel and takes the count beside the image, which
// CargaDetalleArticulo puts back to 1 whenever it loads an article.
void FrmConsArticulos::cmdCatAdd_Click() {
  const int fila = ListView1->FilaSeleccionada();
  if (fila <= 0) return;
  const QString codigo = ListView1->Texto(fila);
  MarcaElegido(fila, txtCatcantidad->text());
  Insertar(codigo, true);
}

// The count box is read in the regional format the buttons write it in.
void FrmConsArticulos::cmdCatAgregar_Click() {
  txtCatcantidad->setText(TextoNumero(util::TextoAImporte(txtCatcantidad->text()).ToDouble() + 1));
}

void FrmConsArticulos::cmdCatQuitar_Click() {
  const double n = util::TextoAImporte(txtCatcantidad->text()).ToDouble();
  // Below 1 the count stays as it is, so it cannot go negative: 1 becomes 0, while 0.5 is left
  // alone.
  if (n >= 1) txtCatcantidad->setText(TextoNumero(n - 1));
}

void FrmConsArticulos::chkImagenes_Click() { Form_Resize(); }

void FrmConsArticulos::CmdVaciar_Click() {
  // Any answer other than Yes, including closing the message, keeps the data.
  if (ui::Operador::Actual().MsgBox(QStringLiteral("Esta seguro de vaciar los datos de la pantalla actual?"), ui::vbYesNo,
                                    QStringLiteral("Aviso al Operador!!!")) != ui::vbYes)
    return;
  InicializaGrids();
  Campo(QStringLiteral("NOMBRE"))->clear();
  Campo(QStringLiteral("DETALLE"))->clear();
}

// The cell editor over the current cell of the picked-items grid, with the column's text.
void FrmConsArticulos::MSFlexGrid2_EditaCelda() { MsflexGridEdt(*MSFlexGrid2, txtEdit2, 32); }

// The end of an edit for a key: the check, then the move.
void FrmConsArticulos::txtEdit2_KeyDown(int KeyCode) { EditorBorrador().TerminaEdicion(KeyCode); }

// ---------------------------------------------------------------- field checks

void FrmConsArticulos::Rehusa(QLineEdit* caja, const QString& mensaje) {
  // The flag is raised before the message opens, so whatever runs while the message is up, and the
  // caller afterwards, already finds the value refused.
  ErrorValidacion = true;
  ui::Operador::Actual().MsgBox(mensaje, ui::vbInformation | ui::vbOKOnly, QStringLiteral("Aviso al operador..."));
  // The grid's cell editor may be hidden by the time the message closes, so only a visible box
  // takes the focus back.
  if (caja->isVisible()) caja->setFocus();
}

// Checks one box, choosing the rule by its data field, and reports through ErrorValidacion, which
// callers read right after the call. The flag is lowered first, so each call stands for itself.
// For the price list and the sale condition, the box's Tag names the table to search.
void FrmConsArticulos::CampoValida(QLineEdit* Caja) {
  ErrorValidacion = false;
  if (!Caja) return;
  data::DB_Dll& db = Db();
  const QString valor = Caja->text().trimmed();
  const QString df = util::DataFieldDe(Caja).trimmed().toUpper();
  const QString tag = util::TagDe(Caja);
  if (df == QLatin1String("NOMBRE")) {
    // A stored selection's name loads it; another name is free for a new one.
    if (BuscaSeleccion(db, valor)) {
      // The trimmed name goes back into the box first because AsignarDatos2 takes the selection's
      // name from there.
      Caja->setText(valor);
      AsignarDatos2();
    }
  } else if (df == QLatin1String("LISTA")) {
    // The old description goes before any exit, so a blank or refused code never sits beside
    // another list's name. A blank code is accepted.
    LblDescLPrecios->clear();
    if (valor.isEmpty()) return;
    ado::Recordset rs;
    // The check also returns the row it found in rs, which saves a second query for the name.
    if (db.ExisteEnTabla(tag, util::CodigoSQL(valor, 4), QStringLiteral("idlista"), &rs)) {
      LblDescLPrecios->setText(Texto(rs, "Nombre"));
    } else {
      Rehusa(Caja, QStringLiteral("Codigo de Lista inexistente!!!"));
    }
    db.CierraRecordset(rs);
  } else if (df == QLatin1String("CLASE")) {
    // The name comes from a setting whose key ends in the class number: class 3 reads NOM_PCLASE3.
    // The label is updated before the range check, and shows a single space when there is no name.
    const QString nombre = ModGlobal::Cfg(QStringLiteral("NOM_PCLASE") + valor);
    LblDescClasePrecio->setText(nombre.isEmpty() ? QStringLiteral(" ") : nombre);
    if (valor.isEmpty()) return;
    const double n = vb::Val(valor);
    // Classes run from 0 to 8, both included, so 9 is refused.
    if (n < 0 || n > 8) Rehusa(Caja, QStringLiteral("Codigo de Lista inexistente!!!"));
  } else if (df == QLatin1String("CVENTA")) {
    LblDescCondicionVenta->clear();
    // The surcharge is zeroed before the lookup, so a blank or unknown condition cannot leave the
    // previous one's percentage in force.
    RecargoCondicionVenta = vb::Currency();
    if (valor.isEmpty()) return;
    ado::Recordset rs;
    if (db.ExisteEnTabla(tag, util::CodigoSQL(valor, 4), QStringLiteral("IDCOND_CPRA_VTA"), &rs)) {
      const vb::Variant recargo = rs.Fields(QStringLiteral("porcrecargo")).Value();
      LblDescCondicionVenta->setText(Texto(rs, "Descripcion").trimmed() + QStringLiteral(" (Recargo: ") +
                                     util::TextoCampo(recargo) + QStringLiteral(")"));
      // A Null percentage counts as no surcharge.
      RecargoCondicionVenta = recargo.IsNull() ? vb::Currency() : util::TextoAImporte(recargo);
    } else {
      Rehusa(Caja, QStringLiteral("Codigo de Lista inexistente!!!"));
    }
    db.CierraRecordset(rs);
  } else if (df == QLatin1String("IDARTICULO") && Caja == txtEdit2) {
    // This branch serves only the picked-items grid's editor and works on the grid's current row,
    // which must still be the row being edited.
    ui::FlexGrid& g = *MSFlexGrid2;
    const int fila = g.Row();
    if (valor.isEmpty()) {
      // Emptying the code is a valid way to clear a row: there is no message, and ErrorValidacion
      // stays false.
      ModGlobal::BlanqueaFilaGrid(g, fila, 1);
      return;
    }
    // These variables are passed to ExisteArticulo for it to fill. They start empty or at zero so
    // that the steps below can tell whether the lookup supplied a unit or an amount.
    QString codigo = valor, descripcion, udBase, lote;
    bool porBarra = false;
    double cantidad = 0;
    vb::Currency importe;
    std::int16_t modo = 0;
    ado::Recordset rs;
    if (!ModGlobal::ExisteArticulo(codigo, &rs, true, porBarra, descripcion, QString(), udBase, QString(), cantidad, importe,
                                   lote, QStringLiteral("IR"), modo)) {
      ModGlobal::BlanqueaFilaGrid(g, fila, 1);
      Rehusa(Caja, QStringLiteral("El Código Informado no es Correcto"));
      return;
    }
    g.SetTextMatrix(fila, kCodigo, Texto(rs, "IdArticulo").trimmed());
    // The editor gets the code as the lookup left it, which need not be the text typed, since
    // articles can also be found by bar code.
    Caja->setText(codigo);
    if (Marca(rs, "suspendido") == QLatin1String("-1")) {
      Rehusa(Caja, QStringLiteral("El Artículo fue dado de baja!!!"));
      return;
    }
    EspecialPDV(cantidad);
    // A zero amount means the lookup gave none, so the cell keeps what it had.
    if (importe.ToDouble() != 0) g.SetTextMatrix(fila, kImporte, Importe(vb::Variant(importe)));
    g.SetTextMatrix(fila, kDescripcion, Texto(rs, "Descripcion").trimmed());
    g.SetTextMatrix(fila, kPresentacion, Texto(rs, "Presentacion").trimmed());
    g.SetTextMatrix(fila, kMarca, util::TextoCampo(db.DatosTabla(QStringLiteral("V_TA_TipoArticulo"), Texto(rs, "idTipo"),
                                                                 QStringLiteral("Descripcion"), QStringLiteral("IdTipo"))));
    // Without a unit from the lookup, the article's own unit is the base unit and the second base
    // unit cell is left alone. With one, both cells take it.
    if (udBase.trimmed().isEmpty()) {
      g.SetTextMatrix(fila, kUdBase, Texto(rs, "IdUnidad"));
    } else {
      g.SetTextMatrix(fila, kUdBase, udBase);
      g.SetTextMatrix(fila, kUdBase2, udBase);
    }
    g.SetTextMatrix(fila, kCosto, Texto(rs, "Costo").trimmed());
    // The stock unit is preferred and the article's own unit fills in when it is blank: UD_STOCK
    // "" with IdUnidad "UN" gives "UN".
    const QString udStock = Texto(rs, "UD_STOCK").trimmed();
    g.SetTextMatrix(fila, kUnidad, udStock.isEmpty() ? Texto(rs, "IdUnidad").trimmed() : udStock);
    g.SetTextMatrix(fila, kImpuestos, Texto(rs, "Impuestos"));
    g.SetTextMatrix(fila, kExento, Marca(rs, "Exento"));
    g.SetTextMatrix(fila, kSerie, Marca(rs, "UsaSerie"));
    g.SetTextMatrix(fila, kLote, Marca(rs, "UsaLote"));
    if (ModGlobal::Estado().AsignaLoteAutomaticoIng) g.SetTextMatrix(g.Rows() - 1, kLote, QStringLiteral("-1"));
    g.SetTextMatrix(fila, kPerecedero, Marca(rs, "Perecedero"));
    g.SetTextMatrix(fila, kTalle, Marca(rs, "UsaTalle"));
    g.SetTextMatrix(fila, kInsumos, Marca(rs, "InsumosPorPorcentaje"));
    g.SetTextMatrix(fila, kArtProveedor, Texto(rs, "CodigoArtProveedor"));
    // Only a blank quantity becomes 1, so retyping the code of a row keeps the quantity already
    // there.
    if (g.TextMatrix(fila, kCantidad).trimmed().isEmpty()) g.SetTextMatrix(fila, kCantidad, QStringLiteral("1"));
    // Copied after the default is applied, so both quantity cells agree.
    g.SetTextMatrix(fila, kCantidad2, g.TextMatrix(fila, kCantidad));
    if (g.TextMatrix(fila, kDeposito).trimmed().isEmpty())
      g.SetTextMatrix(fila, kDeposito, util::CodigoSQL(ModGlobal::Cfg(QStringLiteral("DepositoDefault")), 4));
    // Val followed by number turns a blank or Null reorder value into "0", so these two cells
    // always hold a number.
    g.SetTextMatrix(fila, kPuntoMaximo, QString::number(vb::Val(Texto(rs, "PuntoMaximo"))));
    g.SetTextMatrix(fila, kPuntoPedido, QString::number(vb::Val(Texto(rs, "PuntoPedido"))));
    // Like the second quantity, this copy has to follow the default deposit set above.
    g.SetTextMatrix(fila, kDeposito2, g.TextMatrix(fila, kDeposito));
    double stock = 0;
    // The stock query takes the deposit and the unit from the row's cells, so it must come after
    // both are filled. The result arrives in stock, which starts at 0.
    Stock::ControlStock(g.TextMatrix(fila, kDeposito), codigo, g.TextMatrix(fila, kUnidad).trimmed(), stock);
    g.SetTextMatrix(fila, kStockDisponible, Importe(vb::Variant(stock)));
    db.CierraRecordset(rs);
  }
}

// ---------------------------------------------------------------- detail panel

void FrmConsArticulos::ListView1_ItemClick() {
  // List rows count from 1; zero or less means that nothing is selected.
  const int fila = ListView1->FilaSeleccionada();
  if (fila <= 0) return;
  const QString codigo = ListView1->Texto(fila);
  CargaDetalleArticulo(codigo);
  CargaArticulosSimilares(codigo);
  LblSimilares->setText(QStringLiteral("Articulos Similares a ") + codigo + QStringLiteral(" | ") + ListView1->Celda(fila, 2));
}

// Fills the detail panel and also prepares the next pick: it resets the catalogue count and leaves
// the description and unit that the quantity panel and Insertar use. Everything is cleared first,
// so an article that is not found shows no data of the previous one.
void FrmConsArticulos::CargaDetalleArticulo(const QString& Codigo) {
  txtCatcantidad->setText(QStringLiteral("1"));
  TxtNotas->clear();
  lblDatos->clear();
  lblMasDatos->clear();
  lblMasdatos2->clear();
  TxtOculto->clear();
  data::DB_Dll& db = Db();
  const QString clave = util::CodigoSQL(Codigo, 25);
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM v_ma_articulos WHERE idarticulo = ") + db.SQLValue(clave), rs);
  QString unidadBase;
  if (rs.State() == ado::adStateClosed || rs.Eof()) {
    PctImagen->clear();
  } else {
    // Set only once the record is found, so after a load this box holds either the code on display
    // or nothing.
    TxtOculto->setText(Codigo);
    if (!Texto(rs, "RutaImagen").trimmed().isEmpty()) {
      // The image box decides both where the picture goes, the catalogue view or the small detail
      // panel, and which thumbnail variant is requested.
      QLabel* destino = chkImagenes->isChecked() ? PctImagenCat : PctImagen;
      const QString archivo =
          util::RutaMiniatura(util::CarpetaImagenes(CarpetaImagenes), Codigo.trimmed(), chkImagenes->isChecked() ? 4 : 3);
      const QPixmap px(archivo);
      destino->setVisible(true);
      // A missing or unreadable file gives a null pixmap; the label is then emptied so that it
      // does not keep another article's picture.
      if (px.isNull()) {
        destino->clear();
      } else {
        destino->setPixmap(px);
      }
    } else {
      PctImagen->clear();
    }
    LblDescripcion->setText(Texto(rs, "Descripcion"));
    const QString id = Texto(rs, "IdUnidad");
    unidadBase = id.trimmed();
    QString ud = id;
    // Purchases take the purchase unit and stock windows the stock unit, each falling back to the
    // base unit when blank. If both flags are set, purchases win. With IdUnidad "UN" and UD_CPRA
    // "CJ", a purchase window shows "CJ" and a sales window "UN".
    if (EsCompras) {
      ud = Texto(rs, "UD_CPRA").isEmpty() ? id : Texto(rs, "UD_CPRA");
    } else if (EsStock) {
      ud = Texto(rs, "UD_STOCK").isEmpty() ? id : Texto(rs, "UD_STOCK");
    }
    TxtUnidad->setText(ud.trimmed());
    const QString regla(52, QLatin1Char('-'));
    // Blank fields still take up their line, so the sections between the dashed rules keep their
    // order for every article.
    TxtNotas->setPlainText(QStringList{Texto(rs, "Descripcion"), Texto(rs, "Descripabrev"), regla, Texto(rs, "notas"), regla,
                                       Texto(rs, "Observaciones"), regla}
                               .join(QLatin1Char('\n')) +
                           QLatin1Char('\n'));
    const QString marca = util::TextoCampo(db.DatosTabla(QStringLiteral("v_ta_tipoarticulo"), util::CodigoSQL(Texto(rs, "idTipo"), 4),
                                                         QStringLiteral("Descripcion"), QStringLiteral("idTipo")));
    lblDatos->setText(QStringLiteral("Presentación: ") + Texto(rs, "Presentacion") + QStringLiteral("\nMarca...........: ") + marca +
                      QStringLiteral("\nCod. Barra....: ") + Texto(rs, "codigobarra").trimmed());
    const QString proveedor = Texto(rs, "CuentaProveedor");
    // Without a supplier account the name lookup is skipped and the name stays blank.
    const QString nombre = proveedor.trimmed().isEmpty()
                               ? QString()
                               : util::TextoCampo(db.DatosTabla(QStringLiteral("ma_cuentas"), proveedor, QStringLiteral("Descripcion"),
                                                                QStringLiteral("codigo")));
    lblMasDatos->setText(QStringLiteral("Cod. Prov......: ") + proveedor + QStringLiteral("\nNombre Prov.: ") + nombre.left(18) +
                         QStringLiteral("\nArt. Prov........: ") + Texto(rs, "CodigoArtProveedor").trimmed());
    lblMasdatos2->setText(QStringLiteral("Ud. Medida...: ") + unidadBase + QStringLiteral("\nCompartido....: NO") +
                          QStringLiteral("\nUbicacion...: ") + Texto(rs, "ubicacion_habitual").trimmed());
  }
  db.CierraRecordset(rs);
  // This runs for an unknown article too, so the deposit grid is always rebuilt. It receives the
  // code already in its SQL form, because CargarDepositosGrid uses it as given.
  CargarDepositosGrid(clave);
}

void FrmConsArticulos::CargarDepositosGrid(const QString& Codigo) {
  ui::FlexGrid& g = *MSFlexGrid3;
  // Clear empties the cells but does not set the grid's size, so the rows and columns are set
  // again: the heading and one blank row to fill.
  g.Clear();
  g.SetCols(3);
  g.SetRows(2);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetTextMatrix(0, 1, QStringLiteral("Deposito"));
  g.SetTextMatrix(0, 2, QStringLiteral("Stock"));
  // The fixed first column is required by the grid but holds nothing here, so its width of 0 hides
  // it.
  g.SetColWidth(0, 0);
  g.SetColWidth(1, 3000);
  g.SetColWidth(2, 1000);
  g.SetColAlignment(1, ui::flexAlignLeftCenter);
  g.SetColAlignment(2, ui::flexAlignRightTop);
  data::DB_Dll& db = Db();
  // The stock is asked for in the article's base unit, not in the purchase or stock unit shown in
  // the unit box.
  const QString unidad = util::TextoCampo(db.DatosTabla(QStringLiteral("v_ma_articulos"), Codigo, QStringLiteral("IdUnidad"),
                                                        QStringLiteral("IdArticulo")));
  for (const auto& [deposito, stock] : StockPorDeposito(db, Codigo, unidad, ModGlobal::Estado().UsaStockUdKg)) {
    // Each deposit fills the last row and then adds another, so one blank row always closes the
    // grid. Two deposits fill rows 1 and 2 and leave 4 rows in all, counting the heading.
    const int fila = g.Rows() - 1;
    g.SetTextMatrix(fila, 1, deposito);
    // Fifteen significant digits hide the tail of binary sums: a stock of 0.1 + 0.2 shows as 0.3.
    g.SetTextMatrix(fila, 2, QString::number(stock, 'g', 15));
    g.SetRows(g.Rows() + 1);
  }
}

}  // namespace articles
