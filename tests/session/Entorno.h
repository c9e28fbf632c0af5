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
#include "support/Postgres.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace sesiontest {

inline const QString kNombrePC = QStringLiteral("caja01");
inline const QString kUsuarioSistema = QStringLiteral("maria");
inline const QString kClaveAdmin = QStringLiteral("Admin-2024");
inline const QString kClaveMostrador = QStringLiteral("mostrador.1");

// For the life of a test: the session back to its start, the scripted operator (failing on any
// box it was not told about), termination counted and ending the caller, pending events counted,
// the fake clock, the program's folders and TEMP in a temporary folder, the workstation named
// "caja01" and its user "maria", the executable named QX_CARGAVTA. Everything is reset when it
// goes.
class Entorno {
 public:
  Entorno();
  ~Entorno();
  Entorno(const Entorno&) = delete;
  Entorno& operator=(const Entorno&) = delete;

  ui::OperadorGuionado operador;
  vb::FakeClock reloj;
  ui::TerminacionDePrueba terminacion;
  ui::DoEventsDePrueba eventos;
  QTemporaryDir carpeta;

  QString CarpetaDatos() const;
  QString CarpetaConfiguracion() const;
  QString CarpetaTemp() const;  // TEMP
  // The common error log's text ("" when the file does not exist).
  QString LogErrores() const;

 private:
  ui::UsarOperador usar_;
  vb::ScopedClock scopedClock_;
  QByteArray tempAnterior_;
  bool habiaTemp_ = false;
};

enum class Motor { SQLite, PostgreSQL };
std::string NombreMotor(const ::testing::TestParamInfo<Motor>& info);

// The demo company (qx_schema create --demo) on one engine: users ADMINISTRADOR (kClaveAdmin)
// and MOSTRADOR (kClaveMostrador). SQLite: a file in a folder of its own, with the statistics
// file TQ_ESTADISTICAS.sqlite beside it. PostgreSQL: a fresh test database, and a login role
// named like the database (the suite's login convention) for the life of the object.
class BaseDemo {
 public:
  // nullptr with `motivo` set when the engine is not available.
  static std::unique_ptr<BaseDemo> Crear(Motor motor, QString* motivo);
  ~BaseDemo();

  Motor motor() const { return motor_; }
  // The server item and the database item of a parameter string.
  QString servidor() const;
  QString base() const { return base_; }
  // The program's connection string (for the fixture's own connection).
  QString cadena() const { return cadena_; }
  // A parameter string as the suite's programs write it; `clave` goes into "@Password".
  QString Parametros(const QString& usuario, const QString& clave, const QString& extra = QString()) const;

  // SQL Server text on the fixture's own connection; fails the test when it fails.
  void Ejecutar(const QString& sql) const;
  // First column of the first row as text ("" when there is none, "<NULL>" for Null).
  QString Valor(const QString& sql) const;
  int Cantidad(const QString& sql) const;

 private:
  BaseDemo() = default;
  Motor motor_ = Motor::SQLite;
  QString base_;
  QString cadena_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<qxtest::PgTestDatabase> pg_;
  std::unique_ptr<ado::Connection> conexion_;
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
