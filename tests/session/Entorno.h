#pragma once
// What the session's tests share: the workstation's doubles (scripted operator, termination
// hook, pending events, a clock that stands still, private data / configuration / temporary
// folders, the workstation's names) and demo company databases on both engines, made by the
// schema tool, with the demo users' passwords known to the test.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "data/DialogoConexion.h"
#include "platform/ado/Ado.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/vb/Clock.h"
#include "support/Base.h"
#include "support/Postgres.h"
#include "support/Puesto.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace sesiontest {

inline const QString kNombrePC = qxtest::kNombrePC;
inline const QString kUsuarioSistema = qxtest::kUsuarioSistema;
inline const QString kClaveAdmin = qxtest::kClaveAdmin;
inline const QString kClaveMostrador = qxtest::kClaveMostrador;

// The workstation of the tests (support/Puesto.h) on 17/12/2026 18:05:03, under the names these
// tests know it by.
class Entorno : public qxtest::Puesto {
 public:
  Entorno();
  QString CarpetaTemp() const { return CarpetaTEMP(); }  // TEMP
};

using qxtest::Motor;
inline std::string NombreMotor(const ::testing::TestParamInfo<Motor>& info) { return qxtest::NombreMotorParam(info); }

// The demo company (support/Base.h, DefinicionBase::demo) on one engine.
class BaseDemo {
 public:
  // nullptr with `motivo` set when the engine is not available.
  static std::unique_ptr<BaseDemo> Crear(Motor motor, QString* motivo);
  ~BaseDemo();

  Motor motor() const { return base_->motor(); }
  // The server item and the database item of a parameter string.
  QString servidor() const { return base_->servidor(); }
  QString base() const { return base_->base(); }
  // The program's connection string (for the fixture's own connection).
  QString cadena() const { return base_->cadena(); }
  // A parameter string as the suite's programs write it; `clave` goes into "@Password".
  QString Parametros(const QString& usuario, const QString& clave, const QString& extra = QString()) const;

  // SQL Server text on the fixture's own connection; fails the test when it fails.
  void Ejecutar(const QString& sql) const { base_->Ejecutar(sql); }
  // First column of the first row as text ("" when there is none, "<NULL>" for Null).
  QString Valor(const QString& sql) const;
  int Cantidad(const QString& sql) const;

 private:
  std::unique_ptr<qxtest::BaseTemporal> base_;
};

// Declares `var` (std::unique_ptr<BaseDemo>) or skips / fails the test.
#define SESION_BASE(var, motor)                                                    \
  QString var##_motivo_;                                                           \
  auto var = ::sesiontest::BaseDemo::Crear(motor, &var##_motivo_);                 \
  if (!var) {                                                                      \
    if ((motor) == ::sesiontest::Motor::PostgreSQL && !::qxtest::PgRequired()) {   \
      GTEST_SKIP() << "no PostgreSQL server: " << var##_motivo_.toStdString();     \
    }                                                                              \
    FAIL() << "demo database not made: " << var##_motivo_.toStdString();           \
  }

// The connection dialog as the start-up sees it, answered from a queue: each showing takes the
// next answer (Conectar with the boxes as given, or Cancelar) and records what it was filled with.
// A showing with no answer queued fails the test and cancels.
class DialogoGuionado {
 public:
  struct Respuesta {
    bool conectar = true;
    data::ValoresConexion valores;
  };
  // Registers the dialog with the data layer for the life of the object.
  DialogoGuionado();
  ~DialogoGuionado();

  void Conectar(const data::ValoresConexion& valores) { respuestas_->push_back({true, valores}); }
  void Cancelar() { respuestas_->push_back({false, {}}); }
  // What each showing was filled with.
  const std::vector<data::ValoresConexion>& Mostrados() const { return *mostrados_; }

 private:
  std::shared_ptr<std::deque<Respuesta>> respuestas_ = std::make_shared<std::deque<Respuesta>>();
  std::shared_ptr<std::vector<data::ValoresConexion>> mostrados_ =
      std::make_shared<std::vector<data::ValoresConexion>>();
};

}  // namespace sesiontest
