// The launcher of the suite's sibling programs and web pages, and the web module's sign-on: the
// programs start from the program folder with their parameter text on standard input, pages open
// in the desktop's browser, Edge commands start the configured app-mode browser, and the web
// module's ticket is asked of a server of our own on 127.0.0.1 (HTTPS with the test's authority,
// or plain HTTP to this workstation) before its page opens. On both engines where the stored base
// id takes part.
#include <gmock/gmock.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>

#include "data/DB_Dll.h"
#include "lookup/MenuExes.h"
#include "lookup/QuivCore.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/ServidorHttp.h"

namespace {

using ui::OperadorGuionado;

class Lanzador : public ::testing::Test {
 protected:
  Lanzador() {
    shell::Services::Actual().SetLauncher(lanzador);
    shell::Services::Actual().SetOpener(abridor);
    auto& e = ModGlobal::Estado();
    data::DB_Dll& db = e.DbDllPrincipal();
    db.gServidor = QStringLiteral("srv-central\\SQLEXPRESS");
    db.gDBName = QStringLiteral("GESTION");
    db.gUsuario = QStringLiteral("GESTION");
    db.gUserPassWord = QStringLiteral("clave-base");
    e.UsuarioActual = QStringLiteral("ANA");
    e.ClaveUsuario = QStringLiteral("clave-ana");
    e.CajaActual = QStringLiteral("2");
    // A browser of the workstation: a file the launcher is pointed at.
    navegador = carpeta.filePath(QStringLiteral("navegador"));
    QFile f(navegador);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    e.Instalacion.NavegadorApp = navegador;
  }

  std::int64_t Lanza(const QString& programa, const QString& adicional = QString()) {
    std::int64_t tarea = 0;
    ModGlobal::MenuExes(programa, adicional, tarea);
    return tarea;
  }
  QString Programa(const QString& nombre) const {
    return QDir(shell::Services::Actual().folders().ProgramFolder()).filePath(nombre);
  }
  // No shown text carries a password or the ticket.
  void SinSecretos(const QString& ticket = QString()) const {
    for (const OperadorGuionado::Caja& c : puesto.operador.Mostradas()) {
      for (const QString& secreto : {QStringLiteral("clave-base"), QStringLiteral("clave-ana")}) {
        EXPECT_FALSE(c.prompt.contains(secreto)) << c.prompt.toStdString();
      }
      if (!ticket.isEmpty()) {
        EXPECT_FALSE(c.prompt.contains(ticket)) << c.prompt.toStdString();
      }
    }
  }

