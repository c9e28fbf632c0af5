// The save: the business-policy gates of the save: the supervisor approval of a voucher that
// breaks a policy, the credit check that opens the save, the customer's overdue vouchers, the
// block of a saved order, and the check that an electronic voucher is not registered yet.
#include <QDateTime>

#include "common/sql/Formatos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "voucher/form/servicios/ServiciosAutorizacion.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/GrabacionInterno.h"

namespace voucher {

using namespace grabacion;

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// PideAutorizacion and ClaveAutorizacion read this column only after checking that the grid has
// more than 93 columns, so a narrower grid counts as having no line to authorize.
constexpr int kColumnaCodError = 93;
// The closing line of the list spells out the figure 20 in its own text, so a change here has to
// be made there too.
constexpr int kMaximoVencidos = 20;

// Names the reason of a grid line. Any code other than "00" and "01" becomes OTROS; the
// voucher-wide reasons "02" and "03" don't pass through here, because ClaveAutorizacion gives them
// their own texts.
QString TextoMotivo(const QString& codigo) {
  if (codigo == QLatin1String("00")) return QStringLiteral("STOCK BAJO EL MINIMO");
  if (codigo == QLatin1String("01")) return QStringLiteral("MARKUP INFERIOR AL BASE");
  return QStringLiteral("OTROS");
}

}  // namespace

// True only when the query opened and returned a row, so false covers both "no such voucher" and
// "the recordset did not open".
bool MotorGrabacion::FEExisteCpte(const QString& TC, const QString& IdComprobante) {
  const QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE_ELECTRONICOS with(nolock) WHERE TC = ") + Lit(TC) +
                      QStringLiteral(" AND IdComprobante = ") + Lit(IdComprobante);
  ado::Recordset rs;
  Db().AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  const bool existe = rs.State() == ado::adStateOpen && !rs.Eof();
  Db().CierraRecordset(rs);
  return existe;
}

