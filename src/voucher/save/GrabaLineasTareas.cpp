// The save: the save's task rows (Actualiza_Tareas, with the invoice number on the source's
// task), the stock reservations of a voucher kept for a later delivery or taken over from its
// order (GeneraReservas), and the closing of a prepared order left with nothing to invoice
// (VerificaFinNPPreparada). They only append to the sentence list.
#include <QRegularExpression>
#include <QTime>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ListasSerieLote.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/GrabaLineasInterno.h"

namespace voucher {

namespace A = ColArticulos;
namespace T = ColTareas;
using namespace grabalineas;
using vb::IgualSinBlancos;

namespace {

// ModGlobal.HorasDecimal: a time of day is hours x 60 + minutes; "h:m" the same from its two
// numbers; any other text its number x 60; empty 0.
long HorasEnMinutos(const QString& texto) {
  // The formats are tried before the split at the colon, so "1:30 PM" counts as 13:30 and gives
  // 810. A format has to match the whole text.
  const QString t = vb::Trim(texto);
  if (t.isEmpty()) return 0;
  for (const char* formato : {"H:mm", "H:mm:ss", "h:mm AP", "h:mm:ss AP"}) {
    const QTime hora = QTime::fromString(t, QString::fromLatin1(formato));
    if (hora.isValid()) return hora.hour() * 60L + hora.minute();
  }
  // Reached by what is no time of day, such as 24 hours or more: "25:30" gives 25 x 60 + 30 =
  // 1530.
  const int dos = t.indexOf(QLatin1Char(':'));
  if (dos >= 0) {
    return static_cast<long>(util::TextoANumero(t.left(dos)) * 60 + util::TextoANumero(t.mid(dos + 1)));
  }
  // A plain number is a count of hours: "2" gives 120.
  return static_cast<long>(util::TextoANumero(t) * 60);
}

// The value lists in GeneraReservas are written by position against these columns, so a column
// added or moved here has to be added or moved in them too. It serves the rows copied from an
// order and the grid rows without a lot.
const char kCabeceraReservaOrden[] =
    "insert into V_MV_RESERVAS (IDDEPOSITO,IDPREPARACION, TC,IDCOMPROBANTE,IDARTICULO,IDUNIDAD,CANTIDAD,nrolote,"
    "idunidadbase,cantidadud,equiv_udbase) ";
// Same columns in the same order as the header above, which lets both share the head and tail of
// values built for each grid row.
const char kCabeceraReservaLote[] =
    "insert into V_MV_RESERVAS (IDDEPOSITO, IDPREPARACION, TC,IDCOMPROBANTE,IDARTICULO,IDUNIDAD,CANTIDAD,nrolote,"
    "idunidadbase,cantidadud,equiv_udbase) ";

}  // namespace

// Adds one insert for each task row that has a code and, when the voucher comes from another one,
// an update that writes this voucher's number on the same task of the source.
void MotorGrabacion::Actualiza_Tareas(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                                   const QString& AP_TC, const QString& AP_SucNroLetra) {
  ui::FlexGrid& g = *MSFlexGrid1;
  const int filas = g.Rows();
  for (int fila = 1; fila < filas; ++fila) {
    // A row without a code is passed over but still counts for Secuencia, which is the grid row:
    // with rows 1 and 3 filled, the stored sequence is 1 and 3.
    if (g.TextMatrix(fila, T::Codigo).isEmpty()) continue;
    const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
    // Coded once and used by both the insert and the update of the source, so the two look for the
    // task under the same text.
    const QString tarea = util::CodigoSQL(vb::Trim(celda(T::Codigo)), 4);
    double tasa = util::TextoANumero(celda(T::AuxTasaIVA));
    // A rate that is empty or 0 becomes the general one, whatever the exempt mark says; the
    // exemption travels separately in Exento.
    if (tasa == 0) tasa = Inicio.AlicIvaGeneral;
    ModGlobal::ListaCamposSQL campos;
    Columna(campos, "TC", util::CodigoSQL(vb::Trim(TC), 4), "'");
    Columna(campos, "IdComprobante", SucNroLetra, "'");
    Columna(campos, "IdComplemento", QStringLiteral("0"), "'");
    Columna(campos, "IdTarea", tarea, "'");
    Columna(campos, "Descripcion", vb::Trim(celda(T::Descripcion)), "'");
    Columna(campos, "DescripcionAdicional", vb::Trim(celda(T::AuxObservAdic)), "'");
    // The column receives minutes despite its name: "1:30" is stored as 90.
    Columna(campos, "Horas", QString::number(HorasEnMinutos(celda(T::Cantidad))), "@");
    Columna(campos, "ValorHora", celda(T::Importe), "@");
    Columna(campos, "ValorHora_S_IVA", celda(T::ImporteSinIVA), "@");
    Columna(campos, "Total", celda(T::Total), "@");
    // A true value kept the Visual Basic way, as -1, is stored as 1.
    Columna(campos, "Exento", QString::number(std::abs(util::TextoAEntero(celda(T::AuxEsExento)))), "'");
    Columna(campos, "AlicIVA", Numero(tasa), "@");
    Columna(campos, "Secuencia", QString::number(fila), "@");
    Inserta(campos, ListaDeSentencias, QStringLiteral("V_MV_CPTETAREAS"));
    if (!AP_TC.isEmpty()) {
      AgregaSentencia(ListaDeSentencias,
                      QStringLiteral("UPDATE V_MV_CPTETAREAS SET NROFACTURA = ") + Lit(SucNroLetra) +
                          QStringLiteral("  WHERE TC=") + Lit(AP_TC) + QStringLiteral(" AND IDCOMPROBANTE=") +
                          Lit(AP_SucNroLetra) + QStringLiteral(" AND IDTAREA=") + Lit(tarea));
    }
  }
}

// Four outcomes. From an order "NP" to RM, FP or FC with the delivery mark, the order's
// reservations pass to this voucher; without the mark they are just deleted. From an order to any
// other type nothing changes. Without an order, the marked voucher reserves its own grid rows, and
// an unmarked one reserves nothing.
void MotorGrabacion::GeneraReservas(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                                 const QString& AP_TC, const QString& AP_SucNroLetra) {
  const bool marcado = Controles.Reparto;
  const bool desdePedido = IgualSinBlancos(AP_TC, "NP") && EsUno(TC, {"RM", "FP", "FC"});
  // Selects by the order's key alone, so it releases every reservation of the order, whatever
  // articles this voucher carries.
  const QString borraPedido = QStringLiteral("DELETE FROM V_MV_RESERVAS where tc=") + Lit(AP_TC) +
                              QStringLiteral(" and idcomprobante=") + Lit(AP_SucNroLetra);
  if (desdePedido && marcado) {
    // The order's rows are read now, while the script is being collected, and their values go into
    // the inserts as literals; the inserts do not depend on the order's rows still being there
    // when they run.
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("select * from v_mv_reservas  where tc=") + Lit(AP_TC) +
                        QStringLiteral(" and idcomprobante=") + Lit(AP_SucNroLetra),
                    rs);
    while (rs.State() != ado::adStateClosed && !rs.Eof()) {
      // A value the order row does not hold stays Null in the new row.
      const auto texto = [&](const char* c) { return db.SQLValue(rs.Fields(QString::fromLatin1(c)).Value()); };
      const auto numero = [&](const char* c) {
        return LitNumero(util::TextoAImporte(maestros::Campo(rs, QString::fromLatin1(c))));
      };
      // An order row without a preparation must give the word null; otherwise the number goes
      // unquoted, as an integer.
      const QString preparacion = vb::Trim(maestros::Campo(rs, QStringLiteral("IDPREPARACION")));
      // Everything is copied from the order's row except the key, which is the new voucher's.
      AgregaSentencia(ListaDeSentencias,
                      QString::fromLatin1(kCabeceraReservaOrden) + QStringLiteral(" Values( ") + texto("IdDeposito") +
                          QStringLiteral(",") +
                          (preparacion.isEmpty() ? QStringLiteral("null")
                                                 : QString::number(util::TextoAEntero(preparacion))) +
                          QStringLiteral(",") + Lit(TC) + QStringLiteral(",") + Lit(SucNroLetra) +
                          QStringLiteral(",") + texto("IdArticulo") + QStringLiteral(",") + texto("IdUnidad") +
                          QStringLiteral(",") + numero("Cantidad") + QStringLiteral(",") + texto("NroLote") +
                          QStringLiteral(",") + texto("IdUnidadBase") + QStringLiteral(",") + numero("CantidadUd") +
                          QStringLiteral(",") + numero("Equiv_UDBase") + QStringLiteral(")"));
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    // The new rows carry this voucher's key, so deleting by the order's key leaves them alone. The
    // return keeps the grid part below from reserving the same goods a second time.
    AgregaSentencia(ListaDeSentencias, borraPedido);
    return;
  }
  if (desdePedido) AgregaSentencia(ListaDeSentencias, borraPedido);
  // Any voucher that comes from an order stops here, including the types that leave its
  // reservations untouched.
  if (IgualSinBlancos(AP_TC, "NP") || !marcado) return;

  // The voucher's own deposit goes first and the configured default only fills an empty one; every
  // row of the voucher reserves in the same deposit.
  QString deposito = vb::Trim(TextoCampo(QStringLiteral("iddeposito")));
  if (deposito.isEmpty()) deposito = ModGlobal::Cfg(QStringLiteral("DEPOSITODEFAULT"));
  deposito = util::CodigoSQL(deposito, 4);
  ui::FlexGrid& g = *MSFlexGrid2;
  const int filas = g.Rows();
  for (int fila = 1; fila < filas; ++fila) {
    ui::DoEvents();
    // The two flags are read with CBool further down, and in Visual Basic an empty text is a type
    // mismatch there. The "0" is written into the grid itself, so it stays after the save's pass.
    for (int col : {A::Auxesperecedero, A::AuxPideTalle}) {
      if (g.TextMatrix(fila, col).isEmpty()) g.SetTextMatrix(fila, col, QStringLiteral("0"));
    }
    const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
    const auto booleano = [&](int col) { return vb::CBool(vb::Variant(celda(col))); };
    const QString articulo = util::CodigoSQL(celda(A::Codigo), 25);
    const QString unidad = util::CodigoSQL(celda(A::UD), 4);
    const QString unidadBase = util::CodigoSQL(celda(A::AuxIdUnidadBase), 4);
    // Tail of the value list, from the base unit to the closing parenthesis. Between the head
    // below and this tail each insert puts just its quantity and its lot.
    const QString cola = QStringLiteral(",") + Lit(unidadBase) + QStringLiteral(",") +
                         LitNumero(util::TextoAImporte(celda(A::AuxCantidadUD))) + QStringLiteral(",") +
                         LitNumero(util::TextoAImporte(celda(A::AuxCoeficiente))) + QStringLiteral(")");
    // Head of the value list, up to the comma before the quantity. The preparation is null because
    // these rows do not come from a prepared order's reservation.
    const QString cabeza = QStringLiteral(" Values( ") + Lit(deposito) + QStringLiteral(", null") +
                           QStringLiteral(",") + Lit(TC) + QStringLiteral(",") + Lit(SucNroLetra) +
                           QStringLiteral(",") + Lit(articulo) + QStringLiteral(",") + Lit(unidad) +
                           QStringLiteral(",");
    // A lot number alone is not enough: it counts only with the AuxPideTalle flag. The other two
    // marks send the row by lot even when no lot was entered.
    const bool porLote = (!vb::Trim(celda(A::AuxNroLote)).isEmpty() && booleano(A::AuxPideTalle)) ||
                         celda(A::AuxPidelote) == QLatin1String("1") || booleano(A::Auxesperecedero);
    if (porLote) {
      const QStringList lotes = listas::DescomponeSerieLote(celda(A::AuxNroLote));
      // In a row handled by lot, the AuxNroSerie column holds the quantities, matched to the lots
      // by position.
      const QStringList cantidades = listas::DescomponeSerieLote(celda(A::AuxNroSerie));
      // Distinct lots (case ignored) with their summed quantities, after one empty entry.
      std::vector<std::pair<QString, vb::Currency>> distintos{{QString(), vb::Currency()}};
      // ExtraeSerieLote counts from 1, hence i + 1. A lot past the end of the quantity list is
      // given an empty quantity text.
      for (int i = 0; i < lotes.size(); ++i) {
        const QString lote = listas::ExtraeSerieLote(celda(A::AuxNroLote), i + 1);
        const vb::Currency cantidad =
            util::TextoAImporte(i < cantidades.size() ? listas::ExtraeSerieLote(celda(A::AuxNroSerie), i + 1) : QString());
        // The search includes the initial empty entry, so quantities without a lot gather there.
        // Lots "A1", "" and "a1" with 2, 5 and 3 leave 5 in the empty entry and 5 in "A1", which
        // keeps its first spelling.
        auto it = std::find_if(distintos.begin(), distintos.end(), [&](const auto& d) {
          return d.first.compare(lote, Qt::CaseInsensitive) == 0;
        });
        if (it == distintos.end()) {
          distintos.emplace_back(lote, cantidad);
        } else {
          it->second += cantidad;
        }
      }
      QString texto;
      // Starting at 1 leaves out the quantities without a lot. A lot whose quantities cancel out,
      // such as 2 and -2, reserves nothing.
      for (std::size_t i = 1; i < distintos.size(); ++i) {
        if (distintos[i].second == vb::Currency() || distintos[i].first.isEmpty()) continue;
        QString lote = distintos[i].first;
        lote.remove(QChar(0xFF));
        // The inserts of all the row's lots are joined with line breaks and enter the list as a
        // single element.
        texto += QStringLiteral("\r\n") + QString::fromLatin1(kCabeceraReservaLote) + cabeza +
                 LitNumero(distintos[i].second) + QStringLiteral(",") + Lit(util::CodigoSQL(lote, 25)) + cola;
      }
      // A row by lot that ends with no usable lot adds nothing; it does not fall back to the
      // insert without a lot.
      if (!texto.isEmpty()) AgregaSentencia(ListaDeSentencias, texto);
    } else if (util::TextoANumero(celda(A::Cantidad)) != 0) {
      // One reservation for the whole row with a null lot. The test is for nonzero, so a negative
      // quantity is reserved with its sign.
      AgregaSentencia(ListaDeSentencias, QString::fromLatin1(kCabeceraReservaOrden) + cabeza +
                                             LitNumero(util::TextoAImporte(celda(A::Cantidad))) +
                                             QStringLiteral(",null") + cola);
    }
  }
}

// Marks the order as finished only if, when the sentence runs, none of its lines has a quantity
// left to invoice. The decision is taken by the database and not here, so the sentence is added
// even for orders that will stay open.
void MotorGrabacion::VerificaFinNPPreparada(QStringList& ListaDeSentencias, const QString& AP_TC, const QString& TC,
                                         const QString& AP_SucNroLetra) {
  if (!Inicio.FacturaNPPreparadas || !IgualSinBlancos(AP_TC, "NP") || vb::Trim(AP_SucNroLetra).isEmpty() ||
      !EsUno(TC, {"FC", "FP", "TK", "TKFC", "RM"})) {
    return;
  }
  // One sentence at the end of the script, so that it sees this save's own updates of the
  // order's lines and is committed or rolled back with them.
  const QString tipo = Lit(util::CodigoSQL(vb::Trim(AP_TC), 4));
  const QString id = Lit(AP_SucNroLetra);
  // With lines at 0 and 3 the order stays open; once the 3 is down to 0 it is closed. An order
  // without lines in V_MV_CPTEINSUMOS also meets the NOT EXISTS, and a null quantity does not
  // count as pending.
  AgregaSentencia(ListaDeSentencias,
                  QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ") + tipo +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + id +
                      QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS WHERE TC = ") + tipo +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + id + QStringLiteral(" and CANTIDADAFACTURAR > 0 )"));
}

}  // namespace voucher