  qxtest::Puesto puesto;
  QTemporaryDir carpeta;
  QString navegador;
  std::shared_ptr<shell::RecordingLauncher> lanzador = std::make_shared<shell::RecordingLauncher>();
  std::shared_ptr<shell::RecordingOpener> abridor = std::make_shared<shell::RecordingOpener>();
};

TEST_F(Lanzador, EachFormOfTheCommandStartsWhatItNames) {
  struct Caso {
    QString programa;
    QString lanzado;  // empty: nothing launched
    QString abierto;  // the address the desktop's browser got; empty: none
    std::int64_t resultado;
  };
  const Caso casos[] = {
      {QStringLiteral("SHELL:QX_FICHASTOCK"), Programa(QStringLiteral("QX_FICHASTOCK")), {}, 4242},
      {QStringLiteral("QX_CUENTAS"), Programa(QStringLiteral("QX_CUENTAS")), {}, 4242},
      {QStringLiteral("shell:C:\\suite\\QX_X"), QStringLiteral("C:\\suite\\QX_X"), {}, 4242},
      {QStringLiteral(" /opt/suite/qx_tablas "), QStringLiteral("/opt/suite/qx_tablas"), {}, 4242},
      {QStringLiteral("shell:http://localhost:5055/reportes?x=LOCALHOST"), {},
       QStringLiteral("http://srv-central:5055/reportes?x=srv-central"), 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.programa.toStdString());
    lanzador->requests.clear();
    abridor->opened.clear();
    EXPECT_EQ(Lanza(c.programa, QStringLiteral("@IDARTICULO=7")), c.resultado);
    if (c.lanzado.isEmpty()) {
      EXPECT_TRUE(lanzador->requests.empty());
    } else {
      ASSERT_EQ(lanzador->requests.size(), 1u);
      EXPECT_EQ(lanzador->requests[0].program, c.lanzado);
      EXPECT_EQ(lanzador->requests[0].arguments, QStringList{QStringLiteral("-")});
      EXPECT_TRUE(QString::fromUtf8(lanzador->requests[0].standardInput).contains(QLatin1String("@Password=clave-ana")));
    }
    if (c.abierto.isEmpty()) {
      EXPECT_TRUE(abridor->opened.empty());
    } else {
      ASSERT_EQ(abridor->opened.size(), 1u);
      EXPECT_EQ(abridor->opened[0].toString(), c.abierto);
    }
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_F(Lanzador, APageTheDesktopRefusesIsToldWithItsCode) {
  abridor->answer = false;
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No se pudo abrir la URL: http://srv-central:5055/x"));
  EXPECT_EQ(Lanza(QStringLiteral("http://localhost:5055/x")), 1);
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("No se pudo abrir la URL: http://srv-central:5055/x\r\nCodigo: 31"));
  EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbCritical);
}

TEST_F(Lanzador, EdgeCommandsWithoutTheDirectMarkStartTheBrowserWithTheirArguments) {
  EXPECT_EQ(Lanza(QStringLiteral("msedge --app=\"https://web.example/panel de control\" --new-window")), 1);
  ASSERT_EQ(lanzador->requests.size(), 1u);
  EXPECT_EQ(lanzador->requests[0].program, navegador);
  EXPECT_EQ(lanzador->requests[0].arguments,
            (QStringList{QStringLiteral("--app=https://web.example/panel de control"), QStringLiteral("--new-window")}));
  EXPECT_TRUE(lanzador->requests[0].standardInput.isEmpty());
  lanzador->requests.clear();
  EXPECT_EQ(Lanza(QStringLiteral("shell:MSEDGE")), 1);
  ASSERT_EQ(lanzador->requests.size(), 1u);
  EXPECT_TRUE(lanzador->requests[0].arguments.isEmpty());
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_F(Lanzador, WithoutABrowserTheOperatorIsToldAndNothingElse) {
  ModGlobal::Estado().Instalacion.NavegadorApp = carpeta.filePath(QStringLiteral("no-esta"));
  EXPECT_EQ(ModGlobal::RutaEdge(), QString());
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No se pudo abrir Microsoft Edge."));
  EXPECT_EQ(Lanza(QStringLiteral("msedge --app=https://web.example/")), 0);
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("No se pudo abrir Microsoft Edge.\r\nmsedge --app=https://web.example/"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion"));
  EXPECT_TRUE(lanzador->requests.empty());
}

TEST_F(Lanzador, ADummySiblingGetsItsParametersOnStandardInputAndNoPasswordInItsArguments) {
  shell::Services::Actual().SetLauncher(nullptr);  // the real launcher
  const QString salida = carpeta.filePath(QStringLiteral("salida"));
  const QString programa = Programa(QStringLiteral("qx_hermano"));
  QDir().mkpath(QFileInfo(programa).absolutePath());
  {
    QFile f(programa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.args'\ncat > '%1.tmp'\nmv '%1.tmp' '%1.in'\n")
                .arg(salida)
                .toUtf8());
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  EXPECT_GT(Lanza(QStringLiteral("SHELL:qx_hermano"), QStringLiteral("TABLA @IdArticulo=15")), 1);
  QElapsedTimer reloj;
  reloj.start();
  while (!QFile::exists(salida + QStringLiteral(".in")) && reloj.elapsed() < 10000) QThread::msleep(20);
  QFile args(salida + QStringLiteral(".args")), entrada(salida + QStringLiteral(".in"));
  ASSERT_TRUE(entrada.open(QIODevice::ReadOnly));
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  EXPECT_EQ(args.readAll(), QByteArrayLiteral("-\n"));
  EXPECT_EQ(QString::fromUtf8(entrada.readAll()),
            QStringLiteral(" ; @server=srv-central\\SQLEXPRESS; @dbname=GESTION; @usuario=ANA; @Password=clave-ana; "
                           "@ParametroAdicional=@IdArticulo=15; QXTQL ; @UsuarioLogeado = ANA; @Caja=2;"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST(FormaDeLasDirecciones, CommandAddressBaseAndModule) {
  struct Caso {
    const char* comando;
    const char* url;
    const char* base;
    const char* modulo;
  };
  const Caso casos[] = {
      {"msedge --app=https://qc.example:8443/ventas/panel?directo=1#x --x", "https://qc.example:8443/ventas/panel?directo=1#x",
       "https://qc.example:8443", "ventas/panel"},
      {"msedge --APP= 'https://qc.example/a b/c?directo=1' --y", "https://qc.example/a b/c?directo=1",
       "https://qc.example", "a b/c"},
      {"msedge --app=\"http://127.0.0.1/m\"", "http://127.0.0.1/m", "http://127.0.0.1", "m"},
      {"msedge https://qc.example/x", "", "", ""},
      {"msedge --app=qc.example/x", "qc.example/x", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.comando);
    const QString url = ModGlobal::UrlDeComando(QString::fromLatin1(c.comando));
    EXPECT_EQ(url, QString::fromLatin1(c.url));
    EXPECT_EQ(ModGlobal::UrlBase(url), QString::fromLatin1(c.base));
    EXPECT_EQ(ModGlobal::RutaModulo(url), QString::fromLatin1(c.modulo));
  }
  EXPECT_EQ(ModGlobal::CodificaUrl(QStringLiteral("Núñez & co/ 1+1~_.-€")),
            QStringLiteral("N%C3%BA%C3%B1ez%20%26%20co%2F%201%2B1~_.-%E2%82%AC"));
  EXPECT_EQ(ModGlobal::ListaBasesCandidatas(QStringLiteral("7|Casa central\r\n\r\n 9 | Sucursal \rsuelta\n")),
            QStringLiteral("  Id 7 = Casa central\r\n  Id 9 = Sucursal\r\n  suelta\r\n"));
  for (const char* segura : {"https://qc.example", "http://127.0.0.1:8080", "http://localhost", "http://[::1]:81"}) {
    EXPECT_TRUE(ModGlobal::DireccionSegura(QString::fromLatin1(segura))) << segura;
  }
  for (const char* insegura : {"http://qc.example", "http://127.0.0.2", "ftp://127.0.0.1", "http://localhost.example.com"}) {
    EXPECT_FALSE(ModGlobal::DireccionSegura(QString::fromLatin1(insegura))) << insegura;
  }
}

// ---- the web module's sign-on against a server of our own

struct Respuesta {
  int estado;
  QByteArray cuerpo;
  bool cortar = false;
};

class ModuloWeb : public Lanzador {
 protected:
  void SetUp() override {
    ModGlobal::Estado().Instalacion.ArchivoCAQuivCore = ca.ArchivoCA();
    ModGlobal::Estado().Instalacion.TelefonoSoporte = QStringLiteral("11-5555-0000");
  }
  // The server answers the ticket path and the resolution path from their queues, in order.
  void Arranca(bool https = true) {
    servidor = std::make_unique<qxtest::ServidorHttp>(
        [this](const qxtest::PeticionHttp& p) {
          std::lock_guard<std::mutex> l(m);
          auto& cola = p.ruta.startsWith("/api/sso/idbase") ? idbase : tickets;
          qxtest::RespuestaHttpPrueba r;
          r.tipo = "text/plain";
          if (cola.empty()) {
            r.estado = 500;
            return r;
          }
          r.estado = cola.front().estado;
          r.cuerpo = cola.front().cuerpo;
          r.cortar = cola.front().cortar;
          cola.erase(cola.begin());
          return r;
        },
        https ? &ca : nullptr);
    ASSERT_GT(servidor->puerto(), 0);
  }
  QString Direccion(bool https = true) const {
    return (https ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:")) +
           QString::number(servidor->puerto());
  }
  // The form of a request as name/value pairs, in order, decoded.
  static QList<QPair<QString, QString>> Formulario(const qxtest::PeticionHttp& p) {
    QList<QPair<QString, QString>> campos;
    for (const QByteArray& par : p.cuerpo.split('&')) {
      const int igual = par.indexOf('=');
      campos.append({QString::fromUtf8(par.left(igual)), QString::fromUtf8(QByteArray::fromPercentEncoding(par.mid(igual + 1)))});
    }
    return campos;
  }
  std::vector<qxtest::PeticionHttp> Tickets() const {
    std::vector<qxtest::PeticionHttp> r;
    for (const auto& p : servidor->Peticiones()) {
      if (p.ruta.startsWith("/api/sso/ticket")) r.push_back(p);
    }
    return r;
  }
  void AbreBase(qxtest::BaseTemporal& b) {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    b.AbrirEn(db);
    ASSERT_TRUE(db.gOpenFlag);
    db.gServidor = QStringLiteral("srv-central");
    db.gDBName = QStringLiteral("GESTION");
    db.gUsuario = QStringLiteral("GESTION");
    db.gUserPassWord = QStringLiteral("clave-base");
  }

  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  std::unique_ptr<qxtest::ServidorHttp> servidor;
  std::mutex m;
  std::vector<Respuesta> tickets, idbase;
};

class SignOn : public ModuloWeb, public ::testing::WithParamInterface<qxtest::Motor> {};

qxtest::DefinicionBase DefinicionConfig(const QStringList& filas = {}) {
  qxtest::DefinicionBase d;
  d.esquema = {QStringLiteral("tables")};
  d.filas = filas;
  return d;
}

TEST_P(SignOn, TheTicketFormGoesOverHttpsAndTheTicketPageOpensInTheBrowser) {
  QX_BASE_TEMPORAL(base, GetParam(), DefinicionConfig());
  AbreBase(*base);
  tickets.push_back({200, "  T+1/á=z  "});
  Arranca();
  const QString comando = QStringLiteral("shell:msedge --app=") + Direccion() + QStringLiteral("/ventas/panel?directo=1");
  EXPECT_EQ(Lanza(comando), 1);
  const auto pedidos = Tickets();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].metodo, "POST");
  EXPECT_EQ(pedidos[0].Cabecera("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
  EXPECT_EQ(pedidos[0].Cabecera("Accept"), "text/plain");
  const auto campos = Formulario(pedidos[0]);
  const QList<QPair<QString, QString>> esperados{{"servidor", "srv-central"},      {"baseDatos", "GESTION"},
                                                 {"usuarioSql", "GESTION"},        {"passwordSql", "clave-base"},
                                                 {"usuarioSistema", "ANA"},        {"passwordSistema", "clave-ana"},
                                                 {"modulo", "ventas/panel"},
                                                 {"nombreSesion", "QX_CARGAVTA|ANA|" + QString(qEnvironmentVariable("COMPUTERNAME").isEmpty() ? qxtest::kNombrePC : qEnvironmentVariable("COMPUTERNAME"))}};
  EXPECT_EQ(campos, esperados);  // no base id: no idBaseCentral
  EXPECT_FALSE(pedidos[0].cuerpo.contains('+'));
  ASSERT_EQ(lanzador->requests.size(), 1u);
  EXPECT_EQ(lanzador->requests[0].program, navegador);
  EXPECT_EQ(lanzador->requests[0].arguments,
            QStringList{QStringLiteral("--app=") + Direccion() + QStringLiteral("/sso/entrar?t=T%2B1%2F%C3%A1%3Dz")});
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(SignOn, A428AsksForTheBaseIdOnceStoresItAndTriesAgain) {
  QX_BASE_TEMPORAL(base, GetParam(), DefinicionConfig());
  AbreBase(*base);
  tickets.push_back({428, "falta idBaseCentral"});
  tickets.push_back({200, "TK"});
  Arranca();
  puesto.operador.ResponderInputBox(QStringLiteral(" 17 "), QStringLiteral("Id de base de QuivCore SaaS"));
  EXPECT_EQ(Lanza(QStringLiteral("msedge --app=") + Direccion() + QStringLiteral("/m?DIRECTO=1")), 1);
  const auto pedidos = Tickets();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(Formulario(pedidos[1]).back(), (QPair<QString, QString>{"idBaseCentral", "17"}));
  EXPECT_EQ(vb::CStr(base->Dato(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'QUIVCORE_IDBASE'"))
                         .value_or(vb::Variant())),
            QStringLiteral("17"));
  EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("QUIVCORE_IDBASE")), QStringLiteral("17"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("QuivCore - Falta un dato de configuracion"));
  EXPECT_EQ(lanzador->requests.size(), 1u);

  // The stored id is sent from then on; a second 428 in one call is shown, not asked again.
  lanzador->requests.clear();
  tickets.push_back({428, "sigue faltando"});
  tickets.push_back({428, "sigue faltando"});
  puesto.operador.ResponderInputBox(QStringLiteral("18"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("HTTP: 428"));
  EXPECT_EQ(Lanza(QStringLiteral("msedge --app=") + Direccion() + QStringLiteral("/m?directo=1")), 1);
  EXPECT_EQ(Formulario(Tickets()[2]).back(), (QPair<QString, QString>{"idBaseCentral", "17"}));
  EXPECT_EQ(Formulario(Tickets()[3]).back(), (QPair<QString, QString>{"idBaseCentral", "18"}));
  const OperadorGuionado::Caja aviso = puesto.operador.Ultima();
  EXPECT_EQ(aviso.titulo, QStringLiteral("QuivCore"));
  EXPECT_EQ(aviso.icono, ui::vbCritical);
  EXPECT_THAT(aviso.prompt.toStdString(),
              ::testing::HasSubstr("Pista: Falta configurar Cfg(\"QUIVCORE_IDBASE\") en este equipo"));
  EXPECT_THAT(aviso.prompt.toStdString(), ::testing::HasSubstr("Respuesta QuivCore:\r\nsigue faltando"));
  EXPECT_TRUE(lanzador->requests.empty());
  SinSecretos();
}

TEST_P(SignOn, TheCentralServiceResolvesTheBaseIdOrListsTheCandidates) {
  QX_BASE_TEMPORAL(base, GetParam(), DefinicionConfig());
  QX_BASE_TEMPORAL(tq, GetParam(), DefinicionConfig({QStringLiteral(
      "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'LICENCIAPRINCIPAL', 'LIC-99')")}));
  AbreBase(*base);
  ModGlobal::Estado().DbDllEstadistica = std::make_unique<data::DB_Dll>();
  tq->AbrirEn(*ModGlobal::Estado().DbDllEstadistica);
  ModGlobal::Estado().Instalacion.HostCentralQuivCore = QStringLiteral("127.0.0.1");
  idbase.push_back({300, "7|Casa central\r\n9|Sucursal\r\n"});
  idbase.push_back({200, "42"});
  tickets.push_back({200, "TK"});
  tickets.push_back({200, "TK"});
  Arranca();
  const QString comando = QStringLiteral("msedge --app=") + Direccion() + QStringLiteral("/m?directo=1");
  // Several candidates: listed, then the operator gives one.
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Hay mas de una base para esta licencia"));
  puesto.operador.ResponderInputBox(QStringLiteral("9"));
  EXPECT_EQ(Lanza(comando), 1);
  EXPECT_EQ(puesto.operador.Mensajes().value(0),
            QStringLiteral("Hay mas de una base para esta licencia en QuivCore.\r\nCarga el Id correcto segun esta "
                           "lista:\r\n\r\n  Id 7 = Casa central\r\n  Id 9 = Sucursal\r\n"));
  std::vector<qxtest::PeticionHttp> todas = servidor->Peticiones();
  ASSERT_EQ(todas.size(), 2u);
  const QList<QPair<QString, QString>> resolucion{
      {"licenciaPrincipal", "LIC-99"}, {"baseDatos", "GESTION"}, {"usuarioSql", "GESTION"}, {"passwordSql", "clave-base"}};
  EXPECT_EQ(Formulario(todas[0]), resolucion);
  EXPECT_EQ(Formulario(todas[1]).back(), (QPair<QString, QString>{"idBaseCentral", "9"}));

  // A unique match is stored and used without asking.
  base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION"));
  ModGlobal::CfgCacheInvalidar(QString(), QString());
  puesto.operador.Limpiar();
  EXPECT_EQ(Lanza(comando), 1);
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  todas = servidor->Peticiones();
  ASSERT_EQ(todas.size(), 4u);
  EXPECT_EQ(Formulario(todas[3]).back(), (QPair<QString, QString>{"idBaseCentral", "42"}));
  EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("QUIVCORE_IDBASE")), QStringLiteral("42"));
  ModGlobal::Estado().DbDllEstadistica.reset();
}

TEST_P(SignOn, ABaseIdTheOperatorGetsWrongIsRefusedWithItsMessage) {
  QX_BASE_TEMPORAL(base, GetParam(), DefinicionConfig());
  AbreBase(*base);
  struct Caso {
    QString respuesta;
    QString mensaje;
    int icono;
  };
  const Caso casos[] = {
      {QString(),
       QStringLiteral("No se configuro el Id de base.\r\nConsultale al administrador del sistema o escribinos por WhatsApp al "
                      "11-5555-0000 para poder abrir este modulo."),
       ui::vbInformation},
      {QStringLiteral("doce"),
       QStringLiteral("El Id de base tiene que ser un numero.\r\nConsultale al administrador del sistema o escribinos por "
                      "WhatsApp al 11-5555-0000."),
       ui::vbExclamation},
      {QStringLiteral("0,2"), QStringLiteral("El Id de base no es valido."), ui::vbExclamation},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta.toStdString());
    puesto.operador.Limpiar();
    puesto.operador.ResponderInputBox(c.respuesta);
    puesto.operador.ResponderMsgBox(ui::vbOK);
    QString id;
    EXPECT_FALSE(ModGlobal::PideIdBase(id));
    EXPECT_EQ(puesto.operador.Ultima().prompt, c.mensaje);
    EXPECT_EQ(puesto.operador.Ultima().icono, c.icono);
    EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("QuivCore"));
  }
  EXPECT_FALSE(base->Dato(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'QUIVCORE_IDBASE'")).has_value());
}

INSTANTIATE_TEST_SUITE_P(Motores, SignOn, qxtest::kMotores, qxtest::NombreMotorParam);

TEST_F(ModuloWeb, FailedTicketsAreExplainedWithoutSecrets) {
  struct Caso {
    Respuesta respuesta;
    const char* parte;
  };
  const Caso casos[] = {
      {{401, "credenciales"}, "Pista: QuivCore rechazo las credenciales o permisos."},
      {{404, ""}, "publicado POST /api/sso/ticket."},
      {{503, "caido"}, "HTTP: 503\r\nURL llamada: "},
      {{200, "   "}, "QuivCore no devolvio ticket."},
      {{200, "TICKET-LARGO", true}, "No se pudo solicitar el ticket a QuivCore.\r\nURL: "},
  };
  Arranca();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.parte);
    tickets.push_back(c.respuesta);
    puesto.operador.ResponderMsgBox(ui::vbOK);
    EXPECT_EQ(Lanza(QStringLiteral("msedge --app=") + Direccion() + QStringLiteral("/m?directo=1")), 1);
    EXPECT_THAT(puesto.operador.Ultima().prompt.toStdString(), ::testing::HasSubstr(c.parte));
    EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("QuivCore"));
  }
  EXPECT_TRUE(lanzador->requests.empty());
  SinSecretos(QStringLiteral("TICKET-LARGO"));
}

TEST_F(ModuloWeb, CredentialsGoOnlyToHttpsOrThisWorkstation) {
  // Plain HTTP to this workstation is taken.
  Arranca(false);
  tickets.push_back({200, "TK"});
  EXPECT_EQ(Lanza(QStringLiteral("msedge --app=") + Direccion(false) + QStringLiteral("/m?directo=1")), 1);
  EXPECT_EQ(servidor->CuantasPeticiones(), 1);
  ASSERT_EQ(lanzador->requests.size(), 1u);
  // Plain HTTP to another host: refused, nothing sent, no browser.
  lanzador->requests.clear();
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("no es segura"));
  EXPECT_EQ(Lanza(QStringLiteral("msedge --app=http://quivcore.example/m?directo=1")), 1);
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("QuivCore no se abre: la direccion http://quivcore.example no es segura.\r\nLas credenciales "
                           "solo se envian por https, o a este equipo."));
  EXPECT_EQ(servidor->CuantasPeticiones(), 1);
  EXPECT_TRUE(lanzador->requests.empty());
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

}  // namespace
