#include "common/sql/EstadoComun.h"

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"

namespace ModGlobal {

namespace {
[[noreturn]] void FueraDeRango() { vb::Raise(vb::ErrSubscriptOutOfRange); }
}  // namespace

int ListaCamposSQL::UBound() const {
  if (!asignada_) FueraDeRango();
  return static_cast<int>(items_.size()) - 1;
}

CampoSQL& ListaCamposSQL::operator[](int i) {
  if (!asignada_ || i < 0 || i >= static_cast<int>(items_.size())) FueraDeRango();
  return items_[static_cast<size_t>(i)];
}

const CampoSQL& ListaCamposSQL::operator[](int i) const {
  if (!asignada_ || i < 0 || i >= static_cast<int>(items_.size())) FueraDeRango();
  return items_[static_cast<size_t>(i)];
}

void ListaCamposSQL::ReDim(int ubound) {
  if (ubound < 0) FueraDeRango();
  items_.assign(static_cast<size_t>(ubound) + 1, CampoSQL{});
  asignada_ = true;
}

void ListaCamposSQL::Crecer() {
  if (!asignada_) FueraDeRango();
  items_.push_back(CampoSQL{});
}

void ListaCamposSQL::Vaciar() {
  items_.clear();
  asignada_ = false;
}

void ListaCamposSQL::Agregar(const QString& campo, const QString& valor) {
  items_.push_back(CampoSQL{campo, valor});
  asignada_ = true;
}

// ---- basic services ------------------------------------------------------------------------

ServiciosComunes::~ServiciosComunes() = default;

short ServiciosComunes::MensajeError(const util::ErrorLib& error, int botones, const QString& rutina) {
  if (error.numero == 0) return 0;
  const QString texto =
      QStringLiteral("Ha ocurrido el Siguiente Error (%1) %2").arg(error.numero).arg(error.descripcion.trimmed());
  QString titulo = error.origen;
  if (!rutina.isEmpty()) titulo += QStringLiteral(" - ") + rutina;
  titulo += QStringLiteral(" Aviso al operador!!! - 2 ");
  return static_cast<short>(ui::Operador::Actual().MsgBox(texto, botones, titulo));
}

void ServiciosComunes::RegistraErrorBase(const QString&, const QString&, int, const QString&) {}

QString ServiciosComunes::Cfg(const QString&, const QString&) { return QString(); }

QString ServiciosComunes::CantidadDecimales() { return QString(); }

QString ServiciosComunes::NombreEjecutable() {
  const QString n = data::SesionDatos::Actual().NombreEjecutable;
  return n.isEmpty() ? data::NombreEjecutableEnCurso() : n;
}

data::DB_Dll& ServiciosComunes::DbDllPrincipal() { return data::SesionDatos::Actual().DbDllPrincipal(); }

// ---- the state -----------------------------------------------------------------------------

namespace {
EstadoComun* instalado = nullptr;
}  // namespace

EstadoComun::EstadoComun() = default;
EstadoComun::~EstadoComun() {
  if (instalado == this) instalado = nullptr;
}

ServiciosComunes& EstadoComun::Servicios() {
  if (!servicios_) servicios_ = std::make_shared<ServiciosComunes>();
  return *servicios_;
}

void EstadoComun::SetServicios(std::shared_ptr<ServiciosComunes> servicios) { servicios_ = std::move(servicios); }

void EstadoComun::Reset() {
  CamposSQL.Vaciar();
  GruposTotalizador.clear();
  servicios_.reset();
}

EstadoComun& EstadoComun::Actual() {
  static EstadoComun propio;
  return instalado ? *instalado : propio;
}

EstadoComun* EstadoComun::Instalar(EstadoComun* estado) {
  EstadoComun* antes = &Actual();
  instalado = estado;
  return antes;
}

data::Manejador ManejadorMensajeError(const QString& rutina, int botones) {
  return [rutina, botones](const data::ErrorCapturado& error, int) {
    return data::TrasDeRespuesta(EstadoComun::Actual().Servicios().MensajeError(error.Lib(), botones, rutina));
  };
}

}  // namespace ModGlobal
