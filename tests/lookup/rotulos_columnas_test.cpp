// The captions over the columns of the list lookup dialog, on SQLite and PostgreSQL: a column the
// query leaves under the suite's field name (the fixed queries, the query masks) is headed by the
// caption the operator reads, a column the query captions keeps that caption, and the chosen row
// still gives back the field the caller asked for, by its name.
#include <QApplication>

#include "lookup/ConsultaLike.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "lookup/Consultas.h"

using namespace lookuptest;

namespace {

const QStringList kFilas = {
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('                       12', 'TORNILLO', 0)",
    "INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, NOMBRE) VALUES ('   7', 'ANA PEREZ')",
};

class RotulosColumnas : public Consultas {
 protected:
  QStringList Filas() const override { return kFilas; }
};

TEST_P(RotulosColumnas, RawFieldNamesGetTheOperatorsCaptionsAndTheChosenFieldComesBack) {
  const struct {
    const char* sql;
    const char* devuelto;
    QStringList titulos;
    const char* valor;
  } casos[] = {
      {"SELECT DESCRIPCION, IDARTICULO FROM V_MA_ARTICULOS", "IDARTICULO", {"Descripción", "Código"}, "12"},
      {"SELECT IDVENDEDOR, NOMBRE FROM V_TA_VENDEDORES", "IDVENDEDOR", {"Código", "Nombre"}, "7"},
      {"SELECT NOMBRE AS [Vendedor], IDVENDEDOR FROM V_TA_VENDEDORES", "IDVENDEDOR", {"Vendedor", "Código"}, "7"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sql);
    QStringList titulos;
    AlElegir([&titulos](lookup::Lib_FrmCons3& d) {
      for (int k = 1; k <= d.ListView1->CantidadColumnas(); ++k) titulos << d.ListView1->TextoColumna(k);
      d.ListView1->Seleccionar(1);
      d.CmdAceptar_Click();
    });
    motor().CampoDevuelto = QString::fromLatin1(c.devuelto);
    QString campo, where;
    motor().ConsultaSearch(QString::fromLatin1(c.sql), nullptr, "", campo, where);
    EXPECT_EQ(titulos, c.titulos);
    EXPECT_EQ(motor().ValorDevuelto.AsString().trimmed(), QString::fromLatin1(c.valor));
  }
}

// The articles' lookup by description (the standard query mask "|DESCRIPCION|IDARTICULO|").
TEST_P(RotulosColumnas, TheArticleLookupByDescriptionIsCaptioned) {
  QStringList titulos;
  AlElegir([&titulos](lookup::Lib_FrmCons3& d) {
    for (int k = 1; k <= d.ListView1->CantidadColumnas(); ++k) titulos << d.ListView1->TextoColumna(k);
    d.ListView1->Seleccionar(1);
    d.CmdAceptar_Click();
  });
  QString tabla = QStringLiteral("V_MA_ARTICULOS"), texto = QStringLiteral("TORN"), valor;
  ModGlobal::SubConsultaLike(tabla, texto, valor, 0, false, QString());
  EXPECT_EQ(titulos, (QStringList{"Descripción", "Código"}));
  EXPECT_EQ(vb::Trim(vb::CStr(motor().ValorDevuelto)), QStringLiteral("12"));
}

INSTANTIATE_TEST_SUITE_P(Motores, RotulosColumnas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
