#include "session/ModGlobal.h"

#include "common/sql/Formatos.h"
#include "common/sql/Scripts.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "data/ServiciosDatos.h"
#include "platform/ui/Hooks.h"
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

// The database layer's general routines (field list, statement builders, transaction scripts,
// display formats) served by the shared routines themselves once the session exists.
class GeneralesSesion final : public data::ServiciosGenerales {
 public:
  void AgregaCampo(const QString& campo, QString& valor, const QString& marca, bool reiniciar) override {
    ModGlobal::AgregaCampo(campo, valor, marca, reiniciar);
  }
  void ArmaSentenciaSQL(QStringList& script, const QString& tabla, bool actualizar, const QString& condicion,
                        bool conservarLista) override {
    QString cond = condicion;
    ModGlobal::ArmaSentenciaSQL(script, tabla, actualizar, cond, conservarLista);
  }
  void ArmaInsertSQL(QString& texto, bool vaciarLista) override {
    ModGlobal::ArmaInsertSQL(texto, ModGlobal::EstadoComun::Actual().CamposSQL, vaciarLista);
  }
  void GActualizarDatoScript(const QStringList& script, bool& fallo, bool mostrarError) override {
    long nro = 0;
    QString enviado;
    QString texto;
    ModGlobal::GActualizarDatoScript(script, fallo, nro, false, false, enviado, texto, mostrarError);
  }
  void CartelInicio(const QString& titulo, bool permiteCancelar) override {
    EstadoModGlobal::Actual().CartelProceso().CartelInicio(titulo, permiteCancelar);
  }
  void CartelMostrar(bool& cancelado, const QString& linea1, const QString& linea2, const QString& linea3) override {
    // An empty line here is a line not passed: it keeps its text.
    auto linea = [](const QString& t) { return t.isEmpty() ? std::optional<QString>() : std::optional<QString>(t); };
    EstadoModGlobal::Actual().CartelProceso().CartelMostrar(cancelado, linea(linea1), linea(linea2), linea(linea3));
  }
  void CartelCerrar() override {
    // Closing a notice that was never made is harmless: nothing is made for it.
    if (EstadoModGlobal::Actual().HayCartelProceso()) EstadoModGlobal::Actual().CartelProceso().CartelCerrar();
  }
  void MuestraEstadoInicio(const QString& texto, bool refrescar) override { ModGlobal::MuestraEstadoInicio(texto, refrescar); }
  QString FmtFecha() const override { return ModGlobal::FmtFecha(); }
  QString FmtHora() const override { return ModGlobal::FmtHora(); }
  QString FmtFechaHora() const override { return ModGlobal::FmtFechaHora(); }
};

// The notice when no window can be made: it shows nothing and never reports a cancel.
class CartelSinVentana final : public data::Cartel {
 public:
  void CartelInicio(const QString&, bool) override { paso_.Reinicia(); }
  void CartelMostrar(bool& cancelado, const std::optional<QString>&, const std::optional<QString>&,
                     const std::optional<QString>&) override {
    cancelado = false;
    if (paso_.Toca()) ui::DoEvents();
  }
  void CartelCerrar() override {}
  void SetSiempre_Visible(bool) override {}

 private:
  data::PasoCartel paso_;
};

}  // namespace

data::Cartel& EstadoModGlobal::CartelProceso() { return *CartelCompartido(); }

std::shared_ptr<data::Cartel> EstadoModGlobal::CartelCompartido() {
  if (!cartelProceso_) {
    if (const auto& fabrica = data::ServiciosDatos::Actual().fabricaCartel) cartelProceso_ = fabrica();
    if (!cartelProceso_) cartelProceso_ = std::make_shared<CartelSinVentana>();
  }
  return cartelProceso_;
}

void EstadoModGlobal::LiberaCartelProceso() { cartelProceso_.reset(); }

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
  RetencionFechaServidor = 0;
  FechaServidorRetenida = QDateTime();
  gProcesoLote.clear();
  AlicuotaPercepcionIIBB.clear();
  pAUTOCptes = false;
  FechaOperativaActual.clear();
  Instalacion = AjustesInstalacion{};
  ServidorTPV = false;
  TIPOEAN.clear();
  DECIMALESEAN.clear();
  ErrorCodigoLibre.clear();
  TalonarioActual = 0;
}

data::DB_Dll& EstadoModGlobal::ConexionTPV() {
  if (!conexionTPV_) conexionTPV_ = std::make_unique<data::DB_Dll>();
  return *conexionTPV_;
}

void EstadoModGlobal::InstalarServicios() {
  SetServicios(std::make_shared<ServiciosSesion>());
  data::ServiciosDatos::Actual().SetGenerales(std::make_shared<GeneralesSesion>());
}

void EstadoModGlobal::Reset() {
  conexionTPV_.reset();
  cartelProceso_.reset();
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

namespace ModGlobal {

QString NombreEjecutable() {
  const QString n = Estado().NombreEjecutable;
  return n.isEmpty() ? data::NombreEjecutableEnCurso() : n;
}

}  // namespace ModGlobal
