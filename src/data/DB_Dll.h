#pragma once
// DB_Dll: the database-access object, the one way of the program to a database. One instance
// wraps one connection (gCnn) and the parameters it was opened with; the session keeps three of
// them (SesionDatos: DbDllPrincipal, DbDllEstadistica, DbDllRemota).
//
// What every caller can rely on:
//  - No operation raises to its caller. A failed statement of EjecutaConsultaSQL is reported
//    only through the provider-error list of the connection it ran on (gCnn.Errors(); for the
//    main object, the list the callers test): a count above 0 after the call means the
//    statement failed, 0 means it ran. AbrirRecordset leaves the recordset closed on failure.
//    The exceptions are the pure text builders that cannot form a result: SQLValue (an amount
//    beyond the money range raises vb::VbError 6, a text holding a NUL character vb::VbError 5
//    on every engine), StripBrackets / StripConnect on texts too
//    short for them and, on an Oracle connection only, ORACLE_Dicc on a text it cannot rewrite
//    (an apostrophe without partner; vb::VbError 5).
//  - SQL text handed in by reference is rewritten in place: afterwards the caller's variable
//    holds the text as it was sent (synonyms applied, "@Admin_" removed).
//  - Every value written into SQL goes through SQLValue; the single-value lookups quote their
//    searched value through it as well.
//  - Failures that need an answer (Retry, Ignore, Abort; reconnect or close the program) are
//    asked through the operator (ui::Operador); "end the program" goes through
//    ui::TerminarPrograma, waits through the clock (vb::Clock::Actual), pending events through
//    ui::DoEvents.
//
// The text is SQL Server's; the connection translates it for SQLite and PostgreSQL. Oracle and
// Access files have no driver on this platform: opening them reports that no driver serves the
// provider. Whether a connection is Oracle is decided by the provider of its string.
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include "data/Pasos.h"
#include "platform/ado/Ado.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Dialogos.h"
#include "platform/vb/Variant.h"

namespace data {

// Message-box style of the error routines (ui/MsgBox.h).
using ui::kBotonesError;
// The refusal of AbrirRecordset when there is no connection (hexadecimal 80040001).
inline constexpr int kErrSinConexion = static_cast<int>(0x80040001u);

class DB_Dll {
 public:
  DB_Dll();
  ~DB_Dll();
  DB_Dll(const DB_Dll&) = delete;
  DB_Dll& operator=(const DB_Dll&) = delete;

  // ---- Public variables (slot order) ---------------------------------------------------------
  // File-open dialog of OpenLocalADODB, created on first use.
  util::DialogoComun& CmdDlg();
  // The last opening or re-opening of gCnn succeeded.
  bool gOpenFlag = false;
  // No message box of the object's own (lost-connection questions, reconnect window, error
  // dialogs): those paths fail silently.
  bool SinMensajes = false;
  // True: a password-protected Access file is retried with gUserPassWord instead of asking.
  vb::Variant gIgnoraPassWord;
  ado::Connection gCnn;
  ado::RecordsetPtr glrcs;       // kept for the interface; nothing uses it
  vb::Variant gCursorLocation;   // kept for the interface; nothing uses it
  // Provider: "SQLOLEDB" when empty at OpenServerADODB; "OraOLEDB.Oracle.1" after the dialog
  // chooses Oracle; "SQLITE" or "POSTGRESQL" for the engines of this platform; Jet for Access.
  QString gProveedor;
  QString gDsn;                  // kept for the interface; nothing uses it
  // Server (server\instance[,port]); a "#" anywhere marks an Oracle server. PostgreSQL: host[:port].
  QString gServidor;
  // Database name; Oracle data source; Access or SQLite file path.
  QString gDBName;
  QString gUsuario;              // database login
  bool gEsAdmin = false;         // session user is an administrator (no synonym rewrite)
  QString gUserPassWord;         // database password (kept in memory only)
  QString gConnString;           // connection string of the last opening
  QString gExtended;             // appended to built SQL Server and Access strings
  QString gLogErr;               // store of ArchivoErrores
  bool ParametrosSQL = false;    // kept for the interface; nothing uses it

  // The installation setting behind the suite's login convention: a database is reached with a
  // login named like the database, whose password is this setting; empty (the default) means
  // the database name itself. The session fills it from the installation's settings.
  QString ClaveInstalacion;
  // Tables whose columns the next opening reads in one go as soon as the connection is open,
  // before its own first read (the start-up names the tables it reads); the opening takes them.
  QStringList TablasAlAbrir;
  // The password of the login of `baseDatos` under that convention.
  QString ClaveBaseDatos(const QString& baseDatos) const;

