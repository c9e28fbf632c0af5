#pragma once
// What the voucher save asks of parts of the program built apart: the cost-centre distribution
// of the journal lines (ClsCCosto), the closed-reconciliation guard (ValidaCuentasConc), the
// electronic authorisation (PreparaFCElectronica) and the renumbering of the stored holder of an
// electronic number (CorrigeDuplicado), the applied-voucher dialog of an electronic note
// (FrmFiltroOCPend), the supervisor approval dialog (frmClaveAutorizacion), the fiscal
// printer (ImprimeCpteFiscal), and the sale add-ons run after the commit: the discount coupons
// a sale earns (ModPuntos.ImprimeCuponesDescuento) and the refresh of a budget's material and
// labour amounts (ModConstructora.ActualizaImportesObra). The built-in one distributes nothing,
// guards nothing, has no electronic service (no authorisation: the save is rolled back and the
// reason logged), asks for no applied voucher, approves nothing, prints nothing and changes no
// budget.
//
// Points of the save (Punto) are told to the one in use as the save reaches them, so that a
// test can hold or end the program at a known place of the transaction.
#include <QString>
#include <QStringList>
#include <vector>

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

// One row of the approval dialog's list.
struct FilaAutorizacion {
  QString Clave;        // "A1", "A2"...
  QString Autorizado;   // "NO" until approved
  QString FechaHora, Motivo, Mensaje, TC, IdComprobante, Articulo, Descripcion, Responsable, FechaHoraRespuesta;
};

class ServiciosGrabacion {
 public:
  virtual ~ServiciosGrabacion() = default;

  // ClsCCosto.HayCuentasCC: journal lines of the list carry accounts distributed by cost centre.
  virtual bool HayCuentasCC(const QStringList& ListaDeSentencias);
  // ClsCCosto.SCriptCCosto: the cost-centre text, or "CANCELADO" when the operator cancels.
  virtual QString SCriptCCosto(bool GeneraScript, const QString& Texto);
  // ModConciliaciones.ValidaCuentasConc: false when a journal line falls on a finished bank
  // reconciliation (the guard has told the operator).
  virtual bool ValidaCuentasConc(const QStringList& ListaDeSentencias, bool MuestraMensaje, bool Opcion, int Valor);
  // The electronic authorisation of the voucher while its transaction is open: the statements
  // that record it in SqleFC, or none with the reason in Mensaje ("ERROR EN LA NUMERACION..."
  // when the number is taken at the authority). A note's applied voucher comes in
  // TcAsociado / CpteAsociado (both empty for any other voucher; an empty type reads as "FC").
  virtual void PreparaFCElectronica(const QString& TC, const QString& SucNroLetra, const QString& TcAsociado,
                                    const QString& CpteAsociado, QString& SqleFC, QString& Mensaje);
  // Renumbers the stored voucher that holds the electronic number the authority gave.
  virtual void CorrigeDuplicado(const QString& TC, const QString& SucNroLetra);
  // FrmFiltroOCPend asked for the voucher an electronic note applies to; empty texts when the
  // operator gave none.
  virtual void PideComprobanteAplicado(bool EsExportacion, QString& Sucursal, QString& Numero, QString& Letra,
                                       QString& TC);
  // frmClaveAutorizacion shown modally on the rows; true when every request was approved.
  virtual bool FrmClaveAutorizacion(const QString& TC, const QString& IdComprobante,
                                    std::vector<FilaAutorizacion>& Filas);
  // Stuff_PrnFiscal.ImprimeCpteFiscal: HayError when the printing failed; Resultado
  // "AJUSTARIMPORTES" when the printed amounts differ from the saved ones.
  virtual void ImprimeCpteFiscal(bool& HayError, const PedidoImpresionFiscal& Pedido, QString& Resultado);
  // ModPuntos.ImprimeCuponesDescuento: the discount coupons the saved sale earns (EsPruebas: a
  // test print).
  virtual void ImprimeCuponesDescuento(const QString& TC, const QString& IdComprobante, bool EsPruebas);
  // ModConstructora.ActualizaImportesObra: the material and labour amounts of the saved budget's
  // lines from the articles' current prices (Preguntar: ask the operator first).
  virtual void ActualizaImportesObra(const QString& TC, const QString& IdComprobante, bool Preguntar);
  // The save reached a point of its transaction (see the names in FrmMvVentas_Grabacion*.cpp);
  // the sentence list as it stands there.
  virtual void Punto(const QString& Nombre, QStringList& ListaDeSentencias);

  // The one in use (the built-in one when none was installed).
  static ServiciosGrabacion& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosGrabacion* Instalar(ServiciosGrabacion* servicios);
};

// The SQLite routines of the save's checks (TQ_ComprobantesVencidos); the program registers them
// once. TQ_ComprobantesVencidos (@TC, @Cuenta, @IdVendedor, @IdCond_Cpra_Vta): the account's
// open debts (VE_CPTES_IMPAGOS) that still owe more than nothing and whose date plus the days of
// the sale condition is before today, oldest first: TC, Sucursal, Numero, Letra, Importe, Saldo.
void RegistraRutinasGrabacion();

}  // namespace voucher
