// The province of the voucher header on the demo company, on both engines: the field reads the
// provinces' table (TA_ESTADOS, the program's codes of the provinces of Argentina), and each demo
// customer brings the code of the province it lives in, which the header shows with its name.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "platform/vb/Strings.h"
#include "support/ControlesVentana.h"
#include "voucher/form/DemoAMano.h"

namespace {

class AccesoProvincias : public qxtest::DemoAMano {
 protected:
  QString Provincia() const { return vb::Trim(qxtest::Control<QLabel>(*w, QStringLiteral("lblDesc"), 0)->text()); }
};

TEST_P(AccesoProvincias, TheCustomersProvinceShowsWithItsName) {
  // The table holds the 24 provinces, 0 to 23, and no other row.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TA_ESTADOS"), 24);
  EXPECT_EQ(Texto("SELECT DESCRIPCION FROM TA_ESTADOS WHERE CODIGO = '   0'"), QStringLiteral("CIUDAD AUTONOMA DE BUENOS AIRES"));
  EXPECT_EQ(Texto("SELECT DESCRIPCION FROM TA_ESTADOS WHERE CODIGO = '  23'"), QStringLiteral("TIERRA DEL FUEGO"));
  // Every province a customer, a branch or a fiscal address names is in it.
  for (const char* sql : {"SELECT COUNT(*) FROM MA_CUENTAS WHERE PROVINCIA IS NOT NULL AND PROVINCIA NOT IN (SELECT CODIGO FROM TA_ESTADOS)",
                          "SELECT COUNT(*) FROM MA_CUENTAS WHERE PROVINCIA_FIS IS NOT NULL AND PROVINCIA_FIS NOT IN (SELECT CODIGO FROM TA_ESTADOS)",
                          "SELECT COUNT(*) FROM MA_CUENTASSUC WHERE PROVINCIA IS NOT NULL AND PROVINCIA NOT IN (SELECT CODIGO FROM TA_ESTADOS)"}) {
    EXPECT_EQ(Cuenta(QString::fromLatin1(sql)), 0) << sql;
  }

  // Each customer in the province of its town.
  EXPECT_EQ(Texto("SELECT E.DESCRIPCION FROM MA_CUENTAS C INNER JOIN TA_ESTADOS E ON E.CODIGO = C.PROVINCIA "
                  "WHERE C.CODIGO = '2101'"),
            QStringLiteral("MENDOZA"));
  EXPECT_EQ(Texto("SELECT E.DESCRIPCION FROM MA_CUENTASSUC S INNER JOIN TA_ESTADOS E ON E.CODIGO = S.PROVINCIA "
                  "WHERE S.CODIGO = '2102'"),
            QStringLiteral("SANTA FE"));

  // The header shows the province's name as it shows every description.
  const struct {
    const char* cuenta;
    const char* codigo;
    const char* provincia;
  } casos[] = {
      {"2102", "21", "Santa Fe"},  // PANADERIA LA ESPIGA, Rosario
      {"2105", "4", "Cordoba"},    // ESTUDIO CONTABLE RIVAS, Cordoba
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuenta);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", c.cuenta, {}));
    EXPECT_EQ(vb::Trim(Campo("IDPROVINCIA")), QString::fromLatin1(c.codigo));
    EXPECT_EQ(Provincia(), QString::fromLatin1(c.provincia));
    QString cancelar = QStringLiteral("CANCELAR");
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("abandonar la carga"));
    w->UtilTql1_click(cancelar);
    puesto.operador.Limpiar();
  }
}

// A province typed into the field is looked up in the provinces' table: a code of it shows its
// name, any other code is refused.
TEST_P(AccesoProvincias, ATypedProvinceCodeIsAProvince) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
  QLineEdit* caja = w->CampoEncabezado(QStringLiteral("IDPROVINCIA"));
  ASSERT_NE(caja, nullptr);
  const auto escribe = [&](const char* codigo) {
    caja->setFocus();  // a click on the box
    QApplication::processEvents();
    caja->selectAll();
    Escribe(QString::fromLatin1(codigo));
  };
  escribe("1");
  EXPECT_EQ(Provincia(), QStringLiteral("Buenos Aires"));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  escribe("99");
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{QStringLiteral("El Codigo informado para el Campo: IDPROVINCIA no existe")});
}

INSTANTIATE_TEST_SUITE_P(Motores, AccesoProvincias, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
