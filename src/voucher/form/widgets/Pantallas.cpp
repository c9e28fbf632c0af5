#include "voucher/form/widgets/Pantallas.h"

#include "platform/ui/widgets/Pantallas.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/SSTab.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/frmStatusPeticionRentas.h"
#include "voucher/form/widgets/frmToolTip.h"

namespace voucher {

void RegistraPantallas(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("FrmMvVentas"), QStringLiteral("La ventana de carga de comprobantes de ventas"), [] {
                         auto w = std::make_unique<FrmMvVentas>();
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The article grid with the brand panel open: an article of the demo brand added through the
  // panel, its information under the grid and its picture over the company name.
  pantallas.Registrar({QStringLiteral("FrmMvVentas_Marca"),
                       QStringLiteral("La carga de articulos por marca y codigo de proveedor, con la imagen del articulo"),
                       [] {
                         auto w = std::make_unique<FrmMvVentas>();
                         w->Form_Load();
                         w->TXTFIELDS[0]->setText(QStringLiteral("2101"));
                         w->CampoValida(w->TXTFIELDS[0]);
                         w->SSTab1->setCurrentIndex(1);
                         w->ChkMarca->setChecked(true);
                         w->TxtMarca_Nombre->setText(QStringLiteral("MOLINOS DEL SUR"));
                         w->TxtMarca_CodArtProv->setText(QStringLiteral("MS-01"));
                         w->TxtMarca_Cantidad->setText(QStringLiteral("3"));
                         w->AccionMarca();
                         w->MSFlexGrid2->SetRow(1);
                         w->MuestraMarca();
                         w->MostrarMarcaCodArtProv(w->MSFlexGrid2->TextMatrix(1, 0));
                         // The picture is fitted once the window has its size.
                         FrmMvVentas* v = w.get();
                         QTimer::singleShot(0, v, [v] {
                           v->Inicio.UltimoArticuloImagen.clear();
                           v->MostrarImagen(v->MSFlexGrid2->TextMatrix(1, 0));
                         });
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("frmStatusPeticionRentas"),
                       QStringLiteral("La espera de la alicuota de IIBB del servicio de Rentas"), [] {
                         auto w = std::make_unique<frmStatusPeticionRentas>();
                         w->lblMensaje->setText(QStringLiteral("Solicitando Alicuota de IIBB"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The borderless tip is a strip of one line: it is shown on a piece of the window's ground.
  pantallas.Registrar({QStringLiteral("frmToolTip"), QStringLiteral("El aviso breve sin borde (se cierra a los 5 segundos)"), [] {
                         auto marco = std::make_unique<QWidget>();
                         marco->setObjectName(QStringLiteral("frmToolTipMarco"));
                         marco->setWindowTitle(QStringLiteral("Alertas del cliente"));
                         marco->resize(260, 64);
                         auto* tip = new frmToolTip(marco.get());
                         tip->setWindowFlags(Qt::Widget);
                         tip->lblTip->setText(QStringLiteral("Pagar solo con transferencia"));
                         tip->move(12, 22);
                         tip->show();
                         tip->Timer1->stop();  // the picture keeps it
                         return marco;
                       }});
}

}  // namespace voucher
