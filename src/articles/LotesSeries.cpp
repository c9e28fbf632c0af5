/*
 * Fills, checks and reads back a grid of lots, serials or variants for one article line, in one of
 * two modes chosen by Seleccion(). CargaDatos drives the loading: it sets the mode flags, lays out
 * the grid, restores the earlier lists or proposes quantities, then takes off what other lines of
 * the voucher took. CampoValida and Toolbar1_ButtonClick act while the operator edits, and
 * CmdAceptar_Click turns the rows into Lotes and Series. Those two strings are both input and
 * output: in the selection item n of one belongs to item n of the other, so both must be built
 * from the same rows.
 */
#include "articles/LotesSeries.h"

#include <algorithm>
#include <cmath>

#include "articles/CantidadesGrilla.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ListasSerieLote.h"

namespace articles {

namespace {

const QString kAviso = QStringLiteral("Aviso al Operador");
const QString kAvisoExclamado = QStringLiteral("Aviso al Operador!!!");
const QString kPregunta = QStringLiteral("\r\n¿Desea Ajustar la Cantidad Solicitada en el Formulario?");

using voucher::listas::kSeparadorLote;

// The return value is the button pressed; only the two adjustment questions in CmdAceptar_Click
// use it.
int Avisa(const QString& texto, int estilo, const QString& titulo) { return ui::Operador::Actual().MsgBox(texto, estilo, titulo); }

// A text with no item: "|" removed, only blanks are left.
bool SinItems(const QString& lista) { return QString(lista).remove(QLatin1Char('|')).trimmed().isEmpty(); }

}  // namespace

LotesSeries::LotesSeries() {
  // Read once per object, so a change of the configuration reaches only instances created later.
  // Blanks around the value and its case do not matter.
  FormatoSerieAsterisco = vb::Trim(voucher::Cfg(QStringLiteral("ART_FormatoSerieAsterisco"))).compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
}

LotesSeries::~LotesSeries() = default;

int LotesSeries::AnchoX(int n) const { return AnchoXSinVentana(n); }

// The order matters: the flags decide the caption and the hidden columns, the layout must exist
// before rows are restored, and the stock column must be filled before other lines' quantities are
// taken off it.
void LotesSeries::CargaDatos() {
  // Each step of the loading goes on with the next one when it fails: what was filled stays and
  // the operator still gets the window (or the silent selection its figures).
  data::IgnoraErrores([this] { EsSerieYLote = EsSerie && EsLote; });
  data::IgnoraErrores([this] {
    const QString deposito = QStringLiteral(" (Deposito: ") + Deposito + QStringLiteral(")");
    if (EsTalle) {
      Caption = QStringLiteral("Talles, Colores, Sexo") + deposito;
      // Variants that carry both flags go on as serial only: EsLote itself is cleared, so the
      // later steps and the acceptance see the changed flag too.
      if (EsSerieYLote) {
        EsSerieYLote = false;
        EsLote = false;
      }
    } else if (EsSerieYLote) {
      Caption = QStringLiteral("Números de Lote y Serie") + deposito;
    } else if (EsSerie) {
      Caption = QStringLiteral("Números de Serie") + deposito;
    } else if (EsLote) {
      Caption = QStringLiteral("Números de Lote") + deposito;
    }
  });
  data::IgnoraErrores([this] { TextoArticulo = NombrePropio(ArticuloDescripcion); });
  data::IgnoraErrores([this] { InicializaGrid(); });
  data::IgnoraErrores([this] { VerificaAnteriores(); });
  data::IgnoraErrores([this] { VerificaExistenciasEnGrilla(); });
  data::IgnoraErrores([this] { AjustaAnchoColumnas(MSFlexGrid1, [this](int n) { return AnchoX(n); }); });
}

void LotesSeries::InicializaGrid() {
  ui::FlexGrid& g = MSFlexGrid1;
  if (!Seleccion()) {
    // One row per unit plus the heading row: Cantidad 3 gives 4 rows. In the default rounding mode
    // halves go to the even number, so 2.5 makes 3.5 and then 4 rows, three of them for entry.
    g.SetRows(static_cast<int>(std::nearbyint(Cantidad + 1)));
    g.SetColWidth(0, 0);
    if (EsSerie) {
      g.SetTextMatrix(0, 1, QStringLiteral("Número de Serie"));
      g.SetColWidth(1, AnchoX(25));
    }
    return;
  }
  g.Clear();
  g.SetCols(4);
  g.SetFixedCols(2);
  // Only the heading row is left; data rows come later through AgregaFila, so row numbers start at
  // 1 in every loop over the grid.
  g.SetRows(1);
  g.SetTextMatrix(0, ColLote, EsTalle ? QStringLiteral("TALLE-COLOR-SEXO") : QStringLiteral("LOTE"));
  g.SetTextMatrix(0, ColSerie, QStringLiteral("SERIE"));
  g.SetTextMatrix(0, ColStock, QStringLiteral("CANT. STOCK"));
  g.SetTextMatrix(0, ColCantidad, QStringLiteral("CANT. "));
  const int anchos[] = {18, 25, 12, 25};
  for (int c = 0; c < 4; ++c) g.SetColWidth(c, AnchoX(anchos[c]));
  // A column of width 0 is hidden but keeps its text, and ListaLotes and the key comparisons still
  // read it.
  if (!EsSerie) g.SetColWidth(ColSerie, 0);
  if (!EsLote) g.SetColWidth(ColLote, 0);
  g.SetColAlignment(ColLote, ui::flexAlignCenterTop);
  g.SetColAlignment(ColSerie, ui::flexAlignCenterTop);
}

// Returns the index of the new last row. With only the heading present, Rows() goes from 1 to 2
// and the result is 1.
int LotesSeries::AgregaFila() {
  MSFlexGrid1.SetRows(MSFlexGrid1.Rows() + 1);
  return MSFlexGrid1.Rows() - 1;
}

// In the selection the rows are added in a fixed order: stock, earlier lots without stock, then
// the row without lot. The proposals fill from the top, so this order decides what is taken first.
void LotesSeries::VerificaAnteriores() {
  ui::FlexGrid& g = MSFlexGrid1;
  if (!Seleccion()) {
    // Lots and serial numbers: the one entry column is returned as the serial list, so the
    // earlier serial list is what it shows.
    QString t = EsSerieYLote ? SeriesAnteriores : SeriesAnteriores + LotesAnteriores;
    if (SinItems(t)) return;
    // Up to two leading bars are dropped, so "|A|B|" and "||A|B|" both put A in row 1 and B in row
    // 2. Items beyond the last grid row are ignored, and a last item without its closing bar is
    // still placed.
    for (int k = 0; k < 2 && t.startsWith(QLatin1Char('|')); ++k) t.remove(0, 1);
    for (int fila = 1;; ++fila) {
      const int i = t.indexOf(QLatin1Char('|'));
      if (fila < g.Rows()) g.SetTextMatrix(fila, 1, i < 0 ? t : t.left(i));
      if (i < 0) break;
      t = t.mid(i + 1);
      if (t.trimmed().isEmpty()) break;
    }
    return;
  }
  // 1. The lots and series with stock in the deposit: the movement rows summed by lot and series.
  hayFilasStock_ = false;
  data::DB_Dll& db = voucher::Db();
  // HAVING keeps only positive balances: movements of 10 and -4 give one row of 6, while 10 and
  // -10 give none. The ORDER BY treats a null lot or series as empty text.
  const QString sql =
      QStringLiteral("SELECT NroLote, NroSerie, SUM(CANTIDAD) AS Cantidad FROM STK_SERIES_Y_LOTES with(nolock) WHERE IdArticulo = ") +
      db.SQLValue(vb::Variant(util::CodigoSQL(Articulo, 25))) + QStringLiteral(" AND IDDEPOSITO = ") +
      db.SQLValue(vb::Variant(Deposito)) +
      QStringLiteral(" GROUP BY NroLote, NroSerie HAVING SUM(CANTIDAD) > 0 ORDER BY ISNULL(NroLote, ''), ISNULL(NroSerie, '')");
  ado::Recordset rs;
  QString texto = sql;
  db.AbrirRecordset(texto, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  struct EnStock {
    QString lote, serie;
    double cantidad = 0;
  };
  QList<EnStock> enStock;
  if (rs.State() != ado::adStateClosed) {
    for (; !rs.Eof(); rs.MoveNext()) {
      enStock.append({vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("NroLote")))),
                      vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("NroSerie")))),
                      util::TextoANumero(util::ValorCampo(rs.Fields(QStringLiteral("Cantidad"))))});
    }
  }
  db.CierraRecordset(rs);
  // What the stored voucher being corrected took out is its own: with the deposit's stock, in
  // the query's order.
  const QStringList propios = voucher::listas::DescomponeSerieLote(LotesPropios);
  // Quantities are matched to the voucher's own lots by index. An item without separator, or whose
  // quantity is missing or not above zero, adds nothing.
  const QStringList cantidadesPropias = voucher::listas::DescomponeSerieLote(CantidadesPropias);
  bool agregados = false;
  for (int i = 0; i < propios.size(); ++i) {
    const qsizetype s = propios[i].indexOf(kSeparadorLote);
    if (s < 0) continue;
    const QString lote = vb::Trim(propios[i].left(s)), serie = vb::Trim(propios[i].mid(s + 1));
    const double cantidad = i < cantidadesPropias.size() ? LeeCantidad(cantidadesPropias[i]) : 0;
    if (cantidad <= 0) continue;
    bool esta = false;
    // The voucher's own quantity is added to the stock row of the same lot and series: a balance
    // of 6 with 4 taken by this voucher is offered as 10.
    for (EnStock& e : enStock) {
      if (!vb::Igual(e.lote, lote) || !vb::Igual(e.serie, serie)) continue;
      e.cantidad += cantidad;
      esta = true;
      break;
    }
    if (esta) continue;
    // A lot that this voucher used up has no row in the query, so it enters with the voucher's own
    // quantity as its whole stock.
    enStock.append({lote, serie, cantidad});
    agregados = true;
  }
  if (agregados) {
    // Appended lots must move to their place by lot and series, or the proposal would reach them
    // last. Without additions the order given by the database stays untouched.
    std::stable_sort(enStock.begin(), enStock.end(), [](const EnStock& a, const EnStock& b) {
      const int l = a.lote.compare(b.lote, Qt::CaseInsensitive);
      return l != 0 ? l < 0 : a.serie.compare(b.serie, Qt::CaseInsensitive) < 0;
    });
  }
  for (const EnStock& e : enStock) {
    const int f = AgregaFila();
    hayFilasStock_ = true;
    // In serial-only mode lot and stock stay blank, so the row's key is the separator followed by
    // the series, the same form ListaLotes writes.
    if (EsSerie && !EsLote) {
      g.SetTextMatrix(f, ColSerie, e.serie);
    } else {
      g.SetTextMatrix(f, ColLote, e.lote);
      g.SetTextMatrix(f, ColSerie, e.serie);
      g.SetTextMatrix(f, ColStock, TextoCantidad(e.cantidad));
    }
  }
  // 2. The line's earlier lots that have no stock any more.
  const QStringList anteriores = voucher::listas::DescomponeSerieLote(Lotes);
  // Fixed before more rows are added, so each earlier item is compared with the stock rows only.
  const int filasStock = g.Rows();
  for (const QString& item : anteriores) {
    // An item that is just the separator stands for the row without lot, which is added further
    // down and must not appear here as well.
    if (item.isEmpty() || item == QString(kSeparadorLote)) continue;
    // An item is its lot and its series (a serial number's has no lot).
    bool esta = false;
    for (int f = 1; f < filasStock && !esta; ++f)
      esta = vb::Igual(vb::Trim(g.TextMatrix(f, ColLote)) + kSeparadorLote + vb::Trim(g.TextMatrix(f, ColSerie)), item);
    if (esta) continue;
    const qsizetype s = item.indexOf(kSeparadorLote);
    const int f = AgregaFila();
    g.SetTextMatrix(f, ColLote, s < 0 ? item : item.left(s));
    if (s >= 0) g.SetTextMatrix(f, ColSerie, item.mid(s + 1));
    g.SetTextMatrix(f, ColStock, QStringLiteral("0"));
    g.SetTextMatrix(f, ColCantidad, QStringLiteral("0"));
  }
  // 3. The row without lot, and the earlier quantities (or a first proposal).
  if (!hayFilasStock_) return;
  // Reached only when the deposit gave at least one stock row. The blank row goes last so that a
  // proposal gets to it after the named lots.
  AgregaFila();
  if (Lotes.isEmpty()) {
    // Provisional figures: with Lotes empty, VerificaExistenciasEnGrilla sets them back to 0 and
    // spreads the quantity again.
    CompletaCantidades();
    return;
  }
  // The position of the row's key in Lotes selects the quantity in Series: if lot B is the second
  // item and Series is "|2|3|", B gets 3. The blank row's key is the separator alone, so its
  // quantity is restored the same way.
  for (int f = 1; f < g.Rows(); ++f) {
    const QString clave = vb::Trim(g.TextMatrix(f, ColLote)) + kSeparadorLote + vb::Trim(g.TextMatrix(f, ColSerie));
    const int p = voucher::listas::Busca_Lotes_Series(Lotes, clave);
    g.SetTextMatrix(f, ColCantidad, TextoCantidad(LeeCantidad(voucher::listas::ExtraeSerieLote(Series, p))));
  }
}

