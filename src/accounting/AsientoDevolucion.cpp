/*
 * Turns the values of a supplier note into an ordered list of SQL texts, which the caller runs
 * later. The header values and the register type are settled first, and a missing type ends the
 * work there. One lambda then writes the journal rows, each gathered column by column in a Fila
 * and added to the list; it shares a counter of rows written that gives their sequence. Unless the
 * supplier is on the credit side, the update of the returned voucher and the application row
 * follow, using the same supplier amount as the first journal line.
 */
#include "accounting/AsientoDevolucion.h"

#include <QDateTime>

#include "common/sql/EstadoComun.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Periodos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ast.h"

namespace accounting {

namespace {

QString Invariante(const vb::Currency& c) { return c.ToInvariantText(); }

// The fields of one row, through the shared field list (apostrophes removed, literals of
// DB_Dll.SQLValue).
class Fila {
 public:
  // Takes a copy because Agrega passes the text on by non-const reference; the caller's value
  // stays as it was.
  void Texto(const char* columna, QString valor) { Agrega(columna, valor, QStringLiteral("'")); }
  void Numero(const char* columna, const vb::Currency& valor) {
    QString v = Invariante(valor);
    Agrega(columna, v, QStringLiteral("@"));
  }
  // For numbers that are already text, such as the month or the sequence; they take the numeric
  // mark instead of the apostrophe.
  void NumeroTexto(const char* columna, QString valor) { Agrega(columna, valor, QStringLiteral("@")); }
  // Adds the finished row to the list. Setting primera_ back makes the next field count as the
  // first of a new row.
  void Inserta(QStringList& sentencias, const QString& tabla) {
    QString sinCondicion;
    ModGlobal::ArmaSentenciaSQL(campos_, sentencias, tabla, false, sinCondicion);
    primera_ = true;
  }

