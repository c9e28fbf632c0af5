// An article line turned to another unit in the program as a user starts it on the demo company,
// on both engines: demo article 1 is sold by the unit (its base unit "1", 100 without VAT in the
// list of 2102) and in bundles of 10 ("BU", 1.000 the bundle; an order takes it in bundles). The
// operator types the line, or loads it from an order with F9, types the other unit over the
// line's unit and a quantity in it, and saves with F2: the line is accepted at its own list price
// (no discount refused), its price and list price are those of the new unit, and it is stored in
// that unit with the unit's coefficient.
#include <QApplication>

#include "platform/util/Valores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

namespace A = ColArticulos;

class UnidadLinea : public qxtest::FacturaDeOrigenes {
 protected:
  double Numero1(int col) const { return util::TextoANumero(w->MSFlexGrid2->TextMatrix(1, col)); }
  QString Fila1() const {
    QStringList l;
    for (int c : {A::UD, A::Cantidad, A::AuxCoeficiente, A::AuxTipoCoeficiente, A::Importe, A::AuxPrecioSinIVA,
                  A::AuxPrecioOld, A::AuxIdUnidadBase, A::AuxUnidadAnt})
      l << QString::number(c) + QLatin1Char('=') + w->MSFlexGrid2->TextMatrix(1, c);
    return l.join(QLatin1Char(' '));
  }
  // The operator types `unidad` over the unit of the first line, then `cantidad` as its
  // quantity: both accepted without a word, the line priced at `precio` (without VAT) and at its
  // list price in the new unit, which counts `coeficiente` base units.
  void Gira(const char* unidad, const char* cantidad, double precio, double coeficiente) {
    puesto.operador.Limpiar();
    TecleaCelda(1, A::UD, unidad);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << Fila1().toStdString();
    TecleaCelda(1, A::Cantidad, cantidad);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << Fila1().toStdString();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    const std::string fila = Fila1().toStdString();
    EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, A::UD)), QString::fromLatin1(unidad)) << fila;
    EXPECT_DOUBLE_EQ(Numero1(A::Cantidad), vb::Val(QString::fromLatin1(cantidad))) << fila;
    EXPECT_DOUBLE_EQ(Numero1(A::Importe), precio) << fila;
    EXPECT_DOUBLE_EQ(Numero1(A::AuxPrecioSinIVA), precio) << fila;
    EXPECT_DOUBLE_EQ(Numero1(A::AuxPrecioOld), precio) << "the list price follows the unit | " << fila;
    EXPECT_DOUBLE_EQ(Numero1(A::AuxCoeficiente), coeficiente) << fila;
  }
  double MovidoUD(const char* tc, const QString& id) const {
    return Numero(QStringLiteral("SELECT SUM(CANTIDADUD) FROM V_MV_STOCK WHERE TC = '%1' AND IDCOMPROBANTE = '%2' AND "
                                 "IDARTICULO = '                        1'")
                      .arg(QLatin1String(tc), id));
  }
  // The voucher of type `tc` and key `id` as stored: its one line of article 1 in `unidad`.
  void Guardada(const char* tc, const QString& id, const char* unidad, const char* cantidad, double precio,
                double coeficiente) {
    const QString donde = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
    ASSERT_EQ(Cuenta("SELECT COUNT(*)" + donde), 1) << id.toStdString();
    EXPECT_EQ(Texto("SELECT IDARTICULO" + donde), QStringLiteral("1"));
    EXPECT_EQ(Texto("SELECT IDUNIDAD" + donde), QString::fromLatin1(unidad));
    const double q = vb::Val(QString::fromLatin1(cantidad));
    EXPECT_DOUBLE_EQ(Numero("SELECT CANTIDAD" + donde), q);
    EXPECT_DOUBLE_EQ(Numero("SELECT CANTIDADUD" + donde), coeficiente) << "the unit's coefficient";
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE_S_IVA" + donde), precio);
    EXPECT_DOUBLE_EQ(Numero("SELECT PRECIOOLD" + donde), precio);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id)),
                     precio * q * 1.21);
  }
};

// Each case on a demo company of its own: the line's source, the unit typed over it and the
// quantity in that unit; what the line and the stored voucher hold, and what a delivery note
// moves out of stock (in units).
TEST_P(UnidadLinea, ALineTurnedToAnotherUnitKeepsItsOwnListPrice) {
  const struct {
    const char* nombre;
    const char* tc;        // the voucher the line is turned in
    const char* origen;    // F9 loads an order of article 1 x3 bundles, kept in bundles ("BU") or
                           // turned to 30 units ("1") before it was saved; nullptr: typed
    const char* tecleada;  // the quantity typed with the code when the line is typed
    const char* unidad;
    const char* cantidad;
    double precio;         // the line's price without VAT in the new unit
    double coeficiente;    // units in one of the new unit
    double movido;         // units the voucher takes out of stock (an order takes none)
  } casos[] = {
      {"loaded bundles turned to units", "RM", "BU", nullptr, "1", "10", 100, 1, -10},
      {"loaded units turned to bundles", "RM", "1", nullptr, "BU", "3", 1000, 10, -30},
      {"typed units turned to bundles", "RM", nullptr, "20", "BU", "2", 1000, 10, -20},
      {"typed bundles turned to units", "NP", nullptr, "3", "1", "30", 100, 1, 0},
  };
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    if (c.origen) {
      ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "2102", {{"1", "3"}}));
      ASSERT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, A::UD)).toStdString(), "BU") << "an order takes the bundle";
      if (QLatin1String(c.origen) == QLatin1String("1")) {
        ASSERT_NO_FATAL_FAILURE(Gira("1", "30", 100, 1));
      }
      const QString np = Clave13();
      ASSERT_NO_FATAL_FAILURE(Graba());
      ASSERT_NO_FATAL_FAILURE(Reinicia());
      ASSERT_NO_FATAL_FAILURE(Comprobante(c.tc, "2102", {}));
      ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
      ASSERT_EQ(Lineas().join(" ; ").toStdString(), QLatin1String(c.origen) == QLatin1String("1") ? "1 30" : "1 3");
      EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, A::UD)), QString::fromLatin1(c.origen));
    } else {
      ASSERT_NO_FATAL_FAILURE(Comprobante(c.tc, "2102", {{"1", c.tecleada}}));
    }
    ASSERT_NO_FATAL_FAILURE(Gira(c.unidad, c.cantidad, c.precio, c.coeficiente));
    const QString id = Clave13();
    // Ten units of the order's three bundles take it in part: the save asks whether to finalise
    // it, and No keeps it open.
    if (c.origen && QLatin1String(c.origen) == QLatin1String("BU")) {
      ASSERT_NO_FATAL_FAILURE(GrabaPreguntandoPedido(ui::vbNo));
    } else {
      ASSERT_NO_FATAL_FAILURE(Graba());
    }
    ASSERT_NO_FATAL_FAILURE(Guardada(c.tc, id, c.unidad, c.cantidad, c.precio, c.coeficiente));
    EXPECT_DOUBLE_EQ(MovidoUD(c.tc, id), c.movido) << Movido(c.tc, id.toLatin1().constData());
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, UnidadLinea, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
