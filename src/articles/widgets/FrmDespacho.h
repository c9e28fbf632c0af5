#pragma once
// The customs data of an imported lot (FrmDespacho, "Información del Despacho"): the dispatch
// number, the origin (a code of v_ta_origen, with its description) and the customs office; or,
// when the caller passes "PERECEDERO" as customs office, the expiry date alone. F2 accepts and F5
// looks the origin up, whatever control has the focus. Despacho, Origen and Aduana go in before
// it shows and come back after it closes (all three empty after Cancelar).
#include <QDialog>
#include <QString>
#include <array>

#include "voucher/form/servicios/ServiciosArticulo.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace articles {

class FrmDespacho : public QDialog {
 public:
  explicit FrmDespacho(QWidget* parent = nullptr);

  QString Despacho;
  QString Origen;
  QString Aduana;

  // By index as the design numbers them: 0 "Origen", 1 "Despacho", 2 "Aduana".
  std::array<QLineEdit*, 3> TxtFields{};
  // 0 origin, 1 customs office, 4 dispatch number (or expiry).
  std::array<QLabel*, 5> Label5{};
  QLabel* LblDesc = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;
  QPushButton* CmdConsultar = nullptr;

  void Form_Load();
  void AsignarDatos();
  void TomarDatos();
  void InicializaDatos();
  void CampoValida(QLineEdit* campo);
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  void CmdConsultar_Click();
  void reject() override;

  // The field of a data field (letter case ignored); nullptr when none.
  QLineEdit* Campo(const QString& dataField) const;
  bool Perecedero() const { return perecedero_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  // Enter in a field: validated, then the focus moves on.
  void SaleDelCampo(int indice);
  void MuestraOrigen(const QString& codigo);
  bool cargado_ = false;
  bool perecedero_ = false;
  int ultimoCampo_ = 1;
};

// The dialog as the line validation asks for it: a fresh window each time, shown modally.
class DespachoVentana : public voucher::ServiciosArticulo {
 public:
  void FrmDespacho(QString& despacho, QString& origen, QString& aduana) override;
  // The article information panel beside the voucher window (frmDatosImagen.cargarArticulo).
  void CargarArticuloPanel(voucher::VentanaComprobante& ventana, const QString& articulo, bool recalculando) override;
  // The variants window of a family (FrmSexoTalleColor.cpp).
  voucher::ResultadoTalles FrmSexoTalleColor(double cantidadOriginal, const QString& articulo,
                                             const QString& deposito) override;
  // The quick article creation for a code no article has (FrmArtAlta_Grabar.cpp).
  voucher::ResultadoAltaArticulo FrmArtAlta(const QString& codigo, const QString& lista) override;
};

}  // namespace articles
