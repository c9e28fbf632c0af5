// The user check and the access record.
#include <gtest/gtest.h>

#include "Entorno.h"
#include "data/DB_Dll.h"
#include "platform/util/PasswordHash.h"
#include "session/ModGlobal.h"
#include "session/Usuarios.h"

namespace {

using sesiontest::BaseDemo;
using sesiontest::Entorno;
using sesiontest::kClaveAdmin;
using sesiontest::kClaveMostrador;
using sesiontest::Motor;

// Checks how a user name and password are matched against TA_USUARIOS, and how entering and
// leaving a task are recorded in Control_Acceso. The database tests run once for each engine: Abre
// points the session's main connection at the test's base, the code under test works through it,
// and the base object prepares the rows and reads the results. Entry comes before exit, because
// RegistraIngresoTarea leaves the new row's id in the session state and that is the row
// RegistraEgreso closes.
TEST(EsAdministrador, StoredFlagTexts) {
  // A number counts as true when it is not zero, negatives included; the words are accepted in
  // English and Spanish, and text that is neither is false.
  const struct {
    const char* valor;
    bool si;
  } casos[] = {{"1", true},     {"2", true},    {"-1", true},      {"0", false},  {" 0 ", false},
               {"True", true},  {"true", true}, {"Verdadero", true}, {"False", false}, {"Falso", false},
               {"", false},     {"abc", false}};
  for (const auto& c : casos) EXPECT_EQ(ModGlobal::EsAdministrador(QString::fromUtf8(c.valor)), c.si) << c.valor;
}

// The "FS_" prefix and the variant endings are removed whatever the case, and the menu's name
// comes back in capitals. The reduction does not repeat: the name ending in "PDVGEP" stops at
// "PDVG", although "PDVG" by itself becomes the base name. An unknown name passes unchanged.
TEST(NombreEnMenu, NamesThisProgramIsInstalledUnder) {
  const struct {
    const char* nombre;
    const char* menu;
  } casos[] = {{"FS_QX_CARGAVTA", "QX_CARGAVTA"},   {"FS_QX_CARGAVTAh", "QX_CARGAVTA"},
               {"qx_cargavtapdv", "QX_CARGAVTA"},   {"QX_CARGAVTAPDVG", "QX_CARGAVTA"},
               {"QX_CARGAVTAPDVGEP", "QX_CARGAVTAPDVG"}, {"QX_CARGAVTA", "QX_CARGAVTA"},
               {"OTRO", "OTRO"}};
  for (const auto& c : casos) EXPECT_EQ(ModGlobal::NombreEnMenu(QString::fromUtf8(c.nombre)), QString::fromUtf8(c.menu));
}

class Usuarios : public ::testing::TestWithParam<Motor> {
 protected:
  // Opens the connection that the session functions use, not one of its own, so it must run before
  // any of them.
  static data::DB_Dll& Abre(const BaseDemo& base) {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    db.OpenServerADODB(false, ado::adUseClient, base.cadena(), false, false);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(db.gOpenFlag);
    db.gEsAdmin = false;
    db.gDBName = base.base();
    // A login equal to the database's name is the ordinary case; the access row's task depends on
    // that equality.
    db.gUsuario = base.base();
    return db;
  }
};

TEST_P(Usuarios, CheckAgainstTheUserTable) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  const QString legado = QStringLiteral("PLANA");
  // The hash is of the password in capitals while the table below types "conta", so this user is
  // refused for the system it belongs to and not for the password.
  base->Ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Password, Administrador) VALUES "
                                "('CONTADOR', 'OTRO', '%1', 0)")
                     .arg(util::HashPassword(QStringLiteral("CONTA"), 1000)));
  // Also of a system other than KV000PR, yet accepted, unlike the row before.
  base->Ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Password, Administrador) VALUES "
                                "('QUIVUSER', 'quiv', '%1', 2)")
                     .arg(util::HashPassword(QStringLiteral("Q"), 1000)));
  // The quote is doubled for this statement only; the check itself receives O'BRIEN as typed and
  // has to find the row.
  base->Ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Password, Administrador) VALUES "
                                "('O''BRIEN', 'KV000PR', '%1', 0)")
                     .arg(util::HashPassword(QStringLiteral("IRLANDA"), 1000)));
  // With no password stored, not even an empty one typed matches, though the row still counts as
  // found.
  base->Ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Password, Administrador) VALUES "
                                "('SINCLAVE', 'KV000PR', NULL, 1)"));
  base->Ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Password, Administrador) VALUES "
                                "('VIEJO', 'KV000PR', '%1', 0)")
                     .arg(legado));

  // Finding the row is what sets the current user, as typed with its blanks, and the administrator
  // flag; the password decides only the returned value. When no row applies, as with NADIE, both
  // keep what they had.
  const struct {
    const char* usuario;
    QString clave;
    bool valido;
    const char* usuarioDespues;  // "" = unchanged ("previo")
    bool adminDespues;
  } casos[] = {
      {" MOSTRADOR ", kClaveMostrador, true, " MOSTRADOR ", false},
      {"mostrador", kClaveMostrador.toUpper(), true, "mostrador", false},
      {"ADMINISTRADOR", "otra", false, "ADMINISTRADOR", true},  // name and flag set all the same
      {"CONTADOR", "conta", false, "", false},                  // another system's user
      {"QUIVUSER", "q", true, "QUIVUSER", true},
      {"O'BRIEN", "irlanda", true, "O'BRIEN", false},
      {"SINCLAVE", "", false, "SINCLAVE", true},
      {"VIEJO", legado, false, "VIEJO", false},                // a password kept in the clear never verifies
      {"NADIE", "x", false, "", false},
  };
  data::DB_Dll& db = Abre(*base);
  for (const auto& c : casos) {
    // Put back on each turn, so that a row that must change nothing is not judged by what the
    // previous one left.
    ModGlobal::Estado().UsuarioActual = QStringLiteral("previo");
    db.gEsAdmin = false;
    EXPECT_EQ(ModGlobal::UsuarioValido(QString::fromUtf8(c.usuario), c.clave), c.valido) << c.usuario;
    const QString despues = *c.usuarioDespues ? QString::fromUtf8(c.usuarioDespues) : QStringLiteral("previo");
    EXPECT_EQ(ModGlobal::Estado().UsuarioActual, despues) << c.usuario;
    EXPECT_EQ(db.gEsAdmin, c.adminDespues) << c.usuario;
  }
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

