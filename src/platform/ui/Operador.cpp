#include "platform/ui/Operador.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {
// The process-wide current operator (see Operador::SetActual).
Operador* g_actual = nullptr;

// The windows that step aside in the operator's turn: each one in the list while it lives.
std::vector<AvisoApartable*>& Apartables() {
  static std::vector<AvisoApartable*> lista;
  return lista;
}

int g_abiertos = 0;
unsigned long long g_comenzados = 0;

bool Vive(const AvisoApartable* aviso) {
  const std::vector<AvisoApartable*>& l = Apartables();
  return std::find(l.begin(), l.end(), aviso) != l.end();
}
}  // namespace

AvisoApartable::AvisoApartable() { Apartables().push_back(this); }

AvisoApartable::~AvisoApartable() {
  std::vector<AvisoApartable*>& l = Apartables();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

TurnoOperador::TurnoOperador() {
  ++g_abiertos;
  ++g_comenzados;
  // A copy: hiding a window may not change the list, but the list is the windows' own.
  const std::vector<AvisoApartable*> avisos = Apartables();
  for (AvisoApartable* a : avisos) {
    if (a->Apartar()) apartados_.push_back(a);
  }
}

TurnoOperador::~TurnoOperador() {
  --g_abiertos;
  for (AvisoApartable* a : apartados_) {
    // One that ended during the turn is no longer in the list.
    if (Vive(a)) a->Volver();
  }
}

int TurnoOperador::Abiertos() { return g_abiertos; }
unsigned long long TurnoOperador::Comenzados() { return g_comenzados; }

Operador::~Operador() {
  if (g_actual == this) g_actual = nullptr;
}

QString Operador::ShowOpen(const QString& titulo, const QString& filtro, const QString& carpeta) {
  DialogoArchivo d;
  d.DialogTitle = titulo;
  d.Filter = filtro;
  d.InitDir = carpeta;
  return ShowOpen(d);
}

QString Operador::ShowSave(const QString& titulo, const QString& filtro, const QString& carpeta,
                           const QString& archivo) {
  DialogoArchivo d;
  d.DialogTitle = titulo;
  d.Filter = filtro;
  d.InitDir = carpeta;
  d.FileName = archivo;
  d.Flags = cdlOFNOverwritePrompt;
  return ShowSave(d);
}

Operador& Operador::Actual() {
  if (!g_actual) throw std::logic_error("no current operator: the program (or the test) must set one with ui::Operador::SetActual");
  return *g_actual;
}

bool Operador::HayActual() { return g_actual != nullptr; }

Operador* Operador::SetActual(Operador* op) {
  Operador* anterior = g_actual;
  g_actual = op;
  return anterior;
}

QString Operador::NombreVentana(const QObject* ventana, const QString& nombre) {
  if (!nombre.isEmpty()) return nombre;
  if (!ventana) return QString();
  if (!ventana->objectName().isEmpty()) return ventana->objectName();
  QString clase = QString::fromLatin1(ventana->metaObject()->className());
  const qsizetype p = clase.lastIndexOf(QLatin1String("::"));
  return p >= 0 ? clase.mid(p + 2) : clase;
}

}  // namespace ui
