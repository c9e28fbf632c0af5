#pragma once
// frmConsultaBONOS, "Consulta de Chequeras de Bonos": the voucher books (V_MV_BONOS) of an
// account, of one book type, pending invoicing (no TC and no idcomprobante stamped on the book),
// invoiced, or both; the operator ticks the books to take, or selects one.
//
// The caller sets IN_Cuenta (blank: every account), IN_idTipoBONO (blank: type "   1"), the
// listing flags and an empty OUT_NroComprobante, runs Form_Load (it lays the list out and fills
// it), shows the dialog modally through the operator and reads OUT_NroComprobante afterwards: the
// chosen books' IDBONO joined by ",", empty when nothing was chosen. Each use takes a fresh
// dialog.
//
// The list comes with its first row selected. "Aceptar", Enter on the list and a double click
// accept: the ticked rows in the order on screen, or, with none ticked, the selected row;
// nothing when no row is selected. In the
// pending listing an annulled book cannot be invoiced: an acceptance that takes one is refused
// with a message naming it, and the dialog stays open. "Cancelar", Esc and the window frame
// leave OUT_NroComprobante as the caller set it. A header click sorts the list by that column's
// text, flipping between ascending and descending.
#include <QDialog>
#include <QIcon>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class QPushButton;

namespace ui {
class ListView;
}

namespace voucher {

class frmConsultaBONOS : public QDialog {
  Q_OBJECT

 public:
  explicit frmConsultaBONOS(QWidget* parent = nullptr);

  // ---- public variables, in and out
  QString IN_Cuenta;
  QString IN_idTipoBONO;
  bool IN_SoloChequerasPendientes = false;
  bool IN_SoloChequerasFacturadas = false;
  QString OUT_NroComprobante;

  // ---- controls
  ui::ListView* ListView1 = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;
  // The row pictures, by tag; "Generico" is always there.
  struct Imagen {
    QString Tag;
    QIcon Picture;
  };
  std::vector<Imagen> ImageList1;

  // The list's columns (the ListView's header texts), in their order.
  static const QStringList& Columnas();

  // 1-based index of the image of ImageList1 whose tag is `clave` (trimmed, case ignored); the
  // index of "Generico" when none is.
  int ObtieneIndiceImagen(const QString& clave) const;
  // The seven columns, each as wide as its run of capital X letters in the window's font.
  void Encolumnar();

  // ---- events
  void Form_Load();
  void Form_Unload();
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  void ListView1_DblClick();
  void ListView1_KeyDown(int& KeyCode, int Shift);
  void ListView1_ColumnClick(int columna);

 protected:
  void reject() override;  // the window frame and Esc: as "Cancelar"

 private:
  // The listing's statement (the caption's mode decides the state condition).
  QString Sentencia() const;
  void Llena();
  void Cierra(int resultado);

  QSet<QString> anulados_;  // IDBONO of the annulled books listed
};

}  // namespace voucher
