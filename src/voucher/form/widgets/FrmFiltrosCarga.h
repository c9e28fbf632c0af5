#pragma once
// FrmFiltrosCarga ("Filtros de Carga"): which articles a bulk insertion of lines takes. The
// operator types, or picks through the lookups, lists of family, brand, supplier and rubro codes
// (separated by commas); in the special mode a single box takes the numbers of order-taking forms.
// On acceptance the dialog hands back its conditions one by one (Clausulas, every typed item a
// quoted literal) and joined (Where, empty or beginning with " where "); the caller joins them to
// its own statement with " and ". The inputs are set before the modal showing, the outputs read
// after it; each use takes a fresh instance.
#include <QDialog>
#include <QStringList>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace voucher {

class FrmFiltrosCarga : public QDialog {
  Q_OBJECT

 public:
  explicit FrmFiltrosCarga(QWidget* parent = nullptr);

  // ---- inputs and outputs
  QString Where;             // out: " where " and the conditions joined by " and ", or empty
  QStringList Clausulas;     // out: the conditions, each without "where" or "and"
  bool FiltrosFamilias = false;  // in: offer "&Proponer Familias"; out: closed with it
  bool FiltroEspecial = false;   // in: the special box and its clause first
  QString EspecialName;          // in: the column the special clause compares
  bool Cancelar = false;         // out: closed with "&Cancelar" (or the window frame)
  bool SinComodato = false;      // in: keep out the articles on loan
  QString ColumnaRubro = QStringLiteral("IdRubro");  // in: the rubro column of the caller's source

  // ---- controls: txtFields by DataField "Familias", "Marcas", "Proveedores", "Rubros", "Especial"
  std::array<QLineEdit*, 5> txtFields{};
  std::array<QLabel*, 4> lblFields{};
  QGroupBox* FrmEspecial = nullptr;
  QLabel* lblEspecial = nullptr;
  QPushButton* cmdAceptar = nullptr;
  QPushButton* cmdConsultar = nullptr;
  QPushButton* cmdCancelar = nullptr;
  QPushButton* cmdFiltrosFlias = nullptr;

  void Form_Load();
  void cmdAceptar_Click();
  void cmdFiltrosFlias_Click();
  void cmdCancelar_Click();
  void cmdConsultar_Click();
  void txtFields_GotFocus(int Index);
  // Enter moves to the next control.
  void txtFields_KeyDown(int Index, int& KeyCode, int Shift);

  // Builds Clausulas and Where from the boxes. False (and a message) when the special box holds
  // anything but numbers separated by commas: nothing is built and the dialog stays open.
  bool ArmaWhere();

 protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void reject() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  int campoActual_ = -1;  // the box that last had the focus
  bool propone_ = false;  // closed with "&Proponer Familias"
  bool cargado_ = false;
};

}  // namespace voucher
