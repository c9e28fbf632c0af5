// A saved load laid over the voucher on screen: the operator picks one of the loads the autosave
// archived (".asv" in the workstation's private temporary folder); the autosave's reader replaces
// the header fields and the article grid with its contents. Nothing is validated or totalled
// here: the restored lines are edited and saved like typed ones.
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/Operador.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::MnuImportar_Click() { importar(); }

void FrmMvVentas::MnuImportar2_Click() {
  ui::Operador& op = ui::Operador::Actual();
  if (op.MsgBox(QStringLiteral("Este proceso va a tomar una carga guardada previamente \r\n"
                               "y la va a aplicar sobre el comprobante actual.\r\n\r\nDesea continuar?"),
                ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QStringLiteral("Recuperar carga guardada")) != ui::vbYes)
    return;
  try {
    ServiciosAutoguardado& cargas = ServiciosAutoguardado::Actual();
    // The database's name as the archives' names carry it: blanks, and the separators of an
    // embedded database's path, as "_".
    QString base = ModGlobal::Estado().DbDllPrincipal().gDBName.trimmed();
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('/'), QLatin1Char('\\')}) base.replace(c, QLatin1Char('_'));
    const QString programa = ModGlobal::NombreEjecutable();
    DialogoArchivo.InitDir = cargas.CarpetaTemporal();
    DialogoArchivo.Filter = QStringLiteral("Cargas de este sistema (") + programa + QStringLiteral(")|*") + base +
                            QStringLiteral("_") + programa +
                            QStringLiteral("*.asv|Todas las cargas (*.asv)|*.asv|Todos los archivos (*.*)|*.*");
    DialogoArchivo.FilterIndex = 1;
    DialogoArchivo.DialogTitle = QStringLiteral("Seleccionar carga guardada");
    DialogoArchivo.FileName.clear();
    const QString ruta = op.ShowOpen(DialogoArchivo);
    if (ruta.isEmpty()) return;  // the operator cancelled the dialog
    cargas.RestauraAutosave(*this, *MSFlexGrid2, ruta);
  } catch (const std::exception& e) {
    op.MsgBox(QStringLiteral("No se pudo seleccionar la carga guardada.\r\nDetalle: ") + data::ErrorCapturado::De(e).descripcion,
              ui::vbExclamation, QStringLiteral("Recuperar carga"));
  }
}

}  // namespace voucher