// Returns true when the save may go on. SqlCreditoExcedido leaves empty unless the operator
// accepted the excess, in which case it holds the audit row's INSERT, built here but not run. A
// refusal is also left in Comprobante.ErrorValidacion, which is reset at the start so that an
// earlier failure does not count against this check.
bool MotorGrabacion::FiltroCreditoExcedido(QString& SqlCreditoExcedido) {
  ui::Operador& op = ui::Operador::Actual();
  SqlCreditoExcedido.clear();
  Comprobante.ErrorValidacion = false;
  const QString tipo = FNTC().trimmed();
  if (!EsUno(tipo, {"RM", "FP", "FC"})) return true;

  // The latch of an earlier check (a header field's, or the re-validation's before the payment
  // was taken) goes: the check runs in full on the voucher as it is now paid.
  Comprobante.CreditoBloqueado = false;
  if (!Ventana.CreditoExcedido(TextoCampo(QStringLiteral("CUENTA")))) return true;

  const QString dias = vb::CStr(Db().DatosTabla(QStringLiteral("V_TA_Cpra_Vta"),
                                                Codigo4(TextoCampo(QStringLiteral("IdCond_Cpra_Vta"))),
                                                QStringLiteral("CantidadDias"), QStringLiteral("IDCOND_CPRA_VTA")));
  // The conversion fails on a blank or on text such as "30 dias", and esNumero then stays false.
  // That keeps a missing term apart from a real 0, although both end in the same branch below.
  bool esNumero = false;
  const int cantidadDias = dias.trimmed().toInt(&esNumero);

  // Only an explicit Yes builds the row; any other answer marks the validation as failed and
  // leaves the statement empty. The row is written as already authorized (Autorizado = 1) with
  // reason '02', the code ClaveAutorizacion also uses for exceeded credit.
  const auto confirma = [&] {
    const int r = op.MsgBox(QStringLiteral("Credito Excedido!!!!") + kCRLF + kCRLF +
                                QStringLiteral("El sistema le permitira continuar, generando un informe para su "
                                               "posterior auditoria...") +
                                kCRLF + kCRLF + QStringLiteral("-Desdea continuar...?"),
                            ui::vbYesNo + ui::vbQuestion, QStringLiteral("Aviso al Operador!"));
    if (r != ui::vbYes) {
      Comprobante.ErrorValidacion = true;
      return;
    }
    const QDateTime ahora = vb::Clock::Actual().Now();
    // This is the identifier the header fields give at this moment. If the turn later assigns
    // another number, CambiaNumero replaces it inside Grabacion.SqlCreditoExcedido, so the
    // identifier has to appear in the statement in its plain form.
    const QString id = ClaveCampos().Texto();
    SqlCreditoExcedido =
        QStringLiteral(" INSERT INTO MA_CLAVEPIN (FECHASOLICITUD,HORASOLICITUD,TC,IDCOMPROBANTE,MOTIVO,Mensaje_1,"
                       "Autorizado,Mensaje_2,usuario) ") +
        QStringLiteral(" VALUES(") + Lit(ahora.toString(QStringLiteral("dd/MM/yy"))) + QStringLiteral(",") +
        Lit(ahora.toString(QStringLiteral("HH:mm"))) + QStringLiteral(",") + Lit(tipo) + QStringLiteral(",") + Lit(id) +
        QStringLiteral(",'02','Credito Excedido',1,'La configuracion del sistema lo autoriza automaticamente',") +
        Lit(ModGlobal::Estado().UsuarioActual) + QStringLiteral(")");
  };

  const bool conClave = ModGlobal::Estado().PideClaveLimiteCredito;
  // The order of the branches decides the outcome. A term that is blank, not a number, 0 or 1 asks
  // for confirmation whatever the settings say. A term of 30 passes silently when the password
  // setting is on, asks when the warning-only option is on, and is refused otherwise.
  if (!esNumero || cantidadDias <= 1) {
    confirma();
  } else if (conClave) {
    // Nothing is asked or built here: with the password setting on, exceeded credit is put to the
    // supervisor by ClaveAutorizacion when Comprobante.MotivosAutorizacion holds "02".
    return true;
  } else if (Inicio.LimiteCreditoSoloAviso || Si(ModGlobal::Cfg(QStringLiteral("LimiteCreditoSoloAviso")))) {
    confirma();
  } else {
    op.MsgBox(QStringLiteral("No puede Grabar el comprobante con el Credito Excedido!"), ui::vbInformation,
              QStringLiteral("Aviso al Operador!"));
    Comprobante.ErrorValidacion = true;
  }
  return !Comprobante.ErrorValidacion;
}

