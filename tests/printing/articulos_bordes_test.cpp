// The article section's edges, on vouchers the program saved (the demo company, both engines):
// a description longer than the fixed column, a single task printed, a voucher without article
// lines, the type given in lower case, and a row the print table refuses (a column narrowed in
// the test's table): the error file names the voucher, the operator is told in his words, and the
// rows after it are still written.
#include <gmock/gmock.h>

#include <QFile>

#include "articulos_fixture.h"

namespace {

using qxtest::ComprobanteDePrueba;
using qxtest::FilaLeida;
using qxtest::Motor;
namespace A = ColArticulos;

class BordesArticulos : public qxtest::ArticulosImpresos, public ::testing::WithParamInterface<Motor> {
 protected:
  Motor motor() const override { return GetParam(); }

  // An invoice of customer 2102 (letter A): a line of article 1 whose description the operator
  // typed as `descripcion`, then a line of article 5.
  QString FacturaConDescripcion(const QString& descripcion) {
    ComprobanteDePrueba v(QStringLiteral("Factura"), QStringLiteral("FC"), QStringLiteral("2102"));
    v.Linea(QStringLiteral("1"), QStringLiteral("1"));
    ui::FlexGrid& g = *v.Datos().MSFlexGrid2;
    g.SetTextMatrix(g.Rows() - 2, A::Descripcion, descripcion);
    v.Linea(QStringLiteral("5"), QStringLiteral("1"));
    const QString id = Graba(v);
    puesto.operador.Limpiar();
    return id;
  }

