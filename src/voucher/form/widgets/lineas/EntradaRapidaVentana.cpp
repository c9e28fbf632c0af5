// The quick entry bar part of FrmMvVentas: made with the window's line controls, it wires the
// code, quantity and price boxes to their handlers.
#include "voucher/form/widgets/lineas/EntradaRapidaVentana.h"

#include <QLineEdit>

#include "controls/widgets/EventosControl.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

EntradaRapidaVentana::EntradaRapidaVentana(FrmMvVentas& ventana) : w(ventana) {}

EntradaRapidaVentana::~EntradaRapidaVentana() {
  for (const QPointer<QObject>& e : eventos_) delete e.data();
}

void EntradaRapidaVentana::Conecta() {
  const auto conecta = [this](QWidget* caja, controls::ManejadoresControl manejadores) {
    eventos_.emplace_back(controls::EventosControl::Conecta(caja, std::move(manejadores)));
  };
  conecta(w.TxtAux1, {.KeyDown = [this](int& k, int s) { TxtAux1_KeyDown(k, s); },
                      .KeyPress = [this](int& a) { w.TxtAux1_KeyPress(a); },
                      .GotFocus = [this] { w.TxtAux1_GotFocus(); },
                      .LostFocus = [this] { TxtAux1_LostFocus(); }});
  conecta(w.TxtAux2, {.KeyPress = [this](int& a) { w.TxtAux2_KeyPress(a); },
                      .GotFocus = [this] { w.TxtAux2_GotFocus(); },
                      .LostFocus = [this] { TxtAux2_LostFocus(); }});
  conecta(w.TxtAux3, {.KeyPress = [this](int& a) { TxtAux3_KeyPress(a); },
                      .GotFocus = [this] { w.TxtAux3_GotFocus(); }});
}

}  // namespace voucher
