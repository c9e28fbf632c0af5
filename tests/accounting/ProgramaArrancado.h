#pragma once
// The program started on the demo company of either engine (qxtest::ProgramaDemo), with the
// start-up's boxes forgotten: the fixture of the accounting tests that work in the running program.
#include "voucher/form/ProgramaDemo.h"

namespace qxtest {

class ProgramaArrancado : public ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
    puesto.operador.Limpiar();
  }
};

}  // namespace qxtest
