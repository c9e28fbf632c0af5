// Opening connections: the strings built from the object's fields, the connection dialog step,
// the connection error box, providers without a driver, and the Oracle decision.
#include <gtest/gtest.h>

#include <QDir>
#include <deque>

#include "Entorno.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/util/Valores.h"

namespace {

using datatest::BasePrueba;
using datatest::Entorno;
using datatest::Motor;
using datatest::Traza;

// The connection dialog as a test drives it: it records the values it was given and closes with
// the scripted answer.
struct GuionDialogo {
  // Member order matters: the tests fill this struct by position, as in {true, {name, server,
  // user, password, platform}}.
  bool aceptar = true;
  data::ValoresConexion valores;
};

// The factory makes a new object of this class for each dialog step, so whatever has to outlast
// the step is kept in the two containers it refers to. Those belong to the fixture, which must
// outlive the dialog.
class DialogoDePrueba : public data::DialogoConexion {
 public:
  DialogoDePrueba(std::vector<data::ValoresConexion>& recibidos, std::deque<GuionDialogo>& guion)
      : recibidos_(recibidos), guion_(guion) {}
  void PonerValores(const data::ValoresConexion& v) override {
    valores_ = v;
    recibidos_.push_back(v);
  }
  // Uses up one scripted answer per call. An empty script throws, so a dialog that a test did not
  // announce makes it fail instead of being silently answered.
  bool Mostrar() override {
    if (guion_.empty()) throw std::logic_error("the dialog was not expected");
    // Copied, because pop_front() destroys the element that front() refers to.
    const GuionDialogo g = guion_.front();
    guion_.pop_front();
    if (g.aceptar) {
      valores_ = g.valores;
      // Accepting also changes the session, as well as the values handed back. The opening test
      // relies on this when it expects UsuarioActual to be "CAJERO" afterwards.
      data::SesionDatos::Actual().UsuarioActual = g.valores.TxtUserId;
      data::SesionDatos::Actual().ClaveUsuario = g.valores.TxtUserPassword;
    }
    return g.aceptar;
  }
  // After a cancel these are still the values given to PonerValores, since Mostrar replaces them
  // on acceptance alone.
  data::ValoresConexion Valores() const override { return valores_; }

 private:
  std::vector<data::ValoresConexion>& recibidos_;
  std::deque<GuionDialogo>& guion_;
  data::ValoresConexion valores_;
};

class Apertura : public ::testing::Test {
 protected:
  // The factory captures the fixture and passes its containers by reference, so a test may add
  // answers to guion at any time before the dialog is shown.
  void SetUp() override {
    data::ServiciosDatos::Actual().fabricaDialogoConexion = [this] {
      return std::make_unique<DialogoDePrueba>(recibidos, guion);
    };
  }
  // Builds a path and creates nothing there, which is what the tests of refused connections need.
  QString Falta(const QString& nombre) const { return QDir(env.carpetaDatos.path()).filePath(nombre); }

