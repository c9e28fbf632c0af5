#pragma once
// What the tests of saved control values and parameter files share: the workstation doubles
// (the scripted operator, which fails on any box, so that a test proves nothing is shown;
// pending events counted; the workstation folders in a temporary folder; the session user; the
// start-up log recorded) and fresh databases with TA_CONFIG_FORM on both engines, with the
// session's main database object opened on them.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "common/forms/ControlesFormulario.h"
#include "common/forms/UltimosValores.h"
#include "data/DB_Dll.h"
#include "platform/ado/Ado.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "support/Base.h"
#include "support/Postgres.h"
#include "support/Puesto.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ModGlobal {
void PrintTo(const FilaConfigForm& f, std::ostream* os);
}

namespace formstest {

// The workstation of the tests (support/Puesto.h) with the session user `usuario` and the
// start-up log recorded.
class Entorno : public qxtest::Puesto {
 public:
  explicit Entorno(const QString& usuario = QStringLiteral("operador1"));

  // The start-up log lines written, each "step | detail".
  QStringList bitacora;

  // The log lines of one step ("fin", "error control"...) of the restore, details only.
  QStringList Lineas(const QString& paso) const;
};

using qxtest::Motor;
inline std::string NombreMotor(const ::testing::TestParamInfo<Motor>& info) { return qxtest::NombreMotorParam(info); }

// A database with the session's tables (schema/tables/session.sql), support/Base.h.
class Base {
 public:
  // nullptr with `motivo` set when the engine is not available.
  static std::unique_ptr<Base> Crear(Motor motor, QString* motivo);

  Motor motor() const { return base_->motor(); }
  QString cadena() const { return base_->cadena(); }
  // SQL Server text on a connection of the test's own; fails the test when it fails.
  void Ejecutar(const QString& sql) const { base_->Ejecutar(sql); }
  QString Valor(const QString& sql) const;
  int Cantidad(const QString& sql) const { return Valor(sql).toInt(); }
  // The rows of a set, in ID order (texts as stored, without trailing blanks).
  std::vector<ModGlobal::FilaConfigForm> Filas(const QString& formulario, const QString& usuario) const;
  std::vector<ModGlobal::FilaConfigForm> TodasLasFilas() const;
  // One row written directly.
  void Inserta(const ModGlobal::FilaConfigForm& fila) const;

  // The session's main database object, opened on this database.
  data::DB_Dll& AbrirPrincipal() const;

 private:
  std::vector<ModGlobal::FilaConfigForm> Lee(const QString& sql) const;
  std::unique_ptr<qxtest::BaseTemporal> base_;
};

#define FORMS_BASE(var, motor)                                              \
  QString var##_motivo_;                                                    \
  auto var = ::formstest::Base::Crear(motor, &var##_motivo_);               \
  if (!var) {                                                               \
    if (::qxtest::PgRequired()) {                                           \
      FAIL() << "PostgreSQL is required: " << var##_motivo_.toStdString();  \
    } else {                                                                \
      GTEST_SKIP() << "no PostgreSQL server: " << var##_motivo_.toStdString(); \
    }                                                                       \
  }

// A row of the window's own set (the set of FrmDemo and operador1 unless told).
ModGlobal::FilaConfigForm Fila(const QString& tipo, const QString& nombre, const QString& propiedad,
                               const QString& dataField, const QString& valor,
                               const QString& formulario = QStringLiteral("FrmDemo"),
                               const QString& usuario = QStringLiteral("operador1"));

// A top-level window for a test (objectName `nombre`), 600 x 400 pixels at (60, 80).
std::unique_ptr<QWidget> Ventana(const QString& nombre = QStringLiteral("FrmDemo"));

// A child widget of `padre` named `nombre`, with an optional data field.
template <class T>
T* Agrega(QWidget* padre, const QString& nombre, const QString& dataField = QString()) {
  auto* w = new T(padre);
  w->setObjectName(nombre);
  if (!dataField.isEmpty()) w->setProperty("DataField", dataField);
  return w;
}

// The paged grid control as the routines see it: a page size, the chosen columns and an inner
// grid shown by a FlexGridView.
class GrillaPrueba : public QWidget, public forms::GrillaPaginada {
 public:
  explicit GrillaPrueba(QWidget* padre = nullptr);
  QString PageSize() const override { return pageSize; }
  void SetPageSize(const QString& valor) override { pageSize = valor; }
  QString CamposSel() const override { return camposSel; }
  void SetCamposSel(const QString& valor) override { camposSel = valor; }
  ui::FlexGrid& MsFlexGrid() override { return vista->Grid(); }

  QString pageSize = QStringLiteral("50");
  QString camposSel;
  ui::FlexGridView* vista = nullptr;
};

}  // namespace formstest
