// The voucher window's menu commands as a real widget under the offscreen platform: the sibling
// programs (collections, deferred reports, money transfer) start with their parameter text on
// standard input and never on their command line; the cash-register commands fill and show the
// cash register's windows, open the drawer through the report printer and record it; the query
// and pending-voucher commands hand over as the menu promises. On both engines where the
// database takes part.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "articles/widgets/FrmArtRelacionadosVenta.h"
#include "support/ControlesVentana.h"
#include "articles/widgets/Registro.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "common/forms/widgets/MsgBoxTemporal.h"
#include "data/DB_Dll.h"
#include "lookup/MenuExes.h"
#include "platform/shell/Shell.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/DialogoTotalesFalso.h"
#include "support/ServiciosComprobanteFalso.h"
#include "support/ServiciosMenusFalso.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/widgets/FrmMuestraUltimosPrecios.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "support/MenuDeVentana.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"

using voucher::FrmMvVentas;

namespace {

// Builds the insert of one configuration row, always in group DATOS and with an empty VALORAUX.
// Clave("TPV_CAJADESTINO", "9") gives VALUES ('DATOS', 'TPV_CAJADESTINO', '9', '', 0). The texts
// go between SQL quotes as they are, so neither may hold a single quote. Blanks around a value are
// kept, which the tests use to see whether the program trims it.
QString Clave(const char* clave, const char* valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', '%1', '%2', '', 0)")
      .arg(QString::fromLatin1(clave), QString::fromLatin1(valor));
}

// Tables and views are part of each definition; the rows are what differs between tests. Without
// an argument the base has its schema and no rows of the test's own.
qxtest::DefinicionBase Definicion(const QStringList& filas = {}) {
  qxtest::DefinicionBase d;
  d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
  d.filas = filas;
  return d;
}

// Fixture that stands in for a logged-in workstation. The window is a member, so it is already
// built when the constructor body fills the session and installs the services: a command has to
// read them when it runs, not when the window is created.
class Menus : public ::testing::Test {
 protected:
  Menus() {
    // Launches are recorded here instead of starting a process, and the tests compare the recorded
    // requests.
    shell::Services::Actual().SetLauncher(lanzador);
    voucher::ServiciosMenus::Instalar(&menus);
    auto& e = ModGlobal::Estado();
    data::DB_Dll& db = e.DbDllPrincipal();
    db.gServidor = QStringLiteral("srv-central");
    db.gDBName = QStringLiteral("GESTION");
    db.gUsuario = QStringLiteral("GESTION");
    // Both this password and the user's contain the word that SinClaves searches for. Keep it in
    // them if they change, or the check for leaked passwords would pass without testing anything.
    db.gUserPassWord = QStringLiteral("clave-base");
    e.UsuarioActual = QStringLiteral("ANA");
    e.ClaveUsuario = QStringLiteral("clave-ana");
    e.CajaActual = QStringLiteral("2");
    e.UnidadNegocioActual = QStringLiteral("   1");
    e.FechaOperativaActual = QStringLiteral("05/03/2025");
  }
  // Opens the test's base as the main connection, yet leaves the connection's server, base, user
  // and password texts as the constructor set them, so the expected parameter texts are the same
  // on both engines.
  void Abre(qxtest::BaseTemporal& base) {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    // Copied before AbrirEn, which works on this same object and may replace the four texts.
    const QString servidor = db.gServidor, nombre = db.gDBName, usuario = db.gUsuario, clave = db.gUserPassWord;
    base.AbrirEn(db);
    ASSERT_TRUE(db.gOpenFlag);
    // The texts the sibling programs are given, whatever the engine behind the test's database.
    db.gServidor = servidor;
    db.gDBName = nombre;
    db.gUsuario = usuario;
    db.gUserPassWord = clave;
    // Set by hand on the window, which was built before the base was opened. The F2 test does not
    // call Abre and relies on this condition being absent.
    w.Comprobante.CondIvaEmpresa = QStringLiteral("1");
  }
  // Delivers the press and the release synchronously: sendEvent returns after the handlers have
  // run, so the caller can check the result on its next line. It does not take ownership of the
  // events, so they can live on the stack.
  static void Tecla(QWidget* destino, int tecla, Qt::KeyboardModifiers mods) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, mods);
    QApplication::sendEvent(destino, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, mods);
    QApplication::sendEvent(destino, &suelta);
  }
  // Shows and activates the window and lets the pending events run. Tests that press a shortcut
  // call this first, so that the window is the active one when the key arrives.
  void Muestra() {
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
  }
  // Takes the folder from the same services the program uses, so the expected path does not depend
  // on where the tests run.
  QString Programa(const QString& nombre) const {
    return QDir(shell::Services::Actual().folders().ProgramFolder()).filePath(nombre);
  }
  // The one launch made: started without waiting, with "-" as its only argument.
  shell::LaunchRequest UnicoLanzamiento() const {
    // A non-fatal check, because GoogleTest's fatal ones cannot be used in a function that returns
    // a value. The test for an empty list that follows keeps back() from being called without an
    // element. Requests add up during a test, so loops clear them before each case.
    EXPECT_EQ(lanzador->requests.size(), 1u);
    if (lanzador->requests.empty()) return {};
    const shell::LaunchRequest& r = lanzador->requests.back();
    EXPECT_EQ(r.arguments, QStringList{QStringLiteral("-")});
    EXPECT_FALSE(r.wait);
    return r;
  }
  // Looks for passwords in the arguments and in the program path, the parts other processes can
  // read from a command line. Standard input is left out on purpose: the password is expected
  // there.
  static void SinClaves(const shell::LaunchRequest& r) {
    for (const QString& a : r.arguments) {
      EXPECT_FALSE(a.contains(QLatin1String("clave"))) << a.toStdString();
      EXPECT_FALSE(a.contains(QLatin1String("@Password"), Qt::CaseInsensitive)) << a.toStdString();
    }
    EXPECT_FALSE(r.program.contains(QLatin1String("clave")));
  }

  // Turns the errors gathered by the scripted operator into test failures, so a test need not ask
  // for them itself. ADD_FAILURE does not stop, so they are all listed.
  void TearDown() override {
    for (const QString& e : puesto.operador.Errores()) ADD_FAILURE() << e.toStdString();
  }
  // Members are built in this order and destroyed in reverse. The operator and the fake services
  // exist before the window is built and outlive it; moving the window up would break that.
  qxtest::Puesto puesto;
  qxtest::ServiciosFalsos falsos = qxtest::RegistraServiciosFalsos();
  std::shared_ptr<shell::RecordingLauncher> lanzador = std::make_shared<shell::RecordingLauncher>();
  qxtest::ServiciosMenusFalsos menus;
  FrmMvVentas w;
};

