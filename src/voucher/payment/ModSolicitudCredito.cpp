/*
 * Splits the amount of a stored sale into instalments and journals each one under its own voucher
 * number. GeneraCuotasSolicitud records the count, reads the header, works out the amounts and
 * calls GeneraCpteSC for each instalment; that one takes a number from LibroSC, has Script build
 * the SQL text, runs it and then commits or rolls back. Script opens the transaction in its text
 * and leaves the ending to GeneraCpteSC, so the two must change together. Instalments commit one
 * by one, so a failure leaves the earlier ones in place.
 */
#include "voucher/payment/ModSolicitudCredito.h"

#include <QDate>

#include "common/sql/EstadoComun.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ast.h"

namespace ModSolicitudCredito {

namespace {

// Serves both as the type written in the rows and as the key for the book's counter and
// VT_TA_CPTE, so rows and numbering stay on one type.
const QString kTipo = QStringLiteral("SC");

// The statements built here join this result as it is and add no quotes of their own around it.
QString Lit(const QString& v) { return voucher::Db().SQLValue(vb::Variant(v)); }

// Pads with zeros on the left: 7 in width 4 gives "0007". A number with more digits is kept whole.
QString Ceros(qint64 n, int ancho) { return QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0')); }

QString TextoFecha(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// One journal line of an instalment through the pending field list.
struct Linea {
  // lado goes to [DEBE-HABER] as "D" or "H"; only a line with conOrigen carries the reference back
  // to the sale.
  QString cuenta, lado;
  int secuencia = 1;
  bool conOrigen = false;
};

struct Numeracion {
  QString sucursal, letra, sistema;
  qint64 numero = 0;
};

// The book of "SC": its point of sale, letter and next free number (the counter of this
// program's books holds the next number to hand out).
Numeracion LibroSC() {
  Numeracion n;
  n.sucursal = QStringLiteral("0001");
  n.letra = QStringLiteral("X");
  QString proximo, hasta;
  bool modifica = false;
  ast::Obtener_Nro_Comprobante_Contable(kTipo, n.sucursal, proximo, n.letra, modifica, QString(), QString(), hasta);
  n.numero = static_cast<qint64>(util::TextoANumero(proximo));
  // A counter that reads as zero or less starts the book at 1.
  if (n.numero < 1) n.numero = 1;
  // Padded after the lookup, so a point of sale read as "1" is written as "0001" in the rows and
  // handed to the counter in that same form.
  n.sucursal = Ceros(static_cast<qint64>(util::TextoANumero(n.sucursal)), 4);
  if (vb::Trim(n.letra).isEmpty()) n.letra = QStringLiteral("X");
  n.sistema = util::TextoCampo(voucher::Db().DatosTabla(QStringLiteral("VT_TA_CPTE"), kTipo, QStringLiteral("SISTEMA"),
                                                      QStringLiteral("CODIGO")));
  return n;
}

// The script of one instalment under number `n`.
QString Script(const Numeracion& n, vb::Currency importe, const QDate& vence, const QString& cuenta,
               const QString& cuota, const QString& idComprobante, const QString& tc) {
  session::EstadoModGlobal& e = ModGlobal::Estado();
  const QString tipoReg = ast::ObtieneTipoRegCont(kTipo);
  const QString fecha = TextoFecha(vence);
  const std::int16_t periodo = ModGlobal::ObtienePeriodo(fecha);
  // Asked for once, before the loop, so that the debit and the credit line share one entry number.
  const std::int32_t asiento =
      ast::ValidaTCRegistraciones(ast::MesOperativo(vb::Variant(vence.month())), ast::PeriodoContable(vb::Variant(periodo)),
                                  ast::TipoRegistro(tipoReg));
  const QString numero = Ceros(n.numero, 8);
  const QString ahora = vb::Format(vb::Variant(vb::Clock::Actual().Now()), QStringLiteral("dd/mm/yyyy hh:nn:ss"));
  // The list starts with one blank entry; entries still blank at the end are skipped when the
  // script is joined.
  QStringList sentencias{QString()};
  const Linea lineas[] = {{cuenta, QStringLiteral("D"), 1, true},
                          {ModGlobal::Cfg(QStringLiteral("CtaSolicitudCredito")), QStringLiteral("H"), 2, false}};
  for (const Linea& l : lineas) {
    bool primero = true;
    // primero is true only for the first field of each journal line, which separates its field
    // list from the previous line's. The mark is "'" for texts and dates and "@" for numbers.
    const auto campo = [&](const char* nombre, QString valor, const char* marca) {
      ModGlobal::AgregaCampo(QString::fromLatin1(nombre), valor, QString::fromLatin1(marca), primero);
      primero = false;
    };
    campo("Fecha", fecha, "'");
    campo("MES_OPERATIVO", QString::number(vence.month()), "@");
    campo("[NUMERO ASIENTO]", QString::number(asiento), "@");
    campo("CUENTA", l.cuenta, "'");
    campo("Secuencia", QString::number(l.secuencia), "@");
    campo("CabImporte", importe.ToInvariantText(), "@");
    campo("FechaSubdiario", fecha, "'");
    campo("Vencimiento", fecha, "'");
    campo("[DEBE-HABER]", l.lado, "'");
    // Written without its sign, which only CabImporte keeps: -50 gives CabImporte -50 and Importe
    // 50.
    campo("Importe", (importe < vb::Currency() ? -importe : importe).ToInvariantText(), "@");
    campo("Periodo", QString::number(periodo), "@");
    campo("TC", kTipo, "'");
    campo("Sucursal", n.sucursal, "'");
    campo("Numero", numero, "'");
    campo("Letra", n.letra, "'");
    campo("Tipo_Reg", tipoReg, "'");
    if (l.conOrigen) {
      campo("TC_ORIGEN", tc, "'");
      campo("CPTE_ORIGEN", idComprobante, "'");
    }
    campo("Detalle", QStringLiteral("Cuota Nro ") + cuota, "'");
    campo("Moneda", QStringLiteral("   1"), "'");
    campo("Cotizacion", QStringLiteral("1"), "@");
    campo("IdCajas", util::AjustaAncho(e.CajaActual, 4), "'");
    campo("UNegocio", util::AjustaAncho(e.UnidadNegocioActual, 4), "'");
    campo("USUARIO_LOGEADO", e.UsuarioActual, "'");
    campo("Fechahora_Grabacion", ahora, "'");
    QString sinCondicion;
    ModGlobal::ArmaSentenciaSQL(sentencias, QStringLiteral("MV_ASIENTOS"), false, sinCondicion);
  }
  // The book's counter moves past this number and the number's control row is inserted.
  QString letra = n.letra, libro;
  // With number 41 used, the counter is given 42. The SQL left in libro joins the same script, so
  // it stands or falls with the journal lines.
  ast::GrabaUltimoNroComprobante(kTipo, n.sistema, n.sucursal, QString::number(n.numero + 1), letra, true, libro, true);
  // There is no COMMIT in the text: GeneraCpteSC looks at the connection's errors first and then
  // ends the transaction either way.
  QString script = QStringLiteral("BEGIN TRANSACTION\r\n");
  for (const QString& s : sentencias)
    if (!vb::Trim(s).isEmpty()) script += s + QStringLiteral("\r\n");
  if (!vb::Trim(libro).isEmpty()) script += libro + QStringLiteral("\r\n");
  return script;
}

}  // namespace

QList<vb::Currency> ImportesCuotas(vb::Currency Importe, int Cuotas) {
  QList<vb::Currency> r;
  if (Cuotas < 1) return r;
  // Raw units of four decimals divided with the half going to the even last digit.
  const std::int64_t total = Importe.Raw();
  // 100.0000 in 3 is 1000000 raw units: q is 333333 and resto 1; doble 2 is below 3, so q stays.
  // 0.0007 in 2 is an exact half (q 3, doble 2), and the odd q goes up to 4.
  std::int64_t q = total / Cuotas;
  const std::int64_t resto = total % Cuotas;
  const std::int64_t doble = 2 * (resto < 0 ? -resto : resto);
  if (doble > Cuotas || (doble == Cuotas && (q % 2 != 0))) q += total < 0 ? -1 : 1;
  const vb::Currency cuota = vb::Currency::FromRaw(q);
  for (int i = 1; i < Cuotas; ++i) r.append(cuota);
  // Taken by subtraction, so the rounding never changes the sum: 33.3333, 33.3333 and 33.3334 for
  // 100 in 3.
  r.append(vb::Currency::FromRaw(total - q * (Cuotas - 1)));
  return r;
}

void RegistraCuotasCpte(const QString& TC, const QString& IdComprobante, std::int16_t Cuotas) {
  voucher::Db().EjecutaConsultaSQL(QStringLiteral("UPDATE V_MV_CPTE SET ADICIONALDMD=") + Lit(QString::number(Cuotas)) +
                                   QStringLiteral(" WHERE TC=") + Lit(TC) + QStringLiteral(" and idcomprobante=") +
                                   Lit(IdComprobante));
}

bool GeneraCuotasSolicitud(std::int16_t Cuotas, const QString& IdComprobante, const QString& TC) {
  // Done before the count is tested, so a count of zero is also recorded in the header, and the
  // call then succeeds without writing entries.
  RegistraCuotasCpte(TC, IdComprobante, Cuotas);
  if (Cuotas <= 0) return true;
  data::DB_Dll& db = voucher::Db();
  QString sql = QStringLiteral("SELECT Importe,FECHAESTFIN,Fecha,Cuenta FROM V_MV_CPTE WHERE TC=") + Lit(TC) +
                QStringLiteral(" AND IDCOMPROBANTE=") + Lit(IdComprobante);
  ado::Recordset rs;
  db.AbrirRecordset(sql, rs);
  if (rs.State() != ado::adStateOpen || rs.Eof()) {
    vb::Raise(5, QStringLiteral("GeneraCuotasSolicitud"),
              QStringLiteral("No se encuentra el comprobante ") + TC + QStringLiteral(" ") + IdComprobante +
                  QStringLiteral(" para generar las cuotas de la solicitud de credito"));
  }
  const vb::Currency importe = util::TextoAImporte(rs.Fields(QStringLiteral("Importe")).Value());
  const vb::Variant vence = rs.Fields(QStringLiteral("FECHAESTFIN")).Value();
  const QString cuenta = util::TextoCampo(rs.Fields(QStringLiteral("Cuenta")).Value());
  db.CierraRecordset(rs);
  // Checked before the loop, so a voucher without a due date fails before any instalment has been
  // written.
  if (!vb::IsDate(vence)) {
    vb::Raise(5, QStringLiteral("GeneraCuotasSolicitud"),
              QStringLiteral("El comprobante ") + TC + QStringLiteral(" ") + IdComprobante +
                  QStringLiteral(" no tiene fecha de vencimiento: no se pueden fechar las cuotas de la solicitud de credito"));
  }
  const QDate base = vb::Variant(vb::CDate(vence)).ToDateTime().date();
  const QList<vb::Currency> importes = ImportesCuotas(importe, Cuotas);
  bool todas = true;
  for (int i = 1; i <= Cuotas; ++i) {
    // Steps of 30 days, not calendar months: from a due date of 10 January the first instalment
    // falls on 9 February.
    const QString fecha = TextoFecha(base.addDays(30 * i));
    // The call stands to the left of && on purpose of order: the other way round, one failed
    // instalment would keep the following ones from being tried.
    todas = GeneraCpteSC(importes[i - 1], fecha, fecha, cuenta, QString::number(i), IdComprobante, TC) && todas;
  }
  return todas;
}

bool GeneraCpteSC(vb::Currency Importe, const QString& Vencimiento, const QString& /*Fecha: the same date*/,
                  const QString& Cuenta, const QString& Cuota, const QString& IdComprobante, const QString& TC) {
  data::DB_Dll& db = voucher::Db();
  const QDate vence = vb::Variant(vb::CDate(vb::Variant(Vencimiento))).ToDateTime().date();
  qint64 ultimoIntentado = 0;
  QString descripcion;
  int nativo = 0;
  for (int intento = 1; intento <= kIntentosNumero; ++intento) {
    Numeracion n;
    QString script;
    // Number and script are built anew on each attempt, since the number is repeated inside the
    // rows and the counter's SQL.
    const bool armado = data::CorrerPaso(
        [&] {
          n = LibroSC();
          // A number that collided is not tried again, even when the book still offers it.
          if (n.numero <= ultimoIntentado) n.numero = ultimoIntentado + 1;
          script = Script(n, Importe, vence, Cuenta, Cuota, IdComprobante, TC);
          return true;
        },
        voucher::ManejadorDb(QStringLiteral("GeneraCpteSC")));
    // The script has not been run yet at this point, so there is no transaction of this instalment
    // to roll back.
    if (!armado) return false;
    db.EjecutaConsultaSQL(script);
    // The outcome is read from the connection's error list; an empty list means that the whole
    // script went through.
    if (db.gCnn.Errors().Count() == 0) {
      db.EjecutaConsultaSQL(QStringLiteral("COMMIT TRANSACTION"));
      return true;
    }
    // Copied before the rollback runs on the same connection, so the message and the retry test do
    // not depend on what it leaves in the list.
    descripcion = db.gCnn.Errors().Item(0).Description();
    nativo = db.gCnn.Errors().Item(0).NativeError();
    db.EjecutaConsultaSQL(QStringLiteral("ROLLBACK TRANSACTION"));
    // Another number can only cure a duplicate key; for any other error the loop ends at once.
    if (!ado::native::IsDuplicateKey(nativo)) break;
    // If 41 collides and the book offers 41 again, the next attempt uses 42; if the book has moved
    // on to 45, it uses 45.
    ultimoIntentado = n.numero;
  }
  // Reached after a refusal or when the attempts run out; descripcion holds the error of the last
  // attempt.
  ui::Operador::Actual().MsgBox(QStringLiteral("No se pudo grabar la cuota Nro ") + Cuota +
                                    QStringLiteral(" de la solicitud de credito ") + TC + QStringLiteral(" ") +
                                    IdComprobante + QStringLiteral(":\r\n") + descripcion,
                                ui::vbCritical, QStringLiteral("Aviso al Usuario"));
  return false;
}

}  // namespace ModSolicitudCredito
