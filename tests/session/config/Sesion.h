#pragma once
// The session of a configuration test: the workstation of the tests (support/Puesto.h: every
// service reset, the scripted operator, TEMP of its own), a fresh database with the suite's
// tables, the main object open on it, the program's own executable name (the cache on), and the
// statements the main connection receives.
#include <gtest/gtest.h>


#include "common/sql/BasePrueba.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Puesto.h"

namespace qxtest {

class SesionDePrueba : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    if (!base.Crear(GetParam())) {
      if (base.sinServidor && !PgRequired()) GTEST_SKIP() << base.error.toStdString();
      FAIL() << base.error.toStdString();
    }
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    db = &base.AbrirPrincipal();
    ASSERT_TRUE(db->gOpenFlag);
    Trazar();
  }
  void TearDown() override {
    if (db) db->gCnn.SetStatementTrace({});
    ModGlobal::Estado().Reset();
  }

  void Trazar() {
    db->gCnn.SetStatementTrace([this](const QString& s) { enviados << s; });
  }
  // Statements sent on the main connection that name the configuration table.
  int Consultas() const {
    int n = 0;
    for (const QString& s : enviados) {
      if (s.contains(QLatin1String("TA_CONFIGURACION"), Qt::CaseInsensitive)) ++n;
    }
    return n;
  }
  void Olvidar() { enviados.clear(); }

  // A configuration row.
  void Fila(const QString& grupo, const QString& clave, const std::optional<QString>& valor,
            const std::optional<QString>& aux = QString()) {
    auto lit = [](const std::optional<QString>& v) {
      if (!v) return QStringLiteral("NULL");
      QString t = *v;
      t.replace(QLatin1String("'"), QLatin1String("''"));
      return QStringLiteral("'") + t + QStringLiteral("'");
    };
    base.Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX) VALUES (") +
                  lit(grupo.isNull() ? std::optional<QString>() : std::optional<QString>(grupo)) + ", " + lit(clave) +
                  ", " + lit(valor) + ", " + lit(aux) + ")");
  }

  session::EstadoConfiguracion& Estado() { return ModGlobal::Estado(); }

  Puesto puesto{Puesto::Opciones{.relojDelSistema = true}};
  ui::OperadorGuionado& operador = puesto.operador;
  BasePrueba base;
  data::DB_Dll* db = nullptr;
  QStringList enviados;
};

#define QX_MOTORES(Suite)                                                                       \
  INSTANTIATE_TEST_SUITE_P(Motores, Suite, ::qxtest::kMotores, ::qxtest::NombreMotorParam)

}  // namespace qxtest
