// The save: the save's transaction. The sentence list becomes one script that opens a
// transaction and is sent in one execution; the electronic authorisation and the rows that record
// it, the book counter, the close of the voucher's action row, the release of a cancelling credit
// note's applications and the progress-certificate mark are all inside it. A failure anywhere
// rolls all back; a COMMIT that the connection refuses is followed by a ROLLBACK, so that nothing
// of a failed save is ever left open or committed later. Log rows of a failure are written after
// the rollback, so that the rollback does not undo them. A COMMIT whose answer never came (the
// server gone with it sent) is neither: the save looks for its own header row by the mark only
// this attempt wrote, once the attempt's transaction is surely over, and tells the operator what
// it found; an attempt whose outcome cannot be found out is kept, and no later save sends
// anything until it is, so that no voucher is stored twice.

#include "common/sql/Scripts.h"
#include "data/AvisosError.h"
#include "data/TransaccionScript.h"
#include "lookup/maestros/Aplicaciones.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Clock.h"
#include "session/Acciones.h"
#include "session/Errores.h"
#include "voucher/engine/OrigenesLinea.h"
#include "voucher/engine/ast.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/form/servicios/ServiciosAsientos.h"
#include "voucher/form/servicios/ServiciosGrabacion.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/RetiroAlmacenado.h"
#include "voucher/save/GrabacionInterno.h"
#include "voucher/save/PendienteOrigenes.h"
#include "voucher/save/ScriptAgrupado.h"
#include "voucher/save/SentenciasExigidas.h"
#include "voucher/save/VersionAlmacenada.h"

