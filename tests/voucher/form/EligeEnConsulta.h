#pragma once
// The operator's choice of a pending voucher in the program's own voucher query window: `abre`
// opens the window from the voucher window (a key, a menu entry); the operator walks down to the
// voucher `clave` with the arrows and takes it with Space and Enter. The voucher window is
// active again afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"
#include "support/Puesto.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"
#include "voucher/form/widgets/FrmTareasOT.h"

namespace qxtest {

// The query window `v`, shown and active: the operator walks down to the voucher `clave` and
// takes it with Space and Enter, or leaves with Esc (Cancelar) when it is not listed. Whether it
// was listed; the window's result in `resultado`.
inline bool TomaDeLaConsulta(QObject* v, const QString& clave, int& resultado) {
  auto* d = qobject_cast<voucher::FrmConsComprobantes*>(v);
  EXPECT_NE(d, nullptr);
  resultado = 0;
  if (!d) return false;
  d->show();
  QApplication::setActiveWindow(d);
  d->ListView1->setFocus();
  QApplication::processEvents();
  int fila = 0;
  for (int i = 1; i <= d->ListView1->CantidadFilas(); ++i) {
    if (d->ListView1->Celda(i, 2).trimmed() == clave) fila = i;
  }
  if (fila == 0) {
    Pulsa(Qt::Key_Escape);
    resultado = d->result();
    return false;
  }
  for (int i = 1; i < fila; ++i) Pulsa(Qt::Key_Down);
  Pulsa(Qt::Key_Space, QStringLiteral(" "));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  resultado = d->result();
  return true;
}

// The same when the voucher may be missing from the list: then the operator leaves the window
// with Esc. Whether it was listed.
inline bool EligeSiListado(Puesto& puesto, QWidget& ventana, const std::function<void()>& abre, const QString& clave) {
  bool listado = false;
  puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&](QObject* v) {
    int resultado = 0;
    listado = TomaDeLaConsulta(v, clave, resultado);
    return resultado;
  });
  QApplication::setActiveWindow(&ventana);
  QApplication::processEvents();
  abre();
  QApplication::setActiveWindow(&ventana);
  QApplication::processEvents();
  return listado;
}

inline void EligeEnConsulta(Puesto& puesto, QWidget& ventana, const std::function<void()>& abre, const QString& clave) {
  EXPECT_TRUE(EligeSiListado(puesto, ventana, abre, clave)) << "the voucher is listed";
}

// The lookup library's tick list (the consolidated choice of sources) answered by ticking the
// rows of `claves` and accepting; the keys it listed go to `listados`.
inline void TildaEnLista(Puesto& puesto, const QStringList& claves, QStringList& listados) {
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [claves, &listados](QObject* v) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
    if (!d) {
      ADD_FAILURE() << "the pending sources are not listed in the lookup library's list";
      return 0;
    }
    listados.clear();
    for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) {
      const QString clave = d->ValorColumna(f, QStringLiteral("IDCOMPROBANTE")).trimmed();
      listados << clave;
      if (claves.contains(clave)) d->ListView1->Marcar(f, true);
    }
    d->CmdAceptar_Click();
    return 1;
  });
}

// The program's picker of a work order's tasks (FrmTareasOT) answered by the operator: the tasks
// offered kept ticked, or none ("Nada") with `ninguna`, then OK; how many it offered goes to
// `ofrecidas`.
inline void GuionTareasOT(Puesto& puesto, int& ofrecidas, bool ninguna = false) {
  puesto.operador.GuionModal(QStringLiteral("FrmTareasOT"), [&ofrecidas, ninguna](QObject* v) {
    auto* d = qobject_cast<voucher::FrmTareasOT*>(v);
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    d->show();
    QApplication::processEvents();
    ofrecidas = d->Lvw->CantidadFilas();
    if (ninguna) d->cmdNada->click();
    d->cmdOK->click();
    return 1;
  });
}

}  // namespace qxtest
