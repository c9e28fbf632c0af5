#pragma once
// The fixture of the side dialogs' tests: the workstation of the demo tests (a scripted operator
// that answers unexpected boxes with their default, a clock on 15/06/2026 10:30), a database of
// the demo company on the case's engine with the session's main connection open on it, and the
// dialog `D` under test, shown and active.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "data/DB_Dll.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/PuestoDemo.h"

namespace qxtest {

template <class D>
class DialogoDemo : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(demo, GetParam(), d);
    base = std::move(demo);
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
  }
  void TearDown() override {
    dlg.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }
  // A new dialog, shown and active.
  D& Abre() {
    dlg = std::make_unique<D>();
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    QApplication::processEvents();
    return *dlg;
  }

  Puesto puesto{OpcionesPuestoDemo()};
  std::unique_ptr<BaseTemporal> base;
  std::unique_ptr<D> dlg;
};

}  // namespace qxtest
