#pragma once
// FrmConsComprobantes ("Consulta de Comprobantes"): the operator picks one voucher of a kind from
// a list (several purchase orders at once, by their tick boxes), narrowed by part of the name or
// of the number. The voucher engine's ConsultaComprobante shows it (it is registered as the
// window of class kClaseConsultaComprobantes): the caller sets TC, Filtro and an empty
// NroComprobante, shows it modally and reads NroComprobante, IdComplemento and Proveedor back.
// Aceptar (Enter, a double click) with vouchers listed and none chosen keeps the window open and
// says so; an empty list closes with nothing chosen.
// What each kind lists and how its rows read is voucher/form/ConsultaComprobantes.h.
#include <QDialog>
#include <QString>

#include "voucher/engine/PuertosVentana.h"
#include "voucher/form/ConsultaComprobantes.h"

class QLineEdit;
class QPushButton;

namespace ui {
class ListView;
}

namespace voucher {

class FrmConsComprobantes : public QDialog, public VentanaConsultaComprobantes {
  Q_OBJECT

 public:
  explicit FrmConsComprobantes(QWidget* parent = nullptr);

  // What Aceptar says when the list holds vouchers and none is chosen.
  inline static const QString kSinEleccion =
      QStringLiteral("Seleccione un comprobante de la lista (Cancelar: salir sin cargar ninguno)");

  QLineEdit* TxtNombre = nullptr;
  QLineEdit* TxtNumero = nullptr;
  QPushButton* CmdBuscar = nullptr;
  ui::ListView* ListView1 = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // The load: the first query fills the list, then the touch layout when the workstation uses it
  // ("GOUR_USATOUCH_" + the workstation's name), then the common look.
  void Form_Load();
  // The load, then the modal showing through the operator.
  void MostrarModal() override;
  void Unload() override;

  // Runs the query of the kind and mode with the current search texts and fills the list.
  void ConsultaCptes();
  // The column headers of the kind and mode.
  void Encolumnar();
  // The image of a row's key: no row shows one.
  int ObtieneIndiceImagen(const QString& clave) const;
  void AplicaModoTactil();

  void CmdBuscar_Click();
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  void ListView1_DblClick();
  void ListView1_KeyDown(int& KeyCode, int Shift);
  void ListView1_ColumnClick(int columna);
  void TxtNombre_GotFocus();
  void TxtNumero_GotFocus();
  void TxtNombre_KeyPress(int& KeyAscii);
  void TxtNumero_KeyPress(int& KeyAscii);

  bool SoloPendientes() const { return modo_.soloPendientes; }
  bool EsTransporte() const { return modo_.esTransporte; }
  bool UsaTactil() const { return usaTactil_; }

 protected:
  void reject() override;  // the close box and Esc: as "Cancelar"
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Descarga();
  static void SeleccionaPrompt(QLineEdit* caja);

  consulta::Modo modo_;
  bool modoLeido_ = false;
  bool usaTactil_ = false;
  int ItemActual = 0;
};

// The window registered as kClaseConsultaComprobantes, for the engine's ConsultaComprobante.
void RegistraVentanaConsultaComprobantes();

}  // namespace voucher