TEST_P(Usuarios, AccessRowNamesProgramAndTask) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  base->Ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador) VALUES ('O''BRIEN', 'KV000PR', 0)"));
  // The expected text is machine, user in capitals, program, task and the user's name as typed.
  // The task is the menu's description when there is one for that user. Otherwise it is the
  // program's name if the login is the database's own or the supervisor's, and empty for another
  // login.
  const struct {
    const char* nombre;
    const char* ejecutable;
    const char* usuario;
    const char* loginDistinto;  // gUsuario other than the database's name
    const char* fila;
  } casos[] = {
      {"task of the menu", "QX_CARGAVTA", "Mostrador", "", "CAJA01|MOSTRADOR|QX_CARGAVTA|CARGA DE COMPROBANTES DE VENTAS|Mostrador"},
      {"installed name", "QX_CARGAVTAPDV", "MOSTRADOR", "", "CAJA01|MOSTRADOR|QX_CARGAVTA|CARGA DE COMPROBANTES DE VENTAS|MOSTRADOR"},
      {"no task, database login", "QX_OTRO", "MOSTRADOR", "", "CAJA01|MOSTRADOR|QX_OTRO|QX_OTRO|MOSTRADOR"},
      {"no task, other login", "QX_OTRO", "MOSTRADOR", "LOGIN", "CAJA01|MOSTRADOR|QX_OTRO||MOSTRADOR"},
      {"supervisor login", "QX_OTRO", "MOSTRADOR", "SUPERVISOR TARQUEL RV", "CAJA01|MOSTRADOR|QX_OTRO|QX_OTRO|MOSTRADOR"},
      {"no user: the login", "QX_CARGAVTA", "", "LOGIN", "CAJA01|LOGIN|QX_CARGAVTA||LOGIN"},
      {"apostrophes are dropped", "QX_CARGAVTA", "O'BRIEN", "", "CAJA01|OBRIEN|QX_CARGAVTA|QX_CARGAVTA|OBRIEN"},
  };
  data::DB_Dll& db = Abre(*base);
  for (const auto& c : casos) {
    // One row at a time, so the queries below need no filter.
    base->Ejecutar(QStringLiteral("DELETE FROM Control_Acceso"));
    session::EstadoModGlobal& e = ModGlobal::Estado();
    e.NombreEjecutable = QString::fromUtf8(c.ejecutable);
    e.UsuarioActual = QString::fromUtf8(c.usuario);
    db.gUsuario = *c.loginDistinto ? QString::fromUtf8(c.loginDistinto) : db.gDBName;
    // Tarea can be NULL, and joining a NULL would make the whole text NULL; hence the ISNULL in
    // the query that follows.
    ModGlobal::RegistraIngresoTarea();
    EXPECT_EQ(base->Valor("SELECT Maquina + '|' + Usuario + '|' + Formulario + '|' + ISNULL(Tarea, '') + '|' + "
                          "NombreUsuario FROM Control_Acceso"),
              QString::fromUtf8(c.fila))
        << c.nombre;
    EXPECT_EQ(QString::number(e.IdControlAcceso), base->Valor("SELECT id FROM Control_Acceso")) << c.nombre;
  }
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

