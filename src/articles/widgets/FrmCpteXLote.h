#pragma once
// The progress of a batch of supplier debit notes (FrmCpteXLote, "Procesando . . ."): the source
// vouchers of the run's start parameter on the left, the vouchers created on the right, written by
// the voucher window as it makes each one. Shown without blocking; its Cancelar does nothing.
#include <QDialog>
#include <QString>
#include <QPointer>

#include "voucher/form/servicios/ServiciosLlamador.h"

class QLabel;
class QPushButton;

namespace ui {
class FlexGridView;
}

namespace articles {

class FrmCpteXLote : public QDialog {
 public:
  explicit FrmCpteXLote(QWidget* parent = nullptr);

  // The start parameter whose blocks the load lists (the session's when not set).
  QString Parametro;

  QLabel* Label1 = nullptr;
  ui::FlexGridView* MSFlexGrid1 = nullptr;
  ui::FlexGridView* MSFlexGrid2 = nullptr;
  QPushButton* cmdCancelar = nullptr;

  void Form_Load();
  void cmdCancelar_Click() {}
  // Closing from the frame or with Escape does nothing either: the batch goes on.
  void reject() override {}
};

// The window as the voucher window's batch run reaches it.
class CpteXLoteVentana : public voucher::ServiciosLlamador {
 public:
  void MuestraCpteXLote(const QString& lista) override;
  void AnotaCpteXLote(int fila, const QString& tc, const QString& comprobante) override;
  // The window of the run shown last (nullptr once deleted); a new run's window replaces it. It is
  // not owned past the application's end: a window alive then goes with the process.
  FrmCpteXLote* Ventana() const { return ventana_.data(); }

 private:
  QPointer<FrmCpteXLote> ventana_;
};

}  // namespace articles
