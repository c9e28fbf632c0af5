// What the operator is told when the database refuses or loses a save typed by hand, on both
// engines, through the running program: the observations box holds no more than its column, a
// text longer than its column, a server that goes away and a disk that fails are told in the
// operator's words with what to do (the engine's own text, never the failing row, goes to the
// error log only), and the error file is written where no other account can read it or plant a
// link under its name.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <atomic>
#include <functional>
#include <memory>

#include <sqlite3.h>

#include "platform/util/Sistema.h"
#include "support/ControlesVentana.h"
#include "support/ParteInstalada.h"
#include "support/Postgres.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/servicios/ServiciosGrabacion.h"

namespace {

using qxtest::DemoAMano;
using qxtest::Motor;

// A disk that fails on demand: an SQLite file system over the system's one, the default while
// it lives (the program's connection opens its file through it), whose files refuse every write,
// truncation and sync once told to fail.
class DiscoQueFalla {
 public:
  DiscoQueFalla() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "qx_disco_que_falla";
    vfs_.szOsFile = static_cast<int>(sizeof(Archivo)) + real_->szOsFile;
    vfs_.xOpen = &Abre;
    Actual() = this;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~DiscoQueFalla() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    Actual() = nullptr;
  }
  DiscoQueFalla(const DiscoQueFalla&) = delete;
  DiscoQueFalla& operator=(const DiscoQueFalla&) = delete;

  std::atomic<bool> falla{false};

 private:
  // The file as this system sees it, the system's own file right after it.
  struct Archivo {
    sqlite3_file base;
    sqlite3_file* real;
  };
  static DiscoQueFalla*& Actual() {
    static DiscoQueFalla* disco = nullptr;
    return disco;
  }
  static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<Archivo*>(f)->real; }
  static bool Falla() { return Actual() && Actual()->falla.load(); }

  static int Abre(sqlite3_vfs*, sqlite3_filename nombre, sqlite3_file* f, int flags, int* salida) {
    auto* a = reinterpret_cast<Archivo*>(f);
    a->real = reinterpret_cast<sqlite3_file*>(a + 1);
    a->base.pMethods = nullptr;
    const int rc = Actual()->real_->xOpen(Actual()->real_, nombre, a->real, flags, salida);
    if (a->real->pMethods) a->base.pMethods = &Metodos();
    return rc;
  }
  static const sqlite3_io_methods& Metodos() {
    static const sqlite3_io_methods m = {
        3,
        [](sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); },
        [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), b, n, o); },
        [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
          return Falla() ? SQLITE_IOERR_WRITE : R(f)->pMethods->xWrite(R(f), b, n, o);
        },
        [](sqlite3_file* f, sqlite3_int64 n) {
          return Falla() ? SQLITE_IOERR_TRUNCATE : R(f)->pMethods->xTruncate(R(f), n);
        },
        [](sqlite3_file* f, int fl) { return Falla() ? SQLITE_IOERR_FSYNC : R(f)->pMethods->xSync(R(f), fl); },
        [](sqlite3_file* f, sqlite3_int64* n) { return R(f)->pMethods->xFileSize(R(f), n); },
        [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); },
        [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); },
        [](sqlite3_file* f, int* r) { return R(f)->pMethods->xCheckReservedLock(R(f), r); },
        [](sqlite3_file* f, int op, void* a) { return R(f)->pMethods->xFileControl(R(f), op, a); },
        [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); },
        [](sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); },
        [](sqlite3_file* f, int i, int n, int e, void volatile** p) { return R(f)->pMethods->xShmMap(R(f), i, n, e, p); },
        [](sqlite3_file* f, int o, int n, int fl) { return R(f)->pMethods->xShmLock(R(f), o, n, fl); },
        [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); },
        [](sqlite3_file* f, int d) { return R(f)->pMethods->xShmUnmap(R(f), d); },
        [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return R(f)->pMethods->xFetch(R(f), o, n, p); },
        [](sqlite3_file* f, sqlite3_int64 o, void* p) { return R(f)->pMethods->xUnfetch(R(f), o, p); },
    };
    return m;
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
};

