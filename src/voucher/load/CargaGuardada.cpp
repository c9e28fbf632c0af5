// A saved load laid over the voucher being entered: the operator confirms, then picks one of the
// loads the autosave archived (".asv" in the workstation's private temporary folder, this
// database's and program's first); the window lays the archive's header fields and article lines
// over the voucher. Nothing is validated or totalled here: the restored lines are edited and
// saved like typed ones.
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void MotorCarga::CargaGuardada() {
  if (preguntas_.Pregunta(QStringLiteral("Este proceso va a tomar una carga guardada previamente \r\n"
                                         "y la va a aplicar sobre el comprobante actual.\r\n\r\nDesea continuar?"),
                          ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2,
                          QStringLiteral("Recuperar carga guardada")) != ui::vbYes)
    return;
  try {
    ServiciosAutoguardado& cargas = ServiciosAutoguardado::Actual();
    // The database's name as the archives' names carry it: blanks, and the separators of an
    // embedded database's path, as "_".
    QString base = ModGlobal::Estado().DbDllPrincipal().gDBName.trimmed();
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('/'), QLatin1Char('\\')}) base.replace(c, QLatin1Char('_'));
    const QString programa = ModGlobal::NombreEjecutable();
    const QString carpeta = cargas.CarpetaTemporal();
    const QString ruta = preguntas_.ArchivoAAbrirEn(
        carpeta,
        QStringLiteral("Cargas de este sistema (") + programa + QStringLiteral(")|*") + base + QStringLiteral("_") + programa +
            QStringLiteral("*.asv|Todas las cargas (*.asv)|*.asv|Todos los archivos (*.*)|*.*"),
        QStringLiteral("Seleccionar carga guardada"));
    if (ruta.isEmpty()) return;  // the operator cancelled the dialog
    preguntas_.RestauraCargaGuardada(ruta);
  } catch (const std::exception& e) {
    preguntas_.Pregunta(QStringLiteral("No se pudo seleccionar la carga guardada.\r\nDetalle: ") +
                            data::ErrorCapturado::De(e).descripcion,
                        ui::vbExclamation, QStringLiteral("Recuperar carga"));
  }
}

}  // namespace voucher
