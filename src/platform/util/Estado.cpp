/*
 * Holds the run's shared library state and builds print jobs from it. Formulas, options,
 * destination and printer are set beforehand and stay in force from one print to the next;
 * ImprimeReporte copies them into a job, adds the call's own arguments and passes it to the
 * registered renderer. A renderer must therefore be registered before printing or converting.
 */
#include "platform/util/Estado.h"

#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Error.h"
#include "platform/vb/Ranura.h"

namespace util {

EstadoBiblioteca& EstadoBiblioteca::Actual() { return vb::Ranura<EstadoBiblioteca>::La().Actual(); }

ImpresorReportes& ImpresorReportes::Actual() { return EstadoBiblioteca::Actual().impresor; }

void ImpresorReportes::FijaCarpetaPrograma(const QString& carpeta) { carpetaPrograma_ = CarpetaConBarra(carpeta); }

QString ImpresorReportes::CarpetaPrograma() const {
  // The util:: prefix picks the free function; without it the name would mean this method and call
  // itself without end.
  return carpetaPrograma_.isEmpty() ? util::CarpetaPrograma() : carpetaPrograma_;
}

// Replaces the previous list, so a list of blank entries clears it and returns 0.
std::int16_t ImpresorReportes::AsignaFormulas(QStringList& formulas) {
  formulas_.clear();
  for (const QString& f : formulas)
    if (!f.trimmed().isEmpty()) formulas_.append(f);
  return static_cast<std::int16_t>(formulas_.size());
}

// Names are trimmed and upper-cased on both writing and reading, so " PrintFileName" and
// "PRINTFILENAME" are one option.
void ImpresorReportes::Opcion(const QString& nombre, const QString& valor) { opciones_.insert(nombre.trimmed().toUpper(), valor); }

QString ImpresorReportes::Opcion(const QString& nombre) const { return opciones_.value(nombre.trimmed().toUpper()); }

void ImpresorReportes::ImprimeReporte(const QString& archivo, const QStringList& camposOrden, const QString& seleccion,
                                      const QString& conexion, const QStringList& formulasExtra, const QString& sub1,
                                      const QString& sub2, const QString& sub3) {
  if (!motor_)
    vb::Raise(91, QStringLiteral("ImpresorReportes"), QStringLiteral("Object variable or With block variable not set"));
  TrabajoInforme t;
  t.archivo = archivo;
  t.camposOrden = camposOrden;
  t.seleccion = seleccion;
  t.conexion = conexion;
  t.formulas = formulas_;
  for (const QString& f : formulasExtra)
    if (!f.trimmed().isEmpty()) t.formulas.append(f);
  // Blank names are dropped and the rest close up: with sub2 empty, sub3 becomes the second entry.
  for (const QString& s : {sub1, sub2, sub3})
    if (!s.trimmed().isEmpty()) t.subinformes.append(s.trimmed());
  t.destino = destino_;
  t.impresoraDispositivo = dispositivo_;
  t.impresoraNombre = nombre_;
  t.impresoraPuerto = puerto_;
  t.opciones = opciones_;
  motor_->Imprime(t);
}

void ImpresorReportes::TerminaImpresion(std::int16_t& numero) {
  (void)numero;
  // remove() matches exactly, so these names must be in the upper case that Opcion stores.
  opciones_.remove(QStringLiteral("PRINTFILENAME"));
  opciones_.remove(QStringLiteral("PRINTFILETYPE"));
}

// Runs for a renderer that does not override the conversion.
void MotorInformes::ConvierteArchivo(const QString&, const QString&, int) {
  vb::Raise(20545, QStringLiteral("ImpresorReportes"), QStringLiteral("No hay un convertidor de archivos de impresion"));
}

void ImpresorReportes::ConvierteArchivo(const QString& origen, const QString& destino, int tipo) {
  if (!motor_) vb::Raise(91, QStringLiteral("ImpresorReportes"), QStringLiteral("Object variable or With block variable not set"));
  motor_->ConvierteArchivo(origen, destino, tipo);
}

}  // namespace util
