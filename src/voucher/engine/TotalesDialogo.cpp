/*
 * Gives the totals engine its dialog and price lookups when no others are registered, and lets one
 * dialog be reused between vouchers. ServiciosTotales holds what is registered: NuevoDialogo tries
 * the factory first and falls back to DialogoTotalesValores, which keeps properties and boxes in
 * hashes. ReservaDialogoTotales gets a dialog through Devuelve and gives it out again through Toma
 * if it can still be reused.
 */
#include "voucher/engine/TotalesDialogo.h"

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Ranura.h"
#include "platform/vb/Strings.h"

namespace voucher {

QString NombrePropiedad(PropTotales p) {
  // Built from the same macro list as the enum, so each name sits at the index of its enum value;
  // both change together when the list does.
  static const char* const nombres[] = {
#define QX_PROP_NOMBRE(n) #n,
      QX_PROPIEDADES_TOTALES(QX_PROP_NOMBRE)
#undef QX_PROP_NOMBRE
  };
  return QString::fromLatin1(nombres[static_cast<int>(p)]);
}

class DialogoTotalesValores::Caja_ : public CajaTotales {
 public:
  QString Text() const override { return texto; }
  void SetText(const QString& t) override { texto = t; }
  bool Enabled() const override { return habilitada; }
  void SetEnabled(bool h) override { habilitada = h; }
  QString texto;
  bool habilitada = true;
};

DialogoTotalesValores::DialogoTotalesValores() = default;
DialogoTotalesValores::~DialogoTotalesValores() = default;

void DialogoTotalesValores::Asigna(PropTotales propiedad, const vb::Variant& valor) {
  valores_.insert(static_cast<int>(propiedad), valor);
}

vb::Variant DialogoTotalesValores::Valor(PropTotales propiedad) const {
  return valores_.value(static_cast<int>(propiedad));
}

void DialogoTotalesValores::Show() { Asigna(PropTotales::pAcepto, vb::Variant(false)); }

void DialogoTotalesValores::ObtieneTotales(bool& hayError) { hayError = false; }

CajaTotales* DialogoTotalesValores::TxtFields(const QString& dataField) {
  // A lookup creates nothing: a field that AgregaCampo has not added gives nullptr.
  auto it = campos_.find(dataField.toUpper());
  return it == campos_.end() ? nullptr : it->get();
}

CajaTotales& DialogoTotalesValores::AgregaCampo(const QString& dataField) {
  // A new key starts as a null pointer and is filled below. A later call with the same name, in
  // any case, returns the same box, and references to it survive growth of the hash because the
  // box lives on the heap.
  auto& c = campos_[dataField.toUpper()];
  if (!c) c = std::make_shared<Caja_>();
  return *c;
}

CajaTotales& DialogoTotalesValores::Caja(CajaTotal caja) {
  auto& c = totales_[static_cast<int>(caja)];
  if (!c) c = std::make_shared<Caja_>();
  return *c;
}

bool ServiciosPrecios::ExisteArticulo(QString& codigo, ado::Recordset& rs) {
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  const QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
                      db.SQLValue(vb::Variant(util::CodigoSQL(codigo, 25)));
  db.AbrirRecordset(sql, rs);
  return rs.State() != ado::adStateClosed && !rs.Eof();
}

vb::Currency ServiciosPrecios::ObtieneCotizacion(QString& moneda, QString& fecha) {
  moneda = vb::Trim(moneda);
  if (vb::Trim(fecha).isEmpty()) fecha = vb::CStr(vb::Variant(vb::Date()));
  const int codigo = moneda.toInt();
  // Text that is not a number converts to 0, so it ends here with rate 1 and no query. The check
  // also limits which Moneda column is read below.
  if (codigo < 1 || codigo > 5) return vb::Currency(1);
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  ado::Recordset rs;
  // The newest row not later than the date is used, so a date between two rows takes the earlier
  // one.
  db.AbrirRecordset(QStringLiteral("SELECT TOP 1 * FROM ta_Cotizacion with(nolock) WHERE fecha_hora <= ") +
                        db.SQLValue(vb::Variant(fecha)) + QStringLiteral(" ORDER BY fecha_hora DESC"),
                    rs);
  // Stays 1 when no row is that early.
  vb::Currency r(1);
  if (rs.State() != ado::adStateClosed && !rs.Eof()) {
    r = util::TextoAImporte(util::ValorCampo(rs.Fields(QStringLiteral("Moneda") + moneda)));
  }
  db.CierraRecordset(rs);
  return r;
}

ServiciosTotales& ServiciosTotales::Actual() { return vb::Ranura<ServiciosTotales>::La().Actual(); }

std::shared_ptr<DialogoTotales> ServiciosTotales::NuevoDialogo() const {
  if (fabricaDialogo) {
    // A factory that returns null falls through to the dialog of stored values.
    if (auto d = fabricaDialogo()) return d;
  }
  return std::make_shared<DialogoTotalesValores>();
}

std::shared_ptr<DialogoTotales> ReservaDialogoTotales::Toma() {
  // Moving the dialog out empties the reserve and leaves this pointer as the sole holder, unless
  // someone else still keeps the dialog; the count below relies on that.
  std::shared_ptr<DialogoTotales> d = std::move(guardado_);
  const ServiciosTotales& s = ServiciosTotales::Actual();
  // Compares the type of the registered callable, not the object. With no factory registered this
  // is false, so a dialog of stored values is not reused.
  const bool mismaFabrica =
      s.fabricaDialogo && fabrica_ != nullptr && *fabrica_ == s.fabricaDialogo.target_type();
  // Reinicia comes last because it changes the dialog, which must not happen while another holder
  // uses it.
  if (d && d.use_count() == 1 && mismaFabrica && d->Reinicia()) return d;
  d.reset();  // the one that cannot come back goes before the new one is made
  return s.NuevoDialogo();
}

void ReservaDialogoTotales::Devuelve(std::shared_ptr<DialogoTotales> dialogo) {
  if (!dialogo) return;
  const ServiciosTotales& s = ServiciosTotales::Actual();
  fabrica_ = s.fabricaDialogo ? &s.fabricaDialogo.target_type() : nullptr;
  guardado_ = std::move(dialogo);
}

ServiciosPrecios& ServiciosTotales::Precios() {
  // Made on first use and then kept until Reset or until another is registered.
  if (!precios) precios = std::make_shared<ServiciosPrecios>();
  return *precios;
}

void ServiciosTotales::Reset() {
  fabricaDialogo = {};
  ventana.reset();
  precios.reset();
}

}  // namespace voucher
