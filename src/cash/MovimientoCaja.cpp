/*
 * Turns one cash movement into SQL and runs it as a single transaction on the session's main
 * connection. MonedaDelMedio gives the currency and rate that the caller puts into the movement.
 * SentenciasMovimiento builds the statements, and GrabaMovimiento joins them into one script,
 * sends it and sorts the outcome by the connection's Errors collection. The voucher number and the
 * entry number are both settled before the transaction starts, so another workstation can take a
 * number in between; that case is reported apart from other failures so that the caller can
 * renumber and try again.
 */
#include "cash/MovimientoCaja.h"

#include <QDateTime>

#include "cash/CierreAperturaCaja.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Cotizaciones.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ado/NativeErrors.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ast.h"

namespace cash {

namespace {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
QString Texto(const QString& v) { return Db().SQLValue(vb::Variant(v)); }

// Adds one column and its value to the field list that ModGlobal gathers for the next
// ArmaSentenciaSQL; `primero` marks the first column of a row.
void Campo(const char* nombre, QString valor, const char* marca, bool primero = false) {
  ModGlobal::AgregaCampo(ModGlobal::NombreColumna(nombre), valor, ModGlobal::MarcaCampo(marca), primero);
}

}  // namespace

MonedaMedio MonedaDelMedio(const QString& cuenta, const QString& fecha) {
  MonedaMedio r;
  const QString moneda = vb::Trim(util::TextoCampo(Db().DatosTabla(QStringLiteral("MA_CUENTAS"), vb::Trim(cuenta), QStringLiteral("MONEDA"),
                                                                    QStringLiteral("CODIGO"), vb::Variant(8), QString(), true, false)));
  // A blank or non-foreign code (below 2) keeps the defaults of the struct: "   1" at rate 1, with
  // no name.
  if (util::TextoANumero(moneda) < 2) return r;
  r.moneda = util::CodigoSQL(moneda, 4);
  r.nombre = CierreAperturaCaja::NombreMoneda(moneda);
  // Working copies: whatever the call does to its arguments stays out of `moneda` and `fecha`.
  QString codigo = moneda, momento = fecha;
  r.cotizacion = ModGlobal::ObtieneCotizacion(codigo, momento);
  return r;
}

QStringList SentenciasMovimiento(const MovimientoCaja& m) {
  auto& e = ModGlobal::Estado();
  QStringList sentencias{QString()};
  const QDate fecha = vb::Variant(vb::CDate(vb::Variant(m.fecha))).ToDateTime().date();
  const int periodo = ModGlobal::ObtienePeriodo(m.fecha);
  const QString tipoReg = ast::ObtieneTipoRegCont(m.tc);
  // Asked for once, before the loop, so that both journal lines carry the same entry number.
  const std::int32_t asiento = ast::ValidaTCRegistraciones(ast::MesOperativo(vb::Variant(fecha.month())),
                                                           ast::PeriodoContable(vb::Variant(periodo)), ast::TipoRegistro(tipoReg));
  // The amount in pesos: 100 of a currency at a rate of 1200 is booked as 120000, while Moneda and
  // Cotizacion keep the origin. Both lines use this same text, so debit and credit always match.
  const QString importe = Db().SQLValue(vb::Variant(m.importe * m.cotizacion), QStringLiteral("@"));
  const QString caja = CierreAperturaCaja::CodigoCaja(e.CajaActual);
  const QString ahora = vb::Clock::Actual().Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  QString lado = m.ingreso ? QStringLiteral("D") : QStringLiteral("H");
  int secuencia = 0;
  // The payment account goes first, as Secuencia 1, and the counter account second. An income
  // gives D then H, a withdrawal H then D.
  for (const QString& cuenta : {m.cuenta, m.cuentaContra}) {
    ++secuencia;
    Campo("Fecha", m.fecha, "'", true);
    Campo("MES_OPERATIVO", QString::number(fecha.month()), "'");
    Campo("[NUMERO ASIENTO]", QString::number(asiento), "@");
    Campo("CUENTA", cuenta, "'");
    Campo("Secuencia", QString::number(secuencia), "@");
    Campo("CabImporte", importe, "@");
    Campo("FechaSubdiario", m.fecha, "'");
    Campo("[DEBE-HABER]", lado, "'");
    Campo("Importe", importe, "@");
    Campo("Periodo", QString::number(periodo), "'");
    Campo("TC", m.tc, "'");
    Campo("Sucursal", m.sucursal, "'");
    Campo("Numero", m.numero, "'");
    Campo("Letra", m.letra, "'");
    Campo("Tipo_Reg", tipoReg, "'");
    Campo("Detalle", m.detalle, "'");
    Campo("Moneda", m.moneda, "'");
    Campo("Cotizacion", Db().SQLValue(vb::Variant(m.cotizacion), QStringLiteral("@")), "@");
    Campo("Cpte_Origen", m.recepcion, "'");
    Campo("IdCajas", caja, "'");
    Campo("UNegocio", m.unegocio, "'");
    Campo("USUARIO_LOGEADO", e.UsuarioActual, "'");
    Campo("Fechahora_Grabacion", ahora, "'");
    ModGlobal::ArmaSentenciaSQL(sentencias, QStringLiteral("MV_ASIENTOS"));
    lado = lado == QLatin1String("H") ? QStringLiteral("D") : QStringLiteral("H");
  }
  // The movement's own key in the joined form, for example "0001" + "00000042" + "X" =
  // "000100000042X".
  const QString origen = m.sucursal + m.numero + m.letra;
  const voucher::ClaveComprobante recibida = voucher::ClaveComprobante::DeTexto(m.recepcion);
  sentencias << QStringLiteral("\r insert into mv_APLICACION (CUENTA,TC , SUCURSAL, NUMERO, LETRA,  TCO_ORIGEN, SUCURSAL_ORIGEN, "
                               "NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN)"
                               "values(") +
                    QStringList{Texto(m.cuentaContra), Texto(QStringLiteral("VJ")), Texto(recibida.Sucursal()),
                                Texto(recibida.Numero()), Texto(recibida.Letra()), Texto(m.tc), Texto(m.sucursal),
                                Texto(m.numero), Texto(m.letra), QStringLiteral("0"), Texto(m.recepcion), Texto(origen),
                                Texto(QStringLiteral("0"))}
                        .join(QStringLiteral(" , ")) +
                    QStringLiteral(") ");
  const QString sistema = util::TextoCampo(Db().DatosTabla(QStringLiteral("V_TA_CPTE"), m.tc, QStringLiteral("SISTEMA"),
                                                           QStringLiteral("CODIGO"), vb::Variant(8), QString(), true, false));
  QString letra = m.letra;
  QString libro;
  // The book is given the number that follows this one: "00000042" is passed as "43", without the
  // leading zeros.
  ast::GrabaUltimoNroComprobante(m.tc, sistema, m.sucursal, QString::number(util::TextoANumero(m.numero) + 1, 'f', 0), letra, true,
                                 libro, true);
  sentencias << libro;
  return sentencias;
}

ResultadoMovimiento GrabaMovimiento(const MovimientoCaja& m, QString& error) {
  const QStringList sentencias = SentenciasMovimiento(m);
  QString script = QStringLiteral("BEGIN TRANSACTION\r\n");
  for (const QString& s : sentencias) script += s + QStringLiteral("\r\n");
  data::DB_Dll& db = Db();
  // Errors left by an earlier statement would otherwise be taken for a failure of this script.
  db.gCnn.Errors().Clear();
  db.EjecutaConsultaSQL(script);
  if (db.gCnn.Errors().Count() > 0) {
    // Description and native code are read before the ROLLBACK, which runs on the same connection
    // and could change the collection.
    error = db.gCnn.Errors().Item(0).Description();
    const int nativo = db.gCnn.Errors().Item(0).NativeError();
    db.EjecutaConsultaSQL(QStringLiteral("ROLLBACK TRANSACTION"));
    return ado::native::IsDuplicateKey(nativo) ? ResultadoMovimiento::NumeroRechazado
                                                                                             : ResultadoMovimiento::Fallido;
  }
  // The COMMIT is sent apart from the script, after its errors have been looked at, so that
  // nothing becomes permanent while a statement has failed.
  db.gCnn.Errors().Clear();
  db.EjecutaConsultaSQL(QStringLiteral("COMMIT TRANSACTION"));
  if (db.gCnn.Errors().Count() > 0) {
    error = db.gCnn.Errors().Item(0).Description();
    return ResultadoMovimiento::Fallido;
  }
  return ResultadoMovimiento::Grabado;
}

}  // namespace cash