// Here true means that overdue vouchers were found and shown, the opposite sense of
// FiltroCreditoExcedido, where true lets the save go on. A disabled setting, a recordset that does
// not open, an empty list and an exception all give false.
bool MotorGrabacion::FiltroCptesVencidos() {
  if (!Si(ModGlobal::Cfg(QStringLiteral("NoFacturaVencidos")))) return false;
  try {
    session::EstadoModGlobal& s = ModGlobal::Estado();
    // The order of the tests matters: the connection object is asked for only once a server is
    // configured and a connection exists.
    const bool porTPV = !ModGlobal::Cfg(QStringLiteral("TPV_SERVER")).trimmed().isEmpty() && s.HayConexionTPV() &&
                        s.ConexionTPV().gCnn.State() == ado::adStateOpen;
    const QString cuenta = TextoCampo(QStringLiteral("cuenta"));
    // The final consumer's account is exempt only when the query would go over the TPV connection;
    // on the main one it is checked like any other account.
    if (porTPV && cuenta.trimmed().compare(ModGlobal::Cfg(QStringLiteral("CuentaConsunmidorFinal")).trimmed(),
                                           Qt::CaseInsensitive) == 0) {
      return false;
    }
    // The same object quotes the values, runs the procedure and closes the recordset, so the whole
    // query stays on the connection chosen here.
    data::DB_Dll& db = porTPV ? s.ConexionTPV() : Db();
    const QString sql = QStringLiteral("exec TQ_ComprobantesVencidos ") + db.SQLValue(vb::Variant(FNTC())) +
                        QStringLiteral(",") + db.SQLValue(vb::Variant(cuenta)) + QStringLiteral(",") +
                        db.SQLValue(vb::Variant(Codigo4(TextoCampo(QStringLiteral("IDVENDEDOR"))))) + QStringLiteral(",") +
                        db.SQLValue(vb::Variant(Codigo4(TextoCampo(QStringLiteral("IDCOND_CPRA_VTA")))));
    const data::SinMensajesDb silencio(db);
    ado::Recordset rs;
    db.AbrirRecordset(sql, rs, &db.gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly);
    if (rs.State() != ado::adStateOpen) return false;
    QString lineas;
    int cuantas = 0;
    const auto texto = [&](const char* campo) { return vb::CStr(rs.Fields(QString::fromLatin1(campo)).Value()).trimmed(); };
    const auto importe = [&](const char* campo) {
      return vb::CStr(ModGlobal::FmtMoneda(vb::CStr(rs.Fields(QString::fromLatin1(campo)).Value()), vb::Variant(2), 1));
    };
    while (!rs.Eof()) {
      const QString cabeza = texto("TC") + QStringLiteral(" ") + texto("Sucursal") + QStringLiteral("-") +
                             texto("Numero") + texto("Letra") + QStringLiteral(" $ ");
      bool agregada = false;
      // Over the TPV connection each row is listed as it comes and Saldo is not read. On the main
      // one a row needs a balance above 1, so a remainder of 0.80 is neither shown nor counted.
      if (porTPV) {
        lineas += cabeza + util::AlineaDerecha(texto("Importe"), 14) + kCRLF;
        agregada = true;
      } else if (vb::CDbl(rs.Fields(QStringLiteral("Saldo")).Value()) > 1) {
        lineas += cabeza + importe("Importe") + QStringLiteral(" Saldo Cpte: ") + importe("Saldo") + kCRLF;
        agregada = true;
      }
      // The counter moves only for rows that were listed, since the increment is evaluated after
      // agregada. Skipped rows therefore use up none of the twenty places.
      if (agregada && ++cuantas >= kMaximoVencidos) {
        lineas += kCRLF + QStringLiteral("Se muestran los 20 primeros...");
        break;
      }
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    if (cuantas == 0) return false;
    ui::Operador::Actual().MsgBox(QStringLiteral("El cliente tiene los siguientes comprobantes Vencidos:") + kCRLF +
                                      lineas,
                                  ui::vbInformation, QStringLiteral("Atencion"));
    return true;
  } catch (const std::exception&) {
    // An unreachable server or a missing procedure never blocks the customer field.
    return false;
  }
}

// Looks up the order by identifier and customer account together, so the same number under another
// account does not match. Observaciones is written only when the order is blocked; otherwise the
// caller's text stays as it was.
bool MotorGrabacion::BloqueaNotaPedido(bool MuestraMensaje, QString& Observaciones) {
  const QString id = TextoCampo(QStringLiteral("sucursal")) + TextoCampo(QStringLiteral("numero")) +
                     TextoCampo(QStringLiteral("letra"));
  const QString cuenta = TextoCampo(QStringLiteral("cuenta"));
  const QString condicion = QStringLiteral(" TC='NP' AND IDCOMPROBANTE = ") + Lit(id) + QStringLiteral(" AND CUENTA = ") +
                            Lit(cuenta);
  const QString bloqueada = vb::CStr(Db().DatosTabla(QStringLiteral("V_MV_CPTE"), QStringLiteral("NP"),
                                                     QStringLiteral("Bloqueada"), QStringLiteral("TC"), vb::Variant(8),
                                                     condicion))
                                .trimmed();
  // An empty answer, as for an order that is not saved yet, counts as not blocked and never
  // reaches the boolean conversion.
  if (bloqueada.isEmpty()) return false;
  const bool bloqueado = vb::CBool(vb::Variant(bloqueada));
  if (bloqueado) {
    Observaciones = vb::CStr(Db().DatosTabla(QStringLiteral("V_MV_CPTE"), QStringLiteral("NP"),
                                             QStringLiteral("Observaciones"), QStringLiteral("TC"), vb::Variant(8),
                                             condicion));
    if (MuestraMensaje) {
      ui::Operador::Actual().MsgBox(QStringLiteral("El comprobante ha sido bloqueado porque no cumple las condiciones.") +
                                        kCRLF + QStringLiteral("Debe esperar su autorizacion.") + kCRLF + Observaciones,
                                    ui::vbInformation, QStringLiteral("Aviso al Usuario"));
    }
  }
  return bloqueado;
}

// One coded line in the grid or one voucher-wide reason is enough. DetalleAdelantable asks this
// too, and does not build the detail ahead of the turn when it is true, so a new type or reason
// here also changes which saves are built early.
bool MotorGrabacion::PideAutorizacion(const QString& TC) {
  if (!EsUno(TC, {"FC", "ND", "RM", "FP"})) return false;
  const ui::FlexGrid* grilla = MSFlexGrid2;
  bool hayLineas = false;
  if (grilla && grilla->Cols() > kColumnaCodError) {
    // Row 0 is skipped as the heading, and the loop stops at the first line with a code.
    for (int r = 1; r <= grilla->Rows() - 1 && !hayLineas; ++r) {
      hayLineas = !grilla->TextMatrix(r, kColumnaCodError).trimmed().isEmpty();
    }
  }
  return hayLineas || !Comprobante.MotivosAutorizacion.isEmpty();
}

// Returns true at once when no approval is needed; otherwise the answer is that of the
// authorization dialog, which receives one row per reason.
bool MotorGrabacion::ClaveAutorizacion(const QString& TC, const QString& SucNroLetra) {
  if (!PideAutorizacion(TC)) return true;
  ui::FlexGrid* grilla = MSFlexGrid2;
  const QString motivo = Comprobante.MotivosAutorizacion;

  std::vector<FilaAutorizacion> filas;
  // Taken once, before the rows are built, so all the rows of a request carry the same date and
  // time. The date comes from ModGlobal::FechaServidor and the time from the clock.
  const QString fechaHora = vb::CStr(vb::Variant(ModGlobal::FechaServidor())) + QStringLiteral(" ") +
                            vb::Clock::Actual().Now().time().toString(QStringLiteral("HH:mm:ss"));
  const auto agrega = [&](const QString& codigo, const QString& texto, const QString& articulo,
                          const QString& descripcion) {
    FilaAutorizacion f;
    // The key is numbered before the row is added, which gives A1, A2, A3 without gaps.
    f.Clave = QStringLiteral("A") + QString::number(filas.size() + 1);
    f.Autorizado = QStringLiteral("NO");
    f.FechaHora = fechaHora;
    f.Motivo = codigo;
    f.Mensaje = texto;
    f.TC = FNTC();
    f.IdComprobante = SucNroLetra;
    f.Articulo = articulo;
    f.Descripcion = descripcion;
    filas.push_back(f);
  };
  // A reason of exactly "03" makes a single row and leaves the line codes out. Otherwise the
  // credit row goes first and the coded lines follow: reason "02" with lines coded "00" and "01"
  // gives A1 for the credit, A2 for the stock and A3 for the markup.
  if (motivo != QLatin1String("03")) {
    if (motivo.contains(QLatin1String("02"))) agrega(QStringLiteral("02"), QStringLiteral("CREDITO EXCEDIDO"), {}, {});
    if (grilla && grilla->Cols() > kColumnaCodError) {
      for (int r = 1; r <= grilla->Rows() - 1; ++r) {
        const QString codigo = grilla->TextMatrix(r, kColumnaCodError).trimmed();
        if (codigo.isEmpty()) continue;
        agrega(codigo, TextoMotivo(codigo), grilla->TextMatrix(r, 0).trimmed(), grilla->TextMatrix(r, 1).trimmed());
      }
    }
  } else {
    // The discount reason carries no line of its own, so the article and description come from the
    // grid's current row, or stay empty without a grid.
    const int fila = grilla ? grilla->Row() : 0;
    agrega(QStringLiteral("03"), QStringLiteral("Facturacion por encima del descuento maximo permitido"),
           grilla ? grilla->TextMatrix(fila, 0) : QString(), grilla ? grilla->TextMatrix(fila, 1) : QString());
  }
  return ServiciosAutorizacion::Actual().FrmClaveAutorizacion(TC, SucNroLetra, filas);
}

}  // namespace voucher
