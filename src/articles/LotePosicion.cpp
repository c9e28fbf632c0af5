/*
 * Lets the operator split the quantity Cantidad1 of one article over the positions, and lots, of a
 * deposit. CargaDatos builds the grid, reads the balances and either proposes a split or puts back
 * an earlier pick. The grid's cell texts then hold the working state, which the toolbar and the
 * operator change. CmdAceptar_Click checks them again, writes the result to Posiciones and Lotes,
 * sets Aceptado and hides the form. The article, deposit, unit, quantity and mode flags must be
 * set before CargaDatos.
 */
#include "articles/LotePosicion.h"

#include <algorithm>

#include "articles/CantidadesGrilla.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ListasSerieLote.h"

namespace articles {

namespace {

const QString kAviso = QStringLiteral("Aviso al Operador");
const QString kAvisoExclamado = QStringLiteral("Aviso al Operador!!!");
const QString kPregunta = QStringLiteral("\r\n¿Desea Ajustar la Cantidad Solicitada en el Formulario?");
const QString kSinDisponible = QStringLiteral("No hay disponible para esa posicion");
// Also the mark by which ListaPosiciones recognises the deposit row, so the label and that test go
// together.
const QString kFilaDeposito = QStringLiteral("DEPOSITO ");
constexpr int kErrTipos = 13;

int Avisa(const QString& texto, int estilo, const QString& titulo) { return ui::Operador::Actual().MsgBox(texto, estilo, titulo); }

QString Texto(ado::Recordset& rs, const char* campo) {
  return vb::Trim(util::TextoCampo(rs.Fields(QString::fromLatin1(campo))));
}

}  // namespace

LotePosicion::LotePosicion() = default;
LotePosicion::~LotePosicion() = default;

int LotePosicion::AnchoX(int n) const { return AnchoXSinVentana(n); }

// The order matters: EsPosicionYLote decides the caption, the titles and the query; InicializaGrid
// clears the grid, so it must come before the rows are loaded; the widths come last because they
// are measured from the loaded texts.
void LotePosicion::CargaDatos() {
  // Each step goes on with the next one when it fails: the rows loaded so far stay.
  data::IgnoraErrores([this] { EsPosicionYLote = EsPosicion && EsLote; });
  data::IgnoraErrores([this] {
    const QString deposito = QStringLiteral(" (Deposito: ") + Deposito + QStringLiteral(")");
    if (EsPosicionYLote) {
      Caption = QStringLiteral("Posiciones y Lotes") + deposito;
    } else if (EsPosicion) {
      Caption = QStringLiteral("Posiciones") + deposito;
    } else if (EsLote) {
      Caption = QStringLiteral("Números de Lote") + deposito;
    }
  });
  data::IgnoraErrores([this] { TextoArticulo = NombrePropio(ArticuloDescripcion); });
  data::IgnoraErrores([this] { InicializaGrid(); });
  data::IgnoraErrores([this] { VerificaAnteriores(); });
  data::IgnoraErrores([this] {
    // The cursor starts on the quantity of the last row. With no data rows this is row 0, the
    // title.
    MSFlexGrid1.SetRow(MSFlexGrid1.Rows() - 1);
    MSFlexGrid1.SetCol(ColCantidad);
  });
  data::IgnoraErrores([this] { AjustaAnchoColumnas(MSFlexGrid1, [this](int n) { return AnchoX(n); }); });
}

void LotePosicion::InicializaGrid() {
  ui::FlexGrid& g = MSFlexGrid1;
  g.Clear();
  g.SetCols(5);
  if (!EsPosicion) return;
  const QStringList titulos = {QStringLiteral("POSICION"), EsPosicionYLote ? QStringLiteral("LOTE") : QString(),
                               QStringLiteral("UNIDAD"), QStringLiteral("DISPONIBLE"), QStringLiteral("CANT.")};
  for (int c = 0; c < 5; ++c) g.SetTextMatrix(0, c, titulos[c]);
  // Only the title row remains, so the first AgregaFila returns 1, the row where the sums and the
  // spreading start.
  g.SetRows(1);
  g.SetColAlignment(ColPosicion, ui::flexAlignCenterTop);
  g.SetColAlignment(ColLote, ui::flexAlignCenterTop);
  // The lot column has neither title nor texts in this mode, so AjustaAnchoColumnas skips it and
  // the width 0 lasts.
  if (!EsPosicionYLote) g.SetColWidth(ColLote, 0);
}

int LotePosicion::AgregaFila() {
  MSFlexGrid1.SetRows(MSFlexGrid1.Rows() + 1);
  return MSFlexGrid1.Rows() - 1;
}

// The three lists are parallel: entry i of P, Q and L is the position, quantity and lot of one
// picked item.
void LotePosicion::DescomponeAnteriores(const QString& posiciones, const QString& lotes, QStringList& P, QStringList& Q,
                                        QStringList& L) {
  voucher::listas::DescomponePosicionCantidadLote(posiciones, lotes, P, Q, L);
}

// Two reads fill the grid: first the positions with a balance above 0, then the balance kept
// without a position, as one last row. Only then are quantities set, because both the proposal and
// the earlier pick need the complete rows.
void LotePosicion::VerificaAnteriores() {
  ui::FlexGrid& g = MSFlexGrid1;
  QStringList P, Q, L;
  if (EsConsultaDePosicionLote) DescomponeAnteriores(PosicionesAnteriores, LotesAnteriores, P, Q, L);
  const bool conLote = EsPosicionYLote;
  if (!conLote && !EsPosicion && !EsConsultaDePosicionLote) return;
  data::DB_Dll& db = voucher::Db();
  const QString deposito = db.SQLValue(vb::Variant(util::CodigoSQL(Deposito, 4)));
  const QString articulo = db.SQLValue(vb::Variant(util::CodigoSQL(Articulo, 25)));
  // The row order is also the order of consumption, since ProponeCantidades fills from the top: by
  // lot, with null lots first, then by the position's ordeningreso, then by its code. The inner
  // join cannot return balances with a null idposicion, hence the second read further down.
  const QString sql =
      QStringLiteral("SELECT AC_SALDOSLAYOUT.idposicion, ") + (conLote ? QStringLiteral("AC_SALDOSLAYOUT.nrolote, ") : QString()) +
      QStringLiteral("AC_SALDOSLAYOUT.idunidadbase, AC_SALDOSLAYOUT.saldo AS disponible FROM AC_SALDOSLAYOUT "
                     "INNER JOIN MA_POSICIONES ON AC_SALDOSLAYOUT.iddeposito = MA_POSICIONES.iddeposito "
                     "AND AC_SALDOSLAYOUT.idposicion = MA_POSICIONES.idposicion WHERE AC_SALDOSLAYOUT.iddeposito = ") +
      deposito + QStringLiteral(" AND AC_SALDOSLAYOUT.idarticulo = ") + articulo +
      QStringLiteral(" AND AC_SALDOSLAYOUT.saldo > 0 ORDER BY ISNULL(ac_saldoslayout.nrolote, ''), "
                     "ISNULL(ma_posiciones.ordeningreso, 0), ac_saldoslayout.idposicion");
  // The balances are read as they are (a null one reads 0 below): a replacement value in the SQL
  // would give the sum the replacement's type on some engines and cut its fraction.
  ado::Recordset rs;
  QString texto = sql;
  db.AbrirRecordset(texto, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  if (rs.State() == ado::adStateClosed) return;  // the layer told the operator; the loading stops
  voucher::TrazabilidadStock& stock = voucher::ServiciosStock::Actual().Stock();
  while (!rs.Eof()) {
    const int f = AgregaFila();
    g.SetTextMatrix(f, ColPosicion, Texto(rs, "idposicion"));
    if (conLote) g.SetTextMatrix(f, ColLote, Texto(rs, "nrolote"));
    g.SetTextMatrix(f, ColUnidad, IUNIDAD);
    QString unidad = IUNIDAD;
    const double disponible = util::TextoANumero(util::ValorCampo(rs.Fields(QStringLiteral("disponible"))));
    // The balance is stored in idunidadbase but the row is labelled IUNIDAD, so it is converted
    // before any quantity is compared with it.
    g.SetTextMatrix(f, ColDisponible,
                    TextoCantidad(stock.ConvierteCantidadUnidadCy(Articulo, unidad, disponible,
                                                                  util::CodigoSQL(Texto(rs, "idunidadbase"), 4))));
    // Blank and "0" both read as 0 in the sums, and both are left out of the result lists.
    g.SetTextMatrix(f, ColCantidad, conLote ? QStringLiteral("0") : QString());
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  // The deposit's balance outside the positions.
  QString sqlDeposito = QStringLiteral("SELECT SALDO FROM AC_SALDOSLAYOUT WHERE IDDEPOSITO = ") + deposito +
                        QStringLiteral(" AND IDARTICULO = ") + articulo + QStringLiteral(" AND idposicion IS NULL");
  db.AbrirRecordset(sqlDeposito, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  if (rs.State() == ado::adStateClosed) return;
  // Data rows start at 1, so -1 means that there is no deposit row.
  int filaDeposito = -1;
  if (!rs.Eof()) {
    filaDeposito = AgregaFila();
    g.SetTextMatrix(filaDeposito, ColPosicion, kFilaDeposito + Deposito);
    // This read has no saldo > 0 condition, so the figure may be negative; DistribuyeEnFilas then
    // takes it as 0.
    g.SetTextMatrix(filaDeposito, ColDisponible, TextoCantidad(util::TextoANumero(util::ValorCampo(rs.Fields(QStringLiteral("SALDO"))))));
    g.SetTextMatrix(filaDeposito, ColCantidad, QStringLiteral("0"));
  }
  db.CierraRecordset(rs);
  // A consultation shows what was picked before, so no new split is proposed over it.
  if (!EsConsultaDePosicionLote) {
    ProponeCantidades();
    return;
  }
  // The earlier pick: each item into the first row of its position (and lot); an item without
  // position into the deposit row; an item whose position has no balance any more is dropped.
  for (int i = 0; i + 1 < P.size(); ++i) {
    if (P[i].isEmpty()) {
      if (filaDeposito > 0) g.SetTextMatrix(filaDeposito, ColCantidad, Q[i]);
      continue;
    }
    // Without a lot for this item its row cannot be identified, so the restoring ends here.
    if (conLote && i + 1 >= L.size()) break;
    for (int f = 1; f < g.Rows(); ++f) {
      if (f == filaDeposito || !vb::Igual(g.TextMatrix(f, ColPosicion), P[i])) continue;
      if (conLote && !vb::Igual(g.TextMatrix(f, ColLote), L[i])) continue;
      // The earlier quantity goes in unchecked, although the balance may have dropped since;
      // CmdAceptar_Click compares the two.
      g.SetTextMatrix(f, ColCantidad, Q[i]);
      break;
    }
  }
}

// A single data row gets the whole request even above its balance: asked 10 with 6 available, it
// shows 10 and ValidaCantidad refuses it on accepting. With several rows, none is given more than
// it has: balances of 4, 3 and 8 get 4, 3 and 3.
void LotePosicion::ProponeCantidades() {
  ui::FlexGrid& g = MSFlexGrid1;
  if (g.Rows() == 2) {
    g.SetTextMatrix(1, ColCantidad, TextoCantidad(Cantidad1));
    return;
  }
  DistribuyeEnFilas(g, ColCantidad, ColDisponible, Cantidad1);
}

double LotePosicion::SumaFilas(int MenosCual) const { return SumaColumna(MSFlexGrid1, ColCantidad, MenosCual); }

bool LotePosicion::ValidaCantidadCantidadPedida() const { return SumaFilas(-1) == Cantidad1; }

LotePosicion::Propiedades LotePosicion::PropiedadesColumna(int col) const {
  // CampoValida looks for this same name; if one changes, the other must follow.
  if (col == ColCantidad) return {QStringLiteral("Cantidad"), 0};
  return {};
}

// Tells the operator why a text is refused, so callers only act on the result. A quantity equal to
// the balance passes: with 5 available, "5" is accepted and "5,5" is not.
bool LotePosicion::ValidaCantidad(const QString& texto, int fila) {
  const QString valor = vb::Trim(texto);
  if (LeeCantidad(valor) < 0) {
    Avisa(QStringLiteral("La Cantidad no puede ser Menor a Cero"), ui::vbCritical, kAviso);
    return false;
  }
  // A text that is not a number cannot be compared with the balance: the error dialog decides
  // (Retry checks again, Ignore refuses, Abort accepts the text).
  for (;;) {
    try {
      // LeeCantidad reads a text that is not a number as 0, which would pass both comparisons. The
      // error is raised inside the try so that the handler below deals with it.
      if (!util::EsNumero(valor)) vb::Raise(kErrTipos, QStringLiteral("CampoValida"));
      if (LeeCantidad(valor) > LeeCantidad(MSFlexGrid1.TextMatrix(fila, ColDisponible))) {
        Avisa(kSinDisponible, ui::vbCritical, kAviso);
        return false;
      }
      return true;
    } catch (const std::exception& e) {
      const short r = voucher::Db().TratamientoErrores(data::ErrorCapturado::De(e).Lib(), data::kBotonesError,
                                                       QStringLiteral("CampoValida"));
      if (r == ui::vbRetry) continue;
      if (r == ui::vbIgnore) {
        Avisa(kSinDisponible, ui::vbCritical, kAviso);
        return false;
      }
      return true;
    }
  }
}

void LotePosicion::CampoValida(const QString& dataField, const QString& texto) {
  // The result is left in ErrorValidacion; clearing it first keeps the refusal of an earlier cell
  // from sticking to this one.
  ErrorValidacion = false;
  if (vb::Trim(dataField).compare(QStringLiteral("Cantidad"), Qt::CaseInsensitive) != 0) return;
  ErrorValidacion = !ValidaCantidad(texto, MSFlexGrid1.Row());
}

void LotePosicion::Toolbar1_ButtonClick(int indice) {
  ui::FlexGrid& g = MSFlexGrid1;
  if (indice == 3) {
    // DistribuyeEnFilas adds to what the rows hold, so they must be at 0 before the split is
    // proposed again.
    for (int f = 1; f < g.Rows(); ++f) g.SetTextMatrix(f, ColCantidad, QStringLiteral("0"));
    ProponeCantidades();
    g.SetRow(g.Rows() - 1);
    g.SetCol(ColCantidad);
    return;
  }
  // Buttons 1 and 2 act only from the quantity column: 1 copies the current cell to the rows
  // below, 2 puts 0 in them. The current row keeps its own quantity.
  if ((indice != 1 && indice != 2) || g.Col() != ColCantidad) return;
  const QString texto = indice == 1 ? vb::Trim(g.Text()) : QStringLiteral("0");
  // These texts are written without validation; CmdAceptar_Click checks each row later.
  for (int f = g.Row() + 1; f < g.Rows(); ++f) g.SetTextMatrix(f, ColCantidad, texto);
}

// Rows "A1" with 3, "A2" with 0 and the deposit row with 2 give "|A1*3|*2|": the empty position
// stands for the deposit. With nothing picked the result is "|".
QString LotePosicion::ListaPosiciones() const {
  QString lista = QStringLiteral("|");
  for (int f = 1; f < MSFlexGrid1.Rows(); ++f) {
    const QString cantidad = vb::Trim(MSFlexGrid1.TextMatrix(f, ColCantidad));
    if (cantidad.isEmpty() || cantidad == QLatin1String("0")) continue;
    QString posicion = vb::Trim(MSFlexGrid1.TextMatrix(f, ColPosicion));
    if (posicion.startsWith(kFilaDeposito)) posicion.clear();
    lista += posicion + QLatin1Char('*') + cantidad + QLatin1Char('|');
  }
  return lista;
}

// Skips the same rows as ListaPosiciones, so that entry n of both lists belongs to one row; the
// two tests must stay alike. The deposit row has no lot but still adds an empty entry: lot L1 and
// the deposit give "|L1||".
QString LotePosicion::ListaLotes() const {
  QString lista = QStringLiteral("|");
  for (int f = 1; f < MSFlexGrid1.Rows(); ++f) {
    const QString cantidad = vb::Trim(MSFlexGrid1.TextMatrix(f, ColCantidad));
    if (cantidad.isEmpty() || cantidad == QLatin1String("0")) continue;
    lista += vb::Trim(MSFlexGrid1.TextMatrix(f, ColLote)) + QLatin1Char('|');
  }
  return lista;
}

void LotePosicion::CmdAceptar_Click() {
  // Cleared first, so that each early return below leaves the form open and the pick not accepted.
  Aceptado = false;
  ui::FlexGrid& g = MSFlexGrid1;
  // Every quantity cell is checked again: a text committed by a click elsewhere was not.
  if (g.Cols() > ColCantidad) {
    for (int f = 1; f < g.Rows(); ++f) {
      const QString t = vb::Trim(g.TextMatrix(f, ColCantidad));
      // A blank cell counts as nothing taken, so it is not validated.
      if (t.isEmpty() || ValidaCantidad(t, f)) continue;
      // The cursor goes to the refused quantity, and later rows are not checked until the next
      // try.
      g.SetRow(f);
      g.SetCol(ColCantidad);
      return;
    }
  }
  if (!ValidaCantidadCantidadPedida()) {
    const double total = SumaFilas(-1);
    // On yes the request takes the value of the sum: asked 10 with 8 in the rows, Cantidad1
    // becomes 8 and the accepting goes on. On no Cantidad1 stays, the operator is told the total
    // to reach, and the caller returns.
    const auto ajusta = [&](const QString& texto) {
      if (Avisa(texto + kPregunta, ui::vbYesNo + ui::vbQuestion, kAvisoExclamado) == ui::vbYes) {
        Cantidad1 = SumaFilas(-1);
        return true;
      }
      Avisa(QStringLiteral("Debe Ajustar la suma de las cantidades a :") + TextoCantidad(Cantidad1), ui::vbCritical, kAviso);
      return false;
    };
    if (total > Cantidad1) {
      if (!ajusta(QStringLiteral("La suma de las cantidades Informadas, supera a la solicitada en el Formulario de Carga de Datos")))
        return;
    } else if (total < Cantidad1) {
      // Without MostrarForm a shortage is only reported: no adjustment is offered and Aceptado
      // stays false.
      if (!MostrarForm) {
        Avisa(QStringLiteral("La suma de cantidades informadas es Menor a la cantidad solicitada "), ui::vbInformation,
              kAvisoExclamado);
        return;
      }
      if (!ajusta(QStringLiteral("La suma de las cantidades Informadas, Es Menor a la solicitada en el Formulario de Carga de Datos")))
        return;
    }
  }
  // With positions alone Lotes is not written and keeps the value it had.
  if (EsPosicionYLote) {
    Posiciones = ListaPosiciones();
    Lotes = ListaLotes();
  } else if (EsPosicion) {
    Posiciones = ListaPosiciones();
  }
  // Set only after the lists are written, and before the form hides.
  Aceptado = true;
  Oculta();
}

}  // namespace articles