void LotesSeries::VerificaExistenciasEnGrilla() {
  if (!Seleccion()) return;
  ui::FlexGrid& g = MSFlexGrid1;
  // 1. What the voucher's lines of the article took already comes off each lot's stock.
  if (!LotesExistentes.isEmpty()) {
    const QStringList lotes = voucher::listas::DescomponeSerieLote(LotesExistentes);
    const QStringList cantidades = voucher::listas::DescomponeSerieLote(SeriesExistentes);
    for (int i = 0; i + 1 < lotes.size(); ++i) {
      for (int f = 1; f < g.Rows(); ++f) {
        // The item must equal the lot plus the separator, with no series after it. The quantity
        // comes off the first row that matches: a stock of 10 with 4 taken becomes 6.
        if (!vb::Igual(vb::Trim(g.TextMatrix(f, ColLote)) + kSeparadorLote, lotes[i])) continue;
        const double tomada = i < cantidades.size() ? LeeCantidad(cantidades[i]) : 0;
        g.SetTextMatrix(f, ColStock, TextoCantidad(LeeCantidad(g.TextMatrix(f, ColStock)) - tomada));
        break;
      }
    }
  }
  // 2. A restored selection stands; 3. otherwise the quantity is spread over the lots again.
  if (!Lotes.isEmpty()) return;
  // The earlier proposal was made before the deduction. For a line of 8 it could take 8 from a
  // stock of 10 that other lines have since cut to 6, so every cell is cleared first.
  for (int f = 1; f < g.Rows(); ++f) g.SetTextMatrix(f, ColCantidad, QStringLiteral("0"));
  DistribuyeCantidad();
}

