// The desktop shortcut: its parameter string, the quoting of its Exec line and the file itself.
#include "EntornoAcceso.h"

#include <QFileInfo>

#include "data/acceso/AccesoDirecto.h"
#include "platform/vb/Error.h"

namespace {

using data::acceso::ArgumentoExec;
using data::acceso::CreaAccesoDirecto;
using data::acceso::DestinoAccesoDirecto;
using data::acceso::LineaExec;
using data::acceso::ResultadoAccesoDirecto;
using ui::OperadorGuionado;

// How a desktop reads an Exec value back (string escapes, then quoting), for the round trip.
QStringList ArgumentosDeExec(const QString& valor) {
  // The first pass undoes the string escapes, the outer layer, so it has to run before the quoting
  // is read. A backslash takes the next character with it, so four backslashes in the file leave
  // two here. A lone backslash at the very end has no partner and is kept as it is.
  QString linea;
  for (qsizetype i = 0; i < valor.size(); ++i) {
    if (valor[i] == QLatin1Char('\\') && i + 1 < valor.size()) {
      const QChar c = valor[++i];
      if (c == QLatin1Char('s')) linea += QLatin1Char(' ');
      else if (c == QLatin1Char('n')) linea += QLatin1Char('\n');
      else if (c == QLatin1Char('t')) linea += QLatin1Char('\t');
      else if (c == QLatin1Char('r')) linea += QLatin1Char('\r');
      else linea += c;
    } else {
      linea += valor[i];
    }
  }
  QStringList args;
  QString actual;
  // An argument has begun once this flag is set, whatever its text holds so far. A pair of quotes
  // with nothing between them sets it and yields an empty argument, while a run of blanks leaves
  // it unset and yields none.
  bool hay = false;
  bool comillas = false;
  for (qsizetype i = 0; i < linea.size(); ++i) {
    const QChar c = linea[i];
    if (comillas) {
      // Inside quotes a backslash makes the next character plain text: the two left by the first
      // pass in srv\\inst become one, and an escaped quote does not close the argument.
      if (c == QLatin1Char('\\') && i + 1 < linea.size()) {
        actual += linea[++i];
      } else if (c == QLatin1Char('"')) {
        comillas = false;
      } else {
        actual += c;
      }
    } else if (c == QLatin1Char('"')) {
      comillas = true;
      hay = true;
    } else if (c == QLatin1Char(' ')) {
      if (hay) args << actual;
      actual.clear();
      hay = false;
    } else {
      actual += c;
      hay = true;
    }
  }
  // The last argument has no blank after it, so the loop has not stored it yet.
  if (hay) args << actual;
  // The percent signs are folded once the arguments are split, so 50%% comes back as 50%. Quoting
  // plays no part in this step.
  for (QString& a : args) a.replace(QLatin1String("%%"), QLatin1String("%"));
  return args;
}

// Gives the text after the key's first "=", up to the line end, so further "=" signs inside an
// Exec value are kept. A key that is missing gives a marker of its own, which keeps it apart from
// a key whose value is empty.
QString ValorClave(const QString& contenido, const QString& clave) {
  for (const QString& linea : contenido.split(QLatin1Char('\n'))) {
    if (linea.startsWith(clave + QLatin1Char('='))) return linea.mid(clave.size() + 1);
  }
  return QStringLiteral("<ausente>");
}

TEST(ParametrosAccesoDirecto, TheSuitesParameterStringWithoutPassword) {
  EXPECT_EQ(data::acceso::ParametrosAccesoDirecto(QStringLiteral("srv01"), QStringLiteral("gestion"), QStringLiteral("ANA")),
            QStringLiteral(" ; @server=srv01; @dbname=gestion; @usuario=ANA; @Password=; @ParametroAdicional=; ") +
                data::acceso::kFichaSuite + QStringLiteral(" ; @UsuarioLogeado = ; @Caja=;"));
  // The expected string above is built from the same constant and would follow a change to it, so
  // its length is checked on its own.
  EXPECT_EQ(data::acceso::kFichaSuite.size(), 5);
}

TEST(ParametrosAccesoDirecto, RefusesValuesThatWouldAddItems) {
  // The values bring in ";", "=" and "@", the marks that the parameter string is built with. The
  // last two hold just one kind of mark, which shows that one is enough for a refusal, and the
  // value is tried in each of the three positions.
  for (const char* malo : {"srv; @Password=x", "a=b", "x@UsuarioLogeado"}) {
    SCOPED_TRACE(malo);
    const QString v = QString::fromUtf8(malo);
    EXPECT_THROW(data::acceso::ParametrosAccesoDirecto(v, QStringLiteral("b"), QStringLiteral("u")), vb::VbError);
    EXPECT_THROW(data::acceso::ParametrosAccesoDirecto(QStringLiteral("s"), v, QStringLiteral("u")), vb::VbError);
    EXPECT_THROW(data::acceso::ParametrosAccesoDirecto(QStringLiteral("s"), QStringLiteral("b"), v), vb::VbError);
  }
}

TEST(LineaExec, QuotesArgumentsByTheDesktopEntryRules) {
  struct Caso {
    const char* argumento;
    const char* citado;  // before the string escapes
  };
  // A blank, ";" or "#" calls for quotes only; a quote, "$", backtick or backslash also gets a
  // backslash before it. The empty argument needs its quotes to exist at all. A percent sign is
  // doubled but asks for no quotes, so 50% becomes 50%%.
  const std::vector<Caso> casos = {
      {"simple", "simple"},
      {"", "\"\""},
      {"con blanco", "\"con blanco\""},
      {"a;b", "\"a;b\""},
      {"di\"jo", "\"di\\\"jo\""},
      {"$HOME", "\"\\$HOME\""},
      {"`x`", "\"\\`x\\`\""},
      {"srv\\inst", "\"srv\\\\inst\""},
      {"50%", "50%%"},
      {"#ORCL", "\"#ORCL\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumento);
    EXPECT_EQ(ArgumentoExec(QString::fromUtf8(c.argumento)), QString::fromUtf8(c.citado));
  }
  // A backslash inside a quoted argument takes four in the file.
  EXPECT_EQ(LineaExec(QStringLiteral("/opt/qx/QX_CARGAVTA"), {QStringLiteral("srv\\inst")}),
            QStringLiteral("/opt/qx/QX_CARGAVTA \"srv\\\\\\\\inst\""));
  // The Desktop Entry rules allow no "=" in the path of the program, and quoting cannot help
  // there, so the line is refused with an error.
  EXPECT_THROW(LineaExec(QStringLiteral("/opt/a=b/QX"), {}), vb::VbError);
}

TEST(LineaExec, EveryArgumentComesBackWhole) {
  // The arguments mix shell characters, a tab, a percent sign and an empty string between others,
  // so a lost or merged argument would shift the list and show up in the comparison.
  const QStringList args = {
      QStringLiteral(" ; @server=srv01\\sql; @dbname=mi base; @usuario=ANA; @Password=; QXTQL ; @Caja=;"),
      QStringLiteral("$(rm -rf ~) `id` | & > < * ? ( ) ' \""),
      QStringLiteral("tab\there"),
      QStringLiteral("100%"),
      QString(),
      QStringLiteral("simple"),
  };
  const QString programa = QStringLiteral("/opt/mis programas/QX_CARGAVTA");
  // The program is quoted like an argument, since its folder has a blank, and it comes back as the
  // first element.
  EXPECT_EQ(ArgumentosDeExec(LineaExec(programa, args)), QStringList{programa} + args);
}

class AccesoDirecto : public qxtest::EntornoAcceso {
 protected:
  // Builds a fresh destination at each call, so a test may change its copy. The folder is joined
  // to a file name with no separator added by the tests, so escritorio_ has to end in one.
  DestinoAccesoDirecto Destino(const QString& titulo = QStringLiteral("Carga de Ventas")) {
    DestinoAccesoDirecto d;
    d.carpetaEscritorio = escritorio_;
    d.titulo = titulo;
    d.programa = QStringLiteral("/opt/qx/QX_CARGAVTA");
    return d;
  }
};

TEST_F(AccesoDirecto, WritesADesktopEntryThatStartsTheProgramOnTheDatabase) {
  // The answer is queued before the call because the message box comes up inside it. The text
  // given here is a part of the prompt that is compared whole further down.
  operador_.ResponderMsgBox(ui::vbOK, QStringLiteral("creado correctamente"));
  EXPECT_EQ(CreaAccesoDirecto(Destino(), QStringLiteral("srv01"), QStringLiteral("gestion"), QStringLiteral("ANA"), operador_),
            ResultadoAccesoDirecto::Creado);
  const QString ruta = escritorio_ + QStringLiteral("Carga de Ventas.desktop");
  ASSERT_TRUE(QFileInfo::exists(ruta));
  const QString contenido = QString::fromUtf8(LeeArchivo(ruta));
  EXPECT_TRUE(contenido.startsWith(QStringLiteral("[Desktop Entry]\n")));
  EXPECT_EQ(ValorClave(contenido, QStringLiteral("Type")), QStringLiteral("Application"));
  EXPECT_EQ(ValorClave(contenido, QStringLiteral("Name")), QStringLiteral("Carga de Ventas"));
  EXPECT_EQ(ValorClave(contenido, QStringLiteral("Icon")), QStringLiteral("/opt/qx/QX_CARGAVTA"));
  EXPECT_EQ(ValorClave(contenido, QStringLiteral("Terminal")), QStringLiteral("false"));
  const QString exec = ValorClave(contenido, QStringLiteral("Exec"));
  EXPECT_EQ(exec, QStringLiteral("/opt/qx/QX_CARGAVTA \" ; @server=srv01; @dbname=gestion; @usuario=ANA; @Password=; "
                                 "@ParametroAdicional=; QXTQL ; @UsuarioLogeado = ; @Caja=;\""));
  // The whole parameter string is one argument, so the split gives two elements: the program and
  // the string. Without the quotes, its blanks would break it into many.
  EXPECT_EQ(ArgumentosDeExec(exec).size(), 2);
  // Some desktops refuse to start an entry file that lacks the executable bit, so writing the text
  // is not enough.
  EXPECT_TRUE(QFileInfo(ruta).permissions() & QFileDevice::ExeOwner);
  const OperadorGuionado::Caja caja = operador_.Ultima();
  EXPECT_EQ(caja.prompt, QStringLiteral("Acceso directo creado correctamente en el escritorio."));
  EXPECT_EQ(caja.titulo, QStringLiteral("Acceso Directo"));
  EXPECT_EQ(caja.icono, ui::vbInformation);
}

TEST_F(AccesoDirecto, AnExistingShortcutIsLeftAlone) {
  const QString ruta = escritorio_ + QStringLiteral("Carga de Ventas.desktop");
  // The file has other content than the call would write, and the values passed differ too, so the
  // byte comparison at the end would reveal a rewrite.
  EscribeArchivo(ruta, "[Desktop Entry]\nName=el de antes\n");
  operador_.ResponderMsgBox(ui::vbOK);
  EXPECT_EQ(CreaAccesoDirecto(Destino(), QStringLiteral("otro"), QStringLiteral("otra"), QStringLiteral("X"), operador_),
            ResultadoAccesoDirecto::YaExiste);
  EXPECT_EQ(operador_.Ultima().prompt, QStringLiteral("El acceso directo ya existe."));
  EXPECT_EQ(operador_.Ultima().titulo, QStringLiteral("Acceso Directo"));
  EXPECT_EQ(operador_.Ultima().icono, ui::vbInformation);
  EXPECT_EQ(LeeArchivo(ruta), QByteArray("[Desktop Entry]\nName=el de antes\n"));
}

TEST_F(AccesoDirecto, TheFileIsNamedAfterTheTitleOrTheProgram) {
  struct Caso {
    const char* titulo;
    const char* archivo;
  };
  // The title is trimmed, so "  Ventas  " gives Ventas.desktop. An empty title falls back to the
  // last part of the program path, and a "/" becomes "-" because it would otherwise name a
  // subfolder.
  const std::vector<Caso> casos = {{"  Ventas  ", "Ventas.desktop"}, {"", "QX_CARGAVTA.desktop"},
                                   {"Ventas/Caja", "Ventas-Caja.desktop"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    EXPECT_EQ(data::acceso::RutaAccesoDirecto(Destino(QString::fromUtf8(c.titulo))),
              escritorio_ + QString::fromUtf8(c.archivo));
  }
}

TEST_F(AccesoDirecto, FailuresAreToldAndNothingIsCreated) {
  struct Caso {
    const char* caso;
    QString carpeta;
    QString servidor;
    const char* mensaje;
  };
  // This plain file takes the place of the desktop folder in the second case, so no shortcut can
  // be created beneath it.
  EscribeArchivo(escritorio_ + QStringLiteral("archivo"), "x");
  const std::vector<Caso> casos = {
      {"a value that would add items", escritorio_, QStringLiteral("srv; @Password=1"), "\";\""},
      {"a desktop that is no folder", escritorio_ + QStringLiteral("archivo"), QStringLiteral("srv"), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    DestinoAccesoDirecto d = Destino();
    d.carpetaEscritorio = c.carpeta;
    // An answer is queued for each case, as a failure is told through a message box and reported
    // by the result, with no exception reaching the caller.
    operador_.ResponderMsgBox(ui::vbOK, QStringLiteral("Se ha producido un error: "));
    EXPECT_EQ(CreaAccesoDirecto(d, c.servidor, QStringLiteral("gestion"), QStringLiteral("ANA"), operador_),
              ResultadoAccesoDirecto::Fallido);
    EXPECT_THAT(operador_.Ultima().prompt.toStdString(), ::testing::HasSubstr(c.mensaje));
    EXPECT_EQ(operador_.Ultima().titulo, QStringLiteral("Error"));
    EXPECT_EQ(operador_.Ultima().icono, ui::vbCritical);
    EXPECT_FALSE(QFileInfo::exists(data::acceso::RutaAccesoDirecto(d)));
  }
  // Two cases and two boxes: a failure is told once, with no second message after it.
  EXPECT_EQ(operador_.Mostradas().size(), 2u);
}

}  // namespace