// Another machine's open row is there throughout, so an exit that closed rows by anything wider
// than this session's id would be caught.
TEST_P(Usuarios, ExitTimeOfThisSessionOnly) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  Abre(*base);
  session::EstadoModGlobal& e = ModGlobal::Estado();
  e.UsuarioActual = QStringLiteral("MOSTRADOR");
  // No row of this session: nothing changes and nothing is shown.
  base->Ejecutar(QStringLiteral("INSERT INTO Control_Acceso (Maquina, Usuario, Formulario, Ingreso) VALUES "
                                "('OTRA', 'X', 'QX_CARGAVTA', '16/12/26 08:00')"));
  ModGlobal::RegistraEgreso();
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso WHERE EGRESO IS NULL"), 1);

  ModGlobal::RegistraIngresoTarea();
  // The clock moves after the entry, so the time found in the row can only come from the exit.
  entorno.reloj.Set(QDateTime(QDate(2026, 12, 17), QTime(19, 0)));
  ModGlobal::RegistraEgreso();
  EXPECT_EQ(base->Valor(QStringLiteral("SELECT EGRESO FROM Control_Acceso WHERE id = %1").arg(e.IdControlAcceso)),
            QStringLiteral("17/12/2026 19:00:00"));
  EXPECT_EQ(base->Valor("SELECT EGRESO FROM Control_Acceso WHERE Maquina = 'OTRA'"), QStringLiteral("<NULL>"));
  // A second exit changes nothing: the row is closed.
  entorno.reloj.Set(QDateTime(QDate(2026, 12, 17), QTime(21, 0)));
  ModGlobal::RegistraEgreso();
  EXPECT_EQ(base->Valor(QStringLiteral("SELECT EGRESO FROM Control_Acceso WHERE id = %1").arg(e.IdControlAcceso)),
            QStringLiteral("17/12/2026 19:00:00"));
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

TEST_P(Usuarios, AFailedExitUpdateIsShown) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  data::DB_Dll& db = Abre(*base);
  ModGlobal::Estado().UsuarioActual = QStringLiteral("MOSTRADOR");
  ModGlobal::RegistraIngresoTarea();
  // The view goes first because PostgreSQL refuses to drop a table that a view still depends on.
  base->Ejecutar(QStringLiteral("DROP VIEW SS_Control_Acceso"));
  base->Ejecutar(QStringLiteral("DROP TABLE Control_Acceso"));
  // Messages have to be enabled and the answer queued before the exit, since the box opens inside
  // that call.
  db.SinMensajes = false;
  entorno.operador.ResponderMsgBox(ui::vbOK);
  ModGlobal::RegistraEgreso();
  const auto caja = entorno.operador.Ultima();
  EXPECT_EQ(caja.estilo, ui::vbOKOnly);
  EXPECT_EQ(caja.titulo, QString());
  // Only the presence of a text is checked, which lets the same test serve both engines.
  EXPECT_FALSE(caja.prompt.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, Usuarios, ::testing::Values(Motor::SQLite, Motor::PostgreSQL), sesiontest::NombreMotor);

}  // namespace
