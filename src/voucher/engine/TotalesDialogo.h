#pragma once
// What the totals engine (clsTotales) sees of the windows around it, and the slots through which
// the windows reach it:
//  - DialogoTotales: the totals and payment dialog FrmMvVentasTotales (voucher/payment builds the
//    real one and registers its factory); its properties by name (PropTotales), its methods, the
//    text boxes TxtFields found by DataField, the hidden check box ChkNoPasarACosto, the total
//    boxes and the payment grid GrillaMediosPago that the save reads;
//  - PuertoVentanaTotales: the main window's other-concepts grid (MSFlexGrid3), registered by
//    the window;
//  - PanelesTotales / RotuloTotales: the status bar and the total label MuestraImporte writes to;
//  - ServiciosPrecios: the master-data queries the article pricing uses (article by code,
//    exchange rate of a currency), served by the lookup subsystem once it registers them.
//
// One registry: voucher::ServiciosTotales::Actual(), reset by app::ReiniciaServicios. With no
// dialog factory registered the engine works on DialogoTotalesValores: a dialog of stored values
// that is never shown (showing it counts as cancelled).
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <typeinfo>

#include "platform/ado/Ado.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"
#include "voucher/engine/PagoPropuesto.h"

namespace voucher {

// The dialog's properties, in the order of its interface. Money values are vb::Currency,
// percentages double, flags bool, texts QString.
#define QX_PROPIEDADES_TOTALES(X)                                                                   \
  X(pIdPercepIVA) X(pIdPercepIB) X(pesModificacion) X(pTotalManual) X(pParcial) X(pImpuestoInterno) \
  X(pimpuestoITC) X(pNetoGravado) X(pNetoGravado1) X(pNetoGravado2) X(pNetoGravado3)                \
  X(pNetoNoGravado) X(pCondicionIVA) X(pAlicIVA) X(pAlicIVA2) X(pAlicIVA3) X(pAlicIVARec)           \
  X(pImporteIVA) X(pImporteIVARec) X(pImporteIVA2) X(pImporteIVA3) X(pImporteFCAnticipo)            \
  X(pDescuento) X(pDescuento1) X(pDescuento2) X(pDescuento3) X(pServiciosSinIVA)                    \
  X(pRepuestosSinIVA) X(pOtrosSinIVA) X(pNoHabilitarMediosDePago) X(pEsProveedores)                 \
  X(pEsFacturaContado) X(pTieneTasaIVADiferencial) X(pImporteIvaServicios)                          \
  X(pNetoGravadoServicios) X(pNetoNOGravadoServicios) X(pImporteIvaInsumos)                         \
  X(pNetoGravadoInsumos) X(pNetoNOGravadoInsumos) X(pImporteIvaOtrosC) X(pNetoGravadoOtrosC)        \
  X(pNetoNOGravadoOtrosC) X(pTotalCobrarComanda) X(pCotizacion) X(pPercepcionIVA)                   \
  X(pPercepcionIBrutos) X(pTotalExacto) X(pEsComprobanteC) X(pTotal) X(YaPaso) X(TcCtrol)           \
  X(pTipoCpte) X(pModoPedido) X(PEnControladorFiscal) X(pAcepto) X(pImporteDescuento)               \
  X(pImporteDescuento1) X(pImporteDescuento2) X(pImporteDescuento3) X(pSubtotal)                    \
  X(pNetoGravado1CDto) X(pNetoGravado2CDto) X(pNetoGravado3CDto) X(pCtaPercepcionesOtras)           \
  X(pPercepcionOTRAS) X(pPercepcionGan) X(mTotalRetGan) X(mTotalRetIB) X(mTotalRetIVA)              \
  X(mTotalRetOTRAS) X(PorcMDescuento1) X(PorcMDescuento2) X(PorcMDescuento3) X(PorcMDescuento4)     \
  X(PorcMDescuento5) X(ImpMDescuento1) X(ImpMDescuento2) X(ImpMDescuento3) X(ImpMDescuento4)        \
  X(ImpMDescuento5) X(scImporte) X(scCuotas) X(esSolicitudCredito) X(pCargoMediosDePago)            \
  X(pImprimirRecibo) X(IvaComputable) X(MpNombreEfectivo) X(MpNombreTarjeta)

enum class PropTotales {
#define QX_PROP_ENUM(n) n,
  QX_PROPIEDADES_TOTALES(QX_PROP_ENUM)
#undef QX_PROP_ENUM
};

// The property's name as the dialog declares it ("pParcial").
QString NombrePropiedad(PropTotales p);

// The dialog's "already displayed, cannot be shown modally" and "another modal window must be
// closed first": Show raises vb::VbError with these numbers.
inline constexpr int kErrVentanaYaVisible = 400;
inline constexpr int kErrOtroModalAbierto = 402;

// A text box of the dialog.
class CajaTotales {
 public:
  virtual ~CajaTotales() = default;
  virtual QString Text() const = 0;
  virtual void SetText(const QString& texto) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool habilitada) = 0;
};

// The total boxes read after acceptance.
enum class CajaTotal { TxtTot_Debitos, TxtTot_Cobrado, TxtTot_Creditos, TxtTot_Descuentos, TxtAnticipo };

// The totals and payment dialog FrmMvVentasTotales as the engine uses it.
class DialogoTotales {
 public:
  virtual ~DialogoTotales() = default;

  // Properties. A dialog may refuse one it does not have (it raises); the engine's by-name
  // setters ignore that.
  virtual void Asigna(PropTotales propiedad, const vb::Variant& valor) = 0;
  virtual vb::Variant Valor(PropTotales propiedad) const = 0;

