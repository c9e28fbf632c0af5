#pragma once
// FrmCotiz ("Ingrese Moneda y Cotización"): a payment in a foreign currency as a quantity of that
// currency at an exchange rate. The caller sets the currency (its code; locked when
// MonedaBloqueada), the quantity, the amount and the date, and shows it modally; the window finds
// the rate of the currency at the date, shows quantity times rate in the amount box, and gives
// the four back however it was closed. "Aceptar" (or Enter in the amount box) refuses a rate
// that is no number or is zero; a "Cancelar" over such a rate gives back the rate found for the
// date. A keypad beside the boxes types into the box that last had the focus. Each use takes a
// fresh window.
#include <QDialog>
#include <QString>

#include "voucher/payment/VentanasMediosPago.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class UCTecladoNum;
}

namespace payment {

class FrmCotiz : public QDialog, public VentanaCotizacion {
  Q_OBJECT

 public:
  explicit FrmCotiz(QWidget* parent = nullptr);

  // The date at which the rate is looked up (set from Fecha when shown).
  QString FechaAsiento;

  QComboBox* CmbMoneda = nullptr;
  QLineEdit* TxtCotiz = nullptr;
  QLineEdit* TxtCantidad = nullptr;
  QLineEdit* TxtImporte = nullptr;
  controls::UCTecladoNum* UCTecladoNum1 = nullptr;
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // ui::Formulario: loads the window, selects the currency of Moneda (a code beyond the list
  // raises), puts the rate of that currency at Fecha, shows it modally and copies the boxes back.
  void Show(int modal) override;
  // What Show does before the showing: the window loaded, the currency selected, the rate put.
  void Prepara();
  void Unload() override;

  void Form_Load();
  void CargarMonedas();
  // Run when the list's selection changes: the rate is set only when the window is shown.
  void CargarCotizacionMoneda() {}
  void ObtieneTxtImporte();
  void CmdOK_Click();
  void CmdCancelar_Click();
  void UCTecladoNum1_Tecla(const QString& texto);
  void UCTecladoNum1_OK();

  // The box that last received the focus (nullptr at first): the keypad types into it.
  QLineEdit* CajaActual() const { return cajaActual_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;

 private:
  void SeleccionaMoneda(const QString& moneda);
  void CopiaResultados();
  void Entra(QLineEdit* caja);
  void Sale(QLineEdit* caja);
  void Avanza(QWidget* desde);

  bool cargado_ = false;
  QLineEdit* cajaActual_ = nullptr;
  QString cotizacionDeLaFecha_;
};

// Registers the window under kClaseFrmCotiz.
void RegistraVentanaCotizacion();

}  // namespace payment
