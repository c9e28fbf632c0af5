// FrmMvVentas: the restock mode of an order, which follows the account at every validation of
// it: an order for the distribution centre's account may be loaded as a restock, and keeps its
// billing date and customer for the next one.
#include <QLineEdit>

#include "platform/ui/Toolbar.h"
#include "platform/vb/Strings.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::HabilitaReposicion() {
  if (FNTC().compare(QLatin1String("NP"), Qt::CaseInsensitive) != 0) return;
  ui::Button& reposicion = TBPedidos->Buttons(QStringLiteral("Reposicion"));
  const QString centro = vb::Trim(Comprobante.CuentaCtroDist);
  // Without a distribution centre configured no account is its: a blank account does not turn
  // the mode on.
  if (!centro.isEmpty() && vb::Trim(TXTFIELDS[0]->text()).compare(centro, Qt::CaseInsensitive) == 0) {
    reposicion.SetEnabled(true);
    TbarImp->Buttons(2).SetValue(ui::tbrPressed);
    TbarImp->Buttons(3).SetValue(ui::tbrPressed);
  } else {
    reposicion.SetEnabled(false);
  }
}

}  // namespace voucher