// ---- sibling programs

TEST_F(Menus, CollectionsGetsTheirTextOnStandardInputAndNoPasswordOnTheCommandLine) {
  // Differs from the session's operating date, 05/03/2025, so the expected text shows that
  // collections receives the date typed in the header.
  w.CampoEncabezado(QStringLiteral("fecha"))->setText(QStringLiteral("19/12/2026"));
  Muestra();
  Tecla(&w, Qt::Key_U, Qt::ControlModifier);  // the item's shortcut
  const shell::LaunchRequest r = UnicoLanzamiento();
  EXPECT_EQ(r.program, Programa(voucher::kProgramaCobranzas));
  SinClaves(r);
  EXPECT_EQ(QString::fromUtf8(r.standardInput),
            QStringLiteral("  ; @server=srv-central; @dbname=GESTION; @usuario=GESTION; @Password=clave-base; "
                           "@ParametroAdicional=;@FHOPERATIVA=19/12/2026; QXTQL ; @UsuarioLogeado = ANA; @Caja=2;"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  // The password travels in the parameter text, so the error log is checked for it as well.
  EXPECT_FALSE(puesto.LogErrores().contains(QLatin1String("clave")));
}

// With a point of sale base configured and connected, the text names that server first and carries
// the central one as server/base in the additional parameter.
TEST_F(Menus, CollectionsAgainstThePointOfSaleServerNameBothServersAndNoDate) {
  // The blanks around both values must be gone from the text: " srv-tpv " becomes @server=srv-tpv.
  QX_BASE_TEMPORAL(base, qxtest::Motor::SQLite,
                   Definicion({Clave("TPV_SERVER", " srv-tpv "), Clave("TPV_DBNAME", " TPV01 ")}));
  Abre(*base);
  QX_BASE_TEMPORAL(tpv, qxtest::Motor::SQLite, Definicion());
  // The second base takes the place of the point of sale connection; the main connection stays on
  // the first one.
  tpv->AbrirEn(ModGlobal::Estado().ConexionTPV());
  ASSERT_TRUE(ModGlobal::Estado().ConexionTPV().gOpenFlag);
  // Typed so that its absence from the expected text means something: this form of the text
  // carries no date.
  w.CampoEncabezado(QStringLiteral("fecha"))->setText(QStringLiteral("19/12/2026"));
  w.Menus().mnu_CbzaCtaCte_Click();
  const shell::LaunchRequest r = UnicoLanzamiento();
  SinClaves(r);
  EXPECT_EQ(QString::fromUtf8(r.standardInput),
            QStringLiteral(" @server=srv-tpv; @dbname=TPV01; @usuario=GESTION; @Password=clave-base;QXTQL ; "
                           "@UsuarioLogeado = ANA; @Caja=2;@ParametroAdicional=srv-central/GESTION|"));
}

TEST_F(Menus, TheLastVouchersIssuedGoToTheDeferredReportsWithTheUsersPasswordOnStandardInput) {
  Muestra();
  Tecla(&w, Qt::Key_T, Qt::ControlModifier);
  const shell::LaunchRequest r = UnicoLanzamiento();
  EXPECT_EQ(r.program, Programa(voucher::kProgramaInformesDiferidos));
  SinClaves(r);
  // The login here is the session user's, ANA with her own password, whereas the collections text
  // carries the user and password of the database connection.
  EXPECT_EQ(QString::fromUtf8(r.standardInput),
            QStringLiteral(" @server=srv-central; @dbname=GESTION; @usuario=ANA; @Password=clave-ana; "
                           "@ParametroAdicional=ULTIMOS;@VIAJE=|@CPTE_AP:|@Cliente=|;"));
}

TEST_F(Menus, AProgramThatDoesNotStartIsToldToTheOperator) {
  // The launcher still records the request but answers that nothing started, which is the answer
  // the commands must turn into a message.
  lanzador->answer.started = false;
  lanzador->answer.pid = 0;
  using voucher::MenusVentana;
  // Runs both commands through member pointers. Each has its own scripted answer, so zero pending
  // answers afterwards shows that both gave the message, while title and text are compared on the
  // last one.
  for (void (MenusVentana::*comando)() : {&MenusVentana::mnu_CbzaCtaCte_Click, &MenusVentana::Mnu_UltimosEmitidos_Click}) {
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Opcion no Implementada!"));
    (w.Menus().*comando)();
  }
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion"));
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("Opcion no Implementada!\r\nComuniquese con su proveedor de sistemas"));
}

TEST_F(Menus, MenuExesWrapsTheAdditionalParameterAndFindsShellProgramsInTheProgramFolder) {
  struct Caso {
    const char* programa;
    const char* adicional;
    QString ruta;
    const char* adicionalDado;
  };
  // The prefix is accepted in any case and with a blank after the colon, and a bare name is looked
  // up in the program folder. A name that already has a path keeps it, with or without the prefix.
  // In the second case "TABLA *CLIENTES" reaches the program as "*CLIENTES".
  const Caso casos[] = {
      {"shell:QX_TRANSFERENCIAS", "@DESDEPDV1|2|05/03/2025", Programa("QX_TRANSFERENCIAS"), "@DESDEPDV1|2|05/03/2025"},
      {"SHELL: QX_CONSULTAS", "TABLA *CLIENTES", Programa("QX_CONSULTAS"), "*CLIENTES"},
      {"shell:C:\\suite\\QX_X", "", QStringLiteral("C:\\suite\\QX_X"), ""},
      {"/opt/suite/qx_cuentas", "", QStringLiteral("/opt/suite/qx_cuentas"), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.programa);
    // UnicoLanzamiento insists on exactly one request, so those of the previous case have to go.
    lanzador->requests.clear();
    std::int64_t tarea = 0;
    ModGlobal::MenuExes(QString::fromLatin1(c.programa), QString::fromLatin1(c.adicional), tarea);
    // The variable starts at 0, so this value shows that MenuExes hands back the launched task
    // through its reference parameter.
    EXPECT_EQ(tarea, 4242);
    const shell::LaunchRequest r = UnicoLanzamiento();
    EXPECT_EQ(r.program, c.ruta);
    SinClaves(r);
    EXPECT_EQ(QString::fromUtf8(r.standardInput),
              QStringLiteral(" ; @server=srv-central; @dbname=GESTION; @usuario=ANA; @Password=clave-ana; "
                             "@ParametroAdicional=") +
                  QString::fromLatin1(c.adicionalDado) +
                  QStringLiteral("; QXTQL ; @UsuarioLogeado = ANA; @Caja=2;"));
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// ---- cash register

class MenusMotor : public Menus, public ::testing::WithParamInterface<qxtest::Motor> {};

// Presses the command three times, with a working printer, a failing one and none, and expects one
// row for each: the record does not depend on the printing.
TEST_P(MenusMotor, TheDrawerPrintsItsReportAndRecordsOneActionRowEvenWhenPrintingFails) {
  {
    QX_BASE_TEMPORAL(base, GetParam(), Definicion());
    Abre(*base);
    ModGlobal::Estado().ConexionDSN = QStringLiteral("DSN=GESTION;");
    auto impresor = std::make_shared<qxtest::ImpresorReportesFalso>();
    ast::EstadoAst::Actual().impresor = impresor;
    Muestra();
    Tecla(&w, Qt::Key_J, Qt::ControlModifier);
    // The list compares the order too: destination and option are set before the report is
    // printed, and the job is closed last.
    EXPECT_EQ(impresor->llamadas, (QStringList{"destino impresora", "opcion 0",
                                               "reporte AC80MM formulas 0 seleccion '' asignaciones 0", "finaliza 10"}));
    // The report printer gets the connection text of the session, not one built from the open
    // base.
    EXPECT_EQ(impresor->conexion, QStringLiteral("DSN=GESTION;"));
    impresor->falla = true;
    w.Menus().MnuComprobante6_Click();
    ast::EstadoAst::Actual().impresor.reset();  // no printer at all
    w.Menus().MnuComprobante6_Click();

    ado::Recordset rs;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    db.AbrirRecordset(QStringLiteral("SELECT TC, IdComprobante, IdComplemento, Tipo_accion, SYSTEMUSER, Cuenta, Usuario "
                                     "FROM V_MV_CPTEACCIONES ORDER BY ID"),
                      rs);
    int filas = 0;
    while (!rs.Eof()) {
      ++filas;
      EXPECT_EQ(vb::CStr(rs.Fields(QStringLiteral("TC")).Value()), QStringLiteral("APMC"));
      // Trimmed because a fixed-width column may come back filled with blanks; what matters is
      // that no voucher number is recorded.
      EXPECT_EQ(vb::Trim(vb::CStr(rs.Fields(QStringLiteral("IdComprobante")).Value())), QString());
      EXPECT_EQ(vb::CStr(rs.Fields(QStringLiteral("IdComplemento")).Value()), QStringLiteral("0"));
      EXPECT_EQ(vb::CStr(rs.Fields(QStringLiteral("Tipo_accion")).Value()), QStringLiteral("A"));
      EXPECT_EQ(vb::CStr(rs.Fields(QStringLiteral("SYSTEMUSER")).Value()), QStringLiteral("APERTURA  MANUAL DE CAJA"));
      EXPECT_EQ(vb::CStr(rs.Fields(QStringLiteral("Usuario")).Value()), QStringLiteral("ANA"));
      rs.MoveNext();
    }
    // One row for the printed report, one for the failure and one for the missing printer.
    EXPECT_EQ(filas, 3);
    EXPECT_TRUE(puesto.operador.Mostradas().empty()) << "the drawer's failures are passed over";

    // Without the drawer right the item is disabled, and its shortcut does nothing either.
    impresor->falla = false;
    impresor->llamadas.clear();
    ast::EstadoAst::Actual().impresor = impresor;
    qxtest::ItemMenu(w, "MnuComprobante6")->setEnabled(false);
    Tecla(&w, Qt::Key_J, Qt::ControlModifier);
    // Calls the command directly, past the menu item and its shortcut. That nothing is printed
    // shows the command itself looks at whether the item is enabled.
    w.Menus().MnuComprobante6_Click();
    EXPECT_TRUE(impresor->llamadas.isEmpty());
  }
}

// Follows the command through its gates: the password if one is set, then the question, then the
// launch and the closing notice. A wrong or cancelled password must end it before the question.
TEST_F(Menus, AMoneyTransferAsksThePasswordWhenSetAndHandsTheBoxesToTheTransferProgram) {
  QX_BASE_TEMPORAL(base, qxtest::Motor::SQLite,
                   Definicion({Clave("TPV_CAJADESTINO", " 7 "),
                               QStringLiteral("INSERT INTO V_TA_CAJAS (IDCAJAS, DESCRIPCION) VALUES ('7', 'TESORERIA')")}));
  Abre(*base);
  struct Caso {
    const char* nombre;
    const char* clave;     // TPV_ClaveCancelar as read ("" none)
    const char* tecleada;  // nullptr: the prompt is cancelled
    bool pregunta;         // the transfer question is reached
  };
  // The second case shows how passwords are compared: "  SECRETA " matches "Secreta" once blanks
  // and case are ignored. A cancelled prompt ends the command in silence, while a wrong password
  // gets a message.
  const Caso casos[] = {
      {"no password set", "", "", true},
      {"the password in other case and with blanks", "Secreta", "  SECRETA ", true},
      {"a wrong password", "Secreta", "otra", false},
      {"the prompt cancelled", "Secreta", nullptr, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    lanzador->requests.clear();
    // Drops the answers and messages of the previous case, so the pending count below speaks of
    // this case alone.
    puesto.operador.Limpiar();
    w.Comprobante.ClaveCancelarTPV = QString::fromLatin1(c.clave);
    bool mostrada = false;
    // Plays the operator at the password prompt. It checks that the padlock is shown and the field
    // starts empty, then types the text; iAcepto is what tells acceptance from cancelling.
    puesto.operador.GuionModal(QStringLiteral("FrmInputContrasenia"), [&](QObject* v) {
      mostrada = true;
      auto* d = static_cast<forms::FrmInputContrasenia*>(v);
      EXPECT_TRUE(d->ImgCandado->isVisibleTo(d));
      EXPECT_TRUE(d->txtfields->text().isEmpty());
      d->txtfields->setText(QString::fromLatin1(c.tecleada ? c.tecleada : ""));
      d->iAcepto = c.tecleada != nullptr;
      return 1;
    });
    // Converted to std::string so that the contents are compared and not the addresses of two
    // literals.
    if (std::string(c.nombre) == "a wrong password") {
      puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"));
    }
    // Answers are queued before the command runs, because its boxes are answered while the call is
    // still in progress. The configured " 7 " appears trimmed in the question, followed by the
    // box's description.
    if (c.pregunta) {
      puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Desea realizar una transferencia  a la caja 7  TESORERIA?\r\n-Desea continuar?"));
      puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Transferencia de Caja, pulse aceptar"));
    }
    w.Menus().MnuTransParciales_Click();
    // The prompt must appear exactly when a password is configured.
    EXPECT_EQ(mostrada, *c.clave != '\0');
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
    if (c.pregunta) {
      const shell::LaunchRequest r = UnicoLanzamiento();
      EXPECT_EQ(r.program, Programa(voucher::kProgramaTransferenciasCaja));
      SinClaves(r);
      // The additional parameter ends with the session's box, 2, and its operating date,
      // 05/03/2025, both set by the fixture.
      EXPECT_THAT(QString::fromUtf8(r.standardInput).toStdString(),
                  ::testing::HasSubstr("; @ParametroAdicional=@DESDEPDV1|2|05/03/2025; QXTQL ; @UsuarioLogeado = ANA; @Caja=2;"));
    } else {
      EXPECT_TRUE(lanzador->requests.empty());
    }
  }
}

// Without TPV_CAJADESTINO the single scripted answer is for the message; neither the transfer
// question nor a launch follows.
TEST_F(Menus, ATransferWithoutADestinationBoxIsToldAndAsksNothing) {
  QX_BASE_TEMPORAL(base, qxtest::Motor::SQLite, Definicion({}));
  Abre(*base);
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No hay una caja destino configurada para las transferencias de dinero"));
  w.Menus().MnuTransParciales_Click();
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_TRUE(lanzador->requests.empty());
}

TEST_F(Menus, ATransferRefusedStartsNothingAndAFailedStartStillGivesTheNotice) {
  QX_BASE_TEMPORAL(base, qxtest::Motor::SQLite, Definicion({Clave("TPV_CAJADESTINO", "9")}));
  Abre(*base);
  // No description for the box: it stays empty in the question.
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("a la caja 9  ?"));
  w.Menus().MnuTransParciales_Click();
  EXPECT_TRUE(lanzador->requests.empty());

  // With yes and a failed start three boxes follow: the question, the message that the option is
  // missing, and the notice all the same.
  lanzador->answer.started = false;
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("a la caja 9"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Opcion no Implementada!"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Transferencia de Caja, pulse aceptar"));
  w.Menus().MnuTransParciales_Click();
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

// The outflow type comes from the configuration, and the account is found through the cash payment
// means: MedioDePagoContado holds EF, and account 11101 has ' EF ' as its optional code. The 11102
// row, with another code, must not be chosen.
TEST_P(MenusMotor, ACashOutflowProposesTheConfiguredTypeAndTheCashAccount) {
  {
    QX_BASE_TEMPORAL(base, GetParam(),
                     Definicion({Clave("EQU_CYB_CreditoCaja", " EGR "), Clave("MedioDePagoContado", "EF"),
                                 QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, CODIGOOPCIONAL) VALUES ('11101', 'CAJA', ' EF ')"),
                                 QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, CODIGOOPCIONAL) VALUES ('11102', 'BANCO', 'BCO')")}));
    Abre(*base);
    Muestra();
    Tecla(&w, Qt::Key_P, Qt::ControlModifier);
    // Type and account arrive trimmed, and the last field is empty.
    EXPECT_EQ(menus.llamadas, QStringList{QStringLiteral("FrmSalidaCaja|EGR|11101|")});
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, MenusMotor, qxtest::kMotores, qxtest::NombreMotorParam);

// Stands in for the dialog that asks for the operating date: it answers at once with the date the
// test put in fecha, whatever its argument.
class FechaOperativa : public voucher::ServiciosInicio {
 public:
  QString fecha;
  QString PideFechaOperativa(bool) override { return fecha; }
};

TEST_F(Menus, TheOperatingDateTheZCloseAndTheWorkModeGoToTheCashRegistersWindows) {
  QX_BASE_TEMPORAL(base, qxtest::Motor::SQLite, Definicion({Clave("CONDIVAEMPRESA", "1")}));
  Abre(*base);
  FechaOperativa dialogo;
  dialogo.fecha = QStringLiteral("06/03/2025");
  // The installed pointer refers to a local of this test, hence the reset to null at the end,
  // before the object goes away.
  voucher::ServiciosInicio::Instalar(&dialogo);
  w.Menus().mnuFhOperativa_Click();
  // The date answered must reach both the session and the label on the window.
  EXPECT_EQ(ModGlobal::Estado().FechaOperativaActual, QStringLiteral("06/03/2025"));
  EXPECT_EQ(qxtest::Control<QLabel>(w, QStringLiteral("lblOperativa"))->text(), QStringLiteral("Fh.Operativa: 06/03/2025"));

  Muestra();
  Tecla(&w, Qt::Key_Z, Qt::ControlModifier);
  // The Z close gets the date just changed, not the one from the fixture, and the box filled with
  // blanks to four characters: "2" becomes "   2".
  EXPECT_EQ(menus.llamadas, QStringList{QStringLiteral("frmCierreZVentas|06/03/2025|   2")});

  menus.llamadas.clear();
  w.Menus().Mnu_mododetrabajo_Click();
  EXPECT_EQ(menus.llamadas, QStringList{QStringLiteral("frmModoTrabajo")});
  // Opening the work mode window does not by itself switch the voucher to point of sale mode.
  EXPECT_FALSE(w.Comprobante.EsModoTrabajoTPV);
  voucher::ServiciosInicio::Instalar(nullptr);
}

// ---- queries, side dialogs and pending vouchers

class Saldos : public voucher::cabecera::ServiciosCabecera {
 public:
  QStringList cuentas;
  // Records the account instead of opening the detail window, so the test can count the openings.
  void FrmDetalleSaldoAnterior(const QString& cuenta) override { cuentas << cuenta; }
};

// The same command is run twice: first as an ordinary workstation, which opens the detail, then
// with ServidorTPV set, which gives a message with the balance in its place.
TEST_F(Menus, TheCustomersDebtShowsTheDetailOrOnAPointOfSaleOnlyTheBalance) {
  Saldos saldos;
  // The previous service is kept and put back at the end, because the one installed here is a
  // local of the test.
  auto* antes = voucher::cabecera::ServiciosCabecera::Instalar(&saldos);
  w.CampoEncabezado(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0001"));
  w.Menus().MnuDetalleDeuda_Click();
  EXPECT_EQ(saldos.cuentas, QStringList{QStringLiteral("C0001")});

  QX_BASE_TEMPORAL(base, qxtest::Motor::SQLite, Definicion());
  Abre(*base);
  ModGlobal::Estado().ServidorTPV = true;
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("no se puede mostrar el detalle."));
  w.Menus().MnuDetalleDeuda_Click();
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral(" AVISO AL OPERADOR "));
  // Only the beginning is compared, so the check does not depend on how the balance is worked out
  // or written.
  EXPECT_THAT(puesto.operador.Ultima().prompt.toStdString(),
              ::testing::StartsWith("Se encuentra trabajando en modo Punto de Venta, no se puede mostrar el detalle.\r\n\r\n"
                                    "El saldo Actual del cliente es: "));
  // Still the one opening of the first call: the second did not reach the detail.
  EXPECT_EQ(saldos.cuentas.size(), 1);
  voucher::cabecera::ServiciosCabecera::Instalar(antes);
}

// Four cases in which the price must stay at 10, each refused for a different reason.
TEST_F(Menus, TheLastPricesWriteTheChosenPriceOnlyWhenAcceptedNonZeroAndAllowed) {
  QX_BASE_TEMPORAL(base, qxtest::Motor::SQLite, Definicion({Clave("CONDIVAEMPRESA", "1")}));
  Abre(*base);
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTipo(QStringLiteral("Factura"), QStringLiteral("FC")));
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  w.CampoEncabezado(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0001"));
  // The price sits in column 17, and columns count from 0, so the grid needs at least 18.
  if (w.MSFlexGrid2->Cols() < 18) w.MSFlexGrid2->SetCols(18);
  w.MSFlexGrid2->SetRows(3);
  w.MSFlexGrid2->SetRow(1);
  w.MSFlexGrid2->SetTextMatrix(1, 0, QStringLiteral("ART01"));
  w.MSFlexGrid2->SetTextMatrix(1, 17, QStringLiteral("10"));
  struct Caso {
    const char* nombre;
    bool desdePendientes, acepta, derecho;
    const char* importe;
    const char* precioFinal;
    // How many times the dialog must open: 0 when the lines came from pending vouchers, because
    // the command stops before it, and 1 when the refusal comes after the operator's choice.
    int llamadas;
  };
  const Caso casos[] = {
      {"lines from pending vouchers", true, true, true, "12,5", "10", 0},
      {"cancelled", false, false, true, "12,5", "10", 1},
      {"a price of zero", false, true, true, "0", "10", 1},
      {"without the right", false, true, false, "12,5", "10", 1},
  };
  // A price accepted is typed into the line's price cell, which prices the line: the window's
  // lines as the program sets them up (mostrador_test.cpp, precio_ultimas_ventas_programa_test.cpp).
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QStringList llamadas;
    // The dialog as the operator leaves it: the inputs it was given, the choice made.
    puesto.operador.GuionModal(QStringLiteral("FrmMuestraUltimosPrecios"), [&](QObject* o) {
      auto* d = qobject_cast<voucher::FrmMuestraUltimosPrecios*>(o);
      llamadas << QStringLiteral("FrmMuestraUltimosPrecios|") + d->pCuenta + QStringLiteral("|") + d->pIdArticulo +
                      QStringLiteral("|") + d->pTc;
      d->pAceptar = c.acepta;
      d->pImporte = vb::CCur(vb::Variant(QString::fromLatin1(c.importe)));
      return 1;
    });
    w.Comprobante.CargadoDesdeOrigen = c.desdePendientes;
    w.Inicio.PuedeModificarPrecio = c.derecho;
    w.MnuUltimosPrecios_Click();
    EXPECT_EQ(llamadas.size(), c.llamadas);
    if (c.llamadas) {
      // The dialog is given the account of the header, the article of the current line and the
      // code of the chosen voucher type.
      EXPECT_EQ(llamadas[0], QStringLiteral("FrmMuestraUltimosPrecios|C0001|ART01|FC"));
    }
    EXPECT_EQ(w.MSFlexGrid2->TextMatrix(1, 17), QString::fromLatin1(c.precioFinal));
  }
  // The script captured locals of the loop by reference, which no longer exist here, so it must
  // not be left installed.
  puesto.operador.QuitarGuionModal(QStringLiteral("FrmMuestraUltimosPrecios"));
  w.Comprobante.CargadoDesdeOrigen = false;

  menus.llamadas.clear();
  // Both windows are faked here; the first must receive the article of the current line, ART01.
  w.Menus().MnuRelacionadosVenta_Click();
  w.Menus().MnuDatosZona_Click();
  EXPECT_EQ(menus.llamadas, (QStringList{"FrmArtRelacionadosVenta|ART01", "FrmDatosReparto"}));
}

// The menu entry on the article grid's current line opens the real window of the articles sold
// together (installed over the menus of before, which still answer the other entries).
TEST_P(MenusMotor, TheArticlesSoldTogetherOpenWithoutWaitingForTheCurrentLinesArticle) {
  const auto linea = [](const char* tc, const char* id, int sec, const char* art) {
    return QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO) VALUES ('%1', '%2', 0, %3, "
                          "'%4')")
        .arg(QString::fromLatin1(tc), QString::fromLatin1(id))
        .arg(sec)
        .arg(QString::fromLatin1(art));
  };
  // ART01 and ART02 appear together in two vouchers, a TK and an FC, with their lines in opposite
  // order. The window opened for ART01 is expected to list ART02 with a 2 in column 6.
  QX_BASE_TEMPORAL(base, GetParam(),
                   Definicion({QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('ART01', 'TALADRO')"),
                               QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('ART02', 'MECHAS')"),
                               QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('TK', '000100000001B', 0, 'C1')"),
                               QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('FC', '000100000002B', 0, 'C1')"),
                               linea("TK", "000100000001B", 1, "ART01"), linea("TK", "000100000001B", 2, "ART02"),
                               linea("FC", "000100000002B", 1, "ART02"), linea("FC", "000100000002B", 2, "ART01")}));
  Abre(*base);
  articles::RegistraVentanas();
  if (w.MSFlexGrid2->Cols() < 18) w.MSFlexGrid2->SetCols(18);
  w.MSFlexGrid2->SetRows(3);
  w.MSFlexGrid2->SetRow(1);
  w.MSFlexGrid2->SetTextMatrix(1, 0, QStringLiteral("ART01"));
  w.Menus().MnuRelacionadosVenta_Click();
  w.Menus().MnuDatosZona_Click();
  // The related articles entry is missing from the fake's list because the real window took that
  // call. The second command ran while that window was still open, so opening it did not block.
  EXPECT_EQ(menus.llamadas, QStringList{QStringLiteral("FrmDatosReparto")});
  articles::FrmArtRelacionadosVenta* v = nullptr;
  // The command returns no window, so it is looked for among the visible top-level ones. The cast
  // relies on the object name alone.
  for (QWidget* t : QApplication::topLevelWidgets()) {
    if (t->objectName() == QLatin1String("FrmArtRelacionadosVenta") && t->isVisible()) v = static_cast<articles::FrmArtRelacionadosVenta*>(t);
  }
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->isModal());
  EXPECT_EQ(v->jArt, QStringLiteral("ART01"));
  EXPECT_THAT(v->LblArt->text().toStdString(), ::testing::StartsWith("Ventas Relacionados al Articulo ART01\r\nTALADRO\r\n"));
  EXPECT_EQ(v->MSFlexGrid1->Grid().TextMatrix(1, 1), QStringLiteral("ART02"));
  EXPECT_EQ(v->MSFlexGrid1->Grid().TextMatrix(1, 6), QStringLiteral("2"));
  // A QPointer turns null when its widget is destroyed, which lets the test see the deletion
  // without touching freed memory.
  QPointer<QWidget> ventana(v);
  v->CmdSalir->click();
  // Deferred deletions are not carried out by simply going on with the test, as no event loop runs
  // in between; this delivers them at once.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ventana);
}

TEST_F(Menus, ColumnWidthsAreStoredAndTheOperatorToldForTwoSeconds) {
  QX_BASE_TEMPORAL(base, qxtest::Motor::SQLite, Definicion());
  Abre(*base);
  // The user's name ends each configuration key, so every user keeps widths of their own. It is
  // changed here to show that the keys follow the session.
  ModGlobal::Estado().UsuarioActual = QStringLiteral("CAJERO");
  w.mnuGrabarAnchocol_Click();
  for (const char* clave : {"CFG_GRIDSERV_CAJERO", "CFG_GRIDART_CAJERO", "CFG_GRIDOTROS_CAJERO"}) {
    EXPECT_TRUE(base->Dato(QStringLiteral("SELECT VALORAUX FROM TA_CONFIGURACION WHERE CLAVE = '%1'").arg(QLatin1String(clave))))
        << clave;
  }
  const auto temporales = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal);
  ASSERT_EQ(temporales.size(), 1u);
  EXPECT_EQ(temporales[0].prompt, QStringLiteral("configuracion grabada"));
  EXPECT_EQ(temporales[0].titulo, QStringLiteral("ATENCION"));
}