// Where the save stands, handed to the test as it gets there (the save's points).
class PuntosDeGrabacion : public qxtest::ParteInstalada<voucher::ServiciosGrabacion> {
 public:
  void Punto(const QString& nombre, QStringList& lista) override {
    if (alPunto) alPunto(nombre);
    siguiente.Punto(nombre, lista);
  }
  std::function<void(const QString&)> alPunto;
};

// Texts of the engines and of the demo customer that must never reach the operator.
const char* const kTextosCrudos[] = {"truncated", "Failing row", "General network error", "server closed",
                                     "no connection", "disk I/O", "PANADERIA", "BELGRANO", "30708112239"};

class MensajesGrabacion : public DemoAMano {
 protected:
  void AntesDeIniciar() override {
    DemoAMano::AntesDeIniciar();
    if (GetParam() == Motor::SQLite) disco_ = std::make_unique<DiscoQueFalla>();
    puntos_ = std::make_unique<PuntosDeGrabacion>();
  }
  void TearDown() override {
    Vuelve();
    DemoAMano::TearDown();
    puntos_.reset();
    disco_.reset();
  }

  // The database fails from the moment the save's script is about to go: on PostgreSQL the
  // server stops taking connections and the program's own is cut; on SQLite the disk under the
  // company file refuses to write.
  void Cae() {
    if (GetParam() == Motor::SQLite) {
      disco_->falla = true;
      return;
    }
    puntos_->alPunto = [this](const QString& punto) {
      if (punto != QLatin1String("antes del script") || caido_) return;
      caido_ = true;
      Admin(QStringLiteral("ALTER DATABASE \"%1\" WITH ALLOW_CONNECTIONS false").arg(base->base()));
      base->Dato(QStringLiteral("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                                "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
    };
  }
  // The server takes connections again; the disk writes again.
  void Vuelve() {
    if (disco_) disco_->falla = false;
    if (puntos_) puntos_->alPunto = nullptr;
    if (caido_) Admin(QStringLiteral("ALTER DATABASE \"%1\" WITH ALLOW_CONNECTIONS true").arg(base->base()));
    caido_ = false;
  }
  void Admin(const QString& sql) {
    QString error;
    EXPECT_TRUE(qxtest::PgAdminExec(base->pg()->server(), sql, &error)) << error.toStdString();
  }

  // F2 with the database failing: the boxes the operator saw, the voucher still on screen.
  QStringList GrabaConFallo() {
    puesto.operador.Limpiar();
    // A question the failure raises (the server gone: reconnect?) is answered as the operator
    // would, once the server is back.
    puesto.operador.SetResponderMsgBox([this](const ui::OperadorGuionado::Caja& c) {
      if (c.botones != ui::vbYesNo) return ui::vbOK;
      Vuelve();
      return ui::vbYes;
    });
    Cae();
    PulsaGrabar();
    Vuelve();
    puesto.operador.SetResponderMsgBox(nullptr);
    return puesto.operador.Mensajes();
  }

  // The boxes of before forgotten, the operator clicks the voucher's lines and saves again.
  void GrabaDeNuevo() {
    puesto.operador.Limpiar();
    QApplication::setActiveWindow(w.get());
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    Graba();
  }

  static void SinTextosCrudos(const QString& texto) {
    for (const char* crudo : kTextosCrudos) {
      EXPECT_FALSE(texto.contains(QLatin1String(crudo), Qt::CaseInsensitive)) << crudo << " in: " << texto.toStdString();
    }
  }

  std::unique_ptr<PuntosDeGrabacion> puntos_;
  std::unique_ptr<DiscoQueFalla> disco_;
  bool caido_ = false;
};

// The observations box takes what the voucher's OBSERVACIONES column stores (255): a 300-character
// observation typed keeps its first 255 characters and the voucher is saved with them.
TEST_P(MensajesGrabacion, TheObservationsBoxTakesWhatItsColumnStores) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  QLineEdit* obs = w->CampoEncabezado(QStringLiteral("CONCEPTO"));
  obs->setFocus();  // a click on the box
  QApplication::processEvents();
  QString texto;
  for (int i = 0; i < 300; ++i) texto += QChar(QLatin1Char('a' + i % 26));
  Teclea(texto);
  EXPECT_EQ(obs->text().size(), 255);
  EXPECT_EQ(obs->text().toStdString(), texto.left(255).toStdString());
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Texto("SELECT OBSERVACIONES FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000004A'").toStdString(),
            texto.left(255).toStdString());
}

