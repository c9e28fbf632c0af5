// A payment entered as the operator enters it: the loaded dialog, real keys in the quick-entry
// boxes and the grid, the accept.
#include <QApplication>

#include "platform/ui/widgets/SSTab.h"
#include "voucher/payment/ServiciosPago.h"
#include "voucher/payment/widgets/FrmCuotas.h"
#include "voucher/payment/widgets/VentanasTarjetas.h"

#include "voucher/payment/Pagos.h"

using namespace pagostest;

namespace {

class Flujo : public Pagos {
 protected:
  // The loaded dialog of a cash sale of 100 before VAT (121 with it), shown.
  void CargaContado() {
    Venta("100");
    D().pEsFacturaContado = true;
    D().CargaSiHaceFalta();
    D().show();
    QApplication::processEvents();
  }
  void Enter(QWidget* w) { Tecla(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
};

TEST_P(Flujo, UnaVentaDeContadoSeCobraConDosEnter) {
  QX_ABRIR({totalestest::Clave(QStringLiteral("MedioDePagoContado"), QStringLiteral("EF"))});
  CargaContado();
  EXPECT_EQ(D().SSTab1->Tab(), 1);
  EXPECT_EQ(D().TxtAux1->text(), "EF");
  EXPECT_EQ(util::TextoAImporte(D().TxtAux2->text()), M("121"));
  Enter(D().TxtAux1);
  EXPECT_EQ(Celda(1, MP::Cpte).trimmed(), "EF");
  Enter(D().TxtAux2);
  EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Importe)), M("121"));
  EXPECT_EQ(D().TxtAux1->text(), "");
  EXPECT_EQ(D().lblVuelto->text().left(10), "Su vuelto:");
  D().CmdAceptar_Click();
  EXPECT_EQ(operador.Mensajes(), QStringList());
  EXPECT_TRUE(D().pAcepto);
  EXPECT_TRUE(D().pCargoMediosDePago);
  int filas = 0;
  for (int i = 1; i < G().Rows(); ++i) {
    if (Celda(i, MP::Cpte).trimmed().isEmpty()) continue;
    ++filas;
    EXPECT_EQ(util::TextoAImporte(Celda(i, MP::Importe)), M("121"));
  }
  EXPECT_EQ(filas, 1);
}

TEST_P(Flujo, EfectivoDeMasPorLaEntradaRapidaDaElVuelto) {
  QX_ABRIR({totalestest::Clave(QStringLiteral("MedioDePagoContado"), QStringLiteral("EF"))});
  CargaContado();
  Enter(D().TxtAux1);
  D().TxtAux2->setText(QStringLiteral("150"));
  Enter(D().TxtAux2);
  EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Importe)), M("150"));
  EXPECT_EQ(Celda(2, MP::Cpte), "EF");
  EXPECT_EQ(util::TextoAImporte(Celda(2, MP::Importe)), M("-29"));
  EXPECT_EQ(Celda(3, MP::Cpte), "");  // the empty row the next entry reuses
  EXPECT_EQ(D().lblVuelto->text(), "Su vuelto: 29,00");
}

TEST_P(Flujo, UnCodigoQueFallaVaciaLaFilaYDejaElFoco) {
  QX_ABRIR({});
  CargaContado();
  D().TxtAux1->setText(QStringLiteral("ZZ"));
  Enter(D().TxtAux1);
  EXPECT_TRUE(D().ErrorValidacion);
  EXPECT_EQ(Celda(1, MP::Cpte), "");
  // A button without a medium does nothing.
  D().ImgMP[9]->setProperty("Tag", QString());
  D().TxtAux1->clear();
  D().ImgMP_Click(9);
  EXPECT_EQ(Celda(1, MP::Cpte), "");
}

TEST_P(Flujo, LaGrillaSeEditaConElEditorSobreLaCelda) {
  QX_ABRIR({});
  CargaContado();
  ui::FlexGrid& g = G();
  g.MoverA(1, 0);
  int k = 'C';
  D().MSFlexGrid2_KeyPress(k);
  ASSERT_TRUE(D().txtEdit2->isVisible());
  EXPECT_EQ(D().txtEdit2->text(), "C");
  D().txtEdit2->setText(QStringLiteral("CH"));
  int enter = 13;
  D().txtEdit2_KeyDown(enter, 0);
  EXPECT_EQ(Celda(1, MP::Cpte), "CH");
  EXPECT_EQ(g.Col(), 2);  // a cheque row goes on to its bank
  // The bank name column is not edited; the amount of a cash row skips the cheque columns.
  g.MoverA(1, 3);
  k = '1';
  D().MSFlexGrid2_KeyPress(k);
  EXPECT_FALSE(D().txtEdit2->isVisible());
  // Delete on the only data row empties it.
  int supr = 46;
  D().MSFlexGrid2_KeyDown(supr, 0);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(Celda(1, MP::Cpte), "");
}

