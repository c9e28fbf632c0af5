// The numbering check of the electronic points of sale as the program started by its user on the
// demo company runs it with its own registrations: at start-up when "VerificaNumeracionFEAlIniciar"
// is "SI", and from the menu "Verificar numeracion eFC", against the tax authority's stand-in on
// 127.0.0.1; the progress window goes when the check went through and stays with the error when
// the service gave no number.
#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "ProgramaArca.h"
#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"
#include "support/MenuDeVentana.h"

namespace {

using einvoice::FrmDisplayFacturacionElectronica;
using qxtest::ServidorArca;

class NumeracionFEPrograma : public arcatest::ProgramaArca {
 protected:
  void TearDown() override {
    FrmDisplayFacturacionElectronica::Libera();
    ProgramaArca::TearDown();
  }
  // A letter's next number in the book of the type at the demo's electronic point of sale.
  QString Proximo(const char* codigo, const char* letra, const char* tabla = "V_TA_CPTE") const {
    return Texto(QStringLiteral("SELECT %3_ULTIMO_NRO FROM %1 WHERE CODIGO = '%2' AND A_SUC_DEFAULT = '0010'")
                     .arg(QLatin1String(tabla), QLatin1String(codigo), QLatin1String(letra)));
  }
};

TEST_P(NumeracionFEPrograma, AtStartUpAndFromTheMenu) {
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'SI' WHERE CLAVE = 'USAFCELECTRONICA'"));
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                "('DATOS', 'VerificaNumeracionFEAlIniciar', 'SI', '', 0)"));
  arca.UltimoAutorizado(1, 10, 7);  // FC A
  arca.UltimoAutorizado(6, 10, 3);  // FC B
  arca.UltimoAutorizado(3, 10, 2);  // NC A
  arca.UltimoAutorizado(201, 11, 5);  // FC A of the SME point of sale
  ASSERT_NO_FATAL_FAILURE(ArrancaConArca());

  // The start-up asked the service and brought the point of sale's books in step.
  EXPECT_EQ(arca.Pedidos(QStringLiteral("FECompUltimoAutorizado")), 24) << "the SME point of sale 0011 and 0010";
  EXPECT_EQ(Proximo("FC", "A"), QStringLiteral("8"));
  EXPECT_EQ(Proximo("FC", "B"), QStringLiteral("4"));
  EXPECT_EQ(Proximo("NC", "A"), QStringLiteral("3"));
  EXPECT_EQ(Proximo("ND", "B"), QStringLiteral("1"));
  EXPECT_EQ(Proximo("FC", "A", "TA_COMPROBANTES"), QStringLiteral("8"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND A_SUC_DEFAULT = '0011'")),
            QStringLiteral("6"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(*) FROM V_TA_CPTE WHERE CODIGO IN ('CBCT', 'CBFP') AND A_SUC_DEFAULT = '0010'")),
            QStringLiteral("2"));
  EXPECT_EQ(FrmDisplayFacturacionElectronica::Existente(), nullptr) << "released after a check that went through";

  // Later, from the menu: the service moved on.
  arca.UltimoAutorizado(1, 10, 9);
  ASSERT_TRUE(qxtest::ItemMenu(*w, "Mnu_VerificarNumeracioneFC")->isEnabled());
  qxtest::ItemMenu(*w, "Mnu_VerificarNumeracioneFC")->trigger();
  EXPECT_EQ(Proximo("FC", "A"), QStringLiteral("10"));
  EXPECT_EQ(FrmDisplayFacturacionElectronica::Existente(), nullptr);

  // The service gives no number: the books stay, the progress window stays open with the error.
  arca.Falla(QStringLiteral("FECompUltimoAutorizado"), ServidorArca::Modo::Http500);
  qxtest::ItemMenu(*w, "Mnu_VerificarNumeracioneFC")->trigger();
  EXPECT_EQ(Proximo("FC", "A"), QStringLiteral("10"));
  EXPECT_EQ(Proximo("FC", "B"), QStringLiteral("4"));
  EXPECT_EQ(Proximo("NC", "A"), QStringLiteral("3"));
  FrmDisplayFacturacionElectronica* ventana = FrmDisplayFacturacionElectronica::Existente();
  ASSERT_NE(ventana, nullptr);
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_TRUE(ventana->cmdCerrar->isVisible());
  const QStringList lineas = ventana->txtDisplay->toPlainText().trimmed().split(QLatin1Char('\n'));
  EXPECT_TRUE(lineas.last().startsWith(QStringLiteral("* ERROR: No se pudo consultar la numeracion de los comprobantes electronicos en ARCA.")))
      << lineas.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(std::any_of(lineas.begin(), lineas.end(), [](const QString& l) {
    return l.startsWith(QStringLiteral("No se obtuvo el Ultimo Comprobante: Suc: 0010 Letra A TC: FC ("));
  }));
}

INSTANTIATE_TEST_SUITE_P(Motores, NumeracionFEPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
