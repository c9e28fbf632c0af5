/*
 * Gives database tests a temporary database, the session's main database object opened on it, and
 * a recorder of statement texts that is active for its own lifetime.
 */
#include "Entorno.h"

#include "data/SesionDatos.h"
#include "platform/vb/Conversion.h"

namespace datatest {

std::unique_ptr<BasePrueba> BasePrueba::Crear(Motor motor, QString* motivo) {
  qxtest::DefinicionBase d;
  d.archivoSqlite = QStringLiteral("prueba.sqlite");
  d.extraCadena = QStringLiteral("Create=Yes;");
  auto base = qxtest::BaseTemporal::Crear(motor, d, motivo);
  if (!base) return nullptr;
  std::unique_ptr<BasePrueba> b(new BasePrueba());
  b->base_ = std::move(base);
  return b;
}

QString BasePrueba::Valor(const QString& sql) const {
  const std::optional<vb::Variant> v = base_->Dato(sql);
  // No row, NULL and Empty all come back as a null QString, so callers cannot tell them apart.
  if (!v || v->IsNull() || v->IsEmpty()) return QString();
  return vb::CStr(*v);
}

data::DB_Dll& AbrirPrincipal(const QString& cadena) {
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  db.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
  // Non-fatal checks: the reference is returned even when opening failed.
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);
  db.gEsAdmin = false;
  return db;
}

Traza::Traza(ado::Connection& c) : conexion_(c), textos_(std::make_shared<QStringList>()) {
  // The hook shares ownership of the list instead of capturing `this`.
  auto t = textos_;
  conexion_.SetStatementTrace([t](const QString& s) { t->append(s); });
}

Traza::~Traza() { conexion_.SetStatementTrace({}); }

}  // namespace datatest
