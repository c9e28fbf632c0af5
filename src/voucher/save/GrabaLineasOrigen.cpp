// The save: the save's other-concepts rows (ActualizaObservaciones: observation rows and the
// bonus vouchers they consume), what the voucher does to the vouchers it was made from
// (ActualizaComprobantesOrigen: the application row, the closing of served sources, the
// mutual-aid items; ScriptsFinalesOrigen: the bonus-book and automatic-invoicing scripts), and
// the save's switches from the voucher type and its sources (VerTipoFc, VerSiDescargaStock,
// DatosCpte).
#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "common/sql/Formatos.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/OrigenesLinea.h"
#include "voucher/engine/Stock.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/GrabaLineasInterno.h"
#include "voucher/save/RetiroAlmacenado.h"

namespace voucher {

namespace C = ColConceptos;
using namespace grabalineas;
using vb::IgualSinBlancos;

namespace {

// Column 4 of a row that is no bonus: a mutual-aid item or the list of loaded sources.
bool NoEsBono(const QString& tipo) { return vb::Trim(tipo).isEmpty() || EsUno(tipo, {"MUTUAL", "RMS", "OTS", "PRS"}); }


}  // namespace

void grabalineas::AgregaAplicacion(QStringList& ListaDeSentencias, const QString& cuenta, const QString& tc,
                                   const QString& id, const QString& tcOrigen, const QString& idOrigen,
                                   const vb::Currency& importe, const QString& complementoOrigen) {
  const ClaveComprobante clave = ClaveComprobante::DeTexto(id), origen = ClaveComprobante::DeTexto(idOrigen);
  ModGlobal::ListaCamposSQL campos;
  Columna(campos, "CUENTA", cuenta, "'");
  Columna(campos, "TC", tc, "'");
  Columna(campos, "SUCURSAL", clave.Sucursal(), "'");
  Columna(campos, "NUMERO", clave.Numero(), "'");
  Columna(campos, "LETRA", clave.Letra(), "'");
  Columna(campos, "TCO_ORIGEN", tcOrigen, "'");
  Columna(campos, "SUCURSAL_ORIGEN", origen.Sucursal(), "'");
  Columna(campos, "NUMERO_ORIGEN", origen.Numero(), "'");
  Columna(campos, "LETRA_ORIGEN", origen.Letra(), "'");
  Columna(campos, "IMPORTE", Numero(importe), "@");
  Columna(campos, "IDCOMPROBANTE", id, "'");
  Columna(campos, "IDCOMPROBANTE_ORIGEN", idOrigen, "'");
  if (!vb::Trim(complementoOrigen).isEmpty()) Columna(campos, "IDCOMPLEMENTO_ORIGEN", vb::Trim(complementoOrigen), "@");
  Inserta(campos, ListaDeSentencias, QStringLiteral("MV_APLICACION"));
  ListaDeSentencias.append(QString());
}

QString grabalineas::TipoPlegado(const QString& etiqueta) {
  const QString e = vb::Trim(etiqueta);
  for (const char* t : {"RMS", "OTS", "PRS"}) {
    if (e.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return QString::fromLatin1(t).left(2);
  }
  return e;
}

grabalineas::OrigenLinea grabalineas::OrigenDeLinea(const ui::FlexGrid& articulos, int fila, const ui::FlexGrid* conceptos,
                                                  const QString& AP_TC, const QString& AP_SucNroLetra) {
  const QString clave = vb::Trim(articulos.TextMatrix(fila, ColArticulos::IdCpteCargado));
  if (clave.isEmpty()) return {};
  if (conceptos) {
    for (int f = 1; f < conceptos->Rows(); ++f) {
      const QString tipo = conceptos->TextMatrix(f, C::TipoOrigen);
      if (!EsUno(tipo, {"PRS", "OTS", "RMS"})) continue;
      if (conceptos->TextMatrix(f, C::Detalle).split(QLatin1Char(',')).contains(clave)) return {TipoPlegado(tipo), clave};
    }
  }
  if (clave == vb::Trim(AP_SucNroLetra) && !TipoPlegado(AP_TC).isEmpty()) return {TipoPlegado(AP_TC), clave};
  return {};
}

QString grabalineas::ArticulosNoServidos(const QString& tipo, const QString& idOrigen) {
  const QString tc = Lit(util::CodigoSQL(vb::Trim(tipo), 4));
  const QString id = Lit(vb::Trim(idOrigen));
  return QStringLiteral("SELECT I.IDARTICULO FROM ") + QLatin1String(Stock::kLineasEnUnidadBase) +
         QStringLiteral(" I WHERE I.TC = ") + tc + QStringLiteral(" AND I.IDCOMPROBANTE = ") + id +
         QStringLiteral(" GROUP BY I.IDARTICULO HAVING SUM(") +
         Stock::CantidadBaseSQL(QStringLiteral("ABS(ISNULL(I.CANTIDAD, 0))"), QStringLiteral("I")) +
         QStringLiteral(") > ISNULL((SELECT ABS(SUM(A.CANTIDADBASE)) FROM VT_V_MV_INSUMOS_APLICADOS A WHERE "
                        "A.IDCOMPROBANTEORIGEN = ") +
         id + QStringLiteral(" AND A.TCO_ORIGEN = ") + tc + QStringLiteral(" AND A.IDARTICULO = I.IDARTICULO), 0)");
}

void grabalineas::CierraOrigenServido(QStringList& ListaDeSentencias, const QString& tipo, const QString& idOrigen) {
  const QString tc = Lit(util::CodigoSQL(vb::Trim(tipo), 4));
  const QString id = Lit(vb::Trim(idOrigen));
  const QString fecha = ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yy HH:mm"));
  AgregaSentencia(ListaDeSentencias,
                  QStringLiteral("UPDATE V_MV_CPTE SET FechaFinalizacion = ") + Lit(fecha) +
                      QStringLiteral(", FINALIZADA = 1 WHERE TC = ") + tc + QStringLiteral(" AND IDCOMPROBANTE = ") + id +
                      QStringLiteral(" AND FINALIZADA = 0 AND EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS L WHERE L.TC = ") + tc +
                      QStringLiteral(" AND L.IDCOMPROBANTE = ") + id + QStringLiteral(") AND NOT EXISTS (") +
                      ArticulosNoServidos(tipo, idOrigen) + QStringLiteral(")"));
}

void MotorGrabacion::ActualizaObservaciones(QStringList& ListaDeSentencias) {
  const EstadoGrabacion& s = Grabacion;
  const bool automatica = Cabecera.AutoFacturaAdicionales || AutoFacturaAgregaOT;
  ui::FlexGrid& g = *MSFlexGrid3;
  const int filas = g.Rows();
  const auto observacion = [&](const QString& texto, const QString& importe, const QString& sinIva,
                               const QString& tipoBono, const std::optional<QString>& bono, int secuencia) {
    ModGlobal::ListaCamposSQL campos;
    Columna(campos, "TC", util::CodigoSQL(s.TC, 4), "'");
    Columna(campos, "IdComprobante", s.SucNroLetra, "'");
    Columna(campos, "IdComplemento", QStringLiteral("0"), "'");
    Columna(campos, "Tipo_Obs", QStringLiteral("OC"), "'");
    Columna(campos, "Observacion", texto, "'");
    Columna(campos, "Importe", importe, "@");
    Columna(campos, "Importe_S_IVA", sinIva, "@");
    Columna(campos, "IdTipoBono", tipoBono, "'");
    if (bono) Columna(campos, "IdBono", *bono, "'");
    Columna(campos, "secuencia", QString::number(secuencia), "@");
    Inserta(campos, ListaDeSentencias, QStringLiteral("V_MV_CPTE_OBSERV"));
    ListaDeSentencias.append(QString());
  };
  for (int fila = 1; fila < filas; ++fila) {
    const QString tipo = vb::Trim(g.TextMatrix(fila, C::TipoOrigen));
    const QString bono = vb::Trim(g.TextMatrix(fila, C::IdBonificacion));
    if (!g.TextMatrix(fila, C::Detalle).isEmpty()) {
      std::optional<QString> idBono;
      if (bono.isEmpty() || EsUno(tipo, {"MUTUAL", "RMS", "OTS", "PRS"})) {
        idBono = QStringLiteral("NULL");
      } else if (!automatica) {
        idBono = bono;
      }
      observacion(vb::Trim(g.TextMatrix(fila, C::Detalle)),
                  Numero(util::TextoAImporte(g.TextMatrix(fila, C::Importe))),
                  Numero(util::TextoAImporte(g.TextMatrix(fila, C::ImporteSinIVA))),
                  NoEsBono(tipo) ? QStringLiteral("NULL") : util::CodigoSQL(tipo, 4), idBono, fila);
    }
    if (!bono.isEmpty() && bono != QLatin1String("0") && !automatica) {
      AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE v_mv_bonos SET TC = ") + Lit(FNTC()) +
                                             QStringLiteral(", IDCOMPROBANTE = ") + Lit(s.SucNroLetra) +
                                             QStringLiteral(" WHERE IDTIPOBONO = ") + Lit(util::CodigoSQL(tipo, 4)) +
                                             QStringLiteral(" AND IDBONO = ") + LitNumero(util::TextoAImporte(bono)));
    }
  }
  const vb::Currency anticipo = Totales().mImporteFCAnticipo;
  if (anticipo > vb::Currency()) {
    const QString importe = vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(anticipo))));
    observacion(QStringLiteral("** Factura de Anticipo: ") + ReferenciaAnticipo + QStringLiteral(" Importe: ") + importe,
                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("NULL"), filas);
  }
}