TEST_F(Menus, APendingLoadFirstPutsTheUnconfirmedCodeBackAndTheCashOnlyFlagLivesOnlyForThePress) {
  // Names the field that receives the unconfirmed code: TXTFIELDS 0, read below.
  w.Inicio.IndiceCampoActual = 0;
  Muestra();
  qxtest::Control<controls::BusquedaCodigo>(w, QStringLiteral("BusquedaCodigo1"))->setVisible(true);
  qxtest::Control<controls::BusquedaCodigo>(w, QStringLiteral("BusquedaCodigo1"))->CodigoNoConfirmado = QStringLiteral("C00");
  // The loading itself is not built: each press says so.
  for (int i = 0; i < 3; ++i) puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("FrmConsComprobantes no esta disponible"));
  // With the search control visible, the command writes its unconfirmed code to the field and
  // hides the control before it goes on to the loading.
  w.Menus().MnuPresupuestos_Click();
  EXPECT_EQ(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)->text(), QStringLiteral("C00"));
  EXPECT_FALSE(qxtest::Control<controls::BusquedaCodigo>(w, QStringLiteral("BusquedaCodigo1"))->isVisible());

  // Hidden: nothing is written.
  qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("C0001"));
  // The control was hidden by the previous press, so its code must not overwrite the text just
  // typed.
  w.Menus().MnuOperRemitosPendientesContado_Click();
  EXPECT_EQ(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)->text(), QStringLiteral("C0001"));
  // The flag must be down again once the press is over, even though the loading was not available;
  // otherwise the next load would be limited to cash delivery notes too.
  EXPECT_FALSE(w.Comando.SoloRemitosContado);

  // Filled beforehand to show that the order command clears the customer and the voucher left from
  // an earlier pending order.
  w.gCmnCpte().NPP_Cliente = QStringLiteral("C0001");
  w.gCmnCpte().NPP_IDCpte = QStringLiteral("NP 0001");
  w.Menus().MnuNotasdePedido_Click();
  EXPECT_TRUE(w.gCmnCpte().NPP_Cliente.isEmpty());
  EXPECT_TRUE(w.gCmnCpte().NPP_IDCpte.isEmpty());
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

TEST_F(Menus, F2SavesThroughTheSideBarsCommand) {
  // The command checks the whole voucher before the save: this empty window is refused by the
  // field validator (no company VAT condition), so the save is not reached.
  puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  qxtest::RegistraDialogoFalso dialogos;
  Muestra();
  Tecla(&w, Qt::Key_F2, Qt::NoModifier);
  // Fatal, because front() on an empty list would be undefined.
  ASSERT_FALSE(puesto.operador.Mensajes().isEmpty());
  EXPECT_THAT(puesto.operador.Mensajes().front().toStdString(),
              ::testing::HasSubstr("No se ha Informado la Condicion de Iva de la empresa"));
  EXPECT_EQ(dialogos.Totalizados(), 0) << "the totals are not reached";
  // A refused command has to lower this flag as well, not just one that completes.
  EXPECT_FALSE(w.Comando.ProcesandoComando) << "the window is ready for the next command";
}

}  // namespace
