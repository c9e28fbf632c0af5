#include "dialogs/widgets/Servicios.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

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

void RegistraPantallas(ui::Pantallas& pantallas) {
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
