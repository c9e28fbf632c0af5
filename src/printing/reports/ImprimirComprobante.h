#pragma once
// The print of a stored voucher, a receipt or an accounting voucher through its report files:
// the type's kind (an accounting type prints its entries instead), the company formulas, the
// printer, copies and default destination of the type and letter (TA_CONFIG_IMP_CPTE), the
// report files and the record selection formula of the voucher kind, and the hand-over to the
// report printer by destination, one print per copy, with the per-category prints of orders.
// The print tables (AUX_MV_CPTE, AUX_MV_CPTEQR) are filled by the caller beforehand.
//
// A failing step goes to the common error dialog under "ImprimirComprobante": Retry repeats it,
// Ignore goes on with the next one, any other answer ends the command.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ModGlobal {

// TC: the type code; SucNroLetra: the 13-character key (point of sale, number, letter);
// IdComplemento: written bare into the selection formulas ("0"); Variante: the print variant
// ("OT2", "STK5", "STK7", "RMC", "STK5CLIENTE", "RETIGAN", "RETIBR", "RETIVA", "RETSUSS"; any
// other text has no effect of its own); CamposOrden: the sort fields, entry 0 set by the kind;
// FormulaSeleccion: the caller's conditions, extended or replaced by the kind; FormulasReporte:
// the caller's formula assignments; Destino: a destination code of the report printer, or -1
// for the type's configured one (the caller sees the code used); SoloTipo: the selection without
// the voucher-number conditions; Fecha: the entries' date of an accounting voucher; Formulario:
// empty or "Todos" for the type's report files, otherwise the path of one report file ("Asientos
// con Centro de Costo" for an accounting voucher's entries with cost centres); EsContable: set
// when the type is an accounting type; UnaCopia: one copy whatever the configuration says.
void ImprimirComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                         const QString& Variante, QStringList& CamposOrden, QString& FormulaSeleccion,
                         const QStringList& FormulasReporte, std::int16_t& Destino, bool SoloTipo,
                         const QString& Fecha, const QString& Formulario, bool& EsContable, bool UnaCopia);

}  // namespace ModGlobal

namespace printing {

// The same command; returns the number of report prints and kitchen tickets handed over.
int ImprimeComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                       const QString& Variante, QStringList& CamposOrden, QString& FormulaSeleccion,
                       const QStringList& FormulasReporte, std::int16_t& Destino, bool SoloTipo, const QString& Fecha,
                       const QString& Formulario, bool& EsContable, bool UnaCopia);

}  // namespace printing
