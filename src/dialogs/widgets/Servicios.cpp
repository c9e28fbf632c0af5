#include "dialogs/widgets/Servicios.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "dialogs/widgets/FrmDatosAdicTareas.h"
#include "dialogs/widgets/FrmDatosReparto.h"
#include "dialogs/widgets/FrmDetalleSaldoAnterior.h"
#include "dialogs/widgets/FrmMenus.h"
#include "dialogs/widgets/frmClaveAutorizacion.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/Pantallas.h"

namespace dialogs {

namespace {

using Col = frmClaveAutorizacion::Columna;

void Llena(frmClaveAutorizacion& d, const std::vector<voucher::FilaAutorizacion>& filas) {
  for (const voucher::FilaAutorizacion& f : filas)
    d.AgregaLinea({f.Autorizado, f.FechaHora, f.Motivo, f.Mensaje, f.TC, f.IdComprobante, f.Articulo, f.Descripcion,
                   f.Responsable, f.FechaHoraRespuesta});
}

}  // namespace

bool AutorizacionDialogo::FrmClaveAutorizacion(const QString& TC, const QString& IdComprobante,
                                               std::vector<voucher::FilaAutorizacion>& Filas) {
  frmClaveAutorizacion d;
  Llena(d, Filas);
  d.TC = TC;
  d.idcomprobante = IdComprobante;
  ui::Operador::Actual().ShowModal(&d, QStringLiteral("frmClaveAutorizacion"));
  for (size_t i = 0; i < Filas.size() && static_cast<int>(i) < d.Lvw->CantidadFilas(); ++i) {
    const int fila = static_cast<int>(i) + 1;
    Filas[i].Autorizado = d.Lvw->Celda(fila, Col::kAutorizado);
    Filas[i].Responsable = d.Lvw->Celda(fila, Col::kResponsable);
  }
  return d.OK;
}

RepartoDialogo::RepartoDialogo() = default;
RepartoDialogo::~RepartoDialogo() = default;

FrmDatosReparto& RepartoDialogo::Dialogo() {
  if (!dialogo_) dialogo_ = std::make_unique<FrmDatosReparto>();
  return *dialogo_;
}

voucher::CajasReparto RepartoDialogo::Cajas() {
  voucher::CajasReparto cajas;
  if (!dialogo_) return cajas;
  for (size_t i = 0; i < cajas.size(); ++i) cajas[i] = dialogo_->TXTFIELDS[i]->text();
  return cajas;
}

bool RepartoDialogo::Mostrar(voucher::CajasReparto& cajas) {
  FrmDatosReparto& d = Dialogo();
  for (size_t i = 0; i < cajas.size(); ++i) d.TXTFIELDS[i]->setText(cajas[i]);
  if (d.isVisible()) d.hide();  // shown by the menu: now the save's modal showing
  d.TXTFIELDS[0]->setFocus();
  ui::Operador::Actual().ShowModal(&d, QStringLiteral("FrmDatosReparto"));
  if (d.isVisible()) d.hide();
  if (!d.Aceptar) return false;
  for (size_t i = 0; i < cajas.size(); ++i) cajas[i] = d.TXTFIELDS[i]->text();
  return true;
}

void RepartoDialogo::Descarga() { dialogo_.reset(); }

void RepartoDialogo::MuestraSinEsperar() {
  FrmDatosReparto& d = Dialogo();
  d.show();
  d.raise();
  d.activateWindow();
  d.TXTFIELDS[0]->setFocus();
}

SaldoAnteriorDialogo::SaldoAnteriorDialogo() = default;
SaldoAnteriorDialogo::~SaldoAnteriorDialogo() = default;

FrmMenus& SaldoAnteriorDialogo::Menus() {
  if (!menus_) menus_ = std::make_unique<FrmMenus>();
  return *menus_;
}

void SaldoAnteriorDialogo::Descarga() { menus_.reset(); }

void SaldoAnteriorDialogo::FrmDetalleSaldoAnterior(const QString& cuenta) {
  // A new window for each opening: new lists, zero totals, the design captions.
  dialogs::FrmDetalleSaldoAnterior d;
  d.pCuenta = cuenta;
  d.Menus = &Menus();
  ui::Operador::Actual().ShowModal(&d, QStringLiteral("FrmDetalleSaldoAnterior"));
}

void TareasDialogo::FrmDatosAdicTareas(voucher::DatosAdicTarea& datos) {
  dialogs::FrmDatosAdicTareas d;
  d.CodigoTarea = datos.CodigoTarea;
  d.Descripcion = datos.Descripcion;
  d.DatosAdicionales = datos.DatosAdicionales;
  d.FechaEstInicio = datos.FechaEstInicio;
  d.FechaEstFin = datos.FechaEstFin;
  d.IdTecnico = datos.IdTecnico;
  d.FechaInicioComprobante = datos.FechaInicioComprobante;
  d.Form_Load();
  ui::Operador::Actual().ShowModal(&d, QStringLiteral("FrmDatosAdicTareas"));
  datos.DatosAdicionales = d.DatosAdicionales;
  datos.FechaEstInicio = d.FechaEstInicio;
  datos.FechaEstFin = d.FechaEstFin;
  datos.IdTecnico = d.IdTecnico;
}

void RegistraPantallas(ui::Pantallas& pantallas) {
  // The extra data of the demo's installation task: a technician, the dates and formatted notes.
  pantallas.Registrar({QStringLiteral("FrmDatosAdicTareas"),
                       QStringLiteral("Los datos adicionales de una tarea: tecnico, fechas y notas con formato"), [] {
                         auto w = std::make_unique<dialogs::FrmDatosAdicTareas>();
                         w->CodigoTarea = QStringLiteral("4050");
                         w->Descripcion = QStringLiteral("SERVICE DE EQUIPO EN DOMICILIO");
                         w->FechaEstInicio = QStringLiteral("16/06/2026");
                         w->FechaEstFin = QStringLiteral("18/06/2026");
                         w->IdTecnico = QStringLiteral("1");
                         w->DatosAdicionales = QStringLiteral(
                             "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\pard{\\b Revisar antes de salir:}\\par"
                             "\\pard{\\*\\pn\\pnlvlblt}{\\pntext\\'b7\\tab}Llevar la escalera\\par"
                             "\\pard{\\*\\pn\\pnlvlblt}{\\pntext\\'b7\\tab}Confirmar el horario con el {\\i cliente}\\par"
                             "\\pard\\qc{\\ul Garant\\'eda de 90 d\\'edas}}");
                         w->Form_Load();
                         w->LblResponsable->setText(QStringLiteral("JUAN PEREZ"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The balance detail of the demo's customer 3851: three debts (one in dollars, drawn in red)
  // and two credits.
  pantallas.Registrar({QStringLiteral("FrmDetalleSaldoAnterior"),
                       QStringLiteral("Los comprobantes impagos y los creditos pendientes de un cliente"), [] {
                         auto w = std::make_unique<FrmDetalleSaldoAnterior>();
                         auto* menus = new FrmMenus(w.get());
                         menus->hide();
                         w->Menus = menus;
                         w->pCuenta = QStringLiteral("3851");
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The delivery data of an invoice, as the operator leaves them before accepting.
  pantallas.Registrar({QStringLiteral("FrmDatosReparto"), QStringLiteral("Los datos de entrega y la zona de un comprobante"),
                       [] {
                         auto w = std::make_unique<FrmDatosReparto>();
                         w->TXTFIELDS[0]->setText(QStringLiteral("16/06/2026"));
                         w->TXTFIELDS[1]->setText(QStringLiteral("Av. San Martin 3421, Rosario"));
                         w->TXTFIELDS[2]->setText(QStringLiteral("AB 342 CD"));
                         w->TXTFIELDS[3]->setText(QStringLiteral("1"));
                         w->LblChofer->setText(QStringLiteral("PEREZ JUAN CARLOS"));
                         w->TXTFIELDS[4]->setText(QStringLiteral("NORTE"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // Two rules broken by an invoice: the customer's credit and a line's markup.
  pantallas.Registrar({QStringLiteral("frmClaveAutorizacion"),
                       QStringLiteral("La autorizacion de un supervisor para las politicas de negocio de una factura"), [] {
                         auto w = std::make_unique<frmClaveAutorizacion>();
                         Llena(*w, {{QStringLiteral("A1"), QStringLiteral("NO"), QStringLiteral("15/06/2026 10:30:00"),
                                     QStringLiteral("02"), QStringLiteral("CREDITO EXCEDIDO"), QStringLiteral("FC"),
                                     QStringLiteral("000100003421A"), {}, {}, {}, {}},
                                    {QStringLiteral("A2"), QStringLiteral("NO"), QStringLiteral("15/06/2026 10:30:00"),
                                     QStringLiteral("01"), QStringLiteral("MARKUP INFERIOR AL BASE"), QStringLiteral("FC"),
                                     QStringLiteral("000100003421A"), QStringLiteral("12345"),
                                     QStringLiteral("QUESO CREMOSO POR KG"), {}, {}}});
                         w->lblPIN->setText(QStringLiteral("PIN: 4821-1357"));
                         w->txtFields[0]->setText(QStringLiteral("3421"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace dialogs
