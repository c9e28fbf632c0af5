// The connection error box speaks of the engine the failed opening tried: the SQLite file and
// its folder, the PostgreSQL host, port and role; SQL Server keeps the suite's own hints. The
// openings are real (files in a temporary folder, the PostgreSQL test server, a closed port on
// 127.0.0.1); the box is the scripted operator's.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <unistd.h>

#include "Entorno.h"
#include "data/PistasConexion.h"
#include "data/SesionDatos.h"
#include "platform/ado/Errors.h"
#include "support/Postgres.h"
#include "support/Support.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const QString kTitulo = QStringLiteral(" Error de Conexion a Base de Datos");
const QString kCola = QStringLiteral("\r\n\r\n\r\n - Desea Intentarlo Nuevamente??? ");

// The hints of SQL Server's box, which no other engine's may carry.
const char* const kPistasSqlServer[] = {"instancia", "QUIVTQL", "inicio de sesion para el usuario"};

class PistasConexion : public ::testing::Test {
 protected:
  QString Ruta(const QString& nombre) const { return QDir(env.carpetaDatos.path()).filePath(nombre); }

  // Opens the main object on the string as the start-up does, answers No to the box and returns
  // its text (checking the suite's title, buttons and frame around the hints).
  QString CajaDeFallo(const QString& cadena) {
    data::SesionDatos::Actual().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
    env.operador.Limpiar();
    env.operador.ResponderMsgBox(ui::vbNo);
    db.OpenServerADODB(false, ado::adUseClient, cadena, true, true);
    EXPECT_FALSE(db.gOpenFlag);
    EXPECT_EQ(db.gCnn.State(), ado::adStateClosed);
    const auto cajas = env.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    if (cajas.size() != 1u) {
      ADD_FAILURE() << "expected one box, got " << cajas.size();
      return QString();
    }
    const auto& caja = cajas.front();
    EXPECT_EQ(caja.titulo, kTitulo);
    EXPECT_EQ(caja.botones, ui::vbYesNo);
    EXPECT_EQ(caja.icono, ui::vbCritical);
    EXPECT_TRUE(caja.prompt.startsWith(QStringLiteral(" Estado de Sql: "))) << caja.prompt.toStdString();
    EXPECT_TRUE(caja.prompt.contains(QStringLiteral("\r\r\nNombre de Proceso: QX_CARGAVTA\r\r\n\r\n1. ")))
        << caja.prompt.toStdString();
    EXPECT_TRUE(caja.prompt.endsWith(kCola)) << caja.prompt.toStdString();
    return caja.prompt;
  }

  // The three numbered hint lines of a box's text.
  static QStringList Pistas(const QString& texto) {
    QStringList r;
    for (const QString& linea : texto.split(QStringLiteral("\r\n"))) {
      if (linea.size() > 3 && linea[0].isDigit() && linea.mid(1, 2) == QLatin1String(". ")) r << linea;
    }
    return r;
  }

  struct Caso {
    const char* caso;
    QString cadena;
    std::vector<QString> dicen;  // texts the hints carry
  };
  void Comprueba(const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.caso);
      const QStringList pistas = Pistas(CajaDeFallo(c.cadena));
      ASSERT_EQ(pistas.size(), 3) << pistas.join(QStringLiteral("\n")).toStdString();
      const std::string juntas = pistas.join(QStringLiteral("\n")).toStdString();
      for (const QString& dice : c.dicen) EXPECT_THAT(juntas, HasSubstr(dice.toStdString()));
      for (const char* ajena : kPistasSqlServer) EXPECT_THAT(juntas, Not(HasSubstr(ajena)));
    }
  }

  datatest::Entorno env;
};