void MotorGrabacion::ActualizaComprobantesOrigen(QStringList& ListaDeSentencias) {
  const EstadoGrabacion& s = Grabacion;
  const QString& TC = s.TC;
  const QString& AP_TC = s.AP_TC;
  const QString& SucNroLetra = s.SucNroLetra;
  const QString& AP_SucNroLetra = s.AP_SucNroLetra;
  const QString cuenta = vb::Trim(TextoCampo(QStringLiteral("CUENTA")));
  const QString tipoEtiqueta = vb::Trim(Controles.EtiquetaOrigen);
  clsTotales& t = Totales();
  const vb::Currency netos = t.mServiciosSinIVA + t.mRepuestosSinIVA + t.mOtrosSinIVA;
  // What the load of the source left for the voucher's own transaction.
  for (const QString& sentencia : Entrega.SentenciasCarga) AgregaSentencia(ListaDeSentencias, sentencia);

  const auto aplicacion = [&](const QString& tc, const QString& id, const QString& tcOrigen, const QString& idOrigen,
                              const vb::Currency& importe) {
    AgregaAplicacion(ListaDeSentencias, cuenta, tc, id, tcOrigen, idOrigen, importe);
  };
  // A correction that keeps the source its header stored: the stored application to it is
  // replaced by the one of the voucher as it is now (a credit note corrected applies its new
  // total); one a credit note's release took back is not written again.
  const bool origenAlmacenado =
      !Cabecera.OrigenAlmacenado.isEmpty() &&
      Cabecera.OrigenAlmacenado.compare(vb::Trim(tipoEtiqueta) + QLatin1Char('|') + vb::Trim(AP_SucNroLetra),
                                        Qt::CaseInsensitive) == 0;
  // What the stored version applied to that source, which the invoice's balance no longer owes
  // once it is replaced.
  std::optional<vb::Currency> aplicadoAntes;
  const auto filaA = [&] {
    if (vb::Trim(AP_SucNroLetra).isEmpty()) return;
    // Sources loaded together keep the applications they were given; delivery notes an invoice
    // took together are each applied anew what the invoice holds of it now, as the invoice saved
    // at once applies them.
    if (origenAlmacenado && retiro::DeVariosOrigenes(TC, SucNroLetra)) {
      if (IgualSinBlancos(tipoEtiqueta, "RM")) AplicaRemitosDeNuevo(ListaDeSentencias, cuenta);
      return;
    }
    if (origenAlmacenado) {
      const QString tcOrigen = util::CodigoSQL(tipoEtiqueta, 4);
      aplicadoAntes = retiro::AplicacionAlmacenada(TC, SucNroLetra, tcOrigen, AP_SucNroLetra);
      if (!aplicadoAntes) return;
      AgregaSentencia(ListaDeSentencias, QStringLiteral("DELETE MV_APLICACION WHERE TC = ") + Lit(util::CodigoSQL(TC, 4)) +
                                             QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(SucNroLetra) +
                                             QStringLiteral(" AND TCO_ORIGEN = ") + Lit(tcOrigen) +
                                             QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + Lit(vb::Trim(AP_SucNroLetra)));
    }
    // Amounts in the money of the vouchers themselves, as their totals and the invoice's balance
    // are kept: a voucher in dollars applies dollars.
    vb::Currency importe;
    if (IgualSinBlancos(tipoEtiqueta, "FC") && IgualSinBlancos(FNTC(), "NC")) {
      const vb::Currency tope = t.mTotal;
      const ClaveComprobante claveSucNroLetra = ClaveComprobante::DeTexto(AP_SucNroLetra);
      const vb::Currency saldo =
          ast::SaldoComprobante(cuenta, util::CodigoSQL(tipoEtiqueta, 4), claveSucNroLetra.Sucursal(), claveSucNroLetra.Numero(),
                                claveSucNroLetra.Letra()) +
          aplicadoAntes.value_or(vb::Currency());
      importe = saldo >= tope ? tope : saldo;
    } else {
      importe = netos;
    }
    aplicacion(TC, SucNroLetra, util::CodigoSQL(tipoEtiqueta, 4), AP_SucNroLetra, importe);
  };
  const auto cierra = [&](const QString& tc, const QString& id) {
    AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ") +
                                           Lit(util::CodigoSQL(vb::Trim(tc), 4)) +
                                           QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(id));
  };

  // The sources this voucher may finish, each once: the applied voucher of the case below, and
  // every delivery note, order or budget its lines took from (also when the list of the sources
  // loaded together is gone, as from a voucher brought back after a crash).
  QStringList servidos;
  const auto servido = [&](const QString& tipo, const QString& id) {
    const QString clave = vb::Trim(tipo).toUpper() + QLatin1Char('|') + vb::Trim(id);
    if (vb::Trim(id).isEmpty() || servidos.contains(clave)) return;
    servidos << clave;
  };
  if (IgualSinBlancos(TC, "ND") && IgualSinBlancos(AP_TC, "NCPE")) {
    ConciliaNCPE(ListaDeSentencias);
  } else if (EsUno(TC, {"FC", "TKFC", "TK"}) && EsUno(AP_TC, {"RM", "OT", "NP"})) {
    filaA();
    if (EsUno(AP_TC, {"RM", "NP"})) servido(AP_TC, AP_SucNroLetra);
  } else if (IgualSinBlancos(TC, "FP") && EsUno(AP_TC, {"PR", "OT", "NP", "RM"})) {
    filaA();
    if (EsUno(AP_TC, {"RM", "NP", "PR"})) servido(AP_TC, AP_SucNroLetra);
  } else if (EsUno(TC, {"FC", "FP", "TK"}) && IgualSinBlancos(AP_TC, "PR")) {
    filaA();
    servido(AP_TC, AP_SucNroLetra);
  } else if (IgualSinBlancos(TC, "RM") && EsUno(AP_TC, {"NP", "PR", "OT"})) {
    filaA();
    if (EsUno(AP_TC, {"NP", "PR"})) servido(AP_TC, AP_SucNroLetra);
    if (Inicio.EsRemitoTransferencia) {
      const QString fecha = ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yy HH:mm"));
      AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE V_MV_CPTE SET FechaFinalizacion = ") + Lit(fecha) +
                                             QStringLiteral(", finalizada = 1 WHERE TC = ") + Lit(AP_TC) +
                                             QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(AP_SucNroLetra));
    }
  } else if (IgualSinBlancos(TC, "NC") && IgualSinBlancos(AP_TC, "FC")) {
    filaA();
  } else if (IgualSinBlancos(TC, "RM") && IgualSinBlancos(AP_TC, "RM")) {
    if (Inicio.EsDevolucionComodato) filaA();
  } else if (EsUno(AP_TC, {"RMS", "OTS", "PRS"})) {
    // The sources loaded together are applied and finished from their list.
    Ventana.AplicaComprobantesOrigen(ListaDeSentencias, TC, SucNroLetra, ImportesDeRemitos());
  } else if (Entrega.GrabandoComplementario) {
    // A companion corrected with its voucher: the application its first save wrote is replaced.
    if (Grabacion.Modificando) {
      AgregaSentencia(ListaDeSentencias, QStringLiteral("DELETE MV_APLICACION WHERE TC = ") +
                                             Lit(util::CodigoSQL(tipoEtiqueta, 4)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                                             Lit(vb::Trim(AP_SucNroLetra)) + QStringLiteral(" AND TCO_ORIGEN = ") +
                                             Lit(util::CodigoSQL(TC, 4)) + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") +
                                             Lit(SucNroLetra));
    }
    aplicacion(util::CodigoSQL(tipoEtiqueta, 4), AP_SucNroLetra, TC, SucNroLetra, netos);
  }
  // A delivery note serves orders and budgets; a delivery note made from another one is closed by
  // the rule of its own below.
  const bool entrega = IgualSinBlancos(TC, "RM");
  if ((entrega || EsUno(TC, {"FC", "TKFC", "TK", "FP"})) && !EsUno(AP_TC, {"RMS", "OTS", "PRS"}) && MSFlexGrid2) {
    for (int fila = 1; fila < MSFlexGrid2->Rows(); ++fila) {
      for (const origenlinea::Parte& p : origenlinea::DeFila(*MSFlexGrid2, fila)) {
        if (entrega ? EsUno(p.tc, {"NP", "PR"}) : EsUno(p.tc, {"RM", "NP", "PR"})) servido(p.tc, p.clave);
      }
    }
  }
  // A delivery note, order or budget served whole, by this voucher or with the ones before it
  // (invoices or delivery notes), is finished: it is no longer pending.
  for (const QString& fuente : servidos) {
    CierraOrigenServido(ListaDeSentencias, fuente.section(QLatin1Char('|'), 0, 0), fuente.section(QLatin1Char('|'), 1));
  }
  // A stored voucher corrected: a source its stored version finished by serving it whole is open
  // again when the voucher as it is now leaves part of it to serve.
  if (Grabacion.Modificando && (entrega || EsUno(TC, {"FC", "TKFC", "TK", "FP"}))) {
    for (const QString& fuente : retiro::OrigenesAlmacenados(TC, SucNroLetra)) {
      const QString tipo = fuente.section(QLatin1Char('|'), 0, 0);
      if (entrega ? !EsUno(tipo, {"NP", "PR"}) : !EsUno(tipo, {"RM", "NP", "PR"})) continue;
      AgregaSentencia(ListaDeSentencias, retiro::ReabreOrigenNoServido(tipo, fuente.section(QLatin1Char('|'), 1)));
    }
  }

  const bool remitoDeRemito = IgualSinBlancos(TC, "RM") && IgualSinBlancos(AP_TC, "RM");
  if ((EsUno(TC, {"NC", "NCFP"}) && IgualSinBlancos(AP_TC, "RM")) || IgualSinBlancos(AP_TC, "FP") || remitoDeRemito) {
    if (!(remitoDeRemito && CfgSiSinBlancos(QStringLiteral("RemitoDeRemito"))))
      finalizaCpte(AP_SucNroLetra, AP_TC, ListaDeSentencias);
  }
  if (IgualSinBlancos(TC, "PR") && IgualSinBlancos(AP_TC, "NP")) finalizaCpte(AP_SucNroLetra, AP_TC, ListaDeSentencias);
  if (Inicio.EsRemitoTR) {
    actualizaStockTransporte(AP_SucNroLetra, AP_TC, AP_IdComplemento, ListaDeSentencias);
    cierra(TC, SucNroLetra);
  }
  if (Inicio.EsDevolucionComodato && !AP_TC.isEmpty() && AP_TC != QLatin1String("...") && !AP_SucNroLetra.isEmpty()) {
    cierra(AP_TC, AP_SucNroLetra);
  }
  if (Grabacion.Modificando) LiberaMutualesQuitadas(ListaDeSentencias);
  const QString mutuales = Ventana.ScriptMutualesFacturadas(SucNroLetra);
  AgregaSentencia(ListaDeSentencias, mutuales);
  if (!mutuales.isEmpty()) Grabacion.MutualesFacturadas = true;
}

