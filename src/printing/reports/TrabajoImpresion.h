#pragma once
// The working state of one voucher print (ModGlobal::ImprimirComprobante): its arguments, the
// formula list, the report files of the copies, the chosen report, the type's flags, the printer
// configuration, the company data and the copy loop's counters. It lives for one call; the steps
// of the command (the company formulas, the report and selection of the voucher kind, the
// printer check, the copies and the per-category prints of orders) share it.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "printing/reports/NombreReporte.h"

namespace printing {

struct TrabajoImpresion {
  TrabajoImpresion(const QString& tc, const QString& sucNroLetra, const QString& idComplemento, const QString& variante,
                   QStringList& camposOrden, QString& formulaSeleccion, const QStringList& formulasReporte,
                   std::int16_t& destino, bool soloTipo, const QString& fecha, const QString& formulario,
                   bool& esContable, bool unaCopia)
      : TC(tc), SucNroLetra(sucNroLetra), IdComplemento(idComplemento), Variante(variante), CamposOrden(camposOrden),
        FormulaSeleccion(formulaSeleccion), FormulasReporte(formulasReporte), Destino(destino), SoloTipo(soloTipo),
        Fecha(fecha), Formulario(formulario), EsContable(esContable), UnaCopia(unaCopia), ReporteElegido(variante) {}

  // The arguments (the in/out ones are the caller's variables).
  QString TC;
  QString SucNroLetra;
  QString IdComplemento;
  QString Variante;
  QStringList& CamposOrden;
  QString& FormulaSeleccion;
  const QStringList& FormulasReporte;
  std::int16_t& Destino;
  bool SoloTipo = false;
  QString Fecha;
  QString Formulario;
  bool& EsContable;
  bool UnaCopia = false;

  // The formula list: always ends with one empty entry.
  QStringList ListaFormulas{QString()};
  ModGlobal::ArchivosCopias ListaReportes;
  QString ReporteElegido;

  bool contable = false;
  bool stock = false;
  bool electronico = false;
  QString letra;

  // The printer configuration of the type and letter.
  QString impresora;  // "device|port"
  std::int16_t copias = 0;
  QString destinoDefault;

  // The company data of the voucher's business unit.
  QString empresaNombre, empresaCuit, empresaInicio, empresaIngresosBrutos, empresaCondicionIva, empresaDomicilio;
  QStringList TextosDomicilio{QString(), QString(), QString(), QString()};

  // The copy loop.
  std::int16_t IndiceReporte = 0;
  QString EtiquetaCopia;
  QString UltimoReporte;

  // The command ends at once (the operator cancelled the printer question, or left an error).
  bool terminado = false;
  // Reports and tickets handed over.
  int impresiones = 0;

  void AgregaFormula(const QString& formula) {
    ListaFormulas.last() = formula;
    ListaFormulas.append(QString());
  }
  void ReiniciaFormulas() { ListaFormulas = QStringList{QString()}; }
  // Appends a piece to the selection formula (" AND " between pieces).
  void AgregaSeleccion(const QString& pieza);
  // The report asked of ModGlobal::NombreReporte into ReporteElegido and ListaReportes.
  void PideReporte(const QString& nombre, const QString& clavePuesto = QString(), const QString& id = QString());
};

// The company data and the formulas of a voucher print: business unit, company data, address,
// company formulas, the address texts, the VAT condition and CUIT, the caller's formulas.
void FormulasEmpresa(TrabajoImpresion& t);
// The payment footer of an invoice ("FC", "FP"): "PieDePagina = '...'" after the payment detail.
void PieDePagoFactura(TrabajoImpresion& t);
// The report and selection formula of the voucher kind (the stock-type step first).
void SeleccionYReporte(TrabajoImpresion& t);
// The printer check of a configured printer text ("device|port"): the installed printer is set
// on the report printer; a printer that is not installed asks the operator (Yes: look again; No:
// the screen, with no printer; Cancel: false, and the command ends).
bool VerificaImpresora(TrabajoImpresion& t, const QString& impresora);
// One print of a report with the five formula texts and the three subreports, under the
// command's error handling; false when the operator left the command.
bool ImprimeUnReporte(TrabajoImpresion& t, const QString& archivo, const QStringList& formulas,
                      const QString& sub1 = QString(), const QString& sub2 = QString(), const QString& sub3 = QString());
// The copy loop and the single-report print.
void ImprimeCopias(TrabajoImpresion& t);
void ImprimeFormulario(TrabajoImpresion& t);
// The per-category prints of an order after a copy.
void ImprimeReglasRubro(TrabajoImpresion& t);
// The device name and port of a printer text "device|port" (no "|": all of it is the name).
void SeparaImpresora(const QString& texto, QString& nombre, QString& puerto);

}  // namespace printing