void LotesSeries::DistribuyeCantidad() { DistribuyeEnFilas(MSFlexGrid1, ColCantidad, ColStock, Cantidad); }

// For a Cantidad of 8 and stocks of 5 and 2, the rows get 5 and 2 and a following row whose stock
// reads 0 gets the remaining 1. The loop ends once nothing is pending, leaving the cells below
// untouched.
void LotesSeries::CompletaCantidades() {
  ui::FlexGrid& g = MSFlexGrid1;
  double pendiente = Cantidad;
  for (int f = 1; f < g.Rows() && pendiente > 0; ++f) {
    const double stock = LeeCantidad(g.TextMatrix(f, ColStock));
    const double toma = stock == 0 ? pendiente : std::min(stock, pendiente);
    g.SetTextMatrix(f, ColCantidad, TextoCantidad(toma));
    pendiente -= toma;
  }
}

// Cells already filled keep their text, so one lot typed in row 1 serves all units except those
// given their own.
void LotesSeries::CompletaTodoIgual() {
  ui::FlexGrid& g = MSFlexGrid1;
  if (g.Rows() < 2 || g.Cols() < 2) return;
  const QString valor = vb::Trim(g.TextMatrix(1, 1));
  for (int f = 1; f < g.Rows(); ++f) {
    if (vb::Trim(g.TextMatrix(f, 1)).isEmpty()) g.SetTextMatrix(f, 1, valor);
  }
}

