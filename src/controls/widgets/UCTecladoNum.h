#pragma once
// UCTecladoNum: the on-screen numeric keypad. The host loads the value of one of its fields
// (Importe), the operator presses digits, the point and "Supr", and the keypad reports the text
// after every change (ImporteModificado) and once more when OK is pressed (ImporteAceptado).
// The first press after the start or after OK empties the display, so the first digit replaces
// the loaded value. OK reads the display as an amount (the utility library's reader: "7.50" and
// "7,50" are both seven and a half) and writes it back in the workstation's format; a display
// that holds no number is kept as it is, and OK is still reported.
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "platform/ui/Colores.h"

namespace controls {

class UCTecladoNum : public QWidget {
  Q_OBJECT

 public:
  explicit UCTecladoNum(QWidget* parent = nullptr);

  // Sets the display's text (the change is reported).
  void SetImporte(const QString& texto);
  QString Texto() const { return TxtImporte->text(); }

  void TeclaPulsada();
  void TeclaOK();
  // Lights (presionada) or restores the button of a keyboard key: Backspace the "Supr" button,
  // the digits of the main row and of the numeric pad their button.
  void ColorTeclaPresionada(int KeyCode, bool presionada);

  // The buttons' events.
  void CmbBoton_MouseDown(int Index);
  void CmbBoton_MouseUp(int Index);
  void CmdBorrar_Click();
  void CmdAceptar_Click();

  // Index 0-9 the digits, 10 the point.
  std::array<QPushButton*, 11> CmbBoton{};
  QPushButton* CmdBorrar = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QLineEdit* TxtImporte = nullptr;

  ui::OleColor ColorPresionado = ui::vbGreen;
  ui::OleColor ColorNormal = ui::vbButtonFace;

 signals:
  void ImporteModificado(QString& texto);
  void ImporteAceptado();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Colorear(QPushButton* boton, ui::OleColor color);
  QPushButton* BotonDeTecla(int KeyCode) const;

  bool EdicionIniciada = false;
};

}  // namespace controls