void MotorGrabacion::ScriptsFinalesOrigen(QStringList& ListaDeSentencias) {
  VentanaGrabacion& p = Ventana;
  const QString& id = Grabacion.SucNroLetra;
  const auto agrega = [&](const QString& script) {
    if (!vb::Trim(script).isEmpty()) AgregaSentencia(ListaDeSentencias, script);
  };
  // The received bonus vouchers a credit note took, the additional tasks and the work orders an
  // automatic run invoiced, each only in its own mode.
  if (BonosCargados) agrega(p.ScriptBonosNC(id));
  if (Cabecera.AutoFacturaAdicionales) agrega(p.ScriptTareasFacturadas(id));
  if (AutoFacturaAgregaOT) agrega(p.ScriptAplicacionOT(id));
}

void MotorGrabacion::VerTipoFc(bool& FacturacionRemitos, bool& FacturacionPedidos, bool& FacturacionOTS,
                            const QString& AP_SucNroLetra) {
  const bool conOrigen = !vb::Trim(AP_SucNroLetra).isEmpty();
  const QString tipo = FNTC();
  const QString origen = Controles.EtiquetaOrigen;
  FacturacionRemitos = conOrigen && EsUno(tipo, {"FC", "TKFC", "TK", "FP"}) && EsUno(origen, {"RM", "RMS"});
  FacturacionPedidos = conOrigen && EsUno(tipo, {"FC", "TKFC", "FP"}) && IgualSinBlancos(origen, "NP");
  FacturacionOTS = conOrigen && EsUno(tipo, {"FC", "TKFC", "FP"}) && EsUno(origen, {"OT", "OTS"});
}