double LotesSeries::SumaFilas(int MenosCual) const { return SumaColumna(MSFlexGrid1, ColCantidad, MenosCual); }

// Exact equality of doubles works here because acceptance has already refused any cell that is not
// a whole number.
bool LotesSeries::ValidaCantidadCantidadPedida() const { return SumaFilas(-1) == Cantidad; }

// DataField is the switch CampoValida reads: "Cantidad" leads to the quantity checks, and the
// empty default lets the entry column's first row fill the others.
LotesSeries::Propiedades LotesSeries::PropiedadesColumna(int col) const {
  if (Seleccion() && (col == ColStock || col == ColCantidad)) return {QStringLiteral("Cantidad"), 0};
  return {};
}

// Lot and series need no mention because InicializaGrid makes them fixed columns.
bool LotesSeries::ColumnaSoloLectura(int col) const { return Seleccion() && col == ColStock; }
int LotesSeries::UltimaColumnaEditable() const { return Seleccion() ? ColCantidad : 1; }
int LotesSeries::ColumnaTrasCambioFila() const { return Seleccion() ? ColCantidad : -1; }
int LotesSeries::ColumnaCierre() const { return Seleccion() ? ColCantidad : -1; }

bool LotesSeries::ValidaCantidad(const QString& texto, int fila) {
  const ui::FlexGrid& g = MSFlexGrid1;
  const double valor = LeeCantidad(texto);
  // Written as a negation so that a NaN is refused together with the negative numbers.
  if (!(valor >= 0)) {
    Avisa(QStringLiteral("La Cantidad no puede ser Menor a Cero"), ui::vbCritical, kAviso);
    return false;
  }
  // Whole numbers only, tested on the number itself (any size).
  if (valor != std::nearbyint(valor)) {
    Avisa(QStringLiteral("No Puede Informase Cantidades que no Sean Enteras"), ui::vbCritical, kAviso);
    return false;
  }
  QString lote = vb::Trim(g.TextMatrix(fila, ColLote));
  QString serie = vb::Trim(g.TextMatrix(fila, ColSerie));
  // "Ignorar" marks the half of the key that the mode does not use. The stock test below looks for
  // that mark in the series, so it applies when only lots are handled.
  if (!EsSerieYLote) {
    if (EsLote) serie = QStringLiteral("Ignorar");
    if (EsSerie) lote = QStringLiteral("Ignorar");
  }
  // With a stock of 6 in a named lot, 7 is refused. The row without lot has no stock to compare
  // with and accepts 7.
  if (!lote.isEmpty() && serie.compare(QStringLiteral("ignorar"), Qt::CaseInsensitive) == 0 &&
      valor > LeeCantidad(g.TextMatrix(fila, ColStock))) {
    Avisa(QStringLiteral("La Cantidad supera a la cantidad disponible en Stock"), ui::vbCritical, kAviso);
    return false;
  }
  return true;
}

