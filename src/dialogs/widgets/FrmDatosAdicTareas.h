#pragma once
// FrmDatosAdicTareas, "Datos Adicionales de Tareas": the extra data of one task line of the sales
// voucher (the technician, the estimated start and end dates, and free notes in rich text with a
// small formatting toolbar and a Spanish spell check). The caller fills the public values, shows
// it modally and reads them back; only accepting (F2 or "Aceptar") changes them.
//
// Enter checks the field it is pressed in (a technician of V_TA_TECNICOS, dates not earlier than
// the voucher's or the start's), F5 or "Consultar" looks up the field last in focus (the date
// picker or the technicians), F2 accepts from any control, the notes included.
#include <QDialog>
#include <QHash>
#include <QString>
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace ui {
class RichTextBox;
}

namespace dialogs {

class FrmDatosAdicTareas : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDatosAdicTareas(QWidget* parent = nullptr);

  // The dialog's interface.
  QString CodigoTarea;
  QString Descripcion;
  QString DatosAdicionales;
  QString FechaEstInicio;
  QString FechaEstFin;
  QString IdTecnico;
  QString FechaInicioComprobante;
  bool lHayError = false;

  std::array<QLineEdit*, 3> TXTFIELDS{};  // FechaEstFin, FechaEstInicio, IdTecnico
  QLabel* LblResponsable = nullptr;
  QLabel* lblTarea = nullptr;
  ui::RichTextBox* txtRtf = nullptr;
  QToolBar* tbToolBar = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdConsultar = nullptr;
  int CampoActual = 0;
  QLineEdit* ControlActual = nullptr;

  // Fills the window from the public values (call after setting them, before showing it).
  void Form_Load();
  void CampoValida(QLineEdit* campo);
  void Consultar();
  void CmdAceptar_Click();
  // The toolbar's button of that key ("Bold", "Spell Check"...).
  void tbToolBar_ButtonClick(const QString& clave);
  QAction* Boton(const QString& clave) const { return botones_.value(clave); }

  QLineEdit* Campo(const QString& dataField) const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void Confirma(QLineEdit* campo);
  void RevisaOrtografia();
  QHash<QString, QAction*> botones_;
};

}  // namespace dialogs
