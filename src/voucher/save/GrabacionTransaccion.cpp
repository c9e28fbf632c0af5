// The save: the save's transaction. The sentence list becomes one script that opens a
// transaction and is sent in one execution; the electronic authorisation and the rows that record
// it, the book counter, the close of the voucher's action row, the release of a cancelling credit
// note's applications and the progress-certificate mark are all inside it. A failure anywhere
// rolls all back; a COMMIT that the connection refuses is followed by a ROLLBACK, so that nothing
// of a failed save is ever left open or committed later. Log rows of a failure are written after
// the rollback, so that the rollback does not undo them.

#include "common/sql/Scripts.h"
#include "lookup/maestros/Aplicaciones.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Clock.h"
#include "session/Acciones.h"
#include "session/Errores.h"
#include "voucher/engine/ast.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/form/ServiciosGrabacion.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/GrabacionInterno.h"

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

}  // namespace

QString MotorGrabacion::ArmaScriptTransaccion() {
  const EstadoGrabacion& g = Grabacion;
  QString script;
  for (const QString& sentencia : g.ListaDeSentencias) script += kCR + sentencia;
  script += kCR + kCR + g.SentenciaFinal;
  script = g.TextoCCosto + kCR + kCR + script;
  // A stored voucher being changed: its rows are deleted first, inside the same transaction.
  if (Inicio.EsModificacionRemitos || Inicio.EsModificacionFacturas) SqlEliminaCpte(script);
  if (Inicio.EsModificacionPedidos || Inicio.EsModificacionPresupuestos) SqlEliminaCpte(script);
  if (Inicio.EsModificacionRecepcion) SqlEliminaCpte(script);
  return QStringLiteral("BEGIN TRANSACTION ") + kCR + kCR + script + kCR;
}