namespace voucher {

using namespace grabacion;

namespace {

const QString kCR = QStringLiteral("\r");
const QString kCRLF = QStringLiteral("\r\n");
const QString kAvisoOperador = QStringLiteral("Aviso al operador");

// Sends a text on the main connection; its outcome is read from the connection's error list.
void Envia(const QString& texto) {
  QString sql = texto;
  long filas = 0;
  try {
    Db().EjecutaConsultaSQL(sql, filas);
  } catch (const std::exception&) {
    // The statement's errors are in the provider error list, which the caller reads.
  }
}

QString Ejecutable() { return ModGlobal::Estado().NombreEjecutable; }

// A row of the failed-script log. Without a connection the row goes to the error file
// (TQERR.LOG) as well, so that nothing of it is lost while the server is away.
void RegistraFallo(const QString& sql, int nativo, const QString& descripcion) {
  const ado::Connection& cnn = Db().gCnn;
  if (cnn.State() != ado::adStateOpen || cnn.TransactionLost()) {
    ModGlobal::AgregaLineaLogErrores(vb::Clock::Actual().Now().toString(QStringLiteral("dd/MM/yy HH:mm")) +
                                     QStringLiteral(" ") + Ejecutable() + QStringLiteral(" ") +
                                     QString::number(nativo) + QStringLiteral(" ") + descripcion + kCRLF + sql);
  }
  ModGlobal::RegistraErrorBase(sql, Ejecutable(), nativo, descripcion);
}

// Ends the open transaction without keeping anything of it.
void Deshace() {
  Envia(QStringLiteral("ROLLBACK TRANSACTION"));
  Db().gCnn.Errors().Clear();
}

// What became of an attempt whose COMMIT got no answer.
enum class Desenlace { Grabado, NoGrabado, Incierto };

// Whether the header row of voucher `tipo` `id` that the attempt with `marca` wrote is stored
// now. The read goes the data layer's way after a lost server: the connection re-opened
// (silently, then with the operator's question); a read that still fails leaves it unknown.
Desenlace LeeMarca(const QString& tipo, const QString& id, const QString& marca) {
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE TC = ") + Lit(Codigo4(tipo)) +
                        QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(id) +
                        QStringLiteral(" AND IDCOMPLEMENTO = 0 AND MARCA_GRABACION = ") + Lit(marca),
                    rs);
  Desenlace d = Desenlace::Incierto;
  if (rs.State() == ado::adStateOpen) d = rs.Eof() ? Desenlace::NoGrabado : Desenlace::Grabado;
  db.CierraRecordset(rs);
  return d;
}

// What became of the attempt with `marca`. A row not there yet may still come: the attempt's
// transaction can be alive on the server, its COMMIT on the way, and it then holds the voucher's
// key. A header row of that key, inserted here in a transaction that is always rolled back,
// waits for it to end: a free key means the attempt is over and stored nothing; a taken one is
// read again (the attempt's row, or another station's); a wait that does not end in the command
// time-out leaves it unknown.
Desenlace BuscaIntento(const QString& tipo, const QString& id, const QString& marca) {
  if (marca.isEmpty()) return Desenlace::Incierto;
  const Desenlace leido = LeeMarca(tipo, id, marca);
  if (leido != Desenlace::NoGrabado) return leido;
  data::TransaccionScript prueba(Db());
  const data::TransaccionScript::Resultado r =
      prueba.Inicia(QStringLiteral("BEGIN TRANSACTION ") + kCR +
                    QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES (") + Lit(Codigo4(tipo)) +
                    QStringLiteral(", ") + Lit(id) + QStringLiteral(", 0)"));
  prueba.Deshace();
  if (r.ok) return Desenlace::NoGrabado;
  if (ado::native::IsDuplicateKey(r.nativo)) {
    return LeeMarca(tipo, id, marca);
  }
  return Desenlace::Incierto;
}

// The voucher of an attempt as the operator reads it: "FC 0001-00000004A".
QString ClaveLegible(const EstadoGrabacion& g) {
  const ClaveComprobante c = ClaveComprobante::DeTexto(g.SucNroLetra);
  return g.TC.trimmed() + QStringLiteral(" ") + c.Sucursal() + QStringLiteral("-") + c.Numero() + c.Letra();
}

}  // namespace

QString MotorGrabacion::ArmaScriptTransaccion() {
  const EstadoGrabacion& g = Grabacion;
  // The cost centres' text, the sentences and the final sentence, in one buffer.
  const QString antes = g.TextoCCosto + kCR + kCR;
  const QString despues = kCR + kCR + g.SentenciaFinal;
  QString script = SentenciasDelScript(g.ListaDeSentencias, antes, despues);
  // A stored voucher being changed: its rows are deleted first, inside the same transaction.
  if (Inicio.EsModificacionRemitos || Inicio.EsModificacionFacturas) {
    SqlEliminaCpte(script);
    // Before anything of it is deleted: the stored voucher is the version the correction reloaded
    // (a companion delivery note made anew with its corrected invoice replaces none).
    if (!(Entrega.GrabandoComplementario && Cabecera.VersionAlmacenada.isEmpty())) {
      const QStringList version =
          version::Sentencias(FNTC(), ClaveCampos().Texto(), Cabecera.VersionAlmacenada, Grabacion.Exigidas);
      script = version.join(kCRLF) + kCRLF + script;
    }
  }
  if (Inicio.EsModificacionPedidos || Inicio.EsModificacionPresupuestos || Inicio.EsModificacionRecepcion) {
    if (Inicio.EsModificacionPedidos || Inicio.EsModificacionPresupuestos) SqlEliminaCpte(script);
    if (Inicio.EsModificacionRecepcion) SqlEliminaCpte(script);
    // The order, budget or reception replaces the version it reloaded, as a corrected invoice does.
    script = version::Sentencias(FNTC(), ClaveCampos().Texto(), Cabecera.VersionAlmacenada, Grabacion.Exigidas)
                 .join(kCRLF) +
             kCRLF + script;
  }
  // Each stored voucher this one takes from is the version its load read: held first (in the order
  // of their keys), found standing and not saved again since; a source whose rest the save does not
  // count again by its lines (an invoice credited) also with its applications as they were.
  const std::vector<origenes::OrigenCargado> cargados = origenes::OrigenesCargados(*this, FNTC());
  QStringList deOrigenes;
  for (auto o = cargados.crbegin(); o != cargados.crend(); ++o) {
    deOrigenes = version::SentenciasOrigen(o->tc, o->clave, o->version,
                                           !origenlinea::CuentaComoTomado(o->tc, FNTC()), Grabacion.Exigidas) +
                 deOrigenes;
  }
  if (!deOrigenes.isEmpty()) script = deOrigenes.join(kCRLF) + kCRLF + script;
  // The rows of a table go in one statement each run (the lines, their stock rows, the entry's
  // lines), so that the transaction, during which other workstations wait for the book's turn,
  // is short.
  return AgrupaInserciones(script, u"BEGIN TRANSACTION \r\r", u"\r");
}

// One run of the transaction: its steps in their order, over the values they hand on. Each step
// answers whether the save goes on; the steps that end it have already told the operator. The
// transaction itself is the guard's: it is rolled back on every way out that does not commit.
class TransaccionDeGrabacion {
 public:
  explicit TransaccionDeGrabacion(MotorGrabacion& m)
      : m_(m),
        g_(m.Grabacion),
        sv_(ServiciosGrabacion::Actual()),
        asientos_(ServiciosAsientos::Actual()),
        tipo_(m.FNTC().trimmed()) {}

  void Corre();
  // MotorGrabacion::GrabacionEnDuda: the earlier attempt in doubt, settled when it can be.
  bool IntentoEnDuda();

