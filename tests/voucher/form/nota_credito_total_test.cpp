// A credit note loaded from the invoice it applies to shows its total at once, as a typed line
// does: the program on the demo company, real keys, both engines. An invoice to 2102 is saved;
// a credit note to 2102 is given that invoice in "Aplicacion" and the letter box's Enter loads its
// lines: the total under the grid and the status bar's TOTAL are the lines' total.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/widgets/BarraEstado.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"

namespace {

class NotaCreditoTotal : public qxtest::DemoAMano {};

TEST_P(NotaCreditoTotal, ACreditNoteLoadedFromItsInvoiceShowsItsTotal) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"3", "1"}}));
  const QString factura = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  const QString total = qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("NC", "2102"));
  for (const auto& [campo, texto] : {std::pair{"AP_SUCURSAL", factura.mid(0, 4)}, std::pair{"AP_NUMERO", factura.mid(4, 8)},
                                     std::pair{"AP_LETRA", factura.mid(12, 1)}}) {
    QLineEdit* caja = w->CampoEncabezado(QString::fromLatin1(campo));
    ASSERT_TRUE(caja) << campo;
    caja->setFocus();  // a click on the box
    QApplication::processEvents();
    caja->selectAll();
    Escribe(texto);
  }
  ASSERT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Codigo)).toStdString(), "1") << Mensajes();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), total.toStdString()) << Mensajes();
  auto* barra = qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"));
  EXPECT_EQ(util::TextoAImporte(barra->TextoPanel(barra->CantidadPaneles())), util::TextoAImporte(total))
      << barra->TextoPanel(barra->CantidadPaneles()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, NotaCreditoTotal, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
