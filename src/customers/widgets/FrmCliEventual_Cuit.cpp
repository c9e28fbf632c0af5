// The tax-id check of the occasional-customer window and its fill from the supplier that holds
// the tax id or from the taxpayer register.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/widgets/BusquedaCodigo.h"
#include "customers/ModCuitAFIP.h"
#include "customers/widgets/FrmCliEventual.h"
#include "platform/ui/Operador.h"
#include "session/Errores.h"
#include "voucher/form/ClienteCabecera.h"

namespace customers {

// The customers:: prefix picks the free function; the bare name would find this method again and
// recurse without end. A match stores the trimmed code in gCodigo, while the caller gets the code
// as it was found. A miss leaves gCodigo as it was, so whoever starts a new search must clear it
// first.
QString FrmCliEventual::BuscarCodigoProveedor(const QString& razonSocial, const QString& nroDocumento, DatosProveedor& datos) {
  const QString codigo = customers::BuscarCodigoProveedor(razonSocial, nroDocumento, datos);
  if (!codigo.isEmpty()) gCodigo = codigo.trimmed();
  return codigo;
}

void FrmCliEventual::Ocupado(bool ocupado) {
  enConsulta_ = ocupado;
  // Releasing turns on every button in the list, whatever its state was before the check, so a
  // caller that needs the earlier state must save it and put it back afterwards.
  for (QPushButton* b : {CmdValidaCuit, CmdEventual, CmdAceptar, CmdSoloAceptar, cmdConsultar}) b->setEnabled(!ocupado);
  if (!ocupado) {
    cmdConsultar->setEnabled(true);
    // The configuration and the builds may keep the habitual button off.
    Form_Activate();
  }
}

void FrmCliEventual::CmdValidaCuit_Click() {
  // A second start while the register is asked is ignored (the window's events run meanwhile).
  if (enConsulta_) return;
  // Both states are read before Ocupado(true), which disables these buttons; read later they would
  // be false every time.
  const bool habitualActivo = CmdAceptar->isEnabled();
  const bool eventualActivo = CmdEventual->isEnabled();
  Ocupado(true);
  ModCuitAFIP::DatosPadron d;
  QString numero, tipo;
  bool sigue = true;
  ModGlobal::CorrerRutina(
      QStringLiteral("CMDVALIDACUIT"),
      {[&] {
         // Cleared first, so that a code found for an earlier number does not stay with a number
         // that has no supplier.
         gCodigo.clear();
         Notifica(QStringLiteral("Procesando..."));
         return true;
       },
       [&] {
         numero = Texto(QStringLiteral("NUMERO_DOCUMENTO"));
         // Only points are dropped, and on a copy, so numero keeps the typed form: "27.305.556"
         // counts 8 characters and gives "3", while "20-12345678-6" counts 13 and gives "1".
         tipo = QString(numero).remove(QLatin1Char('.')).size() == 8 ? QStringLiteral("3") : QStringLiteral("1");
         return true;
       },
       [&] {
         // An empty number counts 0 characters and so has type "1"; the second condition refuses
         // it even if ValidaCUIT accepts it.
         if (voucher::cabecera::ValidaCUIT(numero, tipo) && !(tipo == QLatin1String("1") && numero.trimmed().isEmpty()))
           return true;
         Notifica(QStringLiteral("El Cuit Informado no es válido!"));
         return sigue = false;
       },
       [&] {
         // Done after the validation, which sees the number as typed. The search, the register and
         // the form then get "20123456786" for "20-12345678-6".
         for (const char* c : {"-", "/", ".", " "}) numero.remove(QLatin1String(c));
         d.numero = numero;
         d.esDni = tipo == QLatin1String("3");
         return true;
       },
       [&] {
         if (esCliente) return true;
         DatosProveedor p;
         const QString codigo = BuscarCodigoProveedor(QString(), numero, p);
         if (codigo.isEmpty()) return true;
         d.nombre = p.Nombre;
         d.direccion = p.Direccion;
         d.localidad = p.Localidad;
         d.codigoPostal = p.CP;
         d.provincia = p.prov;
         d.condicionIva = p.CondicionIva;
         d.numero = numero;
         d.fallo = false;
         // This text is a mark for the next step and not a message: there it skips the register
         // and is cleared, so the operator does not see it.
         d.mensaje = QStringLiteral("proveedor");
         return true;
       },
       [&] {
         if (d.mensaje == QLatin1String("proveedor")) {
           d.mensaje.clear();
           return true;
         }
         ModCuitAFIP::consultaPadronContribuyentesAFIP(d);
         if (!d.fallo) return true;
         Notifica(d.mensaje);
         lblDetalle[0]->setText(QStringLiteral("..."));
         lblDetalle[3]->setText(QStringLiteral("..."));
         if (!d.mensaje.isEmpty()) ui::Operador::Actual().MsgBox(d.mensaje, ui::vbInformation, QStringLiteral("Atencion"));
         return sigue = false;
       },
       [&] {
         // This must run before CONTACTO is overwritten: the name typed there moves to FANTASIA
         // when that box is blank, and a FANTASIA already filled is kept.
         if (Texto(QStringLiteral("FANTASIA")).trimmed().isEmpty()) Pone(QStringLiteral("FANTASIA"), Texto(QStringLiteral("CONTACTO")));
         Pone(QStringLiteral("CONTACTO"), d.nombre);
         Pone(QStringLiteral("CALLE"), d.direccion);
         Pone(QStringLiteral("LOCALIDAD"), d.localidad);
         Pone(QStringLiteral("NUMERO_DOCUMENTO"), d.numero);
         // A blank condition, from either source, becomes "3".
         Pone(QStringLiteral("IVA"), d.condicionIva.trimmed().isEmpty() ? QStringLiteral("3") : d.condicionIva);
         Pone(QStringLiteral("DOCUMENTOTIPO"), voucher::cabecera::CargaTiposDocumento().trimmed());
         return true;
       },
       [&] {
         Pone(QStringLiteral("PROVINCIA"), CodProvincia(d.provincia));
         Pone(QStringLiteral("CPOSTAL"), d.codigoPostal.trimmed());
         return true;
       },
       [&] {
         // The last of the three checks decides whether Enter moves on.
         CampoValida(Campo(QStringLiteral("PROVINCIA")));
         CampoValida(Campo(QStringLiteral("IVA")));
         CampoValida(Campo(QStringLiteral("DOCUMENTOTIPO")));
         if (d.localidad.trimmed().isEmpty() && !d.codigoPostal.trimmed().isEmpty()) CampoValida(Campo(QStringLiteral("CPOSTAL")));
         Notifica(d.mensaje.isEmpty() ? QStringLiteral("...") : d.mensaje);
         return true;
       }});
  Q_UNUSED(sigue);
  Ocupado(false);
  // Ocupado(false) has just enabled the buttons and run Form_Activate. The habitual button stays
  // on only if it was on before the check and Form_Activate also left it on; the eventual button
  // simply returns to its saved state.
  CmdAceptar->setEnabled(habitualActivo && CmdAceptar->isEnabled());
  CmdEventual->setEnabled(eventualActivo);
}

}  // namespace customers
