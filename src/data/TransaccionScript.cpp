// TransaccionScript: the script's transaction, from its opening script to its end.
#include "data/TransaccionScript.h"

#include <exception>
#include <vector>

#include "data/DB_Dll.h"
#include "data/Pasos.h"

namespace data {

namespace {

const QString kCommit = QStringLiteral("COMMIT TRANSACTION");
const QString kRollback = QStringLiteral("ROLLBACK TRANSACTION");

bool AbreTransaccion(const QString& script) {
  return script.trimmed().startsWith(QLatin1String("BEGIN TRANSACTION"), Qt::CaseInsensitive);
}

TransaccionScript::Resultado Rechazo(const QString& motivo) { return {false, 0, motivo}; }

}  // namespace

TransaccionScript::TransaccionScript(DB_Dll& db) : db_(db), profundidadInicial_(db.gCnn.TransactionDepth()) {}

TransaccionScript::~TransaccionScript() {
  if (!iniciada_ || terminada_) return;
  try {
    const std::vector<ado::Error> errores(db_.gCnn.Errors().begin(), db_.gCnn.Errors().end());
    Termina();
    db_.gCnn.Errors().Replace(errores);
  } catch (...) {
    // A destructor may run while an exception unwinds: nothing escapes it. A rollback that could
    // not be sent leaves the transaction to the connection, which never commits it by itself
    // and undoes it when it closes.
  }
}

bool TransaccionScript::Abierta() const {
  return iniciada_ && !terminada_ && db_.gCnn.State() == ado::adStateOpen &&
         db_.gCnn.TransactionDepth() > profundidadInicial_;
}

TransaccionScript::Resultado TransaccionScript::Inicia(const QString& script) {
  if (iniciada_) return Rechazo(QStringLiteral("La transaccion ya fue iniciada."));
  if (!AbreTransaccion(script)) return Rechazo(QStringLiteral("El script no abre una transaccion."));
  iniciada_ = true;
  return EnviaTexto(script);
}

TransaccionScript::Resultado TransaccionScript::Envia(const QString& texto) {
  if (!Abierta()) return Rechazo(QStringLiteral("No hay una transaccion abierta."));
  return EnviaTexto(texto);
}

TransaccionScript::Resultado TransaccionScript::Confirma() {
  if (!Abierta()) return Rechazo(QStringLiteral("No hay una transaccion abierta."));
  Resultado r = EnviaTexto(kCommit);
  if (db_.gCnn.TransactionDepth() > profundidadInicial_) {
    // The commit left a level of this transaction open: it is refused, and undone now.
    r.ok = false;
    Termina();
    db_.gCnn.Errors().Clear();
  }
  // A commit the connection refused has ended the transaction itself: a statement had failed in
  // it, the engine refused the commit (a deferred constraint), or the server had gone away with
  // it. Nothing of it was stored either way.
  terminada_ = true;
  return r;
}

void TransaccionScript::Deshace() {
  Termina();
  db_.gCnn.Errors().Clear();
}

void TransaccionScript::Termina() {
  const bool abierta = Abierta();
  terminada_ = true;
  // A closed connection holds no transaction (closing undid it on the engine), so no ROLLBACK
  // is sent on it. A transaction whose server went away (TransactionLost) is still counted by
  // the connection: its ROLLBACK does not reach the engine, which has already undone the work,
  // but it ends the count, after which the data layer re-opens the connection.
  if (!abierta) return;
  QString sql = kRollback;
  long filas = 0;
  try {
    db_.EjecutaConsultaSQL(sql, filas);
  } catch (const std::exception&) {
    // The rollback's outcome is in the error list, which the callers clear or restore.
  }
}

TransaccionScript::Resultado TransaccionScript::EnviaTexto(const QString& texto) {
  QString sql = texto;
  long filas = 0;
  try {
    db_.EjecutaConsultaSQL(sql, filas);
  } catch (const std::exception& e) {
    // The data layer reports through the error list; should a failure come as an exception
    // instead, it is a failure all the same.
    db_.gCnn.Errors().Clear();
    const ErrorCapturado error = ErrorCapturado::De(e);
    return {false, error.nativo, error.descripcion};
  }
  return LeeErrores();
}

TransaccionScript::Resultado TransaccionScript::LeeErrores() {
  ado::Errors& errores = db_.gCnn.Errors();
  if (errores.Count() == 0) return {};
  Resultado r{false, errores.Item(0).NativeError(), errores.Item(0).Description()};
  errores.Clear();
  return r;
}

}  // namespace data
