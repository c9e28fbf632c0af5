// The voucher header's customer rules without a window.
#include "voucher/form/ClienteCabecera.h"

#include <QDate>
#include <QStringList>

#include "data/SesionDatos.h"
#include "lookup/maestros/Lecturas.h"
#include "common/format/DocumentoFiscal.h"
#include "platform/ado/sqlite/Routines.h"
#include "platform/ui/Formularios.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Ranura.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"

namespace Tooltip {

// Each active alert is preceded by a line break, so alerts A and B come back as two lines after an
// empty first one. The result is empty only when the customer has no active alert, which is what
// MuestraAlertasCliente tests.
QString AlertasCliente(const QString& cuenta) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT mensaje FROM MV_ALERTA with(nolock) WHERE CUENTA = ") + db.SQLValue(cuenta) +
                      QStringLiteral(" AND ACTIVO = 1"),
                  rs);
  QString texto;
  while (maestros::HayFila(rs)) {
    texto += QStringLiteral("\r\n") + maestros::Campo(rs, QStringLiteral("mensaje"));
    // HayFila is asked again on each pass, so without this move the loop would not end.
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  return texto;
}

void MuestraAlertasCliente(const QString& cuenta) {
  const QString texto = AlertasCliente(cuenta);
  // A row with an empty text still shows the box: the text holds its line break.
  if (!texto.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("El cliente tiene alertas : ") + texto, ui::vbInformation,
                                  QStringLiteral("Aviso"));
  }
}

}  // namespace Tooltip

