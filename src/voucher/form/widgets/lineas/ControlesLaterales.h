#pragma once
// The small controls around the line grids of the sales voucher window: the panels they show and
// hide (brand panel, quick entry bar, reposition information, lumber box, article information
// beside the window), the side windows and sibling programs they start (balance detail, stock
// card, price list, scale and its settings, commission), the delivered column of a distribution
// voucher and the article lookup mode of the toolbar TBarTipoConsulta.
//
// The window owns one, made on first use; the controls are the window's.
#include <QMargins>
#include <QRect>
#include <optional>

namespace ui {
class ButtonMenu;
}

namespace voucher {

class FrmMvVentas;

class ControlesLaterales {
 public:
  explicit ControlesLaterales(FrmMvVentas& ventana);

  // The side buttons and check boxes of the detail wired to their commands.
  void Conecta();

  // ---- panels
  void ChkMarca_Click();        // the brand panel shown while checked
  void ChkCodigoBarra_Click();  // the quick entry bar shown while checked
  void CmdCerrarAux_Click();    // the quick entry bar hidden
  void cmdAbrirInfoRep_Click();  // the reposition information opened over the detail
  void cmdCerrarInfo_Click();    // and closed
  void CMDOK_Click();            // the lumber box's entry validated, the box hidden
  // The article information panel beside this window while checked: the window, in its normal
  // state, takes the screen's work area less the panel's width, and the panel stands at its right
  // as tall as the work area, above this window (over its right part, down to its totals bar, on
  // a screen too narrow for both). Unchecked, the panel hides and the window gets back the place
  // and state it had.
  void chkDatosImg_Click();
  // The window's state changed: maximised while the panel is open, it goes back beside the panel
  // instead of covering it (and is maximised when the box is cleared).
  void VentanaCambiaEstado();
  // The window moved or took another size: in its normal state its frame is kept, since a
  // window system may frame a maximised window otherwise (no borders).
  void VentanaMovida();
  // The delivered column of the article grid shown for delivery notes and invoices with the
  // distribution box checked, when the workstation delivers at the counter.
  void ChkReparto_Click();

  // ---- side windows and programs
  void cmdRecalComision_Click();  // the commission worked out again
  void CmdSaldo_Click();          // the account's balance detail
  // The stock card of the current row's article in the header's deposit (the program named
  // FrmMvVentas::kProgramaFichaStock); codes that would alter its parameters are refused.
  void CmdFicha_Click();
  // The header's price list shown in the query result window.
  void CmdLista_Click();
  // The scale's weighing window (its settings first when the scale is not set up); the entry
  // goes back to the quick entry bar or to a new row of the article grid.
  void CmdPesar_Click();
  void Mnu_LeerBalanza_Click();    // the same as CmdPesar
  void Mnu_ConfigBalanza_Click();  // the scale's settings, CmdPesar enabled by them
  // The article lookup mode chosen in the toolbar's menu, kept in KV000pr.INI.
  void TBarTipoConsulta_ButtonMenuClick(ui::ButtonMenu& ButtonMenu);

 private:
  // The window beside the panel on the screen's work area and the panel shown at its place.
  void AcomodaJuntoAlPanel();
  // The window's frame in its normal state, side by side: the present one, or while maximised
  // the one it had when last in that state (the present one when never seen so).
  QMargins MarcoNormal() const;

  FrmMvVentas& w;
  // The window's place and state before it was narrowed beside the panel.
  std::optional<QRect> lugarSinPanel_;
  bool maximizadaSinPanel_ = false;
  std::optional<QMargins> marcoNormal_;
};

}  // namespace voucher