  // Shown modally, no owner; returns when the operator accepts or cancels (pAcepto tells which).
  // May raise kErrVentanaYaVisible or kErrOtroModalAbierto.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Unloads the window; the engine releases the object afterwards.
  virtual void Unload() = 0;
  // Sums the payment grid into the total boxes without showing the window; sets `hayError` on a
  // duplicated payment row.
  virtual void ObtieneTotales(bool& hayError) = 0;
  virtual void CalcularTotales() = 0;
  virtual void InicializaGrids() = 0;
  virtual void MediosPagoDefault() = 0;
  // Asked before the payments entered are dropped (the save refused the collected total): false
  // keeps them, when a row already charged on the payment terminal would be lost and the
  // operator declines. A dialog without terminal charges answers true.
  virtual bool ConfirmaDescarteCobros() { return true; }
  // Brings a dialog released after an earlier voucher (unloaded, hidden) back to what a new one
  // is, so that a voucher window can keep one between its vouchers; false when it cannot (it is
  // still in use, or a dialog that is not kept): a new one is made instead.
  virtual bool Reinicia() { return false; }
  // The payment the dialog opens with in place of its cash proposal (a stored voucher corrected:
  // the payment its receipt recorded): taken once, when the payment grid holds no row yet.
  virtual void ProponePagos(const PagosPropuestos& pagos) { (void)pagos; }

  // The box of TxtFields whose DataField is `dataField` (letters compared without case);
  // nullptr when there is none.
  virtual CajaTotales* TxtFields(const QString& dataField) = 0;
  virtual CajaTotales& Caja(CajaTotal caja) = 0;
  // 0 clear, 1 ticked, 2 grey.
  virtual int ChkNoPasarACosto() const = 0;
  virtual ui::FlexGrid& GrillaMediosPago() = 0;
};

// A dialog of stored values: every property keeps what was set (Empty before), the boxes are
// plain texts, Show accepts nothing (pAcepto false). Served when no dialog is registered, and the
// base of the tests' fake.
class DialogoTotalesValores : public DialogoTotales {
 public:
  DialogoTotalesValores();
  ~DialogoTotalesValores() override;

  void Asigna(PropTotales propiedad, const vb::Variant& valor) override;
  vb::Variant Valor(PropTotales propiedad) const override;
  void Show() override;
  void Hide() override {}
  void Unload() override {}
  void ObtieneTotales(bool& hayError) override;
  void CalcularTotales() override {}
  void InicializaGrids() override {}
  void MediosPagoDefault() override {}
  CajaTotales* TxtFields(const QString& dataField) override;
  CajaTotales& Caja(CajaTotal caja) override;
  int ChkNoPasarACosto() const override { return chkNoPasarACosto; }
  ui::FlexGrid& GrillaMediosPago() override { return grilla_; }

  // A box of TxtFields with that DataField (made on first use).
  CajaTotales& AgregaCampo(const QString& dataField);
  int chkNoPasarACosto = 0;

 private:
  class Caja_;
  QHash<int, vb::Variant> valores_;
  QHash<QString, std::shared_ptr<Caja_>> campos_;
  QHash<int, std::shared_ptr<Caja_>> totales_;
  ui::FlexGrid grilla_;
};

// The main window's grid that EliminaRecargoTjt empties rows of.
class PuertoVentanaTotales {
 public:
  virtual ~PuertoVentanaTotales() = default;
  // The other-concepts grid; nullptr when the window has none.
  virtual ui::FlexGrid* MSFlexGrid3() = 0;
};

// The panels of a status bar, numbered from 1, each with a key.
class PanelesTotales {
 public:
  virtual ~PanelesTotales() = default;
  virtual int CantidadPaneles() const = 0;
  virtual QString Clave(int panel) const = 0;
  virtual void SetTexto(int panel, const QString& texto) = 0;
};

// A label whose caption shows the total.
class RotuloTotales {
 public:
  virtual ~RotuloTotales() = default;
  virtual void SetCaption(const QString& texto) = 0;
};

// The master-data queries the pricing uses (ModGlobal.ExisteArticulo, ModGlobal.ObtieneCotizacion).
class ServiciosPrecios {
 public:
  virtual ~ServiciosPrecios() = default;
  // Leaves the article's V_MA_ARTICULOS row open in `rs` (read-only) and returns whether it was
  // found; may rewrite the code.
  virtual bool ExisteArticulo(QString& codigo, ado::Recordset& rs);
  // The exchange rate of the currency at the date (see ta_Cotizacion); the code is trimmed in
  // place, an empty date is set to the current date.
  virtual vb::Currency ObtieneCotizacion(QString& moneda, QString& fecha);
};

// The totals dialog a voucher window keeps between its vouchers. The engine takes it on its first
// use of a dialog (brought back to a new one's state) and hands it back when it releases it or
// ends; a new dialog is made when none is kept, when the kept one cannot be brought back or is
// still held elsewhere, or when another factory was registered since it was handed back.
class ReservaDialogoTotales {
 public:
  std::shared_ptr<DialogoTotales> Toma();
  void Devuelve(std::shared_ptr<DialogoTotales> dialogo);

 private:
  std::shared_ptr<DialogoTotales> guardado_;
  const std::type_info* fabrica_ = nullptr;  // the factory registered when it was handed back
};

class ServiciosTotales {
 public:
  static ServiciosTotales& Actual();

  std::function<std::shared_ptr<DialogoTotales>()> fabricaDialogo;
  std::shared_ptr<PuertoVentanaTotales> ventana;
  std::shared_ptr<ServiciosPrecios> precios;

  // A new dialog object: the registered factory's, else one of stored values.
  std::shared_ptr<DialogoTotales> NuevoDialogo() const;
  ServiciosPrecios& Precios();

  // Nothing registered.
  void Reset();
};

}  // namespace voucher