void MotorGrabacion::TransaccionGrabacion() {
  EstadoGrabacion& g = Grabacion;
  ui::Operador& op = ui::Operador::Actual();
  ServiciosGrabacion& sv = ServiciosGrabacion::Actual();
  data::DB_Dll& db = Db();
  QStringList& lista = g.ListaDeSentencias;
  const auto limpiaEstado = [&] {
    Ventana.Mensaje(QString());
  };
  const QString tipo = FNTC().trimmed();
  const QString sucursal = g.SucNroLetra.mid(0, 4), numero = g.SucNroLetra.mid(4, 8), letra = g.SucNroLetra.mid(12, 1);

  try {
    // ---- before the script
    if (sv.HayCuentasCC(lista)) {
      limpiaEstado();
      const QString texto = sv.SCriptCCosto(true, QString());
      if (texto.trimmed().compare(QLatin1String("CANCELADO"), Qt::CaseInsensitive) == 0) {
        SalidaErrorGrabacion(QStringLiteral("Grabacion Cancelada por el Usuario"));
        return;
      }
      g.TextoCCosto = texto;
    }
    if (!sv.ValidaCuentasConc(lista, true, false, 0)) {
      Comprobante.ErrorValidacion = true;
      return;
    }
    if (Es(g.AP_TC, "FP") && Es(tipo, "FC")) GeneraScriptFP(lista, g.AP_TC, g.AP_SucNroLetra, tipo, g.SucNroLetra);
    if (g.GeneraAsientoVentas) ActualizaAcumulador(lista, g.TC);

    // ---- what the commit used to be followed by, now sentences of the same transaction
    // The book counter (it only rises).
    {
      QString letraLibro = letra;
      QString sql;
      ast::GrabaUltimoNroComprobante(tipo, QStringLiteral("VENTAS"), sucursal,
                                     QString::number(numero.toLongLong() + 1), letraLibro, true, sql, false);
      AgregaSentencia(lista, sql);
    }
    // The release of the applications of a cancelling credit note (the question is asked now).
    if (EsUno(tipo, {"NC", "NCFP"}) && Inicio.IdViaje.trimmed().isEmpty()) {
      for (const QString& s : ModGlobal::PreparaLiberaAplicacionesNC(g.AP_TC, g.AP_SucNroLetra, Totales().mTotal,
                                                                     g.SucNroLetra, tipo)) {
        AgregaSentencia(lista, s);
      }
    }
    // The close of the voucher's pending action row.
    {
      const session::AccionCpte& p = ModGlobal::Estado().AccionPendiente;
      if (!p.FechaHora.isEmpty() && ModGlobal::Estado().gProcesoLote.trimmed().isEmpty()) {
        AgregaSentencia(lista, QStringLiteral("DELETE FROM V_MV_CPTEACCIONES WHERE tc = ") + Lit(Codigo4(p.TC)) +
                                   QStringLiteral(" AND Idcomprobante = ") + Lit(p.IdComprobante) +
                                   QStringLiteral(" AND Tipo_accion = 'IN' AND FECHAHORA = ") + Lit(p.FechaHora));
      }
    }
    // The progress-certificate mark of the delivery-note stock row.
    {
      const QString certificado = Comprobante.CertificadoAvance.trimmed();
      if (!certificado.isEmpty()) {
        AgregaSentencia(lista, QStringLiteral("UPDATE V_MV_STOCK SET CONTROLADOPOR = ") + Lit(certificado) +
                                   QStringLiteral(" WHERE TC = ") + Lit(certificado.mid(0, 2)) +
                                   QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(certificado.mid(2, 13)) +
                                   QStringLiteral(" AND IDCOMPLEMENTO = ") +
                                   QString::number(certificado.right(4).toLongLong()));
      }
    }
    // A prepared order all of whose lines are invoiced is closed.
    if (Inicio.FacturaNPPreparadas) VerificaFinNPPreparada(lista, g.AP_TC, tipo, g.AP_SucNroLetra);
    sv.Punto(kPuntoSentencias, lista);

    // ---- the script
    AgregaGuardasNumeracion(lista);
    g.ScriptTransaccion = ArmaScriptTransaccion();

    // An electronic voucher whose number is already registered is never sent.
    if (Comprobante.EsComprobanteElectronico && FEExisteCpte(FNTC(), g.SucNroLetra)) {
      g.ColisionNumeracion = true;
      Comprobante.ErrorValidacion = true;
      FinGrabacion();
      return;
    }
  } catch (const std::exception& e) {
    const data::ErrorCapturado error = data::ErrorCapturado::De(e);
    db.TratamientoErrores(error.Lib(), 23, QStringLiteral("ACTUALIZAR DATOS"));
    Comprobante.ErrorValidacion = true;
    return;
  }

  // ---- run and analysis
  const int profundidadInicial = db.gCnn.TransactionDepth();
  QString textoFallido;
  try {
    g.SqleFC.clear();
    sv.Punto(kPuntoAntesScript, lista);
    g.TransaccionAbierta = true;
    g.CopiaEnviada = g.ScriptTransaccion;
    Envia(g.ScriptTransaccion);
    ado::Errors& errores = db.gCnn.Errors();
    if (errores.Count() > 0) {
      textoFallido = g.ScriptTransaccion;
      g.ErrorNativo = errores.Item(0).NativeError();
      g.DescripcionError = errores.Item(0).Description();
      g.ColisionNumeracion = g.ErrorNativo == ado::native::kDuplicateKey;
      g.ColisionGuarda = g.ColisionNumeracion && guardas::EsColisionDeGuarda(g.DescripcionError);
      if (Ejecutable().startsWith(QLatin1String("FS"), Qt::CaseInsensitive) &&
          EsUno(tipo, {"FC", "ND", "NC", "TK", "TKFC"})) {
        g.ColisionNumeracion = false;
      }
      Comprobante.ErrorValidacion = true;
      errores.Clear();
    }
    g.TC = tipo;

    // ---- rollback road
    if (Comprobante.ErrorValidacion) {
      limpiaEstado();
      g.ScriptTransaccion = QStringLiteral("ROLLBACK TRANSACTION");
      Deshace();
      g.TransaccionAbierta = false;
      RegistraFallo(textoFallido, g.ErrorNativo, g.DescripcionError);
      RegistraFallo(textoFallido, g.ErrorNativo, g.DescripcionError);
      if (!g.ColisionNumeracion) {
        QString texto = QString::number(g.ErrorNativo) + QStringLiteral(" ") + g.DescripcionError;
        // The server went away during the script: it is not sent again; the voucher stays on
        // screen for the next save.
        if (g.ErrorNativo == ado::native::kServerGone) {
          texto = QStringLiteral("Se perdio la conexion con el servidor: no se guardo nada del comprobante.") + kCRLF +
                  texto;
        }
        op.MsgBox(texto, ui::vbCritical, kAvisoOperador);
      }
      return;
    }

    // ---- the electronic authorisation, inside the open transaction
    if (Inicio.ModoFacturaElectronica || Comprobante.EsComprobanteElectronico) {
      sv.PreparaFCElectronica(tipo, g.SucNroLetra, g.TcAsociadoMiPyme, g.CpteAsociadoMiPyme, g.SqleFC, g.MensajeFE);
      if (g.SqleFC.trimmed().isEmpty()) {
        limpiaEstado();
        g.ScriptTransaccion = QStringLiteral("ROLLBACK TRANSACTION");
        Deshace();
        Comprobante.ErrorValidacion = true;
        g.TransaccionAbierta = false;
        RegistraFallo(QStringLiteral("ROLLBACK TRANSACTION"), 0, g.MensajeFE);
        if (g.MensajeFE.left(22).compare(QLatin1String("ERROR EN LA NUMERACION"), Qt::CaseInsensitive) == 0) {
          g.ColisionNumeracion = true;
          sv.CorrigeDuplicado(tipo, g.SucNroLetra);
          return;
        }
        ModGlobal::InsertaAccionCpte(tipo, g.SucNroLetra, QStringLiteral("0"), true, false, false,
                                     QStringLiteral("ERROR: ") + g.MensajeFE, TextoCampo(QStringLiteral("CUENTA")),
                                     true);
        if (ModGlobal::Estado().pAUTOCptes) {
          FinGrabacion();
          return;
        }
        op.MsgBox(g.MensajeFE, ui::vbCritical, QStringLiteral("Factura Electronica"));
        return;
      }
      // The rows that record the authorisation go with the voucher.
      Envia(g.SqleFC);
      if (errores.Count() > 0) {
        g.ErrorNativo = errores.Item(0).NativeError();
        g.DescripcionError = errores.Item(0).Description();
        errores.Clear();
        Deshace();
        Comprobante.ErrorValidacion = true;
        g.TransaccionAbierta = false;
        const QString clave = tipo + QStringLiteral(" ") + g.SucNroLetra;
        RegistraFallo(clave + kCRLF + g.SqleFC, g.ErrorNativo, g.DescripcionError);
        op.MsgBox(g.DescripcionError + kCRLF + kCRLF + QStringLiteral("Autorizacion obtenida para ") + clave + kCRLF +
                      g.SqleFC,
                  ui::vbCritical, kAvisoOperador);
        return;
      }
    }

    // ---- commit
    sv.Punto(kPuntoAntesCommit, lista);
    limpiaEstado();
    g.ScriptTransaccion = QStringLiteral("COMMIT TRANSACTION");
    Envia(g.ScriptTransaccion);
    if (errores.Count() > 0 || db.gCnn.TransactionDepth() > profundidadInicial) {
      // The connection refused the commit: nothing of the voucher is kept, and the transaction
      // is ended here so that no later commit can keep part of it.
      g.ErrorNativo = errores.Count() > 0 ? errores.Item(0).NativeError() : 0;
      g.DescripcionError = errores.Count() > 0 ? errores.Item(0).Description() : QString();
      errores.Clear();
      if (db.gCnn.TransactionDepth() > profundidadInicial) Deshace();
      g.TransaccionAbierta = false;
      const QString clave = tipo + QStringLiteral(" ") + g.SucNroLetra;
      RegistraFallo(g.SqleFC.trimmed().isEmpty() ? QStringLiteral("COMMIT TRANSACTION")
                                                 : QStringLiteral("COMMIT TRANSACTION") + kCRLF + clave + kCRLF +
                                                       g.SqleFC,
                    g.ErrorNativo, g.DescripcionError);
      QString descripcion = g.DescripcionError;
      if (!g.SqleFC.trimmed().isEmpty()) {
        descripcion += kCRLF + kCRLF + QStringLiteral("Autorizacion obtenida para ") + clave + kCRLF + g.SqleFC;
      }
      op.MsgBox(descripcion, ui::vbCritical, kAvisoOperador);
      op.MsgBox(QStringLiteral("Transaccion Abortada... ") + kCRLF +
                    QStringLiteral("Comuniquese con su departamento de sistemas"),
                ui::vbCritical, kAvisoOperador);
      Comprobante.ErrorValidacion = true;
      return;
    }
    g.TransaccionAbierta = false;
    // The tax authority's dollar rate accepted for this voucher is not the next one's.
    Comando.CotizacionARCA = vb::Currency();
    Comando.FechaCotizacionARCA.clear();
  } catch (const std::exception& e) {
    // A run-time error with the transaction open rolls it back.
    if (!g.TransaccionAbierta) throw;
    g.ColisionNumeracion = false;
    ado::Errors& errores = db.gCnn.Errors();
    const bool duplicado = errores.Count() > 0 && errores.Item(0).NativeError() == ado::native::kDuplicateKey;
    const QString descripcion = data::ErrorCapturado::De(e).descripcion;
    Deshace();
    g.TransaccionAbierta = false;
    Comprobante.ErrorValidacion = true;
    if (duplicado) {
      const int r = op.MsgBox(QStringLiteral("desea que el sistema Cambie Automaticamente el Numero "),
                              ui::vbYesNo + ui::vbQuestion, QStringLiteral("Aviso al Operador"));
      g.ColisionNumeracion = r == ui::vbYes;
    } else {
      op.MsgBox(descripcion, ui::vbCritical, QStringLiteral("Grabacion abortada"));
    }
    return;
  }

  // ---- after the commit: the voucher is saved
  g.IdComprobanteGrabado = g.SucNroLetra;
  // The pending action row went with the script.
  ModGlobal::RegistraAccionCpte(g.AccionTC, g.AccionIdComprobante, QString(), false, true);
  sv.Punto(kPuntoTrasCommit, lista);
  try {
    if (Es(tipo, "NP")) {
      QString copia = g.CopiaEnviada;
      GrabaEnServerRemoto(copia);
    }
    g.SucNroLetra = (TextoCampo(QStringLiteral("SUCURSAL")).trimmed() + TextoCampo(QStringLiteral("NUMERO")).trimmed() +
                     TextoCampo(QStringLiteral("LETRA")).trimmed());
    PasosTrasGrabacion();
    Ventana.ImpresionTrasGrabacion();
  } catch (const std::exception& e) {
    // The voucher is committed: a failure of a later step is shown and the save stays done.
    db.TratamientoErrores(data::ErrorCapturado::De(e).Lib(), 0, QStringLiteral("ACTUALIZAR DATOS"));
  }
  FinGrabacion();
}

void MotorGrabacion::FinGrabacion() {
  EstadoGrabacion& g = Grabacion;
  Ventana.Mensaje(QString());
  g.ListaDeSentencias.clear();
  g.ScriptTransaccion.clear();
  AP_IdComplemento.clear();
  // Nothing of a save is left open: a transaction still open here is undone, never committed.
  if (Db().gCnn.State() == ado::adStateOpen && Db().gCnn.TransactionDepth() > 0) Deshace();
  g.TransaccionAbierta = false;
}

}  // namespace voucher
