#include "platform/util/Estado.h"

#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Ranura.h"

namespace util {

EstadoBiblioteca& EstadoBiblioteca::Actual() { return vb::Ranura<EstadoBiblioteca>::La().Actual(); }

ImpresorReportes& ImpresorReportes::Actual() { return EstadoBiblioteca::Actual().impresor; }

void ImpresorReportes::FijaCarpetaPrograma(const QString& carpeta) { carpetaPrograma_ = CarpetaConBarra(carpeta); }

QString ImpresorReportes::CarpetaPrograma() const {
  return carpetaPrograma_.isEmpty() ? util::CarpetaPrograma() : carpetaPrograma_;
}

}  // namespace util
