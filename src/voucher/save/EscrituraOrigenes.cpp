/*
 * Turns the rows of the other-concepts grid into the SQL that ties a voucher to its sources, and
 * builds the journal entry for mutual-aid items. AplicaComprobantesOrigen and
 * GeneraAsientoMutuales append to the save's list, while the Script functions return text for the
 * caller to place. Updates that must find a pending row go through Exige or AgregaExigida, with
 * the expected count and the operator's message. In work-order rows, column 5 joins a
 * four-character code and a 13-character order id, and the code decides which of the two
 * work-order scripts takes the row.
 */
#include "voucher/save/EscrituraOrigenes.h"

#include "common/sql/Sentencias.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/Periodos.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "data/DB_Dll.h"
#include "session/Configuracion.h"
#include "voucher/engine/ast.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/save/GrabaLineasInterno.h"
#include "voucher/save/SentenciasExigidas.h"

namespace voucher::origenes {

namespace C = ColConceptos;
using namespace grabalineas;

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// Shared ending of the messages below. It starts with a blank because it is joined directly to the
// text before it.
const QString kNoGrabado =
    QStringLiteral(" mientras se grababa este comprobante: no se guardo nada del comprobante. El comprobante sigue "
                   "en pantalla para grabarlo de nuevo.");

bool Blanco(const QString& texto) { return vb::Trim(texto).isEmpty(); }

// The source key of a work order's line: the order's type ("OT") in its first four characters.
bool EsLineaDeOrden(const QString& clave) {
  // The padded type "OT  " matches after trimming, while a task code such as "   3" does not, so a
  // row belongs to exactly one of the two work-order scripts.
  return vb::Trim(clave.mid(0, 4)).compare(QLatin1String("OT"), Qt::CaseInsensitive) == 0;
}

// The rows of the task and work-order scripts: a detail, and at least 17 characters in column 5
// (a task code in its code form, "   3", begins with blanks that belong to the key).
bool FilaDeOrden(const ui::FlexGrid& g, int fila) {
  // Only the right side is trimmed: "   3" plus a 13-character id measures 17. Trimming the left
  // as well would leave 14 and drop the task from the invoice's write-back.
  return !Blanco(g.TextMatrix(fila, C::Detalle)) && vb::RTrim(g.TextMatrix(fila, C::IdBonificacion)).size() >= 17;
}

}  // namespace

QString Legible(const QString& tc, const QString& id) {
  const ClaveComprobante c = ClaveComprobante::DeTexto(id);
  // The type may arrive padded to four characters, as from ScriptAplicacionOT, so it is trimmed
  // for the message.
  return vb::Trim(tc) + QStringLiteral(" ") + c.Sucursal() + QStringLiteral("-") + c.Numero() + c.Letra();
}

