#pragma once
// The voucher as the save sees it: one value that the window fills once when a save starts, and
// that the save's row writers, entries and transaction (voucher/save) read instead of the
// window's controls.
//  - the header fields by DataField, as their boxes hold them;
//  - the few control values the rows read (the exempt check boxes, the print toggle, the currency
//    box, the delivery check and its trip key, the source label, the chosen type's text, the
//    print destination);
//  - the line grids, as the FlexGrid models they are (the save reads and writes them in place);
//  - the voucher's state structs and its engines (totals, voucher engine), which the save shares
//    with the window;
//  - the window values the rows read (lots of a return, the source's complement, the loaders'
//    marks).
// What the save writes into header fields (the concept, the number after a collision, the fields
// of the companion voucher) stays in the value, in the order written, and the window copies it
// into its boxes when the save hands the value back.
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

#include "voucher/form/EstadoComando.h"
#include "voucher/form/EstadoFrmMvVentas.h"

namespace ui {
class FlexGrid;
}

namespace voucher {

class ClsCmnCptes;
class clsTotales;

// The controls' values the save reads.
struct ControlesGrabacion {
  bool InsumosExentos = false, ServiciosExentos = false, OtrosExentos = false;  // the exempt boxes
  bool Impreso = false;             // the print toggle is down
  bool Reparto = false;             // the delivery box is ticked
  QString TextoReparto;             // the trip key typed beside it
  bool HayMoneda = false;           // the window has a currency box
  bool MonedaVisible = false;       // the currency box is on screen now
  bool MonedaVisibleEnVentana = false;  // the currency box is shown when the window is
  int IndiceMoneda = -1;            // the currency box's choice
  QString EtiquetaOrigen;           // the source-type label (lblTC)
  QString TextoTipo;                // the chosen entry of the type box
  QString DestinoImpresion;         // the print-destination label
};

// The DataFields of the voucher header's fields, by the index of the window's TXTFIELDS: the
// fields a voucher has, whoever fills its value.
inline constexpr int kCamposCabecera = 35;
inline constexpr std::array<const char*, kCamposCabecera> kDataFieldsCabecera = {
    "CUENTA", "DOMICILIO", "LOCALIDAD", "CODIGOPOSTAL", "IDPROVINCIA",                          // 0-4
    "DOCUMENTOTIPO", "DOCUMENTONUMERO", "SUCURSAL", "NUMERO", "LETRA",                          // 5-9
    "Fecha", "AP_SUCURSAL", "AP_NUMERO", "AP_LETRA", "IDCOND_CPRA_VTA",                         // 10-14
    "CLASEPR", "CONDICIONIVA", "TELEFONO", "Nombre", "IdMotivoVta",                             // 15-19
    "IdVendedor", "IDLISTA", "Devoluciones", "CONCEPTO", "PorcRecargo",                         // 20-24
    "IDDEPOSITO", "NroComprobanteAsociado", "CodigoImputacion", "RETIVA_IdRetencion",           // 25-28
    "RETIBR_IdRetencion",                                                                       // 29
    "SucursalCuenta", "ADICIONALDMD", "recomendado_por", "SOLICITANTE", "Vencimiento",          // 30-34
};

struct DatosComprobante {
  // ---- header fields, by DataField (upper-cased key); only the fields the window has
  QHash<QString, QString> Campos;
  // The fields the save wrote, in the order written (each once).
  QStringList CamposEscritos;

  // The key of a DataField: trimmed, upper case (DataFields compare with letter case ignored).
  static QString Clave(const QString& dataField) { return dataField.trimmed().toUpper(); }

  // Every header field of a voucher, empty (a value built without the window starts here).
  void CamposVacios() {
    for (const char* dataField : kDataFieldsCabecera) Campos.insert(Clave(QString::fromLatin1(dataField)), QString());
  }

  QString Campo(const QString& dataField) const { return Campos.value(Clave(dataField)); }
  bool TieneCampo(const QString& dataField) const { return Campos.contains(Clave(dataField)); }
  // Writes a field the window has (a field it does not have takes nothing, as its box would).
  void PoneCampo(const QString& dataField, const QString& texto) {
    const QString clave = Clave(dataField);
    auto it = Campos.find(clave);
    if (it == Campos.end()) return;
    *it = texto;
    if (!CamposEscritos.contains(clave)) CamposEscritos.append(clave);
  }

  ControlesGrabacion Controles;

  // ---- the line grids: articles (MSFlexGrid2), tasks (MSFlexGrid1), other concepts (MSFlexGrid3)
  ui::FlexGrid* MSFlexGrid1 = nullptr;
  ui::FlexGrid* MSFlexGrid2 = nullptr;
  ui::FlexGrid* MSFlexGrid3 = nullptr;

  // ---- the state the save shares with the window, and its engines
  EstadoComprobante* Comprobante = nullptr;
  EstadoInicio* Inicio = nullptr;
  EstadoCabecera* Cabecera = nullptr;
  EstadoEntregaGrabacion* Entrega = nullptr;
  EstadoComando* Comando = nullptr;
  clsTotales* Totales = nullptr;
  ClsCmnCptes* CmnCpte = nullptr;

  // ---- window values the rows read
  QString LoteDespacho, LoteOrigen, LoteAduana;  // the lot of a returned article
  QString AP_IdComplemento;     // the applied voucher's complement (emptied by the save's end)
  QString ReferenciaAnticipo;   // the source text of an applied advance invoice
  bool AutoFacturaAgregaOT = false;
  bool BonosCargados = false;
};

}  // namespace voucher
