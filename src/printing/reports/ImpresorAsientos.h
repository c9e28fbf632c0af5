#pragma once
// The report printer as the accounting-entry print and the cash drawer use it
// (ast::ImpresorAsientos): a report name resolved to its file in the program folder and printed
// through util::ImpresorReportes, the run's one report printer, whose destination it sets.
#include "voucher/engine/ast.h"

namespace printing {

class ImpresorAsientosReportes : public ast::ImpresorAsientos {
 public:
  void SetDestino(Destino destino) override;
  // Kept for the caller; the renderer has no print dialog for it to choose.
  void SetOpcionImpresion(bool opcion) override { opcion_ = opcion; }
  bool OpcionImpresion() const { return opcion_; }
  // `reporte`: a report name ("Asientos") or file; `formulas`: this print's formula list, in
  // place of the list of the last voucher print while it runs; `asignaciones`: the assignments
  // applied after it; texto1..texto3: the subreports. `conexion` is handed on as the report
  // printer keeps it: the data are read through the open main connection.
  void ImprimirReporte(const QString& reporte, const QStringList& formulas, const QString& seleccion,
                       const QString& conexion, const QStringList& asignaciones, const QString& texto1,
                       const QString& texto2, const QString& texto3) override;
  void Finaliza(int numero) override;

 private:
  bool opcion_ = false;
};

}  // namespace printing
