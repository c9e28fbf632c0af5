#include "common/forms/widgets/UltimosValoresQt.h"

#include <exception>

#include "common/forms/ParametrosForm.h"
#include "common/forms/UltimosValores.h"
#include "common/forms/widgets/ControlesQt.h"

namespace ModGlobal {

void GuardaUltimosValoresDB(QWidget* Ventana, const QString& OtrosParametros, const QString& OnlyObjectName,
                            bool GuardaListas) {
  if (Ventana == nullptr) return;
  forms::VentanaQt ventana(Ventana);
  GuardaUltimosValoresDB(ventana, OtrosParametros, OnlyObjectName, GuardaListas);
}

void RecuperaUltimosValoresDB(QWidget* Ventana, const QString& OtrosParametros, const QString& OnlyObjectName) {
  if (Ventana == nullptr) return;
  forms::VentanaQt ventana(Ventana);
  RecuperaUltimosValoresDB(ventana, OtrosParametros, OnlyObjectName);
}

void GuardaParametrosForm(QWidget* Ventana, const QString& Sufijo) {
  if (Ventana == nullptr) return;
  forms::VentanaQt ventana(Ventana);
  GuardaParametrosForm(ventana, Sufijo);
}

void RecuperaParametrosForm(QWidget* Ventana, const QString& Sufijo, const QString& Control) {
  if (Ventana == nullptr) return;
  forms::VentanaQt ventana(Ventana);
  RecuperaParametrosForm(ventana, Sufijo, Control);
}

}  // namespace ModGlobal
