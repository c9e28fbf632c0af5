#include "app/lib/Servicios.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/lib/App.h"
#include "app/lib/ServiciosAdicionales.h"
#include "app/lib/ServiciosMaestros.h"
#include "accounting/widgets/Pantallas.h"
#include "articles/widgets/Registro.h"
#include "cash/ServiciosCaja.h"
#include "cash/widgets/VentanasCaja.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/sql/EstadoComun.h"
#include "controls/Rt_BusquedaCodigo.h"
#include "customers/widgets/ServiciosClienteEventual.h"
#include "data/SesionDatos.h"
#include "dialogs/AutosaveCarga.h"
#include "dialogs/widgets/Servicios.h"
#include "einvoice/CotizacionOficial.h"
#include "einvoice/ModEstadoARCA.h"
#include "einvoice/ModIIBBRetPercOnLine.h"
#include "einvoice/VerificacionNumeracionFE.h"
#include "einvoice/widgets/DatosExportacionVentana.h"
#include "einvoice/widgets/ProgresoVentana.h"
#include "lookup/MotorConsultaSesion.h"
#include "lookup/maestros/MotorConsulta.h"
#include "lookup/widgets/Pantallas.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/shell/Shell.h"
#include "platform/util/Estado.h"
#include "platform/vb/Ranura.h"
#include "printing/widgets/MotorInformesQt.h"
#include "sending/Publicacion.h"
#include "sending/widgets/FrmNotificacionRecepcioon.h"
#include "sending/widgets/Registro.h"
#include "printing/reports/ServiciosImpresora.h"
#include "printing/ImpresionComprobantes.h"
#include "printing/comandera/ModImprimeEnComandera.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "transfer/Servicios.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/Stock.h"
#include "voucher/engine/ast.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/FiltroPedidos.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/servicios/ServiciosAutorizacion.h"
#include "voucher/form/servicios/ServiciosComprobante.h"
#include "voucher/form/servicios/ServiciosCotizacionOficial.h"
#include "voucher/form/servicios/ServiciosGrabacion.h"
#include "voucher/form/servicios/ServiciosLineas.h"
#include "voucher/form/servicios/ServiciosMostrador.h"
#include "voucher/form/servicios/ServiciosRentas.h"
#include "voucher/form/servicios/ServiciosReparto.h"
#include "voucher/form/servicios/ServiciosTareas.h"
#include "voucher/form/widgets/AutorizacionVentana.h"
#include "voucher/form/widgets/FrmFiltroOCPend.h"
#include "voucher/form/widgets/PendientesVentana.h"
#include "voucher/payment/widgets/VentanasTarjetas.h"

namespace app {

namespace {

// The tax authority's service status of the main window, and the numbering check of its
// electronic points of sale (those of export vouchers are not part of it).
class EstadoARCAPrograma : public voucher::EstadoARCA {
 public:
  bool IniciaVerificacionARCA(voucher::EstadoARCAInfo& estado, int tipo, const QString& puntoVenta, int segundos,
                              bool forzar) override {
    return ModEstadoARCA::IniciaVerificacionARCA(estado, tipo, puntoVenta, segundos, forzar);
  }
  QString TextoEstadoARCA(const voucher::EstadoARCAInfo& estado) override { return ModEstadoARCA::TextoEstadoARCA(estado); }
  QString DetalleEstadoARCA(const voucher::EstadoARCAInfo& estado) override {
    return ModEstadoARCA::DetalleEstadoARCA(estado);
  }
  // In the progress window of an authorisation (shown unless the program runs unattended).
  void VerificaNumeracionFE(const QString&) override {
    ModFacturacionElectronica::VerificaNumeracionFE(ModGlobal::Estado().UnidadNegocioActual);
  }
};

// The revenue agency's on-line rate query of the voucher window.
class RentasEnLinea : public voucher::ServiciosRentas {
 public:
  void ConsultaAlicuotasRentas(const QString& desde, const QString& hasta, const QString& cuit) override {
    consulta_.ConsultaAlicuotasRentas(desde, hasta, cuit);
  }
  bool StillExecuting() override { return consulta_.StillExecuting(); }
  QString GetChunk(int maximo) override { return consulta_.GetChunk(maximo); }
  void Cancela() override { consulta_.Cancela(); }