TEST_P(Flujo, EnterRecorreLaFilaSegunSuMedio) {
  QX_ABRIR({});
  CargaContado();
  ui::FlexGrid& g = G();
  const auto escribe = [&](const QString& texto) {
    int espacio = 32;
    D().MsflexGridEdt(g, D().txtEdit2, espacio);
    ASSERT_TRUE(D().txtEdit2->isVisible()) << g.Row() << "," << g.Col();
    D().txtEdit2->setText(texto);
    int enter = 13;
    D().txtEdit2_KeyDown(enter, 0);
  };
  g.MoverA(1, 0);
  escribe(QStringLiteral("EF"));
  EXPECT_EQ(g.Col(), 7);  // cash: straight to the amount
  escribe(QStringLiteral("50"));
  EXPECT_EQ(g.Row(), 2);  // and on to the next row
  EXPECT_EQ(g.Col(), 0);
  escribe(QStringLiteral("CH"));
  EXPECT_EQ(g.Col(), 2);
  escribe(QStringLiteral("17"));
  EXPECT_EQ(g.Col(), 4);  // the bank's name is skipped
  EXPECT_EQ(Celda(2, MP::Banco), "BANCO BBVA");
  escribe(QStringLiteral("A"));
  escribe(QStringLiteral("123"));
  EXPECT_EQ(g.Col(), 6);
  escribe(QStringLiteral("31/12/2030"));
  escribe(QStringLiteral("71"));
  EXPECT_EQ(g.Col(), 8);
  escribe(QString());
  EXPECT_EQ(Celda(2, MP::Clearing), "48");
  EXPECT_EQ(g.Row(), 3);  // Enter past the clearing appends a row
  // A refused value keeps the editor open on its cell.
  g.MoverA(2, 6);
  escribe(QStringLiteral("no es fecha"));
  EXPECT_TRUE(D().txtEdit2->isVisible());
  EXPECT_EQ(g.Col(), 6);
}

TEST_P(Flujo, LaTerminalQueCobraDeMasAceptaConElRecargoYCancelarLuegoPregunta) {
  QX_ABRIR({});
  auto point = qxtest::RegistraVentana(QStringLiteral("frmPagoPoint"), std::make_shared<qxtest::PagoPointFalso>());
  point->cobra = M("130");
  auto comprobante = std::make_shared<qxtest::ComprobantePagoFalso>();
  voucher::ServiciosPago::Actual().ventana = comprobante;
  CargaContado();
  D().TxtAux1->setText(QStringLiteral("MP"));
  Enter(D().TxtAux1);
  D().TxtAux2->setText(QStringLiteral("121"));
  Enter(D().TxtAux2);
  EXPECT_EQ(point->veces, 1);
  EXPECT_EQ(point->importePedido, M("121"));
  EXPECT_EQ(Celda(1, MP::Observaciones), "@9");
  EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Importe)), M("130"));
  // The charge accepted the dialog, and the accept added the surcharge line once.
  EXPECT_TRUE(D().pAcepto);
  EXPECT_EQ(comprobante->recargos, QStringList{"9"});
  EXPECT_EQ(point->veces, 1);  // the accept does not charge the row again

  // Cancelling afterwards asks, naming the amount and the reference; No keeps the dialog.
  operador.Limpiar();
  operador.ResponderMsgBox(ui::vbNo);
  D().CmdCancelar_Click();
  ASSERT_FALSE(operador.Mostradas().empty());
  EXPECT_TRUE(operador.Ultima().prompt.contains(point->referencia)) << operador.Ultima().prompt.toStdString();
  EXPECT_TRUE(operador.Ultima().prompt.contains("130,00"));
  EXPECT_TRUE(D().pAcepto);
}

// The same with the program's own windows: the operator types three instalments in the plans
// (15 % of 121) and presses F2.
TEST_P(Flujo, LaTarjetaConRecargoAgregaUnaSolaLineaDeRecargo) {
  for (const bool real : {false, true}) {
    SCOPED_TRACE(real ? "real windows" : "fakes");
    QX_ABRIR({});
    std::shared_ptr<qxtest::CuotasFalsa> cuotas;
    std::shared_ptr<qxtest::DatosTarjetaFalsa> datos;
    int planes = 0;
    if (real) {
      payment::RegistraVentanasTarjetas();
      operador.GuionModal(payment::kClaseFrmCuotas, [&planes](QObject* v) {
        auto* d = static_cast<payment::FrmCuotas*>(v);
        d->show();
        QApplication::setActiveWindow(d);
        QApplication::processEvents();
        ++planes;
        for (QChar c : QStringLiteral("3\r")) {
          const int tecla = c == QLatin1Char('\r') ? int(Qt::Key_Return) : c.unicode();
          Tecla(QApplication::focusWidget(), tecla, Qt::NoModifier, QString(c));
        }
        Tecla(QApplication::focusWidget(), Qt::Key_F2);
        return d->result();
      });
    } else {
      cuotas = qxtest::RegistraVentana(QStringLiteral("FrmCuotas"), std::make_shared<qxtest::CuotasFalsa>());
      cuotas->recargo = M("12.1");
      datos = qxtest::RegistraVentana(QStringLiteral("FrmDatosTarjeta"), std::make_shared<qxtest::DatosTarjetaFalsa>());
    }
    auto comprobante = std::make_shared<qxtest::ComprobantePagoFalso>();
    voucher::ServiciosPago::Actual().ventana = comprobante;
    CargaContado();
    D().TxtAux1->setText(QStringLiteral("VI"));
    Enter(D().TxtAux1);
    // The plan's amount goes in at once: 121 and the surcharge.
    EXPECT_EQ(real ? planes : cuotas->veces, 1);
    EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Importe)), real ? M("139.15") : M("133.1"));
    EXPECT_TRUE(Celda(1, MP::Observaciones).startsWith('@'));
    // A row with a plan asks no card data.
    if (real) {
      EXPECT_EQ(operador.Mostradas(ui::OperadorGuionado::Tipo::Modal).size(), 1u) << "only the plans";
    } else {
      EXPECT_EQ(datos->veces, 0);
    }
    D().CmdAceptar_Click();
    EXPECT_TRUE(D().pAcepto);
    EXPECT_EQ(comprobante->recargos, QStringList{real ? "18.15" : "12.1"});
    operador.Limpiar();
    operador.QuitarGuionModal(payment::kClaseFrmCuotas);
    d_.reset();
    base.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, Flujo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
