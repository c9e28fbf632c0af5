#pragma once
// The fixture of the lookup tests: the workstation of the tests (scripted operator), a database
// of the schema on either engine with the rows a case names, the session's main object open on
// it, and the lookup engine with its mask file in the workstation's data folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "platform/ui/widgets/FlexGridView.h"

#include "data/DB_Dll.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "lookup/widgets/Lib_FrmCons3Tree.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/TreeView.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace lookuptest {

class Consultas : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  // The rows of a case: SQL Server statements after the schema.
  virtual QStringList Filas() const { return {}; }

  void SetUp() override {
    QString motivo;
    bool sinServidor = false;
    base = qxtest::BaseTemporal::Crear(GetParam(), qxtest::DefinicionBase{.esquema = {"tables", "views"}, .filas = Filas(), .archivoSqlite = QStringLiteral("base.sqlite"), .extraCadena = QString()}, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << motivo.toStdString();
      FAIL() << motivo.toStdString();
    }
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().CarpetaPrograma = puesto.CarpetaDatos();
    base->AbrirEn(Db());
    ASSERT_TRUE(Db().gOpenFlag);
    motor().gUsarMascarasConsultas = true;
    motor().gRutaMascaraConsultas = puesto.CarpetaDatos() + QStringLiteral("consultas.tqx");
    motor().gConnString = Db().gConnString;
    motor().CreaMascaraConsultas();
  }

  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
  static lookup::Lib_ClsCons3& motor() { return lookup::Lib_ClsCons3::Actual(); }

  // The list dialog's script: `accion` runs on the loaded dialog, which it accepts or cancels.
  void AlElegir(std::function<void(lookup::Lib_FrmCons3&)> accion) {
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [this, accion](QObject* w) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(w);
      EXPECT_NE(d, nullptr);
      if (!d) return 0;
      vistas << d->sql;
      accion(*d);
      return d->result();
    });
  }
  // Chooses the row at `fila` (1-based) and accepts.
  void EligeFila(int fila) {
    AlElegir([fila](lookup::Lib_FrmCons3& d) {
      d.ListView1->Seleccionar(fila);
      d.CmdAceptar_Click();
    });
  }
  void Cfg(const QString& clave, const QString& valor) {
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', '") + clave +
                   QStringLiteral("', '") + valor + QStringLiteral("')"));
  }
  int Cantidad(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? static_cast<int>(v->AsDouble()) : -1;
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  QStringList vistas;  // the statement each shown list dialog held when it was shown
};

#define QX_MOTORES_CONSULTAS(Suite) \
  INSTANTIATE_TEST_SUITE_P(Motores, Suite, ::qxtest::kMotores, ::qxtest::NombreMotorParam)

}  // namespace lookuptest
