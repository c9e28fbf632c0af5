#pragma once
// The printers of the workstation and the match of a configured printer name against them.
#include <QList>
#include <QString>

#include "platform/util/Estado.h"

namespace printing {

// The installed printers in the platform's order: the list fixed on the report printer
// (util::ImpresorReportes::FijaImpresoras) when there is one, else the platform's printers as
// the registered renderer lists them (none without one).
QList<util::ImpresoraInstalada> ImpresorasInstaladas();

}  // namespace printing

namespace ModGlobal {

// The name without a remote-desktop redirection suffix: the text from its last "(" is dropped
// when it holds "redir" (any letter case); the result is trimmed of blanks.
QString QuitaRedireccionImpresora(const QString& nombre);

// Whether a printer matching `nombre` is installed: the same name (trimmed, letter case
// ignored), which leaves `instalada` = nombre and `puerto` as passed; or the same name once the
// redirection suffix is dropped on both sides, which gives the installed printer's trimmed name
// and port. A blank name asks whether any printer is installed.
bool BuscaImpresora(const QString& nombre, QString& instalada, QString& puerto);

}  // namespace ModGlobal