  // ---- Single-value lookups ------------------------------------------------------------------
  // Highest value of a column: a double read from it (0 when Null), or with Tipo 7 its text.
  // On V_MA_ARTICULOS a maximum beginning with "0" is looked for again among the codes that do
  // not (the filter is added once). Empty when the query returns no row or fails.
  vb::Variant BuscaMaximo(const QString& QueTabla, const QString& QueCampo, const vb::Variant& Tipo = vb::Variant(),
                          const std::optional<QString>& Condicion = std::nullopt);
  // The same, writing the article filter back into the caller's condition.
  vb::Variant BuscaMaximo(const QString& QueTabla, const QString& QueCampo, const vb::Variant& Tipo,
                          QString& Condicion);
  // Lowest value of a column, as a double.
  vb::Variant BuscaMinimo(const QString& QueTabla, const QString& QueCampo, const vb::Variant& Tipo = vb::Variant(),
                          const std::optional<QString>& Condicion = std::nullopt);

  // ---- Opening -------------------------------------------------------------------------------
  // Opens gCnn on a server: the given string, or one built from gProveedor, gServidor,
  // gDBName, gUsuario, gUserPassWord and gExtended; with PideParametrosSQL the connection dialog
  // first. The outcome is gOpenFlag and gEsAdmin.
  void OpenServerADODB(bool PideParametrosSQL, int lCursor = ado::adUseClient, const QString& ConnString = QString(),
                       bool ValidaAdmin = true, bool MuestraError = true);
  // Opens a local Access file (no driver serves it on this platform).
  void OpenLocalADODB(const QString& ConnString, const QString& CadenaID, const QString& CadenaPWD);

  // ---- Single-value lookups ------------------------------------------------------------------
  // Whether a row with this key (or this condition) exists; LRCS, when given, is left open on
  // the row. Tipodato: 8 text, 7 date, 3/4/5 number, other: the value as written.
  bool ExisteEnTablaST(const QString& Tabla, const QString& ValorBuscado, const QString& Campo = QStringLiteral("Codigo"),
                       ado::Recordset* LRCS = nullptr, const vb::Variant& Tipodato = vb::Variant(8),
                       const QString& Condicion = QString(), bool SoloLectura = false);
  bool ExisteEnTabla(const QString& Tabla, const QString& ValorBuscado, const QString& Campo = QStringLiteral("Codigo"),
                     ado::Recordset* LRCS = nullptr, const vb::Variant& Tipodato = vb::Variant(8),
                     const QString& Condicion = QString(), bool SoloLectura = true);
  // The text of column CampoDevuelto of the first row with this key: "" when no row matches,
  // Empty when the connection is not open after the attempt; "" at once on any failure with
  // IgnoraError. Tipodato also accepts the text "'" (as 8).
  vb::Variant DatosTabla(const QString& Tabla, const QString& ValorBuscado, const QString& CampoDevuelto,
                         const QString& Campo = QStringLiteral("Codigo"), const vb::Variant& Tipodato = vb::Variant(8),
                         const QString& Condicion = QString(), bool UsaTrim = true, bool IgnoraError = false);
  // The statement DatosTabla reads with these arguments.
  QString ConsultaDatosTabla(const QString& Tabla, const QString& ValorBuscado,
                             const QString& Campo = QStringLiteral("Codigo"), const vb::Variant& Tipodato = vb::Variant(8),
                             const QString& Condicion = QString(), bool UsaTrim = true) const;

  // ---- Field types (ADO type numbers) --------------------------------------------------------
  static bool adodate(int Qtype);
  static QString ADOComilla(int Qtype);  // "'" for date and text types, "" otherwise
  static bool ADOText(int Qtype);
  static bool ADONumeric(int Qtype);     // integers, floating and decimal types; not money
  static bool ADOCurrency(int Qtype);
  static bool ADOBoolean(int Qtype);

  // ---- Recordsets ----------------------------------------------------------------------------
  // Closes it when open (a pending edit is cancelled); the object stays for reuse.
  void CierraRecordset(ado::Recordset& LrcsTemp);

