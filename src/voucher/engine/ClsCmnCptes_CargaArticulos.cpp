// Loading a stored voucher: the article pass. The loop over the stored article lines (split of
// a long order or delivery note over several invoices, lines already taken over, the
// lines-per-page limit, the business-unit check), the first columns of each row, and the applied
// and pending quantities of the line. The rest of the row is filled by ClsCmnCptes_CargaPrecios, _CargaImportes,
// _CargaMedidas and _CargaUnidades, in that order.
#include "data/DB_Dll.h"
#include "platform/ado/Errors.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"
#include "voucher/engine/CargaInterna.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/OrigenesLinea.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/TomadoOrigen.h"

namespace voucher {

using vb::Igual;
using carga::Pon;
using carga::Raw;
using carga::T;
using carga::V;
using util::ConversorValores::AjustaTexto;

namespace {

// A quantity of the record; a Null one cannot take part in a formula (error 94).
double Cantidad(ado::Recordset& rs, const QString& campo) {
  const vb::Variant v = Raw(rs, campo);
  if (v.IsNull()) vb::Raise(94, QStringLiteral("AsignarDatosComprobante"), QStringLiteral("Invalid use of Null"));
  return carga::Numero(v);
}

}  // namespace

void ClsCmnCptes::CargaArticulos(CargaComprobante& c) {
  ado::Recordset& rs = c.insumos;
  ui::FlexGrid& g = *c.MSFlexGrid2;
  c.cargadas = 0;
  if (rs.State() == ado::adStateClosed || rs.Bof() || rs.Eof()) return;
  c.primeraFila = true;
  // A delivery note whose lines do not fit on one invoice: its lines that still owe something
  // are the ones loaded (those the earlier invoices took whole are passed over), so that the
  // invoices made one after another take the whole note.
  bool remitoPartido = false;
  c.Op([&] {
    const int l = c.LineasPorHoja;
    remitoPartido = Igual(c.TC, QStringLiteral("RM")) &&
                    (Igual(c.CpteDestino, QStringLiteral("FC")) || Igual(c.CpteDestino, QStringLiteral("FP"))) &&
                    rs.RecordCount() > l && l != 9999 && l != 0 &&
                    (TomaAplicadoDeLasLineas(c) || RemitoDeRepartoFacturado(c));
    if (remitoPartido) LeeTomadoPorLinea(c);
  });
  // Split order: an order (or such a note) whose lines do not fit on one invoice.
  c.Op([&] {
    const int n = remitoPartido ? LineasConResto(c) : rs.RecordCount();
    const int l = c.LineasPorHoja;
    if ((Igual(c.TC, QStringLiteral("NP")) || remitoPartido) &&
        (Igual(c.CpteDestino, QStringLiteral("FC")) || Igual(c.CpteDestino, QStringLiteral("FP"))) && n > l && l != 9999 &&
        l != 0) {
      NPP_Cliente = util::TextoCampo(c.cabecera.Fields(QStringLiteral("Cuenta")));
      NPP_IDCpte = util::TextoCampo(c.cabecera.Fields(QStringLiteral("idcomprobante")));
      NPP_TC = remitoPartido ? QStringLiteral("RM") : QStringLiteral("NP");
      AvisaHojas(n, l, l);
    } else {
      NPP_Cliente.clear();
      NPP_IDCpte.clear();
      NPP_TC.clear();
    }
  });
  while (!rs.Eof()) {
    bool saltar = false;
    bool fin = false;
    c.Op([&] {
      if (remitoPartido) {
        saltar = !TieneResto(c);
        return;
      }
      const vb::Variant recepcion = Raw(rs, QStringLiteral("Recepcion"));
      saltar = !NPP_Cliente.isEmpty() && !recepcion.IsNull() && carga::Numero(recepcion) == -999;
    });
    if (!saltar) {
      if (c.flagUnidadNegocio == 2) c.primeraFila = true;
      if (c.primeraFila) {
        c.primeraFila = false;
      } else {
        c.Op([&] {
          if (c.Es(kEjecutableKordel) && ExisteEnGrid(g, util::TextoCampo(rs.Fields(QStringLiteral("IdArticulo"))))) {
            saltar = true;
            return;
          }
          g.SetRows(g.Rows() + 1);
        });
      }
    }
    if (!saltar) {
      ++c.cargadas;
      fin = c.cargadas > c.LineasPorHoja && c.LineasPorHoja > 0;
      if (fin) break;
      LlenaFilaArticulo(c);
    }
    c.Op([&] { rs.MoveNext(); });
  }
  c.Op([&] { g.SetRows(g.Rows() + 1); });
}

bool ClsCmnCptes::LlenaFilaArticulo(CargaComprobante& c) {
  ado::Recordset& rs = c.insumos;
  ui::FlexGrid& g = *c.MSFlexGrid2;
  c.filaFusionada = 0;
  c.articuloEncontrado = false;
  c.descripAbrev.clear();
  c.procedencia.clear();
  c.Op([&] { c.pideDeposito = CfgSi(QStringLiteral("PideDepositoEnCptes")); });
  c.Op([&] {
    if (!vb::Trim(carga::Celda(g, ColArticulos::Codigo)).isEmpty()) g.SetRows(g.Rows() + 1);
  });
  CantidadesAplicadas(c);
  // Business-unit check: an article of another unit is left out, except for proformas.
  bool fuera = false;
  c.Op([&] {
    c.flagUnidadNegocio = 1;
    const QString codigo = AjustaTexto(T(rs, QStringLiteral("IdArticulo")), 25);
    const bool existe =
        ServiciosCarga::Actual().Maestros().ExisteArticulo(codigo, c.articulo, true, false, QString(), c.flagUnidadNegocio);
    if (existe && c.flagUnidadNegocio == 2 && !Igual(c.CpteDestino, QStringLiteral("FP")) &&
        !Igual(c.CpteDestino, QStringLiteral("NCFP"))) {
      if (c.cargadas != 0) --c.cargadas;
      fuera = true;
    }
  });
  if (fuera) return false;
  c.Op([&] { Pon(g, ColArticulos::Codigo, T(rs, QStringLiteral("IdArticulo"))); });
  c.Op([&] { Pon(g, ColArticulos::Descripcion, T(rs, QStringLiteral("Descripcion"))); });
  c.Op([&] {
    const bool enKilos = Igual(T(rs, QStringLiteral("TC")), QStringLiteral("NP")) &&
                         Igual(T(rs, QStringLiteral("IdUnidadBase")), c.UnidadKG) &&
                         !Igual(T(rs, QStringLiteral("IdUnidad")), c.UnidadKG) && !c.esModificacion && !c.NoConvertirBLaKG;
    Pon(g, ColArticulos::UD, T(rs, enKilos ? QStringLiteral("IdUnidadBase") : QStringLiteral("IdUnidad")));
  });
  c.Op([&] { Pon(g, ColArticulos::AuxIdUnidadOriginal, T(rs, QStringLiteral("IdUnidad"))); });
  c.Op([&] { Pon(g, ColArticulos::AuxSecuenciaOrigen, T(rs, QStringLiteral("Secuencia"))); });
  if (EntregadoMostrador() && !c.EsCompra) {
    c.Op([&] { Pon(g, ColArticulos::Entregado, T(rs, QStringLiteral("EntregadoMOstrador"))); });
  }
  CargaCantidadesYPrecios(c);
  CargaUnidadesCostosYLotes(c);
  CargaIvaTotalesYMedidas(c);
  CargaUnidadesYCosto(c);
  return true;
}

void ClsCmnCptes::CantidadesAplicadas(CargaComprobante& c) {
  ado::Recordset& rs = c.insumos;
  data::DB_Dll& db = Db();
  c.aplicada = 0;
  c.pendiente = 0;
  // The article goes in the code form the save stores the lines' articles in, so that a code of
  // digits finds the lines the vouchers made from the source hold.
  const auto consultaAplicada = [&] {
    ado::Recordset ap;
    QString sql = QStringLiteral(
                      "SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE (TCO_ORIGEN = 'RM' or TCO_ORIGEN = "
                      "'NP') AND IDCOMPROBANTEORIGEN = ") +
                  db.SQLValue(vb::Variant(vb::Trim(c.SucNroLetra))) + QStringLiteral(" AND IDARTICULO = ") +
                  db.SQLValue(vb::Variant(util::CodigoSQL(T(rs, QStringLiteral("IdArticulo")), 25)));
    db.AbrirRecordset(sql, ap, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (ap.State() == ado::adStateClosed) {
      ado::RaiseAdo(ado::adErrObjectClosed, QStringLiteral("ADODB.Recordset"));
    }
    const double valor = carga::Importe(util::ValorCampo(ap.Fields(QStringLiteral("CantidadAplicada")))).ToDouble();
    db.CierraRecordset(ap);
    return valor;
  };
  double entregado = 0;
  const auto consultaReparto = [&] {
    return CantRepartoPend(c.TC, c.SucNroLetra, util::TextoCampo(rs.Fields(QStringLiteral("IdArticulo"))), entregado);
  };
  c.Op([&] {
    const QString tc = vb::Trim(c.TC);
    const double reparto = carga::Numero(V(c.cabecera, QStringLiteral("IdReparto")));
    const auto cantidad = [&] { return Cantidad(rs, QStringLiteral("Cantidad")); };
    const auto tope = [&] {
      if (c.pendiente > cantidad()) c.pendiente = cantidad();
    };
    if ((Igual(tc, QStringLiteral("RM")) || Igual(tc, QStringLiteral("NP"))) && c.EntregaParcialRemito && !c.Compras &&
        !c.DescargaStockRemitos) {
      if (reparto == -1) {
        c.pendiente = consultaReparto();
        if (Igual(c.TC, QStringLiteral("RM")) && cantidad() < 0 && c.pendiente == 0) {
          c.aplicada = 0;
          c.pendiente = cantidad();
        } else if (c.Es(kEjecutableKordel)) {
          c.aplicada = entregado;
        } else {
          tope();
          c.aplicada = cantidad() - c.pendiente;
        }
      } else {
        c.aplicada = consultaAplicada();
      }
    } else if ((Igual(tc, QStringLiteral("FP")) || Igual(tc, QStringLiteral("FC"))) && !c.Compras) {
      c.pendiente = cantidad();
      if (reparto == -1) {
        c.pendiente = consultaReparto();
        tope();
        c.aplicada = cantidad() - c.pendiente;
      }
    } else if (!c.Compras) {
      const vb::Variant preparada = Raw(rs, QStringLiteral("Cantidadpreparada"));
      if (reparto == -1 && !c.DescargaStockRemitos) {
        c.pendiente = consultaReparto();
        tope();
        c.aplicada = cantidad() - c.pendiente;
      } else if (reparto == -1 && Igual(c.TC, QStringLiteral("PR"))) {
        if (!preparada.IsNull()) {
          c.pendiente = cantidad() - carga::Numero(preparada);
          tope();
          c.aplicada = carga::Numero(preparada);
        } else {
          c.pendiente = cantidad();
        }
      } else if (reparto == 0) {
        if (!preparada.IsNull()) {
          const double aFacturar = carga::Importe(V(rs, QStringLiteral("CANTIDADAFACTURAR"))).ToDouble();
          if (aFacturar > 0) {
            c.aplicada = cantidad() - Cantidad(rs, QStringLiteral("CANTIDADAFACTURAR"));
            c.pendiente = cantidad() - carga::Numero(preparada);
          } else {
            c.pendiente = cantidad() - carga::Numero(preparada);
            tope();
            c.aplicada = carga::Numero(preparada);
          }
        } else {
          c.pendiente = cantidad();
          c.aplicada = 0;
        }
      }
    }
    if (c.Es(kEjecutableSoloReparto) && Igual(c.TC, QStringLiteral("RM")) && Igual(c.CpteDestino, QStringLiteral("FC"))) {
      c.aplicada = consultaAplicada();
    }
  });
  // A delivery note, an order or a budget loaded into another voucher owes what the standing
  // vouchers made from it did not take: their lines, or their shares of a merged line, given out
  // over the source's lines of each article in order, first in each line's own unit, then in the
  // article's base unit, each line up to its own quantity (voucher::tomado). Its own counters (to
  // invoice, prepared) are not read for it: a corrected voucher saved again, an annulled one or a
  // line merged from several sources leaves them wrong, and a line invoiced whole leaves its
  // quantity to invoice at 0, which they read as nothing taken.
  // A delivery note of the delivery run owes its run what the run did not move (above), and its
  // invoices what the standing invoices made from it did not take: the larger of the two counts
  // as applied, so that a line an earlier invoice took is not invoiced again.
  if (RemitoDeRepartoFacturado(c)) {
    c.Op([&] {
      LeeTomadoPorLinea(c);
      const double cantidad = Cantidad(rs, QStringLiteral("Cantidad"));
      if (cantidad <= 0) return;
      const double tomadoLinea = std::min(std::max(c.tomadoPorLinea->value(T(rs, QStringLiteral("ID"))), 0.0), cantidad);
      if (tomadoLinea <= c.aplicada) return;
      c.aplicada = tomadoLinea;
      c.pendiente = cantidad - c.aplicada;
    });
    return;
  }
  if (!TomaAplicadoDeLasLineas(c)) return;
  c.Op([&] {
    LeeTomadoPorLinea(c);
    const double cantidad = Cantidad(rs, QStringLiteral("Cantidad"));
    if (cantidad <= 0) return;
    c.aplicada = std::min(std::max(c.tomadoPorLinea->value(T(rs, QStringLiteral("ID"))), 0.0), cantidad);
    c.pendiente = cantidad - c.aplicada;
  });
}

void ClsCmnCptes::AvisaHojas(int lineas, int porHoja, int configuradas) {
  const int hojas = lineas / porHoja + (lineas % porHoja > 0 ? 1 : 0);
  ui::Operador::Actual().MsgBox(QStringLiteral("Recuerde que para facturar este pedido completo necesita ") +
                                    QString::number(hojas) + QStringLiteral(" Hojas (El sistema tiene configurado ") +
                                    QString::number(configuradas) + QStringLiteral(" por hoja)"),
                                ui::vbInformation, QStringLiteral("Aviso al operador"));
}

// What the standing vouchers made from the source took of each of its lines, read once a load.
void ClsCmnCptes::LeeTomadoPorLinea(CargaComprobante& c) {
  if (c.tomadoPorLinea) return;
  data::DB_Dll& db = Db();
  QList<tomado::Linea> lineas;
  QStringList ids;
  ado::Recordset ls;
  db.AbrirRecordset(QStringLiteral("SELECT ID, IDARTICULO, IDUNIDAD, IDUNIDADBASE, CANTIDADUD, CANTIDAD FROM ") + c.P +
                        QStringLiteral("MV_CPTEINSUMOS ") + c.W + QStringLiteral(" ORDER BY ID"),
                    ls, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  while (ls.State() != ado::adStateClosed && !ls.Eof()) {
    ids << T(ls, QStringLiteral("ID"));
    lineas.append(tomado::LineaGuardada(T(ls, QStringLiteral("IDARTICULO")), T(ls, QStringLiteral("IDUNIDAD")),
                                        carga::Numero(Raw(ls, QStringLiteral("CANTIDAD"))),
                                        T(ls, QStringLiteral("IDUNIDADBASE")),
                                        carga::Numero(Raw(ls, QStringLiteral("CANTIDADUD")))));
    ls.MoveNext();
  }
  db.CierraRecordset(ls);
  const QList<double> dado = tomado::Reparte(lineas, tomado::Lee(db, c.TC, c.SucNroLetra));
  QHash<QString, double> porLinea;
  for (int i = 0; i < ids.size(); ++i) porLinea.insert(ids.at(i), dado.value(i));
  c.tomadoPorLinea = porLinea;
}

// The current line of the source still owes something: a return line (a quantity below 0) always.
bool ClsCmnCptes::TieneResto(CargaComprobante& c) {
  const double cantidad = carga::Numero(Raw(c.insumos, QStringLiteral("Cantidad")));
  if (cantidad <= 0 || !c.tomadoPorLinea) return true;
  return c.tomadoPorLinea->value(T(c.insumos, QStringLiteral("ID"))) < cantidad;
}

// The source's lines that still owe something; the record set is left on its first record.
int ClsCmnCptes::LineasConResto(CargaComprobante& c) {
  int n = 0;
  for (c.insumos.MoveFirst(); !c.insumos.Eof(); c.insumos.MoveNext()) n += TieneResto(c) ? 1 : 0;
  c.insumos.MoveFirst();
  return n;
}

bool ClsCmnCptes::CargaDeOrigen(const CargaComprobante& c) {
  if (c.Compras || c.EsCompra || c.esModificacion) return false;
  return origenlinea::CuentaComoTomado(c.TC, c.CpteDestino);
}

bool ClsCmnCptes::RemitoDeRepartoFacturado(CargaComprobante& c) {
  return Igual(vb::Trim(c.TC), QStringLiteral("RM")) && !c.Es(kEjecutableKordel) && CargaDeOrigen(c) &&
         carga::Numero(V(c.cabecera, QStringLiteral("IdReparto"))) == -1;
}

bool ClsCmnCptes::TomaAplicadoDeLasLineas(CargaComprobante& c) {
  // A source of the delivery module owes what its delivery did not move.
  return CargaDeOrigen(c) && origenlinea::DebeLoNoTomado(c.TC, c.Ejecutable, c.FacturaNPPreparadas,
                                                         carga::Numero(V(c.cabecera, QStringLiteral("IdReparto"))));
}

}  // namespace voucher
