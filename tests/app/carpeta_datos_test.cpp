// The program started (app::IniciaPrograma, as main() starts it) on a workstation whose data
// folder, or whose SQLite company file, takes no writes: the box that comes up begins with a
// sentence in Spanish that names the folder or file the program cannot write and what to do; the
// system's or engine's own text comes after it. A data folder that takes no file is said before
// any connection, and the program ends; a company file (or its folder, or a working file of the
// engine beside it) that takes no writes is said first in the connection error box.
//
// The tests run as root, for whom a folder's permissions refuse nothing: the folder or file is
// marked immutable (which refuses root too) where the file system allows it, else (another user)
// made read-only; the cases that need neither stand in for them everywhere: a file in the data
// folder's path, a directory where the engine puts its working file, a database whose format
// lets the engine only read it.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>

#include "app/lib/App.h"
#include "data/DB_Dll.h"
#include "platform/shell/Shell.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"
#include "support/PuestoDemo.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

using qxtest::BaseTemporal;
using qxtest::Motor;

// A folder or file that refuses writes for its life, also to root: marked immutable; for another
// user, without write permission. `activo` tells whether it could be made so.
class SinEscritura {
 public:
  explicit SinEscritura(QString ruta) : ruta_(std::move(ruta)) {
    if (Inmutable(true)) {
      inmutable_ = true;
    } else if (::geteuid() != 0) {
      permisos_ = QFile::permissions(ruta_);
      permisosCambiados_ = QFile::setPermissions(ruta_, permisos_ & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                                      QFileDevice::WriteGroup | QFileDevice::WriteOther));
    }
  }
  ~SinEscritura() {
    if (inmutable_) Inmutable(false);
    if (permisosCambiados_) QFile::setPermissions(ruta_, permisos_);
  }
  SinEscritura(const SinEscritura&) = delete;
  SinEscritura& operator=(const SinEscritura&) = delete;
  bool activo() const { return inmutable_ || permisosCambiados_; }

 private:
  bool Inmutable(bool poner) const {
    const int fd = ::open(ruta_.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int marcas = 0;
    bool hecho = ::ioctl(fd, FS_IOC_GETFLAGS, &marcas) == 0;
    if (hecho) {
      marcas = poner ? (marcas | FS_IMMUTABLE_FL) : (marcas & ~FS_IMMUTABLE_FL);
      hecho = ::ioctl(fd, FS_IOC_SETFLAGS, &marcas) == 0;
    }
    ::close(fd);
    return hecho;
  }
  QString ruta_;
  bool inmutable_ = false;
  bool permisosCambiados_ = false;
  QFileDevice::Permissions permisos_;
};

const QString kTituloConexion = QStringLiteral(" Error de Conexion a Base de Datos");

struct Caso {
  const char* nombre;
  // The company file in the data folder (as scripts/run leaves it), or the data folder apart.
  bool empresaEnCarpetaDatos;
  // Makes the folder or file refuse (the object lives for the start-up); nullptr when this
  // machine cannot.
  std::function<std::unique_ptr<SinEscritura>(const BaseTemporal&, QString& carpetaDatos)> prepara;
  // The box: its title, how its text begins (after the path named) and what follows it.
  QString titulo;
  std::function<QString(const BaseTemporal&, const QString& carpetaDatos)> comienzo;
  std::vector<const char*> despues;  // in the box after its beginning (the system's or engine's text)
  int fin;                           // the program's exit code
};

QString Nativa(const QString& r) { return QDir::toNativeSeparators(r); }

QString FraseCarpetaDatos(const BaseTemporal&, const QString& carpetaDatos) {
  return QStringLiteral("No se puede escribir en la carpeta de datos de este puesto, ") +
         Nativa(QDir::cleanPath(carpetaDatos));
}

std::unique_ptr<SinEscritura> Marca(const QString& ruta) {
  auto s = std::make_unique<SinEscritura>(ruta);
  return s->activo() ? std::move(s) : nullptr;
}

