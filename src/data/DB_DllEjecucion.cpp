// DB_Dll: running SQL text, opening and closing recordsets, the synonym rewrite.
#include "data/DB_Dll.h"
#include "platform/ado/NativeErrors.h"
#include "data/Sinonimos.h"
#include "data/SesionDatos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"

namespace data {

namespace {

// Silent re-openings that one opening of a recordset may make before it reports its error: a
// statement that keeps failing on a connection that re-opens every time would otherwise loop.
constexpr int kMaxReconexionesPorApertura = 3;

// Provider errors that the remote runner does not show (the caller checks the list).
bool ErrorCallado(int numero) {
  return numero == ado::kErrUnspecified || numero == ado::kErrCommandText || numero == ado::kErrNoSuchObject ||
         numero == ado::kErrIntegrity;
}

}  // namespace

QString DB_Dll::SS_TSinonimos(const QString& SentenciaSQL) const {
  return data::SS_TSinonimos(SentenciaSQL, gEsAdmin, SesionDatos::Actual().ConfidencialidadActiva);
}

// ---- statements ----------------------------------------------------------------------------

void DB_Dll::Ejecuta(QString& sql, long& recordsAffected, ado::RecordsetPtr* lrcs, bool remota) {
  // A statement that may change data makes the rows read before stale.
  if (!recordadas_.isEmpty() && !sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
    recordadas_.clear();
  }
  SesionDatos& sesion = SesionDatos::Actual();
  int cuenta = 0;  // re-runs of this call after a re-opening
  const std::vector<Paso> pasos = {
      [&] {
        sql = PreparaSentencia(sql, gEsAdmin, sesion.ConfidencialidadActiva);
        return true;
      },
      [&] {
        // After the call the list holds this statement's errors only, so that a caller that tests
        // it never sees a failure that an earlier statement left behind.
        gCnn.Errors().Clear();
        if (EsConexionOracle()) {
          EjecutaScriptOracle(sql, recordsAffected);
          return true;
        }
        if (remota && !AsegurarConexion()) {
          const QString aviso = QStringLiteral("No hay conexion con el servidor. Intenta de nuevo en unos segundos.");
          AnotaFallo(gCnn, ErrorCapturado(ado::adErrInvalidConnection, aviso, QStringLiteral("DB_Dll")));
          if (!SinMensajes) ui::Operador::Actual().MsgBox(aviso, ui::vbExclamation + ui::vbOKOnly, QString());
          return false;
        }
        int filas = -1;
        ado::RecordsetPtr rs = gCnn.Execute(sql, &filas, -1);
        recordsAffected = filas;
        if (lrcs && *lrcs) *lrcs = rs;
        return true;
      },
  };

  CorrerPasos(pasos, [&](const ErrorCapturado& e, int) {
    // Every failure stays in the list for the caller; a truncation (8152) too, since nothing of
    // such a statement was written.
    AnotaFallo(gCnn, e);
    if (Contiene(sql, QStringLiteral("TRANS"))) return Tras::Salir;
    const int nativo = gCnn.Errors().Count() > 0 ? gCnn.Errors().Item(0).NativeError() : 0;
    if (remota) {
      if (nativo != ado::native::kTruncation && !ErrorCallado(e.numero) && !SinMensajes) {
        ui::Operador::Actual().MsgBox(ParaOperador(e.Lib(), QStringLiteral("EjecutaConsultaRSQL")).descripcion,
                                      ui::vbCritical + ui::vbOKOnly, QStringLiteral("Aviso al operador!!!"));
      }
      return Tras::Salir;
    }
    if (nativo != ado::native::kServerGone) return Tras::Salir;
    // The server went away: re-open and run the statement again (never inside a transaction).
    return TrasConexionPerdida(cuenta, [] { return Tras::Salir; });
  });

  // A call that ended a transaction during which the server went away: the loss is told and
  // the connection re-opened only now.
  TerminaTransaccionPerdida();
}

void DB_Dll::EjecutaConsultaSQL(QString& SentenciaSQL, long& RecordsAffected) {
  Ejecuta(SentenciaSQL, RecordsAffected, nullptr, false);
}

void DB_Dll::EjecutaConsultaSQL(QString& SentenciaSQL, long& RecordsAffected, ado::RecordsetPtr& LRCS) {
  Ejecuta(SentenciaSQL, RecordsAffected, &LRCS, false);
}

void DB_Dll::EjecutaConsultaSQL(const QString& SentenciaSQL) {
  QString sql = SentenciaSQL;
  long filas = 0;
  Ejecuta(sql, filas, nullptr, false);
}

void DB_Dll::AdelantaTraduccion(const QString& SentenciaSQL) {
  if (gCnn.State() != ado::adStateOpen || EsConexionOracle()) return;
  gCnn.Pretranslate(PreparaSentencia(SentenciaSQL, gEsAdmin, SesionDatos::Actual().ConfidencialidadActiva));
}

void DB_Dll::EjecutaConsultaRSQL(QString& SentenciaSQL, long& RecordsAffected) {
  Ejecuta(SentenciaSQL, RecordsAffected, nullptr, true);
}

void DB_Dll::EjecutaConsultaRSQL(QString& SentenciaSQL, long& RecordsAffected, ado::RecordsetPtr& LRCS) {
  Ejecuta(SentenciaSQL, RecordsAffected, &LRCS, true);
}

// ---- recordsets ----------------------------------------------------------------------------

bool DB_Dll::AbreRecordset(QString& sql, ado::Recordset& lrcs, const ado::Connection* conexion, int cursorType,
                           int lockType, int options, bool convOracle, bool informar, ErrorCapturado* fallo) {
  const SinMensajesDb silencio(*this, !informar);
  int reconexiones = 0;
  QString texto;
  bool esperada = true;

  const std::vector<Paso> pasos = {
      [&] {
        CierraRecordset(lrcs);
        return true;
      },
      [&] {
        lrcs.SetCursorLocation(ado::adUseClient);
        return true;
      },
      [&] {
        sql = SS_TSinonimos(sql);
        return true;
      },
      [&] {
        if (!AsegurarConexion()) {
          throw vb::VbError(kErrSinConexion, QStringLiteral("No hay conexion con la base de datos."),
                            QStringLiteral("DB_Dll"));
        }
        return true;
      },
      [&] {
        texto = (convOracle && EsConexionOracle()) ? ORACLE_Dicc(sql) : sql;
        return true;
      },
      [&] {
        const ado::Connection& c = conexion ? *conexion : gCnn;
        const ado::driver::DriverConnection* motor = c.Driver();
        const ado::driver::Traffic antes = motor ? motor->traffic() : ado::driver::Traffic{};
        lrcs.Open(texto, c, cursorType, lockType, options);
        // A read the connection answered from its read memo reached no engine: nobody waited.
        const ado::driver::DriverConnection* tras = c.Driver();
        esperada = !motor || tras != motor || tras->traffic().statements != antes.statements ||
                   tras->traffic().own != antes.own;
        return true;
      },
      [&] {
        // After a read the engine answered (not the memo): a run of quick reads lets the windows
        // repaint every so often.
        if (esperada) ui::DoEvents();
        return true;
      },
  };

  CorrerPasos(pasos, [&](const ErrorCapturado& e, int) {
    if (fallo) *fallo = e;
    return TrasFalloApertura(e, intentosRecordset_, reconexiones, kMaxReconexionesPorApertura,
                             QStringLiteral("AbrirRecordset"), true);
  });
  return lrcs.State() == ado::adStateOpen;
}

void DB_Dll::AbrirRecordset(QString& SentenciaSQL, ado::Recordset& LRCS, const ado::Connection* Conexionactiva,
                            int CursorType, int LockType, int Options, bool ConvOracle) {
  AbreRecordset(SentenciaSQL, LRCS, Conexionactiva, CursorType, LockType, Options, ConvOracle, true, nullptr);
}

void DB_Dll::AbrirRecordset(const QString& SentenciaSQL, ado::Recordset& LRCS, const ado::Connection* Conexionactiva,
                            int CursorType, int LockType, int Options, bool ConvOracle) {
  QString sql = SentenciaSQL;
  AbreRecordset(sql, LRCS, Conexionactiva, CursorType, LockType, Options, ConvOracle, true, nullptr);
}

void DB_Dll::LeeAdelantado(const QStringList& Lecturas) { LeeAdelantado(Lecturas, {}); }

QStringList DB_Dll::TextosDeLectura(const QStringList& Lecturas) {
  QStringList textos;
  const bool oracle = EsConexionOracle();
  for (const QString& l : Lecturas) {
    if (l.trimmed().isEmpty()) continue;
    const QString sql = SS_TSinonimos(l);
    textos << (oracle ? ORACLE_Dicc(sql) : sql);
  }
  return textos;
}

void DB_Dll::LeeAdelantado(const QStringList& Lecturas, std::vector<ado::Connection::KeyedReads> PorClave) {
  if (!gOpenFlag || !gCnn.ReadMemo()) return;
  const auto prepara = [&](const QString& l) { return TextosDeLectura({l}).value(0); };
  const QStringList textos = TextosDeLectura(Lecturas);
  for (ado::Connection::KeyedReads& g : PorClave) {
    g.together = prepara(g.together);
    for (auto& lectura : g.reads) lectura.second = prepara(lectura.second);
  }
  try {
    gCnn.ReadAhead(textos, PorClave);
  } catch (const std::exception&) {
    // Each read is then made as it comes, and reports what it meets.
  }
}

void DB_Dll::CierraRecordset(ado::Recordset& LrcsTemp) {
  CorrerPaso(
      [&] {
        if (LrcsTemp.State() != ado::adStateClosed) LrcsTemp.Close();
        return true;
      },
      [&](const ErrorCapturado& e, int) {
        if (e.numero == ado::adErrIllegalOperation) {
          // A pending edit: given up, then closed; nothing more is reported.
          try {
            LrcsTemp.CancelUpdate();
          } catch (const std::exception&) {
            // The edit is given up only so that the recordset can be closed; the close below is what counts.
          }
          try {
            if (LrcsTemp.State() != ado::adStateClosed) LrcsTemp.Close();
          } catch (const std::exception&) {
            // Closing after a given-up edit is best effort: the recordset is released with its object anyway.
          }
          return Tras::Salir;
        }
        return TrasDeRespuesta(TratamientoErrores(e.Lib(), kBotonesError, QStringLiteral("CierraRecordset")));
      });
}

}  // namespace data
