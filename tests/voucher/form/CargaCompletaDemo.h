#pragma once
// The window ready for lines typed by hand for the demo customer 2101 (registered, letter A),
// with the prices typed on the lines, for the tests of what a load completes: the lines stand
// in the grid as the copy of a source leaves them, typed with real keys.
#include <QApplication>
#include <initializer_list>

#include "voucher/form/VentanaDemo.h"
#include "support/ControlesVentana.h"

namespace qxtest {

class LineasDeOrigen : public CargaDemo {
 protected:
  struct LineaTipeada {
    const char* codigo;
    const char* cantidad;
    const char* precio;
  };
  void SetUp() override {
    CargaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    w->Inicio.PuedeModificarPrecio = true;
    w->Comprobante.VentasModificaPrecio = true;
  }
  // The lines typed on the article grid's last row and on, the boxes they showed forgotten.
  void Lineas(std::initializer_list<LineaTipeada> lineas) {
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    w->MSFlexGrid2->MoverA(w->MSFlexGrid2->Rows() - 1, ::ColArticulos::Codigo);
    for (const LineaTipeada& l : lineas) {
      ASSERT_NO_FATAL_FAILURE(Linea(l.codigo, l.cantidad, l.precio)) << Mensajes();
    }
    puesto.operador.Limpiar();
  }
};

}  // namespace qxtest
