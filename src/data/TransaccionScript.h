#pragma once
// TransaccionScript: one transaction that a script opens on the connection of a DB_Dll, from the
// script that opens it to its COMMIT or ROLLBACK. The script (its text beginning with
// "BEGIN TRANSACTION " and holding every sentence) travels in one execution, as the caller built
// it; further texts run inside the still-open transaction; the commit is refused when the
// connection did not end the transaction cleanly, and then nothing of it is left to commit. On
// every way out that did not commit (an early return, an exception) the object rolls the
// transaction back itself.
//
// Outcomes are read from the connection's error list (gCnn.Errors()), which each step leaves
// empty once read. The object shows nothing and logs nothing: what a failure means to the
// operator is its caller's business.
//
//   data::TransaccionScript transaccion(db);
//   const auto r = transaccion.Inicia(script);
//   if (!r.ok) { transaccion.Deshace(); ... r.nativo, r.descripcion ... return; }
//   if (!transaccion.Envia(filas).ok) { ... }
//   if (!transaccion.Confirma().ok) { ... }
#include <QString>

namespace data {

class DB_Dll;

class TransaccionScript {
 public:
  // What the connection answered to one step: ok, or the first error of its list (its native
  // number under the error contract of platform/ado/NativeErrors.h, and its description).
  struct Resultado {
    bool ok = true;
    int nativo = 0;
    QString descripcion;
  };

  // Over db's connection (gCnn); remembers the connection's transaction depth now, the depth the
  // transaction's end must bring it back to.
  explicit TransaccionScript(DB_Dll& db);
  // Rolls back a transaction still open that was neither committed nor rolled back, leaving the
  // error list as it found it (the handler of the exception that brought it here reads it).
  // Never throws.
  ~TransaccionScript();
  TransaccionScript(const TransaccionScript&) = delete;
  TransaccionScript& operator=(const TransaccionScript&) = delete;

  // Sends the script that opens the transaction, exactly as given, in one execution. Its text
  // must begin with "BEGIN TRANSACTION" (blanks before it aside): any other text, or a second
  // call, is refused without sending anything, since its statements would run outside the
  // transaction. A failed script leaves the transaction open (Abierta) until Deshace or the
  // destructor.
  Resultado Inicia(const QString& script);
  // Sends a text inside the open transaction, exactly as given, in one execution. Without an
  // open transaction nothing is sent and the answer is a failure. A text that fails leaves the
  // transaction open, and the connection then refuses to commit it.
  Resultado Envia(const QString& texto);
  // Sends "COMMIT TRANSACTION". Refused (and then rolled back here when the transaction is still
  // open, so that no later commit can keep part of it) when the connection reports an error or
  // its depth is still above the initial one; a refusal without an error in the list answers
  // native 0 and an empty description. Without an open transaction nothing is sent and the
  // answer is a failure.
  Resultado Confirma();
  // Sends "ROLLBACK TRANSACTION" when the transaction is open, and leaves the error list empty.
  void Deshace();

  // The transaction was opened here and is still open on the connection: neither committed nor
  // rolled back, and the connection's depth is above the initial one.
  bool Abierta() const;
  int ProfundidadInicial() const { return profundidadInicial_; }

 private:
  Resultado EnviaTexto(const QString& texto);
  Resultado LeeErrores();
  void Termina();

  DB_Dll& db_;
  int profundidadInicial_ = 0;
  bool iniciada_ = false;
  bool terminada_ = false;
};

}  // namespace data
