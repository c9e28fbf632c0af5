#pragma once
// The working values of one stored-voucher load (ClsCmnCptes::AsignarDatosComprobante), shared
// by the files of its passes, and the helpers they use to read records and write cells. Not for
// the engine's callers.
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/engine/OrigenesLinea.h"

namespace voucher {

// The load ends at once (the operator answered Abort); not a std::exception, so that no step
// runner takes it for a failure of its own.
struct CargaAbandonada {};

// The builds of the suite that the loader tells apart by the running executable's name.
inline const QString kEjecutableKordel = QStringLiteral("QX_KORDEL");
inline const QString kEjecutableSoloReparto = QStringLiteral("QX_CARGAVTA_SOLOREPARTO");
inline const QString kEjecutableNPFP = QStringLiteral("EM_QX_CARGAVTA_NPFP");

struct CargaComprobante {
  CargaComprobante(std::int16_t& idReparto, QString& letra) : IdRepartoRM(idReparto), LetraDestino(letra) {}

  // ---- The call --------------------------------------------------------------------------------
  QString TC, SucNroLetra, IdComplemento;
  ui::FlexGrid* MSFlexGrid1 = nullptr;
  ui::FlexGrid* MSFlexGrid2 = nullptr;
  ui::FlexGrid* MSFlexGrid3 = nullptr;
  bool Compras = false;
  QString Proveedor;
  std::int16_t& IdRepartoRM;
  bool ConvertirMoneda = false;
  // The rate a conversion multiplies by when the caller gives one (the current rate of the
  // source's currency); else the stored header's COTIZACION.
  std::optional<vb::Currency> CotizacionConversion;
  FiltroLineas WhrTareas, WhrInsumos;
  QString CpteDestino;
  QString& LetraDestino;
  bool esModificacion = false;

  // ---- Switches and values of the load ------------------------------------------------------------
  bool PideBultosAPP = false, NoConvertirBLaKG = false, FacturaNPPreparadas = false, PreciosFinales = false;
  bool DescargaStockRemitos = false, EntregaParcialRemito = true;
  bool NegarCantidades = false;
  std::int16_t LineasPorHoja = 9999;
  QString P, W;
  const QString O = QStringLiteral(" ORDER BY ID ");
  bool EsCompra = false;
  QString Ejecutable;  // the running executable's name
  bool Maderera = false;
  QString UnidadKG, MadTiras;

  ado::Recordset cabecera, tareas, insumos, observaciones, articulo, lista;

  // ---- Per pass and per row -------------------------------------------------------------------
  bool primeraFila = false;
  std::int16_t cargadas = 0;
  std::int16_t flagUnidadNegocio = 0;
  bool pideDeposito = false;
  double aplicada = 0, pendiente = 0;
  // What the standing vouchers made from the source took of each of its lines (by the line's
  // ID), in the line's unit; worked out with the first line that needs it.
  std::optional<QHash<QString, double>> tomadoPorLinea;
  // Reloading a stored voucher: the shares its merged lines stored, by line sequence.
  std::optional<QHash<QString, QList<origenlinea::Parte>>> partesGuardadas;
  // Reloading it: the sources and articles ("type|key|article") whose row was given what the
  // source still owes besides the stored share.
  QStringList pendienteDado;
  // Reloading a stored voucher for correction: the accounts its stored entry books (empty when it
  // has no entry), read with the first concept whose text opens with an account code.
  std::optional<QStringList> cuentasDelAsiento;
  bool articuloEncontrado = false;
  // The article master's values that outlive the closing of its recordset (Descripabrev,
  // procedencia, TasaIVA).
  QString descripAbrev, procedencia;
  // The row the record was merged into (measure mode), 0 when it keeps its own row.
  int filaFusionada = 0;

  // Runs one step of the load under its error handler ("AsignarDatosComprobante"): Retry runs it
  // again, Ignore goes on with the next step, any other answer throws CargaAbandonada.
  void Op(const std::function<void()>& paso) const;
  // The same for a step that decides whether the pass goes on.
  bool Si(const std::function<bool()>& prueba) const;

  // The rate of the conversion (ConvertirMoneda): the caller's, else the header's COTIZACION.
  vb::Currency Tasa();

  bool Es(const QString& ejecutable) const { return Ejecutable.compare(ejecutable, Qt::CaseInsensitive) == 0; }
};

namespace carga {

// Field values of the current record: raw (Null included), through ValorCampo (never Null), and
// as trimmed text.
inline vb::Variant Raw(ado::Recordset& rs, const QString& campo) { return rs.Fields(campo).Value(); }
inline vb::Variant V(ado::Recordset& rs, const QString& campo) { return util::ValorCampo(rs.Fields(campo)); }
inline QString T(ado::Recordset& rs, const QString& campo) { return vb::Trim(util::TextoCampo(rs.Fields(campo))); }
inline QString TextoV(ado::Recordset& rs, const QString& campo) { return util::TextoCampo(rs.Fields(campo)); }
// A number as the platform writes it: the workstation's decimal separator, all its decimals.
inline QString Texto(double valor) { return vb::Trim(vb::CStr(vb::Variant(valor))); }
inline QString Texto(const vb::Currency& valor) { return vb::Trim(vb::CStr(vb::Variant(valor))); }
// A value as a number (texts read in the program's number form, Null and Empty as 0).
inline double Numero(const vb::Variant& v) { return util::TextoANumero(v); }
inline vb::Currency Importe(const vb::Variant& v) { return util::TextoAImporte(v); }
// A yes/no field is true (Null is not).
inline bool Verdadero(const vb::Variant& v) { return !v.IsNull() && !v.IsEmpty() && util::TextoANumero(v) != 0; }

// The last row of the grid and its cells.
inline int Ultima(const ui::FlexGrid& g) { return g.Rows() - 1; }
inline QString Celda(const ui::FlexGrid& g, int col) { return g.TextMatrix(Ultima(g), col); }
inline void Pon(ui::FlexGrid& g, int col, const QString& texto) { g.SetTextMatrix(Ultima(g), col, texto); }
inline vb::Currency M(const ui::FlexGrid& g, int col) { return util::TextoAImporte(Celda(g, col)); }

// The amount text of ModGlobal.FmtMoneda with the program's decimals, no grouping, no width.
QString Fmt(const QString& importe);

}  // namespace carga

inline vb::Currency CargaComprobante::Tasa() {
  return CotizacionConversion ? *CotizacionConversion : carga::Importe(carga::V(cabecera, QStringLiteral("Cotizacion")));
}

}  // namespace voucher