QString MotorGrabacion::RemitoDeLinea(int fila) const {
  if (!MSFlexGrid2) return {};
  // A stored voucher reloaded to be corrected keeps its lines' sources as their shares.
  for (const origenlinea::Parte& p : origenlinea::DeFila(*MSFlexGrid2, fila)) {
    if (p.cantidad >= 0 && IgualSinBlancos(p.tc, QStringLiteral("RM"))) return vb::Trim(p.clave);
  }
  const OrigenLinea origen = OrigenDeLinea(*MSFlexGrid2, fila, MSFlexGrid3, Grabacion.AP_TC, Grabacion.AP_SucNroLetra);
  return IgualSinBlancos(origen.tipo, QStringLiteral("RM")) ? origen.clave : QString();
}

QList<origenlinea::Parte> MotorGrabacion::RemitosDeLinea(int fila) const {
  if (!MSFlexGrid2) return {};
  const ui::FlexGrid& g = *MSFlexGrid2;
  // A row merged from several notes gives its quantity out over them as the save stores it.
  QList<origenlinea::Parte> remitos;
  for (const origenlinea::Parte& p :
       origenlinea::Reparte(origenlinea::DeFila(g, fila), util::TextoANumero(g.TextMatrix(fila, ColArticulos::Cantidad)))) {
    if (p.cantidad > 0 && IgualSinBlancos(p.tc, QStringLiteral("RM"))) remitos.append(p);
  }
  if (!remitos.isEmpty()) return remitos;
  const QString remito = RemitoDeLinea(fila);
  if (remito.isEmpty()) return {};
  return {{QStringLiteral("RM"), remito, util::TextoANumero(g.TextMatrix(fila, ColArticulos::Cantidad))}};
}

