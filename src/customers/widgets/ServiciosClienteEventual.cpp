/*
 * Opens the occasional-customer window as a modal dialog for the voucher code and carries the
 * field values in and out. Both services build a window on the stack, fill its boxes by data field
 * name, show it, and look at Aceptar once it closes. The fields are copied back to the caller only
 * after an acceptance. The same window, with sample data, is also offered to the screens tool.
 */
#include "customers/widgets/ServiciosClienteEventual.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "customers/widgets/FrmCliEventual.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/Pantallas.h"
#include "platform/util/widgets/Controles.h"

namespace customers {

namespace {

// Names match without regard to case. A key that has no box is passed over, and a box that no key
// names keeps its text.
void Llena(FrmCliEventual& f, const QMap<QString, QString>& campos) {
  for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
    for (QLineEdit* caja : f.TXTFIELDS)
      if (util::DataFieldDe(caja).compare(it.key(), Qt::CaseInsensitive) == 0) caja->setText(it.value());
  }
}

QMap<QString, QString> Lee(const FrmCliEventual& f) { return f.Campos(); }

void Muestra(FrmCliEventual& f) { ui::Operador::Actual().ShowModal(&f, QStringLiteral("FrmCliEventual")); }

}  // namespace

voucher::ServiciosConsumidorFinal::Respuesta ServiciosClienteEventual::FrmCliEventual(QMap<QString, QString>& campos) {
  // The namespace is needed because inside this method the bare name means the method itself.
  customers::FrmCliEventual f(true, false);
  Llena(f, campos);
  f.CmdAceptar->setEnabled(false);
  f.CmdEventual->setText(QStringLiteral("ACEPTAR"));
  Muestra(f);
  if (!f.Aceptar) return Cancelado;
  const QMap<QString, QString> leidos = Lee(f);
  // Merged key by key, so entries of campos that the window does not have survive; ClienteEventual
  // replaces the whole map instead.
  for (auto it = leidos.cbegin(); it != leidos.cend(); ++it) campos[it.key()] = it.value();
  return Aceptado;
}

void ServiciosClienteEventual::ClienteEventual(voucher::DatosClienteEventual& datos) {
  customers::FrmCliEventual f(datos.esCliente, false);
  Llena(f, datos.campos);
  // The check runs before the window is shown, so the operator first sees it with the result
  // already filled in. A blank document number skips it.
  if (datos.consultaPadron && !f.Texto(QStringLiteral("NUMERO_DOCUMENTO")).trimmed().isEmpty()) f.CmdValidaCuit_Click();
  Muestra(f);
  datos.Aceptar = f.Aceptar;
  // On a cancel only Aceptar has changed; gCodigo and campos keep what the caller put there.
  if (!f.Aceptar) return;
  datos.gCodigo = f.gCodigo;
  datos.campos = Lee(f);
}

void RegistraServiciosClientes() {
  // The slot is given the address of this object, so it is static and outlives the call.
  static ServiciosClienteEventual servicios;
  voucher::ServiciosConsumidorFinal::Instalar(&servicios);
}

void RegistraPantallas(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("FrmCliEventual"),
                       QStringLiteral("Cliente eventual: datos de un cliente por CUIT, alta de cliente habitual"),
                       [] {
                         auto f = std::make_unique<customers::FrmCliEventual>(true, false);
                         f->Pone(QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("27305556667"));
                         f->Pone(QStringLiteral("CONTACTO"), QStringLiteral("LIBRERIA LOS ANDES"));
                         f->Pone(QStringLiteral("CALLE"), QStringLiteral("LAS HERAS 455"));
                         f->Pone(QStringLiteral("LOCALIDAD"), QStringLiteral("MENDOZA"));
                         f->Pone(QStringLiteral("CPOSTAL"), QStringLiteral("5500"));
                         f->Pone(QStringLiteral("PROVINCIA"), QStringLiteral("12"));
                         f->CampoValida(f->Campo(QStringLiteral("PROVINCIA")));
                         f->CampoValida(f->Campo(QStringLiteral("DOCUMENTOTIPO")));
                         return std::unique_ptr<QWidget>(std::move(f));
                       }});
}

}  // namespace customers
