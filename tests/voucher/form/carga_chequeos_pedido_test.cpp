// A stored order whose number the operator types again into an order, in the program as a user
// starts it, on the demo company and both engines: the order (saved by hand first, to 2102) is
// loaded again with its customer and lines and its header locked; when other vouchers are applied
// to it they are listed and it can be viewed, not saved; a trip's link is no application.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>

#include "controls/widgets/UtilTql.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/CargaChequeos.h"
#include "voucher/form/DemoAMano.h"

namespace {

namespace A = ColArticulos;

class ChequeoPedido : public qxtest::DemoAMano {
 protected:
  void EscribeEn(const char* dataField, const char* valor) {
    qxtest::EscribeEnCaja(w->CampoEncabezado(QString::fromLatin1(dataField)), QString::fromLatin1(valor));
  }
  // An application row of the order `pedido`, as the save writes it for a voucher made from it.
  void Aplica(const QString& pedido, const char* tc, const char* sucursal, const char* numero, const char* letra) {
    base->Ejecutar(QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                                  "IDCOMPROBANTE_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE) VALUES "
                                  "('2102', '%1', '%2%3%4', '%2', '%3', '%4', 'NP', '%5', '%6', '%7', '%8', 0)")
                       .arg(QLatin1String(tc), QLatin1String(sucursal), QLatin1String(numero), QLatin1String(letra), pedido,
                            pedido.mid(0, 4), pedido.mid(4, 8), pedido.mid(12, 1)));
  }
};

TEST_P(ChequeoPedido, AStoredOrderTypedAgainIsLoadedAndViewOnlyWhenApplied) {
  const QString titulo = QStringLiteral("La Nota de Pedido Ingresada, se encuentra afectada por los siguientes comprobantes : ");
  const struct {
    const char* nombre;
    const char* tc;  // an application of this type first (nullptr: none)
    const char* aviso;  // the question's text after the heading ("" no question)
    bool grabable;
  } casos[] = {
      {"not applied", nullptr, "", true},
      {"only a trip's link", "VJ", "", true},
      {"a delivery note made from it", "RM", "\rRM-000100000045A", false},
  };
  ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "2102", {{"1", "2"}}));
  const QString pedido = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'").arg(pedido)), 1);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.tc) Aplica(pedido, c.tc, "0001", "00000045", "A");
    QApplication::setActiveWindow(w.get());
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "NP"));
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(EscribeEn("SUCURSAL", pedido.mid(0, 4).toLatin1().constData()));
    ASSERT_NO_FATAL_FAILURE(EscribeEn("NUMERO", pedido.mid(4, 8).toLatin1().constData()));
    ASSERT_NO_FATAL_FAILURE(EscribeEn("LETRA", pedido.mid(12, 1).toLatin1().constData()));
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    if (*c.aviso) {
      ASSERT_FALSE(cajas.empty());
      EXPECT_EQ(cajas.front().prompt.toStdString(),
                (titulo + QString::fromLatin1(c.aviso) +
                 QStringLiteral("\rNo se podra modificar el comprobante solamente podra visualizarlo."))
                    .toStdString());
      EXPECT_EQ(cajas.front().titulo.toStdString(), "Aviso al Operador");
    } else {
      EXPECT_TRUE(cajas.empty()) << Mensajes();
    }
    EXPECT_EQ(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled(), c.grabable) << Mensajes();
    EXPECT_EQ(Campo("CUENTA").trimmed().toStdString(), "2102") << "the order's customer";
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, A::Codigo).trimmed().toStdString(), "1") << "the order's line";
    EXPECT_TRUE(w->Comprobante.EncabezadoBloqueado);
    base->Ejecutar(QStringLiteral("DELETE FROM MV_APLICACION WHERE TCO_ORIGEN = 'NP' AND IDCOMPROBANTE_ORIGEN = '%1'").arg(pedido));
    // The order given up with the bar's cancel (Esc, Yes) for the next case.
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea abandonar la carga de datos?"));
    QApplication::setActiveWindow(w.get());
    TeclaVentana(Qt::Key_Escape);
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ChequeoPedido, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
