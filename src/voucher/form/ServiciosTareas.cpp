#include "voucher/form/ServiciosTareas.h"

namespace voucher {

namespace {
ServiciosTareas*& EnUso() {
  static ServiciosTareas* enUso = nullptr;
  return enUso;
}
}  // namespace

void ServiciosTareas::FrmDatosAdicTareas(DatosAdicTarea& datos) { datos.IdTecnico.clear(); }

ServiciosTareas& ServiciosTareas::Actual() {
  static ServiciosTareas neutros;
  return EnUso() ? *EnUso() : neutros;
}

ServiciosTareas* ServiciosTareas::Instalar(ServiciosTareas* servicios) {
  ServiciosTareas* antes = EnUso();
  EnUso() = servicios;
  return antes;
}

}  // namespace voucher
