// The acceptance of a chosen source in the program as a user starts it, on the demo company and
// both engines, with the program's own parts only: the demo customer 1004's return delivery
// note (negative total), chosen with F8 in the program's voucher query window, is refused for an
// invoice and leaves the window as it was, and is taken by a credit note with its lines locked;
// where only prepared orders are invoiced, an order chosen with F9 whose preparation is no longer
// finished when it is taken is refused.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <functional>

#include "controls/widgets/UtilTql.h"
#include "support/ControlesVentana.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"
#include "support/MenuDeVentana.h"

namespace {

using voucher::FrmConsComprobantes;

class AceptacionEnPrograma : public qxtest::ProgramaDemo {
 protected:
  // The key pressed on the voucher window; in the query window the operator walks down to the
  // voucher `clave` and takes it with Enter. Whether it was listed.
  bool Elige(int tecla, const QString& clave, const std::function<void()>& antesDeElegir = {}) {
    bool listado = false;
    listados.clear();
    puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&](QObject* v) {
      auto* d = qobject_cast<FrmConsComprobantes*>(v);
      if (!d) return 0;
      int fila = 0;
      for (int i = 1; i <= d->ListView1->CantidadFilas(); ++i) {
        listados << d->ListView1->Celda(i, 2).trimmed();
        if (listados.last() == clave) fila = i;
      }
      if (antesDeElegir) antesDeElegir();
      d->show();
      QApplication::setActiveWindow(d);
      d->ListView1->setFocus();
      QApplication::processEvents();
      if (fila == 0) {
        qxtest::Pulsa(Qt::Key_Escape);
        return d->result();
      }
      listado = true;
      qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
      for (int i = 1; i < fila; ++i) qxtest::Pulsa(Qt::Key_Down);
      qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      return d->result();
    });
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    TeclaVentana(tecla);
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    return listado;
  }
  bool Desbloqueada() const {
    return qxtest::Barra(*w, QStringLiteral("TbrCargaCpte"))->Enabled() && w->Comando.KeyPreview && qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled() && qxtest::MenuDe(*w, "MnuOperaciones")->isEnabled();
  }
  // What the acceptance may write, as text.
  QString Estado() const {
    QStringList e;
    for (const char* c : {"SUCURSAL", "NUMERO", "LETRA", "AP_SUCURSAL", "AP_NUMERO", "AP_LETRA", "CUENTA"}) e << Campo(c);
    e << QString::number(w->Comprobante.CargadoDesdeOrigen) << QString::number(w->Comprobante.EncabezadoBloqueado)
      << QString::number(w->Comprobante.FacturandoNPPreparada) << QString::number(w->Comprobante.CodigosFijos)
      << QString::number(w->Comprobante.CantidadesFijas) << QString::number(w->Entrega.RemitoEnReparto)
      << QString::number(w->Cabecera.IdRepartoRM) << w->Cabecera.LugarEntrega << w->Inicio.gUnegocioDestino
      << QString::number(w->MSFlexGrid2->Rows()) << qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text();
    return e.join(QLatin1Char('|'));
  }

  QStringList listados;  // the keys the query window listed
};

