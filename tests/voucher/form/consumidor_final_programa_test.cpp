// A cash sale to the final consumer above the installation's ceiling, in the program as a user
// starts it on the demo company and both engines ("TopeMPEfectivoCF" 100): the counter user types
// an invoice for the final consumer 1.3.0000 (242 with VAT) and presses F2, paying in cash in the
// real totals dialog. The program asks for the buyer's identification and opens its
// occasional-customer window (its "ACEPTAR" button; the habitual customer's one disabled): closed
// with Esc, nothing is stored and the voucher stays on screen; F2 again, the window filled with
// the buyer's name, address, town and document and accepted with F3, the invoice is stored with
// them.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "customers/widgets/FrmCliEventual.h"
#include "voucher/form/DemoAMano.h"

namespace {

class ConsumidorFinal : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"TopeMPEfectivoCF", "100"}}));
  }
};

TEST_P(ConsumidorFinal, ACashSaleAboveTheCeilingIsSavedWithTheBuyersIdentification) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  int abierta = 0;
  puesto.operador.GuionModal(QStringLiteral("FrmCliEventual"), [&](QObject* v) {
    auto* f = dynamic_cast<customers::FrmCliEventual*>(v);
    EXPECT_NE(f, nullptr);
    if (!f) return 0;
    ++abierta;
    EXPECT_EQ(f->CmdEventual->text(), QStringLiteral("ACEPTAR"));
    EXPECT_FALSE(f->CmdAceptar->isEnabled());
    EXPECT_EQ(f->Campo(QStringLiteral("CONTACTO"))->text(), QStringLiteral("CONSUMIDOR FINAL")) << "the header's name";
    return Modal(f, QStringLiteral("eventual"), [&] {
      if (abierta == 1) {
        Pulsa(Qt::Key_Escape);  // closed without data: asked again
        return;
      }
      for (const auto& [campo, texto] : {std::pair{"CONTACTO", "JUAN PEREZ"}, std::pair{"CALLE", "SARMIENTO 10"},
                                         std::pair{"LOCALIDAD", "ROSARIO"}, std::pair{"NUMERO_DOCUMENTO", "20123456"}}) {
        QLineEdit* caja = f->Campo(QString::fromLatin1(campo));
        caja->setFocus();
        QApplication::processEvents();
        caja->selectAll();
        Teclea(QString::fromLatin1(texto));
      }
      Pulsa(Qt::Key_F3);
    });
  });
  const QString clave = Clave13();
  PulsaGrabar("EF");
  EXPECT_EQ(abierta, 1);
  EXPECT_EQ(Mensajes(), "Debe informar los datos del cliente, nombre, domicilio y nro de Documento");
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave)), 0)
      << "closed without the buyer's data, nothing is stored";
  EXPECT_EQ(Lineas().join(QStringLiteral(" ; ")), QStringLiteral("1 2")) << "the voucher stays on screen";
  puesto.operador.Limpiar();
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  PulsaGrabar("EF");
  EXPECT_EQ(abierta, 2);
  EXPECT_EQ(Mensajes(), "Debe informar los datos del cliente, nombre, domicilio y nro de Documento");
  const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave);
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde), 1) << dialogo.join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(vb::Trim(Texto(QStringLiteral("SELECT NOMBRE") + donde)), QStringLiteral("JUAN PEREZ"));
  EXPECT_EQ(vb::Trim(Texto(QStringLiteral("SELECT DOMICILIO") + donde)), QStringLiteral("SARMIENTO 10"));
  EXPECT_EQ(vb::Trim(Texto(QStringLiteral("SELECT LOCALIDAD") + donde)), QStringLiteral("ROSARIO"));
  EXPECT_EQ(vb::Trim(Texto(QStringLiteral("SELECT DOCUMENTONUMERO") + donde)), QStringLiteral("20123456"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ConsumidorFinal, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