TEST_F(PistasConexion, AnSqliteFileThatIsMissingOrCannotBeOpenedSpeaksOfTheFileAndItsFolder) {
  const QString carpeta = env.carpetaDatos.path();
  const QString basura = Ruta(QStringLiteral("basura.sqlite"));
  {
    QFile f(basura);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));  // no SQLite header: the engine refuses it
  }
  QDir(carpeta).mkdir(QStringLiteral("carpeta.sqlite"));
  const auto cadena = [](const QString& archivo) {
    return QStringLiteral("PROVIDER=SQLITE;Database =") + archivo + QStringLiteral(";");
  };
  std::vector<Caso> casos = {
      {"a file that does not exist",
       cadena(Ruta(QStringLiteral("falta.sqlite"))),
       {QStringLiteral("no existe: ") + Ruta(QStringLiteral("falta.sqlite")), QStringLiteral("la carpeta ") + carpeta,
        QStringLiteral("boton ...")}},
      {"a file that is no database",
       cadena(basura),
       {QStringLiteral("no se pudo abrir como base de datos SQLite: ") + basura,
        QStringLiteral("permiso de lectura y escritura sobre el archivo"),
        QStringLiteral("permiso de escritura en la carpeta ") + carpeta}},
      {"a folder where the file should be",
       cadena(Ruta(QStringLiteral("carpeta.sqlite"))),
       {QStringLiteral("es una carpeta"), Ruta(QStringLiteral("carpeta.sqlite"))}},
  };
  // Without read rights (an account other than root, whom the file's rights do not stop).
  const QString cerrado = Ruta(QStringLiteral("cerrado.sqlite"));
  if (::geteuid() != 0) {
    {
      ado::Connection c;
      c.Open(QStringLiteral("PROVIDER=SQLITE;Database =%1;Create=Yes;").arg(cerrado));
      c.Execute(QStringLiteral("CREATE TABLE T (a int)"));
      c.Close();
    }
    ASSERT_TRUE(QFile::setPermissions(cerrado, QFileDevice::Permissions()));
    casos.push_back({"a file without read rights",
                     cadena(cerrado),
                     {QStringLiteral("no se pudo abrir como base de datos SQLite: ") + cerrado,
                      QStringLiteral("permiso de lectura y escritura sobre el archivo")}});
  }
  Comprueba(casos);
  QFile::setPermissions(cerrado, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(PistasConexion, APostgresqlServerThatRefusesTheLoginOrIsNotThereSpeaksOfHostPortAndRole) {
  QX_PG_DATABASE(pg);
  const QString host = pg->server().host;
  const QString puerto = QString::number(pg->server().port);
  const QString cerrado = QString::number(qxtest::ClosedLocalPort());
  const auto cadena = [&](const QString& servidor, const QString& base, const QString& rol) {
    return QStringLiteral("PROVIDER=POSTGRESQL;Server=") + servidor + QStringLiteral(";Database =") + base +
           QStringLiteral(";UId=") + rol + QStringLiteral(";Pwd=x;");
  };
  const QString rol = QStringLiteral("rol_que_no_existe_") + pg->name().right(8).toLower();
  Comprueba({
      {"a role the server refuses",
       cadena(host + QLatin1Char(':') + puerto, pg->name(), rol),
       {QStringLiteral("servidor PostgreSQL ") + host + QStringLiteral(" (puerto ") + puerto +
            QStringLiteral(") rechazo el inicio de sesion del rol ") + rol,
        QStringLiteral("pg_hba.conf"), QStringLiteral("clave de la instalacion")}},
      {"a database the server does not have",
       cadena(host + QLatin1Char(':') + puerto, QStringLiteral("base_que_no_existe"), pg->server().user),
       {QStringLiteral("La base de datos base_que_no_existe no existe en el servidor PostgreSQL ") + host,
        QStringLiteral("qx_schema create")}},
      {"no server on the port",
       cadena(QStringLiteral("127.0.0.1:") + cerrado, pg->name(), pg->server().user),
       {QStringLiteral("No se pudo llegar al servidor PostgreSQL 127.0.0.1 (puerto ") + cerrado + QLatin1Char(')'),
        QStringLiteral("casilla Puerto"), QStringLiteral("cortafuegos bloquee el puerto ") + cerrado}},
  });
}

// SQL Server's box is the suite's: the main object's server with an instance example and its login.
TEST_F(PistasConexion, SqlServerKeepsTheSuitesHints) {
  data::IntentoConexion intento;
  intento.proveedor = QStringLiteral("SQLOLEDB");
  intento.servidor = QStringLiteral("SRV01");
  intento.base = QStringLiteral("GESTION");
  intento.usuario = QStringLiteral("GESTION");
  const ado::Error error(-2147467259, QStringLiteral("Login failed"), QStringLiteral("SQLOLEDB"),
                         QStringLiteral("28000"), 18456);
  EXPECT_EQ(data::PistasFalloConexion(intento, error),
            (QStringList{QStringLiteral("1. Verifique el Usuario, contrasena y base de datos"),
                         QStringLiteral("2. Verifique el nombre del servidor, quizas necesite agregarle el nombre de "
                                        "la instancia, por ejemplo : SRV01\\QUIVTQL"),
                         QStringLiteral("3. Verifique si el inicio de sesion para el usuario GESTION existe")}));
}

}  // namespace
