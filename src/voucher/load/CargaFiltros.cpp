// Many article lines in one run: the articles the load filter dialog selects, or the daily
// reposition of the voucher's deposit (stock under its minimum, or under its order point in a
// deposit without minimums). Every article becomes a line through the article-code check
// (PreguntasCarga::ValidaCodigoArticulo), so that description, unit, prices and amounts come out
// as if typed. The filter's conditions come back one by one and are joined here with " and ";
// every other value goes in as a literal.
#include "data/Cartel.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

// These texts are both what the menu shows and what the choice is recognised by: the answer is
// compared with the filter text, so the menu and the test must go on using the same constant.
const QString kOpcionFiltros = QStringLiteral("UTILIZAR FILTROS PARA INSERTAR ARTICULOS");
const QString kOpcionReposicion = QStringLiteral("UTILIZAR REPOSICION AUTOMATICA SEGUN VENTA DIA ANTERIOR");
const QString kAviso = QStringLiteral("Aviso al Usuario");
constexpr int kSolapaArticulos = 1;

}  // namespace

// Selects the articles strictly under their minimum: with a minimum of 10, a stock of 9 comes out
// and 10 does not. With a list in the run it reads the view by price list, narrowed to that list
// and system. Without the order, the statement ends inside its WHERE, so a caller can append
// conditions that start with " and ".
QString MotorCarga::SentenciaMinimos(const CorridaReposicion& corrida, bool ordenada) {
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QString sql = QStringLiteral("SELECT * FROM ") +
                (corrida.lista.isEmpty() ? QStringLiteral("STK_MA_ARTICULOS_DEPOSITOS_MM") : QStringLiteral("STK_MA_PRECIOS_DEPOSITOS_MM")) +
                QStringLiteral(" WHERE IDDEPOSITO = ") + db.SQLValue(corrida.deposito) + QStringLiteral(" and STOCK < MINIMO");
  if (!corrida.lista.isEmpty())
    sql += QStringLiteral(" and IDLISTA = ") + db.SQLValue(corrida.lista) + QStringLiteral(" and TIPOLISTA = ") +
           db.SQLValue(corrida.sistema);
  if (ordenada) sql += QStringLiteral(" ORDER BY IDFAMILIA,IDARTICULO");
  return sql;
}

// The order-point counterpart of SentenciaMinimos. Stock rows with an empty deposit count along
// with the run's own. An article with neither order point nor maximum adds up to 0 and stays out;
// one with a maximum but a null order point also stays out, because comparing the stock with null
// is never true. For families it adds the family column and leaves the result unordered.
QString MotorCarga::SentenciaPuntoPedido(const CorridaReposicion& corrida, bool paraFamilias) {
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QString sql = QStringLiteral(
                    "SELECT V_MA_ARTICULOS.IDARTICULO, V_MA_ARTICULOS.DESCRIPCION, V_MA_ARTICULOS.IDUNIDAD, "
                    "V_MA_ARTICULOS.CUENTAPROVEEDOR, V_MA_ARTICULOS.PUNTOPEDIDO, V_MA_ARTICULOS.COSTO, V_MA_ARTICULOS.PUNTOMAXIMO, ") +
                (paraFamilias ? QStringLiteral("V_MA_ARTICULOS.IDFAMILIA AS idfamilia, ") : QString()) +
                QStringLiteral(
                    "STK_MA_ARTICULOS.STOCK AS Stock FROM V_MA_ARTICULOS INNER JOIN STK_MA_ARTICULOS ON "
                    "V_MA_ARTICULOS.IDARTICULO = STK_MA_ARTICULOS.IDARTICULO WHERE (STK_MA_ARTICULOS.Deposito = ") +
                db.SQLValue(corrida.deposito) +
                QStringLiteral(" or STK_MA_ARTICULOS.Deposito = '') and ISNULL(V_MA_ARTICULOS.PUNTOPEDIDO, 0) + "
                               "ISNULL(V_MA_ARTICULOS.PUNTOMAXIMO, 0) > 0 and STK_MA_ARTICULOS.STOCK < V_MA_ARTICULOS.PUNTOPEDIDO");
  // The list is tested with a subquery and not joined, so an article with several price rows in
  // the list does not repeat its line.
  if (!corrida.lista.isEmpty())
    sql += QStringLiteral(" and V_MA_ARTICULOS.IDARTICULO IN (SELECT IDARTICULO FROM V_MA_PRECIOS WHERE TIPOLISTA = ") +
           db.SQLValue(corrida.sistema) + QStringLiteral(" and IDLISTA = ") + db.SQLValue(corrida.lista) + QStringLiteral(")");
  if (!paraFamilias) sql += QStringLiteral(" ORDER BY V_MA_ARTICULOS.IdFamilia,V_MA_ARTICULOS.IdArticulo");
  return sql;
}

