// The save: the customer's running balance of a point-of-sale base (MA_CUENTAS_SALDOS), the
// supplier-return entry and the reconciliation of a pending supplier credit note, and the
// discard of the totals dialog at the end of a save attempt.

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/util/Valores.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/servicios/ServiciosAsientos.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/RetiroAlmacenado.h"
#include "voucher/save/GrabacionInterno.h"

namespace voucher {

using vb::Igual;

namespace {

QString Lit(const QString& v) { return Db().SQLValue(vb::Variant(v)); }

// The key of the transaction lock that orders the writers of MA_CUENTAS_SALDOS on PostgreSQL.
constexpr int kBloqueoSaldos = 160210;

}  // namespace

// One balance sentence: the row of account and seller made sure of, then N added to it. Two
// stations may run it at once: the second waits for the first's row (PostgreSQL through a lock
// of the transaction, SQLite and SQL Server through their own write locks), then inserts nothing
// and adds to what the first committed.
QString MotorGrabacion::SentenciaSaldo(const QString& Cuenta, const QString& Vendedor, const vb::Currency& Importe) {
  data::DB_Dll& db = Db();
  const QString a = Lit(Cuenta);
  const QString v = Lit(Vendedor);
  const QString n = db.SQLValue(vb::Variant(Importe), QStringLiteral("@"));
  const QString clave = QStringLiteral("CUENTA = ") + a + QStringLiteral(" AND IDVENDEDOR = ") + v;
  const QString proveedor = db.gProveedor.trimmed().toUpper();
  // PostgreSQL: the balance rows are written by one transaction at a time (a lock of the
  // transaction, released at its end), so the insert below never meets a row another station
  // has not committed yet.
  const QString espera = proveedor == QStringLiteral("POSTGRESQL")
                             ? QStringLiteral("SELECT pg_advisory_xact_lock(") + QString::number(kBloqueoSaldos) +
                                   QStringLiteral(")\r\n")
                             : QString();
  const QString alta = QStringLiteral("INSERT INTO MA_CUENTAS_SALDOS (CUENTA, SALDO, IDVENDEDOR) SELECT ") + a +
                       QStringLiteral(", 0, ") + v +
                       QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM MA_CUENTAS_SALDOS WITH (UPDLOCK, HOLDLOCK) WHERE ") +
                       clave + QStringLiteral(")");
  return espera + alta + QStringLiteral("\r\nUPDATE MA_CUENTAS_SALDOS SET SALDO = ISNULL(SALDO, 0) + ") + n + QStringLiteral(" WHERE ") +
         clave;
}

void MotorGrabacion::ActualizaAcumulador(QStringList& ListaDeSentencias, const QString& TC) {
  if (!ModGlobal::Estado().ServidorTPV) return;
  const QString cuenta = TextoCampo(QStringLiteral("cuenta"));
  QString vendedor = vb::Trim(TextoCampo(QStringLiteral("idvendedor")));
  if (!vendedor.isEmpty()) vendedor = util::CodigoSQL(vendedor, 4);
  clsTotales& t = Totales();
  const std::int16_t signo = gCmnCpte().ObtieneSignoComprobante(TC, true);

  // What was collected with the voucher counts against its total, as the account's balance
  // counts it: a collection lowers what an invoice left owed, the cash refunded with a credit
  // note takes back what the note credited (the refund is not a second credit).
  const double lado = static_cast<double>(signo);

  // A stored voucher being changed: what its stored version added is taken back first, as it
  // stood before this save (its total and what its own receipt collected).
  if (Grabacion.Modificando) {
    const retiro::Almacenado a = retiro::LeeAlmacenado(TC, Grabacion.SucNroLetra);
    if (a.hay) {
      const QString vendAnt = a.vendedor.isEmpty() ? QString() : util::CodigoSQL(a.vendedor, 4);
      const vb::Currency devuelve = -(a.total * lado);
      AgregaSentencia(ListaDeSentencias, SentenciaSaldo(a.cuenta, QString(), devuelve));
      if (!vendAnt.isEmpty()) AgregaSentencia(ListaDeSentencias, SentenciaSaldo(a.cuenta, vendAnt, devuelve));
      // (Only what its own receipt collected: that receipt is taken back with it; a later receipt
      // of another voucher or program stays, and so does what it collected.)
      if (a.cobradoPropio != vb::Currency()) {
        AgregaSentencia(ListaDeSentencias, SentenciaSaldo(a.cuenta, QString(), a.cobradoPropio * lado));
        if (!vendAnt.isEmpty()) AgregaSentencia(ListaDeSentencias, SentenciaSaldo(a.cuenta, vendAnt, a.cobradoPropio * lado));
      }
    }
  }

  const vb::Currency total = t.mTotal * lado;
  AgregaSentencia(ListaDeSentencias, SentenciaSaldo(cuenta, QString(), total));
  if (!vendedor.isEmpty()) AgregaSentencia(ListaDeSentencias, SentenciaSaldo(cuenta, vendedor, total));
  if (t.mTotalCobrado == vb::Currency()) return;
  const vb::Currency cobrado = -(t.mTotalCobrado * lado);
  AgregaSentencia(ListaDeSentencias, SentenciaSaldo(cuenta, QString(), cobrado));
  if (!vendedor.isEmpty()) AgregaSentencia(ListaDeSentencias, SentenciaSaldo(cuenta, vendedor, cobrado));
}

void MotorGrabacion::ConciliaNCPE(QStringList& ListaDeSentencias) {
  const QString tipo = Controles.EtiquetaOrigen;
  const QString suc = TextoCampo(QStringLiteral("AP_Sucursal"));
  const QString nro = TextoCampo(QStringLiteral("AP_Numero"));
  const QString letra = TextoCampo(QStringLiteral("AP_Letra"));
  const QString cuentaDif = Cfg(QStringLiteral("CuentaDifMercaderiaIVA"));
  const QString clave = QStringLiteral(" AND SUCURSAL = ") + Lit(suc) + QStringLiteral(" AND NUMERO = ") + Lit(nro) +
                        QStringLiteral(" AND LETRA = ") + Lit(letra);

  ado::Recordset rs;
  Db().AbrirRecordset(QStringLiteral("SELECT CUENTA,IMPORTE FROM @ADMIN_MV_ASIENTOS WHERE  TC = 'NCPE'") + clave +
                          QStringLiteral(" AND ([DEBE-HABER] = 'H') ORDER BY SECUENCIA"),
                      rs);
  vb::Currency credito, diferencia;
  while (rs.State() != ado::adStateClosed && !rs.Eof()) {
    const vb::Currency importe = util::TextoAImporte(util::ValorCampo(rs.Fields(QStringLiteral("IMPORTE"))));
    credito += importe;
    if (Igual(vb::Trim(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("CUENTA"))))), vb::Trim(cuentaDif))) {
      diferencia += importe;
    }
    rs.MoveNext();
  }
  Db().CierraRecordset(rs);
  const vb::Currency importeNC = credito - diferencia;
  const vb::Currency importeND = Totales().mOtrosSinIVA;
  if (!Inicio.EsDebitoProveedorAutomatico && importeNC != importeND) {
    if (ui::Operador::Actual().MsgBox(QStringLiteral("Los Importes de la Conciliacion no coinciden!!!\r\nNota de Debito = ") +
                                          vb::Format(vb::Variant(importeND), QStringLiteral("Currency")) +
                                          QStringLiteral("\r\nNota de Credito = ") +
                                          vb::Format(vb::Variant(importeNC), QStringLiteral("Currency")) +
                                          QStringLiteral("\r\n\r\nDesea continuar?"),
                                      ui::vbQuestion | ui::vbYesNo, QStringLiteral("ATENCION")) != ui::vbYes) {
      // Refused: nothing of the reconciliation goes into the list, and the sales entry's check
      // for a pending refusal ends the save.
      Comprobante.ErrorValidacion = true;
      return;
    }
  }
  ListaDeSentencias.append(QString());
  AgregaSentencia(ListaDeSentencias, QStringLiteral("DELETE MV_APLICACION WHERE TC = 'NCPE'") + clave);
  const QString contra =
      ast::GeneraContraAsiento(tipo, suc, nro, letra, tipo, FNTC(),
                               TextoCampo(QStringLiteral("Sucursal")) + TextoCampo(QStringLiteral("Numero")) +
                                   TextoCampo(QStringLiteral("Letra")),
                               &Grabacion.NumerosTomados);
  ListaDeSentencias.append(QString());
  AgregaSentencia(ListaDeSentencias, contra + QStringLiteral("\r\nUPDATE MV_ASIENTOS SET CONCILIADO = 1 WHERE TC = ") +
                                         Lit(tipo) + clave);
}