  // ---- Object names --------------------------------------------------------------------------
  // Kept for the interface: they accept their arguments and do nothing.
  void QConsulta(const QString& TB, double Rsp, const QString& Cl1, const QString& Cl2,
                 const QString& CmpDisplay = QStringLiteral("Codigo"), const vb::Variant& SQLWHERE = vb::Variant());
  void QGridConsulta(const QString& Sentencia, const QString& CampoDevuelto1, const QString& gCnnString,
                     const vb::Variant& CampoDevuelto2 = vb::Variant(), const vb::Variant& CampoDevuelto3 = vb::Variant());
  // One part of a dotted name (see DB_DllNombres.cpp); with two dots the owner is removed from
  // the caller's variable.
  static QString stSTF(QString& rsName, short rnPart);
  static QString AddBrackets(const QString& rObjName);
  static QString StripConnect(const QString& rsTblName);
  static QString StripBrackets(const QString& rsObjName);
  static QString StripOwner(QString& rsTblName);
  static QString StripFileName(const QString& rsFileName);

  // ---- Execution -----------------------------------------------------------------------------
  // Runs a statement or a script on gCnn. RecordsAffected receives the rows the provider
  // reports. With LRCS holding an object it receives the statement's recordset; the other forms
  // discard the rows. A lost server (native 11) is reconnected and the statement retried, except
  // inside a transaction: there the statement and every later one fail with native 11 up to the
  // caller's ROLLBACK (a COMMIT fails and is shown), and only the end of the transaction
  // re-opens the connection.
  void EjecutaConsultaSQL(QString& SentenciaSQL, long& RecordsAffected);
  void EjecutaConsultaSQL(QString& SentenciaSQL, long& RecordsAffected, ado::RecordsetPtr& LRCS);
  void EjecutaConsultaSQL(const QString& SentenciaSQL);
  // The statements of a script about to be run (EjecutaConsultaSQL) translated ahead, as that
  // run would send them (ado::Connection::Pretranslate): a hint that sends nothing.
  void AdelantaTraduccion(const QString& SentenciaSQL);
  // The same on the connection to a remote server: the connection is made sure of first, and
  // there is no reconnect loop.
  void EjecutaConsultaRSQL(QString& SentenciaSQL, long& RecordsAffected);
  void EjecutaConsultaRSQL(QString& SentenciaSQL, long& RecordsAffected, ado::RecordsetPtr& LRCS);
  // Opens LRCS (client-side) on the statement after the synonym rewrite, on Conexionactiva when
  // given, else on gCnn. On failure LRCS is closed.
  void AbrirRecordset(QString& SentenciaSQL, ado::Recordset& LRCS, const ado::Connection* Conexionactiva = nullptr,
                      int CursorType = ado::adOpenForwardOnly, int LockType = ado::adLockReadOnly, int Options = -1,
                      bool ConvOracle = true);
  void AbrirRecordset(const QString& SentenciaSQL, ado::Recordset& LRCS, const ado::Connection* Conexionactiva = nullptr,
                      int CursorType = ado::adOpenForwardOnly, int LockType = ado::adLockReadOnly, int Options = -1,
                      bool ConvOracle = true);
  // The texts of reads as this object sends them (synonyms, Oracle's dictionary), blank ones left out.
  QStringList TextosDeLectura(const QStringList& Lecturas);
  // Reads ahead, while the connection's read memo is on, reads about to be made through
  // AbrirRecordset, DatosTabla or BuscaRegistro: each text prepared as those prepare it, all of
  // them in one message where the engine allows it (ado::Connection::ReadAhead), so that the
  // reads themselves are answered from the memo. A hint only: it reports nothing, and a closed
  // connection or a failed read leaves each read to be made as it comes.
  void LeeAdelantado(const QStringList& Lecturas);
  // The same, with reads of one form by key each read ahead as one read of all their keys
  // (ado::Connection::KeyedReads; every text prepared as above).
  void LeeAdelantado(const QStringList& Lecturas, std::vector<ado::Connection::KeyedReads> PorClave);

  // ---- Oracle dialect ------------------------------------------------------------------------
  // The statement in the Oracle dialect on an Oracle connection; unchanged on any other.
  QString ORACLE_Dicc(const QString& Valor) const;
  // Whether gCnn is an Oracle connection (by the provider of its string).
  bool EsConexionOracle() const;

  // ---- Single-value lookups ------------------------------------------------------------------
  vb::Variant BuscaUltimoCodigo(const QString& QueTabla, const QString& QueCampo,
                                const vb::Variant& Tipo = vb::Variant(8), const QString& Condicion = QString());

  // ---- Provider names ------------------------------------------------------------------------
  static QString pJETOLEDB40();
  static QString pJETOLEDB35();
  static QString pSQLOLEDB();

