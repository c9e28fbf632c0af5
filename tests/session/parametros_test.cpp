// The caller parameter string, the program's own parameters and the workstation's INI sections.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QProcessEnvironment>

#include "Entorno.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Ini.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"
#include "session/Parametros.h"

namespace {

using sesiontest::Entorno;

// Feeds parameter strings to the session's parser and compares both what it returns and what it
// writes into the shared ModGlobal::Estado(). Other tests follow the text back to where it comes
// from: the caller's string, the command line, the last connection kept in the INI file, and, for
// the program itself, standard input or an environment variable. The INI text is also handed to
// the parser, so that its writer and its reader stay in step. Tests that touch the session state
// create an Entorno before they use it.
struct CasoParametros {
  const char* nombre;
  const char* texto;
  const char* cajaAntes;  // CajaActual before the reading
  const char* servidor;
  const char* base;
  const char* usuario;
  // The logged user's item when it has a value closed by ";"; when it is absent, blank or
  // unterminated, the value of @usuario stands in.
  const char* usuarioActual;
  const char* clave;  // ClaveUsuario after the reading ("" before it)
  // Tells whether the item is there, not whether it has text: "@Password=;" gives an empty
  // password and true.
  bool hayClave;
  const char* adicional;
  const char* caja;
};

// Keys match in any case, and blanks around a value and "=" signs inside it are dropped: " x=y "
// is read as "xy". The closing ";" matters. "@Caja=;" empties a cash box that held "7", while
// "@Caja=3" without its ";" leaves the "7" in place. An unterminated additional parameter is cut
// instead of ignored: the 24 characters of "VENTA RAPIDA Y MAS TEXTO" come back as 18.
const CasoParametros kCasos[] = {
    {"WritersForm", " ; @server=SRV01; @dbname=GESTION; @usuario=ana; @ParametroAdicional=; @UsuarioLogeado = ana; @Caja=2;",
     "", "SRV01", "GESTION", "ana", "ana", "", false, "", "2"},
    {"PasswordAndSuiteToken",
     " ; @server=SRV01; @dbname=GESTION; @usuario=ana; @Password=Clave9; @ParametroAdicional=; QXTQL ; "
     "@UsuarioLogeado = ana; @Caja=2;",
     "", "SRV01", "GESTION", "ana", "ana", "Clave9", true, "", "2"},
    {"NoCashBoxItemGivesOne", "@server=SRV01; @dbname=GESTION; @usuario=ana;", "", "SRV01", "GESTION", "ana", "ana", "",
     false, "", "1"},
    {"EmptyCashBoxItem", "@server=SRV01; @dbname=GESTION; @usuario=ana; @Caja=;", "7", "SRV01", "GESTION", "ana", "ana",
     "", false, "", ""},
    {"BlankLoggedUserTakesUser", "@usuario=ana; @UsuarioLogeado = ;", "", "", "", "ana", "ana", "", false, "", "1"},
    {"LoggedUserWins", "@usuario=ana; @UsuarioLogeado = PEDRO;", "", "", "", "ana", "PEDRO", "", false, "", "1"},
    {"DatabasePasswordIsJustAPassword", "@dbname=GESTION; @usuario=ana; @Password=gestion;", "", "", "GESTION", "ana",
     "ana", "gestion", true, "", "1"},
    {"KeysInAnyCase", "@SERVER=SRV02; @DBNAME=VENTAS; @USUARIO=luis; @CAJA=4;", "", "SRV02", "VENTAS", "luis", "luis", "",
     false, "", "4"},
    {"EqualsSignsRemoved", "@ParametroAdicional=A=B; @Password = x=y ;", "", "", "", "", "", "xy", true, "AB", "1"},
    {"EmptyPasswordItem", "@usuario=ana; @Password=;", "", "", "", "ana", "ana", "", true, "", "1"},
    {"ModeWordAndBlanksAround", "FACTURA ;  @server =  SRV03 ;@dbname=  B1;@usuario= u ;", "", "SRV03", "B1", "u", "u", "",
     false, "", "1"},
    {"LoggedUserBeforeUserReadsWrong", "@UsuarioLogeado = pepe; @usuario=ana;", "", "", "", "Logeado  pepe", "pepe", "",
     false, "", "1"},
    {"UnterminatedCashBoxKeepsValue", "@usuario=ana; @Caja=3", "7", "", "", "ana", "ana", "", false, "", "7"},
    {"UnterminatedLoggedUserFallsBack", "@usuario=ana; @UsuarioLogeado = pepe", "", "", "", "ana", "ana", "", false, "",
     "1"},
    {"UnterminatedModeTakesNineteen", "@ParametroAdicional=VENTA RAPIDA Y MAS TEXTO", "", "", "", "", "", "", false,
     "VENTA RAPIDA Y MAS", "1"},
    {"EmptyString", "", "", "", "", "", "", "", false, "", "1"},
};

// The plain TEST further down uses the same suite name. The two do not clash because the
// instantiated suite is registered with its prefix, as Casos/LecturaParametros; an empty prefix
// would bring them together.
class LecturaParametros : public ::testing::TestWithParam<CasoParametros> {};

// The results come out in two places: server, database, user and the password flag in the returned
// struct; logged user, password, additional parameter and cash box in the session state. A change
// to the parser has to keep both in agreement.
TEST_P(LecturaParametros, ItemsBecomeSessionValues) {
  Entorno entorno;
  const CasoParametros& c = GetParam();
  session::EstadoModGlobal& e = ModGlobal::Estado();
  // Set before the reading because the result depends on it: some strings leave the earlier cash
  // box as it was.
  e.CajaActual = QString::fromUtf8(c.cajaAntes);
  const ModGlobal::ParametrosLeidos r = ModGlobal::LeeParametrosLlamada(QString::fromUtf8(c.texto));
  EXPECT_EQ(r.Servidor, QString::fromUtf8(c.servidor));
  EXPECT_EQ(r.BaseDatos, QString::fromUtf8(c.base));
  EXPECT_EQ(r.Usuario, QString::fromUtf8(c.usuario));
  EXPECT_EQ(r.HayPassword, c.hayClave);
  EXPECT_EQ(e.UsuarioActual, QString::fromUtf8(c.usuarioActual));
  EXPECT_EQ(e.ClaveUsuario, QString::fromUtf8(c.clave));
  EXPECT_EQ(e.gParametroAdicional, QString::fromUtf8(c.adicional));
  EXPECT_EQ(e.CajaActual, QString::fromUtf8(c.caja));
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores; hence names without blanks.
INSTANTIATE_TEST_SUITE_P(Casos, LecturaParametros, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoParametros>& i) { return std::string(i.param.nombre); });

// Complements the table's empty item: "@Password=;" overwrites the session's password with "",
// while a string without the item does not write it at all.
TEST(LecturaParametros, AbsentPasswordLeavesTheSessionPasswordAlone) {
  Entorno entorno;
  ModGlobal::Estado().ClaveUsuario = QStringLiteral("anterior");
  ModGlobal::LeeParametrosLlamada(QStringLiteral("@usuario=ana;"));
  EXPECT_EQ(ModGlobal::Estado().ClaveUsuario, QStringLiteral("anterior"));
}

TEST(ObtieneIP, ServerAddressOfTheItem) {
  const struct {
    const char* item;
    const char* ip;
  } casos[] = {
      {"SRV01", "SRV01"},
      {"OFICINA/192.168.1.5", "192.168.1.5"},
      {"192.168.1.5:1433", "192.168.1.5"},
      {"OFICINA/192.168.1.5:1433", "192.168.1.5"},
      {"SRV01\\QUIVTQL", "SRV01\\QUIVTQL"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(ModGlobal::ObtieneIP(QString::fromUtf8(c.item)), QString::fromUtf8(c.ip)) << c.item;
}

TEST(Puesto, WorkstationKeyIsUpperCaseAndAtMostFifty) {
  EXPECT_EQ(ModGlobal::ArmaClavePCUsuario(QStringLiteral("caja01"), QStringLiteral("maria")), QStringLiteral("CAJA01|MARIA"));
  const QString pc(30, QLatin1Char('p'));
  const QString usuario(30, QLatin1Char('u'));
  // 30 + 1 + 30 characters make 61, cut to 50: the whole machine name, the bar and the first 19
  // characters of the user.
  const QString clave = ModGlobal::ArmaClavePCUsuario(pc, usuario);
  EXPECT_EQ(clave.size(), 50);
  EXPECT_EQ(clave, (pc + QStringLiteral("|") + usuario).toUpper().left(50));
  // The section of the last connection keeps the full names.
  EXPECT_EQ(ModGlobal::SeccionBaseDeDatos(pc, usuario), (pc + QStringLiteral("|") + usuario).toUpper() + "BaseDeDatos");
}

// With no entry stored the style is 1. The second call has to read the file again, since the same
// process must see the "0" written between the two.
TEST(Puesto, ToolbarStyleFromTheWorkstationSection) {
  Entorno entorno;
  ModGlobal::FijaValoresPuesto();
  EXPECT_EQ(ModGlobal::Estado().ClavePCUsuario, QStringLiteral("CAJA01|MARIA"));
  EXPECT_EQ(ModGlobal::Estado().EstiloBarras, 1);
  ASSERT_TRUE(vb::IniFile(entorno.CarpetaConfiguracion() + "KV000pr.INI").Write("CAJA01|MARIA", "FlatToolbars", "0"));
  ModGlobal::FijaValoresPuesto();
  EXPECT_EQ(ModGlobal::Estado().EstiloBarras, 0);
}

// An argument with text wins over LineaComando, which serves when the argument is empty. The flag
// comes into play only once the chosen text is blank: true then goes on to the INI file, false
// returns the blanks untouched.
TEST(FuenteParametros, CallerStringThenCommandLineThenLastConnection) {
  Entorno entorno;
  session::EstadoModGlobal& e = ModGlobal::Estado();
  e.LineaComando = QStringLiteral("@dbname=DE_LINEA;");
  EXPECT_EQ(ModGlobal::TextoParametros(true, QStringLiteral("@dbname=DEL_LLAMADOR;")), QStringLiteral("@dbname=DEL_LLAMADOR;"));
  EXPECT_EQ(ModGlobal::TextoParametros(true, QString()), QStringLiteral("@dbname=DE_LINEA;"));
  e.LineaComando = QStringLiteral("   ");
  // A blank text is read as it is unless the caller asks for the last connection.
  EXPECT_EQ(ModGlobal::TextoParametros(false, QString()), QStringLiteral("   "));
  EXPECT_TRUE(ModGlobal::TextoParametros(true, QString()).startsWith(QLatin1String("@server=")));
}

TEST(FuenteParametros, LastConnectionFromTheIniFile) {
  Entorno entorno;
  // Nothing stored: the installation's defaults (the user "Tarquel", no password).
  EXPECT_EQ(ModGlobal::ParametrosDesdeIni(),
            QStringLiteral("@server=; @dbname= ; @usuario= Tarquel; @Password= ; @ParametroAdicional=; @Caja=1;QXTQL"));

  // The section is the upper-case workstation key with "BaseDeDatos" joined on, spelled out here
  // so that a change in how the key is built shows up as a failure.
  vb::IniFile ini(entorno.CarpetaConfiguracion() + "KV000pr.INI");
  const QString seccion = QStringLiteral("CAJA01|MARIABaseDeDatos");
  // The bar is planted on purpose: it is removed from the values on the way out, so "SRV|01" gives
  // "SRV01" and the password "cl|ave" gives "clave".
  ASSERT_TRUE(ini.Write(seccion, "Servidor", "SRV|01"));
  ASSERT_TRUE(ini.Write(seccion, "DbName", "GESTION"));
  // User and password are stored encoded, unlike server and database, and ParametrosDesdeIni has
  // to return them decoded.
  ASSERT_TRUE(ini.Write(seccion, "Usuario", util::UtilGeneral::CodificaClave("ana")));
  ASSERT_TRUE(ini.Write(seccion, "UserPassWord", util::UtilGeneral::CodificaClave("cl|ave")));
  const QString texto = ModGlobal::ParametrosDesdeIni();
  EXPECT_EQ(texto, QStringLiteral(
                       "@server=SRV01; @dbname= GESTION; @usuario= ana; @Password= clave; @ParametroAdicional=; @Caja=1;QXTQL"));
  // Closes the circle: the blanks after "=" and the word after the last ";" must not reach the
  // values read.
  const ModGlobal::ParametrosLeidos r = ModGlobal::LeeParametrosLlamada(texto);
  EXPECT_EQ(r.Servidor, QStringLiteral("SRV01"));
  EXPECT_EQ(r.BaseDatos, QStringLiteral("GESTION"));
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, QStringLiteral("ana"));
  EXPECT_EQ(ModGlobal::Estado().ClaveUsuario, QStringLiteral("clave"));
}

struct CasoPrograma {
  const char* nombre;
  QStringList argumentos;
  const char* entorno;  // QX_PARAMETROS ("" = unset)
  const char* entrada;  // standard input
  const char* texto;
  session::OrigenParametros origen;
};

// Standard input wins when an argument asks for it, by "-" or by the long flag; then the
// environment variable, unless it is blank; then the arguments joined with a space. Line breaks in
// the input also become one space, and the last one is dropped.
TEST(ParametrosDelPrograma, SourcesInTheirOrder) {
  using O = session::OrigenParametros;
  // The byte D1 followed by "O" is not valid UTF-8, which is what sends that row to Windows-1252.
  // A "\x" escape takes in every hexadecimal digit after it, so a letter from A to F right behind
  // one would change the byte.
  const CasoPrograma casos[] = {
      {"Nothing", {}, "", "", "", O::Ninguno},
      {"CommandLineJoined", {"@server=S;", "@dbname=B;"}, "", "", "@server=S; @dbname=B;", O::LineaComando},
      {"Environment", {}, "@dbname=ENV; @Password=x;", "", "@dbname=ENV; @Password=x;", O::Entorno},
      {"EnvironmentWinsOverArguments", {"@dbname=ARG;"}, "@dbname=ENV;", "", "@dbname=ENV;", O::Entorno},
      {"BlankEnvironmentIsNone", {"@dbname=ARG;"}, "   ", "", "@dbname=ARG;", O::LineaComando},
      {"StandardInputDash", {"-"}, "@dbname=ENV;", "@dbname=IN; @Password=x;\n", "@dbname=IN; @Password=x;",
       O::EntradaEstandar},
      {"StandardInputLongFlag", {"--parametros-stdin", "@dbname=ARG;"}, "", "@server=S;\r\n@dbname=IN;\r\n",
       "@server=S; @dbname=IN;", O::EntradaEstandar},
      // Standard input in UTF-8, or in the suite's ANSI code page (Windows-1252).
      {"StandardInputUtf8", {"-"}, "", "@usuario=MU\xC3\x91OZ;\n", "@usuario=MUÑOZ;", O::EntradaEstandar},
      {"StandardInputWindows1252", {"-"}, "", "@usuario=MU\xD1OZ; @Password=a\xF1o\x80;\r\n",
       "@usuario=MUÑOZ; @Password=año€;", O::EntradaEstandar},
  };
  for (const CasoPrograma& c : casos) {
    QProcessEnvironment env;
    // Inserted only when there is text, which keeps an unset variable apart from one set to
    // blanks.
    if (*c.entorno) env.insert(QStringLiteral("QX_PARAMETROS"), QString::fromUtf8(c.entorno));
    QByteArray bytes(c.entrada);
    // QBuffer works on the array it is pointed at and does not own it, so the bytes are declared
    // first and outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ModGlobal::ParametrosPrograma r = ModGlobal::ParametrosDelPrograma(c.argumentos, env, &buffer);
    EXPECT_EQ(r.texto, QString::fromUtf8(c.texto)) << c.nombre;
    EXPECT_EQ(r.origen, c.origen) << c.nombre;
  }
}

// Stricter than HayPassword: the item must hold a non-blank value closed by ";", so "@Password=;"
// is false here and true there.
TEST(ParametrosDelPrograma, PasswordItemsThatCount) {
  const struct {
    const char* texto;
    bool clave;
  } casos[] = {
      {"@server=S; @Password=;", false},     // the writers' empty item
      {"@server=S; @Password = ;", false},   //
      {"@server=S;", false},                 //
      {"@server=S; @Password=x;", true},     //
      {"@server=S; @PASSWORD= secreto", false},  // no ";": no value is taken
      {"@server=S; @password= secreto ;", true},
  };
  for (const auto& c : casos) EXPECT_EQ(ModGlobal::TieneClave(QString::fromUtf8(c.texto)), c.clave) << c.texto;
}

}  // namespace