// The supplier-return data of the save command: the pending supplier credit note (its SQL with
// placeholders and its key) from the entry window, asked again while the operator wants one.
void MotorGrabacion::DatosDevolucionProveedores() {
  EstadoAsiento& a = Grabacion.Asiento;
  for (;;) {
    const QString proveedor = TextoCampo(QStringLiteral("Cuenta"));
    ui::Operador::Actual().MsgBox(QStringLiteral("Se genera un comprobante pendiente NCPE, por Devolucion, a la espera de la "
                                                 "Nota de Credito correspondiente..."),
                                  ui::vbInformation, QStringLiteral("ATENCION"));
    a.NcpeSqlTemp.clear();
    AsientoNDPRoNCPE datos;
    const QString tasa = MSFlexGrid2 && MSFlexGrid2->Rows() > 1 ? vb::Trim(MSFlexGrid2->TextMatrix(1, 36)) : QString();
    datos.TasaIVA = util::TextoANumero(tasa.isEmpty() ? Cfg(QStringLiteral("PIVA")) : tasa);
    datos.FechaFac = TextoCampo(QStringLiteral("fecha"));
    const QString unidad = ModGlobal::Estado().UnidadNegocioActual;
    datos.UnegFac = Igual(vb::Trim(unidad), QStringLiteral("Null")) ? unidad : Lit(unidad);
    datos.Concepto = QStringLiteral("Por Devolucion Remito: ") + TextoCampo(QStringLiteral("SUCURSAL")) + QStringLiteral(" ") +
                     TextoCampo(QStringLiteral("NUMERO")) + TextoCampo(QStringLiteral("LETRA")) + QStringLiteral(" ") +
                     TextoCampo(QStringLiteral("NOMBRE"));
    clsTotales& t = Totales();
    const vb::Currency importe = t.mRepuestosSinIVA + t.mServiciosSinIVA + t.mOtrosSinIVA;
    datos.NDPR = false;
    datos.ImporteFCC = importe;
    datos.ImporteOC = vb::Currency();
    datos.Proveedor = proveedor;
    datos.Tc_O = vb::Trim(vb::Right(Controles.TextoTipo, 4));
    datos.Cpte_O = TextoCampo(QStringLiteral("Sucursal")) + TextoCampo(QStringLiteral("numero")) +
                   TextoCampo(QStringLiteral("Letra"));
    ServiciosAsientos::Actual().FrmAsientoNDPRoNCPE(datos);
    a.NcpeSqlTemp = datos.SqlTemp;
    a.NcpeSuc = datos.Suc;
    a.NcpeNro = datos.Nro;
    a.NcpeLetra = datos.Letra;
    if (!vb::Trim(a.NcpeSqlTemp).isEmpty()) return;
    const clsTotales& t2 = Totales();
    if (!(t2.mRepuestosSinIVA + t2.mServiciosSinIVA + t2.mOtrosSinIVA > vb::Currency())) return;
    if (ui::Operador::Actual().MsgBox(QStringLiteral("Desea cancelar la emision de Nota de Credito pendiente? "),
                                      ui::vbQuestion | ui::vbYesNo, QStringLiteral("Atencion")) == ui::vbYes) {
      return;
    }
  }
}

}  // namespace voucher