namespace voucher::cabecera {

namespace {

// The user's TA_USUARIOS row; false when there is none.
bool FilaUsuario(const QString& usuario, ado::Recordset& rs) {
  // The recordset stays open for the caller to read, and the caller must close it whether or not a
  // row was found.
  data::DB_Dll& db = maestros::Principal();
  maestros::Abrir(db, QStringLiteral("SELECT * FROM TA_USUARIOS with(nolock) WHERE NOMBRE = ") + db.SQLValue(usuario), rs);
  return maestros::HayFila(rs);
}

// The pattern wants day and month with two digits. Other text gives an invalid date, which the
// callers test with isValid.
QDate Fecha(const QString& texto) { return QDate::fromString(vb::Trim(texto), QStringLiteral("dd/MM/yyyy")); }
QString TextoFecha(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

bool PermisoCondicionVenta(const QString& usuario) {
  // No user row, or a read that fails, denies the change; a row whose column is null allows it.
  bool permitido = false;
  ado::Recordset rs;
  try {
    if (FilaUsuario(usuario, rs)) {
      const vb::Variant v = rs.Fields(QStringLiteral("CondicionVenta")).Value();
      permitido = v.IsNull() || vb::CBool(v);
    }
  } catch (const std::exception& e) {
    // The right is denied when it cannot be read; the answer says so.
    permitido = false;
    (void)e;
  }
  // Reached after a failed read too, because the catch above does not rethrow.
  maestros::Principal().CierraRecordset(rs);
  return permitido;
}

// A null column denies here, the reverse of PermisoCondicionVenta, and a failing read goes on to
// the caller instead of counting as a denial.
bool PermisoModificaLista(const QString& usuario) {
  ado::Recordset rs;
  bool permitido = false;
  if (FilaUsuario(usuario, rs)) {
    const vb::Variant v = rs.Fields(QStringLiteral("ModificaListaPrecios")).Value();
    permitido = !v.IsNull() && vb::CBool(v);
  }
  maestros::Principal().CierraRecordset(rs);
  return permitido;
}

// Answers from the session's list of classes once that is filled, and otherwise reads the user's
// row. An empty class is refused before either is consulted.
bool ValidaClasePRe(const QString& clase) {
  const QString c = vb::Trim(clase);
  if (c.isEmpty()) return false;
  // This is a reference into the session state, so filling it below spares later calls the query.
  // A filled list answers without looking at the user's name, so it holds for one user only.
  QStringList& clases = ModGlobal::Estado().ClasesPrecioUsuario;
  if (!clases.isEmpty()) return clases.contains(c, Qt::CaseInsensitive);
  ado::Recordset rs;
  bool permitido = false;
  // A user without a row may use no class.
  if (FilaUsuario(maestros::Principal().gUsuario, rs)) {
    const QString lista = vb::Trim(maestros::Campo(rs, QStringLiteral("CLASEPUSA")));
    // A blank CLASEPUSA allows every class. Nothing is stored in that case, so the next call reads
    // the row again.
    if (lista.isEmpty()) {
      permitido = true;
    } else {
      clases.clear();
      // Blank items are dropped and the rest trimmed: "1, 2,,5" gives 1, 2 and 5, so class 2
      // passes and class 3 does not. A text holding only commas leaves the list empty and denies.
      for (const QString& item : lista.split(QLatin1Char(','))) {
        if (!vb::Trim(item).isEmpty()) clases << vb::Trim(item);
      }
      permitido = clases.contains(c, Qt::CaseInsensitive);
    }
  }
  maestros::Principal().CierraRecordset(rs);
  return permitido;
}

namespace {

// The document types of the session's database.
class TiposDocumentoBase : public ModGlobal::TiposDocumento {
 public:
  // An empty optional means the code does not exist; a type that exists with a blank description
  // returns an empty text instead.
  std::optional<QString> Descripcion(const QString& codigo) override {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT DESCRIPCION FROM TA_TIPODOCUMENTO with(nolock) WHERE CODIGO = ") +
                        db.SQLValue(util::CodigoSQL(vb::Trim(codigo), 4)),
                    rs);
    std::optional<QString> d;
    if (maestros::HayFila(rs)) d = maestros::Campo(rs, QStringLiteral("DESCRIPCION"));
    db.CierraRecordset(rs);
    return d;
  }
  // The order of the pairs is whatever the database returns, as the query asks for none.
  QList<QPair<QString, QString>> Todos() override {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT CODIGO, DESCRIPCION FROM TA_TIPODOCUMENTO with(nolock)"), rs);
    QList<QPair<QString, QString>> todos;
    while (maestros::HayFila(rs)) {
      todos.append({maestros::Campo(rs, QStringLiteral("CODIGO")), maestros::Campo(rs, QStringLiteral("DESCRIPCION"))});
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    return todos;
  }
};

}  // namespace

// The check itself is ModGlobal's; this only supplies the document types read from the session's
// database, so it needs that connection open.
bool ValidaCUIT(const QString& numero, const QString& tipo) {
  TiposDocumentoBase tipos;
  return ModGlobal::ValidaCUIT(numero, tipo, tipos);
}

QString CargaTiposDocumento() {
  TiposDocumentoBase tipos;
  return ModGlobal::CodigoTipoDocumentoCUIT(tipos);
}

// Any number of days other than 999 is simply added: 15/01/2024 with 30 days falls due on
// 14/02/2024. The value 999 looks the due day up in the sale condition's day ranges instead. A
// date that cannot be read is returned unchanged.
QString ObtieneVencimiento(const QString& fecha, int dias, const QString& condicion) {
  const QDate d = Fecha(fecha);
  if (!d.isValid()) return fecha;
  if (dias != 999) return TextoFecha(d.addDays(dias));
  QString resultado = fecha;
  try {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT HASTA, VENCE FROM V_TA_CPRA_VTADIAS with(nolock) WHERE IDCOND_CPRA_VTA = ") +
                        db.SQLValue(util::CodigoSQL(condicion, 4)) + QStringLiteral(" ORDER BY HASTA"),
                    rs);
    while (maestros::HayFila(rs)) {
      // Takes the first range whose HASTA reaches the voucher's day, which is why the query orders
      // by HASTA. For 12/03/2024 with ranges up to 10 and up to 20, the second is used. If no
      // range reaches the day, the voucher date stays as the result.
      if (util::TextoANumero(maestros::Campo(rs, QStringLiteral("HASTA"))) >= d.day()) {
        // Only the year and month of this date are used, so a December voucher falls due in
        // January of the next year.
        const QDate siguiente = d.addMonths(1);
        QDate v(siguiente.year(), siguiente.month(), static_cast<int>(util::TextoANumero(maestros::Campo(rs, QStringLiteral("VENCE")))));
        // A due day that the next month lacks, such as 31 in April, leaves the voucher date as the
        // result.
        if (v.isValid()) {
          // The range's due date is written day/month/year with the month as a bare number;
          // moved off a Sunday it takes the short date form.
          if (v.dayOfWeek() == Qt::Sunday) {
            resultado = TextoFecha(v.addDays(1));
          } else {
            resultado = QStringLiteral("%1/%2/%3").arg(v.day(), 2, 10, QLatin1Char('0')).arg(v.month()).arg(v.year());
          }
        }
        break;
      }
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
  } catch (const std::exception& e) {
    // A failing step leaves the voucher date as the due date, which the caller shows.
    resultado = fecha;
    (void)e;
  }
  return resultado;
}

// Without a reason, an imputation code is enough. With a reason, the purchase or sale table must
// have a row for that reason and VAT condition, even if an imputation code was also given. The
// message is written only when the answer is false, so on success it keeps its earlier content.
bool CuentasMotivo(const QString& motivo, const QString& condicionIva, const QString& codigoImputacion, bool compras,
                   QString& mensaje) {
  const QString clase = compras ? QStringLiteral("Compra") : QStringLiteral("Venta");
  if (vb::Trim(motivo).isEmpty()) {
    if (!vb::Trim(codigoImputacion).isEmpty()) return true;
    mensaje = QStringLiteral("Debe Informar el Motivo de ") + clase + QStringLiteral(" o el Codigo de Imputacion");
    return false;
  }
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT * FROM ") +
                      (compras ? QStringLiteral("V_TA_INPUT_COMPRAS") : QStringLiteral("V_TA_INPUT_VENTAS")) +
                      QStringLiteral(" with(nolock) WHERE Condiva = ") + db.SQLValue(util::CodigoSQL(vb::Trim(condicionIva), 4)) +
                      QStringLiteral(" AND ") + (compras ? QStringLiteral("IdMotivoCPRA") : QStringLiteral("IdMotivoVta")) +
                      QStringLiteral(" = ") + db.SQLValue(util::CodigoSQL(vb::Trim(motivo), 4)),
                  rs);
  // The answer is kept before the recordset is closed, since only the row's existence matters and
  // none of its columns are read.
  const bool hay = maestros::HayFila(rs);
  db.CierraRecordset(rs);
  if (!hay) {
    mensaje = QStringLiteral("No se han informado Cuentas para asignar al Motivo de ") + clase +
              QStringLiteral(" especificado y la condicion de IVA Especificada... -Verifique las Tablas de Motivos de ") +
              clase + QStringLiteral("! ");
  }
  return hay;
}

// Decides by elimination whether the voucher takes goods out of stock. NCFP, NC and NP do not;
// types other than FC, TK and TKFC do. For those three it depends on the source voucher, because
// an applied source may have moved the goods already.
bool EsEgresoStock(const QString& tc, const QString& tipoBase, bool aplicado, const QString& tipoOrigen) {
  const QString t = vb::Trim(tc).toUpper();
  if (t == QLatin1String("NCFP") || t == QLatin1String("NC") || t == QLatin1String("NP")) return false;
  if (t != QLatin1String("FC") && t != QLatin1String("TK") && t != QLatin1String("TKFC")) return true;
  static const QStringList kFacturacion = {QStringLiteral("FP"), QStringLiteral("TK"), QStringLiteral("TKFC"),
                                           QStringLiteral("FC")};
  // The source counts only when the voucher is applied and its base type is one of the invoicing
  // types; otherwise the answer falls through to true.
  const bool factura = aplicado && kFacturacion.contains(vb::Trim(tipoBase), Qt::CaseInsensitive);
  const QString origen = vb::Trim(tipoOrigen).toUpper();
  // Delivery notes, one or several ticked together ("RMS"): the notes moved the goods or not.
  if (factura && (origen == QLatin1String("RM") || origen == QLatin1String("RMS"))) {
    // With the setting at SI the delivery note already discharged the stock, so the invoice must
    // not do it twice and the answer is false. Any other value, a blank one included, makes the
    // invoice discharge it.
    return vb::Trim(ModGlobal::Cfg(QStringLiteral("DescargaStockRemitos"))).compare(QLatin1String("SI"), Qt::CaseInsensitive) != 0;
  }
  if (factura && origen == QLatin1String("OT")) return false;
  return true;
}

// An empty optional means no row or a null sum, so the caller can tell having no pending values
// from a sum of zero.
std::optional<vb::Currency> ChequesPendientes(const QString& cuenta, const QString& fecha) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("EXEC tq_rp_chequespendiente ") + db.SQLValue(vb::Trim(cuenta)) + QStringLiteral(",") +
                      db.SQLValue(fecha),
                  rs);
  std::optional<vb::Currency> importe;
  if (maestros::HayFila(rs)) {
    const vb::Variant v = rs.Fields(QStringLiteral("Importe")).Value();
    if (!v.IsNull()) importe = vb::CCur(v);
  }
  db.CierraRecordset(rs);
  return importe;
}

