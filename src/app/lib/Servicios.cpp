#include "app/lib/Servicios.h"

#include <QDir>

#include "app/lib/App.h"
#include "controls/Rt_BusquedaCodigo.h"
#include "common/forms/ServiciosFormularios.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/sql/EstadoComun.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "lookup/MotorConsultaSesion.h"
#include "lookup/maestros/MotorConsulta.h"
#include "app/lib/ServiciosMaestros.h"
#include "lookup/widgets/Pantallas.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Formularios.h"
#include "platform/util/Estado.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/ServiciosCargaGuardada.h"
#include "voucher/form/ServiciosInicio.h"
#include "voucher/form/ServiciosLlamador.h"
#include "voucher/form/ServiciosMenus.h"
#include "voucher/form/ServiciosMostrador.h"
#include "voucher/form/ServiciosRentas.h"
#include "voucher/form/ServiciosValidacion.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/TotalesDialogo.h"
#include "voucher/engine/UnidadesMedida.h"
#include "voucher/form/ServiciosArticulo.h"
#include "voucher/form/ServiciosConsumidorFinal.h"
#include "voucher/form/ServiciosCotizacionOficial.h"
#include "voucher/form/ServiciosReparto.h"
#include "voucher/form/ServiciosBonos.h"
#include "voucher/form/ServiciosPendientes.h"
#include "voucher/form/ServiciosComprobante.h"
#include "voucher/form/ServiciosGrabacion.h"
#include "voucher/form/ServiciosEnvio.h"
#include "voucher/form/ServiciosImpresion.h"
#include "voucher/form/ServiciosNube.h"
#include "voucher/form/ServiciosSolicitudCredito.h"
#include "voucher/form/widgets/AutorizacionVentana.h"
#include "voucher/form/ServiciosLineas.h"
#include "voucher/form/ServiciosAsientos.h"
#include "voucher/form/ServiciosTareas.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/payment/ServiciosPago.h"

