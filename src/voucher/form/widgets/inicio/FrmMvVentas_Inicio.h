#pragma once
// What the start-up files of FrmMvVentas share: the configuration reads of the snapshot, the
// main database object, the header field by DataField, the program's end at once.
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "data/DB_Dll.h"
#include "platform/util/widgets/Controles.h"
#include "session/Configuracion.h"
#include "voucher/engine/Acceso.h"

namespace voucher::inicio {

// The header field of a DataField (VB error 340 when none bears it).
template <class Ventana>
QLineEdit* Campo(const Ventana& ventana, const QString& dataField) {
  return ventana.TXTFIELDS[static_cast<size_t>(ventana.IndiceEncabezado(dataField))];
}

// While the window's whole voucher changes at once (the next voucher's preparation), the window
// paints nothing: the events that arrive meanwhile (the reads let them run) still run, and the
// changes show together in one paint once the scope ends. A window whose painting is already
// held is left as it is.
class SinRepintar {
 public:
  explicit SinRepintar(QWidget* ventana) : ventana_(ventana && ventana->updatesEnabled() ? ventana : nullptr) {
    if (ventana_) ventana_->setUpdatesEnabled(false);
  }
  ~SinRepintar() {
    if (ventana_) ventana_->setUpdatesEnabled(true);
  }
  SinRepintar(const SinRepintar&) = delete;
  SinRepintar& operator=(const SinRepintar&) = delete;

 private:
  QPointer<QWidget> ventana_;
};

// "End the program at once": the session ends (exit time recorded, connections closed) and the
// termination hook ends the process.
void TerminaPrograma(int codigo);

// Exit code of a start-up that the configuration refused (missing column, electronic invoicing
// not configured).
inline constexpr int kFinConfiguracion = 7;

}  // namespace voucher::inicio
