// The header fields a voucher is not saved without, in the program as a user starts it on the
// demo company, on both engines: the counter user types an invoice to 2102 (PANADERIA LA ESPIGA,
// BELGRANO 120, ROSARIO) for one of article 1, empties the customer's address or name and presses
// F2. The save is refused with the field's name and nothing is stored; the field typed again, F2
// saves the invoice with it.
#include <QApplication>
#include <QLineEdit>

#include "voucher/form/DemoAMano.h"

namespace {

class CamposObligatorios : public qxtest::DemoAMano {
 protected:
  // The operator clicks the header box of `campo` and types `texto` over what it holds (nothing:
  // the box emptied with Delete), then Enter.
  void Reemplaza(const char* campo, const char* texto) {
    QLineEdit* caja = w->CampoEncabezado(QString::fromLatin1(campo));
    ASSERT_NE(caja, nullptr) << campo;
    caja->setFocus();
    QApplication::processEvents();
    caja->selectAll();
    if (*texto) {
      Escribe(QString::fromLatin1(texto));
    } else {
      Pulsa(Qt::Key_Delete);
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    }
  }
  long Guardadas(const QString& clave) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave));
  }
};

TEST_P(CamposObligatorios, AnInvoiceWithItsAddressOrNameEmptiedIsNotSaved) {
  const struct {
    const char* campo;    // the header box's field
    const char* columna;  // where the header stores it
    const char* texto;    // typed again
  } casos[] = {{"DOMICILIO", "DOMICILIO", "BELGRANO 120"}, {"Nombre", "NOMBRE", "PANADERIA LA ESPIGA"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
    const QString clave = Clave13();
    ASSERT_NO_FATAL_FAILURE(Reemplaza(c.campo, ""));
    EXPECT_TRUE(Campo(c.campo).trimmed().isEmpty());
    PulsaGrabar();
    EXPECT_EQ(Mensajes(), "Se debe informar el Campo: " + std::string(c.campo));
    EXPECT_EQ(Guardadas(clave), 0) << "nothing stored";
    puesto.operador.Limpiar();

    ASSERT_NO_FATAL_FAILURE(Reemplaza(c.campo, c.texto));
    ASSERT_NO_FATAL_FAILURE(Graba());
    ASSERT_EQ(Guardadas(clave), 1);
    EXPECT_EQ(Texto(QStringLiteral("SELECT %1 FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%2'")
                        .arg(QLatin1String(c.columna), clave)),
              QString::fromLatin1(c.texto));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CamposObligatorios, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