QHash<QString, vb::Currency> MotorGrabacion::ImportesDeRemitos() {
  QHash<QString, vb::Currency> importes;
  if (!MSFlexGrid2) return importes;
  const ui::FlexGrid& g = *MSFlexGrid2;
  const vb::Currency percepcion = Totales().ImporteProporcionalPercep(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3);
  for (int r = 1; r < g.Rows(); ++r) {
    if (vb::Trim(g.TextMatrix(r, ColArticulos::Codigo)).isEmpty()) continue;
    const double cantidad = util::TextoANumero(g.TextMatrix(r, ColArticulos::Cantidad));
    if (cantidad <= 0) continue;
    const double total = ImporteLineaArticulo(r, percepcion).ToDouble();
    // Each note its part of the row's total, rounded on what the notes before it took, so that
    // the parts add up to the row's.
    double tomado = 0;
    vb::Currency dado;
    for (const origenlinea::Parte& p : RemitosDeLinea(r)) {
      tomado += p.cantidad;
      const vb::Currency hasta = vb::Currency::FromDouble(std::round(total * tomado / cantidad * 100.0) / 100.0);
      importes[vb::Trim(p.clave)] += hasta - dado;
      dado = hasta;
    }
  }
  return importes;
}

void MotorGrabacion::AplicaRemitosDeNuevo(QStringList& ListaDeSentencias, const QString& cuenta) {
  const QString tc = util::CodigoSQL(Grabacion.TC, 4);
  const QString& id = Grabacion.SucNroLetra;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT DISTINCT IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN FROM MV_APLICACION WHERE TC = ") +
                      Lit(tc) + QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(id) + QStringLiteral(" AND TCO_ORIGEN = 'RM'"),
                  rs);
  QList<std::pair<QString, QString>> remitos;
  for (; maestros::HayFila(rs); rs.MoveNext()) {
    remitos.append({vb::Trim(maestros::Campo(rs, QStringLiteral("IDCOMPROBANTE_ORIGEN"))),
                    vb::Trim(maestros::Campo(rs, QStringLiteral("IDCOMPLEMENTO_ORIGEN")))});
  }
  db.CierraRecordset(rs);
  const QHash<QString, vb::Currency> importes = ImportesDeRemitos();
  for (const auto& [remito, complemento] : remitos) {
    AgregaSentencia(ListaDeSentencias, QStringLiteral("DELETE MV_APLICACION WHERE TC = ") + Lit(tc) +
                                           QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(id) +
                                           QStringLiteral(" AND TCO_ORIGEN = 'RM' AND IDCOMPROBANTE_ORIGEN = ") + Lit(remito));
    AgregaAplicacion(ListaDeSentencias, cuenta, tc, id, QStringLiteral("RM"), remito, importes.value(remito), complemento);
  }
}

