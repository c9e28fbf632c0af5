// Exchange rates at a moment, and the currency list of the main window.
#include <QComboBox>

#include "lookup/maestros/Cotizaciones.h"
#include "lookup/maestros/Maestros.h"
#include "lookup/widgets/ListaCombo.h"

using namespace maestrostest;

namespace {

class Cotizaciones : public Maestros {
 protected:
  static double Cotizacion(const QString& moneda, const QString& momento) {
    QString m = moneda, f = momento;
    return ModGlobal::ObtieneCotizacion(m, f).ToDouble();
  }
};

TEST_P(Cotizaciones, TheRowAtTheMomentOrTheLastOneBefore) {
  QX_CON_BASE();
  EXPECT_DOUBLE_EQ(Cotizacion("3", "02/03/2027"), 1);  // no rates at all
  Ejecutar("INSERT INTO ta_Cotizacion (fecha_hora, Moneda1, Moneda2, moneda3, moneda4, moneda5) "
           "VALUES ('01/03/2027 10:00:00', 1.1, 1010.5, 1200, 4, NULL)");
  Ejecutar("INSERT INTO ta_Cotizacion (fecha_hora, Moneda1, Moneda2, moneda3, moneda4, moneda5) "
           "VALUES ('02/03/2027', 1.2, 1020.25, 1300, 4, 5)");
  struct Caso {
    const char* moneda;
    const char* momento;
    double cotizacion;
  } const casos[] = {
      {"3", "02/03/2027", 1300},           // exactly at midnight
      {"2", "01/03/2027 15:00", 1010.5},   // the last one before
      {"2", "01/03/2027", 1},              // before every row: no rate, 1
      {"1", "02/03/2027", 1},              // currency 1 at the moment
      {"1", "02/03/2027 10:00", 1.2},      // currency 1 from an earlier row
      {" 02 ", "02/03/2027", 1},           // "02" is no known code at the moment
      {"02", "03/03/2027", 1020.25},       // but reads as 2 before it
      {"5", "02/03/2027 00:30", 5},
      {"5", "01/03/2027 11:00", 0},        // a null rate
      {"7", "05/03/2027", 0},              // no such currency
      {"", "05/03/2027", 1},               // no currency
      {"4", "x'y", 0},                     // a moment that is no date: the failure is ignored
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.moneda) + " " + c.momento);
    EXPECT_DOUBLE_EQ(Cotizacion(c.moneda, c.momento), c.cotizacion);
  }
  EXPECT_TRUE(operador.Mostradas().empty());
  QString moneda = " 2 ", momento = "  ";
  ModGlobal::ObtieneCotizacion(moneda, momento);
  EXPECT_EQ(moneda, "2");
  EXPECT_EQ(momento, "15/01/2024");  // the workstation's clock
}

TEST_P(Cotizaciones, CargaMonedas) {
  QX_CON_BASE();
  Ejecutar("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('2', ' dolar ')");
  Ejecutar("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('1', 'Pesos')");
  Ejecutar("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('3', NULL)");
  QComboBox combo;
  combo.setEditable(true);
  combo.addItem("viejo");
  ModGlobal::Estado().UsaMultiplesMonedas = false;
  ModGlobal::CargaMonedas(combo);
  EXPECT_EQ(combo.count(), 0);
  EXPECT_TRUE(combo.isHidden());
  ModGlobal::Estado().UsaMultiplesMonedas = true;
  ModGlobal::CargaMonedas(combo);
  ASSERT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.itemText(0), "PESOS");
  EXPECT_EQ(combo.itemText(1), "DOLAR");
  EXPECT_EQ(combo.itemText(2), "");
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(combo.currentText(), "PESOS");
  EXPECT_FALSE(combo.isHidden());
}

QX_MAESTROS(Cotizaciones);

}  // namespace
