// The copy of the voucher being typed kept against a crash, in the program as a user starts it on
// the demo company and both engines: a voucher of another type than the window's start type,
// typed, the program killed and started again, "Sí" to the recovery, comes back as the type,
// point of sale and letter it was typed as, keeps its number (nobody took it meanwhile) and is
// saved as that type with F2. Its header shows the names beside the codes as before (the price
// class's).
#include <QComboBox>
#include <QLabel>

#include "voucher/form/DemoAMano.h"

namespace {

class AutosaveTipo : public qxtest::DemoAMano {
 protected:
  QString Tipo() const { return qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText(); }
};

TEST_P(AutosaveTipo, AKilledVoucherComesBackAsTheTypeItWasTypedAs) {
  for (const char* tc : {"RM", "NC"}) {
    SCOPED_TRACE(tc);
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    const QString inicial = Tipo();
    ASSERT_NO_FATAL_FAILURE(Comprobante(tc, "2102", {{"1", "2"}}));
    const QString tipo = Tipo();
    ASSERT_NE(tipo, inicial) << "a type other than the start type";
    const QString clave = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
    const QString clase = Campo("CLASEPR");
    ASSERT_FALSE(clase.isEmpty());
    ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true));
    EXPECT_EQ(Campo("CLASEPR"), clase);
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblClase"))->text().toStdString(),
              Texto(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'NOM_PCLASE%1'").arg(clase)).toStdString())
        << "the class's name beside its code";
    EXPECT_EQ(Tipo(), tipo) << Mensajes();
    EXPECT_EQ(w->FNTC().toStdString(), tc);
    EXPECT_EQ((Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA")).toStdString(), clave.toStdString());
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 0).trimmed(), QStringLiteral("1"));
    puesto.operador.Limpiar();
    PulsaGrabar();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'")
                         .arg(QLatin1String(tc), clave)),
              1)
        << Mensajes();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, AutosaveTipo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