void AplicaComprobantesOrigen(QStringList& ListaDeSentencias, std::vector<SentenciaExigida>& exigidas,
                              const ui::FlexGrid& conceptos, const QString& etiqueta, const QString& cuenta,
                              const QString& TC, const QString& SucNroLetra, const QHash<QString, vb::Currency>& importes) {
  // The type comes from the label and holds for the whole grid; column 4 of a row only tells
  // whether that row carries a list of sources.
  const QString tipo = TipoPlegado(etiqueta);
  const bool cierra = vb::Trim(TC).compare(QLatin1String("RM"), Qt::CaseInsensitive) == 0 &&
                      (tipo == QLatin1String("PR") || tipo == QLatin1String("OT"));
  // The delivery notes that an invoice took together are finished once invoiced whole.
  const bool remitosFacturados = tipo == QLatin1String("RM") && !EsUno(TC, {"RM", "NC", "NCFP"});
  data::DB_Dll& db = maestros::Principal();
  for (int fila = 1; fila < conceptos.Rows(); ++fila) {
    if (!EsUno(conceptos.TextMatrix(fila, C::TipoOrigen), {"PRS", "OTS", "RMS"})) continue;
    QString lista = conceptos.TextMatrix(fila, C::Detalle);
    // Ids have a fixed width of 13 and one separator. "000100000005A,000100000006A" yields the
    // first id and drops 14 characters; the second pass takes the other id, and cutting past the
    // end leaves an empty list, which ends the loop.
    while (!lista.isEmpty()) {
      const QString origen = lista.left(13);
      lista = lista.mid(14);
      // The source's whole header total (zero when its header is missing) and its complement.
      ado::Recordset rs;
      maestros::Abrir(db,
                      QStringLiteral("SELECT IMPORTE, IDCOMPLEMENTO FROM V_MV_CPTE WHERE TC = ") + Lit(tipo) +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(origen),
                      rs);
      // Kept in a variable because both the amount and the complement depend on it; without a
      // header row no field may be read.
      const bool hay = maestros::HayFila(rs);
      // An invoice of notes applies to each what it holds of it, however much of the note it took.
      const vb::Currency importe = remitosFacturados ? importes.value(vb::Trim(origen))
                                   : hay             ? util::TextoAImporte(maestros::Campo(rs, QStringLiteral("IMPORTE")))
                                                     : vb::Currency();
      const QString complemento = hay ? maestros::Campo(rs, QStringLiteral("IDCOMPLEMENTO")) : QString();
      db.CierraRecordset(rs);
      // Added even when the source's header was not found or the invoice's amounts lack this id;
      // the amount is then zero.
      AgregaAplicacion(ListaDeSentencias, vb::Trim(cuenta), util::CodigoSQL(TC, 4), SucNroLetra,
                       util::CodigoSQL(tipo, 4), origen, importe, complemento);
      if (remitosFacturados) CierraOrigenServido(ListaDeSentencias, tipo, origen);
      if (!cierra) continue;
      const QString fecha = ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yy HH:mm"));
      // FINALIZADA = 0 in the filter is what detects a concurrent closing: if another workstation
      // closed the source first, the update changes 0 rows where 1 is required.
      AgregaExigida(ListaDeSentencias, exigidas,
                    QStringLiteral("UPDATE V_MV_CPTE SET FechaFinalizacion = ") + Lit(fecha) +
                        QStringLiteral(", finalizada = 1 WHERE TC = ") + Lit(tipo) +
                        QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(origen) + QStringLiteral(" AND FINALIZADA = 0"),
                    1, QStringLiteral("El comprobante de origen ") + Legible(tipo, origen) +
                           QStringLiteral(" fue cerrado en otro puesto") + kNoGrabado);
    }
  }
}

// Statements are joined with line breaks between them, so this text has none in front, unlike the
// other three scripts, which put one before each statement.
QString ScriptMutualesFacturadas(std::vector<SentenciaExigida>& exigidas, const ui::FlexGrid& conceptos,
                                 const QString& SucNroLetra) {
  QStringList sentencias;
  QList<qint64> vistos;
  for (int fila = 1; fila < conceptos.Rows(); ++fila) {
    if (vb::Trim(conceptos.TextMatrix(fila, C::TipoOrigen)).compare(QLatin1String("Mutual"), Qt::CaseInsensitive) != 0) {
      continue;
    }
    // The item's ID as a number literal, whatever the cell holds.
    const qint64 id = static_cast<qint64>(util::TextoANumero(vb::Trim(conceptos.TextMatrix(fila, C::IdBonificacion))));
    // A repeated ID must give one statement only: the first would fill FACTURA, the second would
    // then match no row and fail its own requirement.
    if (vistos.contains(id)) continue;
    vistos << id;
    // Used only to make the message recognisable; the update relies on the ID alone.
    const QString detalle = vb::Trim(conceptos.TextMatrix(fila, C::Detalle));
    sentencias << Exige(exigidas,
                        QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA = ") + Lit(SucNroLetra) +
                            QStringLiteral(" WHERE ID = ") + QString::number(id) +
                            QStringLiteral(" AND ISNULL(FACTURA, '') = ''"),
                        1, QStringLiteral("El item de mutual ") + QString::number(id) +
                               (detalle.isEmpty() ? QString() : QStringLiteral(" (") + detalle + QStringLiteral(")")) +
                               QStringLiteral(" fue facturado en otro puesto") + kNoGrabado);
  }
  return sentencias.join(kCRLF);
}