void LotesSeries::CampoValida(const QString& dataField, const QString& texto) {
  ErrorValidacion = false;
  const QString valor = vb::Trim(texto);
  data::CorrerPaso(
      [&] {
        ui::FlexGrid& g = MSFlexGrid1;
        if (Seleccion() && vb::Trim(dataField).compare(QStringLiteral("Cantidad"), Qt::CaseInsensitive) == 0) {
          // The text is only judged, not written to the grid; ErrorValidacion carries the result
          // to the editor.
          ErrorValidacion = !ValidaCantidad(valor, g.Row());
        } else if (vb::Trim(dataField).isEmpty() && g.Row() == 1) {
          // The cell must be written first, because CompletaTodoIgual takes its text from row 1 of
          // the grid.
          g.SetTextMatrix(g.Row(), g.Col(), valor);
          CompletaTodoIgual();
        }
        return true;
      },
      voucher::ManejadorDb(QStringLiteral("CampoValida")));
}

void LotesSeries::Toolbar1_ButtonClick(int indice) {
  ui::FlexGrid& g = MSFlexGrid1;
  const QString texto = indice == 1 ? vb::Trim(g.Text()) : QString();
  if (indice != 1 && indice != 2) return;
  // Starts below the current row and, unlike CompletaTodoIgual, overwrites filled cells.
  // Quantities copied this way are not checked here but on acceptance.
  for (int f = g.Row() + 1; f < g.Rows(); ++f) g.SetTextMatrix(f, g.Col(), texto);
}

// The "-" holds the place of a blank cell so that item n remains row n: A, blank, C gives
// "|A|-|C|". Without data rows the result is an empty string.
QString LotesSeries::ListaColumna(int col) const {
  QString lista = QStringLiteral("|");
  for (int f = 1; f < MSFlexGrid1.Rows(); ++f) {
    const QString t = vb::Trim(MSFlexGrid1.TextMatrix(f, col));
    lista += (t.isEmpty() ? QStringLiteral("-") : t) + QLatin1Char('|');
  }
  return SinItems(lista) ? QString() : lista;
}