TEST_P(AceptacionEnPrograma, AReturnNoteIsRefusedForAnInvoiceAndTakenLockedByACreditNote) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("1004")));
  ASSERT_EQ(Campo("CUENTA").trimmed(), QStringLiteral("1004")) << Mensajes();
  puesto.operador.Limpiar();
  const QString antes = Estado();
  ASSERT_TRUE(Elige(Qt::Key_F8, QStringLiteral("000900000004R"))) << "the return note is pending";
  EXPECT_TRUE(puesto.operador.Mensajes().contains(
      QStringLiteral("Para procesar un Remito con total en negativo debe generar una Nota de Credito")))
      << Mensajes();
  EXPECT_EQ(Estado(), antes) << "the window is as it was";
  EXPECT_TRUE(Desbloqueada());

  // Into a delivery note: the question, answered Yes, then the same refusal, nothing changed.
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "RM"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("1004")));
  puesto.operador.Limpiar();
  const QString antesRemito = Estado();
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("DESEA MODIFICARLO?"));
  ASSERT_TRUE(Elige(Qt::Key_F8, QStringLiteral("000900000004R")));
  EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the question was asked";
  EXPECT_TRUE(puesto.operador.Mensajes().contains(
      QStringLiteral("Para procesar un Remito con total en negativo debe generar una Nota de Credito")))
      << Mensajes();
  EXPECT_EQ(Estado(), antesRemito) << "the window is as it was";
  EXPECT_FALSE(w->Inicio.EsModificacionRemitos);
  EXPECT_TRUE(Desbloqueada());

  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "NC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("1004")));
  puesto.operador.Limpiar();
  ASSERT_TRUE(Elige(Qt::Key_F8, QStringLiteral("000900000004R")));
  EXPECT_FALSE(Mensajes().find("negativo") != std::string::npos) << Mensajes();
  EXPECT_TRUE(w->Comprobante.CargadoDesdeOrigen) << "no line may be added, deleted or given another code";
  EXPECT_TRUE(w->Comprobante.FacturandoNPPreparada) << "the lines stay as the note has them";
  EXPECT_FALSE(w->MSFlexGrid2->TextMatrix(1, 0).trimmed().isEmpty()) << "the note's line is copied";
  EXPECT_EQ(Campo("AP_SUCURSAL"), QStringLiteral("0009"));
  EXPECT_EQ(Campo("AP_NUMERO"), QStringLiteral("00000004"));
  EXPECT_EQ(Campo("AP_LETRA"), QStringLiteral("R"));
  EXPECT_TRUE(Desbloqueada());
}

TEST_P(AceptacionEnPrograma, AnOrderNotPreparedIsRefusedWhereOnlyPreparedOrdersAreInvoiced) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"FacturaNPPreparadas", "SI"}}));
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("1004")));
  puesto.operador.Limpiar();
  const QString antes = Estado();
  // The query lists the order prepared in full only; while the operator looks at the list the
  // warehouse reopens its preparation, so that when it is chosen no finished preparation holds
  // any of its lines.
  ASSERT_TRUE(Elige(Qt::Key_F9, QStringLiteral("000900000001X"), [this] {
    base->Ejecutar(QStringLiteral("UPDATE MV_PREPARACION SET FECHA_FINALIZACION = NULL WHERE IDPREPARACION = 901"));
  })) << Mensajes();
  EXPECT_FALSE(listados.contains(QStringLiteral("000900000002X"))) << "the order on an unfinished preparation";
  const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
  ASSERT_FALSE(cajas.empty());
  EXPECT_EQ(cajas.back().prompt, QStringLiteral("No puede Facturar esta nota de Pedido\r\nDebe ser preparada previamente"));
  EXPECT_EQ(cajas.back().titulo, QStringLiteral("Imposible Facturar NP"));
  EXPECT_EQ(cajas.back().icono, ui::vbCritical);
  EXPECT_EQ(Estado(), antes) << "the window is as it was";
  EXPECT_TRUE(Desbloqueada());

  // The preparation finished again: the order is taken, its lines as the preparations have them.
  base->Ejecutar(QStringLiteral("UPDATE MV_PREPARACION SET FECHA_FINALIZACION = '07/06/2026 12:30:00' WHERE IDPREPARACION = 901"));
  puesto.operador.Limpiar();
  ASSERT_TRUE(Elige(Qt::Key_F9, QStringLiteral("000900000001X")));
  EXPECT_FALSE(Mensajes().find("Imposible") != std::string::npos) << Mensajes();
  EXPECT_TRUE(w->Comprobante.FacturandoNPPreparada);
  EXPECT_TRUE(w->Inicio.FacturaNPPreparadas);
  EXPECT_TRUE(Desbloqueada());
}

INSTANTIATE_TEST_SUITE_P(Motores, AceptacionEnPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