QString ScriptBonosNC(std::vector<SentenciaExigida>& exigidas, const ui::FlexGrid& conceptos,
                      const QString& SucNroLetra) {
  QString script;
  QStringList fechas;
  for (int fila = 1; fila < conceptos.Rows(); ++fila) {
    if (Blanco(conceptos.TextMatrix(fila, C::Detalle))) continue;
    const QString bono = conceptos.TextMatrix(fila, C::IdBonificacion);
    const qsizetype barra = bono.indexOf(QLatin1Char('|'));
    // With a bar at position 1, as in "7|" followed by a date, the text from position 2 is taken.
    // A cell without a bar is read as the date itself.
    const QString fecha = barra < 0 ? bono : bono.mid(barra + 1);
    // A line without a reception date stamps nothing (an empty date would take the coupons not
    // received yet).
    if (Blanco(fecha)) continue;
    // Several lines of one date (one per credit account) stamp the date's details once.
    if (fechas.contains(fecha)) continue;
    // Dates are compared as raw text, exactly as they go into the filter. Without this list the
    // second line of a date would find its details already stamped and fail the save.
    fechas << fecha;
    // ISNULL makes a NULL and an empty IDNC count alike as pending, and details that already have
    // a credit note keep it.
    script += kCRLF + Exige(exigidas,
                            QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC = ") + Lit(SucNroLetra) +
                                QStringLiteral(" WHERE FECHARECEPCION = ") + Lit(fecha) +
                                QStringLiteral(" AND ISNULL(IDNC, '') = ''"),
                            1, QStringLiteral("Los bonos recibidos el ") + vb::Trim(fecha) +
                                   QStringLiteral(" tomaron su nota de credito en otro puesto") + kNoGrabado);
  }
  return script;
}

QString ScriptTareasFacturadas(std::vector<SentenciaExigida>& exigidas, const ui::FlexGrid& conceptos,
                               const QString& SucNroLetra) {
  QString script;
  for (int fila = 1; fila < conceptos.Rows(); ++fila) {
    if (!FilaDeOrden(conceptos, fila)) continue;
    const QString columna = conceptos.TextMatrix(fila, C::IdBonificacion);
    // A work order's own line (its type in place of a task code) is the work orders' script's.
    if (EsLineaDeOrden(columna)) continue;
    // For "   3000100000005A" the task is "   3" and the order is "000100000005A". The cell is cut
    // untrimmed, since removing the leading blanks would shift both parts.
    const QString tarea = util::CodigoSQL(columna.mid(0, 4), 4);
    const QString orden = columna.mid(4, 13);
    // The order's type is written as a constant because the task's code occupies the four
    // characters where a work order's own line carries its type.
    script += kCRLF + Exige(exigidas,
                            QStringLiteral("UPDATE V_MV_CPTETAREAS SET NROFACTURA = ") + Lit(SucNroLetra) +
                                QStringLiteral(" WHERE TC = 'OT' AND IDCOMPROBANTE = ") + Lit(orden) +
                                QStringLiteral(" AND IDTAREA = ") + Lit(tarea) +
                                QStringLiteral(" AND ISNULL(NROFACTURA, '') = ''"),
                            1, QStringLiteral("La tarea ") + vb::Trim(tarea) + QStringLiteral(" de ") +
                                   Legible(QStringLiteral("OT"), orden) + QStringLiteral(" fue facturada en otro puesto") +
                                   kNoGrabado);
  }
  return script;
}

