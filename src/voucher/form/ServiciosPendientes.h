#pragma once
// What the voucher save asks of the pending-voucher selection, which keeps
// the sources loaded into a voucher: the applications and closing of several sources loaded
// together, the write-backs of the other-concepts rows that stand for mutual-aid items,
// received bonus vouchers, additional tasks and work orders, and the filter dialog that asks for
// the voucher an electronic note applies to. The selection installs its own at start-up; tests
// install fakes. The built-in one writes nothing: no sentence, empty scripts, no journal lines, no
// applied voucher.
#include <QString>
#include <QStringList>

namespace voucher {

struct DatosComprobante;
struct EstadoAsiento;

class ServiciosPendientes {
 public:
  virtual ~ServiciosPendientes() = default;
  // FrmMvVentas.AplicaComprobantesOrigen: one application row and the closing of each source
  // listed in the voucher's source row, appended to the list.
  virtual void AplicaComprobantesOrigen(DatosComprobante& datos, QStringList& ListaDeSentencias, const QString& TC,
                                        const QString& SucNroLetra);
  // FrmMvVentas.ScriptMutualesFacturadas: the update that marks the mutual-aid items of the
  // other-concepts grid as invoiced by the voucher; empty when the grid has none.
  virtual QString ScriptMutualesFacturadas(DatosComprobante& datos, const QString& SucNroLetra);
  // FrmMvVentas.GeneraAsientoMutuales: the journal lines of the invoiced mutual-aid items (from
  // the configured accounts), appended to the list; asked by the save only when the update above
  // was not empty. It also leaves the mutual-aid voucher's type and number in the entry state
  // (TcMutual, SucNroLetraMutual), for the origin of the voucher's own journal lines.
  virtual void GeneraAsientoMutuales(DatosComprobante& datos, EstadoAsiento& asiento, QStringList& ListaDeSentencias);
  // FrmMvVentas.ScriptBonosNC, ScriptTareasFacturadas, ScriptAplicacionOT: zero or more
  // statements, each preceded by CR LF.
  virtual QString ScriptBonosNC(DatosComprobante& datos, const QString& SucNroLetra);
  virtual QString ScriptTareasFacturadas(DatosComprobante& datos, const QString& SucNroLetra);
  virtual QString ScriptAplicacionOT(DatosComprobante& datos, const QString& SucNroLetra);
  // FrmFiltroOCPend asked for the voucher an electronic note applies to; empty texts when the
  // operator gave none.
  virtual void PideComprobanteAplicado(bool EsExportacion, QString& Sucursal, QString& Numero, QString& Letra,
                                       QString& TC);

  static ServiciosPendientes& Actual();
  static ServiciosPendientes* Instalar(ServiciosPendientes* servicios);
};

}  // namespace voucher
