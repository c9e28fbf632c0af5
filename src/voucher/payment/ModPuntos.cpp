/*
 * Prints discount coupons for a voucher when the voucher's amount, date and lines meet a
 * promotion. ImprimeCuponesDescuento drives the run: it finds the promotion, checks the report
 * file and the printer with the operator, then registers, prepares and prints each coupon in turn.
 * The report receives no coupon data directly. It selects it through a formula over the
 * promotion's row and the user's row in AUX_MA_PUNTOS, so both must be written before the print.
 * Test runs keep their coupons in a separate table and leave the raffle counter alone.
 */
#include "voucher/payment/ModPuntos.h"

#include <QFile>
#include <QRandomGenerator>

#include "common/forms/Archivos.h"
#include "common/sql/EstadoComun.h"
#include "common/sql/Formatos.h"
#include "common/sql/Registros.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "platform/ado/Command.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/util/Estado.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Ini.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"

namespace ModPuntos {

namespace {

// Real and test coupons live in separate tables, so a test print adds no row among the issued
// coupons. The same flag has to choose the table when a coupon is stored and when it is read back.
const QString kImpresos = QStringLiteral("V_MV_PUNTOS_IMPRESOS");
const QString kPruebas = QStringLiteral("V_MV_PUNTOS_IMPRESOS_PRUEBAS");
const QString kTituloFallo = QStringLiteral("No se pudo imprimir el cupon de descuento");

QString Tabla(bool pruebas) { return pruebas ? kPruebas : kImpresos; }
// Lit builds the SQL literal for texts and for dates already formatted as text; Num is used where
// an amount or a number is written. Both return ready SQL, so their results must not be quoted
// again.
QString Lit(const QString& v) { return voucher::Db().SQLValue(vb::Variant(v)); }
QString Num(const vb::Variant& v) { return voucher::Db().SQLValue(v, QStringLiteral("@")); }
QString Texto(ado::Recordset& rs, const char* campo) {
  return util::TextoCampo(rs.Fields(QString::fromLatin1(campo)).Value());
}
vb::Currency Importe(ado::Recordset& rs, const char* campo) {
  return util::TextoAImporte(rs.Fields(QString::fromLatin1(campo)).Value());
}

// The rows of a query, or false when it could not be read (the database layer told the operator).
bool Abre(QString sql, ado::Recordset& rs) {
  voucher::Db().AbrirRecordset(sql, rs);
  return rs.State() == ado::adStateOpen;
}

// Whether a line of the voucher holds a value of the list: the categories of its articles
// (condicion 0) or its article codes.
bool LineaCumple(const QString& TC, const QString& Id, int condicion, const QStringList& lista) {
  const QString sql = ConsultaValoresLineas(TC, Id, condicion);
  ado::Recordset rs;
  if (!Abre(sql, rs)) return false;
  bool cumple = false;
  while (!cumple && !rs.Eof()) {
    // The value is trimmed before the search because the list is compared with plain codes. One
    // matching line is enough, so the loop stops at the first.
    cumple = ModGlobal::IndiceEnArray(lista, vb::Trim(Texto(rs, "valor")), 0) >= 0;
    rs.MoveNext();
  }
  voucher::Db().CierraRecordset(rs);
  return cumple;
}

// The printer name of a printer setting "name|port" (the whole setting without "|"), and the
// text after the "|".
QString NombreImpresora(const QString& ajuste) {
  const QString t = vb::Trim(ajuste);
  const int barra = t.indexOf(QLatin1Char('|'));
  return barra < 0 ? t : vb::Trim(t.left(barra));
}
// Without a "|" the whole setting is returned here too: "Caja1" gives "Caja1" as both name and
// port, while "Caja1|LPT1" gives "Caja1" and "LPT1".
QString PuertoImpresora(const QString& ajuste) {
  const QString t = vb::Trim(ajuste);
  const int barra = t.indexOf(QLatin1Char('|'));
  return barra < 0 ? t : vb::Trim(t.mid(barra + 1));
}

// A list fixed on the report printer takes precedence over the printers the engine reports. With
// neither a fixed list nor an engine the result is empty, which ChequeaImpresion treats as no
// printer installed.
QList<util::ImpresoraInstalada> Instaladas() {
  const util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  if (impresor.ImpresorasFijadas()) return *impresor.ImpresorasFijadas();
  return impresor.Motor() ? impresor.Motor()->ImpresorasDelSistema() : QList<util::ImpresoraInstalada>();
}

// The two failures are kept apart because the operator gets different choices: a missing report
// can only be retried or given up, while a printer problem can also be avoided by viewing the
// coupon on screen.
enum class Chequeo { Pasa, FaltaFormulario, Impresora };

// The check before printing: the report file, then (printing, not viewing) the printer.
Chequeo ChequeaImpresion(const QString& ruta, const QString& ajuste, bool vistaPrevia, bool pruebas, QString& texto) {
  if (!ModGlobal::ExisteArchivo(ruta)) {
    texto = QStringLiteral("No se encuentra el formulario del cupon de descuento:\n") + ruta +
            QStringLiteral("\n\nVerifique la ruta configurada en la promocion (V_MA_PUNTOS.ruta_formulario).");
    return Chequeo::FaltaFormulario;
  }
  // A view on screen needs no printer, so only the report file matters from here on. This is also
  // what lets the loop in ImprimeCuponesDescuento end once the operator has chosen the screen.
  if (vistaPrevia || pruebas) return Chequeo::Pasa;
  // A configured printer must be installed under that name. With a blank setting it is enough that
  // some printer is installed.
  if (!vb::Trim(ajuste).isEmpty()) {
    const QString nombre = NombreImpresora(ajuste);
    if (!ExisteImpresora(nombre)) {
      texto = QStringLiteral("La impresora configurada para el cupon de descuento no esta disponible:\n") + nombre;
      return Chequeo::Impresora;
    }
  } else if (Instaladas().isEmpty()) {
    texto = QStringLiteral("No hay ninguna impresora predeterminada instalada/configurada en esta PC.");
    return Chequeo::Impresora;
  }
  return Chequeo::Pasa;
}

}  // namespace

// Both forms return the distinct values in a column called "valor", the name LineaCumple reads.
// Any condicion other than 0 selects the article codes.
QString ConsultaValoresLineas(const QString& TC, const QString& Id, int condicion) {
  // Each line's article is read by its key, one line after another: a join of the lines with the
  // articles may read the whole article master to merge them.
  if (condicion == 0) {
    // The inner SELECT gives the looked-up category a column name, because SQL Server does not
    // accept a subquery inside GROUP BY. A line whose article is not found yields a null value
    // instead of dropping out.
    return QStringLiteral("SELECT valor FROM (SELECT (SELECT b.IDRUBRO FROM V_MA_ARTICULOS b WHERE b.IDARTICULO = "
                          "a.IDARTICULO) AS valor FROM V_MV_CpteInsumos a WHERE a.TC=") +
           Lit(TC) + QStringLiteral(" AND a.IDCOMPROBANTE=") + Lit(Id) + QStringLiteral(") x GROUP BY valor");
  }
  return QStringLiteral("SELECT idarticulo as valor FROM V_MV_CpteInsumos WHERE TC=") + Lit(TC) +
         QStringLiteral(" AND IDCOMPROBANTE=") + Lit(Id) + QStringLiteral(" GROUP BY idarticulo");
}

// Returns false when the voucher cannot be read, has no valid date, meets no promotion, or meets a
// raffle with no numbers left. In all these cases promocion keeps what it held on entry.
bool ObtienePromocion(const QString& TC, const QString& IdComprobante, Promocion& promocion) {
  data::DB_Dll& db = voucher::Db();
  ado::Recordset rs;
  if (!Abre(QStringLiteral("SELECT IMPORTE,FECHA FROM V_MV_CPTE WHERE TC=") + Lit(TC) +
                QStringLiteral(" AND IDCOMPROBANTE=") + Lit(IdComprobante),
            rs))
    return false;
  if (rs.Eof()) {
    db.CierraRecordset(rs);
    return false;
  }
  const vb::Currency importe = Importe(rs, "IMPORTE");
  const vb::Variant fecha = rs.Fields(QStringLiteral("FECHA")).Value();
  db.CierraRecordset(rs);
  if (!vb::IsDate(fecha)) return false;
  const QString dia = vb::Format(vb::Variant(vb::CDate(fecha)), QStringLiteral("dd/mm/yyyy"));
  // The period compares days: a promotion valid to a day holds that whole day.
  QString sql = QStringLiteral(
                    "SELECT a.id, a.condicion, a.lista_condiciones, a.solo_vigencia, a.opcion, a.cupon_proximo, "
                    "a.cupon_hasta, a.impresora, a.ruta_formulario, a.valor, b.cantidad FROM V_MA_PUNTOS a INNER JOIN "
                    "V_MA_PUNTOS_DET b ON a.ID = b.id_padre WHERE a.baja=0 AND b.desde <= ") +
                Num(vb::Variant(importe)) + QStringLiteral(" AND b.hasta >= ") + Num(vb::Variant(importe)) +
                QStringLiteral(" AND a.fh_desde <= ") + Lit(dia) + QStringLiteral(" AND a.fh_hasta >= ") + Lit(dia);
  if (!Abre(sql, rs)) return false;
  bool aplica = false;
  while (!aplica && !rs.Eof()) {
    const int opcion = static_cast<int>(util::TextoANumero(Texto(rs, "opcion")));
    const int condicion = static_cast<int>(util::TextoANumero(Texto(rs, "condicion")));
    const QString textoLista = Texto(rs, "lista_condiciones");
    // Splitting an empty text would give a list with one empty entry, which a line with a blank
    // category could match. An empty condition therefore becomes an empty list.
    const QStringList lista = textoLista.isEmpty() ? QStringList() : textoLista.split(QLatin1Char(','));
    // A promotion with solo_vigencia at 1 applies by amount and period alone, and the voucher's
    // lines are not queried. The first row that applies ends the search, so at most one promotion
    // is used per voucher.
    aplica = Importe(rs, "solo_vigencia") == vb::Currency(1) || LineaCumple(TC, IdComprobante, condicion, lista);
    if (aplica) {
      std::int32_t cantidad = static_cast<std::int32_t>(util::TextoANumero(Texto(rs, "cantidad")));
      if (opcion == 2) {
        const vb::Currency proximo = Importe(rs, "cupon_proximo"), hasta = Importe(rs, "cupon_hasta");
        // For a raffle (opcion 2) the quantity is cut to the numbers left. With cupon_proximo 95,
        // cupon_hasta 100 and 10 coupons due, 105 exceeds 100 and 5 are granted, numbered 95 to
        // 99.
        if (proximo + vb::Currency(cantidad) > hasta) cantidad = static_cast<std::int32_t>((hasta - proximo).ToDouble());
        // An exhausted raffle ends the whole search: later rows are not tried, even if another
        // promotion would apply.
        if (cantidad < 1) {
          db.CierraRecordset(rs);
          return false;
        }
      }
      promocion.cantidad = cantidad;
      promocion.formulario = Texto(rs, "ruta_formulario");
      promocion.id = static_cast<qint64>(util::TextoANumero(Texto(rs, "id")));
      promocion.opcion = opcion;
      promocion.impresora = Texto(rs, "impresora");
    }
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  return aplica;
}

// Does nothing unless the setting is exactly "SI". The promotion is looked up once, so its
// quantity is fixed before the first coupon is stored.
void ImprimeCuponesDescuento(const QString& TC, const QString& IdComprobante, bool EsPruebas) {
  if (ModGlobal::Cfg(QStringLiteral("USA_CUPONES_DESCUENTO")) != QLatin1String("SI")) return;
  Promocion p;
  if (!ObtienePromocion(TC, IdComprobante, p)) return;
  ui::Operador& op = ui::Operador::Actual();
  bool vistaPrevia = EsPruebas;
  const QString ruta = RutaFormularioCupon(p.formulario);
  // The check until it passes or the operator gives the coupons up.
  while (true) {
    QString texto;
    const Chequeo c = ChequeaImpresion(ruta, p.impresora, vistaPrevia, EsPruebas, texto);
    if (c == Chequeo::Pasa) break;
    if (c == Chequeo::FaltaFormulario) {
      if (op.MsgBox(texto + QStringLiteral("\n\nReintentar?"), ui::vbExclamation | ui::vbRetryCancel, kTituloFallo) !=
          ui::vbRetry)
        return;
      continue;
    }
    const int r = op.MsgBox(texto + QStringLiteral("\n\nSi = Reintentar\nNo = Ver el cupon en pantalla (permite elegir otra "
                                                   "impresora)\nCancelar = No imprimir el cupon"),
                            ui::vbExclamation | ui::vbYesNoCancel, kTituloFallo);
    // After "No" the loop checks again as a preview, which skips the printer and leaves only the
    // report file to pass. "Yes" repeats the full check, so a printer connected meanwhile is
    // noticed.
    if (r == ui::vbNo) vistaPrevia = true;
    else if (r != ui::vbYes) return;
  }

  util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  session::EstadoModGlobal& e = ModGlobal::Estado();
  const QString sucursal = IdComprobante.left(4);
  const QString nombre = NombreImpresora(p.impresora), puerto = PuertoImpresora(p.impresora);
  for (std::int32_t i = 1; i <= p.cantidad; ++i) {
    // The logo belongs to the promotion and not to the coupon, so it is stored once, ahead of the
    // first print.
    if (i == 1) GrabaLogoPromocion(p.id);
    // The formula narrows the report to one coupon of one user, for example {V_MA_PUNTOS.ID}=7 and
    // {AUX_MA_PUNTOS.ID_BARRA}=152 and {AUX_MA_PUNTOS.USUARIO}='ANA'.
    QString formula = QStringLiteral("{V_MA_PUNTOS.ID}=") + QString::number(p.id);
    qint64 id = 0;
    if (EsPruebas) {
      impresor.SetDestino(impresor.DestinoPantalla());
      id = RegistraCuponImpreso(p.id, sucursal, p.opcion, true);
    } else {
      id = RegistraCuponImpreso(p.id, sucursal, p.opcion, false);
      // A coupon the operator chose to view on screen is still a real one: it has been stored in
      // the real table just above and, in a raffle, has used up a number.
      if (vistaPrevia) {
        impresor.SetDestino(impresor.DestinoPantalla());
      } else {
        impresor.SetDestino(impresor.DestinoImpresora());
        impresor.SetImpresoraDispositivo(nombre);
        impresor.SetImpresoraNombre(nombre);
        impresor.SetImpresoraPuerto(puerto);
      }
    }
    formula += QStringLiteral(" and {AUX_MA_PUNTOS.ID_BARRA}=") + QString::number(id);
    // Must run after the coupon is registered, since it copies the stored code, and before the
    // print, since the formula selects the row it writes.
    CargaAuxiliarCupon(id, p.id, EsPruebas);
    // A copy is taken because replace changes the string in place, and the session's user name
    // must stay as it is.
    QString usuario = e.UsuarioActual;
    formula += QStringLiteral(" and {AUX_MA_PUNTOS.USUARIO}='") + usuario.replace(QLatin1Char('\''), QStringLiteral("''")) +
               QStringLiteral("'");
    const auto cfg = [](const char* clave) { return ModGlobal::Cfg(QString::fromLatin1(clave)); };
    const QStringList formulas{
        QStringLiteral("EMPRESA = '") + cfg("NOMBRE") + QStringLiteral("'"),
        QStringLiteral("DIRECCION = '") + cfg("CALLE") + QStringLiteral(" ") + cfg("NUMERO") + QStringLiteral(" ") +
            cfg("LOCALIDAD") + QStringLiteral("(") + cfg("CPOSTAL") + QStringLiteral(")") + QStringLiteral("'"),
        QStringLiteral("TELEFONO = '") + cfg("TELEFONO") + QStringLiteral("'")};
    // The print gives nothing back and the run goes on with the next coupon whatever happened:
    // the coupon's row, number and code are already stored.
    data::IgnoraErrores([&] { impresor.ImprimeReporte(ruta, QStringList{QString()}, formula, e.ConexionDSN, formulas); });
  }
  // One row covers the whole run, test runs included. The promotion's id travels as NumeroAsiento
  // and the quantity as Periodo: promotion 7 with 3 coupons writes 7 and 3.
  RegistraAccionCupon(TC, IdComprobante, QStringLiteral("0"), QStringLiteral("I"), QString::number(p.id),
                      QString::number(p.cantidad));
}

// Joins the three numbers as text and pads with zeros on the left to 13 digits: 12, 3 and 4567
// give "1234567" and then "0000001234567". A longer result is kept whole, so 13 is a minimum width
// and not a limit.
QString CodigoCupon(qint64 Id, qint64 Sucursal, qint64 NumeroControl) {
  const QString digitos = QString::number(Id) + QString::number(Sucursal) + QString::number(NumeroControl);
  return digitos.size() >= 13 ? digitos : QString(13 - digitos.size(), QLatin1Char('0')) + digitos;
}

// Stores one coupon and returns its id, or 0 when it could not be stored. The bar code is added in
// a second step because it contains the id, which the database assigns on insert.
qint64 RegistraCuponImpreso(qint64 IdPromocion, const QString& Sucursal, std::int32_t Opcion, bool EsPruebas) {
  data::DB_Dll& db = voucher::Db();
  session::EstadoModGlobal& e = ModGlobal::Estado();
  const QString tabla = Tabla(EsPruebas);
  const bool numerado = Opcion == 2;
  // Outside test prints the raffle number is taken by advancing the counter first, inside the
  // row's transaction: the advance locks the promotion's row until the coupon is stored.
  const bool avanza = numerado && !EsPruebas;
  const QString promo = QString::number(IdPromocion);
  // bounded gives 0 to 99999999, so the control number runs from 1 to 100000000 and is not zero.
  const qint64 control = static_cast<qint64>(QRandomGenerator::system()->bounded(100000000)) + 1;
  const qint64 sucursal = static_cast<qint64>(util::TextoANumero(Sucursal));
  bool abierta = false;
  // Every failure after BEGIN must leave through here: the rollback undoes the counter's advance
  // along with the row, and without it the promotion's row would stay locked.
  const auto falla = [&]() -> qint64 {
    if (abierta) db.EjecutaConsultaSQL(QStringLiteral("ROLLBACK TRANSACTION"));
    return 0;
  };
  // Success is judged by the connection's error list right after the statement, so no other
  // statement may come between the two.
  const auto ejecuta = [&](const QString& sql) {
    db.EjecutaConsultaSQL(sql);
    return db.gCnn.Errors().Count() == 0;
  };
  if (avanza) {
    if (!ejecuta(QStringLiteral("BEGIN TRANSACTION"))) return 0;
    abierta = true;
    if (!ejecuta(QStringLiteral("UPDATE V_MA_PUNTOS SET CUPON_PROXIMO=CUPON_PROXIMO+1 WHERE ID=") + promo)) return falla();
  }
  // Coupons outside a raffle store the SQL word null, written without quotes, as their raffle
  // number.
  QString sorteo = QStringLiteral("null");
  if (numerado) {
    // Read by its numeric key (the table lookup by text does not compare a number column).
    ado::Recordset rs;
    if (!Abre(QStringLiteral("SELECT CUPON_PROXIMO FROM V_MA_PUNTOS WHERE ID=") + promo, rs)) return falla();
    const QString proximo = rs.Eof() ? QString() : Texto(rs, "CUPON_PROXIMO");
    db.CierraRecordset(rs);
    if (proximo.isEmpty()) return falla();
    // The counter holds the next free number. A real print has already moved it, say from 41 to
    // 42, so 1 is taken off to get 41; a test print reads 41 unmoved and uses it as it is.
    sorteo = QString::number(static_cast<qint64>(util::TextoANumero(proximo)) - (avanza ? 1 : 0));
  }
  ModGlobal::ListaCamposSQL campos;
  campos.Agregar(QStringLiteral("Id_padre"), promo);
  campos.Agregar(QStringLiteral("fh_impreso"), Lit(vb::Format(vb::Variant(ModGlobal::FechaServidor()), QStringLiteral("dd/mm/yyyy"))));
  campos.Agregar(QStringLiteral("Sucursal"), QString::number(sucursal));
  campos.Agregar(QStringLiteral("numero_control"), QString::number(control));
  campos.Agregar(QStringLiteral("Caja_emision"), Lit(util::AjustaAncho(e.CajaActual, 4)));
  campos.Agregar(QStringLiteral("Numero_sorteo"), sorteo);
  QString sql = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" ");
  ModGlobal::ArmaInsertSQL(sql, campos, true);
  if (!ejecuta(sql)) return falla();
  ado::Recordset rs;
  // @@IDENTITY is the last identity value generated on this connection, so this must follow the
  // insert before any other insert runs.
  if (!Abre(QStringLiteral("SELECT @@IDENTITY as last_id from ") + tabla, rs)) return falla();
  const qint64 id = rs.Eof() ? 0 : static_cast<qint64>(util::TextoANumero(Texto(rs, "last_id")));
  db.CierraRecordset(rs);
  if (id == 0) return falla();
  if (abierta && !ejecuta(QStringLiteral("COMMIT TRANSACTION"))) return falla();
  // Runs after the commit, so the counter's row is not held locked while a message waits for the
  // operator. A failure here is only reported: the coupon exists already and its id is still
  // returned.
  if (!ejecuta(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET CODIGOBARRA=") +
               Lit(CodigoCupon(id, sucursal, control)) + QStringLiteral(" WHERE ID=") + QString::number(id))) {
    ui::Operador::Actual().MsgBox(db.gCnn.Errors().Item(0).Description(), ui::vbInformation,
                                  QStringLiteral("Error al registrar codigo de barras"));
  }
  return id;
}

void CargaAuxiliarCupon(qint64 IdCupon, qint64 IdPromocion, bool EsPruebas) {
  data::DB_Dll& db = voucher::Db();
  const QString usuario = ModGlobal::Estado().UsuarioActual;
  // The user's earlier rows go first, so the table holds just the coupon about to be printed for
  // that user. If that coupon cannot be found, the user is left with no row.
  db.EjecutaConsultaSQL(QStringLiteral("DELETE FROM AUX_MA_PUNTOS WHERE Usuario=") + Lit(usuario));
  ado::Recordset rs;
  if (!Abre(QStringLiteral("SELECT * FROM ") + Tabla(EsPruebas) + QStringLiteral(" WHERE ID=") + QString::number(IdCupon), rs))
    return;
  if (rs.Eof()) {
    db.CierraRecordset(rs);
    return;
  }
  const QString codigo = vb::Trim(Texto(rs, "codigobarra"));
  db.CierraRecordset(rs);
  db.EjecutaConsultaSQL(QStringLiteral("INSERT INTO AUX_MA_PUNTOS (usuario, id_barra, cbarra, es_pruebas, id_padre) VALUES (") +
                        Lit(usuario) + QStringLiteral(",") + QString::number(IdCupon) + QStringLiteral(",") + Lit(codigo) +
                        QStringLiteral(",") + (EsPruebas ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral(",") +
                        QString::number(IdPromocion) + QStringLiteral(" )"));
  if (db.gCnn.Errors().Count() > 0)
    ui::Operador::Actual().MsgBox(db.gCnn.Errors().Item(0).Description(), ui::vbInformation, QStringLiteral("Aviso"));
}

void GrabaLogoPromocion(qint64 IdPromocion) {
  data::DB_Dll& db = voucher::Db();
  ado::Recordset rs;
  if (!Abre(QStringLiteral("SELECT * FROM TA_LOGOS WHERE LTRIM(RTRIM(IDLOGO)) = 'LOGOEMPRESA'"), rs)) return;
  QString ruta = rs.Eof() ? QString() : vb::Trim(Texto(rs, "Ruta"));
  db.CierraRecordset(rs);
  if (ruta.isEmpty()) return;
  // A relative path is the program folder's (the images folder beside the program).
  if (!ModGlobal::ExisteArchivo(ruta)) ruta = util::ImpresorReportes::Actual().CarpetaPrograma() + ruta;
  if (!ModGlobal::ExisteArchivo(ruta)) return;
  QFile archivo(vb::ResolvePathIgnoringCase(QString(ruta).remove(QLatin1Char('"'))));
  if (!archivo.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = archivo.readAll();
  // The bytes go as a parameter of the statement; a promotion that is gone takes none. A failure
  // leaves the logo as it was and is not shown: the coupon prints without it.
  data::IgnoraErrores([&] {
    ado::Command cmd;
    cmd.SetActiveConnection(db.gCnn);
    cmd.SetCommandType(ado::adCmdText);
    cmd.SetCommandText(QStringLiteral("UPDATE V_MA_PUNTOS SET logo = ? WHERE ID = ") + QString::number(IdPromocion));
    cmd.Parameters().Append(
        cmd.CreateParameter(QStringLiteral("@logo"), ado::adLongVarBinary, ado::adParamInput, static_cast<int>(bytes.size()),
                            vb::Variant(bytes)));
    cmd.Execute();
  });
}

// A name with a slash of either kind is taken as a full path and returned unchanged. A bare name
// is completed: "cupon10" in C:/App gives "C:/App/cupon10.rpt". The extension is added without a
// check, so a bare name must be stored without it.
QString RutaFormularioCupon(const QString& Formulario) {
  const QString t = vb::Trim(Formulario);
  if (t.isEmpty()) return QString();
  if (t.contains(QLatin1Char('\\')) || t.contains(QLatin1Char('/'))) return Formulario;
  QString carpeta = util::ImpresorReportes::Actual().CarpetaPrograma();
  if (!carpeta.endsWith(QLatin1Char('\\')) && !carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
  return carpeta + t + QStringLiteral(".rpt");
}

bool ExisteImpresora(const QString& Nombre) {
  const QString nombre = vb::Trim(Nombre);
  // A blank name matches no printer, so a setting such as "|LPT1", which has a port but no name,
  // counts as unavailable.
  if (nombre.isEmpty()) return false;
  for (const util::ImpresoraInstalada& i : Instaladas())
    if (vb::Igual(vb::Trim(i.nombre), nombre)) return true;
  return false;
}

void RegistraAccionCupon(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                         const QString& TipoAccion, const QString& NumeroAsiento, const QString& Periodo) {
  session::EstadoModGlobal& e = ModGlobal::Estado();
  ModGlobal::ListaCamposSQL campos;
  campos.Agregar(QStringLiteral("TC"), Lit(util::AjustaAncho(vb::Trim(TC), 4)));
  campos.Agregar(QStringLiteral("IdComprobante"), Lit(IdComprobante));
  campos.Agregar(QStringLiteral("IdComplemento"), Num(vb::Variant(IdComplemento)));
  campos.Agregar(QStringLiteral("Tipo_accion"), Lit(TipoAccion));
  // The time comes from vb::Clock, while the coupon's own fh_impreso comes from FechaServidor, so
  // the two may differ.
  campos.Agregar(QStringLiteral("FECHAHORA"), Lit(vb::Format(vb::Variant(vb::Clock::Actual().Now()), ModGlobal::FmtFechaHora())));
  campos.Agregar(QStringLiteral("Usuario"), Lit(e.UsuarioActual));
  campos.Agregar(QStringLiteral("PC"), Lit(util::UtilSistema::NombrePC()));
  campos.Agregar(QStringLiteral("SYSTEMUSER"), Lit(e.NombreEjecutable));
  campos.Agregar(QStringLiteral("NUMEROASIENTO"), Num(vb::Variant(NumeroAsiento)));
  // Tipo_Reg marks the row as a coupon action, which tells it apart from other rows of the voucher
  // action log.
  campos.Agregar(QStringLiteral("Tipo_Reg"), Lit(QStringLiteral("CUPO")));
  campos.Agregar(QStringLiteral("Periodo"), Lit(Periodo));
  QString sql = QStringLiteral("INSERT INTO V_MV_CPTEACCIONES ");
  ModGlobal::ArmaInsertSQL(sql, campos, true);
  // Nothing is told when the row cannot be written: the coupons are printed already.
  voucher::Db().EjecutaConsultaSQL(sql);
}

}  // namespace ModPuntos
