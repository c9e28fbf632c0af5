#pragma once
// FrmCargaLotesySeries: the modal window in which the operator gives the lots, serial numbers or
// size-colour variants of one article line (articles::LotesSeries holds what it shows and
// decides). Its cells are edited with the grid cell editor; F2 or "F2 &Aceptar" first ends an
// open edit as Enter does (a refused text keeps the editor open and nothing is accepted), then
// accepts. "&Cancelar" or Escape hides it with what the caller put in.
#include "articles/LotesSeries.h"
#include "articles/widgets/VentanaSeleccion.h"

namespace articles {

class FrmCargaLotesySeries : public VentanaSeleccion, public LotesSeries {
  Q_OBJECT

 public:
  explicit FrmCargaLotesySeries(QWidget* parent = nullptr);
  ~FrmCargaLotesySeries() override;

  void CargaDatos() override;
  void MostrarModal() override;
  // Caption and label as the loading and the caller left them.
  void Refresca();

 protected:
  int AnchoX(int n) const override { return AnchoLetrasX(n); }
  void Oculta() override { OcultaAceptada(); }
  void AceptaSeleccion() override { CmdAceptar_Click(); }
  void BotonHerramienta(int indice) override { Toolbar1_ButtonClick(indice); }
};

}  // namespace articles
