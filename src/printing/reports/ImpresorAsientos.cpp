/*
 * Sends a named report to the run's one report printer, which is fetched through Actual() in each
 * method, so the destination and the formula list live there and not in this class. SetDestino
 * therefore has to come before the print it is meant for. The formula list is swapped for the
 * length of a single print.
 */
#include "printing/reports/ImpresorAsientos.h"

#include <cstdint>

#include "platform/util/Estado.h"
#include "printing/reports/ArchivoReporte.h"

namespace printing {

namespace {

// The report printer's formula list put back when the print ends, however it ends.
class ListaPrestada {
 public:
  // previa_ is read in the initialiser list, before the body assigns the new list; the other way
  // round the destructor would put back the print's own formulas.
  ListaPrestada(util::ImpresorReportes& impresor, QStringList propia) : impresor_(impresor), previa_(impresor.Formulas()) {
    impresor_.AsignaFormulas(propia);
  }
  ~ListaPrestada() { impresor_.AsignaFormulas(previa_); }
  ListaPrestada(const ListaPrestada&) = delete;
  ListaPrestada& operator=(const ListaPrestada&) = delete;

 private:
  util::ImpresorReportes& impresor_;
  QStringList previa_;
};

}  // namespace

void ImpresorAsientosReportes::SetDestino(Destino destino) {
  util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  impresor.SetDestino(destino == Destino::Pantalla ? impresor.DestinoPantalla() : impresor.DestinoImpresora());
}

void ImpresorAsientosReportes::ImprimirReporte(const QString& reporte, const QStringList& formulas, const QString& seleccion,
                                               const QString& conexion, const QStringList& asignaciones,
                                               const QString& texto1, const QString& texto2, const QString& texto3) {
  util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  // The name is the file of the program folder ("Asientos" is Asientos.rpt).
  const QString archivo = ModGlobal::ObtieneArchivoReporte(reporte.trimmed(), reporte.trimmed());
  // Declared before the print, so that an exception leaving ImprimeReporte still restores the list
  // while the stack unwinds.
  ListaPrestada lista(impresor, formulas);
  impresor.ImprimeReporte(archivo, QStringList(), seleccion, conexion, asignaciones, texto1, texto2, texto3);
}

void ImpresorAsientosReportes::Finaliza(int numero) {
  // Narrowed into a local: the caller's number stays as it was whatever the call does with n.
  std::int16_t n = static_cast<std::int16_t>(numero);
  util::ImpresorReportes::Actual().TerminaImpresion(n);
}

}  // namespace printing
