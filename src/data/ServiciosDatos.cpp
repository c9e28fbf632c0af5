#include "data/ServiciosDatos.h"

#include <QDir>
#include <QFileInfo>

#include "data/Pasos.h"
#include "platform/ui/Hooks.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Error.h"
#include "platform/vb/Ranura.h"

namespace data {

DialogoConexion::~DialogoConexion() = default;
VentanaReconexion::~VentanaReconexion() = default;
ServiciosConsultas::~ServiciosConsultas() = default;
ServiciosGenerales::~ServiciosGenerales() = default;

// ---- the basic general routines ------------------------------------------------------------

Cartel::~Cartel() = default;

AvisoProgreso::AvisoProgreso(const std::shared_ptr<Cartel>& cartel, const QString& titulo, bool permiteCancelar)
    : cartel_(cartel) {
  if (cartel) IgnoraErrores([&] { cartel->CartelInicio(titulo, permiteCancelar); });
}

AvisoProgreso::~AvisoProgreso() { Cerrar(); }

void AvisoProgreso::Mostrar(bool& Cancelado, const std::optional<QString>& L1, const std::optional<QString>& l2,
                            const std::optional<QString>& l3) {
  Cancelado = false;
  if (const std::shared_ptr<Cartel> cartel = cartel_.lock()) cartel->CartelMostrar(Cancelado, L1, l2, l3);
}

void AvisoProgreso::Cerrar() {
  const std::shared_ptr<Cartel> cartel = cartel_.lock();
  cartel_.reset();
  if (cartel) IgnoraErrores([&] { cartel->CartelCerrar(); });
}

void ServiciosGenerales::AplicarEstiloFormulario(QObject* ventana, bool&, bool&) {
  if (const auto& estilo = ServiciosDatos::Actual().estiloVentana) estilo(ventana);
}

void ServiciosGenerales::AsignaIconoFormulario(QObject* ventana) {
  if (const auto& icono = ServiciosDatos::Actual().iconoVentana) {
    icono(ventana);
  } else {
    ui::DoEvents();
  }
}

void ServiciosGenerales::MuestraEstadoInicio(const QString&, bool refrescar) {
  if (refrescar) ui::DoEvents();
}

void ServiciosGenerales::EntrecomillaRuta(const QString& texto, bool bandera) {
  QString ruta = texto;
  if (ruta.contains(QLatin1Char(' ')) && !ruta.contains(QLatin1Char('"'))) ruta = QLatin1Char('"') + ruta + QLatin1Char('"');
  util::EjecutaShell(0, QStringLiteral("open"), ruta, QString(), QString(), bandera ? 6 : 1);
}

bool ServiciosGenerales::ExisteArchivo(const QString& ruta) {
  const QFileInfo info(ruta);
  if (info.isFile()) return true;
  // Names are found without regard to letter case.
  const QDir carpeta = info.dir();
  if (!carpeta.exists()) return false;
  for (const QString& nombre : carpeta.entryList(QDir::Files | QDir::Hidden)) {
    if (nombre.compare(info.fileName(), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void ServiciosGenerales::CartelInicio(const QString&, bool) {}

void ServiciosGenerales::CartelMostrar(bool&, const QString&, const QString&, const QString&) { ui::DoEvents(); }

void ServiciosGenerales::CartelCerrar() {}

namespace {

[[noreturn]] void SinImplementacion(const char* rutina) {
  throw vb::VbError(vb::ErrObjectRequired,
                    QStringLiteral("%1: no statement builder is registered (the session registers the shared one).")
                        .arg(QLatin1String(rutina)),
                    QStringLiteral("ServiciosGenerales"));
}

}  // namespace

void ServiciosGenerales::AgregaCampo(const QString&, QString&, const QString&, bool) { SinImplementacion("AgregaCampo"); }

void ServiciosGenerales::ArmaSentenciaSQL(QStringList&, const QString&, bool, const QString&, bool) {
  SinImplementacion("ArmaSentenciaSQL");
}

void ServiciosGenerales::ArmaInsertSQL(QString&, bool) { SinImplementacion("ArmaInsertSQL"); }

void ServiciosGenerales::GActualizarDatoScript(const QStringList&, bool&, bool) {
  SinImplementacion("GActualizarDatoScript");
}

QString ServiciosGenerales::FmtFecha() const { return QStringLiteral("dd/mm/yy"); }
QString ServiciosGenerales::FmtHora() const { return QStringLiteral("hh:mm"); }
QString ServiciosGenerales::FmtFechaHora() const { return QStringLiteral("dd/mm/yy hh:mm"); }

void ServiciosConsultas::CreaMascaraConsultas() {}

// ---- the registry --------------------------------------------------------------------------

ServiciosDatos& ServiciosDatos::Actual() { return vb::Ranura<ServiciosDatos>::La().Actual(); }

ServiciosGenerales& ServiciosDatos::Generales() {
  if (!generales_) generales_ = std::make_shared<ServiciosGenerales>();
  return *generales_;
}

ServiciosConsultas& ServiciosDatos::Consultas() {
  if (!consultas_) consultas_ = std::make_shared<ServiciosConsultas>();
  return *consultas_;
}

void ServiciosDatos::Reset() {
  fabricaDialogoConexion = nullptr;
  fabricaVentanaReconexion = nullptr;
  estiloVentana = nullptr;
  iconoVentana = nullptr;
  fabricaCartel = nullptr;
  generales_.reset();
  consultas_.reset();
}

}  // namespace data