  // ---- SQL literals --------------------------------------------------------------------------
  // Tipo "'" (default): between apostrophes, inner apostrophes doubled; "@": a number with a
  // point, at most four decimals, 0 for Null; any other mark: the text as it is. Null is NULL
  // (except with "@"). A text holding a NUL character is refused (vb::VbError 5): no engine can
  // take it inside a statement's text.
  QString SQLValue(const vb::Variant& Valor, const QString& Tipo = QStringLiteral("'")) const;
  QString SQLValue2(const vb::Variant& Valor, const QString& Tipo = QStringLiteral("'")) const;

  // ---- Schema --------------------------------------------------------------------------------
  void AddField(const QString& Tabla, const QString& Campo, const QString& Tipo, bool PermiteNulos,
                const std::optional<QString>& ValorDefault = std::nullopt);
  // A table once found on the open connection is known to exist for the rest of it (the list
  // of tables is read again only for a name it did not hold).
  bool ExisteTablaDB(const QString& Tabla);
  bool ExisteCampoDB(const QString& Tabla, const QString& Campo);
  bool VerCampoDB(const QString& Tabla, const QString& Campo, bool Agregar = true, const QString& Tipo = QString(),
                  bool PermiteNulos = false, const std::optional<QString>& ValorDefault = std::nullopt);

  // ---- Synonyms ------------------------------------------------------------------------------
  // Table names of shared masters redirected to their synonyms ("SS_" + table), "@Admin_"
  // removed; administrators get only the removal.
  QString SS_TSinonimos(const QString& SentenciaSQL) const;

  // ---- Error dialog and log ------------------------------------------------------------------
  QString ArchivoErrores() const { return gLogErr; }
  void SetArchivoErrores(const QString& vNewValue) { gLogErr = vNewValue; }
  // The log in use: ArchivoErrores, or TQERR.LOG in the workstation's data folder.
  QString RutaArchivoErrores() const;
  // Shows the error (style Botones, routine name Rutina), appends a line to the log and returns
  // the answer (4 Retry, 5 Ignore, 3 Abort...); 0 when nothing was shown. A database's failure
  // (data::EsErrorDeBase) is shown in the operator's words (data::AvisoErrorBase); its engine
  // text goes to the log line only.
  short TratamientoErrores(const util::ErrorLib& CodErr, int Botones = kBotonesError,
                           const QString& Rutina = QString());
  // Whether the database is a file of this workstation (SQLite) rather than a server.
  bool BaseEnArchivo() const;
  // A failure as a box of the object shows it: a database's failure with the operator's words
  // for its description, its engine text written to the log under Rutina; any other as it is.
  util::ErrorLib ParaOperador(const util::ErrorLib& CodErr, const QString& Rutina);

  // ---- Connection state ----------------------------------------------------------------------
  // Opens gCnn with gConnString when it is not open; true when open.
  bool AsegurarConexion();
  // Closes and opens gCnn again with the last string (connect time-out 5 s, command time-out
  // 10 s); true when open. Inside an open transaction it does nothing and answers false.
  bool ReintentaConectar();

  // Counters of the reconnection (read for diagnostics and tests).
  short IntentosRecordset() const { return intentosRecordset_; }
  short IntentosConexion() const { return intentosConexion_; }
  bool PreguntaVisible() const { return preguntaVisible_; }

 private:
  // DB_Dll.QuitaSentenciasControl.
  static QString QuitaSentenciasControl(QString& sql);
  // DB_Dll.EjecutaScriptOracle.
  void EjecutaScriptOracle(QString& script, long& recordsAffected);
  // DB_Dll.MuestraReconexion: the reconnect window's cycles of attempts.
  bool MuestraReconexion(short intentos, const QString& texto);
  // DB_Dll.PreguntaReconexion: 0 not handled, 1 reconnected, 2 close the program.
  int PreguntaReconexion(int numero, short& contador, const QString& rutina);
  // The one handler of a failed opening (AsegurarConexion, AbrirRecordset): PreguntaReconexion
  // decides; a re-opening retries the step (at most `maximo` times per call, counted in
  // `reconexiones`), "close" ends the program, anything else is the error box of `rutina`
  // (Retry, Ignore when `admiteIgnorar`, Abort).
  Tras TrasFalloApertura(const ErrorCapturado& e, short& contador, int& reconexiones, int maximo,
                         const QString& rutina, bool admiteIgnorar);

  // Opening pieces.
  void ArmaCadenaConexion();
  // The dialog step: false when cancelled (gOpenFlag false).
  bool PasoDialogo();
  QString TextoErrorConexion(const ado::Error& e) const;
  QString MensajeSinControlador(const ErrorCapturado& e) const;