// Gives SQLite databases a routine under the name that ChequesPendientes executes, so it has to be
// registered before that call is made on such a database.
void RegistraRutinasCliente() {
  ado::sqlite::RegisterRoutine(
      QStringLiteral("tq_rp_chequespendiente"),
      [](ado::driver::DriverConnection& c, std::vector<ado::driver::Param>& params) {
        ado::driver::Param* cuenta = ado::sqlite::FindParam(params, QStringLiteral("@Cuenta"));
        ado::driver::Param* fecha = ado::sqlite::FindParam(params, QStringLiteral("@Fecha"));
        // ChequesPendientes passes its arguments by position, without names, so the account is
        // taken from the first place and the date from the second when the named lookup finds
        // nothing.
        if (!cuenta && !params.empty()) cuenta = &params[0];
        if (!fecha && params.size() > 1) fecha = &params[1];
        const QDate dia = Fecha(fecha ? util::TextoCampo(fecha->value) : QString());
        // Values received up to the end of that day and not credited by then.
        const QString limite = (dia.isValid() ? dia.addDays(1) : QDate(9999, 12, 31)).toString(QStringLiteral("yyyy-MM-dd")) +
                               QStringLiteral(" 00:00:00");
        std::vector<ado::driver::Param> args(3);
        args[0].value = vb::Variant(cuenta ? vb::RTrim(util::TextoCampo(cuenta->value)) : QString());
        // The same limit fills the second and third placeholders, reception and crediting, so the
        // two conditions cannot drift apart.
        args[1].value = vb::Variant(limite);
        args[2].value = vb::Variant(limite);
        // SUM without grouping returns one row even when nothing matches, with a null amount that
        // ChequesPendientes turns into an empty optional.
        return std::vector<ado::driver::ResultSet>{
            c.execute(QStringLiteral("SELECT SUM(IMPORTE) AS Importe FROM MV_VALORES_CARTERA WHERE CUENTA = ? "
                                     "AND RECHAZADO = 0 AND (FECHA_RECEPCION IS NULL OR FECHA_RECEPCION < ?) "
                                     "AND (FECHA_ACREDITACION IS NULL OR FECHA_ACREDITACION >= ?)"),
                      &args)};
      });
}

