#pragma once
// The variants window of an article family (FrmSexoTalleColor, "Detalle de producto
// sexo/talle/color"): one row per variant article (the codes that begin with the family code and
// "|"), with its sex letter, size, colour and stock in the voucher's deposit, and a quantity cell
// the operator fills. The caller sets pArticulo, DepositoBuscado and pCantOriginal, shows it
// modally and reads pAceptar, pCantCero and the grid (code in column 1, quantity in column 6).
//
// Keys: the window sees them first; F2 accepts, Ctrl+Break (the Cancel key) cancels. On the
// grid a key opens the editor over the quantity cell (the only editable column); in the editor
// Enter stores and moves down, Escape drops the text, Up and Down store and move.
#include <QDialog>
#include <QString>
#include <memory>

#include "articles/widgets/EditorCeldas.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace data {
class DB_Dll;
}
namespace ui {
class FlexGrid;
class FlexGridView;
}  // namespace ui

namespace articles {

class FrmSexoTalleColor : public QDialog {
  Q_OBJECT

 public:
  explicit FrmSexoTalleColor(QWidget* parent = nullptr);
  ~FrmSexoTalleColor() override;

  // Inputs
  QString pArticulo;
  QString DepositoBuscado;
  double pCantOriginal = 0;
  // Outputs
  bool pAceptar = false;
  bool pCantCero = false;

  std::unique_ptr<ui::FlexGrid> MSFlexGrid1;
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  QLineEdit* txtEdit = nullptr;
  QLabel* lbldetalle = nullptr;
  QPushButton* cmdAceptar = nullptr;
  QPushButton* cmdCancelar = nullptr;

  void Form_Load();
  void Form_Activate();
  void generar();
  void InicializaGrid();
  void cargarArticulos();
  double obtnerStock(const QString& articulo);
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void reject() override;

  // The variant query of a family (its codes as stored, in code order).
  static QString ConsultaVariantes(data::DB_Dll& db, const QString& familia);
  // The sex letter written in a variant's code ("|D|", "|I|", "|H|", "|M|", "|U|"; the last hit).
  static QString LetraSexo(const QString& codigo);
  // The sum of the quantity cells (column 6) of the variant rows.
  double TotalCantidades() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  void MuestraDetalle();
  void ColoresDetalle();
  std::unique_ptr<EditorCeldas> editor_;
  bool cargado_ = false;
  bool activado_ = false;
};

}  // namespace articles