 private:
  // 1-4, and the sentences that belong to the same transaction: false when the save ends.
  bool AntesDelScript();
  // 5-10: the script; false when an electronic voucher's number is already registered.
  bool Script();
  // The export data of an electronic export invoice, before the transaction opens: false when
  // the operator did not give them (nothing sent).
  bool DatosExportacion();
  // 11-14: the script sent; false when it failed (rolled back).
  bool Envia(data::TransaccionScript& t);
  // 15, 24: the electronic authorisation inside the open transaction, and the rows that record it.
  bool AutorizacionElectronica(data::TransaccionScript& t);
  // 16, 23: the commit.
  bool Confirma(data::TransaccionScript& t);
  // The COMMIT went and its answer did not come: true when the attempt proves stored; otherwise
  // the attempt is kept in doubt (EnDuda) and the save refused. `texto`: the failure row's text.
  bool CommitSinRespuesta(const QString& texto, const QString& autorizacion);
  // 17-22, 25-28: the voucher is saved.
  void TrasConfirmar();
  // 30: a run-time error with the transaction open.
  void ErrorEnTransaccion(const std::exception& e, const ado::Errors& errores);

  // What became of `intento`, an attempt whose COMMIT got no answer (BuscaIntento).
  Desenlace Busca(const EstadoGrabacion& intento);
  // What the operator is told of `intento`, an attempt whose COMMIT got no answer; `agregado`
  // goes at the end.
  void AvisaDesenlace(Desenlace d, const EstadoGrabacion& intento, const QString& agregado = QString());

  // The failure road: the transaction rolled back, the failure row recorded (`veces` rows), the
  // operator told (unless `mensaje` is empty), the save refused.
  struct Fallo {
    QString texto;  // the failed text, for the failure row
    int nativo = 0;
    QString descripcion;
    int veces = 1;
    QString mensaje;
    QString titulo = kAvisoOperador;
  };
  void Falla(data::TransaccionScript& t, const Fallo& f);

  QString Clave() const { return tipo_ + QStringLiteral(" ") + g_.SucNroLetra; }

