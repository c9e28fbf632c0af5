#pragma once
// The electronic step of the voucher save, without the window: the request of one voucher made
// from what the window holds (header texts, totals, flags), the items text of an export voucher
// from the line grids, the authority's unit code of a line, and the statements that store an
// authorisation (the electronic voucher row, the CAE on the journal lines, the voucher header's
// authorisation columns and, for export, the export row).
//
// The window (RespuestasGrabacion::PreparaFCElectronica) gathers `EntradaPasoFE`, asks for the
// authorisation and hands the result to `SentenciasAutorizacion`; the caller runs those
// statements with the voucher, inside its transaction.
#include <QString>
#include <functional>
#include <optional>

#include "einvoice/RegistrosCpteElect.h"
#include "platform/vb/Currency.h"

namespace data {
class DB_Dll;
}
namespace ui {
class FlexGrid;
}

namespace ModFacturacionElectronica {

// The voucher's totals as the totals engine holds them (rates are texts there).
struct TotalesPasoFE {
  vb::Currency mServiciosSinIVA, mRepuestosSinIVA;
  vb::Currency mNetoGravado, mNetoNoGravado;
  vb::Currency mNetoGravado1CDto, mNetoGravado2CDto, mNetoGravado3CDto;
  vb::Currency mImporteIVA, mImporteIVA2, mImporteIVA3, mImporteIVARec;
  QString mAlicIVA, mAlicIVA2, mAlicIVA3, mAlicIVARec;
  vb::Currency mImpuestoInterno, mPercepcionIBrutos, mPercepcionIVA, mTotal;
  double mDescuento = 0;
};

// The export data of a voucher: asked of the operator for an export invoice, copied from the
// applied voucher's stored export row for an export note.
struct DatosExportacionFE {
  QString incoterm;
  vb::Currency paisDestino;
  vb::Currency tipoExportacion;
  QString cuitPaisCliente;
  QString idImpositivo;
  QString nombrePaisDestino;
  QString nombreTipoExportacion;
  QString fechaPagoExportacion;
};

// What the step reads of the window, as the window holds it.
struct EntradaPasoFE {
  QString IdComprobante;  // point of sale (4), number (8) and letter, joined
  bool EsComprobanteElectronico = false;
  bool EsFacturaCreditoMiPyme = false;
  bool EsExportacionElectronica = false;
  QString TC;  // the base voucher type ("FC", "NC", "ND")
  QString FechaYYYYMMDD;
  QString VencimientoYYYYMMDD;  // empty when the field is
  bool ProgramaVisor = false;   // the running program is the voucher-viewer build
  QString SatServidor;          // setting "SAT_Servidor"
  QString Cbu;                  // setting "CBU"
  bool MiPymeRechazado = false;
  QString CondicionIVA;
  QString MonedaCpte;             // the currency code as text ("1" pesos, "2" dollars...)
  vb::Currency CotizacionCpte;    // the voucher's rate, 0 read as 1
  QString CpteAsociadoMiPyme;     // the applied voucher: point of sale, number, letter
  QString TcAsociadoMiPyme;       // its type; empty reads as "FC"
  QString DocumentoNumero;
  QString DocumentoTipo;
  QString SistemaTransmisionMiPymeFCE;
  TotalesPasoFE Totales;
  DatosExportacionFE Exportacion;  // export vouchers only
  QString Nombre, Domicilio, Localidad;
  QString ItemsFactura;  // export vouchers only (ItemsFacturaExportacion)
  // The stored date ("yyyymmdd", empty when there is none) of a voucher.
  std::function<QString(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra)>
      FechaComprobante;
};

// Whether any of the three electronic flags is set: otherwise nothing is asked of the authority.
bool PasoFEActivo(const EntradaPasoFE& e);

// The request of the voucher (steps of the save's electronic step up to the authorisation). The
// totals engine's first-rate base may be repaired: the value to put back comes in
// `netoGravado1CDto`. `tcAsociado` is the applied voucher's type as the step leaves it ("FC" when
// a note's was empty).
clsCpteElect ArmaSolicitud(const EntradaPasoFE& e, vb::Currency& netoGravado1CDto, QString& tcAsociado);

// Whether the voucher's currency can be sent: pesos and dollars only. Any other comes back with
// the operator's message (it would otherwise go out as pesos at rate 1).
bool MonedaAdmitida(const QString& monedaCpte, QString& mensaje);

// The export data of the voucher an export note applies to, from its stored export row; no row
// gives empty data.
DatosExportacionFE ExportacionAsociada(data::DB_Dll& db, const QString& tcAplicacion, const QString& cpteAsociado);

// The items text of an export voucher from the article, other-concept and task grids.
// `unidadAFIP` gives the authority's unit code of a unit id.
QString ItemsFacturaExportacion(const ui::FlexGrid& articulos, const ui::FlexGrid& conceptos,
                                const ui::FlexGrid& tareas, double descuento,
                                const std::function<QString(const QString&)>& unidadAFIP);

// The authority's unit-of-measure code of a unit description ("7" when it matches none).
QString CodigoUnidadMedida(const QString& descripcion);
// The same of a unit id, its description read from V_TA_UNIDAD.
QString UnidadMedidaAFIP(data::DB_Dll& db, const QString& idUnidad);

// The codes and barcode of an authorised voucher, as the authority's code tables give them, and
// the receiver's document as it was authorised (DocumentoReceptorAFIP).
struct CodigosAutorizacion {
  int tipoDocAFIP = 99;
  int tipoCpteAFIP = 0;
  QString codigoBarras;
  QString nroDocAFIP;
};

// The statements that store an authorised voucher, joined by CR LF: the electronic voucher row,
// the CAE on its journal lines, the header's CBU and voucher code, and for an export voucher its
// export row.
QString SentenciasAutorizacion(const data::DB_Dll& db, const clsCpteElect& cpte, const QString& idComprobante,
                               const ResCpteEleC& resultado, const CodigosAutorizacion& codigos, bool exportacion);

}  // namespace ModFacturacionElectronica
