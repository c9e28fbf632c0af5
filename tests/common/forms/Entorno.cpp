#include "Entorno.h"

#include <QDir>
#include <QFile>
#include <QVBoxLayout>

#include "common/forms/ServiciosFormularios.h"
#include "common/sql/EstadoComun.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/shell/Shell.h"
#include "platform/util/Estado.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"
#include "support/Support.h"

namespace ModGlobal {
void PrintTo(const FilaConfigForm& f, std::ostream* os) {
  *os << "{" << f.Formulario.toStdString() << " | " << f.Usuario.toStdString() << " | " << f.TipoObjeto.toStdString()
      << " | " << f.Nombre.toStdString() << " | " << f.Propiedad.toStdString() << " | " << f.DataField.toStdString()
      << " | " << f.Valor.toStdString() << "}";
}
}  // namespace ModGlobal

namespace formstest {

namespace {

void Reinicia() {
  data::SesionDatos::Actual().Reset();
  data::ServiciosDatos::Actual().Reset();
  ModGlobal::EstadoComun::Actual().Reset();
  forms::ServiciosFormularios::Actual().Reset();
  shell::Services::Current().Reset();
  util::EstadoBiblioteca::Actual().Reinicia();
}

// The statements of a schema file: its "--" comments dropped, split at ";".
QStringList Sentencias(const QString& ruta) {
  QFile f(ruta);
  QStringList out;
  if (!f.open(QIODevice::ReadOnly)) return out;
  QString sinComentarios;
  for (const QString& linea : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    const qsizetype guiones = linea.indexOf(QLatin1String("--"));
    sinComentarios += (guiones < 0 ? linea : linea.left(guiones)) + QLatin1Char('\n');
  }
  for (const QString& s : sinComentarios.split(QLatin1Char(';'))) {
    if (!s.trimmed().isEmpty()) out << s.trimmed();
  }
  return out;
}

}  // namespace

Entorno::Entorno(const QString& usuario) : usar_(operador) {
  Reinicia();
  shell::Folders& carpetas = shell::Services::Current().folders();
  carpetas.SetOverride(shell::Folder::Data, carpeta.filePath(QStringLiteral("datos")));
  carpetas.SetOverride(shell::Folder::Temp, carpeta.filePath(QStringLiteral("temporal")));
  carpetas.SetOverride(shell::Folder::Program, carpeta.filePath(QStringLiteral("programa")));
  QDir(carpeta.path()).mkpath(QStringLiteral("programa"));
  data::SesionDatos::Actual().UsuarioActual = usuario;
  forms::ServiciosFormularios::Actual().SetRegistraPerfInicio(
      [this](const QString& paso, float, const QString& detalle) { bitacora << paso + QStringLiteral(" | ") + detalle; });
}

Entorno::~Entorno() { Reinicia(); }

QString Entorno::CarpetaTemporal() const { return shell::Services::Current().folders().TempFolder(); }
QString Entorno::CarpetaPrograma() const { return shell::Services::Current().folders().ProgramFolder(); }

QStringList Entorno::Lineas(const QString& paso) const {
  const QString prefijo = QStringLiteral("RecuperaUltimosValoresDB ") + paso + QStringLiteral(" | ");
  QStringList out;
  for (const QString& l : bitacora) {
    if (l.startsWith(prefijo)) out << l.mid(prefijo.size());
  }
  return out;
}

std::string NombreMotor(const ::testing::TestParamInfo<Motor>& info) {
  return info.param == Motor::SQLite ? "SQLite" : "PostgreSQL";
}

std::unique_ptr<Base> Base::Crear(Motor motor, QString* motivo) {
  std::unique_ptr<Base> b(new Base());
  b->motor_ = motor;
  if (motor == Motor::SQLite) {
    b->dir_ = std::make_unique<QTemporaryDir>();
    b->cadena_ = QStringLiteral("PROVIDER=SQLITE;Database =") + QDir(b->dir_->path()).filePath(QStringLiteral("f.sqlite")) +
                 QStringLiteral(";Create=Yes;");
  } else {
    b->pg_ = qxtest::CreateTestDatabase(motivo);
    if (!b->pg_) return nullptr;
    b->cadena_ = b->pg_->connectionString();
  }
  ado::RegisterDrivers();
  b->conexion_ = std::make_unique<ado::Connection>();
  b->conexion_->Open(b->cadena_);
  for (const QString& s : Sentencias(qxtest::SourceDir() + QStringLiteral("/schema/tables/session.sql"))) {
    b->Ejecutar(s);
  }
  return b;
}

Base::~Base() {
  data::SesionDatos::Actual().Reset();
  if (conexion_ && conexion_->State() == ado::adStateOpen) conexion_->Close();
}

void Base::Ejecutar(const QString& sql) const {
  try {
    conexion_->Execute(sql);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "fixture SQL failed: " << sql.toStdString() << "\n" << e.what();
  }
}

QString Base::Valor(const QString& sql) const {
  try {
    ado::RecordsetPtr rs = conexion_->Execute(sql);
    if (!rs || rs->State() != ado::adStateOpen || rs->Eof()) return QString();
    return util::TextoCampo(rs->Fields(0));
  } catch (const std::exception& e) {
    ADD_FAILURE() << "check SQL failed: " << sql.toStdString() << "\n" << e.what();
    return QString();
  }
}

std::vector<ModGlobal::FilaConfigForm> Base::Lee(const QString& sql) const {
  std::vector<ModGlobal::FilaConfigForm> filas;
  try {
    ado::RecordsetPtr rs = conexion_->Execute(sql);
    if (!rs || rs->State() != ado::adStateOpen) return filas;
    const auto t = [&](const char* campo) {
      QString v = util::TextoCampo(rs->Fields(QString::fromLatin1(campo)));
      while (v.endsWith(QLatin1Char(' '))) v.chop(1);
      return v;
    };
    while (!rs->Eof()) {
      filas.push_back({t("FORMULARIO"), t("USUARIO"), t("TIPOOBJETO"), t("NOMBRE"), t("PROPIEDAD"), t("DATAFIELD"),
                       util::TextoCampo(rs->Fields(QStringLiteral("VALOR")))});
      rs->MoveNext();
    }
  } catch (const std::exception& e) {
    ADD_FAILURE() << "check SQL failed: " << sql.toStdString() << "\n" << e.what();
  }
  return filas;
}

namespace {
const QString kColumnas =
    QStringLiteral("SELECT FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, DATAFIELD, VALOR FROM TA_CONFIG_FORM ");
QString Lit(const QString& t) { return QLatin1Char('\'') + QString(t).replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\''); }
}  // namespace

