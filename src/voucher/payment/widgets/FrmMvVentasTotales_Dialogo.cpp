// The totals engine's view of the dialog (DialogoTotalesVentana) and the factory it registers.
#include <QCheckBox>
#include <QLineEdit>

#include "data/Pasos.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_Interno.h"

namespace voucher {

namespace {

// Both a database null and a variant never assigned count as no value.
bool Vacio(const vb::Variant& v) { return v.IsNull() || v.IsEmpty(); }

// The overload is chosen by the type of the destination field, and a missing value becomes empty
// text, false or zero before any conversion is tried. A property of another type does not compile
// in Asigna until it has its own overload here.
void Toma(QString& destino, const vb::Variant& v) { destino = util::TextoCampo(v); }
void Toma(bool& destino, const vb::Variant& v) { destino = !Vacio(v) && vb::CBool(v); }
void Toma(double& destino, const vb::Variant& v) { destino = Vacio(v) ? 0.0 : vb::CDbl(v); }
void Toma(vb::Currency& destino, const vb::Variant& v) { destino = Vacio(v) ? vb::Currency() : vb::CCur(v); }
void Toma(std::int16_t& destino, const vb::Variant& v) { destino = Vacio(v) ? std::int16_t{0} : vb::CInt(v); }

}  // namespace

// Lets the engine work on a text box through the CajaTotales interface. The box belongs to the
// window; the adapter only points at it and must not be used after the window is gone.
class DialogoTotalesVentana::CajaVentana : public CajaTotales {
 public:
  explicit CajaVentana(QLineEdit* caja) : caja_(caja) {}
  QString Text() const override { return caja_->text(); }
  void SetText(const QString& texto) override { caja_->setText(texto); }
  bool Enabled() const override { return caja_->isEnabled(); }
  void SetEnabled(bool habilitada) override { caja_->setEnabled(habilitada); }