void MotorGrabacion::LiberaMutualesQuitadas(QStringList& ListaDeSentencias) {
  if (!MSFlexGrid3) return;
  const ui::FlexGrid& g = *MSFlexGrid3;
  const QString& id = Grabacion.SucNroLetra;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT ID, IDMUTUAL, OBSERVACIONES FROM V_MV_MUTUALES WHERE FACTURA = ") + Lit(id) +
                      QStringLiteral(" ORDER BY ID"),
                  rs);
  // A reloaded line of an item reads as its load wrote it: "(account) entity observations".
  QList<bool> usadas(g.Rows(), false);
  for (; maestros::HayFila(rs); rs.MoveNext()) {
    const QString item = vb::Trim(maestros::Campo(rs, QStringLiteral("ID")));
    const QString texto = vb::Trim(maestros::Campo(rs, QStringLiteral("IDMUTUAL")) + QLatin1Char(' ') +
                                   maestros::Campo(rs, QStringLiteral("OBSERVACIONES")));
    bool queda = false;
    for (int f = 1; f < g.Rows() && !queda; ++f) {
      if (usadas[f] || EsUno(g.TextMatrix(f, C::TipoOrigen), {"Mutual"})) continue;
      const QString linea = QStringLiteral("(") + vb::Trim(g.TextMatrix(f, C::Cuenta)) + QStringLiteral(") ") + texto;
      if (vb::Trim(g.TextMatrix(f, C::Detalle)).compare(vb::Trim(linea), Qt::CaseInsensitive) != 0) continue;
      usadas[f] = true;
      queda = true;
    }
    if (queda) continue;
    AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA = NULL WHERE ID = ") +
                                           QString::number(static_cast<qint64>(util::TextoANumero(item))) +
                                           QStringLiteral(" AND FACTURA = ") + Lit(id));
  }
  db.CierraRecordset(rs);
}

