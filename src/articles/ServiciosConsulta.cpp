/*
 * Routes the export to whichever service the vb::Ranura slot holds, shared by Actual and Instalar;
 * the base class's own export does nothing.
 */
#include "articles/ServiciosConsulta.h"

#include "platform/vb/Ranura.h"

namespace articles {

ServiciosConsulta::~ServiciosConsulta() = default;

void ServiciosConsulta::ExportaExcel(const QStringList&, const QVector<QStringList>&) {}

ServiciosConsulta& ServiciosConsulta::Actual() { return vb::Ranura<ServiciosConsulta>::La().Actual(); }

ServiciosConsulta* ServiciosConsulta::Instalar(ServiciosConsulta* servicios) {
  return vb::Ranura<ServiciosConsulta>::La().Instalar(servicios);
}

}  // namespace articles
