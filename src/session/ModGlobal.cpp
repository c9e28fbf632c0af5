#include "session/ModGlobal.h"

#include "session/Errores.h"
#include "session/Rendimiento.h"

namespace session {

namespace {

// The shared routines of common/sql reach the session through these.
class ServiciosSesion final : public ModGlobal::ServiciosComunes {
 public:
  short MensajeError(const util::ErrorLib& error, int botones, const QString& rutina) override {
    return ModGlobal::MensajeError(error, botones, rutina);
  }
  void RegistraErrorBase(const QString& sentenciaSQL, const QString& proceso, int numeroError,
                         const QString& descripcion) override {
    ModGlobal::RegistraErrorBase(sentenciaSQL, proceso, numeroError, descripcion);
  }
  QString Cfg(const QString& clave, const QString& grupo) override { return ModGlobal::Cfg(clave, grupo); }
  QString CantidadDecimales() override { return EstadoModGlobal::Actual().CantidadDecimales; }
};

}  // namespace

EstadoModGlobal::EstadoModGlobal() {
  PonerValoresIniciales();
  InstalarServicios();
}

EstadoModGlobal::~EstadoModGlobal() {
  if (&data::SesionDatos::Actual() == static_cast<data::SesionDatos*>(this)) data::SesionDatos::Instalar(nullptr);
  if (&EstadoConfiguracion::Actual() == static_cast<EstadoConfiguracion*>(this)) EstadoConfiguracion::Instalar(nullptr);
  if (&ModGlobal::EstadoComun::Actual() == static_cast<ModGlobal::EstadoComun*>(this)) {
    ModGlobal::EstadoComun::Instalar(nullptr);
  }
}

void EstadoModGlobal::PonerValoresIniciales() {
  LineaComando.clear();
  OrigenLineaComando = OrigenParametros::Ninguno;
  gParametroAdicional.clear();
  ClavePCUsuario.clear();
  EstiloBarras = 1;
  ConexionDSN.clear();
  CarpetaPrograma.clear();
  RegistroRendimiento = ModGlobal::kRegistroRendimientoInicio;
  IdControlAcceso = 0;
  AccionPendiente = AccionCpte{};
  gProcesoLote.clear();
  Instalacion = AjustesInstalacion{};
}

void EstadoModGlobal::InstalarServicios() { SetServicios(std::make_shared<ServiciosSesion>()); }

void EstadoModGlobal::Reset() {
  data::SesionDatos::Reset();
  EstadoConfiguracion::Reset();
  ModGlobal::EstadoComun::Reset();
  PonerValoresIniciales();
  InstalarServicios();
}

EstadoModGlobal& EstadoModGlobal::Actual() {
  static EstadoModGlobal* const estado = [] {
    static EstadoModGlobal propio;
    data::SesionDatos::Instalar(&propio);
    EstadoConfiguracion::Instalar(&propio);
    ModGlobal::EstadoComun::Instalar(&propio);
    return &propio;
  }();
  return *estado;
}

}  // namespace session