 private:
  ModIIBBRetPercOnLine::ConsultaEnLinea consulta_;
};

// The tax authority's official exchange rate that the save command's dollar-rate check asks for.
class CotizacionARCA : public voucher::ServiciosCotizacionOficial {
 public:
  double CotizacionOficial(const QString& moneda, const QString& unidadNegocio, const QString& fecha,
                           QString& error) override {
    return ModFacturacionElectronica::CotizacionOficial(moneda, unidadNegocio, fecha, error);
  }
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
  // The Stock module: the loader's unit check of each loaded row, and the stock side's routines.
  voucher::ServiciosCarga::Actual().stock = std::make_shared<Stock::UnidadesCarga>();
  voucher::ServiciosStock::Actual().stock = std::make_shared<voucher::TrazabilidadStock>();
  RegistraVentanas();
  // The article windows of a voucher line: the unit prompt, the dispatch dialog, the batch window,
  // the information panel and the article lookup the voucher opens for picking (its menu
  // "Insertar Articulos utilizando el Borrador de Carga").
  articles::RegistraVentanas();
  // The card data and instalment plans of a card payment row.
  payment::RegistraVentanasTarjetas();
  voucher::ServiciosLineas::Actual().autorizacion = std::make_shared<voucher::AutorizacionVentana>();
  voucher::ServiciosComprobante::Actual().arca = std::make_shared<EstadoARCAPrograma>();
  static RentasEnLinea rentas;
  voucher::ServiciosRentas::Instalar(&rentas);
  static CotizacionARCA cotizacion;
  voucher::ServiciosCotizacionOficial::Instalar(&cotizacion);
  // The applied voucher of an electronic note, asked by the save in its window.
  static voucher::PendientesVentana pendientes;
  voucher::ServiciosPendientes::Instalar(&pendientes);
  // The order sought among the pending ones, asked by the loading toolbar's orders.
  voucher::FiltroPedidos::Actual().Pide = &voucher::FrmFiltroOCPend::PideFiltroDesdeVentas;
  static einvoice::ProgresoVentana progreso;
  ModFacturacionElectronica::ProgresoARCA::Instalar(&progreso);
  static einvoice::DatosExportacionVentana datosExportacion;
  ModFacturacionElectronica::VentanaDatosExportacion::Instalar(&datosExportacion);
  // The report printer's renderer.
  // The report printer's renderer, with the sending window as its e-mail sender.
  {
    auto motor = std::make_shared<printing::MotorInformesQt>();
    motor->FijaCorreo(sending::CorreoDeInformes());
    util::ImpresorReportes::Actual().FijaMotor(motor);
  }
  // The sending window: the mail that follows a saved voucher.
  sending::RegistraServiciosEnvio();
  // Its web half: publishing documents, their links and the messaging road.
  sending::RegistraPublicacionWeb();
  sending::RegistraAvisoFtp();
  printing::RegistraServiciosImpresora();
  // The cash register's box state in the header's date check (over the printing's services).
  cash::RegistraServiciosCaja();
  cash::RegistraVentanasCaja();
  // The print tables of a saved voucher, filled by the print-data builder.
  static printing::ImpresionComprobantes impresion;
  voucher::ServiciosImpresion::Instalar(&impresion);
  // The autosave of the voucher being entered, its pacing as at the start of a process.
  static dialogs::AutosaveCarga autosave;
  autosave.estado = {};
  voucher::ServiciosAutoguardado::Instalar(&autosave);
  // The supervisor approval of the business rules a voucher breaks.
  static dialogs::AutorizacionDialogo autorizacion;
  voucher::ServiciosAutorizacion::Instalar(&autorizacion);
  // The delivery data of the voucher being entered (the save's and the menu's).
  static dialogs::RepartoDialogo reparto;
  reparto.Descarga();
  voucher::ServiciosReparto::Instalar(&reparto);
  // The extra data of a task line (technician, dates, formatted notes).
  static dialogs::TareasDialogo tareas;
  voucher::ServiciosTareas::Instalar(&tareas);
  // The previous-balance detail of the voucher's customer, with the shared pop-up menus.
  static dialogs::SaldoAnteriorDialogo saldo;
  saldo.Descarga();
  voucher::cabecera::ServiciosCabecera::Instalar(&saldo);
  // The kitchen-order tickets on the workstation's serial ticket printer.
  static printing::ImpresoraComandasSerie comandas;
  printing::ImpresoraComandas::Instalar(&comandas);
  // The sale's add-ons: discount coupons, a budget's work amounts, credit-application instalments.
  RegistraServiciosAdicionales();
  // The cost-centre split of the save's journal lines and the guard of finished reconciliations.
  accounting::RegistraServiciosContables();
  // The occasional-customer window of the save, the tax-id lookup and a document typed as account.
  customers::RegistraServiciosClientes();
  // The cloud module: a shop's order type and the copy of its saved orders to head office.
  transfer::RegistraServicios();
}

void ReiniciaServicios() {
  // Every slot of the process (vb::Ranura: the workstation's services, the windows' registry, the
  // utility library, the data layer's and the forms' services, the lookup engine, the voucher's
  // slots...) back to its built-in one. Each puts back only itself.
  vb::ranuras::ReiniciaTodas();
  // Then the session, which installs itself in the data, configuration and common slots for the
  // life of the process and fills the data layer's general routines again (after the data layer's
  // services went back above). Asking for ModGlobal::Estado() would make the session and install
  // it; a run without one (the lower layers' tests) resets their own slots.
  if (auto* sesion = dynamic_cast<session::EstadoModGlobal*>(&data::SesionDatos::Actual())) {
    sesion->Reset();
  } else {
    data::SesionDatos::Actual().Reset();
    session::EstadoConfiguracion::Actual().Reset();
    ModGlobal::EstadoComun::Actual().Reset();
  }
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