// No row is skipped, not even one with quantity 0 or the row without lot, which gives a lone
// separator. Leaving one out would shift every later quantity in Series against its lot.
QString LotesSeries::ListaLotes() const {
  QString lista = QStringLiteral("|");
  for (int f = 1; f < MSFlexGrid1.Rows(); ++f) {
    lista += vb::Trim(MSFlexGrid1.TextMatrix(f, ColLote)) + kSeparadorLote + vb::Trim(MSFlexGrid1.TextMatrix(f, ColSerie)) +
             QLatin1Char('|');
  }
  return SinItems(lista) ? QString() : lista;
}

void LotesSeries::CmdAceptar_Click() {
  // Cleared first, so that each refusal below leaves it false.
  Aceptado = false;
  ui::FlexGrid& g = MSFlexGrid1;
  if (!Seleccion()) {
    // Runs before the asterisk test, so the copied serials are tested too; a cell that is still
    // blank passes.
    CompletaTodoIgual();
    if (EsSerie && FormatoSerieAsterisco) {
      for (int f = 1; f < g.Rows(); ++f) {
        const QString t = vb::Trim(g.TextMatrix(f, 1));
        if (!t.isEmpty() && !t.contains(QLatin1Char('*'))) {
          Avisa(QStringLiteral("Segun configuracion del sistema, debe informar NRODESERIE * CANTIDAD \r\n"
                               "Verifique la configuracion del sistema - Stock / Otros"),
                ui::vbOKOnly, QString());
          return;
        }
      }
    }
    const QString columna = ListaColumna(1);
    // One column feeds one list and the other is emptied, so no old value remains. With lot and
    // serial together the text goes to Series, matching VerificaAnteriores, which then reads
    // SeriesAnteriores alone.
    if (EsSerieYLote) {
      Lotes.clear();
      Series = columna;
    } else if (EsLote) {
      Lotes = columna;
      Series.clear();
    } else {
      Series = columna;
      Lotes.clear();
    }
    Aceptado = true;
    Oculta();
    return;
  }
  // Cells are checked before the total, so that Cantidad is not adjusted to a sum holding a
  // refused figure, and the lists are built only after both checks pass.
  data::CorrerPasos(
      {[&] {
         // Every quantity cell is checked again: a text committed by a click elsewhere was not.
         for (int f = 1; f < g.Rows(); ++f) {
           const QString t = vb::Trim(g.TextMatrix(f, ColCantidad));
           if (t.isEmpty() || ValidaCantidad(t, f)) continue;
           // The grid's current cell moves to the refused quantity so the operator finds it.
           g.SetRow(f);
           g.SetCol(ColCantidad);
           return false;
         }
         return true;
       },
       [&] {
         if (ValidaCantidadCantidadPedida()) return true;
         const double total = SumaFilas(-1);
         const QString debe = QStringLiteral("Debe Ajustar la suma de las cantidades a :") + TextoCantidad(Cantidad);
         // If 8 were asked and 10 picked, Yes raises Cantidad to 10, and any other answer keeps 8
         // and stops the acceptance.
         if (total > Cantidad) {
           if (Avisa(QStringLiteral("La suma de las cantidades Informadas, supera a la solicitada en el Formulario de Carga de Datos") +
                         kPregunta,
                     ui::vbYesNo + ui::vbQuestion, kAvisoExclamado) != ui::vbYes) {
             Avisa(debe, ui::vbCritical, kAviso);
             return false;
           }
           Cantidad = total;
         } else if (total < Cantidad) {
           // Without the form a shortfall cannot be put to the operator as a question, so picking
           // 6 of 8 ends here with Cantidad unchanged.
           if (!MostrarForm) {
             Avisa(QStringLiteral("El Stock es Menor a la cantidad solicitada "), ui::vbInformation, kAvisoExclamado);
             return false;
           }
           if (Avisa(QStringLiteral("La suma de las cantidades Informadas, Es Menor a la solicitada en el Formulario de Carga de Datos") +
                         kPregunta,
                     ui::vbYesNo + ui::vbQuestion, kAvisoExclamado) != ui::vbYes) {
             Avisa(debe, ui::vbCritical, kAviso);
             return false;
           }
           Cantidad = total;
         }
         return true;
       },
       [&] {
         Lotes = ListaLotes();
         Series = ListaColumna(ColCantidad);
         Aceptado = true;
         Oculta();
         return true;
       }},
      voucher::ManejadorDb(QString()));
}

}  // namespace articles
