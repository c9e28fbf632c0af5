#include "lookup/MotorConsultaSesion.h"

#include "lookup/Lib_ClsCons3.h"

namespace lookup {

vb::Variant MotorConsultaSesion::ConsultaSearch(const QString& sentencia, const QString& campoDevuelto, bool treeView) {
  Lib_ClsCons3& motor = Lib_ClsCons3::Actual();
  motor.CampoDevuelto = campoDevuelto;
  QString campoBusqueda;
  QString where;
  motor.ConsultaSearch(sentencia, &motor.CmpsDevueltos, QString(), campoBusqueda, where, QString(), treeView);
  return motor.ValorDevuelto.IsText() ? motor.ValorDevuelto : vb::Variant(QString());
}

MotorConsultaSesion& MotorDeLaSesion() {
  static MotorConsultaSesion motor;  // holds no state: every call reads the session's engine
  return motor;
}

}  // namespace lookup