const Caso kCasos[] = {
    {"DataFolderBehindAFile", false,
     [](const BaseTemporal& b, QString& carpetaDatos) {
       // A file where a folder of the data folder's path should be.
       const QString tapon = QDir(b.carpeta()).filePath(QStringLiteral("tapon"));
       QFile f(tapon);
       if (!f.open(QIODevice::WriteOnly)) return std::unique_ptr<SinEscritura>();
       f.close();
       carpetaDatos = tapon + QStringLiteral("/datos");
       return std::make_unique<SinEscritura>(QString());
     },
     QStringLiteral("Atencion!"), FraseCarpetaDatos, {"QX_DATA_DIR", "Detalle: en su ruta", "tapon es un archivo"},
     ModGlobal::kFinFalla},
    {"DataFolderHoldingTheCompanyRefusesWrites", true,
     [](const BaseTemporal& b, QString&) { return Marca(b.carpeta()); },
     QStringLiteral("Atencion!"), FraseCarpetaDatos, {"QX_DATA_DIR", "Detalle: "}, ModGlobal::kFinFalla},
    {"CompanyFolderRefusesWrites", false,
     [](const BaseTemporal& b, QString&) { return Marca(b.carpeta()); },
     kTituloConexion,
     [](const BaseTemporal& b, const QString&) {
       return QStringLiteral("No se puede escribir en la carpeta ") + Nativa(b.carpeta()) +
              QStringLiteral(", donde esta el archivo de la empresa demo.sqlite. Revise los permisos de la carpeta y el "
                             "espacio libre del disco, o lleve el archivo de la empresa a una carpeta que admita escritura.");
     },
     {" Estado de Sql: ", "Codigo Nativo: 4060", "cannot be read or written"}, ModGlobal::kFinSinConexion},
    {"CompanyFileRefusesWrites", true,
     [](const BaseTemporal& b, QString&) { return Marca(b.archivoSqlite()); },
     kTituloConexion,
     [](const BaseTemporal& b, const QString&) {
       return QStringLiteral("No se puede escribir en el archivo de la empresa ") + Nativa(b.archivoSqlite()) +
              QStringLiteral(". Revise los permisos del archivo (y que no este marcado como solo lectura) y el espacio "
                             "libre del disco, o elija otra carpeta de datos con la variable QX_DATA_DIR.");
     },
     {" Estado de Sql: ", "Codigo Nativo: 3906", "the database is read-only"}, ModGlobal::kFinSinConexion},
    {"WorkingFileOfTheEngineIsAFolder", false,
     [](const BaseTemporal& b, QString&) {
       if (!QDir().mkpath(b.archivoSqlite() + QStringLiteral("-wal"))) return std::unique_ptr<SinEscritura>();
       return std::make_unique<SinEscritura>(QString());
     },
     kTituloConexion,
     [](const BaseTemporal& b, const QString&) {
       return QStringLiteral("No se puede escribir en el archivo de trabajo ") + Nativa(b.archivoSqlite()) +
              QStringLiteral("-wal, que la base de datos usa junto al archivo de la empresa.");
     },
     {"Detalle: es una carpeta", " Estado de Sql: ", "Codigo Nativo: 4060"}, ModGlobal::kFinSinConexion},
    {"DatabaseTheEngineOnlyReads", false,
     [](const BaseTemporal& b, QString&) {
       // The header's write version past the engine's: it opens the file for reading only.
       QFile f(b.archivoSqlite());
       if (!f.open(QIODevice::ReadWrite) || !f.seek(18) || f.write("\x03", 1) != 1) return std::unique_ptr<SinEscritura>();
       f.close();
       return std::make_unique<SinEscritura>(QString());
     },
     kTituloConexion,
     [](const BaseTemporal& b, const QString&) {
       return QStringLiteral("No se puede escribir en el archivo de la empresa ") + Nativa(b.archivoSqlite()) + QStringLiteral(".");
     },
     {"Detalle: la base de datos solo admite lectura", " Estado de Sql: ", "Codigo Nativo: 3906",
      "Failed to update database because the database is read-only."},
     ModGlobal::kFinSinConexion},
};

class CarpetaDatos : public ::testing::TestWithParam<Caso> {};

TEST_P(CarpetaDatos, TheBoxNamesWhatTakesNoWritesFirstAndTheSystemsTextAfter) {
  const Caso& c = GetParam();
  qxtest::Puesto puesto(qxtest::OpcionesPuestoDemo());
  qxtest::DefinicionBase d;
  d.demo = true;
  QX_BASE_TEMPORAL(base, Motor::SQLite, d);
  // The file as a workstation leaves it between two runs: no connection, no working files.
  base->conexion().Close();
  QString carpetaDatos = c.empresaEnCarpetaDatos ? base->carpeta() : puesto.CarpetaDatos();
  std::unique_ptr<SinEscritura> sinEscritura = c.prepara(*base, carpetaDatos);
  if (!sinEscritura) GTEST_SKIP() << "this machine cannot make the folder or file refuse writes";
  shell::Services::Actual().folders().SetOverride(shell::Folder::Data, carpetaDatos);

  ModGlobal::ParametrosPrograma parametros;
  parametros.texto = qxtest::ParametrosMostrador(*base);
  parametros.origen = session::OrigenParametros::Entorno;
  // The connection's box asks whether to choose another database: not again.
  puesto.operador.SetResponderMsgBox(
      [](const ui::OperadorGuionado::Caja& caja) { return caja.botones == ui::vbYesNo ? ui::vbNo : ui::vbOK; });
  std::unique_ptr<voucher::FrmMvVentas> ventana;
  EXPECT_THROW(ventana = app::IniciaPrograma(parametros), ui::FinDelPrograma);
  EXPECT_EQ(ventana, nullptr);
  EXPECT_EQ(puesto.terminacion.UltimoCodigo(), c.fin);
  EXPECT_FALSE(ModGlobal::Estado().DbDllPrincipal().gOpenFlag);
  sinEscritura.reset();

  const std::vector<ui::OperadorGuionado::Caja> cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
  ASSERT_EQ(cajas.size(), 1u) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  const ui::OperadorGuionado::Caja& caja = cajas.front();
  EXPECT_EQ(caja.titulo, c.titulo);
  EXPECT_EQ(caja.icono, ui::vbCritical);
  const QString comienzo = c.comienzo(*base, carpetaDatos);
  EXPECT_TRUE(caja.prompt.startsWith(comienzo)) << caja.prompt.toStdString() << "\n-- expected to begin with --\n"
                                                << comienzo.toStdString();
  for (const char* texto : c.despues) {
    EXPECT_GE(caja.prompt.indexOf(QLatin1String(texto), comienzo.size(), Qt::CaseInsensitive), comienzo.size())
        << texto << " after the sentence: " << caja.prompt.toStdString();
  }
  ModGlobal::Estado().Reset();
}

INSTANTIATE_TEST_SUITE_P(Puesto, CarpetaDatos, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

}  // namespace