// Picks the source by the run: articles under their minimum when a family proposal was accepted in
// a deposit with minimums, the list's price view when there are minimums and a list, and otherwise
// the articles not suspended. The operator's conditions are then added to whichever was chosen.
QString MotorCarga::SentenciaFiltros(const QStringList& clausulas, const CorridaReposicion& corrida) {
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QString sql;
  QStringList condiciones;
  if (corrida.conMinimos && corrida.reposicion) {
    // Asked for without order, since the family condition and the dialog's conditions still
    // follow. The family condition brings its own leading " and " and relies on the WHERE already
    // written.
    sql = SentenciaMinimos(corrida, false) + corrida.condicionFamilia;
  } else if (corrida.conMinimos && !corrida.lista.isEmpty()) {
    sql = QStringLiteral("SELECT * FROM VT_MA_PRECIOS_ARTICULOS");
    condiciones << QStringLiteral("IDLISTA = ") + db.SQLValue(corrida.lista)
                << QStringLiteral("TIPOLISTA = ") + db.SQLValue(corrida.sistema);
  } else {
    sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS");
    condiciones << QStringLiteral("SUSPENDIDO = 0");
  }
  condiciones << clausulas;
  // Only the minimums statement arrives here with a WHERE, so its conditions go on with " and ";
  // the other two sources open theirs. With no conditions nothing is added, which avoids a
  // dangling connector.
  if (!condiciones.isEmpty())
    sql += (sql.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive) ? QStringLiteral(" and ") : QStringLiteral(" WHERE ")) +
           condiciones.join(QStringLiteral(" and "));
  sql += corrida.conMinimos ? QStringLiteral(" ORDER BY IDFAMILIA,IDARTICULO")
                            : QStringLiteral(" ORDER BY V_MA_ARTICULOS.IdFamilia,V_MA_ARTICULOS.IdArticulo");
  return sql;
}