std::vector<ModGlobal::FilaConfigForm> Base::Filas(const QString& formulario, const QString& usuario) const {
  return Lee(kColumnas + QStringLiteral("WHERE FORMULARIO = ") + Lit(formulario) + QStringLiteral(" AND USUARIO = ") +
             Lit(usuario) + QStringLiteral(" ORDER BY ID"));
}

std::vector<ModGlobal::FilaConfigForm> Base::TodasLasFilas() const { return Lee(kColumnas + QStringLiteral("ORDER BY ID")); }

void Base::Inserta(const ModGlobal::FilaConfigForm& f) const {
  Ejecutar(QStringLiteral("INSERT INTO TA_CONFIG_FORM (FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, DATAFIELD, "
                          "VALOR) VALUES (") +
           Lit(f.Formulario) + QLatin1Char(',') + Lit(f.Usuario) + QLatin1Char(',') + Lit(f.TipoObjeto) +
           QLatin1Char(',') + Lit(f.Nombre) + QLatin1Char(',') + Lit(f.Propiedad) + QLatin1Char(',') +
           Lit(f.DataField) + QLatin1Char(',') + Lit(f.Valor) + QLatin1Char(')'));
}

data::DB_Dll& Base::AbrirPrincipal() const {
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  db.OpenServerADODB(false, ado::adUseClient, cadena_, false, false);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);
  return db;
}

ModGlobal::FilaConfigForm Fila(const QString& tipo, const QString& nombre, const QString& propiedad,
                               const QString& dataField, const QString& valor, const QString& formulario,
                               const QString& usuario) {
  return {formulario, usuario, tipo, nombre, propiedad, dataField, valor};
}

std::unique_ptr<QWidget> Ventana(const QString& nombre) {
  auto w = std::make_unique<QWidget>();
  w->setObjectName(nombre);
  w->move(60, 80);
  w->resize(600, 400);
  return w;
}

GrillaPrueba::GrillaPrueba(QWidget* padre) : QWidget(padre) {
  vista = new ui::FlexGridView(this);
  vista->setObjectName(QStringLiteral("MsFlexGrid"));
  auto* caja = new QVBoxLayout(this);
  caja->addWidget(vista);
}

}  // namespace formstest
