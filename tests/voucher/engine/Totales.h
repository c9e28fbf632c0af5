#pragma once
// The workstation of a totals test: the scripted operator (failing on any box it was not told
// about), amounts with two decimals, and, for the cases that read the database, a temporary
// database of the suite's tables with the rows a case names, the main object open on it.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/DialogoTotalesFalso.h"
#include "support/Puesto.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/clsTotales.h"

namespace totalestest {

using Money = vb::Currency;

inline Money M(const char* texto) { return Money::FromInvariantText(QString::fromLatin1(texto)); }
// A cell read as an amount (either separator).
inline Money Celda(const ui::FlexGrid& g, int fila, int col) { return util::TextoAImporte(g.TextMatrix(fila, col)); }

// A grid of `lineas` lines and the layout's columns.
inline std::unique_ptr<ui::FlexGrid> Grilla(int columnas, int lineas) {
  auto g = std::make_unique<ui::FlexGrid>();
  g->SetCols(columnas);
  g->SetRows(lineas + 1);
  return g;
}

// A configuration row of group DATOS.
inline QString FilaCfg(const QString& clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                        "('DATOS', '%1', '%2', '', 0)")
      .arg(clave, valor);
}

// Without a database: the configuration reads as missing.
class SinBase : public ::testing::Test {
 protected:
  void SetUp() override { ModGlobal::Estado().CantidadDecimales = QStringLiteral("2"); }
  void TearDown() override { ModGlobal::Estado().Reset(); }
  qxtest::Puesto puesto;
  ui::OperadorGuionado& operador = puesto.operador;
};

// With a database of the suite's tables on either engine.
class ConBase : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  // Makes the database with the rows, opens the main object on it and sets two amount decimals.
  bool Abrir(const QStringList& filas) {
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    d.filas = filas;
    QString motivo;
    bool sinServidor = false;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) {
        omitido = true;
        return false;
      }
      ADD_FAILURE() << motivo.toStdString();
      return false;
    }
    base->AbrirEn(data::SesionDatos::Actual().DbDllPrincipal());
    data::SesionDatos::Actual().DbDllPrincipal().gEsAdmin = true;
    ModGlobal::Estado().CantidadDecimales = QStringLiteral("2");
    return true;
  }
  void TearDown() override { ModGlobal::Estado().Reset(); }

  qxtest::Puesto puesto;
  ui::OperadorGuionado& operador = puesto.operador;
  std::unique_ptr<qxtest::BaseTemporal> base;
  bool omitido = false;
};

#define QX_ABRIR(filas)                                      \
  if (!Abrir(filas)) {                                       \
    if (omitido) GTEST_SKIP() << "no PostgreSQL server";     \
    return;                                                  \
  }

}  // namespace totalestest