  // Declared first, so it is built before the two containers and destroyed after them.
  Entorno env;
  std::vector<data::ValoresConexion> recibidos;
  std::deque<GuionDialogo> guion;
};

struct CasoCadena {
  const char* nombre;
  QString proveedor;
  QString servidor;
  QString base;
  QString usuario;
  QString clave;
  QString extendido;
  QString cadena;
};

// Each row sets the fields of a new object and passes no string, so the opening has to build one.
// Quoting example: the password a;b="c" is written as "a;b=""c""", with the inner quotes doubled.
// In the Oracle rows the Data Source is the base, not the server, and the extension x=1; is left
// out. The SQLite form carries neither server, login nor time-out.
TEST_F(Apertura, TheStringIsBuiltFromTheFields) {
  const std::vector<CasoCadena> casos = {
      {"SQL Server", "", "127.0.0.1,1", "GESTION", "GESTION", "GESTION", "",
       "PROVIDER=SQLOLEDB;Server=127.0.0.1,1;Database =GESTION;UId=GESTION;Pwd=GESTION;Connect Timeout=5;"},
      {"SQL Server: the provider written is always SQLOLEDB", "Microsoft.Jet.OLEDB.4.0", "127.0.0.1,1", "B", "U", "P",
       "", "PROVIDER=SQLOLEDB;Server=127.0.0.1,1;Database =B;UId=U;Pwd=P;Connect Timeout=5;"},
      {"SQL Server: the extension goes last, after the time-out", "SQLOLEDB", "127.0.0.1,1", "B", "U", "P",
       "Connect Timeout=9;App=QX;",
       "PROVIDER=SQLOLEDB;Server=127.0.0.1,1;Database =B;UId=U;Pwd=P;Connect Timeout=5;Connect Timeout=9;App=QX;"},
      {"SQL Server: values that would add keys are quoted", "SQLOLEDB", "127.0.0.1,1", "B;Provider=MSDAORA", "U",
       "a;b=\"c\"", "",
       "PROVIDER=SQLOLEDB;Server=127.0.0.1,1;Database =\"B;Provider=MSDAORA\";UId=U;Pwd=\"a;b=\"\"c\"\"\";"
       "Connect Timeout=5;"},
      {"Oracle by the server's #", "", "#ORCL", "ORCL", "U", "P", "x=1;",
       "Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=U;Password=P;"},
      {"Oracle: the # anywhere", "", "ORCL#", "ORCL", "U", "P", "", "Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=U;Password=P;"},
      {"PostgreSQL", "POSTGRESQL", "127.0.0.1:1", "GESTION", "GESTION", "GESTION", "",
       "PROVIDER=POSTGRESQL;Server=127.0.0.1:1;Database =GESTION;UId=GESTION;Pwd=GESTION;Connect Timeout=5;"},
      {"SQLite", "SQLITE", "", "/no/existe/base.sqlite", "", "", "",
       "PROVIDER=SQLITE;Database =/no/existe/base.sqlite;"},
  };
  for (const CasoCadena& c : casos) {
    SCOPED_TRACE(c.nombre);
    data::DB_Dll db;
    db.gProveedor = c.proveedor;
    db.gServidor = c.servidor;
    db.gDBName = c.base;
    db.gUsuario = c.usuario;
    db.gUserPassWord = c.clave;
    db.gExtended = c.extendido;
    // The first argument skips the dialog, the empty string asks for one to be built from the
    // fields, and the last false keeps the failed opening from showing a box.
    db.OpenServerADODB(false, ado::adUseClient, QString(), true, false);
    EXPECT_EQ(db.gConnString, c.cadena);
    EXPECT_FALSE(db.gOpenFlag) << "nothing listens there";
    EXPECT_EQ(db.gServidor, c.servidor) << "the server name is never changed";
    // This holds for the two Oracle rows as well: the # decides the string that is written, while
    // gProveedor still receives the default.
    if (c.proveedor.isEmpty()) {
      EXPECT_EQ(db.gProveedor, "SQLOLEDB") << "an empty provider becomes SQLOLEDB";
    }
  }
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

// A string passed in takes precedence over the fields: gServidor is set to a value that would show
// up in gConnString if the string were built again.
TEST_F(Apertura, AGivenStringIsOpenedAsItIs) {
  DATA_BASE(base, Motor::SQLite);
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  db.gServidor = "ignorado";
  db.gDBName = base->archivoSqlite();
  db.OpenServerADODB(false, ado::adUseClient, base->cadena(), true, true);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gConnString, base->cadena());
  EXPECT_EQ(db.gCnn.ConnectionString(), base->cadena());
  EXPECT_EQ(db.gCnn.ConnectionTimeout(), 3);
  EXPECT_EQ(db.gCnn.CursorLocation(), ado::adUseClient);
  EXPECT_TRUE(recibidos.empty());
}

// With the first argument true the dialog decides. It is filled from the object's base and server
// and from the session's user and password, and the string passed by the caller is dropped: the
// result is SQLITE although the caller's text names SQLOLEDB.
TEST_F(Apertura, TheDialogsValuesWinAndFollowTheLoginConvention) {
  DATA_BASE(base, Motor::SQLite);
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  data::SesionDatos::Actual().UsuarioActual = "MOSTRADOR";
  data::SesionDatos::Actual().ClaveUsuario = "secreta";
  db.gDBName = "VIEJA";
  db.gServidor = "SRV";
  db.gExtended = "Create=Yes;";
  guion.push_back({true, {base->archivoSqlite(), "", "CAJERO", "otra", data::kPlataformaSqlite}});
  db.OpenServerADODB(true, ado::adUseClient, QStringLiteral("PROVIDER=SQLOLEDB;Server=nada;"), true, true);

  // Fatal if it fails, because the lines below index recibidos[0].
  ASSERT_EQ(recibidos.size(), 1u);
  EXPECT_EQ(recibidos[0].TxtDbName, "VIEJA");
  EXPECT_EQ(recibidos[0].TxtServidor, "SRV");
  EXPECT_EQ(recibidos[0].TxtUserId, "MOSTRADOR");
  EXPECT_EQ(recibidos[0].TxtUserPassword, "secreta");
  EXPECT_EQ(recibidos[0].CboPlataformaDB, data::kPlataformaSqlServer);

  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);
  // The object's extension is appended to the string built from the dialog's values, just as it is
  // without a dialog.
  EXPECT_EQ(db.gConnString, "PROVIDER=SQLITE;Database =" + base->archivoSqlite() + ";Create=Yes;");
  EXPECT_EQ(db.gDBName, base->archivoSqlite());
  EXPECT_EQ(db.gUsuario, base->archivoSqlite()) << "the login is named like the database";
  EXPECT_EQ(db.gUserPassWord, base->archivoSqlite()) << "and its password, unless the installation sets one";
  // Two users are kept apart: the operator who typed a name goes to the session, while gUsuario
  // holds the login used for the database.
  EXPECT_EQ(data::SesionDatos::Actual().UsuarioActual, "CAJERO");

