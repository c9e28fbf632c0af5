#pragma once
// FrmCuentayOrden ("Filtros de Carga"): which recorded daily sales an invoice on a supplier's
// behalf collects: a date range and, optionally, rubros, families, business units (codes
// separated by commas) and one supplier. The window reads and writes nothing itself; its lookups
// go through the lookup library and the utility library's date chooser. "[F2] Aceptar" copies
// the six fields into the six public texts and hides the window when both dates are dates;
// "[Esc] Salir" empties the two dates and hides it. Each use takes a fresh instance, shown modal;
// the caller reads the texts after it.
#include <QDialog>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace voucher {

class FrmCuentayOrden : public QDialog {
  Q_OBJECT

 public:
  explicit FrmCuentayOrden(QWidget* parent = nullptr);

  // ---- outputs (after "[F2] Aceptar"; "[Esc] Salir" empties the dates only)
  QString FDesde, FHasta, Rubros, Proveedor, UNegocio, Familia;

  // ---- controls: txtFields indexed as the window indexes them, each known by its DataField
  // (0 "FDESDE", 1 "FHASTA", 2 "RUBROS", 3 "PROVEEDOR", 4 "UNEGOCIO", 5 "FAMILIA"); the Tag of
  // each names the lookup "[F5] Consultar" opens for it.
  std::array<QLineEdit*, 6> txtFields{};
  std::array<QLabel*, 6> lblFields{};
  QGroupBox* fraFiltros = nullptr;
  QToolButton* cmdAceptar = nullptr;
  QToolButton* cmdConsultar = nullptr;
  QToolButton* cmdSalir = nullptr;

  void cmdAceptar_Click();
  void cmdConsultar_Click();
  void cmdSalir_Click();
  // The window's keys, seen before the field's: F2 accepts, F5 looks up, Esc leaves (the key is
  // then consumed); any other key is left to the field.
  void Form_KeyDown(int& KeyCode, int Shift);
  void TXTFIELDS_GotFocus(int Index);
  void TXTFIELDS_LostFocus(int Index);
  void TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift);
  void TXTFIELDS_KeyPress(int Index, int& KeyAscii);

  // The field that had the focus last (nullptr until one had it); the lookup acts on it.
  QLineEdit* CampoActual = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void reject() override;  // the window frame: as "[Esc] Salir"

 private:
  // The index of the field whose DataField is `campo` (any case).
  QLineEdit* Campo(const QString& campo) const;
};

}  // namespace voucher
