#pragma once
// Start of the program: application object, the session's start-up (from the parameter string,
// else through the connection dialog), the main window, and the end of the session when the main
// window closes or the process is asked to terminate.
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <memory>

#include "session/Parametros.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace app {

// Qt's own texts in Spanish (file dialogs, context menus, standard buttons): installs on the
// application the translator of "qtbase_es.qm" found in `carpeta` (Qt's translations folder by
// default), owned by `dueno`. nullptr, and nothing installed, when the file is not there.
QTranslator* CargaTraduccionesQt(QObject* dueno,
                                 const QString& carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

// The windows the session's routines show, registered with the data layer (connection dialog,
// reconnect window).
void RegistraVentanas();

// The start-up in this process: the installation's settings (their secret variables then leave
// the environment), the parameters, VerificaConexion, then the main window, the sales voucher
// window, loaded and shown. Closing it ends the session once (exit time, open transaction undone,
// connections closed). A password on
// the command line is refused on standard error and ends the program at once
// (ModGlobal::kFinClaveEnLinea), before any window. nullptr when the start-up ended the program
// (only a termination hook that returns lets it come back), and also under the stand-alone
// renumbering program's name, whose main window is then the renumbering window (shown).
std::unique_ptr<voucher::FrmMvVentas> IniciaPrograma(const ModGlobal::ParametrosPrograma& parametros);

// Runs the program; returns its exit code.
int Run(int argc, char** argv);

}  // namespace app
