#pragma once
// The program started on the demo company of a test database as a user starts it: the parameter
// string of the counter user MOSTRADOR at cash box 1, the session, the voucher window loaded,
// shown and active. The program's services are registered first (app::RegistraServicios, and
// the fakes a case puts over them).
#include <QApplication>
#include <memory>

#include "app/lib/App.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace qxtest {

// nullptr when the start-up ended the program.
inline std::unique_ptr<voucher::FrmMvVentas> IniciaProgramaDemo(const BaseTemporal& base) {
  ModGlobal::ParametrosPrograma p;
  p.texto = QStringLiteral("@server=") + base.servidor() + QStringLiteral("; @dbname=") + base.base() +
            QStringLiteral("; @usuario=MOSTRADOR; @Password=") + kClaveMostrador + QStringLiteral("; @Caja=1;");
  p.origen = session::OrigenParametros::Entorno;
  std::unique_ptr<voucher::FrmMvVentas> w = app::IniciaPrograma(p);
  if (!w) return w;
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  return w;
}

// The window closed and the session reset, before the database goes.
inline void CierraProgramaDemo(std::unique_ptr<voucher::FrmMvVentas>& w) {
  if (w) {
    w->hide();
    w.reset();
  }
  ModGlobal::Estado().Reset();
}

}  // namespace qxtest