// Each order gives its statements in a fixed sequence: application, required closing, then the
// stamp on its tasks. An order already closed elsewhere fails the requirement of the second.
QString ScriptAplicacionOT(std::vector<SentenciaExigida>& exigidas, const ui::FlexGrid& conceptos,
                           const QString& cuenta, const QString& TC, const QString& SucNroLetra) {
  QString script;
  for (int fila = 1; fila < conceptos.Rows(); ++fila) {
    if (!FilaDeOrden(conceptos, fila)) continue;
    const QString columna = conceptos.TextMatrix(fila, C::IdBonificacion);
    // An additional task's line (a task code in place of the type) is the tasks' script's.
    if (!EsLineaDeOrden(columna)) continue;
    const QString tipo = columna.mid(0, 4);
    const QString orden = columna.mid(4, 13);
    // A temporary list, so that the application joins this script next to its order's closing
    // instead of going straight into the save's list.
    QStringList fila1;
    AgregaAplicacion(fila1, vb::Trim(cuenta), TC, SucNroLetra, tipo, orden,
                     util::TextoAImporte(conceptos.TextMatrix(fila, C::Importe)));
    for (const QString& s : fila1) {
      if (!s.isEmpty()) script += kCRLF + s;
    }
    script += kCRLF + Exige(exigidas,
                            QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ") + Lit(tipo) +
                                QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(orden) + QStringLiteral(" AND FINALIZADA = 0"),
                            1, QStringLiteral("La orden de trabajo ") + Legible(tipo, orden) +
                                   QStringLiteral(" fue cerrada en otro puesto") + kNoGrabado);
    // Not a required change, unlike the closing: an order without pending tasks legitimately
    // matches no row. Tasks that already carry an invoice number keep it.
    script += kCRLF + QStringLiteral("UPDATE V_MV_CPTETAREAS SET NROFACTURA = ") + Lit(SucNroLetra) +
              QStringLiteral(" WHERE TC = ") + Lit(tipo) + QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(orden) +
              QStringLiteral(" AND ISNULL(NROFACTURA, '') = ''");
  }
  return script;
}

