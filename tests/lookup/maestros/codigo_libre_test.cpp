// The free numeric article code: the scan of the codes stored with a leading blank, the gaps,
// the limits, the padding and the taken-code check in both stored forms.
#include <vector>

#include "lookup/maestros/CodigoLibre.h"
#include "lookup/maestros/Maestros.h"
#include "platform/util/Valores.h"

using namespace maestrostest;

namespace {

class CodigoLibre : public Maestros {
 protected:
  void Articulo(const QString& codigo) {
    QString c = codigo;
    c.replace("'", "''");
    Ejecutar("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('" + c + "', 'A')");
  }
  void Numeros(int desde, int hasta) {
    base->conexion().BeginTrans();
    for (int i = desde; i <= hasta; ++i) Articulo(util::CodigoSQL(QString::number(i), 25));
    base->conexion().CommitTrans();
  }
};

TEST_P(CodigoLibre, ShortCodesAndPaddingGiveTheFirstGap) {
  QX_CON_BASE();
  for (const char* c : {" 10", " 11", " 14"}) Articulo(c);
  Cfg("ART_RellenarCodigo", "SI");
  Cfg("ART_AnchoCodigo", "5");
  EXPECT_EQ(ModGlobal::BuscaCodigoLibre(0), "00012");
  EXPECT_EQ(ModGlobal::Estado().ErrorCodigoLibre, "");
}

TEST_P(CodigoLibre, Casos) {
  QX_CON_BASE();
  struct Caso {
    const char* nombre;
    std::vector<QString> codigos;
    double desde;
    QString rellenar, ancho;
    QString esperado;
  };
  const auto g = [](int n) { return util::CodigoSQL(QString::number(n), 25); };
  const std::vector<Caso> casos = {
      {"no numeric code: 1", {"ABC", "7"}, 0, "NO", "", "1"},
      {"the first code is the start; 101 closes no gap", {g(100), g(101), g(105)}, 0, "", "", "102"},
      {"a negative start counts as none", {g(100), g(101), g(105)}, -3, "", "", "102"},
      {"a gap taken in the unpadded form is skipped", {g(100), g(101), g(105), "102", "103", "104"}, 0, "", "", "106"},
      {"odd codes are ignored", {" 12A4", " 1234567890123456", g(20), g(22)}, 0, "", "", "21"},
      {"padded to the width", {g(100), g(101), g(105)}, 0, "si", "6", "000102"},
      {"a width smaller than the number leaves it", {g(100), g(101), g(105)}, 0, "SI", "2", "102"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ejecutar("DELETE FROM V_MA_ARTICULOS");
    Ejecutar("DELETE FROM TA_CONFIGURACION");
    ModGlobal::Estado().Cache.Destruir();
    for (const QString& codigo : c.codigos) Articulo(codigo);
    Cfg("ART_RellenarCodigo", c.rellenar);
    Cfg("ART_AnchoCodigo", c.ancho);
    EXPECT_EQ(ModGlobal::BuscaCodigoLibre(c.desde), c.esperado);
  }
}

TEST_P(CodigoLibre, AStartNumberFollowsTheCodes) {
  QX_CON_BASE();
  Numeros(100, 600);
  EXPECT_EQ(ModGlobal::BuscaCodigoLibre(500), "601");
  EXPECT_TRUE(ModGlobal::CodigoOcupado("   150 "));
  EXPECT_TRUE(ModGlobal::CodigoOcupado(""));
  EXPECT_FALSE(ModGlobal::CodigoOcupado("601"));
}

TEST_P(CodigoLibre, TheLimitsEndTheSearch) {
  QX_CON_BASE();
  // Every candidate taken in its unpadded form: after 2000 candidates nothing more is tried.
  Articulo(util::CodigoSQL("0", 25));
  for (int desde = 1; desde <= 2001; desde += 500) {
    QStringList filas;
    for (int i = desde; i < desde + 500 && i <= 2001; ++i) filas << "('" + QString::number(i) + "', 'A')";
    Ejecutar("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES " + filas.join(", "));
  }
  EXPECT_EQ(ModGlobal::BuscaCodigoLibre(0), "");
  EXPECT_EQ(ModGlobal::Estado().ErrorCodigoLibre, "no se encontro un numero libre");
}

TEST_P(CodigoLibre, AFailingScanIsToldInTheDetail) {
  QX_CON_BASE();
  // (the views over the articles go first: PostgreSQL keeps a table that views depend on)
  for (const char* vista : {"SS_V_MA_ARTICULOS", "VT_MA_ARTICULOS", "STK_MA_ARTICULOS", "VT_RubroTipoArtDesc", "VT_RubroTipoDescripciones",
                            "STK_MA_ARTICULOS_DEPOSITOS_MM", "STK_MA_PRECIOS_DEPOSITOS_MM", "STK_SALDOS_UNIDADES"}) {
    Ejecutar(QStringLiteral("DROP VIEW ") + vista);
  }
  Ejecutar("DROP TABLE V_MA_ARTICULOS");
  // No dialog: the scanned operator fails on any box.
  EXPECT_EQ(ModGlobal::BuscaCodigoLibre(0), "");
  EXPECT_TRUE(ModGlobal::Estado().ErrorCodigoLibre.startsWith("recorrido: "))
      << ModGlobal::Estado().ErrorCodigoLibre.toStdString();
  EXPECT_TRUE(operador.Mostradas().empty());
}

QX_MAESTROS(CodigoLibre);

}  // namespace
