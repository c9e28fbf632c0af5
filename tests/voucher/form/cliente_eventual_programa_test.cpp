// A customer the company does not have, in the program as a user starts it on the demo company and
// both engines: the clerk types the customer's tax id into the account box of an invoice. No
// account holds it, so the occasional-customer window opens with it; the name, street and
// locality typed there with their keys, and the window's occasional button (F3), put the data
// into the header under the company's final-consumer account, and the invoice saves with them.
// Escape instead leaves the account box empty, with the focus.
#include <QApplication>

#include "customers/widgets/FrmCliEventual.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

class ClienteEventualPrograma : public qxtest::FacturaDeOrigenes {
 protected:
  // The occasional-customer window, each time it opens: the tax id it shows, then `campos` typed
  // (a click on each, its text and Enter) and `tecla` at the window.
  void GuionEventual(std::vector<std::pair<const char*, const char*>> campos, int tecla) {
    puesto.operador.GuionModal(QStringLiteral("FrmCliEventual"), [this, campos, tecla](QObject* v) {
      auto* f = static_cast<customers::FrmCliEventual*>(v);
      QWidget* antes = QApplication::activeWindow();
      f->show();
      QApplication::setActiveWindow(f);
      QApplication::processEvents();
      ++mostrada;
      documento = f->Texto(QStringLiteral("NUMERO_DOCUMENTO"));
      for (const auto& [campo, texto] : campos) {
        QLineEdit* caja = f->Campo(QString::fromLatin1(campo));
        caja->setFocus();
        QApplication::processEvents();
        caja->selectAll();
        Escribe(QString::fromLatin1(texto));
      }
      Pulsa(tecla);
      if (antes) QApplication::setActiveWindow(antes);
      QApplication::processEvents();
      return f->result();
    });
  }
  int mostrada = 0;
  QString documento;  // the tax id the window showed
};

TEST_P(ClienteEventualPrograma, ATaxIdNoAccountHoldsIsBilledAsAnOccasionalCustomer) {
  // The company's final consumer (the demo's 2107) and the sale defaults of an occasional sale.
  ASSERT_NO_FATAL_FAILURE(
      Arranca({{"CuentaConsunmidorFinal", "2107"}, {"GOUR_LISTAPR", "1"}, {"CondicionVentaDefault", "1"}}));
  GuionEventual({{"CONTACTO", "JUAN PEREZ"}, {"CALLE", "SARMIENTO 10"}, {"LOCALIDAD", "ROSARIO"}}, Qt::Key_F3);
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC")) << Mensajes();
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("CUENTA")));
  Escribe(QStringLiteral("20111222333"));
  EXPECT_EQ(mostrada, 1) << Mensajes();
  EXPECT_EQ(documento, QStringLiteral("20111222333")) << "the window opens with the tax id typed";
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2107"));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("JUAN PEREZ"));
  EXPECT_EQ(Campo("DOCUMENTONUMERO"), QStringLiteral("20111222333"));
  ASSERT_NO_FATAL_FAILURE(HastaLasLineas({{"1", "1"}}));
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Filas(QStringLiteral("SELECT CUENTA, NOMBRE, DOMICILIO, LOCALIDAD, DOCUMENTONUMERO FROM V_MV_CPTE WHERE TC = 'FC' "
                                  "AND IDCOMPROBANTE = '%1'")
                      .arg(fc)),
            QStringList({"2107|JUAN PEREZ|SARMIENTO 10|ROSARIO|20111222333"}));

  // The next one, left with Escape: the account box empty, with the focus, and the header goes
  // no further.
  mostrada = 0;
  GuionEventual({}, Qt::Key_Escape);
  QApplication::setActiveWindow(w.get());
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC")) << Mensajes();
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("CUENTA")));
  Escribe(QStringLiteral("20444555666"));
  EXPECT_EQ(mostrada, 1);
  EXPECT_EQ(Campo("CUENTA"), QString());
  EXPECT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("CUENTA")));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// The same sale on the demo company as it comes, with nothing set for the case: the occasional
// customer goes under the company's final consumer (1.3.0000), whose card names no sale
// condition, and the invoice takes the company's default one (cash) and saves.
TEST_P(ClienteEventualPrograma, OnTheDemoAsItComesTheOccasionalSaleIsFinishedByHand) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  GuionEventual({{"CONTACTO", "JUAN PEREZ"}, {"CALLE", "SARMIENTO 10"}, {"LOCALIDAD", "ROSARIO"}}, Qt::Key_F3);
  QApplication::setActiveWindow(w.get());
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC")) << Mensajes();
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("CUENTA")));
  Escribe(QStringLiteral("20111222333"));
  EXPECT_EQ(mostrada, 1) << Mensajes();
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("1.3.0000"));
  EXPECT_EQ(Campo("IDCOND_CPRA_VTA").trimmed(), QStringLiteral("1"));
  ASSERT_NO_FATAL_FAILURE(HastaLasLineas({{"1", "1"}}));
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Filas(QStringLiteral("SELECT CUENTA, NOMBRE, DOMICILIO, LOCALIDAD, DOCUMENTONUMERO, IDCOND_CPRA_VTA FROM V_MV_CPTE "
                                  "WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                      .arg(fc)),
            QStringList({"1.3.0000|JUAN PEREZ|SARMIENTO 10|ROSARIO|20111222333|1"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, ClienteEventualPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
