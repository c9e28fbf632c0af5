#pragma once
// The program on the demo company as a user takes vouchers from others: a voucher typed and saved
// for the demo customer 2102, a source chosen with a loading key in the program's own voucher
// query window, a loaded quantity typed over, and the cases of a table each on a demo company of
// its own.
#include <QApplication>

#include "platform/ui/MsgBox.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/EligeEnConsulta.h"

namespace qxtest {

class OrigenesAMano : public DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }  // each case starts the program with its keys

  // A voucher of type `tc` for 2102 typed and saved with F2; its key.
  QString Guarda(const char* tc, std::initializer_list<std::pair<const char*, const char*>> lineas) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    Comprobante(tc, "2102", lineas);
    const QString clave = Clave13();
    Graba();
    return clave;
  }
  // A loading key on the window (F8 delivery notes, F9 orders, F12 budgets); the operator walks
  // down to `clave` in the query window and takes it with Space and Enter, or leaves with Esc when
  // it is not listed. Whether it was listed.
  bool EligeCon(int tecla, const QString& clave) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    return EligeSiListado(puesto, *w, [this, tecla] { TeclaVentana(tecla); }, clave);
  }
  // The operator clicks the quantity of the grid's row `fila` and types `cantidad` with Enter.
  void CambiaCantidad(int fila, const char* cantidad) {
    Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    w->MSFlexGrid2->SetRow(fila);
    w->MSFlexGrid2->SetCol(::ColArticulos::Cantidad);
    QApplication::processEvents();
    Escribe(QString::fromLatin1(cantidad));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  }
  // F2 on a voucher that takes an order in part: the save asks whether to finalise the order and
  // the operator answers `respuesta` (No keeps it open); nothing else is told.
  void GrabaPreguntandoPedido(int respuesta = ui::vbNo) {
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(respuesta, QStringLiteral("Desea Finalizar la Nota de Pedido?"));
    PulsaGrabar();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the order's finalisation is asked " << Mensajes();
    EXPECT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    puesto.operador.Limpiar();
  }
  QString Clave13() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }
  // Each case after the first on a demo company of its own.
  void OtroCaso(bool& primero) {
    if (!primero) {
      TearDown();
      ProgramaDemo::SetUp();
    }
    primero = false;
    puesto.operador.Limpiar();
  }
};

}  // namespace qxtest