  // The installation's own password for the database logins.
  db.ClaveInstalacion = "clave-de-la-instalacion";
  guion.push_back({true, {base->archivoSqlite(), "", "CAJERO", "otra", data::kPlataformaSqlite}});
  db.OpenServerADODB(true, ado::adUseClient, QString(), false, true);
  EXPECT_EQ(db.gUserPassWord, "clave-de-la-instalacion");
  EXPECT_EQ(recibidos.back().CboPlataformaDB, data::kPlataformaSqlite) << "the dialog opens on the engine in use";
}

// After a cancel gOpenFlag and the connection's state disagree on purpose: the flag tells how the
// last opening ended, while gCnn stays open on the earlier string. Code that needs the connection
// itself must look at gCnn.State().
TEST_F(Apertura, CancellingTheDialogLeavesThePreviousConnection) {
  DATA_BASE(base, Motor::SQLite);
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  db.OpenServerADODB(false, ado::adUseClient, base->cadena(), false, true);
  ASSERT_TRUE(db.gOpenFlag);
  guion.push_back({false, {}});
  db.OpenServerADODB(true, ado::adUseClient, QString(), true, true);
  EXPECT_FALSE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);
  EXPECT_EQ(db.gCnn.ConnectionString(), base->cadena());

  // Without a dialog to show, the step counts as cancelled.
  data::ServiciosDatos::Actual().fabricaDialogoConexion = nullptr;
  // Set by hand, so that the false expected below can come from this call alone and not from the
  // cancel before it.
  db.gOpenFlag = true;
  db.OpenServerADODB(true, ado::adUseClient, QString(), true, true);
  EXPECT_FALSE(db.gOpenFlag);
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