  // Shared runner of EjecutaConsultaSQL / RSQL.
  void Ejecuta(QString& sql, long& recordsAffected, ado::RecordsetPtr* lrcs, bool remota);
  // AbrirRecordset; with `informar` false no box is shown and the failure is handed back.
  bool AbreRecordset(QString& sql, ado::Recordset& lrcs, const ado::Connection* conexion, int cursorType, int lockType,
                     int options, bool convOracle, bool informar, ErrorCapturado* fallo);
  // Single-value lookups share their handling of failures.
  bool Existe(bool st, const QString& Tabla, const QString& ValorBuscado, const QString& Campo, ado::Recordset* LRCS,
              const vb::Variant& Tipodato, const QString& Condicion, bool SoloLectura);
  vb::Variant Extremo(const QString& funcion, const QString& alias, const QString& QueTabla, const QString& QueCampo,
                      const vb::Variant& Tipo, std::optional<QString>& Condicion, bool reglaArticulos,
                      const QString& rutina);
  // The lost-connection question of the statement runner and the lookups; true for Yes.
  bool PreguntaConexionPerdida();
  // The re-opening after the server went away: silent attempts, then the question while the
  // operator answers Yes (No ends the program). False when the connection stays closed.
  bool ReabrePerdida();
  // The one handler of a lost server (native 11) for the statement runner and the lookups:
  // outside a transaction the connection is re-opened and the step run again, at most twice per
  // call (`cuenta`); inside one, and past that limit, the failure is handled as any other
  // (`comoOtroError`).
  Tras TrasConexionPerdida(int& cuenta, const std::function<Tras()>& comoOtroError);
  // Appends one line to the log: the routine, the message shown and the answer's word.
  void AnotaLineaErrores(const QString& Rutina, const QString& mensaje, int respuesta) const;

  // After a call that ended a transaction during which the server went away: a failed COMMIT
  // is told to the operator, then the connection is re-opened (the question when it must).
  void TerminaTransaccionPerdida();

  // The connection string EsConexionOracle last decided on and what it decided: the string is
  // parsed once for each string gCnn is opened with, not for every statement (no string: no
  // provider, not Oracle).
  mutable QString cadenaOracle_;
  mutable bool esOracle_ = false;

  friend class LecturasRecordadas;
  // The rows DatosTabla read while a LecturasRecordadas lives, by statement text (upper-cased):
  // each column's text by upper-cased name; an empty map for a read that found no row.
  int recordando_ = 0;
  QHash<QString, QHash<QString, QString>> recordadas_;

  std::unique_ptr<util::DialogoComun> cmdDlg_;
  // The tables the last list read on the connection (engine connection `tablasDe_`) held, in
  // upper case.
  QSet<QString> tablasVistas_;
  const void* tablasDe_ = nullptr;
  short intentosRecordset_ = 0;
  short intentosConexion_ = 0;
  bool preguntaVisible_ = false;
};

// For its life the object shows no box of its own (DB_Dll::SinMensajes on); the state it had
// comes back after. The one guard of the routines that report nothing (logs, saved values) and
// of the object's own quiet paths; with `activo` false it changes nothing.
class SinMensajesDb {
 public:
  explicit SinMensajesDb(DB_Dll& db, bool activo = true) : db_(db), anterior_(db.SinMensajes) {
    if (activo) db_.SinMensajes = true;
  }
  ~SinMensajesDb() { db_.SinMensajes = anterior_; }
  SinMensajesDb(const SinMensajesDb&) = delete;
  SinMensajesDb& operator=(const SinMensajesDb&) = delete;

 private:
  DB_Dll& db_;
  bool anterior_;
};

// For its life, DatosTabla answers a read it has already made (the same statement) from the row
// it read then, and a statement run through the object (DB_Dll::Ejecuta) forgets them all. For
// the reads of one moment that ask the same row for one column after another (the start-up of a
// window), never for reads that must see what other stations change meanwhile.
class LecturasRecordadas {
 public:
  explicit LecturasRecordadas(DB_Dll& db) : db_(db) { ++db_.recordando_; }
  ~LecturasRecordadas() {
    if (--db_.recordando_ == 0) db_.recordadas_.clear();
  }
  LecturasRecordadas(const LecturasRecordadas&) = delete;
  LecturasRecordadas& operator=(const LecturasRecordadas&) = delete;

 private:
  DB_Dll& db_;
};

// The error list of a connection after a failure in `error`: when the failure left no provider
// error there (one of ADO's own, such as 3709 on a closed connection), the error itself goes in,
// so that a caller that tests the list never takes the failure for success.
void AnotaFallo(ado::Connection& conexion, const ErrorCapturado& error);

}  // namespace data
