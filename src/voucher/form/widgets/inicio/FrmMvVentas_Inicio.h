#pragma once
// What the start-up files of FrmMvVentas share: the configuration reads of the snapshot, the
// main database object, the header field by DataField, the program's end at once.
#include <QLineEdit>
#include <QString>

#include "data/DB_Dll.h"
#include "platform/util/widgets/Controles.h"
#include "session/Configuracion.h"
#include "voucher/engine/Acceso.h"

namespace voucher::inicio {

// The header field of a DataField (VB error 340 when none bears it).
template <class Ventana>
QLineEdit* Campo(const Ventana& ventana, const QString& dataField) {
  ventana.IndiceEncabezado(dataField);  // raises when no field bears it
  return ventana.CampoEncabezado(dataField);
}

// "End the program at once": the session ends (exit time recorded, connections closed) and the
// termination hook ends the process.
void TerminaPrograma(int codigo);

// Exit code of a start-up that the configuration refused (missing column, electronic invoicing
// not configured).
inline constexpr int kFinConfiguracion = 7;

}  // namespace voucher::inicio