  MotorGrabacion& m_;
  EstadoGrabacion& g_;
  ServiciosGrabacion& sv_;
  ServiciosAsientos& asientos_;
  const QString tipo_;
};

void TransaccionDeGrabacion::Falla(data::TransaccionScript& t, const Fallo& f) {
  m_.Ventana.Mensaje(QString());
  t.Deshace();
  // Rolled back: the book's turn goes to the next workstation.
  guardas::TurnoNumeracion::Suelta(Db());
  g_.TransaccionAbierta = false;
  m_.Comprobante.ErrorValidacion = true;
  for (int i = 0; i < f.veces; ++i) RegistraFallo(f.texto, f.nativo, f.descripcion);
  if (!f.mensaje.isEmpty()) ModGlobal::AvisoFalloGrabacion(f.mensaje, f.nativo, f.descripcion, f.titulo);
}

bool TransaccionDeGrabacion::AntesDelScript() {
  QStringList& lista = g_.ListaDeSentencias;
  const ClaveComprobante claveSucNroLetra = ClaveComprobante::DeTexto(g_.SucNroLetra);
  const QString sucursal = claveSucNroLetra.Sucursal(), numero = claveSucNroLetra.Numero(), letra = claveSucNroLetra.Letra();
  // 1. Cost centres.
  if (asientos_.HayCuentasCC(lista)) {
    m_.Ventana.Mensaje(QString());
    const QString texto = asientos_.SCriptCCosto(true, QString());
    if (texto.trimmed().compare(QLatin1String("CANCELADO"), Qt::CaseInsensitive) == 0) {
      m_.SalidaErrorGrabacion(QStringLiteral("Grabacion Cancelada por el Usuario"));
      return false;
    }
    g_.TextoCCosto = texto;
  }
  // 2. The closed-reconciliation guard (it told the operator).
  if (!asientos_.ValidaCuentasConc(lista, true, false, 0)) {
    m_.Comprobante.ErrorValidacion = true;
    return false;
  }
  // 3. A proforma into an invoice; 4. the customer's balance.
  if (Es(g_.AP_TC, "FP") && Es(tipo_, "FC")) m_.GeneraScriptFP(lista, g_.AP_TC, g_.AP_SucNroLetra, tipo_, g_.SucNroLetra);
  // The balance goes by the voucher's own type: a sale paid at once has its save's type set to
  // its receipt's by now, whose sign is not the voucher's.
  if (g_.GeneraAsientoVentas) m_.ActualizaAcumulador(lista, tipo_);

  // What the commit used to be followed by, now sentences of the same transaction.
  // 20. The book counter (it only rises).
  {
    QString letraLibro = letra;
    QString sql;
    ast::GrabaUltimoNroComprobante(tipo_, QStringLiteral("VENTAS"), sucursal,
                                   QString::number(numero.toLongLong() + 1), letraLibro, true, sql, false);
    AgregaSentencia(lista, sql);
  }
  // 22. The release of the applications of a cancelling credit note (the question is asked now).
  // (A stored note corrected that freed them and still cancels the whole voucher keeps its release.)
  if (EsUno(tipo_, {"NC", "NCFP"}) && m_.Inicio.IdViaje.trimmed().isEmpty() &&
      !(g_.Modificando && retiro::SigueLiberando(tipo_, g_.SucNroLetra, m_.Totales().mTotal))) {
    for (const QString& s : ModGlobal::PreparaLiberaAplicacionesNC(g_.AP_TC, g_.AP_SucNroLetra, m_.Totales().mTotal,
                                                                   g_.SucNroLetra, tipo_)) {
      AgregaSentencia(lista, s);
    }
  }
  // 22. The close of the voucher's pending action row.
  {
    const QString cierre = ModGlobal::SentenciaCierraAccionPendiente();
    if (!cierre.isEmpty()) AgregaSentencia(lista, cierre);
  }
  // 28. The progress-certificate mark of the delivery-note stock row.
  {
    const QString certificado = m_.Comprobante.CertificadoAvance.trimmed();
    if (!certificado.isEmpty()) {
      AgregaSentencia(lista, QStringLiteral("UPDATE V_MV_STOCK SET CONTROLADOPOR = ") + Lit(certificado) +
                                 QStringLiteral(" WHERE TC = ") + Lit(certificado.mid(0, 2)) +
                                 QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(ClaveComprobante::DeTexto(certificado.mid(2)).Texto()) +
                                 QStringLiteral(" AND IDCOMPLEMENTO = ") +
                                 QString::number(certificado.right(4).toLongLong()));
    }
  }
  // 29. A prepared order all of whose lines are invoiced is closed.
  if (m_.Inicio.FacturaNPPreparadas) m_.VerificaFinNPPreparada(lista, g_.AP_TC, tipo_, g_.AP_SucNroLetra);
  sv_.Punto(kPuntoSentencias, lista);
  return true;
}

bool TransaccionDeGrabacion::Script() {
  // 5-9. The numbering guard's rows first, then the holds of the sources, then the script.
  origenes::BloqueaOrigenes(m_, tipo_, g_.ListaDeSentencias);
  m_.AgregaGuardasNumeracion(g_.ListaDeSentencias);
  g_.ScriptTransaccion = m_.ArmaScriptTransaccion();
  // 10. An electronic voucher whose number is already registered is never sent.
  if (m_.Comprobante.EsComprobanteElectronico && m_.FEExisteCpte(m_.FNTC(), g_.SucNroLetra)) {
    // This workstation asked the authority for that number and does not know the outcome (or
    // knows it authorised it): the voucher is not moved to another number, which would have the
    // same sale authorised twice.
    QString aviso;
    if (m_.Ventana.PedidoFEPendiente(g_.SucNroLetra, aviso)) {
      ui::Operador::Actual().MsgBox(aviso, ui::vbCritical, QStringLiteral("Factura Electronica"));
      m_.Comprobante.ErrorValidacion = true;
      m_.FinGrabacion();
      return false;
    }
    g_.ColisionNumeracion = true;
    m_.Comprobante.ErrorValidacion = true;
    m_.FinGrabacion();
    return false;
  }
  return true;
}

bool TransaccionDeGrabacion::DatosExportacion() {
  if (!m_.Inicio.ModoFacturaElectronica && !m_.Comprobante.EsComprobanteElectronico) return true;
  if (m_.Ventana.PideDatosExportacion()) return true;
  m_.Comprobante.ErrorValidacion = true;
  m_.FinGrabacion();
  return false;
}

bool TransaccionDeGrabacion::Envia(data::TransaccionScript& t) {
  // 11. The script, in one execution. (What the save read in the book's turn ends here.)
  guardas::TurnoNumeracion::FinLecturas(Db());
  g_.SqleFC.clear();
  sv_.Punto(kPuntoAntesScript, g_.ListaDeSentencias);
  g_.TransaccionAbierta = true;
  g_.CopiaEnviada = g_.ScriptTransaccion;
  // (What the release of a stored credit note freed, before the script gives it back.)
  const std::vector<ModGlobal::OrigenAplicado> liberados =
      g_.Modificando && EsUno(tipo_, {"NC", "NCFP"}) && !retiro::SigueLiberando(tipo_, g_.SucNroLetra, m_.Totales().mTotal)
          ? retiro::OrigenesLiberadosPor(tipo_, g_.SucNroLetra)
          : std::vector<ModGlobal::OrigenAplicado>{};
  const data::TransaccionScript::Resultado r = t.Inicia(g_.ScriptTransaccion);
  // 12. Its failure: a taken number is a collision the caller renumbers.
  if (!r.ok) {
    g_.ErrorNativo = r.nativo;
    g_.DescripcionError = r.descripcion;
    g_.ColisionNumeracion = g_.ErrorNativo == ado::native::kDuplicateKey;
    g_.ColisionGuarda = g_.ColisionNumeracion && guardas::EsColisionDeGuarda(g_.DescripcionError);
    if (Ejecutable().startsWith(QLatin1String("FS"), Qt::CaseInsensitive) &&
        EsUno(tipo_, {"NC", "FC", "ND", "TK", "TKFC"})) {
      g_.ColisionNumeracion = false;
    }
  }
  // 13. The base type from here on.
  g_.TC = tipo_;
  if (r.ok) {
    // The write-backs to the voucher's sources found their rows still pending, and the sources
    // still had what the lines take, or another workstation took them meanwhile: then nothing
    // of the voucher is kept.
    QString tomada = ExigenciaIncumplida(g_.Exigidas, Db().gCnn.StatementResults());
    // The corrected voucher changed since it was reloaded: told what changed, read once this
    // script's rows are undone, as the others left it.
    if (version::EsCambio(tomada)) {
      t.Deshace();
      tomada = version::Cambio(tipo_, g_.SucNroLetra, m_.Cabecera.VersionAlmacenada);
    }
    // A source changed since it was loaded: told what changed, read as the others left it.
    QString tcOrigen, claveOrigen;
    bool conAplicaciones = false;
    if (version::EsCambioOrigen(tomada, tcOrigen, claveOrigen, conAplicaciones)) {
      t.Deshace();
      tomada = version::CambioOrigen(tcOrigen, claveOrigen,
                                     m_.Cabecera.VersionesCargadas.value(tcOrigen + QLatin1Char('|') + claveOrigen),
                                     conAplicaciones);
    }
    if (tomada.isEmpty()) tomada = origenes::TomaDeMasEnOrigenes(m_, tipo_);
    // A correction leaves the credit notes applied to the voucher within what it holds.
    if (tomada.isEmpty() && g_.Modificando) tomada = retiro::AcreditadoDeMas(tipo_, g_.SucNroLetra);
    // Nor a source its stored release freed and another voucher took again.
    if (tomada.isEmpty()) tomada = retiro::LiberadoTomadoDeNuevo(liberados);
    if (tomada.isEmpty()) return true;
    g_.ScriptTransaccion = QStringLiteral("ROLLBACK TRANSACTION");
    Falla(t, {g_.CopiaEnviada, 0, QString(), 1, tomada});
    return false;
  }

  // 14. The rollback road.
  g_.ScriptTransaccion = QStringLiteral("ROLLBACK TRANSACTION");
  Fallo f{g_.CopiaEnviada, g_.ErrorNativo, g_.DescripcionError, 2, QString()};
  if (!g_.ColisionNumeracion) {
    f.mensaje = QString::number(g_.ErrorNativo) + QStringLiteral(" ") + g_.DescripcionError;
    // The server went away during the script: it is not sent again; the voucher stays on screen
    // for the next save.
    if (g_.ErrorNativo == ado::native::kServerGone) {
      f.mensaje = QStringLiteral("Se perdio la conexion con el servidor: no se guardo nada del comprobante.") + kCRLF +
                  f.mensaje;
    }
  }
  Falla(t, f);
  return false;
}

bool TransaccionDeGrabacion::AutorizacionElectronica(data::TransaccionScript& t) {
  if (!m_.Inicio.ModoFacturaElectronica && !m_.Comprobante.EsComprobanteElectronico) return true;
  // 15. The authorisation, with the transaction open.
  m_.Ventana.PreparaFCElectronica(g_.SqleFC, g_.MensajeFE);
  if (g_.SqleFC.trimmed().isEmpty()) {
    // 24. The electronic failure road. The authority's refusal is in the progress window, left
    // open with the reason; a voucher that is not electronic was not sent, and is told so.
    const bool noEnviado = g_.MensajeFE.trimmed().isEmpty();
    if (noEnviado) g_.MensajeFE = QStringLiteral("El comprobante no es electronico: no se pidio su autorizacion a ARCA.");
    g_.ScriptTransaccion = QStringLiteral("ROLLBACK TRANSACTION");
    Falla(t, {QStringLiteral("ROLLBACK TRANSACTION"), 0, g_.MensajeFE, 1, QString()});
    if (g_.MensajeFE.left(22).compare(QLatin1String("ERROR EN LA NUMERACION"), Qt::CaseInsensitive) == 0) {
      g_.ColisionNumeracion = true;
      m_.Ventana.CorrigeDuplicado();
      return false;
    }
    ModGlobal::InsertaAccionCpte(tipo_, g_.SucNroLetra, QStringLiteral("0"), true, false, false,
                                 QStringLiteral("ERROR: ") + g_.MensajeFE, m_.TextoCampo(QStringLiteral("CUENTA")), true);
    if (ModGlobal::Estado().pAUTOCptes) {
      m_.FinGrabacion();
    } else if (noEnviado) {
      ui::Operador::Actual().MsgBox(g_.MensajeFE, ui::vbCritical, QStringLiteral("Factura Electronica"));
    }
    return false;
  }
  // The rows that record the authorisation go with the voucher.
  const data::TransaccionScript::Resultado r = t.Envia(g_.SqleFC);
  if (r.ok) return true;
  g_.ErrorNativo = r.nativo;
  g_.DescripcionError = r.descripcion;
  Falla(t, {Clave() + kCRLF + g_.SqleFC, g_.ErrorNativo, g_.DescripcionError, 1,
            g_.DescripcionError + kCRLF + kCRLF + QStringLiteral("Autorizacion obtenida para ") + Clave() + kCRLF +
                g_.SqleFC});
  return false;
}

bool TransaccionDeGrabacion::Confirma(data::TransaccionScript& t) {
  // 16. The commit.
  sv_.Punto(kPuntoAntesCommit, g_.ListaDeSentencias);
  m_.Ventana.Mensaje(QString());
  g_.ScriptTransaccion = QStringLiteral("COMMIT TRANSACTION");
  // A server that went away earlier in the transaction undid it: its COMMIT is not sent.
  const bool perdidaAntes = Db().gCnn.TransactionLost();
  // The book's turn goes back with the commit, in the same message.
  guardas::TurnoNumeracion::ConElCommit(Db());
  const data::TransaccionScript::Resultado r = t.Confirma();
  g_.TransaccionAbierta = false;
  if (r.ok) return true;
  g_.ErrorNativo = r.nativo;
  g_.DescripcionError = r.descripcion;
  const bool autorizado = !g_.SqleFC.trimmed().isEmpty();
  const QString autorizacion =
      autorizado ? QStringLiteral("Autorizacion obtenida para ") + Clave() + kCRLF + g_.SqleFC : QString();
  const QString texto = autorizado ? QStringLiteral("COMMIT TRANSACTION") + kCRLF + autorizacion
                                   : QStringLiteral("COMMIT TRANSACTION");
  // The server went away with the COMMIT sent: it may have committed it before. That is not a
  // refused commit; the save finds out which it was.
  if (!perdidaAntes && r.nativo == ado::native::kServerGone) return CommitSinRespuesta(texto, autorizacion);
  // 23. The connection refused the commit: nothing of the voucher is kept, and the transaction
  // is ended (by the guard) so that no later commit can keep part of it.
  QString descripcion = g_.DescripcionError;
  if (autorizado) descripcion += kCRLF + kCRLF + autorizacion;
  Falla(t, {texto, g_.ErrorNativo, g_.DescripcionError, 1, descripcion});
  ui::Operador::Actual().MsgBox(QStringLiteral("Transaccion Abortada... ") + kCRLF +
                                    QStringLiteral("Comuniquese con su departamento de sistemas"),
                                ui::vbCritical, kAvisoOperador);
  return false;
}

bool TransaccionDeGrabacion::CommitSinRespuesta(const QString& texto, const QString& autorizacion) {
  // Only this attempt wrote its mark: its header row under the voucher's key with that mark is
  // the voucher committed; the voucher's number alone is not (another station may hold it).
  const Desenlace d = Busca(g_);
  // The failure row says first what became of the voucher.
  RegistraFallo(texto, g_.ErrorNativo,
                ClaveLegible(g_) +
                    (d == Desenlace::Grabado     ? QStringLiteral(" grabado (comprobado al reconectar): ")
                     : d == Desenlace::NoGrabado ? QStringLiteral(" no grabado (comprobado al reconectar): ")
                                                 : QStringLiteral(" sin comprobar si se grabo: ")) +
                    g_.DescripcionError);
  ModGlobal::AnotaFalloGrabacion(data::AvisoErrorBase(0, g_.ErrorNativo, Db().BaseEnArchivo()).ocurrido, g_.ErrorNativo,
                                 g_.DescripcionError);
  if (d != Desenlace::Grabado) m_.Comprobante.ErrorValidacion = true;
  if (d == Desenlace::Incierto) {
    // Kept until its outcome is known: the next save looks for it before it sends anything.
    auto intento = std::make_shared<EstadoGrabacion>(g_);
    intento->EnDuda.reset();
    g_.EnDuda = std::move(intento);
  }
  AvisaDesenlace(d, g_, d == Desenlace::Grabado || autorizacion.isEmpty() ? QString() : kCRLF + kCRLF + autorizacion);
  return d == Desenlace::Grabado;
}

Desenlace TransaccionDeGrabacion::Busca(const EstadoGrabacion& intento) {
  // The look may wait for the attempt's transaction to end: the status line says why.
  m_.Ventana.Mensaje(QStringLiteral("Comprobando si el comprobante ") + ClaveLegible(intento) +
                     QStringLiteral(" quedo grabado..."));
  const Desenlace d = BuscaIntento(intento.TC, intento.SucNroLetra, intento.Marca);
  m_.Ventana.Mensaje(QString());
  return d;
}

void TransaccionDeGrabacion::AvisaDesenlace(Desenlace d, const EstadoGrabacion& intento, const QString& agregado) {
  // What failed, in the words the operator reads for any failure of this database: on a company
  // file it is the file that could not be read or written, not a server.
  const bool enArchivo = Db().BaseEnArchivo();
  const QString fallo = enArchivo ? data::AvisoErrorBase(0, ado::native::kServerGone, true).ocurrido
                                  : QStringLiteral("Se perdio la conexion con el servidor");
  QString texto = fallo + QStringLiteral(" mientras se confirmaba la grabacion del comprobante ") + ClaveLegible(intento) +
                  QStringLiteral(".") + kCRLF + kCRLF;
  const QString comprobado = enArchivo ? QStringLiteral("Al volver a abrir la base de datos se comprobo que el comprobante ")
                                       : QStringLiteral("Al reconectar se comprobo que el comprobante ");
  int estilo = ui::vbCritical;
  switch (d) {
    case Desenlace::Grabado:
      texto += comprobado + QStringLiteral("QUEDO GRABADO.");
      estilo = ui::vbInformation;
      break;
    case Desenlace::NoGrabado:
      texto += comprobado + QStringLiteral("NO SE GRABO: no se guardo nada del comprobante.") + kCRLF +
               QStringLiteral("El comprobante sigue en pantalla para grabarlo de nuevo con F2.");
      estilo = ui::vbExclamation;
      break;
    case Desenlace::Incierto:
      texto += QStringLiteral("No se pudo comprobar todavia si el comprobante quedo grabado: no se envio nada mas.") +
               kCRLF + QStringLiteral("Al grabarlo de nuevo con F2 el sistema lo comprueba primero: no se grabara dos veces.");
      break;
  }
  ui::Operador::Actual().MsgBox(texto + agregado, estilo, kAvisoOperador);
}

bool TransaccionDeGrabacion::IntentoEnDuda() {
  if (!g_.EnDuda) return false;
  const std::shared_ptr<const EstadoGrabacion> intento = g_.EnDuda;
  const Desenlace d = Busca(*intento);
  // Still unknown: nothing is sent that could store the voucher twice.
  if (d == Desenlace::Incierto) {
    m_.Comprobante.ErrorValidacion = true;
    AvisaDesenlace(d, *intento);
    return true;
  }
  // Over without storing anything: this save goes on as any other.
  if (d == Desenlace::NoGrabado) {
    g_.EnDuda.reset();
    return false;
  }
  // Stored. When the voucher on screen is that one, the save goes on as that attempt's commit,
  // with its state; another voucher on screen is not saved now, so that the operator, told which
  // one is stored, decides.
  const bool esEste = g_.EnDudaDe(tipo_, m_.ClaveCampos().Texto());
  g_.EnDuda.reset();
  if (!esEste) {
    m_.Comprobante.ErrorValidacion = true;
    AvisaDesenlace(d, *intento,
                   kCRLF + QStringLiteral("El comprobante en pantalla no se grabo: puede grabarlo con F2."));
    return true;
  }
  g_ = *intento;
  m_.Comprobante.ErrorValidacion = false;
  AvisaDesenlace(d, *intento);
  TrasConfirmar();
  return true;
}

void TransaccionDeGrabacion::ErrorEnTransaccion(const std::exception& e, const ado::Errors& errores) {
  // 30. The guard has rolled the transaction back, keeping the error list for this check.
  g_.ColisionNumeracion = false;
  const bool duplicado = errores.Count() > 0 && errores.Item(0).NativeError() == ado::native::kDuplicateKey;
  const QString descripcion = data::ErrorCapturado::De(e).descripcion;
  Db().gCnn.Errors().Clear();
  guardas::TurnoNumeracion::Suelta(Db());
  g_.TransaccionAbierta = false;
  m_.Comprobante.ErrorValidacion = true;
  ui::Operador& op = ui::Operador::Actual();
  if (duplicado) {
    const int r = op.MsgBox(QStringLiteral("desea que el sistema Cambie Automaticamente el Numero "),
                            ui::vbYesNo + ui::vbQuestion, QStringLiteral("Aviso al Operador"));
    g_.ColisionNumeracion = r == ui::vbYes;
  } else {
    op.MsgBox(descripcion, ui::vbCritical, QStringLiteral("Grabacion abortada"));
  }
}

void TransaccionDeGrabacion::TrasConfirmar() {
  // Committed: the book's turn goes to the next workstation before the steps that follow.
  guardas::TurnoNumeracion::Suelta(Db());
  // A committed attempt settles any earlier one of the voucher left in doubt.
  g_.EnDuda.reset();
  // 17. The tax authority's dollar rate accepted for this voucher is not the next one's.
  m_.Comando.CotizacionARCA = vb::Currency();
  m_.Comando.FechaCotizacionARCA.clear();
  // What was asked of the tax authority for it is settled.
  if (!g_.SqleFC.trimmed().isEmpty()) m_.Ventana.AutorizacionGrabada();
  // 19. The voucher is saved; 22. the pending action row went with the script.
  g_.IdComprobanteGrabado = g_.SucNroLetra;
  ModGlobal::RegistraAccionCpte(g_.AccionTC, g_.AccionIdComprobante, QString(), false, true);
  sv_.Punto(kPuntoTrasCommit, g_.ListaDeSentencias);
  try {
    // 21. An order is replayed on the point-of-sale server.
    if (Es(tipo_, "NP")) {
      QString copia = g_.CopiaEnviada;
      m_.GrabaEnServerRemoto(copia);
    }
    // 25. The key as the header holds it now; 26-28 the steps after the commit.
    g_.SucNroLetra = (m_.TextoCampo(QStringLiteral("SUCURSAL")).trimmed() +
                      m_.TextoCampo(QStringLiteral("NUMERO")).trimmed() + m_.TextoCampo(QStringLiteral("LETRA")).trimmed());
    m_.PasosTrasGrabacion();
    m_.Ventana.ImpresionTrasGrabacion();
  } catch (const std::exception& e) {
    // The voucher is committed: a failure of a later step is shown and the save stays done.
    Db().TratamientoErrores(data::ErrorCapturado::De(e).Lib(), 0, QStringLiteral("ACTUALIZAR DATOS"));
  }
  m_.FinGrabacion();
}

void TransaccionDeGrabacion::Corre() {
  try {
    if (!AntesDelScript() || !Script() || !DatosExportacion()) return;
  } catch (const std::exception& e) {
    // 31. No transaction is open yet.
    const data::ErrorCapturado error = data::ErrorCapturado::De(e);
    Db().TratamientoErrores(error.Lib(), 23, QStringLiteral("ACTUALIZAR DATOS"));
    m_.Comprobante.ErrorValidacion = true;
    return;
  }
  std::vector<ado::Error> errores;
  try {
    data::TransaccionScript t(Db());
    try {
      if (!Envia(t) || !AutorizacionElectronica(t) || !Confirma(t)) return;
    } catch (const std::exception&) {
      // The list as the failure left it: the guard's rollback below keeps it, but it is read here.
      errores.assign(Db().gCnn.Errors().begin(), Db().gCnn.Errors().end());
      throw;
    }
  } catch (const std::exception& e) {
    if (!g_.TransaccionAbierta) throw;
    ado::Errors lista;
    lista.Replace(errores);
    ErrorEnTransaccion(e, lista);
    return;
  }
  TrasConfirmar();
}

void MotorGrabacion::TransaccionGrabacion() { TransaccionDeGrabacion(*this).Corre(); }

bool MotorGrabacion::GrabacionEnDuda() { return Grabacion.EnDuda && TransaccionDeGrabacion(*this).IntentoEnDuda(); }

void MotorGrabacion::FinGrabacion() {
  EstadoGrabacion& g = Grabacion;
  Ventana.Mensaje(QString());
  g.ListaDeSentencias.clear();
  g.Exigidas.clear();
  g.ScriptTransaccion.clear();
  AP_IdComplemento.clear();
  gCmnCpte().ReemplazaComprobante(QString(), QString());
  // Nothing of a save is left open: a transaction still open here is undone, never committed.
  if (Db().gCnn.State() == ado::adStateOpen && Db().gCnn.TransactionDepth() > 0) Deshace();
  guardas::TurnoNumeracion::Suelta(Db());
  g.TransaccionAbierta = false;
}

}  // namespace voucher
