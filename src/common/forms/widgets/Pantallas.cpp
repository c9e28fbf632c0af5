#include "common/forms/widgets/Pantallas.h"

#include "common/forms/widgets/Cartel.h"
#include "common/forms/widgets/MsgBoxTemporal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/Pantallas.h"

namespace forms {

void RegistraPantallas(ui::Pantallas& p) {
  p.Registrar({QStringLiteral("FrmMsgBox"), QStringLiteral("El aviso que se cierra solo"), [] {
                 auto caja = std::make_unique<FrmMsgBox>();
                 caja->Titulo = QStringLiteral("ATENCION");
                 caja->mensaje = QStringLiteral("Pedido enviado a servidor central.");
                 caja->MuestraImagen(FrmMsgBox::ImagenDeEstilo(ui::vbInformation));
                 caja->show();
                 return std::unique_ptr<QWidget>(std::move(caja));
               }});
  p.Registrar({QStringLiteral("FrmInputContrasenia"), QStringLiteral("La clave de autorizacion"), [] {
                 return std::unique_ptr<QWidget>(std::make_unique<FrmInputContrasenia>());
               }});
  p.Registrar({QStringLiteral("Lbf_CtrlDisplay"), QStringLiteral("El aviso de proceso en curso"), [] {
                 auto v = std::make_unique<Lbf_CtrlDisplay>();
                 v->setWindowOpacity(1.0);
                 v->LblCtrol[0]->setText(QStringLiteral("Generando movimientos de stock"));
                 v->LblCtrol[1]->setText(QStringLiteral("Comprobante FC A 0001-00001234"));
                 v->LblCtrol[2]->setText(QStringLiteral("Linea 3 de 12"));
                 v->Image1->setPixmap(Lbf_CtrlDisplay::Fotograma(4));
                 return std::unique_ptr<QWidget>(std::move(v));
               }});
}

}  // namespace forms
