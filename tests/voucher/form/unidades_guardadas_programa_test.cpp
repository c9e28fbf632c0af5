// Stored lines in another unit than their article's base unit, whoever wrote them, read alike in
// the program as a user starts it on the demo company, on both engines. A line stores in
// CANTIDADUD the coefficient of its unit's equivalence as S_TA_EQUIV states it, as the suite's
// other programs and earlier releases write it: demo article 3301 is kept by the box (unit "1")
// and one box is 25 KG (its row '   1' -> 'KG' 25), so a line in kilos stores 25 and divides by
// it; article 1 is weighed here at 12 KG a unit (its row '   1' -> 'KG' 12: a kilogram is a
// twelfth of a unit, which no four decimals hold). One release of this program stored the
// reciprocal instead (0,04 and 0,0833); "qx_schema actualiza" gives those lines their coefficient
// back and tells how many it changed.
//
// Each case types an order through the window (F2 and the real totals dialog); its line is then
// left as the program stored it, or written again with SQL as another program of the suite
// writes it, or in the earlier release's form. The program is closed, the company updated, the
// program started again; the operator loads the order with F9 into an invoice or a delivery note
// and saves it. Read back: the line each load offers, the voucher's stored line and stock row
// (its base quantity), the stock on hand, the order's pending view and its closing (FINALIZADA).
#include "platform/ui/MsgBox.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ActualizaEsquema.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

namespace A = ::ColArticulos;

// How the order's line is left before the update.
enum class Forma {
  Programa,  // as this program stored it
  Suite,     // written again with SQL as the suite's other programs write it (the coefficient)
  Anterior,  // as the earlier release stored it (the reciprocal, to four decimals)
};

class UnidadesGuardadas : public qxtest::FacturaDeOrigenes {
 protected:
  static QString Codigo(const char* articulo) { return QString::fromLatin1(articulo).rightJustified(25); }
  // The order's one line written again with SQL in unit `unidad`, `cantidad` of it storing
  // `cantidadUd`, with the columns another program of the suite writes (the typed line's amounts
  // in the new unit), in place of the line the program stored.
  void ReescribeLinea(const QString& np, const char* unidad, const char* cantidad, const QString& cantidadUd) {
    const QString donde = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'").arg(np);
    ASSERT_EQ(Cuenta("SELECT COUNT(*)" + donde), 1);
    const QString razon = QStringLiteral("(%1 * 1.0 / CANTIDAD)").arg(QLatin1String(cantidad));
    base->Ejecutar(QStringLiteral(
                       "INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Descripcion, "
                       "IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, "
                       "ITC, Total, TotalFinal, Exento, IdLista, PorcDto, AlicIVA, IdCaja, IdDeposito, CANTIDADPREPARADA, "
                       "CANTIDADAFACTURAR) SELECT TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Descripcion, '%1', "
                       "'   1', %2, %3, 1, Costo / %4, Importe / %4, Importe_S_IVA / %4, Impuestos / %4, ITC / %4, Total, "
                       "TotalFinal, Exento, IdLista, PorcDto, AlicIVA, IdCaja, IdDeposito, 0, 0")
                       .arg(QLatin1String(unidad), QLatin1String(cantidad), cantidadUd, razon) +
                   donde);
    base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = '%1' AND ID = (SELECT MIN(ID)%2)")
                       .arg(np, donde));
  }
  // The stock rows of voucher `tc` `id`, as "unit quantity base-quantity".
  QStringList Movimientos(const char* tc, const QString& id) const {
    return Filas(QStringLiteral("SELECT IDUNIDAD, CANTIDAD, CANTIDADUD FROM V_MV_STOCK WHERE TC = '%1' AND IDCOMPROBANTE = '%2' "
                                "ORDER BY SECUENCIA")
                     .arg(QLatin1String(tc), id),
                 QStringLiteral(" "));
  }
  double Existencia(const char* articulo) const {
    return Numero(QStringLiteral("SELECT SUM(CANTIDADUD) FROM STK_SALDOS WHERE IDARTICULO = '%1'").arg(Codigo(articulo)));
  }
};

