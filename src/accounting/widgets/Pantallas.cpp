/*
 * Feeds two accounting windows with fixed demo data for the screens tool, and connects the same
 * two windows to the voucher save. Registering stores only lambdas, so a window is built when its
 * entry is run. On the save's side, RegistraServiciosContables passes MuestraAsientoNCPE as a
 * callback, which carries values between the save's struct and the window.
 */
#include "accounting/widgets/Pantallas.h"

#include <memory>

#include "accounting/ServiciosContables.h"
#include "accounting/widgets/FrmAsientoNDPRoNCPE.h"
#include "accounting/widgets/FrmConfirmaCCosto.h"
#include "platform/ui/Operador.h"
#include "session/ModGlobal.h"
#include "platform/ui/widgets/Pantallas.h"
#include "platform/vb/Currency.h"

namespace accounting {

void RegistraPantallas(ui::Pantallas& pantallas) {
  // The split of a demo sale on the account that asks for confirmation, as the save shows it.
  pantallas.Registrar({QStringLiteral("FrmConfirmaCCosto"),
                       QStringLiteral("La distribucion en centros de costo de una venta de la empresa de demostracion"), [] {
                         auto w = std::make_unique<FrmConfirmaCCosto>();
                         w->CargarCcostos(QStringLiteral("4.1.3401"), vb::Currency(12100), QString(), QString());
                         w->PoneTitulo(QStringLiteral("FC 0001-00003401 A"));
                         w->ObtenerRestoImporte();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The pending credit note of a return of 1000 at 21 % to the demo supplier, as the save opens it.
  pantallas.Registrar({QStringLiteral("FrmAsientoNDPRoNCPE"),
                       QStringLiteral("El asiento de una devolucion al proveedor de demostracion"), [] {
                         auto w = std::make_unique<FrmAsientoNDPRoNCPE>();
                         w->TasaIVA = QStringLiteral("21");
                         w->FechaFac = QStringLiteral("15/06/2026");
                         // The quotes and the padding are part of the value itself.
                         w->UnegFac = QStringLiteral("'   1'");
                         // By the argument order seen in MuestraAsientoNCPE, these are a false
                         // NDPR, 1000 as ImporteFCC and a zero ImporteOC.
                         w->GenerarNDPRoNCPE(false, vb::Currency(1000), vb::Currency(), QStringLiteral("3801"),
                                             QStringLiteral("Por Devolucion Remito: 0001 00003801R PROVEEDORA DEVOLUCIONES S.A."));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

void MuestraAsientoNCPE(voucher::AsientoNDPRoNCPE& datos) {
  FrmAsientoNDPRoNCPE w;
  w.TasaIVA = QString::number(datos.TasaIVA);
  w.FechaFac = datos.FechaFac;
  w.UnegFac = datos.UnegFac;
  w.GenerarNDPRoNCPE(datos.NDPR, datos.ImporteFCC, datos.ImporteOC, datos.Proveedor, datos.Concepto);
  w.Tc_O = datos.Tc_O;
  w.Cpte_O = datos.Cpte_O;
  // This has to follow the inputs above and precede the reads below, which take what the window
  // holds once it is closed, whichever way that was.
  ui::Operador::Actual().ShowModal(&w, QStringLiteral("FrmAsientoNDPRoNCPE"));
  datos.SqlTemp = w.SqlTemp;
  datos.Suc = w.Suc;
  datos.Nro = w.Nro;
  datos.Letra = w.Letra;
}

void RegistraServiciosContables() {
  // A function static outlives this call, so the pointer handed to Instalar stays valid
  // afterwards; a second call installs the same object again.
  static ServiciosContables servicios(FabricaFrmConfirmaCCosto(), MuestraAsientoNCPE);
  voucher::ServiciosAsientos::Instalar(&servicios);
}

}  // namespace accounting