// A company whose header table holds the customer's telephone to 8 characters (fewer than the box
// takes): the customer's 13-character number is refused by the engine as too long. The operator
// is told so in Spanish, with what to do; the engine's text goes to the error log and the
// save-error table, without the failing row (the customer's data) anywhere.
TEST_P(MensajesGrabacion, ATextTooLongForItsColumnIsToldInTheOperatorsWords) {
  if (GetParam() == Motor::SQLite) {
    // The engine's own text, as the file's schema holds its rules (no translation on the way).
    sqlite3* archivo = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(base->archivoSqlite()).constData(), &archivo), SQLITE_OK);
    const int rc = sqlite3_exec(archivo,
                                "CREATE TRIGGER qx_telefono_corto BEFORE INSERT ON V_MV_CPTE "
                                "WHEN length(NEW.TELEFONO) > 8 BEGIN SELECT RAISE(ABORT, 'qx8152:V_MV_CPTE'); END",
                                nullptr, nullptr, nullptr);
    sqlite3_close(archivo);
    ASSERT_EQ(rc, SQLITE_OK);
  } else {
    base->Ejecutar(QStringLiteral("ALTER TABLE V_MV_CPTE ADD CONSTRAINT qx_len_telefono_corto "
                                  "CHECK (char_length(TELEFONO) <= 8) NOT VALID"));
  }
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  PulsaGrabar();
  const QStringList cajas = puesto.operador.Mensajes();
  ASSERT_EQ(cajas.size(), 1) << Mensajes();
  EXPECT_EQ(puesto.operador.Ultima().titulo.toStdString(), "Aviso al operador");
  EXPECT_TRUE(cajas[0].contains(QLatin1String("es mas largo de lo que la base de datos guarda"))) << Mensajes();
  EXPECT_TRUE(cajas[0].contains(QLatin1String("no se guardo nada del comprobante"))) << Mensajes();
  EXPECT_TRUE(cajas[0].contains(QLatin1String("Acorte el texto"))) << Mensajes();
  SinTextosCrudos(cajas[0]);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000004A'"), 0);

  const QString log = puesto.LogErrores().mid(logInicio.size());
  EXPECT_TRUE(log.contains(QLatin1String("8152"))) << log.toStdString();
  EXPECT_TRUE(log.contains(QLatin1String("truncated"))) << log.toStdString();
  EXPECT_FALSE(log.contains(QLatin1String("Failing row"))) << log.toStdString();
  EXPECT_FALSE(log.contains(QLatin1String("PANADERIA"))) << log.toStdString();
  EXPECT_GE(Cuenta("SELECT COUNT(*) FROM AUX_ERR WHERE Error = 8152"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_ERR WHERE Descripcion LIKE '%Failing row%'"), 0);
}

// The server goes away (PostgreSQL) or the disk under the company file fails (SQLite) while the
// voucher is being saved: the operator reads what happened and what to do in Spanish, nothing of
// the voucher is kept, the engine's own text is in the error log, and once the database is back
// the same voucher, still on screen, is saved with F2.
TEST_P(MensajesGrabacion, ADatabaseThatFailsDuringTheSaveIsToldInTheOperatorsWords) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  const QStringList cajas = GrabaConFallo();
  ASSERT_FALSE(cajas.isEmpty());
  const QString aviso = GetParam() == Motor::SQLite
                            ? QStringLiteral("No se pudo leer ni escribir el archivo de la base de datos")
                            : QStringLiteral("Se perdio la conexion con el servidor de la base de datos");
  EXPECT_TRUE(cajas[0].startsWith(aviso)) << Mensajes();
  EXPECT_TRUE(cajas[0].contains(QLatin1String("no se guardo nada del comprobante"))) << Mensajes();
  EXPECT_TRUE(cajas[0].contains(QLatin1String("sigue en pantalla para grabarlo de nuevo"))) << Mensajes();
  for (const QString& c : cajas) SinTextosCrudos(c);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000004A'"), 0);
  const QString log = puesto.LogErrores().mid(logInicio.size());
  // The server's own words: libpq's when the statement found the connection already closed, the
  // server's notice when it read the server's last message first.
  EXPECT_TRUE(GetParam() == Motor::SQLite ? log.contains(QLatin1String("disk I/O error"))
                                          : log.contains(QLatin1String("server closed")) ||
                                                log.contains(QLatin1String("terminating connection")))
      << log.toStdString();

  ASSERT_NO_FATAL_FAILURE(GrabaDeNuevo());
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000004A", "2102", 121));
}