// ---- the services' defaults

void ServiciosCabecera::TotalizarDetalleArticulos(bool, int, const QString&) {}
// Like its neighbours, this default does nothing, so the header's rules can call the service where
// no window provides one.
void ServiciosCabecera::TotalizarDetalleTareas() {}
void ServiciosCabecera::TotalizarDetalleOtrosConceptos(const QString&, const QString&) {}
// The default answer is false.
bool ServiciosCabecera::FiltroCptesVencidos(const QString&) { return false; }
void ServiciosCabecera::TomaPedidos(const QString&) {}
void ServiciosCabecera::HabilitaReposicion(const QString&) {}
void ServiciosCabecera::AsignarNumeroComprobante(bool) {}
// The previous-balance detail is a window of the side dialogs (dialogs::SaldoAnteriorDialogo):
// without them nothing opens.
void ServiciosCabecera::FrmDetalleSaldoAnterior(const QString&) {}

// Hands out a reference, so callers use the service without testing for a pointer.
ServiciosCabecera& ServiciosCabecera::Actual() { return vb::Ranura<ServiciosCabecera>::La().Actual(); }

// Takes a plain pointer, so whoever installs the services must keep the object alive for as long
// as it is installed.
ServiciosCabecera* ServiciosCabecera::Instalar(ServiciosCabecera* servicios) {
  return vb::Ranura<ServiciosCabecera>::La().Instalar(servicios);
}

}  // namespace voucher::cabecera