// Returns true only when at least one article reached the code check. Leaving a question or
// dialog, abandoning a failed step before the walk, or finding nothing returns false.
bool MotorCarga::InsertaArticulosFiltro() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  EstadoComprobante& comprobante = cpte_.Comprobante;
  // The setting changes only which option is listed first; the choice is recognised by its text,
  // not its position.
  const QStringList opciones = comprobante.NPReposicionFiltro ? QStringList{kOpcionFiltros, kOpcionReposicion}
                                                              : QStringList{kOpcionReposicion, kOpcionFiltros};
  const QString eleccion = preguntas_.EligeOpcion(QStringLiteral("SELECCIONE UNA OPCION"), opciones);
  // The menu closed without a choice (Esc, Cancelar) ends the command: nothing is loaded and no
  // question follows.
  if (vb::Trim(eleccion).isEmpty()) return false;
  const bool porFiltros = eleccion.compare(kOpcionFiltros, Qt::CaseInsensitive) == 0;

  QString sql;
  bool porDescripcion = false;  // the notice's second line: code and description
  if (!porFiltros) {
    if (preguntas_.Pregunta(QStringLiteral("Este proceso cargara la reposicion diaria de articulos.\r\nConfirma?"),
                            ui::vbYesNo + ui::vbQuestion, QStringLiteral("ATENCION")) != ui::vbYes)
      return false;
  }
  preguntas_.MuestraSolapa(kSolapaArticulos);
  CorridaReposicion corrida;
  corrida.fecha = preguntas_.TextoCampo(QStringLiteral("Fecha"));
  corrida.sistema = cpte_.Inicio.TablasCuenta[0];
  corrida.deposito = util::CodigoSQL(preguntas_.TextoCampo(QStringLiteral("IDDEPOSITO")), 4);
  const QString textoLista = vb::Trim(preguntas_.TextoCampo(QStringLiteral("IDLISTA")));
  // An empty list is kept empty and not passed through CodigoSQL, because the statements take an
  // empty text as "no list".
  corrida.lista = textoLista.isEmpty() ? QString() : util::CodigoSQL(textoLista, 4);
  if (!data::CorrerPaso([&] {
        corrida.conMinimos =
            db.ExisteEnTabla(QStringLiteral("V_TA_DEPOSITO_MM"), corrida.deposito, QStringLiteral("ltrim(rtrim(IDDEPOSITO))"));
        return true;
      },
      ManejadorDb(QString(), false)))
    return false;

  if (!porFiltros) {
    porDescripcion = true;
    sql = corrida.conMinimos ? SentenciaMinimos(corrida, true) : SentenciaPuntoPedido(corrida, false);
  } else {
    FiltrosCarga filtros;
    filtros.sinComodato = !cpte_.Inicio.EsComodato;
    // The price view names its rubro column RUBRO.
    if (corrida.conMinimos && !corrida.lista.isEmpty()) filtros.columnaRubro = QStringLiteral("RUBRO");
    // The dialog's cancelar starts as true, so a dialog that returns without clearing it ends the
    // command.
    preguntas_.PideFiltrosCarga(filtros);
    if (filtros.cancelar) return false;
    QStringList clausulas = filtros.clausulas;
    if (filtros.familias) {
      // Stays false if the proposal fails and the operator chooses to ignore the error, so that
      // case ends the command like a refusal.
      bool aceptada = false;
      if (!data::CorrerPaso([&] {
            aceptada = preguntas_.FamiliasReposicion(corrida);
            return true;
          },
          ManejadorDb(QString(), false)) ||
          !aceptada)
        return false;
      // The articles under their minimum name their rubro IDRUBRO: the conditions again for them.
      if (corrida.reposicion && filtros.columnaRubro != QLatin1String("IdRubro")) clausulas = filtros.clausulasIdRubro;
    }
    // Built only after the family proposal, which can change the run's mode and family condition,
    // and with them the source.
    sql = SentenciaFiltros(clausulas, corrida);
  }

  // ---- the walk
  ui::FlexGrid& g = cpte_.Articulos;
  int encontrados = 0;
  bool primera = true;
  ado::Recordset rs;
  if (!data::CorrerPaso([&] {
        db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
        return true;
      },
      ManejadorDb(QString(), false)))
    return false;
  // If the operator ignored a failed opening, the recordset can still be closed; the state is
  // checked before asking for its end.
  if (rs.State() != 0 && !rs.Eof()) {
    // The notice goes with the walk, however the walk ends.
    data::AvisoProgreso aviso(ModGlobal::Estado().CartelCompartido(), QStringLiteral("Analizando Datos"), true);
    while (!rs.Eof()) {
      ui::DoEvents();
      if (comprobante.CancelarCarga) break;
      const QString crudo = util::TextoCampo(rs.Fields(QStringLiteral("IdArticulo")).Value());  // as stored
      const QString codigo = vb::Trim(crudo);
      QString segunda = codigo;
      if (porDescripcion) segunda += QStringLiteral("-") + util::TextoCampo(rs.Fields(QStringLiteral("Descripcion")).Value());
      aviso.Mostrar(comprobante.CancelarCarga, QStringLiteral("Espere un Momento Por Favor"), segunda);
      // The result is not looked at: an article whose step is abandoned does not stop the walk,
      // which goes on with the next one.
      data::CorrerPaso(
          [&] {
            // Zero unless the run is in reposition mode. There, an article with nothing to
            // replenish leaves before the grid is touched, so the empty row waits for the next
            // one.
            vb::Currency cantidad;
            if (corrida.reposicion) {
              cantidad = preguntas_.CantidadAReponer(corrida, crudo);
              if (cantidad <= vb::Currency()) return true;  // nothing to replenish: no line
            }
            // Only the first article checks the last row: if it holds a code, a row is added, and
            // if it is blank, it is used. Later articles find the blank row left by the one
            // before.
            if (primera && !vb::Trim(g.TextMatrix(g.Rows() - 1, ColArticulos::Codigo)).isEmpty()) g.SetRows(g.Rows() + 1);
            primera = false;
            const int fila = g.Rows() - 1;
            g.SetTextMatrix(fila, ColArticulos::Codigo, codigo);
            // Written before the code check, so that the check finds the quantity already in the
            // row.
            g.SetTextMatrix(fila, ColArticulos::Cantidad, cantidad.ToInvariantText());
            const bool aceptado = preguntas_.ValidaCodigoArticulo(fila, codigo);
            ++encontrados;
            if (!aceptado) {
              // A refused code is no line: its row is emptied for the next article.
              for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(fila, c, QString());
            } else {
              g.SetRows(g.Rows() + 1);
            }
            return true;
          },
          ManejadorDb(QString(), false));
      // Cleared outside the step, so the mark does not stay set when the check fails halfway.
      // Moving to the next record is outside too, so a failing article cannot hold the loop.
      comprobante.CargandoLineas = false;
      rs.MoveNext();
      ui::DoEvents();
    }
    aviso.Cerrar();
  }
  data::IgnoraErrores([&] { db.CierraRecordset(rs); });  // closing a read-only walk
  // Counts the articles that reached the code check; those skipped for having nothing to replenish
  // are not in it.
  if (encontrados == 0) {
    preguntas_.Pregunta(QStringLiteral("No se han encontrado articulos que necesiten reposicion."), ui::vbInformation, kAviso);
    return false;
  }
  // Drops the blank row left after the last article. Three accepted articles in a grid of 2 rows
  // with the last one blank take it to 3, 4 and 5 rows, and this brings it back to 4. A grid of 2
  // rows is left alone.
  if (g.Rows() > 2 && vb::Trim(g.TextMatrix(g.Rows() - 1, ColArticulos::Codigo)).isEmpty()) g.SetRows(g.Rows() - 1);
  preguntas_.Pregunta(QStringLiteral("Se encontraron ") + QString::number(encontrados) +
                          (encontrados == 1 ? QStringLiteral(" articulo que necesita reposicion.")
                                            : QStringLiteral(" articulos que necesitan reposicion.")),
                      ui::vbInformation, kAviso);
  return true;
}

}  // namespace voucher