// Follows the whole recovery path: the fields name a missing file, the box is answered Yes, the
// dialog supplies an existing file and the same call ends connected. The caller makes no second
// call.
TEST_F(Apertura, ARefusedConnectionOffersToTryAgainThroughTheDialog) {
  DATA_BASE(base, Motor::SQLite);
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  db.gProveedor = "SQLITE";
  db.gDBName = Falta("falta.sqlite");
  db.gServidor = "SRV01";
  db.gUsuario = "falta";
  data::SesionDatos::Actual().NombreEjecutable = "QX_CARGAVTA";
  env.operador.ResponderMsgBox(ui::vbYes);
  guion.push_back({true, {base->archivoSqlite(), "", "U", "C", data::kPlataformaSqlite}});
  db.OpenServerADODB(false, ado::adUseClient, QString(), false, true);

  ASSERT_EQ(env.operador.Mostradas().size(), 1u);
  const auto caja = env.operador.Ultima();
  EXPECT_EQ(caja.titulo, " Error de Conexion a Base de Datos");
  EXPECT_EQ(caja.botones, ui::vbYesNo);
  EXPECT_EQ(caja.icono, ui::vbCritical);
  // The prompt is checked in three pieces. The description between "Descripcion: " and "Codigo
  // Nativo" is not compared, but the mixture of \r and \r\n around the pieces is.
  EXPECT_TRUE(caja.prompt.startsWith(" Estado de Sql: 42000\rNumero de Error: -2147467259\rDescripcion: "))
      << caja.prompt.toStdString();
  // The hints are the SQLite file's (pistas_conexion_test.cpp has every engine's).
  EXPECT_TRUE(caja.prompt.contains("\rCodigo Nativo: 4060\r\r\nNombre de Proceso: QX_CARGAVTA\r\r\n\r\n"
                                   "1. El archivo de la base de datos no existe: " +
                                   Falta("falta.sqlite") + "\r\n"))
      << caja.prompt.toStdString();
  EXPECT_TRUE(caja.prompt.endsWith("\r\n\r\n\r\n - Desea Intentarlo Nuevamente??? ")) << caja.prompt.toStdString();
  EXPECT_TRUE(db.gOpenFlag) << "the values confirmed in the dialog opened it";
  EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);

  // No: the opening ends without a connection.
  db.gCnn.Close();
  // The accepted dialog left the existing file in gDBName, so the missing one is put back to be
  // refused again. No dialog answer is scripted: if No led to the dialog, Mostrar would throw.
  db.gDBName = Falta("falta.sqlite");
  env.operador.ResponderMsgBox(ui::vbNo);
  db.OpenServerADODB(false, ado::adUseClient, QString(), false, true);
  EXPECT_FALSE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn.State(), ado::adStateClosed);
}