std::shared_ptr<ui::FlexGrid> MotorGrabacion::StockPropioDeFacturaDeRemitos() {
  if (!MSFlexGrid2) return {};
  const ui::FlexGrid& g = *MSFlexGrid2;
  data::DB_Dll& db = maestros::Principal();
  const QString tc = Lit(util::CodigoSQL(vb::Trim(Grabacion.TC), 4));
  const QString id = Lit(vb::Trim(Grabacion.SucNroLetra));
  // Per note and article, in base units.
  QHash<QString, QHash<QString, double>> pendiente;
  const auto lee = [&](const QString& remito) {
    QHash<QString, double>& deRemito = pendiente[remito];
    const QString rm = Lit(remito);
    ado::Recordset rs;
    // What the standing credit notes gave the note back (their negative shares of it), except
    // those that cancelled the voucher being saved (a correction of it stands as it was).
    maestros::Abrir(db,
         QStringLiteral("SELECT P.IDARTICULO, SUM(") + Stock::CantidadBaseSQL(QStringLiteral("P.CANTIDAD"), QStringLiteral("L")) +
             QStringLiteral(") AS CANTIDAD FROM V_MV_CPTEINSUMOS_ORIGENES P INNER JOIN V_MV_CPTE C ON C.TC = P.TC AND "
                            "C.IDCOMPROBANTE = P.IDCOMPROBANTE AND C.IDCOMPLEMENTO = P.IDCOMPLEMENTO LEFT JOIN ") +
             QLatin1String(Stock::kLineasEnUnidadBase) +
             QStringLiteral(" L ON L.TC = P.TC AND L.IDCOMPROBANTE = P.IDCOMPROBANTE AND L.IDCOMPLEMENTO = P.IDCOMPLEMENTO AND "
                            "L.SECUENCIA = P.SECUENCIA WHERE P.TC IN ('NC', 'NCFP') AND C.ANULADA = 0 AND P.TC_ORIGEN = 'RM' "
                            "AND P.IDCOMPROBANTEORIGEN = ") +
             rm +
             QStringLiteral(" AND P.CANTIDAD < 0 AND NOT EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS_ORIGENES Q WHERE Q.TC = P.TC "
                            "AND Q.IDCOMPROBANTE = P.IDCOMPROBANTE AND Q.IDCOMPLEMENTO = P.IDCOMPLEMENTO AND Q.SECUENCIA = "
                            "P.SECUENCIA AND Q.TC_ORIGEN = ") +
             tc + QStringLiteral(" AND Q.IDCOMPROBANTEORIGEN = ") + id + QStringLiteral(") GROUP BY P.IDARTICULO"),
                    rs);
    for (; maestros::HayFila(rs); rs.MoveNext()) {
      deRemito[vb::Trim(maestros::Campo(rs, QStringLiteral("IDARTICULO")))] -=
          util::TextoANumero(maestros::Campo(rs, QStringLiteral("CANTIDAD")));
    }
    db.CierraRecordset(rs);
    // What the standing invoices of the note took out of stock since (their exits are negative),
    // less what each took out beyond what its notes delivered (its lines above its shares of
    // notes), which was never the notes' stock: an invoice that took of several notes took out
    // for each its part of the rest.
    maestros::Abrir(db,
                    QStringLiteral("SELECT T.IDARTICULO, SUM(T.CANTIDADBASE) AS DELREMITO, (SELECT SUM(R.CANTIDADBASE) FROM "
                                   "VT_V_MV_INSUMOS_APLICADOS R WHERE R.TC = T.TC AND R.IDCOMPROBANTE = T.IDCOMPROBANTE AND "
                                   "R.IDARTICULO = T.IDARTICULO AND R.TCO_ORIGEN = 'RM') AS DEREMITOS, (SELECT "
                                   "SUM(U.CANTIDAD * U.UDMULTIPLICA / U.UDDIVIDE) FROM ") +
                        QLatin1String(Stock::kLineasEnUnidadBase) +
                        QStringLiteral(" U WHERE U.TC = T.TC AND U.IDCOMPROBANTE = T.IDCOMPROBANTE AND U.IDARTICULO = "
                                       "T.IDARTICULO) AS LINEAS, (SELECT "
                                   "SUM(ISNULL(S.CANTIDADUD, S.CANTIDAD)) FROM V_MV_STOCK S WHERE S.TC = T.TC AND "
                                   "S.IDCOMPROBANTE = T.IDCOMPROBANTE AND S.IDARTICULO = T.IDARTICULO) AS SALIDA FROM "
                                   "VT_V_MV_INSUMOS_APLICADOS T WHERE T.TCO_ORIGEN = 'RM' AND T.IDCOMPROBANTEORIGEN = ") +
                        rm +
                        QStringLiteral(" AND T.TC IN ('FC', 'FP', 'TK', 'TKFC') AND NOT (T.TC = ") + tc +
                        QStringLiteral(" AND T.IDCOMPROBANTE = ") + id +
                        QStringLiteral(") GROUP BY T.TC, T.IDCOMPROBANTE, T.IDARTICULO"),
                    rs);
    for (; maestros::HayFila(rs); rs.MoveNext()) {
      const double delRemito = util::TextoANumero(maestros::Campo(rs, QStringLiteral("DELREMITO")));
      const double deRemitos = util::TextoANumero(maestros::Campo(rs, QStringLiteral("DEREMITOS")));
      const double lineas = util::TextoANumero(maestros::Campo(rs, QStringLiteral("LINEAS")));
      const double salida = -util::TextoANumero(maestros::Campo(rs, QStringLiteral("SALIDA")));
      const double deNotas = salida - std::max(0.0, lineas - deRemitos);
      if (delRemito <= 0 || deRemitos <= 0 || deNotas <= 0) continue;
      deRemito[vb::Trim(maestros::Campo(rs, QStringLiteral("IDARTICULO")))] -= deNotas * std::min(1.0, delRemito / deRemitos);
    }
    db.CierraRecordset(rs);
  };

  // Each note a line was taken from gives it what is pending of its article there, up to what the
  // line took of that note, in line order; what the line takes beyond what its notes delivered
  // (the row's sources name less than its quantity) goes out as well; every other line moves
  // nothing.
  auto copia = std::make_shared<ui::FlexGrid>();
  copia->SetCols(g.Cols());
  copia->SetRows(g.Rows());
  copia->SetFixedRows(g.FixedRows());
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) copia->SetTextMatrix(r, c, g.TextMatrix(r, c));
  bool saleAlgo = false;
  for (int r = 1; r < copia->Rows(); ++r) {
    const QString codigo = vb::Trim(copia->TextMatrix(r, ColArticulos::Codigo));
    if (codigo.isEmpty()) continue;
    double toma = 0;
    const double base = Stock::CantidadBaseFila(g, r);
    const double cantidad = util::TextoANumero(g.TextMatrix(r, ColArticulos::Cantidad));
    if (base > 0 && cantidad > 0) {
      const QList<origenlinea::Parte> remitos = RemitosDeLinea(r);
      double entregado = 0;
      for (const origenlinea::Parte& p : remitos) entregado += p.cantidad;
      if (entregado < cantidad) toma = base * (cantidad - entregado) / cantidad;
      for (const origenlinea::Parte& p : remitos) {
        if (!pendiente.contains(p.clave)) lee(p.clave);
        double& queda = pendiente[p.clave][codigo];
        if (queda <= 0) continue;
        const double parte = std::min({p.cantidad * base / cantidad, queda, base - toma});
        if (parte <= 0) continue;
        toma += parte;
        queda -= parte;
      }
    }
    if (toma <= 0) {
      copia->SetTextMatrix(r, ColArticulos::Cantidad, QStringLiteral("0"));
      copia->SetTextMatrix(r, ColArticulos::AuxCantBL, QStringLiteral("0"));
      continue;
    }
    saleAlgo = true;
    if (toma < base) {
      // The part in the line's own unit.
      const double parte = toma / base;
      for (int col : {ColArticulos::Cantidad, ColArticulos::AuxCantBL}) {
        const double q = util::TextoANumero(copia->TextMatrix(r, col));
        copia->SetTextMatrix(r, col, vb::Trim(vb::CStr(vb::Variant(vb::Currency::FromDouble(q * parte).ToDouble()))));
      }
    }
  }
  if (!saleAlgo) return {};
  return copia;
}

