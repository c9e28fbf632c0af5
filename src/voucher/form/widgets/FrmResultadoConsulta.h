#pragma once
// FrmResultadoConsulta: the query-result window of the utility library: the rows of a statement
// on the program's database under a title, one column per field, read only. The caller sets
// Sentencia and Titulo, runs Form_Load and shows it modally through the operator; "Cerrar" and
// Esc close it.
#include <QDialog>
#include <QString>

class QPushButton;

namespace ui {
class ListView;
}

namespace voucher {

class FrmResultadoConsulta : public QDialog {
  Q_OBJECT

 public:
  explicit FrmResultadoConsulta(QWidget* parent = nullptr);

  QString Sentencia;
  QString Titulo;

  ui::ListView* Lista = nullptr;
  QPushButton* CmdCerrar = nullptr;

  void Form_Load();
};

}  // namespace voucher
