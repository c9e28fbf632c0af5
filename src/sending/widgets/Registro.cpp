#include "sending/widgets/Registro.h"

#include <QDir>
#include <QLineEdit>

#include "articles/widgets/Rt_ImgThumbs.h"
#include "platform/ui/widgets/Pantallas.h"
#include "sending/Publicacion.h"
#include "sending/ServiciosEnvioCorreo.h"
#include "sending/eMailAux.h"
#include "sending/widgets/FrmEnviar.h"

namespace sending {

namespace {

// The program's sending services, made once; each registration starts them afresh (no mode,
// no fields), as a new process would.
ServiciosEnvioCorreo& DelPrograma() {
  static ServiciosEnvioCorreo servicios;
  return servicios;
}

// The report printer holds its sender by a shared pointer; the program's one serves.
struct CorreoDelPrograma : printing::CorreoInformes {
  void EnviaInforme(const QString& archivoPdf, const QString& titulo) override {
    DelPrograma().EnviaInforme(archivoPdf, titulo);
  }
};

}  // namespace

void RegistraServiciosEnvio() {
  ServiciosEnvioCorreo& s = DelPrograma();
  s.FijaAsunto(QString());
  s.FijaMensaje(QString());
  s.FijaChkAutomatico(false);
  s.FijaMostrarAntes(false);
  s.FijaEstadoEnvioAutomatico(0);
  s.creaVista = &CreaFrmEnviar;
  s.preparaEstado = nullptr;
  voucher::ServiciosEnvio::Instalar(&s);
}

std::shared_ptr<printing::CorreoInformes> CorreoDeInformes() { return std::make_shared<CorreoDelPrograma>(); }

void RegistraPantallas(ui::Pantallas& pantallas) {
  // An invoice of the demo company's customer, ready for review before it is sent.
  pantallas.Registrar({QStringLiteral("FrmEnviar"),
                       QStringLiteral("El envio por correo de una factura, para revisar antes de enviar"), [] {
                         auto w = std::make_unique<FrmEnviar>();
                         EnvioCorreo& e = w->Estado();
                         e.MostrarAntes = true;
                         e.Form_Load();
                         e.TC = QStringLiteral("FC");
                         e.idcomprobante = QStringLiteral("000100000002A");
                         e.Cuenta = QStringLiteral("2102");
                         e.TXTFIELDS[1] = ModGlobal::MailsContactoCpte(e.TC, e.Cuenta);
                         e.TXTFIELDS[2] = QStringLiteral("Factura (FC 000100000002A) PANADERIA LA ESPIGA S.R.L.");
                         e.TXTFIELDS[3] = QStringLiteral("Le enviamos adjunta su factura.\r\n\r\nEMPRESA DE DEMOSTRACION S.A.");
                         e.txtAttach = eMailAux::CarpetaTemporal() + QStringLiteral("2102_FC1.PDF");
                         e.VerificarContacto();
                         w->Refresca();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The same customer's budget in the messaging layout, with a picture chosen for the message.
  pantallas.Registrar({QStringLiteral("FrmEnviarWhatsapp"),
                       QStringLiteral("El envio por Whatsapp de un presupuesto, con una imagen para adjuntar"), [] {
                         auto w = std::make_unique<FrmEnviar>();
                         EnvioCorreo& e = w->Estado();
                         e.Form_Load();
                         e.TC = QStringLiteral("PR");
                         e.Cuenta = QStringLiteral("2102");
                         e.TXTFIELDS[2] = QStringLiteral("Presupuesto (PR 000100000007X) PANADERIA LA ESPIGA S.R.L.");
                         e.TXTFIELDS[3] = QStringLiteral("Le enviamos el presupuesto solicitado.\r\n\r\nEMPRESA DE DEMOSTRACION S.A.");
                         e.txtParaWhatsapp = QStringLiteral("341-555-0303");
                         w->Refresca();
                         PublicacionWeb().optMetodoEnvio_Click(e, 1);
                         const QString foto = Rt_ImgThumbs::RutaAbsolutaImagen(QStringLiteral("Imagenes\\ImagenesWeb\\3651.png"));
                         w->RutaImagen->setText(foto);
                         w->AsignarFoto(foto);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace sending