// Choosing Oracle in the dialog puts a # before the server, SRV becoming #SRV, and the login
// follows the base, so User Id is ORCL and not the typed U. The missing driver is then reported in
// a single box.
TEST_F(Apertura, OracleAndAccessHaveNoDriverAndSaySo) {
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  guion.push_back({true, {"ORCL", "SRV", "U", "C", data::kPlataformaOracle}});
  env.operador.ResponderMsgBox(ui::vbOK);
  db.OpenServerADODB(true, ado::adUseClient, QString(), true, true);
  EXPECT_EQ(db.gProveedor, "OraOLEDB.Oracle.1");
  EXPECT_EQ(db.gServidor, "#SRV");
  EXPECT_EQ(db.gConnString, "Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=ORCL;Password=ORCL;");
  EXPECT_FALSE(db.gOpenFlag) << "a failed opening never reads as connected";
  ASSERT_EQ(env.operador.Mostradas().size(), 1u);
  EXPECT_TRUE(env.operador.Ultima().prompt.contains("controlador para el proveedor de datos \"OraOLEDB.Oracle.1\""))
      << env.operador.Ultima().prompt.toStdString();

  // An Access file: the file is asked for, then the same clear refusal.
  data::DB_Dll local;
  local.gProveedor = data::DB_Dll::pJETOLEDB40();
  env.operador.ResponderArchivo(Falta("datos.mdb"));
  env.operador.ResponderMsgBox(ui::vbOK);
  local.OpenLocalADODB(QString(), QStringLiteral("User ID"), QStringLiteral("Password"));
  // The file box and the message box are recorded in the same list, so the type picks out the one
  // wanted.
  const auto abrir = env.operador.Mostradas(ui::OperadorGuionado::Tipo::Abrir);
  ASSERT_EQ(abrir.size(), 1u);
  EXPECT_EQ(abrir[0].titulo, "Buscar Base de Datos");
  EXPECT_EQ(local.gDBName, Falta("datos.mdb"));
  EXPECT_TRUE(env.operador.Ultima().prompt.startsWith("3706  No hay en este equipo un controlador"))
      << env.operador.Ultima().prompt.toStdString();
  EXPECT_EQ(local.gCnn.State(), ado::adStateClosed);

  // Cancelling the file box opens nothing and says nothing.
  data::DB_Dll otro;
  otro.gProveedor = data::DB_Dll::pJETOLEDB40();
  // Forgets the boxes of the previous opening, so the count at the end concerns the cancelled one
  // alone.
  env.operador.Limpiar();
  // An empty path stands for Cancel in the file box.
  env.operador.ResponderArchivo(QString());
  otro.OpenLocalADODB(QString(), QStringLiteral("User ID"), QStringLiteral("Password"));
  EXPECT_EQ(env.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).size(), 0u);
}

// Folder and file are both named after Oracle, so a search for the word anywhere in the string
// would give the wrong answer. The provider is what has to decide.
TEST_F(Apertura, ADatabaseNamedOracleIsNoOracleConnection) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("oracle");
  const QString archivo = QDir(dir.path()).filePath("oracle/ORACLE.sqlite");
  const QString cadena = "PROVIDER=SQLITE;Database =" + archivo + ";Create=Yes;";
  data::DB_Dll& db = datatest::AbrirPrincipal(cadena);
  EXPECT_FALSE(db.EsConexionOracle());
  db.EjecutaConsultaSQL(QStringLiteral("CREATE TABLE T (Codigo VARCHAR(5) NULL)"));
  // B goes in before A, so getting A back shows that the ordering was applied before TOP 1 cut the
  // rows.
  db.EjecutaConsultaSQL(QStringLiteral("INSERT INTO T (Codigo) VALUES ('B')\r\nINSERT INTO T (Codigo) VALUES ('A')"));
  ASSERT_EQ(db.gCnn.Errors().Count(), 0);
  Traza traza(db.gCnn);
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT TOP 1 Codigo FROM T ORDER BY Codigo"), rs);
  EXPECT_EQ(traza.ultimo(), "SELECT TOP 1 Codigo FROM T ORDER BY Codigo") << "no Oracle rewrite";
  EXPECT_EQ(util::TextoCampo(rs.Fields("Codigo")), "A");
  const QString sql = "SELECT TOP 1 * FROM T WHERE Codigo = 'A' ORDER BY Codigo";
  // On other providers the translation must hand the text back untouched, TOP included.
  EXPECT_EQ(db.ORACLE_Dicc(sql), sql);

  // A connection whose provider is Oracle gets the Oracle dialect.
  db.CierraRecordset(rs);
  db.gCnn.Close();
  // The string is replaced without opening anything, which shows that the decision reads the
  // connection's own string and needs no live connection.
  db.gCnn.SetConnectionString(QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=ORCL;"));
  EXPECT_TRUE(db.EsConexionOracle());
  EXPECT_TRUE(db.ORACLE_Dicc(sql).contains("ROWNUM")) << db.ORACLE_Dicc(sql).toStdString();
}

}  // namespace
