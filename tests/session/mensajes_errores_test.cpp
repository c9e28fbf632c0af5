// The error file TQERR.LOG as its writers leave it (the common error dialog, the data object's
// error dialog, the library's error box): owner-only, never in a folder other accounts can write,
// never through what another account planted under its name; and a database's failure shown in
// the operator's words by the dialogs, its engine text in the log line only.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/util/ArchivoErrores.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Codepage.h"
#include "session/Errores.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"

namespace {

using qxtest::Motor;

QByteArray Ruta(const QString& ruta) { return QFile::encodeName(ruta); }

QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

struct stat Lstat(const QString& ruta) {
  struct stat st {};
  ::lstat(Ruta(ruta).constData(), &st);
  return st;
}

// A folder of the test with the rights given.
QString Carpeta(const qxtest::Puesto& puesto, const QString& nombre, mode_t modo) {
  const QString ruta = QDir(puesto.carpeta.path()).filePath(nombre);
  QDir().mkpath(ruta);
  ::chmod(Ruta(ruta).constData(), modo);
  return ruta + QLatin1Char('/');
}

// What another account (or an earlier run) left under the file's name.
enum class Plantado { Nada, Enlace, SegundoNombre, Tuberia, ArchivoLegible };

struct CasoPlantado {
  const char* nombre;
  Plantado plantado;
  bool escribe;  // the line goes into the file
};

const CasoPlantado kPlantados[] = {
    {"nothing", Plantado::Nada, true},
    {"a symbolic link to a file of this account", Plantado::Enlace, false},
    {"a second name (hard link) of a file of this account", Plantado::SegundoNombre, false},
    {"a named pipe", Plantado::Tuberia, false},
    {"an earlier file readable by all", Plantado::ArchivoLegible, true},
};

// Plants `p` as `ruta`; the file a link or a second name reaches is `objetivo`.
void Planta(Plantado p, const QString& ruta, const QString& objetivo) {
  Escribe(objetivo, "de esta cuenta\n");
  switch (p) {
    case Plantado::Nada:
      break;
    case Plantado::Enlace:
      ASSERT_EQ(::symlink(Ruta(objetivo).constData(), Ruta(ruta).constData()), 0);
      break;
    case Plantado::SegundoNombre:
      ASSERT_EQ(::link(Ruta(objetivo).constData(), Ruta(ruta).constData()), 0);
      break;
    case Plantado::Tuberia:
      ASSERT_EQ(::mkfifo(Ruta(ruta).constData(), 0666), 0);
      break;
    case Plantado::ArchivoLegible:
      Escribe(ruta, "linea anterior\r\n");
      ::chmod(Ruta(ruta).constData(), 0644);
      break;
  }
}

// One writer of the file: where it writes, and a report that goes through it (the box answered
// with Retry; the answer it gave back).
struct Escritor {
  const char* nombre;
  std::function<QString(qxtest::Puesto&)> carpeta;  // where its file is, with its closing "/"
  std::function<int()> informa;
};

const util::ErrorLib kError(5, QStringLiteral("Llamada no valida"), QStringLiteral("QX_CARGAVTA"));

std::vector<Escritor> Escritores() {
  return {
      {"the common error dialog", [](qxtest::Puesto& p) { return p.CarpetaTEMP(); },
       [] { return int(ModGlobal::MensajeError(kError, ui::kBotonesError, QStringLiteral("Cfg"))); }},
      {"the data object's error dialog", [](qxtest::Puesto&) { return util::CarpetaDatos(); },
       [] {
         data::DB_Dll db;
         return int(db.TratamientoErrores(kError, ui::kBotonesError, QStringLiteral("CierraRecordset")));
       }},
      {"the library's error box",
       [](qxtest::Puesto& p) {
         const QString carpeta = Carpeta(p, QStringLiteral("programa"), 0700);
         util::FijaArchivoErroresLib(carpeta + util::kArchivoErrores);
         return carpeta;
       },
       [] { return util::MensajeErrorLib(kError, ui::kBotonesError, QStringLiteral("Cfg")); }},
  };
}

TEST(ArchivoErrores, EveryWriterMakesItOwnerOnlyAndNeverWritesThroughWhatWasPlantedThere) {
  for (const Escritor& e : Escritores()) {
    SCOPED_TRACE(e.nombre);
    for (const CasoPlantado& c : kPlantados) {
      SCOPED_TRACE(c.nombre);
      qxtest::Puesto puesto;
      const QString ruta = e.carpeta(puesto) + util::kArchivoErrores;
      const QString objetivo = QDir(puesto.carpeta.path()).filePath(QStringLiteral("objetivo.txt"));
      ASSERT_NO_FATAL_FAILURE(Planta(c.plantado, ruta, objetivo));
      const struct stat antes = Lstat(ruta);

      puesto.operador.ResponderMsgBox(ui::vbRetry);
      QElapsedTimer reloj;
      reloj.start();
      EXPECT_EQ(e.informa(), ui::vbRetry) << "the operator's answer stands whatever became of the line";
      EXPECT_LT(reloj.elapsed(), 5000) << "nothing waits on what was planted";
      EXPECT_EQ(puesto.operador.Mensajes().size(), 1);

      EXPECT_EQ(Contenido(objetivo).toStdString(), "de esta cuenta\n") << "a file reached by a link is not touched";
      const struct stat despues = Lstat(ruta);
      if (c.escribe) {
        EXPECT_TRUE(S_ISREG(despues.st_mode));
        EXPECT_EQ(despues.st_mode & 07777, 0600u);
        const QByteArray texto = Contenido(ruta);
        EXPECT_TRUE(texto.contains("Llamada no valida")) << texto.toStdString();
        if (c.plantado == Plantado::ArchivoLegible) {
          EXPECT_TRUE(texto.startsWith("linea anterior\r\n"));
        }
      } else {
        EXPECT_EQ(despues.st_mode, antes.st_mode) << "what was planted stays as it was";
        EXPECT_EQ(despues.st_nlink, antes.st_nlink);
      }
    }
  }
}

// TEMP that other accounts may write (a shared /tmp, 1777, or a folder its group writes) is not
// where the common log goes: the workstation's own temporary folder, owner-only, takes it. A TEMP
// of this account alone is used as it is.
TEST(ArchivoErrores, ASharedTempGivesWayToTheWorkstationsOwnTemporaryFolder) {
  struct Caso {
    const char* nombre;
    mode_t modo;
    bool propia;  // TEMP is used
  };
  const Caso casos[] = {
      {"shared by every account (1777)", 01777, false},
      {"written by its group", 0770, false},
      {"this account's own", 0700, true},
      {"readable by all, written by this account alone", 0755, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    qxtest::Puesto puesto;
    const QString temp = Carpeta(puesto, QStringLiteral("temp-%1").arg(c.modo, 0, 8), c.modo);
    qputenv("TEMP", Ruta(temp));
    const QString esperada = (c.propia ? temp : util::CarpetaTemporal()) + util::kArchivoErrores;
    EXPECT_EQ(ModGlobal::ArchivoLogErrores().toStdString(), esperada.toStdString());
    puesto.operador.ResponderMsgBox(ui::vbIgnore);
    EXPECT_EQ(ModGlobal::MensajeError(kError, ui::kBotonesError, QStringLiteral("Cfg")), ui::vbIgnore);
    EXPECT_TRUE(Contenido(esperada).contains("Llamada no valida"));
    EXPECT_EQ(Lstat(esperada).st_mode & 07777, 0600u);
    if (!c.propia) {
      EXPECT_FALSE(QFileInfo::exists(temp + util::kArchivoErrores));
    }
  }
}

// The library's error file goes to the program's folder only when that folder is this account's
// alone; a folder that others can write gives way to the common log's.
TEST(ArchivoErrores, TheLibrarysFileShunsAProgramFolderOthersCanWrite) {
  qxtest::Puesto puesto;
  const QString compartida = Carpeta(puesto, QStringLiteral("programa-compartido"), 01777);
  ModGlobal::Estado().CarpetaPrograma = compartida;
  ModGlobal::ConfiguraArchivoErrores();
  EXPECT_EQ(util::ArchivoErroresLib().toStdString(), ModGlobal::ArchivoLogErrores().toStdString());
  EXPECT_FALSE(QFileInfo::exists(compartida + util::kArchivoErrores));

  const QString propia = Carpeta(puesto, QStringLiteral("programa"), 0755);
  ModGlobal::Estado().CarpetaPrograma = propia;
  ModGlobal::ConfiguraArchivoErrores();
  EXPECT_EQ(util::ArchivoErroresLib().toStdString(), (propia + util::kArchivoErrores).toStdString());
  EXPECT_EQ(Lstat(propia + util::kArchivoErrores).st_mode & 07777, 0600u);
}

// ---- a database's failure in the dialogs ------------------------------------------------------

class ErrorDeBase : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables")};
    QX_BASE_TEMPORAL(b, GetParam(), d);
    base = std::move(b);
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
  }
  void TearDown() override {
    ModGlobal::Estado().Reset();
    base.reset();
  }
  // The error a statement fails with on the program's connection, as a handler hands it on.
  util::ErrorLib Falla(const QString& sql) {
    try {
      ModGlobal::Estado().DbDllPrincipal().gCnn.Execute(sql);
    } catch (const std::exception& e) {
      return data::ErrorCapturado::De(e).Lib();
    }
    ADD_FAILURE() << "no error: " << sql.toStdString();
    return util::ErrorLib(0, QString());
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
};

// A customer's name longer than its column and a table the database does not have, handed to
// the data object's error dialog and to the common one: the box says in Spanish what happened and
// what to do, the engine's text (never the failing row) is in the dialog's log line.
TEST_P(ErrorDeBase, IsShownInTheOperatorsWordsAndItsEngineTextOnlyLogged) {
  struct Caso {
    const char* nombre;
    QString sql;
    const char* aviso;
    const char* crudo;  // of the engine's text, in the log only
  };
  const Caso casos[] = {
      {"a text too long for its column",
       QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, NOMBRE) VALUES ('FC', '000100000009A', 0, '") +
           QString(120, QLatin1Char('N')) + QStringLiteral("')"),
       "Un texto es mas largo de lo que la base de datos guarda en su campo. Acorte el texto", "truncated"},
      {"a table the database does not have", QStringLiteral("SELECT * FROM NO_EXISTE"),
       "La base de datos no reconocio una instruccion del programa", "NO_EXISTE"},
  };
  const struct {
    const char* nombre;
    std::function<int(const util::ErrorLib&)> muestra;
    std::function<QString()> log;
  } dialogos[] = {
      {"the data object's dialog",
       [](const util::ErrorLib& e) {
         return int(ModGlobal::Estado().DbDllPrincipal().TratamientoErrores(e, ui::kBotonesError, QStringLiteral("R")));
       },
       [] { return vb::FromWindows1252(Contenido(ModGlobal::Estado().DbDllPrincipal().RutaArchivoErrores())); }},
      {"the common dialog", [](const util::ErrorLib& e) { return int(ModGlobal::MensajeError(e, ui::kBotonesError, QStringLiteral("R"))); },
       [this] { return puesto.LogErrores(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const util::ErrorLib error = Falla(c.sql);
    for (const auto& d : dialogos) {
      SCOPED_TRACE(d.nombre);
      puesto.operador.Limpiar();
      puesto.operador.ResponderMsgBox(ui::vbAbort);
      const QString antes = d.log();
      EXPECT_EQ(d.muestra(error), ui::vbAbort);
      const QString caja = puesto.operador.Ultima().prompt;
      EXPECT_TRUE(caja.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (%1) ").arg(error.numero))) << caja.toStdString();
      EXPECT_TRUE(caja.contains(QLatin1String(c.aviso))) << caja.toStdString();
      EXPECT_FALSE(caja.contains(QLatin1String(c.crudo), Qt::CaseInsensitive)) << caja.toStdString();
      EXPECT_FALSE(caja.contains(error.descripcion)) << caja.toStdString();
      const QString linea = d.log().mid(antes.size());
      EXPECT_TRUE(linea.contains(QStringLiteral("Detalle: (%1) ").arg(error.nativo))) << linea.toStdString();
      EXPECT_TRUE(linea.contains(QLatin1String(c.crudo), Qt::CaseInsensitive)) << linea.toStdString();
      EXPECT_FALSE(linea.contains(QLatin1String("Failing row"))) << linea.toStdString();
      EXPECT_TRUE(linea.endsWith(QLatin1String("Respondio : Abortar\r\n"))) << linea.toStdString();
    }
  }
}

// The data object's routines that show a box of their own (a lookup, a recordset) show a
// database's failure in the operator's words too; the engine's text goes to the data object's
// log.
TEST_P(ErrorDeBase, TheDataObjectsOwnBoxesShowItInTheOperatorsWords) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const struct {
    const char* nombre;
    std::function<void()> corre;
  } rutinas[] = {
      {"a lookup", [&] { db.ExisteEnTabla(QStringLiteral("NO_EXISTE"), QStringLiteral("1")); }},
      {"a recordset",
       [&] {
         ado::Recordset rs;
         db.AbrirRecordset(QStringLiteral("SELECT * FROM NO_EXISTE"), rs);
       }},
  };
  for (const auto& r : rutinas) {
    SCOPED_TRACE(r.nombre);
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(ui::vbAbort);
    const QString antes = vb::FromWindows1252(Contenido(db.RutaArchivoErrores()));
    r.corre();
    ASSERT_EQ(puesto.operador.Mensajes().size(), 1);
    const QString caja = puesto.operador.Ultima().prompt;
    EXPECT_TRUE(caja.contains(QLatin1String("La base de datos no reconocio una instruccion del programa"))) << caja.toStdString();
    EXPECT_FALSE(caja.contains(QLatin1String("NO_EXISTE"), Qt::CaseInsensitive)) << caja.toStdString();
    const QString linea = vb::FromWindows1252(Contenido(db.RutaArchivoErrores())).mid(antes.size());
    EXPECT_TRUE(linea.contains(QLatin1String("Detalle: (208) "))) << linea.toStdString();
    EXPECT_TRUE(linea.contains(QLatin1String("NO_EXISTE"), Qt::CaseInsensitive)) << linea.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ErrorDeBase, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
