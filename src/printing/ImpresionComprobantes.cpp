/*
 * Carries the voucher window's printing calls to the program's print routines, adapting argument
 * types and results on the way. Two methods fill print rows, and the other two send a voucher or a
 * named report to its destination. The class holds no data of its own. What the calls share is the
 * current util::ImpresorReportes, whose destination and formulas ImprimeReporte sets before it
 * prints.
 */
#include "printing/ImpresionComprobantes.h"

#include <algorithm>
#include <limits>

#include "platform/util/Estado.h"
#include "printing/printdata/GeneraAuxiliarComprobantes.h"
#include "printing/recibos/IMP_Recibos.h"
#include "printing/reports/ImprimirComprobante.h"
#include "printing/reports/NombreReporte.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace printing {

bool ImpresionComprobantes::GeneraAuxiliarComprobantes(const QString& TC, const QString& Sucursal,
                                                       const QString& Numero, const QString& Letra,
                                                       const QString& Reimpresion, int LineasCapitulos,
                                                       const QStringList& Textos) {
  // The builder takes seven separate texts, so a short list is filled up with empty ones: with
  // three entries, texto(3) to texto(6) are empty instead of reading past the end.
  const auto texto = [&](int i) { return i < Textos.size() ? Textos.at(i) : QString(); };
  // A local copy, so that nothing the builder does to its type argument reaches the caller's TC.
  QString tipo = TC;
  // Clamped before the cast because a plain narrowing would wrap: 40000 becomes 32767 here, not
  // -25536.
  const short lineas = static_cast<short>(std::clamp<int>(LineasCapitulos, std::numeric_limits<short>::min(),
                                                          std::numeric_limits<short>::max()));
  ModGlobal::GeneraAuxiliarComprobantes(tipo, Sucursal, Numero, Letra, Reimpresion, lineas, texto(0), texto(1), texto(2),
                                        texto(3), texto(4), texto(5), texto(6), false);
  return true;
}

bool ImpresionComprobantes::GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal,
                                                              const QString& Numero, const QString& Letra,
                                                              const QString& Texto, QStringList& Formulas,
                                                              int CopiasPorPagina, int Items) {
  return IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(TC, Sucursal, Numero, Letra, Texto, Formulas, CopiasPorPagina,
                                                        Items);
}

bool ImpresionComprobantes::ImprimirComprobante(const QString& TC, const QString& IdComprobante,
                                                const QString& Reimpresion, const QString& Texto,
                                                const QStringList& Textos, const QStringList& Formulas,
                                                QString& FormulaSeleccion, bool DestinoConfigurado) {
  QStringList orden = Textos;
  // The report printer's current destination is asked for only when the type's configured one is
  // not wanted; -1 stands for the configured one.
  std::int16_t destino = DestinoConfigurado ? std::int16_t{-1} : util::ImpresorReportes::Actual().Destino();
  bool contable = false;
  // The command answers with a number; zero and negative results both become false.
  return ImprimeComprobante(TC, IdComprobante, Reimpresion, Texto, orden, FormulaSeleccion, Formulas, destino, false,
                            QString(), QString(), contable, false) > 0;
}

bool ImpresionComprobantes::ImprimeReporte(voucher::DestinoReporte Destino, const QString& Reporte,
                                           const QStringList& Formulas, const QString& FormulaSeleccion) {
  util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
  bool impreso = false;
  // The three steps depend on their order: destination and formulas must be set before the report
  // is sent, and the job is ended last. They share this method's locals by reference.
  ModGlobal::CorrerRutina(QStringLiteral("ImprimeReporte"),
                          {[&] {
                             imp.SetDestino(Destino == voucher::DestinoReporte::Pantalla ? imp.DestinoPantalla()
                                                                                       : imp.DestinoImpresora());
                             QStringList formulas = Formulas;
                             // The caller's list is const, so the extra empty entry goes on a
                             // copy: two formulas are handed over as three entries.
                             formulas.append(QString());
                             imp.AsignaFormulas(formulas);
                             return true;
                           },
                           [&] {
                             ModGlobal::ArchivosCopias archivos;
                             const QString archivo = ModGlobal::NombreReporte(Reporte, QString(), archivos, QString());
                             // The connection text goes along as the report's connection; the
                             // renderer reads through the open main connection.
                             imp.ImprimeReporte(archivo, {QString()}, FormulaSeleccion, ModGlobal::Estado().ConexionDSN);
                             // Reached only when the call above did not throw, so a report that
                             // failed leaves the result false even if the operator goes on to the
                             // last step.
                             impreso = true;
                             return true;
                           },
                           [&] {
                             std::int16_t numero = 30;
                             imp.TerminaImpresion(numero);
                             return true;
                           }});
  return impreso;
}

}  // namespace printing