 private:
  QLineEdit* caja_;
};

// Builds the window without loading it. The load waits for the first call that needs it, which
// leaves time to assign the properties it reads.
DialogoTotalesVentana::DialogoTotalesVentana() : ventana_(std::make_unique<FrmMvVentasTotales>()) {}

DialogoTotalesVentana::~DialogoTotalesVentana() = default;

// Does not trigger the load, so a property set before the first showing is in place when Form_Load
// reads it. One set after the load only changes the field.
void DialogoTotalesVentana::Asigna(PropTotales propiedad, const vb::Variant& valor) {
  FrmMvVentasTotales& f = *ventana_;
  switch (propiedad) {
// The list macro expands to one case per property, so each name in it has to exist both in
// PropTotales and as a field of the window. Adding a name there extends Asigna and Valor together.
#define QX_PROP_ASIGNA(n) \
  case PropTotales::n:    \
    Toma(f.n, valor);     \
    break;
    QX_PROPIEDADES_TOTALES(QX_PROP_ASIGNA)
#undef QX_PROP_ASIGNA
  }
}

vb::Variant DialogoTotalesVentana::Valor(PropTotales propiedad) const {
  const FrmMvVentasTotales& f = *ventana_;
  switch (propiedad) {
#define QX_PROP_VALOR(n) \
  case PropTotales::n:   \
    return vb::Variant(f.n);
    QX_PROPIEDADES_TOTALES(QX_PROP_VALOR)
#undef QX_PROP_VALOR
  }
  // Reached only with a number that is not in the list; the answer is then an empty variant.
  return vb::Variant();
}

void DialogoTotalesVentana::Show() {
  if (modal_) {
    vb::Raise(kErrVentanaYaVisible, QStringLiteral("FrmMvVentasTotales"),
              QStringLiteral("El formulario ya se muestra; no se puede mostrar como modal"));
  }
  FrmMvVentasTotales& f = *ventana_;
  // Loaded before the showing, so the showEvent work finds the controls filled.
  f.CargaSiHaceFalta();
  // Every showing starts unaccepted: only an accept during this showing reads as accepted.
  f.pAcepto = false;
  modal_ = true;
  // The destructor lowers the flag however the modal wait ends, an exception included. If it
  // stayed up, each later Show would raise and Reinicia would keep refusing.
  struct Fin {
    bool& modal;
    ~Fin() { modal = false; }
  } fin{modal_};
  ui::Operador::Actual().ShowModal(&f, QStringLiteral("FrmMvVentasTotales"));
}

void DialogoTotalesVentana::Hide() {
  // A call nested in the accept (the card re-total) leaves the window, and the modal wait of the
  // outer call, as they are: the accept hides the window itself when it ends.
  if (ventana_->Anidamiento > 0) return;
  ventana_->hide();
}

// Only hides: the window object and its values stay, so results can still be read through Valor
// afterwards.
void DialogoTotalesVentana::Unload() {
  if (ventana_->Anidamiento > 0) return;
  ventana_->hide();
}

bool DialogoTotalesVentana::Reinicia() {
  // A window on screen is not reset; the caller gets false and has to do without the reuse.
  if (modal_) return false;
  return ventana_->Reinicia();
}

void DialogoTotalesVentana::ProponePagos(const PagosPropuestos& pagos) {
  FrmMvVentasTotales& f = *ventana_;
  // Stored before the check on the load, because the load step reads them from this field.
  f.PagosACargar = pagos;
  // A window loaded already (its grid laid out) takes them now; a new one in its load step.
  if (f.Cargado) data::IgnoraErrores([&] { f.CargaPagosPropuestos(); });
}

void DialogoTotalesVentana::ObtieneTotales(bool& hayError) {
  ventana_->CargaSiHaceFalta();
  ventana_->ObtieneTotales(hayError);
}

bool DialogoTotalesVentana::ConfirmaDescarteCobros() {
  // The cancel button's own warning about the rows charged on the terminal.
  bool descarta = true;
  data::IgnoraErrores([&] { descarta = ventana_->PuedeCancelarConCobros(); });
  return descarta;
}

void DialogoTotalesVentana::CalcularTotales() {
  ventana_->CargaSiHaceFalta();
  ventana_->CalcularTotales(true, true);
}

void DialogoTotalesVentana::InicializaGrids() {
  ventana_->CargaSiHaceFalta();
  ventana_->InicializaGrids();
  // The payments go in after the columns have been set up again, the same order as in the load.
  data::IgnoraErrores([&] { ventana_->CargaPagosPropuestos(); });
}

void DialogoTotalesVentana::MediosPagoDefault() {
  ventana_->CargaSiHaceFalta();
  ventana_->MediosPagoDefault();
}

// Gives null for an unknown data field. The adapter is made at the first request and kept, so
// asking again for the same field returns the same pointer, valid while this object lives.
CajaTotales* DialogoTotalesVentana::TxtFields(const QString& dataField) {
  ventana_->CargaSiHaceFalta();
  const int i = ventana_->CamposPorDataField.Indice(dataField, ventana_->TxtFields);
  if (i < 0) return nullptr;
  auto& c = cajas_[static_cast<size_t>(i)];
  if (!c) c = std::make_unique<CajaVentana>(ventana_->TxtFields[static_cast<size_t>(i)]);
  return c.get();
}

CajaTotales& DialogoTotalesVentana::Caja(CajaTotal caja) {
  ventana_->CargaSiHaceFalta();
  FrmMvVentasTotales& f = *ventana_;
  // The order of this array must match the values of CajaTotal, which is used as the index both
  // here and in the kept adapters.
  QLineEdit* const cajas[5] = {f.TxtTot_Debitos, f.TxtTot_Cobrado, f.TxtTot_Creditos, f.TxtTot_Descuentos,
                               f.TxtAnticipo};
  const auto i = static_cast<size_t>(caja);
  auto& c = totales_[i];
  if (!c) c = std::make_unique<CajaVentana>(cajas[i]);
  return *c;
}

// Although const, it may load the window, since the pointer's constness does not reach the object
// it holds.
int DialogoTotalesVentana::ChkNoPasarACosto() const {
  ventana_->CargaSiHaceFalta();
  return dlgtotales::ValorMarca(ventana_->ChkNoPasarACosto->checkState());
}

// Returns the window's own grid and not a copy, so what the caller writes there is what the user
// sees.
ui::FlexGrid& DialogoTotalesVentana::GrillaMediosPago() {
  ventana_->CargaSiHaceFalta();
  return *ventana_->MSFlexGrid2;
}

void RegistraDialogoTotales() {
  // Each call of the factory builds a separate dialog, shared by whoever holds the pointer.
  ServiciosTotales::Actual().fabricaDialogo = [] { return std::make_shared<DialogoTotalesVentana>(); };
}

}  // namespace voucher