 private:
  void Agrega(const char* columna, QString& valor, const QString& marca) {
    ModGlobal::AgregaCampo(campos_, QString::fromLatin1(columna), valor, marca, primera_);
    primera_ = false;
  }
  ModGlobal::ListaCamposSQL campos_;
  bool primera_ = true;
};

}  // namespace

// Empty entries count too: a list of an empty entry and one insert gives two carriage returns and
// then the insert. An empty list gives an empty text.
QString ResultadoNCPE::SqlTemp() const {
  QString texto;
  for (const QString& s : Sentencias) texto += QLatin1Char('\r') + s;
  return texto;
}

ResultadoNCPE ArmaAsientoNCPE(data::DB_Dll& db, const AsientoNCPE& a) {
  ResultadoNCPE r;
  r.Sentencias << QString();
  const QString fecha = a.Fecha;
  const QString sucursal = a.Sucursal.trimmed(), numero = a.Numero.trimmed(), letra = a.Letra.trimmed();
  r.Periodo = QString::number(ModGlobal::ObtienePeriodo(fecha)).trimmed();
  r.Suc = sucursal;
  r.Nro = numero;
  r.Letra = letra;
  // A date that cannot be read gives month 0 instead of an error; 15/06/2026 gives 6.
  const int mes = vb::IsDate(vb::Variant(fecha)) ? vb::Month(vb::Variant(fecha)) : 0;
  r.Mes = QString::number(mes);
  // Taken from the window's caption, not added up from the lines; every journal row carries it as
  // CabImporte.
  const vb::Currency total = util::TextoAImporte(a.TotalDebe);
  const QString nombre = vb::CStr(db.DatosTabla(QStringLiteral("VT_PROVEEDORES"), a.CuentaProveedor.trimmed(),
                                                QStringLiteral("RAZON_SOCIAL"), QStringLiteral("CODIGO")))
                             .trimmed();
  // Asked for before the entry number and the configuration keys, so a voucher type without a
  // register type leaves both untouched. The result then keeps its period, month and voucher key,
  // but no entry number and no statements.
  const QString tipoReg = ast::ObtieneTipoRegCont(a.TC);
  if (tipoReg.trimmed().isEmpty()) {
    r.SinTipoRegistro = true;
    r.Sentencias.clear();
    return r;
  }
  const std::int32_t asiento =
      ast::ValidaTCRegistraciones(ast::MesOperativo(vb::Variant(mes)), ast::PeriodoContable(vb::Variant(r.Periodo)),
                                  ast::TipoRegistro(tipoReg)) +
      2;
  // Goes back to the caller only; the rows carry kMarcaAsiento in its place.
  r.Asiento = QString::number(asiento);

  // The business unit: the apostrophes the save put around it go, the code takes its width.
  QString unidad = a.UnegFac;
  unidad.remove(QLatin1Char('\''));
  // Compared without regard to case, and kept from CodigoSQL so that the word is not treated as a
  // unit code.
  unidad = vb::Trim(unidad).compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0 ? QStringLiteral("NULL")
                                                                                      : util::CodigoSQL(unidad, 4);
  const QString caja = util::CodigoSQL(vb::Trim(ModGlobal::Estado().CajaActual), 4);
  const QString usuario = ModGlobal::Estado().UsuarioActual;
  // Read once, so that all rows of the entry bear the same moment.
  const QString ahora = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  const QString detalle = a.Concepto.trimmed();
  const QString motivo = a.Motivo.trimmed();

  int escritas = 0;
  const auto escribe = [&](const QString& cuenta, const QString& lado, const vb::Currency& importe, bool iva) {
    if (cuenta.trimmed().isEmpty() || importe == vb::Currency()) return;
    ++escritas;
    Fila f;
    f.Texto("Fecha", fecha);
    f.Texto("FechaSubDiario", fecha);
    f.Texto("UNegocio", unidad);
    f.NumeroTexto("MES_OPERATIVO", r.Mes);
    f.Texto("[numero asiento]", kMarcaAsiento);
    f.Texto("Cuenta", cuenta);
    f.NumeroTexto("Secuencia", QString::number(escritas));
    f.Numero("CabImporte", total);
    f.Texto("[DEBE-HABER]", lado);
    f.Numero("Importe", importe);
    f.Texto("Periodo", r.Periodo);
    f.Texto("TC", a.TC);
    f.Texto("Sucursal", sucursal);
    f.Texto("Numero", numero);
    f.Texto("Letra", letra);
    f.Texto("Tipo_Reg", tipoReg);
    f.Texto("Detalle", detalle);
    f.Texto("Moneda", util::CodigoSQL(QStringLiteral("1"), 4));
    f.NumeroTexto("Cotizacion", QStringLiteral("1"));
    f.Texto("IdCajas", caja);
    if (iva) f.Texto("NroCAI", QStringLiteral("ESIVA"));
    f.Texto("Tc_Origen", a.Tc_O);
    f.Texto("Cpte_Origen", a.Cpte_O);
    f.Texto("USUARIO_LOGEADO", usuario);
    f.Texto("Fechahora_Grabacion", ahora);
    // The supplier's account and name go on the first row written, whichever line it comes from.
    if (escritas == 1) {
      f.Texto("CabCuenta", a.CuentaProveedor);
      f.Texto("CabNombre", nombre);
    }
    // The rate goes on every row of the entry, not just on the VAT one.
    f.NumeroTexto("LIVA_ALICIVA", Invariante(util::TextoAImporte(a.TasaIVA)));
    if (!motivo.isEmpty()) f.Texto("IdMotivo", util::CodigoSQL(motivo, 4));
    f.Inserta(r.Sentencias, QStringLiteral("MV_ASIENTOS"));
  };

  // Line 1, the supplier's, on its side; its amount is also the one applied.
  const LineaNCPE& proveedor = a.Lineas[0];
  // Just the text of the supplier's own side is read: with side "D", a debit of 121 gives 121
  // whatever the credit text holds.
  const vb::Currency aplicado =
      util::TextoAImporte(a.LadoProveedor == QLatin1String("D") ? proveedor.Debe : proveedor.Haber);
  escribe(proveedor.Cuenta, a.LadoProveedor, aplicado, false);
  // Lines 2 to 12: the debit when it has one, else the credit; line 12 is the VAT line.
  for (int n = 2; n <= 12; ++n) {
    const LineaNCPE& l = a.Lineas[static_cast<size_t>(n - 1)];
    // Done before the amounts are looked at, so the account of a line that writes no row is passed
    // on as well.
    ModGlobal::GrabaCfg(QStringLiteral("NCPE_") + QString::number(n), vb::Variant(l.Cuenta.trimmed()));
    const vb::Currency debe = util::TextoAImporte(l.Debe.trimmed());
    if (debe != vb::Currency()) {
      escribe(l.Cuenta, QStringLiteral("D"), debe, n == 12);
    } else {
      // A line with neither amount also comes here; its zero makes escribe skip it.
      escribe(l.Cuenta, QStringLiteral("H"), util::TextoAImporte(l.Haber.trimmed()), n == 12);
    }
  }

  // A credit note marks the returned voucher's supplier rows and is applied to it.
  if (a.LadoProveedor != QLatin1String("H")) {
    // Splits the joined key: "000100000025A" is point of sale 0001, number 00000025, letter A.
    const voucher::ClaveComprobante cpte = voucher::ClaveComprobante::DeTexto(a.Cpte_O);
    const QString &sucO = cpte.Sucursal(), &nroO = cpte.Numero(), letraO = cpte.Letra().toUpper();
    // This update is put together by hand and not through Fila, so each value needs its literal
    // from SQLValue here.
    const auto lit = [&db](const QString& v) { return db.SQLValue(vb::Variant(v)); };
    r.Sentencias << QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO = ") + lit(QStringLiteral("1")) +
                        QStringLiteral(" WHERE TC = ") + lit(a.Tc_O) + QStringLiteral(" AND Sucursal = ") + lit(sucO) +
                        QStringLiteral(" AND Numero = ") + lit(nroO) + QStringLiteral(" AND Letra = ") + lit(letraO) +
                        QStringLiteral(" AND CUENTA = ") + lit(a.CuentaProveedor);
    r.Sentencias << QString();
    // The point of sale takes four digits here, "2" becoming "0002", because it is also the first
    // part of IdComprobante.
    const QString sucNota = QString::number(util::TextoANumero(a.Sucursal), 'f', 0).rightJustified(4, QLatin1Char('0'));
    const QString letraNota = letra.toUpper();
    Fila f;
    f.Texto("Cuenta", a.CuentaProveedor);
    f.Texto("TC", a.TC);
    // The table keys its rows by the two voucher identities as well.
    f.Texto("IdComprobante", sucNota + a.Numero + letraNota);
    f.Texto("Sucursal", sucNota);
    // Passed on unchanged: it can be the "@NNNNNN@" mark, which the save must still find in the
    // text to replace it.
    f.Texto("Numero", a.Numero);
    f.Texto("Letra", letraNota);
    f.Texto("Tco_Origen", a.Tc_O);
    f.Texto("IdComprobante_Origen", sucO + nroO + letraO);
    f.Texto("Sucursal_Origen", sucO);
    f.Texto("numero_Origen", nroO);
    f.Texto("Letra_Origen", letraO);
    f.Numero("Importe", aplicado);
    f.Inserta(r.Sentencias, QStringLiteral("MV_APLICACION"));
  }
  return r;
}

}  // namespace accounting
