#pragma once
// The progress notice: Dll_Display, the interface the long operations call, and its window
// Lbf_CtrlDisplay: a frameless tool window outside the taskbar, drawn at opacity 200/255, with
// three lines of text, a busy animation of twelve frames (one every 100 ms while events run)
// and, when the operation allows it, a cancel button. The cancel request lives in the button's
// caption ("Abortado" once pressed) until the notice is closed. While the operator is asked
// something (a box, a dialog, a modal window: ui::TurnoOperador) an open notice is hidden, and it
// shows again afterwards while its work goes on. The window is made once and kept: a notice
// closed hides it and puts it back as a new one would come (empty lines, first frame, the
// button's caption, centred); the next notice shows it again.
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/Cartel.h"
#include "platform/ui/Operador.h"

namespace forms {

class Lbf_CtrlDisplay : public QDialog {
  Q_OBJECT
 public:
  explicit Lbf_CtrlDisplay(QWidget* parent = nullptr);

  std::array<QLabel*, 3> LblCtrol{};
  QLabel* Image1 = nullptr;
  QTimer Timer1;
  QPushButton* CmdDisplayCancelar = nullptr;
  int Cuadro = 0;  // the frame counter
  // A notice is open on this window (a kept window whose notice was closed is not).
  bool Abierto = false;

  void CmdDisplayCancelar_Click();
  // Back as a new window comes (hidden, the animation stopped): what a closed notice leaves.
  void Reinicia();
  // A kept window taken again for a new notice (its look brought up to date, centred).
  void Reabre();
  void Timer1_Timer();
  // Frame n (1-12) of the animation.
  static QPixmap Fotograma(int n);

 private:
  void AplicaEstilo();
  void Centra();
  void changeEvent(QEvent* e) override;
  // The notice takes no keys, but a window system may still make it the active window when it
  // shows (and say so only after it hid again): the activation goes back to the window the
  // operator worked in.
  void DevuelveActivacion();
  QList<QPointer<QWidget>> activasAntes_;
  QPixmap primerCuadro_;
  // The frames drawn so far (the animation turns through the same twelve while a notice shows).
  std::array<QPixmap, 12> cuadros_;
  // The look the window was given (applied again when the settings changed meanwhile).
  AjustesEstilo estilo_;
};

class Dll_Display final : public data::Cartel, public ui::AvisoApartable {
 public:
  Dll_Display() = default;
  ~Dll_Display() override;

  void CartelInicio(const QString& Titulo, bool PermiteCancelar) override;
  void CartelMostrar(bool& Cancelado, const std::optional<QString>& L1 = std::nullopt,
                     const std::optional<QString>& l2 = std::nullopt,
                     const std::optional<QString>& l3 = std::nullopt) override;
  void CartelCerrar() override;
  void SetSiempre_Visible(bool valor) override;

  // ui::AvisoApartable: the open notice steps aside while the operator is asked.
  bool Apartar() override;
  void Volver() override;

  // The notice's window while a notice is open (tests, the screens).
  Lbf_CtrlDisplay* Ventana() const { return ventana_ && ventana_->Abierto ? ventana_.data() : nullptr; }

 private:
  Lbf_CtrlDisplay& Asegura();
  QPointer<Lbf_CtrlDisplay> ventana_;
  // The window Apartar hid (forgotten when its notice is closed: a notice opened again meanwhile
  // is another notice).
  QPointer<Lbf_CtrlDisplay> apartada_;
  data::PasoCartel paso_;
};

}  // namespace forms