  // The error file of the program's database.
  static QString ErroresBase() {
    QFile f(ModGlobal::Estado().DbDllPrincipal().RutaArchivoErrores());
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLatin1(f.readAll());
  }
};

const QString kLarga = QStringLiteral("CARTUCHO DE TINTA NEGRA DE ALTO RENDIMIENTO PARA IMPRESORAS DE CHORRO - CAJA X 2");

TEST_P(BordesArticulos, ALongDescriptionIsWholeInItsColumnAndCutInTheFixedOne) {
  ASSERT_EQ(kLarga.size(), 80);
  const QString id = FacturaConDescripcion(kLarga);
  ASSERT_FALSE(id.isEmpty());
  const std::vector<FilaLeida> in = qxtest::DeTipo(Imprime(QStringLiteral("FC"), id), QStringLiteral("IN"));
  ASSERT_EQ(in.size(), 2u);
  EXPECT_EQ(in[0].value("COLUMNA2"), kLarga);
  EXPECT_EQ(in[0].value("COLUMNA16"), kLarga.left(50));
  EXPECT_EQ(in[1].value("COLUMNA1"), "5");
}

TEST_P(BordesArticulos, ASingleTaskOrAVoucherWithoutArticlesGetsNoArticleRows) {
  ComprobanteDePrueba v(QStringLiteral("Factura"), QStringLiteral("FC"), QStringLiteral("1.3.0000"));
  v.Paga(QStringLiteral("EF"));
  v.Linea(QStringLiteral("31"), QStringLiteral("1"));
  ui::FlexGrid& g = *v.Datos().MSFlexGrid2;
  g.SetTextMatrix(g.Rows() - 2, A::AuxNroLote, QStringLiteral("|GEL-A|"));
  g.SetTextMatrix(g.Rows() - 2, A::AuxNroSerie, QStringLiteral("|1|"));
  const QString id = Graba(v);
  ASSERT_FALSE(id.isEmpty());

  // One task asked for: no heading, no article rows, no batch summary.
  {
    qxtest::ImpresionDeComprobante imp(QStringLiteral("FC"), id);
    imp.d.IdTarea = QStringLiteral("INST");
    printing::AgregaFilasArticulos(imp.d);
    EXPECT_EQ(qxtest::CuentaDe(*base, "SELECT COUNT(*) FROM AUX_MV_CPTE"), 0);
  }
  // The receipt the cash sale saved has no article lines: nothing is written for it.
  const QString recibo = Texto("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'CBCT'");
  ASSERT_FALSE(recibo.isEmpty());
  EXPECT_TRUE(Imprime(QStringLiteral("CBCT"), recibo).empty());
  // The invoice itself: heading, its line and the summary.
  EXPECT_EQ(Imprime(QStringLiteral("FC"), id).size(), 5u);
}

TEST_P(BordesArticulos, TheTypeInLowerCaseChoosesTheSameHeading) {
  ComprobanteDePrueba v(QStringLiteral("Presupuesto"), QStringLiteral("PR"), QStringLiteral("2102"));
  v.Linea(QStringLiteral("1"), QStringLiteral("1"));
  const QString id = Graba(v);
  ASSERT_FALSE(id.isEmpty());
  const std::vector<FilaLeida> filas = Imprime(QStringLiteral("pr"), id);
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(filas[1].value("SECCION"), "Insumos - Materiales a Utilizar - Productos");
  EXPECT_EQ(filas[3].value("COLUMNA1"), "1");
}

TEST_P(BordesArticulos, ARowTheTableRefusesIsLoggedToldAndTheNextRowsAreWritten) {
  const QString id = FacturaConDescripcion(kLarga);
  ASSERT_FALSE(id.isEmpty());
  // The test's print table keeps descriptions of 60 characters only.
  base->Ejecutar(QStringLiteral("DROP VIEW SS_AUX_MV_CPTE"));
  base->Ejecutar(QStringLiteral("DROP TABLE AUX_MV_CPTE"));
  QStringList columnas;
  for (int i = 1; i <= 17; ++i)
    columnas << QStringLiteral("COLUMNA%1 VARCHAR(%2) NULL").arg(i).arg(i == 2 ? QStringLiteral("60") : QStringLiteral("MAX"));
  base->Ejecutar(QStringLiteral("CREATE TABLE AUX_MV_CPTE (ID INT IDENTITY(1,1) NOT NULL, USUARIO VARCHAR(50) NULL, "
                                "TC VARCHAR(4) NULL, IDCOMPROBANTE VARCHAR(13) NULL, IDCOMPLEMENTO INT NULL, "
                                "TIPO VARCHAR(MAX) NULL, SECCION VARCHAR(MAX) NULL, ") +
                 columnas.join(QStringLiteral(", ")) +
                 QStringLiteral(", Encabezado VARCHAR(MAX) NULL, PieDePagina VARCHAR(MAX) NULL, FormaDePago VARCHAR(250) NULL, "
                                "IMPORTEENLETRAS VARCHAR(MAX) NULL, CANTIDAD_ORIGEN DECIMAL(18,4) NULL, "
                                "IDARTICULO VARCHAR(25) NULL, CONSTRAINT PK_AUX_MV_CPTE PRIMARY KEY (ID))"));
  base->Ejecutar(QStringLiteral("CREATE VIEW SS_AUX_MV_CPTE AS SELECT * FROM AUX_MV_CPTE"));
  const QString antes = ErroresBase();

  const std::vector<FilaLeida> filas = Imprime(QStringLiteral("FC"), id);
  // The heading and the second line are there; the first line is missing.
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(filas[1].value("TIPO"), "M");
  EXPECT_EQ(filas[3].value("TIPO"), "IN");
  EXPECT_EQ(filas[3].value("COLUMNA1"), "5");
  // The operator is told once, in his words.
  const QStringList mensajes = puesto.operador.Mensajes();
  ASSERT_EQ(mensajes.size(), 1) << Mensajes();
  EXPECT_THAT(mensajes[0].toStdString(), ::testing::HasSubstr("mas largo de lo que la base de datos guarda"));
  // The error file names the voucher of the missing row.
  const QString log = ErroresBase().mid(antes.size());
  EXPECT_THAT(log.toStdString(), ::testing::HasSubstr(("Fila de impresion no grabada (FC " + id + " 0)").toStdString()));
  EXPECT_EQ(log.count(QStringLiteral("Fila de impresion no grabada")), 1) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, BordesArticulos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