namespace app {

namespace {

// The stored-voucher loader's unit check of each loaded row: the row's quantities in the
// configured units, through the stock module's conversions.
class UnidadesDeFila : public voucher::StockCarga {
 public:
  void ValidaUnidadesFila(ui::FlexGrid& MSFlexGrid2) override { voucher::unidades::ValidaUnidadesFila(MSFlexGrid2); }
};

}  // namespace

void RegistraServicios() {
  ado::RegisterDrivers();
  controls::RegistraRutinasBusqueda();
  voucher::cabecera::RegistraRutinasCliente();
  voucher::RegistraRutinasGrabacion();
  ModGlobal::Estado();
  lookup::InstalaConsultas();
  maestros::MotorConsulta::Instalar(&lookup::MotorDeLaSesion());
  RegistraServiciosMaestros();
  voucher::ServiciosCarga::Actual().letras = ast::LetrasDelModulo();
  voucher::ServiciosCarga::Actual().stock = std::make_shared<UnidadesDeFila>();
  RegistraVentanas();
  voucher::ServiciosLineas::Actual().autorizacion = std::make_shared<voucher::AutorizacionVentana>();
}

void ReiniciaServicios() {
  shell::Services::Actual().Reset();
  ui::RegistroFormularios::Actual().Reset();
  util::EstadoBiblioteca::Actual().Reinicia();
  data::ServiciosDatos::Actual().Reset();
  voucher::cabecera::ServiciosCabecera::Instalar(nullptr);
  // Asking for ModGlobal::Estado() would make the session and install it; a run without one
  // (the lower layers' tests) resets their own slots.
  if (auto* sesion = dynamic_cast<session::EstadoModGlobal*>(&data::SesionDatos::Actual())) {
    sesion->Reset();
  } else {
    data::SesionDatos::Actual().Reset();
    session::EstadoConfiguracion::Actual().Reset();
    ModGlobal::EstadoComun::Actual().Reset();
  }
  forms::ServiciosFormularios::Actual().Reset();
  voucher::ServiciosCarga::Actual().Reset();
  voucher::ServiciosStock::Actual().Reset();
  ast::EstadoAst::Actual().Reset();
  maestros::MotorConsulta::Instalar(nullptr);
  voucher::ServiciosTotales::Actual().Reset();
  voucher::ServiciosPago::Actual().Reset();
  voucher::ServiciosComprobante::Actual().Reset();
  voucher::ServiciosGrabacion::Instalar(nullptr);
  voucher::ServiciosLineas::Actual().Reset();
  voucher::ServiciosInicio::Instalar(nullptr);
  voucher::ServiciosCargaGuardada::Instalar(nullptr);
  voucher::ServiciosMenus::Instalar(nullptr);
  voucher::ServiciosMostrador::Instalar(nullptr);
  voucher::ServiciosArticulo::Instalar(nullptr);
  voucher::ServiciosConsumidorFinal::Instalar(nullptr);
  voucher::ServiciosPendientes::Instalar(nullptr);
  voucher::ServiciosRentas::Instalar(nullptr);
  voucher::ServiciosTareas::Instalar(nullptr);
  voucher::ServiciosAsientos::Instalar(nullptr);
  voucher::ServiciosValidacion::Instalar(nullptr);
  voucher::ServiciosLlamador::Instalar(nullptr);
  voucher::ServiciosReparto::Instalar(nullptr);
  voucher::ServiciosBonos::Instalar(nullptr);
  voucher::ServiciosCotizacionOficial::Instalar(nullptr);
  voucher::ServiciosImpresion::Instalar(nullptr);
  voucher::ServiciosEnvio::Instalar(nullptr);
  voucher::ServiciosNube::Instalar(nullptr);
  voucher::ServiciosSolicitudCredito::Instalar(nullptr);
}

namespace {

QString Sub(const QTemporaryDir& d, const char* nombre) {
  const QString ruta = QDir(d.path()).filePath(QString::fromLatin1(nombre));
  QDir().mkpath(ruta);
  return ruta + QLatin1Char('/');
}

}  // namespace

PuestoAislado::PuestoAislado() : PuestoAislado(Opciones{}) {}

PuestoAislado::PuestoAislado(const Opciones& opciones)
    : operador(opciones.sinRespuesta), reloj(opciones.ahora), usarReloj_(reloj), usarOperador_(operador) {
  ReiniciaServicios();
  ado::RegisterDrivers();
  controls::RegistraRutinasBusqueda();
  voucher::cabecera::RegistraRutinasCliente();
  voucher::RegistraRutinasGrabacion();
  if (opciones.relojDelSistema) vb::SetClock(nullptr);  // the guard puts the previous one back
  if (opciones.sesion) {
    ModGlobal::Estado();
    lookup::InstalaConsultas();
    maestros::MotorConsulta::Instalar(&lookup::MotorDeLaSesion());
  }
  if (opciones.ventanasComunes) forms::RegistraVentanasComunes();
  if (!opciones.nombreEjecutable.isEmpty()) data::SesionDatos::Actual().NombreEjecutable = opciones.nombreEjecutable;
  if (!carpeta.isValid()) return;
  shell::Services& s = shell::Services::Actual();
  s.folders().SetOverride(shell::Folder::Data, Sub(carpeta, "datos"));
  s.folders().SetOverride(shell::Folder::Config, Sub(carpeta, "config"));
  s.folders().SetOverride(shell::Folder::Temp, Sub(carpeta, "tmp"));
  s.folders().SetOverride(shell::Folder::Program, Sub(carpeta, "programa"));
  s.workstation().SetHostName(opciones.nombrePC);
  s.workstation().SetUserName(opciones.usuarioSistema);
}

PuestoAislado::~PuestoAislado() { ReiniciaServicios(); }

QString PuestoAislado::CarpetaDatos() const { return Sub(carpeta, "datos"); }
QString PuestoAislado::CarpetaConfiguracion() const { return Sub(carpeta, "config"); }
QString PuestoAislado::CarpetaTemporal() const { return Sub(carpeta, "tmp"); }
QString PuestoAislado::CarpetaPrograma() const { return Sub(carpeta, "programa"); }

}  // namespace app
