#pragma once
// The routines of saved control values and parameter files on the program's Qt windows (see
// ControlesQt.h for how a window's widgets are seen as controls). A null window is passed over.
//
//   void FrmSalidaCaja::Form_Unload(bool& cancel) { ModGlobal::GuardaUltimosValoresDB(this); ... }
#include <QString>
#include <QWidget>

namespace ModGlobal {

void GuardaUltimosValoresDB(QWidget* Ventana, const QString& OtrosParametros = QString(),
                            const QString& OnlyObjectName = QString(), bool GuardaListas = false);
void RecuperaUltimosValoresDB(QWidget* Ventana, const QString& OtrosParametros = QString(),
                              const QString& OnlyObjectName = QString());

void GuardaParametrosForm(QWidget* Ventana, const QString& Sufijo = QString());
void RecuperaParametrosForm(QWidget* Ventana, const QString& Sufijo = QString(), const QString& Control = QString());

}  // namespace ModGlobal
