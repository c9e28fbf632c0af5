#pragma once
// frmClaveAutorizacion, "Requiere Autorización": the supervisor's approval of the business rules a
// sales voucher breaks. The caller fills the list `Lvw` (one line per rule broken), sets `TC` and
// `idcomprobante` and shows it modally; `OK` is True only when it closed through an accepted
// approval.
//  - Remote: "Enviar Solicitud" writes one MA_CLAVEPIN request per line (never twice the same);
//    an approver outside the system answers them; "Leer Respuesta" reads the answers and, once
//    every line reads "SI", accepting closes the dialog.
//  - Manual: the supervisor's user ID in the first key box and the answer to the challenge shown
//    after "PIN: " in the other two; accepting checks both, records the manual approval on every
//    request of the voucher and closes.
// Escape and the close box leave `OK` False.
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class ListView;
}

namespace dialogs {

class frmClaveAutorizacion : public QDialog {
  Q_OBJECT

 public:
  explicit frmClaveAutorizacion(QWidget* parent = nullptr);

  // ---- the caller's
  QString TC;             // base voucher-type code
  QString idcomprobante;  // point of sale, number and letter
  bool OK = false;

  // ---- the dialog's state
  int EstadoClave = 0;  // 3 after a refused key or approver
  bool TodoAutorizado = false;
  // The challenge's halves (1000 to 9999), drawn at load.
  QString Desafio1, Desafio2;

  // The list's columns (1-based, as ui::ListView numbers them): the caller's layout.
  enum Columna {
    kAutorizado = 1, kFechaHora, kMotivo, kMensaje, kTC, kNroComprobante, kArticulo, kDescripcion, kResponsable,
    kFechaHoraRespuesta
  };

  QLabel* lblMsn = nullptr;
  QLabel* Label2 = nullptr;
  ui::ListView* Lvw = nullptr;
  QLabel* lblPIN = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QLineEdit*, 3> txtFields{};  // "ClaveP1", "ClaveP2", "ClaveP3"
  QPushButton* lblAceptar = nullptr;
  QPushButton* cmdEnviar = nullptr;
  QPushButton* CmdLeer = nullptr;

  // The list's columns with their titles, and one line per request (texts in column order).
  void PreparaLista();
  void AgregaLinea(const QStringList& textos);

  void Form_Load();
  static QString GeneraPIN();
  void cmdEnviar_Click();
  void CmdLeer_Click();
  void lblAceptar_Click();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The request key of list line `fila`: the condition on TC, IDCOMPROBANTE, IDARTICULO, MOTIVO.
  QString CondicionLinea(int fila) const;
  QString CondicionComprobante() const;
};

}  // namespace dialogs
