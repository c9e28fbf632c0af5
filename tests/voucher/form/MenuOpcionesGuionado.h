#pragma once
// The lookup library's option menu (the list window Lib_FrmCons3 that MenuOpciones shows) answered
// as the operator answers it: every showing is recorded as "title: option|option|...", and the
// row whose text is `opcion` is picked and accepted; with no such row the window is closed
// without a choice.
#include <gtest/gtest.h>

#include <QStringList>

#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/ui/widgets/ListView.h"

namespace qxtest {

struct MenuOpcionesGuionado {
  QString opcion;
  QStringList menus;

  void Guion(ui::OperadorGuionado& operador) {
    operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [this](QObject* ventana) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(ventana);
      if (!d) {
        ADD_FAILURE() << "the option menu is not the lookup library's list window";
        return 0;
      }
      QStringList filas;
      for (int i = 1; i <= d->ListView1->CantidadFilas(); ++i) filas << d->ListView1->Texto(i);
      menus << d->windowTitle() + QStringLiteral(": ") + filas.join(QLatin1Char('|'));
      const int fila = filas.indexOf(opcion) + 1;
      if (fila > 0) {
        d->ListView1->Seleccionar(fila);
        d->CmdAceptar_Click();
      } else {
        d->CmdCancelar_Click();
      }
      return 0;
    });
  }
};

}  // namespace qxtest
