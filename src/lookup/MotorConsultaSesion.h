#pragma once
// The session's lookup engine as the master-data queries reach it (maestros::MotorConsulta):
// each lookup goes to Lib_ClsCons3::Actual(), the engine the data layer holds at that moment.
#include "lookup/maestros/MotorConsulta.h"

namespace lookup {

class MotorConsultaSesion : public maestros::MotorConsulta {
 public:
  vb::Variant ConsultaSearch(const QString& sentencia, const QString& campoDevuelto, bool treeView) override;
};

// The one adapter of the program: what the start-up (and a workstation of the tests) installs
// with maestros::MotorConsulta::Instalar.
MotorConsultaSesion& MotorDeLaSesion();

}  // namespace lookup
