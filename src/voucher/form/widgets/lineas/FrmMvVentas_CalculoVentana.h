#pragma once
// The window's answers to the line calculation (voucher/form/CalculoLinea.h): its exemption
// boxes, the general discount and type labels, the scale label's quantity box, the total in the
// status bar and label, the letter box and the cell editors; and the calculation itself, made
// over the window's voucher.
#include "voucher/form/CalculoLinea.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

class FrmMvVentas::CalculoVentana final : public VentanaCalculoLinea {
 public:
  explicit CalculoVentana(FrmMvVentas& ventana) : w(ventana), motor(ventana, *this) {}

  Qt::CheckState EstadoExentos(Exentos casilla) const override;
  QString TextoDescuentoGeneral() const override;
  QString TextoTipo() const override;
  void PoneCantidadEtiqueta(const QString& texto) override;
  QString LetraEfectiva(const QString& letra) override;
  void MuestraTotal(const QString& texto, bool enEtiqueta) override;
  void PoneTextoEditor(QObject* editor, const QString& texto) override;

  FrmMvVentas& w;
  CalculoLinea motor;
};

}  // namespace voucher
