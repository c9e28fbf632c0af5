#include "data/SesionDatos.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "data/DB_Dll.h"

namespace data {

namespace {

SesionDatos*& Instalada() {
  static SesionDatos* sesion = nullptr;
  return sesion;
}

SesionDatos& Propia() {
  static SesionDatos sesion;
  return sesion;
}

}  // namespace

QString NombreEjecutableEnCurso() {
  if (!QCoreApplication::instance()) return QString();
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

SesionDatos::SesionDatos() { PonerValoresIniciales(); }

SesionDatos::~SesionDatos() = default;

void SesionDatos::PonerValoresIniciales() {
  UsuarioActual.clear();
  ClaveUsuario.clear();
  ConfidencialidadActiva = false;
  TiempoEsperaComandos = 45;
  NombreEjecutable = NombreEjecutableEnCurso();
  FilaUsuarioInicio = FilaUsuario();
}

DB_Dll& SesionDatos::DbDllPrincipal() {
  if (!principal_) principal_ = std::make_unique<DB_Dll>();
  return *principal_;
}

void SesionDatos::Reset() {
  PonerValoresIniciales();
  DbDllRemota.reset();
  DbDllEstadistica.reset();
  principal_.reset();
}

SesionDatos& SesionDatos::Actual() {
  SesionDatos* s = Instalada();
  return s ? *s : Propia();
}

SesionDatos* SesionDatos::Instalar(SesionDatos* sesion) {
  SesionDatos* anterior = Instalada();
  Instalada() = sesion;
  return anterior;
}

}  // namespace data
