// The foot of the voucher form: the net, the VAT of each rate and the total of the voucher's
// header as the save writes them, printed under the lines. The demo's invoice 0001-00000002 A
// (two rates) and an invoice typed and saved by hand (one rate), their print data built by the
// program's printing services and printed by the report printer to a PDF file.
#include <QToolButton>

#include "imprime_base.h"
#include "support/ControlesVentana.h"
#include "ConstructorDemo.h"
#include "impresor_base.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/ToolbarView.h"
#include "platform/util/Estado.h"
#include "platform/vb/Format.h"
#include "printing/printdata/GeneraAuxiliarComprobantes.h"
#include "voucher/form/DemoAMano.h"

namespace {

using qxtest::EnOrden;

// The voucher printed on the voucher form into a PDF file, read back as text.
QString PieImpreso(const QString& tc, const QString& id, const QString& pdf) {
  util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  impresor.SetDestino(impresor.DestinoArchivo());
  impresor.Opcion(QStringLiteral("PrintFileName"), pdf);
  const QString seleccion = QStringLiteral(" {V_MV_CPTE.TC} = '") + tc + QStringLiteral("' AND {V_MV_CPTE.IDCOMPROBANTE} = '") + id +
                            QStringLiteral("' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 AND {Aux_MV_CPte.USUARIO} = '") +
                            printing::ClaveAuxiliar() + QStringLiteral("'");
  impresor.ImprimeReporte(qxtest::CarpetaInformes() + tc + QStringLiteral(".RPT"), {QString()}, seleccion, QString());
  QString leido;
  [&] {
    QX_TEXTO_PDF(texto, pdf);
    leido = texto;
  }();
  return leido;
}

class PieDemo : public qxtest::ConstructorDemo {};

TEST_P(PieDemo, TheDemoInvoiceShowsItsNetAndTheVatOfEachRate) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(Genera("FC", "000100000002A"));
  const QString texto = PieImpreso(QStringLiteral("FC"), QStringLiteral("000100000002A"),
                                   QDir(puesto.CarpetaDatos()).filePath(QStringLiteral("factura.pdf")));
  EXPECT_TRUE(EnOrden(texto, {QStringLiteral("CARTUCHO TINTA NEGRA"), QStringLiteral("Subtotal"), QStringLiteral("10.224,00"),
                              QStringLiteral("IVA"), QStringLiteral("21,00 %"), QStringLiteral("1.522,50"), QStringLiteral("IVA"),
                              QStringLiteral("10,50 %"), QStringLiteral("525,00"), QStringLiteral("TOTAL"),
                              QStringLiteral("12.271,50")}));
  EXPECT_FALSE(texto.contains(QStringLiteral("IVA Rec."))) << "no surcharge on the invoice";
}

INSTANTIATE_TEST_SUITE_P(Motores, PieDemo, qxtest::kMotores, qxtest::NombreMotorParam);

class PieAMano : public qxtest::DemoAMano {};

TEST_P(PieAMano, AnInvoiceSavedByHandShowsTheAmountsItsSaveWrote) {
  // The installation's report forms, which the save's print reads after filling the tables.
  ASSERT_NO_FATAL_FAILURE(qxtest::CopiaFormularios(puesto.CarpetaPrograma()));
  // The print switch of the toolbar on: the save builds the print data.
  QToolButton* imprimir = qxtest::Control<ui::ToolbarView>(*w, QStringLiteral("TbarImp"))->Boton(1);
  ASSERT_NE(imprimir, nullptr);
  imprimir->click();
  QApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QString id = QStringLiteral("000100000004A");
  const QString cabecera = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id + QStringLiteral("'");
  const auto importe = [&](const char* campo) {
    return vb::Format(vb::Variant(Numero(QStringLiteral("SELECT ") + QLatin1String(campo) + cabecera)), QStringLiteral("#,##0.00"));
  };
  ASSERT_NE(Numero("SELECT IMPORTEIVA" + cabecera), 0.0);
  ASSERT_EQ(Numero("SELECT IMPORTEIVA2" + cabecera), 0.0);
  const QString texto = PieImpreso(QStringLiteral("FC"), id, QDir(puesto.CarpetaDatos()).filePath(QStringLiteral("a_mano.pdf")));
  EXPECT_TRUE(EnOrden(texto, {QStringLiteral("Subtotal"), importe("IMPORTE_S_IVA"), QStringLiteral("IVA"),
                              importe("ALICIVA") + QStringLiteral(" %"), importe("IMPORTEIVA"), QStringLiteral("TOTAL"),
                              importe("IMPORTE")}));
  const QString pie = texto.mid(texto.indexOf(QStringLiteral("Subtotal")));
  EXPECT_EQ(pie.count(QStringLiteral("IVA")), 1) << "one rate, no surcharge:\n" << pie.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, PieAMano, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
