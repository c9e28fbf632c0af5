#pragma once
// FrmDisplayFacturacionElectronica: the progress window of an electronic authorisation. The
// authorisation shows it without making it modal, writes one line per step with AgregaMensaje,
// releases it when the voucher was authorised and, when it was not, leaves it open with a last
// error line and the close button, so that the operator can read what went wrong. The banner
// tells whether the tax authority's test or production service is in use ("WSFE_URL").
//
// One shared window exists at a time: Instancia() makes it on first use (loaded, hidden, with an
// empty log), Libera() drops it; closing it with cmdCerrar releases it too.
#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace einvoice {

class FrmDisplayFacturacionElectronica : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDisplayFacturacionElectronica(QWidget* parent = nullptr);

  // The shared window, made and loaded when there is none.
  static FrmDisplayFacturacionElectronica& Instancia();
  // The shared window, or nullptr when there is none.
  static FrmDisplayFacturacionElectronica* Existente();
  // Hides and drops the shared window (the next use makes a new one).
  static void Libera();
  // Set when the operator closed the window from the suite's deferred-reports program.
  static bool DisplayFECerrado();

  QLabel* Label3 = nullptr;
  QLabel* LblModo = nullptr;
  QPlainTextEdit* txtDisplay = nullptr;
  QPushButton* cmdCerrar = nullptr;

  void Form_Load();
  // Appends the line to the log and scrolls to it; the window shows it at once: painted now when
  // the last paint is a screen frame (16 ms) old or more, else with the next paint, which comes
  // within that frame's time from the next line, before the program waits on a service (every
  // service call paints what is pending first) or from the event loop.
  void AgregaMensaje(const QString& Mensaje);
  void cmdCerrar_Click();

  // The whole log, each line ended by CR LF.
  QString TextoLog() const;

  // Closed by the operator (Escape, the title bar): hidden, and released when it is the shared one.
  void reject() override;

  // The time between the paints of the log's lines, at the least.
  static constexpr int kMilisegundosCuadro = 16;

 private:
  void DesplazaAlFinal();
  QElapsedTimer pintado_;  // since the last paint AgregaMensaje made
};

// The banner of a service address: "AMBIENTE DE PRUEBA" when "homo" appears after its first
// character (letter case ignored), else "AMBIENTE DE PRODUCCION".
QString TextoAmbiente(const QString& urlServicio);

}  // namespace einvoice