void MotorGrabacion::VerSiDescargaStock(bool& DescargaStock, bool FacturacionRemitos, bool FacturacionPedidos,
                                     bool FacturacionOTS) {
  // A stored invoice reloaded to be corrected shows no source in its window, but its lines keep
  // the notes they were taken from.
  if (!FacturacionRemitos && Grabacion.Modificando && MSFlexGrid2) {
    for (int r = 1; r < MSFlexGrid2->Rows() && !FacturacionRemitos; ++r) {
      FacturacionRemitos = !vb::Trim(MSFlexGrid2->TextMatrix(r, ColArticulos::Codigo)).isEmpty() && !RemitoDeLinea(r).isEmpty();
    }
  }
  if (FacturacionRemitos) {
    DescargaStock = !Inicio.DescargaStockxReparto;
    if (!Controles.Reparto) DescargaStock = true;
    if (DescargaStock) DescargaStock = !CfgSiSinBlancos(QStringLiteral("DescargaStockRemitos"));
    if (Ventana.RepartoPorRemito()) DescargaStock = false;
    if (!DescargaStock) {
      // The note took the stock out itself. What credit notes brought back of it (their release
      // of the invoice they cancelled gave the note those quantities again) and no invoice took
      // out again since goes out with this invoice, and so does what a line takes beyond what its
      // notes delivered; nothing else does.
      Grabacion.ArticulosStock = StockPropioDeFacturaDeRemitos();
      if (Grabacion.ArticulosStock) DescargaStock = true;
    }
  }
  if (FacturacionPedidos) DescargaStock = true;
  if (FacturacionOTS) DescargaStock = false;
  if (Inicio.EsDevolucionComodato) DescargaStock = true;
  if (Controles.TextoTipo.contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive)) {
    DescargaStock = false;
  }
}

bool MotorGrabacion::DatosCpte(const QString& TC, bool& GeneraAsientoVentas, bool& DescargaStock, bool& AfectaLibroDeIVA,
                            bool& EsDebito) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, QStringLiteral("select * from v_ta_cpte where codigo = ") + Lit(util::CodigoSQL(TC, 4)), rs);
  const bool existe = maestros::HayFila(rs);
  if (existe) {
    const QString lado = vb::Trim(maestros::Campo(rs, QStringLiteral("DebeHaber")));
    GeneraAsientoVentas = !lado.isEmpty();
    DescargaStock = !vb::Trim(maestros::Campo(rs, QStringLiteral("ES"))).isEmpty();
    AfectaLibroDeIVA = GeneraAsientoVentas;
    EsDebito = IgualSinBlancos(lado, "D");
  }
  db.CierraRecordset(rs);
  return existe;
}

}  // namespace voucher
