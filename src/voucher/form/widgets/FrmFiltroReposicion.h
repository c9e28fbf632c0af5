#pragma once
// FrmFiltroReposicion ("Seleccione la Familia a Reponer"): one article family at a time for the
// reposition. The caller hands it the statement of the articles to replenish (`sql`, each row
// with its IdFamilia) and the list position chosen the last time (`sIndex`); CargarFamilias lists
// their families (a code of up to six characters stands for every family code that begins with
// it) and proposes the entry after the last one. After the modal showing the caller reads OK,
// ReponerTodas, FamiliaSeleccionada and sIndex. The dialog is kept between uses.
#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace voucher {

class FrmFiltroReposicion : public QDialog {
  Q_OBJECT

 public:
  explicit FrmFiltroReposicion(QWidget* parent = nullptr);

  // ---- inputs and outputs
  QString sql;                  // in: the rows whose families are listed (column IdFamilia)
  int sIndex = 0;               // in: position chosen last time; out: position chosen now
  bool OK = false;              // out: accepted
  bool ReponerTodas = false;    // out: "Reponer TODAS las Familias" ticked at acceptance
  QString FamiliaSeleccionada;  // out: the chosen entry's code

  QLabel* Label1 = nullptr;
  QListWidget* lstFamilias = nullptr;
  QCheckBox* chkReponerTodas = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // Fills the list from `sql` (one entry per family code of up to six characters, with its
  // description) and selects the entry after `sIndex`. Failures reach the caller.
  void CargarFamilias();
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  void lstFamilias_DblClick();
  void lstFamilias_KeyPress(int& KeyAscii);

 protected:
  void reject() override;  // the window frame and Esc: as "Cancelar"
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QStringList codigos_;  // the codes listed
};

}  // namespace voucher
