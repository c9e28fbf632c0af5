// The family check and the stock level in the deposit of an article row with no window, on the
// demo company and both engines: a distribution-centre order that mixes families refused with its
// message, the family's base markup inherited from its first parent with one, and the row's cell
// coloured by the article's stock against its minimum in the deposit, with the season's pair.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDate>
#include <QHash>

#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ChequeosFamiliaStock.h"
#include "voucher/load/CargaSinVentana.h"

namespace {

namespace Col = ::ColArticulos;

// Fixture for both tests: SetUp loads the families, the deposit limits and the colours that the
// expected values come from, and each test fills grid G2() and calls the checks directly. The
// header is replaced by a map, so a test decides what the stock check can read.
class ChequeosFamiliaStock : public qxtest::CargaSinVentana {
 protected:
  void SetUp() override {
    CargaSinVentana::SetUp();
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    // Parent 77 has a markup of 35; its child 7702 has 0 and must look upwards, while 7703 has its
    // own 20.
    for (const auto& [codigo, mk] : {std::pair{"77", 35}, std::pair{"7702", 0}, std::pair{"7703", 20}}) {
      base->Ejecutar(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MKBASE) VALUES ('%1', 'F', %2)")
                         .arg(QLatin1String(codigo))
                         .arg(mk));
    }
    // The deposit code is stored padded to four characters, whereas the header gives a plain "2".
    // The season is a day and month without a year.
    base->Ejecutar(QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo, DDMM_DESDE, "
                                  "DDMM_HASTA, Minimo_DDMM, Maximo_DDMM) VALUES ('TEMP', '   2', 10, 80, '01/06', "
                                  "'31/08', 30, 300)"));
    // Levels 1 to 4 get the colours 100 to 400, so an expected colour tells which level was
    // chosen.
    for (int i = 1; i <= 4; ++i) cpte.Inicio.StkNivel[static_cast<size_t>(i)] = vb::Variant(QString::number(i * 100));
    if (G2().Cols() < Col::kColumnas) G2().SetCols(Col::kColumnas);
  }
  // The header's texts the stock check reads, each read recorded.
  QString Cabecera(const QString& campo) {
    // The name is recorded as it was asked for but looked up in upper case, so "sucursal" finds
    // the key SUCURSAL.
    leidos.append(campo);
    return cabecera.value(campo.toUpper());
  }
  // Built with the fixture, before SetUp runs, so the tests rely on it seeing what is later set in
  // cpte.
  voucher::ChequeosFamiliaStock chequeos{cpte};
  QHash<QString, QString> cabecera;
  QStringList leidos;
};

TEST_P(ChequeosFamiliaStock, ADistributionCentreOrderKeepsToOneFamilyAndARowTakesItsFamilysMarkup) {
  cpte.Comprobante.CuentaCtroDist = QStringLiteral("1.3.0001");
  cpte.Comprobante.NPReposicionFiltro = true;
  G2().SetRows(3);
  G2().SetTextMatrix(1, Col::AuxIdFamilia, QStringLiteral("ALM001"));
  G2().SetTextMatrix(2, Col::AuxIdFamilia, QStringLiteral("BEB002"));
  G2().SetRow(2);
  chequeos.ValidaFamilia(QStringLiteral("NP"), QStringLiteral("2101"));
  EXPECT_FALSE(cpte.Comprobante.ErrorValidacion) << "another account may mix families";
  // The spaces around the account must not keep it from matching CuentaCtroDist.
  chequeos.ValidaFamilia(QStringLiteral("NP"), QStringLiteral(" 1.3.0001 "));
  EXPECT_TRUE(cpte.Comprobante.ErrorValidacion);
  EXPECT_TRUE(cpte.Comprobante.CancelarCarga);
  EXPECT_THAT(puesto.operador.Mensajes(),
              testing::ElementsAre(QStringLiteral("La configuracion del sistema le impide mezclar Familias en la misma Nota "
                                                  "de Pedido al Centro de Distribucion")));

  // Rows 1 and 2 still hold different families from here on; account 2101 keeps the mixing refusal
  // out of these cases.
  cpte.Inicio.MarkUpBase = true;
  const struct {
    const char* familia;
    const char* base;
    const char* esperado;
  } casos[] = {{"7702", "FC", "35"}, {"7703", "FC", "20"}, {"9999", "FC", "0"}, {"7703", "NC", "untouched"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.familia) + " " + c.base);
    G2().SetTextMatrix(2, Col::AuxIdFamilia, QString::fromLatin1(c.familia));
    G2().SetTextMatrix(2, Col::MKBaseFamilia, QStringLiteral("untouched"));
    chequeos.ValidaFamilia(QString::fromLatin1(c.base), QStringLiteral("2101"));
    EXPECT_EQ(G2().TextMatrix(2, Col::MKBaseFamilia), QString::fromLatin1(c.esperado));
  }
}

TEST_P(ChequeosFamiliaStock, TheRowsCellTakesTheColourOfItsStockLevelInTheDeposit) {
  const int anio = QDate::currentDate().year();
  cabecera = {{QStringLiteral("IDDEPOSITO"), QStringLiteral("2")}, {QStringLiteral("SUCURSAL"), QStringLiteral("1")}};
  const struct {
    int mes;
    double stock, minimo, maximo;
    ui::OleColor color;
  } casos[] = {{7, 50, 30, 300, 200}, {7, 20, 30, 300, 300}, {9, 20, 10, 80, 200}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.mes) + " " + std::to_string(c.stock));
    cabecera.insert(QStringLiteral("FECHA"), QDate(anio, c.mes, 15).toString(QStringLiteral("dd/MM/yyyy")));
    G2().SetRows(2);
    G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("TEMP"));
    G2().SetTextMatrix(1, Col::AuxStockDisponible, QString::number(c.stock));
    G2().SetTextMatrix(1, Col::Cantidad, QStringLiteral("2"));
    // Emptied so that the limits compared below come from this call and not from the previous
    // case.
    G2().SetTextMatrix(1, Col::AuxPuntoPedido, QString());
    G2().SetTextMatrix(1, Col::AuxPuntoMaximo, QString());
    G2().SetRow(1);
    G2().SetCol(Col::Codigo);
    leidos.clear();
    chequeos.ValidaStockMinMaxDeposito(G2(), [this](const QString& campo) { return Cabecera(campo); });
    EXPECT_EQ(G2().Col(), Col::Codigo) << "the current column is restored";
    EXPECT_EQ(G2().CellBackColor(), c.color);
    EXPECT_DOUBLE_EQ(util::TextoANumero(G2().TextMatrix(1, Col::AuxPuntoPedido)), c.minimo);
    EXPECT_DOUBLE_EQ(util::TextoANumero(G2().TextMatrix(1, Col::AuxPuntoMaximo)), c.maximo);
    // Checks the order of the reads too, and that each field is read once.
    EXPECT_THAT(leidos, testing::ElementsAre(QStringLiteral("IdDeposito"), QStringLiteral("sucursal"), QStringLiteral("Fecha")));
  }
  // The point of sale 9990 gets nothing: no deposit row is read, the cell keeps its colour.
  cabecera.insert(QStringLiteral("SUCURSAL"), QStringLiteral("9990"));
  // 7 is none of the level colours, so any repainting would show.
  G2().SetCellBackColor(7);
  chequeos.ValidaStockMinMaxDeposito(G2(), [this](const QString& campo) { return Cabecera(campo); });
  EXPECT_EQ(G2().CellBackColor(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Motores, ChequeosFamiliaStock, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
