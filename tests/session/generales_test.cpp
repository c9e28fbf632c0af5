// Once the session exists, the database layer's general routines are the shared ones: one
// pending field list and one statement builder for the whole program.
#include <gtest/gtest.h>

#include <QStringList>

#include "common/sql/EstadoComun.h"
#include "common/sql/Formatos.h"
#include "common/sql/Sentencias.h"
#include "data/ServiciosDatos.h"
#include "session/ModGlobal.h"

TEST(GeneralesDeLaSesion, TheDataLayerFillsTheSessionsFieldList) {
  session::EstadoModGlobal::Actual().Reset();
  data::ServiciosGenerales& generales = data::ServiciosDatos::Actual().Generales();

  QString codigo = QStringLiteral("O'1");
  QString nulo = QStringLiteral("null");
  generales.AgregaCampo(QStringLiteral("CODIGO"), codigo, QStringLiteral("'"), true);
  generales.AgregaCampo(QStringLiteral("NOMBRE"), nulo, QStringLiteral("'"), false);
  EXPECT_EQ(codigo, QStringLiteral("O1"));  // apostrophes removed in the caller's variable

  // The list the data layer filled is the session's own: the shared builder turns it into SQL.
  QStringList script{QString()};  // a statement list starts with its one free slot
  QString condicion;
  ModGlobal::ArmaSentenciaSQL(script, QStringLiteral("TA_X"), false, condicion);
  EXPECT_TRUE(script.contains(QStringLiteral("INSERT INTO TA_X (CODIGO,NOMBRE) VALUES ('O1',Null)")))
      << script.join(QLatin1Char('|')).toStdString();

  EXPECT_EQ(generales.FmtFechaHora(), ModGlobal::FmtFechaHora());
  session::EstadoModGlobal::Actual().Reset();
}
