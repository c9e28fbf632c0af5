#pragma once
// FrmCliEventual: the data of a customer (or supplier) not chosen yet in the voucher header:
// tax id, name, trade name, address, postal code, province, VAT condition, document type, mail
// and telephone. A typed tax id fills the window from the supplier that holds it or from the
// taxpayer register; the coded fields are tested against their tables as they are left. "[F2]"
// registers a habitual account (or finds the one of the tax id), "[F3]" takes the configured
// occasional account, "ACEPTAR" accepts the account the tax id found. The host sets esCliente
// (and EsDesdeMaestro) before creating it, fills TXTFIELDS by DataField, shows it modally and
// reads Aceptar, gCodigo and the fields after it.
#include <QDialog>
#include <QString>
#include <array>

#include "customers/AltaCuenta.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace controls {
class BusquedaCodigo;
}

namespace customers {

class FrmCliEventual : public QDialog {
  Q_OBJECT

 public:
  explicit FrmCliEventual(bool esCliente = true, bool EsDesdeMaestro = false, QWidget* parent = nullptr);

  // ---- the host's interface
  bool esCliente = true;
  bool EsDesdeMaestro = false;
  bool Aceptar = false;
  QString gCodigo;

  // ---- controls (TXTFIELDS indexed as the window indexes them, each known by its DataField)
  std::array<QLineEdit*, 11> TXTFIELDS{};
  std::array<QLabel*, 11> lblCampos{};
  std::array<QLabel*, 4> lblDetalle{};  // 0 document type, 1 province, 3 VAT condition (2: none)
  QLabel* LblProceso = nullptr;
  QFrame* Frame1 = nullptr;
  controls::BusquedaCodigo* BusquedaCodigo1 = nullptr;
  QPushButton* CmdEventual = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdSoloAceptar = nullptr;
  QPushButton* cmdConsultar = nullptr;
  QPushButton* CmdCancelar = nullptr;
  QPushButton* CmdValidaCuit = nullptr;
  QPushButton* CmdConstancia = nullptr;

  int IndiceCampo = 4;
  bool ErrorValidacion = false;

  // The field of that DataField (any case).
  QLineEdit* Campo(const QString& dataField) const;
  QString Texto(const QString& dataField) const;
  void Pone(const QString& dataField, const QString& texto);
  CamposCuenta Campos() const;

  // ---- operations
  QString SoloDigitos(const QString& texto) const { return customers::SoloDigitos(texto); }
  QString BuscarCodigoProveedor(const QString& razonSocial, const QString& nroDocumento, DatosProveedor& datos);
  void CampoValida(QLineEdit* campo);
  void AgregarProveedor(bool ProveedoresVarios);
  void AgregarCliente(bool ConsFinal);
  QString UltimoClienteProveedor(const QString& Titulo, bool EsProveedor) {
    return customers::UltimoClienteProveedor(Titulo, EsProveedor);
  }
  void CmdValidaCuit_Click();
  QString CodProvincia(const QString& provincia) { return customers::CodProvincia(provincia); }
  void Consultar();

  // ---- handlers
  void CmdEventual_Click();
  void CmdAceptar_Click();
  void CmdSoloAceptar_Click();
  void CmdCancelar_Click();
  void CmdConstancia_Click();
  void Form_Activate();
  void Form_KeyDown(int& KeyCode, int Shift);
  void TXTFIELDS_GotFocus(int Index);
  void TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift);
  void TXTFIELDS_KeyPress(int Index, int& KeyAscii);
  void TXTFIELDS_KeyUp(int Index, int& KeyCode, int Shift);
  void TXTFIELDS_LostFocus(int Index);
  void BusquedaCodigo1_CodigoSeleccionado();

  // The registration-certificate page of the tax authority (its address before the "?").
  static QString DireccionConstancia();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool event(QEvent* evento) override;
  void reject() override;  // the frame's close box and Escape: as Cancel

 private:
  std::array<bool, 11> marca_{};
  bool enConsulta_ = false;  // a tax-id check runs (it lets events run while it waits)
  void Notifica(const QString& texto);
  void Botones(bool cuentaEncontrada);
  void SinPruebaAlCerrar();
  void Acepta();
  void ClickConPrueba(QPushButton* boton);
  bool Activo(const QPushButton* boton) const;
  // A registration that created or found an account closes accepted; otherwise the window says
  // so and stays open.
  void TrasAlta(const ResultadoAlta& r);
  void Ocupado(bool ocupado);
};

}  // namespace customers
