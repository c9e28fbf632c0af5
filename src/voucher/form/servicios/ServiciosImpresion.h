#pragma once
// The printing of saved vouchers as the voucher window asks for it: the print tables of a voucher
// (ModGlobal.GeneraAuxiliarComprobantes) and of a collection receipt
// (IMP_Recibos.GeneraAuxiliarRecibo_PagoCobranza), the voucher print routine that chooses report,
// printer, copies and destination (ModGlobal.ImprimirComprobante), the report printer driven
// directly for a named report, and the fiscal printer's printing of a saved voucher
// (Stuff_PrnFiscal.ImprimeCpteFiscal). The printing part of the program brings the real ones.
//
// The built-in one prints nothing: each call answers false, and the window then says in its
// status bar that nothing was printed; the fiscal printing reports no error and no adjustment.
// It serves a run in which the printing part registered nothing (app::RegistraServicios installs
// printing::ImpresionComprobantes, whose print command and report print are the real ones).
#include <QString>
#include <QStringList>

#include "platform/vb/Currency.h"

namespace voucher {

class clsTotales;

// What the fiscal printer is given to print a saved voucher.
struct PedidoImpresionFiscal {
  QString TC, Sucursal, Numero, Letra;  // the voucher
  // The totals engine; when the printer answers "AJUSTARIMPORTES" it holds the amounts as printed.
  clsTotales* Totales = nullptr;
  // What the sale collected at once (zero without payment means), and the cards' description.
  vb::Currency CobradoEfectivo, CobradoCheques, CobradoTarjetas;
  QString DescripcionTarjetas;
  vb::Currency Descuento;   // the discount as the printer takes it (with VAT where it must)
  QString FacturaAplicada;  // the invoice a credit note applies to
};

// Where the report printer sends a report it is given directly.
enum class DestinoReporte { Pantalla, Impresora };

class ServiciosImpresion {
 public:
  virtual ~ServiciosImpresion();

  // Fills AUX_MV_CPTE / AUX_MV_CPTEQR for the voucher: type, point of sale, number, letter, the
  // reprint text ("0"), the blank lines between chapters and the optional texts. True when the
  // tables were filled.
  virtual bool GeneraAuxiliarComprobantes(const QString& TC, const QString& Sucursal, const QString& Numero,
                                          const QString& Letra, const QString& Reimpresion, int LineasCapitulos,
                                          const QStringList& Textos);
  // Fills the print tables of a collection receipt ("CBCT"), with `Formulas` (the report
  // assignments) filled for its print, the copies per page and the items of the receipt. False
  // when there is nothing to print (the operator aborted it after an error).
  virtual bool GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                                 const QString& Letra, const QString& Texto, QStringList& Formulas,
                                                 int CopiasPorPagina, int Items);
  // Prints the voucher of type `TC` and 13-character key through its report, printer, copies
  // and destination as the station's print settings say. `FormulaSeleccion` may be filled by
  // the routine. True when it was handed to a printer or the screen.
  virtual bool ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& Reimpresion,
                                   const QString& Texto, const QStringList& Textos, const QStringList& Formulas,
                                   QString& FormulaSeleccion, bool DestinoConfigurado);
  // The report printer given a named report: destination, the report's file name, the formula
  // list, the selection formula. True when it printed.
  virtual bool ImprimeReporte(DestinoReporte Destino, const QString& Reporte, const QStringList& Formulas,
                              const QString& FormulaSeleccion);
  // Stuff_PrnFiscal.ImprimeCpteFiscal: HayError when the printing failed; Resultado
  // "AJUSTARIMPORTES" when the printed amounts differ from the saved ones.
  virtual void ImprimeCpteFiscal(bool& HayError, const PedidoImpresionFiscal& Pedido, QString& Resultado);

  static ServiciosImpresion& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosImpresion* Instalar(ServiciosImpresion* servicios);
};

}  // namespace voucher
