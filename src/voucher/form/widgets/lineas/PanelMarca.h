#pragma once
// The brand and supplier-code panel of the sales voucher window (FrmMarca, shown by ChkMarca).
// The operator names the brand (the article types of V_TA_TipoArticulo, offered in the window's
// text-search list as they are typed), types the supplier's code of the article and a quantity;
// the article found goes into a new line of the article grid through the same field validation
// as a typed code. While the panel is open it shows the brand, supplier code and description of
// the article in the grid's current row.
//
// The window owns one, made on first use; the panel's boxes are the window's controls.
#include <QString>

class QLineEdit;

namespace voucher {

class FrmMvVentas;

class PanelMarca {
 public:
  explicit PanelMarca(FrmMvVentas& ventana);

  // The panel's boxes and the text-search list wired to their events, the add button to its command.
  void Conecta();
  // The add command (the quantity's Enter, its Validate and CmdAceptarMarca): the article of the
  // brand and supplier code added as a validated line with the panel's quantity.
  void AccionMarca();
  // Enter in the brand box moves on to the supplier code; another key offers the brands matching
  // the text; Down goes into the list when it shows.
  void TxtMarca_Nombre_KeyDown(int& KeyCode, int Shift);
  // Enter in the supplier-code box moves on to the quantity; Down goes into the list.
  void TxtMarca_CodArtProv_KeyDown(int& KeyCode, int Shift);
  // The brand, supplier code and description of the article `Codigo` shown in the panel.
  void MostrarMarcaCodArtProv(const QString& Codigo);

 private:
  void TxtMarca_GotFocus(QLineEdit* Caja);
  bool BajaALaLista(int KeyCode);
  void ListBuscaTextual_KeyDown(int& KeyCode, int Shift);
  void TxtMarca_Cantidad_KeyDown(int& KeyCode, int Shift);
  void AgregaMarca();
  void ValidaMarca_CodArtProv();
  void AgregaCodigoMarca();
  void MuestraMarcaFila(const QString& Codigo);

  FrmMvVentas& w;
  bool AgregandoMarca = false;  // the add action runs: the quantity box's Validate does nothing
};

}  // namespace voucher