// TEMP is a folder every account can write (1777, as /tmp) and another account planted a link
// named TQERR.LOG there, pointing at a file of this one: a failing save writes its error file
// in the workstation's own temporary folder instead, owner-only, and the link's target is left
// as it was.
TEST_P(MensajesGrabacion, TheErrorFileIsNeverWrittenInASharedTempNorThroughALinkPlantedThere) {
  const QString compartida = QDir(puesto.carpeta.path()).filePath(QStringLiteral("compartida"));
  ASSERT_TRUE(QDir().mkpath(compartida));
  ASSERT_EQ(::chmod(QFile::encodeName(compartida).constData(), 01777), 0);
  const QString objetivo = QDir(puesto.carpeta.path()).filePath(QStringLiteral("objetivo.txt"));
  {
    QFile f(objetivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("sin tocar\n");
  }
  ASSERT_TRUE(QFile::link(objetivo, compartida + QStringLiteral("/TQERR.LOG")));
  qputenv("TEMP", QFile::encodeName(compartida));

  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  GrabaConFallo();

  QFile f(objetivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().toStdString(), "sin tocar\n");
  EXPECT_TRUE(QFileInfo(compartida + QStringLiteral("/TQERR.LOG")).isSymLink());
  const QString propio = util::CarpetaTemporal() + QStringLiteral("TQERR.LOG");
  QFile log(propio);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << propio.toStdString();
  EXPECT_TRUE(log.readAll().contains("ActualizarDatos")) << "the save's failure is in the workstation's own file";
  struct stat st {};
  ASSERT_EQ(::lstat(QFile::encodeName(propio).constData(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The company file of one workstation (SQLite): another program holds it for writing all the
// while the save waits for it.
class MensajesArchivo : public MensajesGrabacion {};

TEST_P(MensajesArchivo, ADatabaseHeldByAnotherProgramIsToldInTheOperatorsWords) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(base->archivoSqlite()).constData(), &otro), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(otro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  QElapsedTimer reloj;
  reloj.start();
  PulsaGrabar();
  // One command time-out (45 s) and brief waits for the press's other writes, not a time-out each.
  EXPECT_LT(reloj.elapsed(), 75000);
  sqlite3_exec(otro, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(otro);
  const QStringList cajas = puesto.operador.Mensajes();
  ASSERT_EQ(cajas.size(), 1) << Mensajes();
  EXPECT_TRUE(cajas[0].startsWith(QLatin1String("Otro puesto u otro programa esta usando los mismos datos"))) << Mensajes();
  EXPECT_TRUE(cajas[0].contains(QLatin1String("Espere unos segundos y vuelva a intentar"))) << Mensajes();
  SinTextosCrudos(cajas[0]);
  EXPECT_FALSE(cajas[0].contains(QLatin1String("locked"))) << Mensajes();
  EXPECT_TRUE(puesto.LogErrores().mid(logInicio.size()).contains(QLatin1String("(1205) The database is locked")));

  ASSERT_NO_FATAL_FAILURE(GrabaDeNuevo());
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000004A", "2102", 121));
}

INSTANTIATE_TEST_SUITE_P(Motores, MensajesGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Archivo, MensajesArchivo, ::testing::Values(Motor::SQLite), qxtest::NombreMotorParam);

}  // namespace
