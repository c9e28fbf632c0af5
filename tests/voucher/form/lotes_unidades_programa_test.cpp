// A lot-kept article sold in another unit than its base one, in the program as a user starts it
// on the demo company and both engines: article 3301 is kept by the box (25 KG to the box) and
// by lot, with one lot of 40 boxes; a delivery note for 2102 of 3301 typed by the box, its unit
// turned to KG and 50 KG typed. The lot window asks, checks and gives out the line's quantity in
// the lot's own unit, the box (2: the clerk takes them from the lot), the line stays at 50 KG, and
// the stock row takes 2 boxes out of the lot: 38 stand in it.
#include <QApplication>

#include "articles/widgets/FrmCargaLotesySeries.h"
#include "platform/util/Valores.h"
#include "support/ClicGrilla.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

namespace A = ColArticulos;

const char* const kLote = "PI-2026-01";

class LotesUnidades : public qxtest::FacturaDeOrigenes {
 protected:
  QString Codigo(const char* articulo) const { return QString::fromLatin1(articulo).rightJustified(25); }
  double EnLote() const {
    return Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM STK_SERIES_Y_LOTES WHERE IDARTICULO = '%1' AND NROLOTE = '%2'")
                      .arg(Codigo("3301"), QLatin1String(kLote)));
  }
};

TEST_P(LotesUnidades, AKiloLineTakesItsBoxesOutOfTheLot) {
  // The lot as the stock program's adjustment writes it, in the article's base unit.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDDEPOSITO, IDARTICULO, "
                                "DESCRIPCION, NROLOTE, IDUNIDAD, CANTIDAD, IDUNIDADBASE, CANTIDADUD, IDMOTIVOSTOCK, COSTO, UNEGOCIO) "
                                "VALUES ('AJP', '000100000009X', 0, 1, '02/01/2024', '   1', '%1', 'PORCELANATO IMPORTADO 60X60 (CAJA)', "
                                "'%2', '   1', 40, '   1', 40, '   1', 6000, '   1')")
                     .arg(Codigo("3301"), QLatin1String(kLote)));
  ASSERT_DOUBLE_EQ(EnLote(), 40);
  ASSERT_NO_FATAL_FAILURE(Arranca());
  // The lot window, each time it opens: what it asks for, then the lot chosen and F2.
  QList<double> pedido;
  puesto.operador.GuionModal(QStringLiteral("FrmCargaLotesySeries"), [&](QObject* o) {
    auto* d = static_cast<articles::FrmCargaLotesySeries*>(o);
    QWidget* antes = QApplication::focusWidget();
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    pedido << d->Cantidad;
    // The clerk takes the whole quantity from the lot: a click on each row's quantity and the
    // quantity typed (the lot's, and 0 on any other row that the window proposed).
    const auto clic = [&](int fila) { qxtest::ClicCelda(d->VistaMSFlexGrid1, fila, 3); };
    d->VistaMSFlexGrid1->setFocus();
    for (int f = 1; f < d->MSFlexGrid1.Rows(); ++f) {
      const bool delLote = d->MSFlexGrid1.TextMatrix(f, 0).trimmed() == QLatin1String(kLote);
      if (!delLote && util::TextoANumero(d->MSFlexGrid1.TextMatrix(f, 3)) == 0) continue;
      clic(f);
      Teclea(delLote ? QString::number(d->Cantidad) : QStringLiteral("0"));
    }
    Pulsa(Qt::Key_F2);
    if (antes) {
      QApplication::setActiveWindow(antes->window());
      antes->setFocus();
    }
    QApplication::processEvents();
    return d->result();
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("RM", "2102", {{"3301", "2"}}));
  TecleaCelda(1, A::UD, "KG");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  pedido.clear();
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "50"));
  puesto.operador.Limpiar();
  EXPECT_EQ(LineasUD().join(" ; ").toStdString(), "3301 KG 50") << "the line keeps its kilos";
  ASSERT_FALSE(pedido.isEmpty()) << "the lot window was shown";
  EXPECT_DOUBLE_EQ(pedido.last(), 2) << "asked in boxes, the lot's unit";
  const QString rm = Clave13();
  PulsaGrabar();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  for (double p : pedido) EXPECT_DOUBLE_EQ(p, 2);

  EXPECT_EQ(Filas(QStringLiteral("SELECT IDUNIDAD, CANTIDAD, CANTIDADUD, NROLOTE FROM V_MV_STOCK WHERE TC = 'RM' AND IDCOMPROBANTE = '%1'")
                      .arg(rm),
                  QStringLiteral(" "))
                .join(" ; ")
                .toStdString(),
            std::string("KG -50 -2 ") + kLote);
  EXPECT_DOUBLE_EQ(EnLote(), 38) << "2 boxes out of the lot";
}

INSTANTIATE_TEST_SUITE_P(Motores, LotesUnidades, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