// Each case on a demo company of its own.
TEST_P(UnidadesGuardadas, LinesOfEveryFormCountTheirBaseUnitsExactly) {
  const struct {
    const char* nombre;
    const char* articulo;
    const char* tecleada;  // the quantity typed with the code on the order (article 1: bundles)
    const char* unidad;    // the order line's unit after it is typed or rewritten
    const char* cantidad;  // its quantity in that unit
    Forma forma;
    const char* guardado;    // what the order line stores then: "article unit quantity coefficient"
    int corregidas;          // the lines the update says it changed
    const char* tc;          // the voucher that loads the order with F9
    const char* tomado;      // the quantity typed over the one offered (nullptr: taken as offered)
    const char* movido;      // its stock row: "unit quantity base-quantity"
    const char* espera;      // what the order's pending view says then: "article pending"
    bool cerrado;            // whether the order is closed then
    const char* resto;       // what the next F9 offers: "article unit quantity" (nullptr: nothing)
    double baja;             // what the voucher takes out of stock, in base units
  } casos[] = {
      {"a box of 25 KG, the suite's form, invoiced whole", "3301", "2", "KG", "50", Forma::Suite, "3301 KG 50 25", 0, "FC",
       nullptr, "KG -50 -2", "3301 0", true, nullptr, 2},
      {"a box of 25 KG, the earlier form, invoiced whole", "3301", "2", "KG", "50", Forma::Anterior, "3301 KG 50 0,04", 1,
       "FC", nullptr, "KG -50 -2", "3301 0", true, nullptr, 2},
      {"a box of 25 KG, the earlier form, delivered in half", "3301", "2", "KG", "50", Forma::Anterior, "3301 KG 50 0,04", 1,
       "RM", "25", "KG -25 -1", "3301 1", false, "3301 KG 25", 1},
      {"a box of 25 KG typed in kilos by this program, delivered whole", "3301", "2", "KG", "50", Forma::Programa,
       "3301 KG 50 25", 0, "RM", nullptr, "KG -50 -2", "3301 0", true, nullptr, 2},
      {"a unit of 12 KG, the suite's form, delivered whole", "1", "2", "KG", "240", Forma::Suite, "1 KG 240 12", 0, "RM",
       nullptr, "KG -240 -20", "1 0", true, nullptr, 20},
      {"a unit of 12 KG, the earlier form, invoiced whole", "1", "2", "KG", "240", Forma::Anterior, "1 KG 240 0,0833", 1, "FC",
       nullptr, "KG -240 -20", "1 0", true, nullptr, 20},
      {"a unit of 12 KG, the earlier form, delivered a quarter", "1", "2", "KG", "240", Forma::Anterior, "1 KG 240 0,0833", 1,
       "RM", "60", "KG -60 -5", "1 15", false, "1 KG 180", 5},
      {"2 bundles typed by this program, delivered whole as 240 KG", "1", "2", "BU", "2", Forma::Programa, "1 BU 2 10", 0, "RM",
       "240 KG", "KG -240 -20", "1 0", true, nullptr, 20},
  };
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    // Article 3301 taken out by the box without its lots; article 1 weighed at 12 KG a unit (as
    // the masters program keeps them).
    base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET USALOTE = 0 WHERE IDARTICULO = '%1'").arg(Codigo("3301")));
    base->Ejecutar(QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('%1', "
                                  "'   1', 'KG', 12)")
                       .arg(Codigo("1")));
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const double antes = Existencia(c.articulo);
    const bool kilos = QLatin1String(c.unidad) == QLatin1String("KG");
    ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "2102", {{c.articulo, c.tecleada}}));
    if (c.forma == Forma::Programa && kilos) {
      // The operator types the kilos over the line's unit.
      TecleaCelda(1, A::UD, c.unidad);
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.cantidad));
      puesto.operador.Limpiar();
    }
    const QString np = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba());
    if (c.forma != Forma::Programa) {
      const QString coeficiente = QString::fromLatin1(c.guardado).section(QLatin1Char(' '), 3).replace(QLatin1Char(','), QLatin1Char('.'));
      ASSERT_NO_FATAL_FAILURE(ReescribeLinea(np, c.unidad, c.cantidad, coeficiente));
    }
    ASSERT_EQ(Guardadas("NP", np).join(" ; ").toStdString(), c.guardado);

    // The company updated between two starts of the program.
    ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, false, [&](const QString&) {
      const QString dicho = qxtest::ActualizaEsquema(*base);
      EXPECT_TRUE(dicho.contains(QStringLiteral("coeficiente de su unidad guardado invertido, corregidas: %1\n").arg(c.corregidas)))
          << dicho.toStdString();
      EXPECT_TRUE(qxtest::ActualizaEsquema(*base).contains(QLatin1String("invertido, corregidas: 0\n"))) << "a second run changes nothing";
    }));
    const QString deLaSuite = QString::fromLatin1(c.guardado).section(QLatin1Char(' '), 0, 2) + QLatin1Char(' ') +
                              (c.forma == Forma::Anterior ? (QLatin1String(c.articulo) == QLatin1String("1") ? "12" : "25")
                                                          : QString::fromLatin1(c.guardado).section(QLatin1Char(' '), 3));
    EXPECT_EQ(Guardadas("NP", np).join(" ; ").toStdString(), deLaSuite.toStdString()) << "the unit's own coefficient";
    const double base1 = QLatin1String(c.articulo) == QLatin1String("1") ? 20 : 2;
    EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(),
              (QString::fromLatin1(c.articulo) + QLatin1Char(' ') + QString::number(base1)).toStdString())
        << "the order waits for its base units";

    ASSERT_NO_FATAL_FAILURE(Nuevo(c.tc));
    ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
    ASSERT_EQ(LineasUD().join(" ; ").toStdString(),
              (QString::fromLatin1(c.articulo) + QLatin1Char(' ') + QLatin1String(c.unidad) + QLatin1Char(' ') +
               QLatin1String(c.cantidad))
                  .toStdString())
        << "F9 offers the order's line as it stands";
    const QString tomado = QString::fromLatin1(c.tomado ? c.tomado : "");
    if (tomado.endsWith(QLatin1String(" KG"))) {
      TecleaCelda(1, A::UD, "KG");
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, tomado.section(QLatin1Char(' '), 0, 0).toLatin1().constData()));
      puesto.operador.Limpiar();
    } else if (!tomado.isEmpty()) {
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.tomado));
    }
    const QString id = Clave13();
    if (c.cerrado) {
      ASSERT_NO_FATAL_FAILURE(Graba());
    } else {
      ASSERT_NO_FATAL_FAILURE(GrabaPreguntandoPedido(ui::vbNo));  // the order stays open
    }
    if (tomado.endsWith(QLatin1String(" KG"))) {
      EXPECT_EQ(Guardadas(c.tc, id).join(" ; ").toStdString(), QString::fromLatin1(c.articulo).toStdString() + " KG 240 12")
          << "the voucher's line stores the unit's coefficient";
    }
    EXPECT_EQ(Movimientos(c.tc, id).join(" ; ").toStdString(), c.movido);
    EXPECT_NEAR(Existencia(c.articulo), antes - c.baja, 0.00001) << "the stock on hand goes down by the base units taken";
    EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), c.espera);
    EXPECT_EQ(FinalizadoDe("NP", np) != 0, c.cerrado);
    ASSERT_NO_FATAL_FAILURE(Nuevo("FC"));
    if (c.resto) {
      ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
      EXPECT_EQ(LineasUD().join(" ; ").toStdString(), c.resto) << "the rest in the order's unit";
    } else {
      EXPECT_FALSE(EligeCon(Qt::Key_F9, np)) << "nothing is pending";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, UnidadesGuardadas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
