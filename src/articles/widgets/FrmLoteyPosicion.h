#pragma once
// FrmLoteyPosicion: the modal window in which the operator gives the warehouse positions (and
// lots) of the line's deposit that one article line is taken from (articles::LotePosicion holds
// what it shows and decides). Only CANT. is edited, with the grid cell editor; Enter on the last
// row's CANT. gives the focus to "&Aceptar", where Enter presses it. "&Aceptar" first ends an
// open edit as Enter does (a refused text keeps the editor open), then accepts. "&Cancelar" or
// Escape hides it with the lists untouched.
#include "articles/LotePosicion.h"
#include "articles/widgets/VentanaSeleccion.h"

namespace articles {

class FrmLoteyPosicion : public VentanaSeleccion, public LotePosicion {
  Q_OBJECT

 public:
  explicit FrmLoteyPosicion(QWidget* parent = nullptr);
  ~FrmLoteyPosicion() override;

  void CargaDatos() override;
  void MostrarModal() override;
  void Refresca();

 protected:
  int AnchoX(int n) const override { return AnchoLetrasX(n); }
  void Oculta() override { OcultaAceptada(); }
  void AceptaSeleccion() override { CmdAceptar_Click(); }
  void BotonHerramienta(int indice) override { Toolbar1_ButtonClick(indice); }
};

}  // namespace articles
