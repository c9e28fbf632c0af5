// Registration of connections, the connection probe and the programs the dialog starts, over real
// connections: SQLite files and the PostgreSQL test server.
#include "EntornoAcceso.h"

#include "data/DB_Dll.h"
#include "data/acceso/Registro.h"
#include "support/Postgres.h"

namespace {

using data::acceso::CajasRegistro;
using data::acceso::FinRegistro;
using data::acceso::Registrar;
using ui::OperadorGuionado;

// Each case fills a CajasRegistro, usually runs it through Registrar, and then checks four things:
// the returned FinRegistro, the messages kept by operador_, the registry text from Bases() and the
// state left in the DB_Dll. Db() fetches that object from the current session, so the fields and
// connection that Registrar leaves behind can be read after the call.
class Registro : public qxtest::EntornoAcceso {
 protected:
  data::DB_Dll& Db() { return data::SesionDatos::Actual().DbDllPrincipal(); }
  CajasRegistro Sqlite(const QString& ruta) {
    CajasRegistro c;
    c.base = ruta;
    // For SQLite the server box plays no part in the stored record, but its text reappears in the
    // connection failure message and in the Server= argument of the setup program.
    c.servidor = QStringLiteral("ingrese el nombre del servidor e instancia");
    c.usuario = QStringLiteral("ANA");
    c.clave = QStringLiteral("secreta");
    c.puerto = QStringLiteral("1433");
    c.plataforma = data::kPlataformaSqlite;
    return c;
  }
  // Takes the boxes by reference because Registrar edits them in place. A new BasesRegistradas is
  // built for each call, so a second registration in the same test meets the first one through the
  // registry file.
  FinRegistro Registra(CajasRegistro& c) {
    data::acceso::BasesRegistradas bases;
    return Registrar(c, Db(), bases, puerto_, operador_);
  }
  // Written by Registrar and kept as a member so that a case can read the resulting port after the
  // call.
  QVariant puerto_;
};

TEST_F(Registro, ARegisteredSqliteFileGetsOneRecordAndTheConnectionIsLeftClosed) {
  const QString ruta = CreaBaseSqlite(QStringLiteral("demo.sqlite"));
  CajasRegistro c = Sqlite(QStringLiteral("  ") + ruta + QStringLiteral(" "));
  EXPECT_EQ(Registra(c), FinRegistro::Registrado);
  // The record is a key and its fields, separated by commas and ended by CR LF. For
  // /tmp/demo.sqlite it is "/TMP/DEMO.SQLITE / SQLITE,/tmp/demo.sqlite,/tmp/demo.sqlite,,SQLITE/".
  // Only the key is upper-cased; the path fields keep their case.
  EXPECT_EQ(QString::fromLatin1(Bases()),
            ruta.toUpper() + QStringLiteral(" / SQLITE,") + ruta + QLatin1Char(',') + ruta + QStringLiteral(",,SQLITE/\r\n"));
  EXPECT_EQ(c.base, ruta);  // the boxes trimmed in place
  EXPECT_EQ(Db().gCnn.State(), ado::adStateClosed);
  EXPECT_TRUE(operador_.Mostradas().empty());
  EXPECT_EQ(puerto_.toLongLong(), 1433);
}

TEST_F(Registro, TheSameConnectionInAnyCaseIsNotRegisteredTwice) {
  const QString ruta = CreaBaseSqlite(QStringLiteral("demo.sqlite"));
  CajasRegistro c = Sqlite(ruta);
  ASSERT_EQ(Registra(c), FinRegistro::Registrado);
  const QByteArray antes = Bases();
  operador_.ResponderMsgBox(ui::vbOK);
  // Differs from the first registration in case and trailing blanks only, and must still meet the
  // same key.
  CajasRegistro otra = Sqlite(ruta.toLower() + QStringLiteral("  "));
  EXPECT_EQ(Registra(otra), FinRegistro::YaExiste);
  EXPECT_EQ(operador_.Ultima().prompt, QStringLiteral("La conexion que intenta registrar ya existe "));
  EXPECT_EQ(operador_.Ultima().titulo, QStringLiteral("Atencion"));
  EXPECT_EQ(operador_.Ultima().icono, ui::vbInformation);
  EXPECT_EQ(Bases(), antes);
  EXPECT_EQ(otra.base, ruta.toLower() + QStringLiteral("  "));  // stopped before the trimming
}

TEST_F(Registro, WhenNeitherLoginOpensNothingIsWrittenAndTheTypedValuesStay) {
  CajasRegistro c = Sqlite(datos_ + QStringLiteral("no-existe.sqlite"));
  // OpenServerADODB reports its own connection error and offers to try again.
  operador_.ResponderMsgBox(ui::vbNo, QStringLiteral("Desea Intentarlo Nuevamente"));
  // Two messages are expected in this order: the retry question from the opening, answered No, and
  // then Registrar's own notice. Each scripted answer is tied to a fragment of its message.
  operador_.ResponderMsgBox(ui::vbOK, QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR"));
  EXPECT_EQ(Registra(c), FinRegistro::SinConexion);
  EXPECT_EQ(operador_.Ultima().prompt, QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR ingrese el nombre del servidor e "
                                                      "instancia VERIFIQUE EL NOMBRE DE USUARIO Y PASSWORD INGRESADO"));
  EXPECT_EQ(operador_.Ultima().titulo, QStringLiteral("AVISO AL OPERADOR"));
  EXPECT_EQ(operador_.Ultima().icono, ui::vbInformation);
  EXPECT_TRUE(operador_.Errores().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(RutaBases()));
  // The DB_Dll fields keep the typed login after the failure, although the connection was never
  // opened.
  EXPECT_EQ(Db().gDBName, c.base);
  EXPECT_EQ(Db().gUsuario, QStringLiteral("ANA"));
  EXPECT_EQ(Db().gUserPassWord, QStringLiteral("secreta"));
  EXPECT_EQ(Db().gProveedor, QStringLiteral("SQLITE"));
}

TEST_F(Registro, OraclePlatformHasNoDriverAndIsNotRegistered) {
  CajasRegistro c;
  c.servidor = QStringLiteral("#ORCL");
  c.base = QStringLiteral("ORCL");
  c.plataforma = data::kPlataformaOracle;
  // Unscripted messages get their default answer, so this case does not depend on how many are
  // shown or in which order. That is also why the check below searches all the messages joined
  // together.
  operador_.SetSinRespuesta(OperadorGuionado::SinRespuesta::Predeterminada);
  EXPECT_EQ(Registra(c), FinRegistro::SinConexion);
  EXPECT_THAT(operador_.Mensajes().join(QLatin1Char('|')).toStdString(), ::testing::HasSubstr("NO SE PUDO CONECTAR"));
  EXPECT_FALSE(QFileInfo::exists(RutaBases()));
}

TEST_F(Registro, ThePortBoxGivesThePortValue) {
  struct Caso {
    const char* puerto;
    qlonglong valor;
  };
  // Blank, non-numeric and zero ports all become 1433, and blanks around a number are ignored. The
  // empty box follows 1500 and must give 1433, so the value is set anew on each registration and
  // not carried over.
  const std::vector<Caso> casos = {{"1500", 1500}, {"", 1433}, {"abc", 1433}, {"0", 1433}, {" 5432 ", 5432}};
  const QString ruta = CreaBaseSqlite(QStringLiteral("demo.sqlite"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.puerto);
    // Every round registers the same path, so without removing the registry the second round would
    // end in YaExiste.
    QFile::remove(RutaBases());
    CajasRegistro cajas = Sqlite(ruta);
    cajas.puerto = QString::fromUtf8(c.puerto);
    EXPECT_EQ(Registra(cajas), FinRegistro::Registrado);
    EXPECT_EQ(puerto_.toLongLong(), c.valor);
  }
}

TEST_F(Registro, FailuresAreShownAndTheClosingStepsStillRun) {
  const QString ruta = CreaBaseSqlite(QStringLiteral("demo,copia.sqlite"));  // a comma cannot be stored
  operador_.ResponderMsgBox(ui::vbOK, QStringLiteral("SQL Server start failed."));
  CajasRegistro c = Sqlite(ruta);
  EXPECT_EQ(Registra(c), FinRegistro::ConError);
  // Only the start is compared, up to the error number; the description that follows is left open.
  EXPECT_TRUE(operador_.Ultima().prompt.startsWith(QStringLiteral("SQL Server start failed.  \rSQL-DMO error:   5 ")));
  EXPECT_TRUE(operador_.Ultima().titulo.isEmpty());
  EXPECT_EQ(operador_.Ultima().botones, ui::vbOKOnly);
  EXPECT_FALSE(QFileInfo::exists(RutaBases()));
  EXPECT_EQ(Db().gCnn.State(), ado::adStateClosed);
}

TEST_F(Registro, TheDataSourceSetupProgramIsStartedWhenPresent) {
  const QString ruta = CreaBaseSqlite(QStringLiteral("demo.sqlite"));
  CajasRegistro c = Sqlite(ruta);
  ASSERT_EQ(Registra(c), FinRegistro::Registrado);
  // No setup program has been created yet, so a successful registration requests no start.
  EXPECT_TRUE(lanzador_->requests.empty());

  const QString programa = programa_ + data::acceso::kProgramaOrigenDatos;
  EscribeArchivo(programa, "#!/bin/sh\n");
  QFile::setPermissions(programa, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // Clears the first record so that the same file can be registered again instead of being
  // reported as a duplicate.
  QFile::remove(RutaBases());
  CajasRegistro otra = Sqlite(ruta);
  ASSERT_EQ(Registra(otra), FinRegistro::Registrado);
  ASSERT_EQ(lanzador_->requests.size(), 1u);
  EXPECT_EQ(lanzador_->requests[0].program, programa);
  // The whole connection text travels as one argument, so the blanks in the server name do not
  // split it.
  EXPECT_EQ(lanzador_->requests[0].arguments,
            QStringList{QStringLiteral("Server=ingrese el nombre del servidor e instancia;DB=") + ruta + QStringLiteral(";")});
  // Registration does not wait for this program, whereas EjecutarCmdRegDB below asks to wait.
  EXPECT_FALSE(lanzador_->requests[0].wait);
}

TEST_F(Registro, TheProbeOpensAndClosesWithoutMessages) {
  const QString ruta = CreaBaseSqlite(QStringLiteral("demo.sqlite"));
  struct Caso {
    const char* caso;
    QString base;
    QString proveedor;
    bool abre;
  };
  const std::vector<Caso> casos = {
      {"an SQLite file", ruta, QStringLiteral("SQLITE"), true},
      {"a missing file", ruta + QStringLiteral(".no"), QStringLiteral("SQLITE"), false},
      {"Oracle, which has no driver", QStringLiteral("ORCL"), QStringLiteral("OraOLEDB.Oracle.1"), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // The probe reports failure through its result alone and must leave the shared connection
    // closed whether or not the opening worked.
    EXPECT_EQ(data::acceso::ExisteBaseDeDatos(Db(), QString(), c.base, c.base, c.base, c.proveedor), c.abre);
    EXPECT_EQ(Db().gCnn.State(), ado::adStateClosed);
  }
  // The flag of an opening in progress over a closed connection does not spoil the probe.
  Db().gOpenFlag = true;
  EXPECT_TRUE(data::acceso::ExisteBaseDeDatos(Db(), QString(), ruta, ruta, ruta, QStringLiteral("SQLITE")));
  // An open shared connection is closed first.
  Db().gCnn.Open(QStringLiteral("PROVIDER=SQLITE;Database =%1;").arg(ruta));
  // Set again so that the probe starts with both the flag raised and the connection really open.
  Db().gOpenFlag = true;
  EXPECT_TRUE(data::acceso::ExisteBaseDeDatos(Db(), QString(), ruta, ruta, ruta, QStringLiteral("SQLITE")));
  EXPECT_EQ(Db().gCnn.State(), ado::adStateClosed);
  // Covers all the probes above, including the two that fail: a missing file that would bring up
  // messages in Registrar stays silent here.
  EXPECT_TRUE(operador_.Mostradas().empty());
}

TEST_F(Registro, ALookUpThatCannotReadTheRegistryIsReportedAndFindsNothing) {
  // A directory in place of the registry file makes the read fail. Simply leaving the file out
  // would not do, since a first registration works without one.
  QDir().mkpath(RutaBases());
  // Retry is the answer that would expose a loop: a second read would fail again and show a second
  // message.
  operador_.ResponderMsgBox(ui::vbRetry, QStringLiteral("DatosBase"));
  data::acceso::BasesRegistradas bases;
  EXPECT_FALSE(data::acceso::DatosBase(bases, QStringLiteral("A / S"), operador_).has_value());
  EXPECT_EQ(operador_.Mostradas().size(), 1u);  // whatever the answer, the look-up ends
  EXPECT_EQ(operador_.Pendientes(), 0);
}

TEST_F(Registro, ProgramsAreStartedWithAnArgumentList) {
  QString error;
  EXPECT_TRUE(data::acceso::EjecutarCmdRegDB(QStringLiteral("/opt/qx/herramienta"),
                                             {QStringLiteral("Server=a b;DB=c;"), QStringLiteral("$(x)")}, error));
  ASSERT_EQ(lanzador_->requests.size(), 1u);
  // Blanks, semicolons and "$(x)" must arrive unchanged, one list element each, with no splitting
  // or expansion.
  EXPECT_EQ(lanzador_->requests[0].arguments, (QStringList{QStringLiteral("Server=a b;DB=c;"), QStringLiteral("$(x)")}));
  EXPECT_TRUE(lanzador_->requests[0].wait);
  EXPECT_TRUE(error.isEmpty());
  // Makes the launcher report that the next program did not start, which must give false and fill
  // the error text that stayed empty above.
  lanzador_->answer.started = false;
  EXPECT_FALSE(data::acceso::EjecutarCmdRegDB(QStringLiteral("/no/existe"), {}, error));
  EXPECT_EQ(error, QStringLiteral("Error al ejecutar el comando"));
}

TEST_F(Registro, APostgresqlServerIsRegisteredWithTheTypedLoginWhenTheConventionFails) {
  QX_PG_DATABASE(pg);
  // The port goes inside the server box as host:port; the separate port box is left empty in this
  // case.
  const QString servidor = QStringLiteral("%1:%2").arg(pg->server().host).arg(pg->server().port);
  CajasRegistro c;
  c.servidor = servidor;
  c.base = pg->name();
  c.usuario = pg->server().user;
  c.clave = QString();
  c.plataforma = data::kPlataformaPostgres;
  EXPECT_EQ(Registra(c), FinRegistro::Registrado);
  // The first login attempt fails without any message, because the typed user then succeeds.
  EXPECT_TRUE(operador_.Mostradas().empty());
  // The key takes the upper-cased host without the port, while the last field keeps the server as
  // typed. Database ventas on localhost:5432 gives "VENTAS /
  // POSTGRESQL/LOCALHOST,ventas,ventas,,POSTGRESQL/localhost:5432".
  EXPECT_EQ(QString::fromLatin1(Bases()), pg->name().toUpper() + QStringLiteral(" / POSTGRESQL/") +
                                               pg->server().host.toUpper() + QLatin1Char(',') + pg->name() +
                                               QLatin1Char(',') + pg->name() + QStringLiteral(",,POSTGRESQL/") +
                                               servidor + QStringLiteral("\r\n"));
  EXPECT_EQ(Db().gProveedor, QStringLiteral("POSTGRESQL"));
  EXPECT_EQ(Db().gCnn.State(), ado::adStateClosed);
}

}  // namespace
