#pragma once
// FrmUnegocio: moves the running session to another business unit, point of sale and cash box.
// Three lists: the units the user may work in, the cash boxes of the chosen unit and the points
// of sale that the voucher type TCpte has in that unit. Siguiente writes the chosen cash box and
// unit into the session (the first four characters of each entry, the stored code form); the
// point of sale stays in CboPDV for the caller. Nothing is written to the database.
//
// Use: construct, set TCpte and eFAC, Form_Load(), preselect CboPDV, Mostrar(), read CboPDV.
#include <QDialog>

#include "platform/ado/Recordset.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace session {

class FrmUnegocio : public QDialog {
  Q_OBJECT

 public:
  explicit FrmUnegocio(QWidget* parent = nullptr);
  ~FrmUnegocio() override;

  static const QString kNombre;

  // In, set before the load.
  QString TCpte;
  bool eFAC = false;

  // ---- controls ---------------------------------------------------------------------------------
  QLabel* LblUneg = nullptr;
  QGroupBox* FrmChange = nullptr;
  QLabel* Label8 = nullptr;
  QComboBox* cboUNegocio = nullptr;
  QLabel* Label9 = nullptr;
  QComboBox* cboCaja = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* CboPDV = nullptr;
  QPushButton* cmdSiguiente = nullptr;

  // ---- events and steps -------------------------------------------------------------------------
  void Form_Load();
  void cboUNegocio_Click();
  void cmdSiguiente_Click();
  void IniciaListas(bool Todas);
  void LlenaUnidades(bool Todas);
  void LlenaCajas(bool Todas);
  void LlenaPuntosVenta();

  // The entry of a code and a description: the code cut to four characters, a blank, the text.
  static QString Entrada(const QString& codigo, const QString& descripcion);

  int Mostrar();

 private:
  // The first four characters of the selected unit entry, trimmed.
  QString UnidadElegida() const;
  // Selects the first entry of a list (skipped for an empty list).
  static void EligePrimera(QComboBox* lista);
  ado::Recordset rs_;
  bool llenando_ = false;
};

}  // namespace session