void GeneraAsientoMutuales(QStringList& ListaDeSentencias, EstadoGrabacion& g, const VoucherAsientoMutuales& v) {
  // 1. The keys, read on every call.
  EstadoAsiento& a = g.Asiento;
  a.TcMutual = vb::Trim(ModGlobal::Cfg(QStringLiteral("TCMUTUALES")));
  const QString aFacturar = vb::Trim(ModGlobal::Cfg(QStringLiteral("CuentaMutualesAFacturar")));
  const QString aImputar = vb::Trim(ModGlobal::Cfg(QStringLiteral("CuentaMutualesAImputar")));
  // Leaves before any number is taken or anything is appended, so a missing account or type means
  // no entry at all.
  if (a.TcMutual.isEmpty() || aFacturar.isEmpty() || aImputar.isEmpty()) return;

  // 3-4. Motive, period, register and the entry number (two past the register's next: the
  //      voucher's own entry takes the next one).
  const QString motivo = util::CodigoSQL(vb::Trim(v.motivo), 4);
  const QString periodo = QString::number(ModGlobal::ObtienePeriodo(v.fecha)).trimmed();
  const QString tipoReg = ast::ObtieneTipoRegCont(a.TcMutual);
  const int mes = vb::Month(vb::Variant(v.fecha));
  const std::int32_t asiento = ast::ValidaTCRegistraciones(ast::MesOperativo(vb::Variant(mes)),
                                                           ast::PeriodoContable(vb::Variant(periodo)),
                                                           ast::TipoRegistro(tipoReg)) +
                               2;
  // Notes the entry number in the save's record of the numbers it takes, together with the month,
  // period and register it belongs to.
  g.NumerosTomados.Asiento(QString::number(mes), periodo, tipoReg, QString::number(asiento));

  // 5. The entry's own voucher number, from its type's book.
  session::EstadoModGlobal& s = ModGlobal::Estado();
  // The type is passed as a copy, so the call works on it and not on the shared TcMutual. Branch,
  // number and letter start empty and are filled by the call.
  QString tipo = a.TcMutual, sucursal, numero, letra;
  bool modifica = false;
  ast::Obtener_Nro_Comprobante(tipo, sucursal, numero, letra, modifica, false, v.fecha, s.UnidadNegocioActual, false);
  a.SucNroLetraMutual = sucursal + numero + letra;

  // 6. The debit line, then the credit line, both for the voucher's total; every value a literal
  //    of the data layer.
  const QString usuario = vb::Trim(s.UsuarioActual), caja = vb::Trim(s.CajaActual), vendedor = vb::Trim(v.vendedor);
  // Reads like "Por FC  0001-00000005-A". The cut to 200 comes before the apostrophes are removed,
  // so the result can be shorter than 200 but not longer.
  const QString detalle = vb::Left(QStringLiteral("Por ") + v.tipo + QStringLiteral("  ") + v.sucursal +
                                       QStringLiteral("-") + v.numero + QStringLiteral("-") + v.letra,
                                   200)
                              .remove(QLatin1Char('\''));
  QString lineas;
  // Two lines with the same entry number and amount on opposite sides keep the entry balanced: a
  // total of 150 is debited to aImputar and credited to aFacturar.
  for (const auto& [cuenta, lado] : {std::pair{aImputar, QStringLiteral("D")}, std::pair{aFacturar, QStringLiteral("H")}}) {
    // A new field list for each line, so the credit does not inherit the columns of the debit.
    ModGlobal::ListaCamposSQL campos;
    // The value goes in as finished SQL: text must already be quoted by Lit, while numbers and
    // Null are passed bare.
    const auto col = [&](const char* nombre, const QString& literal) { campos.Agregar(QLatin1String(nombre), literal); };
    col("Fecha", Lit(v.fecha));
    col("FechaSubDiario", Lit(v.fecha));
    col("Mes_Operativo", Lit(QString::number(mes)));
    col("[NUMERO ASIENTO]", QString::number(asiento));
    col("Cuenta", Lit(cuenta));
    col("Secuencia", QStringLiteral("1"));
    col("CabImporte", LitNumero(v.total));
    col("[Debe-Haber]", Lit(lado));
    col("Importe", LitNumero(v.total));
    col("Periodo", Lit(periodo));
    col("TC", Lit(a.TcMutual));
    col("Sucursal", Lit(sucursal));
    col("Numero", Lit(numero));
    col("Letra", Lit(letra));
    col("Tipo_Reg", Lit(tipoReg));
    col("Detalle", Lit(detalle));
    col("Moneda", Lit(util::CodigoSQL(v.moneda, 4)));
    col("cotizacion", LitNumero(v.cotizacion));
    col("IdVendedor", vendedor.isEmpty() ? QStringLiteral("Null") : Lit(util::CodigoSQL(vendedor, 4)));
    col("IdMotivo", Lit(util::CodigoSQL(vb::Trim(motivo), 4)));
    col("USUARIO_LOGEADO", usuario.isEmpty() ? QStringLiteral("NULL") : Lit(vb::Left(usuario, 50)));
    col("IdCajas", caja.isEmpty() ? QStringLiteral("NULL") : Lit(util::CodigoSQL(caja, 4)));
    // The business unit may hold the word Null as text. Quoted, it would be stored as a
    // four-letter code instead of a database NULL.
    col("Unegocio", vb::Trim(s.UnidadNegocioActual).compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0
                        ? QStringLiteral("Null")
                        : Lit(s.UnidadNegocioActual));
    // In this format mm after hh stands for minutes, while the first mm is the month, as in VB's
    // Format.
    col("FechaHora_Grabacion", Lit(vb::Format(vb::Variant(vb::Now()), QStringLiteral("dd/mm/yyyy hh:mm:ss"))));
    col("Tc_Origen", Lit(QStringLiteral("MUTL")));
    QString sentencia = QStringLiteral("INSERT INTO MV_ASIENTOS ");
    ModGlobal::ArmaInsertSQL(sentencia, campos, true);
    lineas += sentencia + kCRLF;
  }

  // 7-8. The book's advance, with the lines as one element.
  QString libro;
  // The book moves one past the number just used: "00000041" is read as 41 and gives "42". The
  // resulting statement is collected in libro.
  ast::GrabaUltimoNroComprobante(a.TcMutual, QStringLiteral("Contable"), sucursal,
                                 QString::number(numero.toLongLong() + 1), letra, true, libro, false);
  // Both lines and the book's advance travel as one element, so the list cannot hold the entry
  // without the advance of its number.
  AgregaSentencia(ListaDeSentencias, lineas + kCRLF + libro);
}

}  // namespace voucher::origenes
