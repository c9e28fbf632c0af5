#pragma once
// The operating-date window "Fecha Operativa": it proposes the business day to sell under (the
// latest day of sales, or the day after when that one is closed), makes sure the proposal has
// its day row, checks a typed date (after the sales close, not a closed day; warnings for an
// earlier open day and an old last close) and, on ACEPTAR, makes it the session's operating date.
// Closing it before any date was accepted in the run ends the program, through the session's
// closing steps and the termination hook.
#include <QDate>
#include <QDialog>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cash {

class FrmFhOperativa : public QDialog {
 public:
  explicit FrmFhOperativa(QWidget* parent = nullptr);

  QFrame* FramePanel = nullptr;
  QLabel* LblTit8 = nullptr;  // LblTit(8)
  std::vector<QLineEdit*> txtFields;
  QPushButton* CmdSearch = nullptr;
  QLabel* LblWordmark1 = nullptr;
  QLabel* LblWordmark2 = nullptr;

  // A date has been accepted in this run (kept by the caller across openings).
  bool Aceptar = false;
  // Shown at the program's start: closed before any date was accepted, the program ends. Opened
  // from the menu it only closes.
  bool AlIniciar = true;
  // The last check refused the date.
  bool HayError = false;

  void Form_Load();
  // The close box: true when the window may close (the program ends first when nothing was
  // accepted).
  void Form_Unload();
  void CmdSearch_Click();
  void CampoValida(QLineEdit* Texto);
  void ValidaFhOperativa();
  QDate UltimaFecha();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;
};

}  // namespace cash
