#include "Entorno.h"

#include <QDir>

#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/shell/Shell.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/util/Estado.h"
#include "platform/vb/Conversion.h"

namespace datatest {

Entorno::Entorno() : usar_(operador), scopedClock_(reloj) {
  data::SesionDatos::Actual().Reset();
  data::ServiciosDatos::Actual().Reset();
  shell::Services::Current().folders().SetOverride(shell::Folder::Data, carpetaDatos.path());
}

Entorno::~Entorno() {
  data::SesionDatos::Actual().Reset();
  data::ServiciosDatos::Actual().Reset();
  shell::Services::Current().Reset();
  util::EstadoBiblioteca::Actual().Reinicia();
}

std::string NombreMotor(const ::testing::TestParamInfo<Motor>& info) {
  return info.param == Motor::SQLite ? "SQLite" : "PostgreSQL";
}

std::unique_ptr<BasePrueba> BasePrueba::Crear(Motor motor, QString* motivo) {
  std::unique_ptr<BasePrueba> b(new BasePrueba());
  b->motor_ = motor;
  if (motor == Motor::SQLite) {
    b->dir_ = std::make_unique<QTemporaryDir>();
    b->archivo_ = QDir(b->dir_->path()).filePath(QStringLiteral("prueba.sqlite"));
    b->cadena_ = QStringLiteral("PROVIDER=SQLITE;Database =") + b->archivo_ + QStringLiteral(";Create=Yes;");
  } else {
    b->pg_ = qxtest::CreateTestDatabase(motivo);
    if (!b->pg_) return nullptr;
    b->cadena_ = b->pg_->connectionString();
  }
  ado::RegisterDrivers();
  b->conexion_ = std::make_unique<ado::Connection>();
  b->conexion_->Open(b->cadena_);
  return b;
}

void BasePrueba::Ejecutar(const QString& sql) const {
  try {
    conexion_->Execute(sql);
  } catch (const vb::VbError& e) {
    ADD_FAILURE() << "fixture SQL failed: " << sql.toStdString() << "\n" << e.Description().toStdString();
  }
}

QString BasePrueba::Valor(const QString& sql) const {
  try {
    ado::RecordsetPtr rs = conexion_->Execute(sql);
    if (rs->State() != ado::adStateOpen || rs->Eof()) return QString();
    const vb::Variant v = rs->Fields(0).Value();
    if (v.IsNull() || v.IsEmpty()) return QString();
    return vb::CStr(v);
  } catch (const vb::VbError& e) {
    ADD_FAILURE() << "check SQL failed: " << sql.toStdString() << "\n" << e.Description().toStdString();
    return QString();
  }
}

data::DB_Dll& AbrirPrincipal(const QString& cadena) {
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  db.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);
  db.gEsAdmin = false;
  return db;
}

Traza::Traza(ado::Connection& c) : conexion_(c), textos_(std::make_shared<QStringList>()) {
  auto t = textos_;
  conexion_.SetStatementTrace([t](const QString& s) { t->append(s); });
}

Traza::~Traza() { conexion_.SetStatementTrace({}); }

}  // namespace datatest
