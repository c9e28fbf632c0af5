// The article lines of an order after its copy into the grid. The order's lines are read once;
// each grid row finds its own order line by the sequence the loader kept of it (column 98), or
// by its article when it has none, so that one article on two order lines keeps each line's own
// values. Then: substituted lines entered again through the article editor, the articles' UMCB4
// and the stock available; with prepared-order invoicing the quantities still to invoice (each
// line's amounts worked out again for its quantity by the window) and the lots and series of the
// finished preparations.
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/Stock.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

namespace A = ColArticulos;

QString CampoDe(ado::Recordset& rs, const char* campo) { return util::TextoCampo(rs.Fields(QString::fromLatin1(campo)).Value()); }
QString ClaveArticulo(const QString& codigo) { return vb::Trim(codigo).toUpper(); }

// A price column divided by the unit ratio, as the amounts are written.
QString Dividido(const QString& texto, double razon) {
  return util::TextoCampo(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(util::TextoANumero(vb::Variant(texto)) / razon)),
                                               vb::Variant(ModGlobal::kDecimalesConfigurados), 0, 0));
}

// Row r takes what its order line still has to invoice; a weighable line is re-expressed in the
// article's base unit, its prices divided by the ratio between the two units.
void AplicaCantidadAFacturar(ui::FlexGrid& g, int r, const CargaPendiente::LineaPedido& l, const QString& bulto,
                             const QString& kilo) {
  const QString Q = l.CantidadAFacturar;
  const double q = util::TextoANumero(vb::Variant(Q));
  if (q == 0) {
    g.SetTextMatrix(r, A::Cantidad, QStringLiteral("0"));
    g.SetTextMatrix(r, A::AuxCantidadUD, QStringLiteral("0"));
    return;
  }
  g.SetTextMatrix(r, A::Cantidad, Q);
  if (util::TextoANumero(vb::Variant(g.TextMatrix(r, A::AuxPesable))) == 0) return;
  const QString U = l.CantidadAFacturarUD;
  const double R = util::TextoANumero(vb::Variant(U)) / q;
  if (!(R > 0)) return;
  // A weighable line in the article's base unit.
  g.SetTextMatrix(r, A::Cantidad, U);
  g.SetTextMatrix(r, A::UD, g.TextMatrix(r, A::AuxIdUnidadBase));
  double razon = R;
  if (vb::Trim(l.IdUnidad) == bulto && vb::Trim(l.IdUnidadBase) == kilo) {
    // The kilograms of one bundle: the coefficient the line stored, with its equivalence's operator.
    razon = Stock::UnidadesBasePorUnidad(l.IdUnidad, l.IdUnidadBase, util::TextoANumero(vb::Variant(l.CantidadUd)),
                                         Stock::OperadorLineaGuardada(l.IdArticulo, l.IdUnidad, l.IdUnidadBase));
    g.SetTextMatrix(r, A::AuxCantBL, Q);
  }
  g.SetTextMatrix(r, A::AuxCantidadUD, U);
  g.SetTextMatrix(r, A::AuxCoeficiente, QStringLiteral("1"));
  g.SetTextMatrix(r, A::CantEquiv, U);
  g.SetTextMatrix(r, A::AuxTipoCoeficiente, QStringLiteral("*"));
  g.SetTextMatrix(r, A::AuxIdUnidadOriginal, g.TextMatrix(r, A::UD));
  // A bundle line whose order line gives no kilograms per bundle has no ratio: its prices stay.
  if (razon != 0) {
    for (int col : {A::AuxCosto, A::AuxPrecioLista, A::AuxPrecioSinIVA, A::ImporteMoneda, A::Importe}) {
      g.SetTextMatrix(r, col, Dividido(g.TextMatrix(r, col), razon));
    }
  }
  g.SetTextMatrix(r, A::AuxPrecioOld, g.TextMatrix(r, A::Importe));
  g.SetTextMatrix(r, A::AuxRestoPorAplicar, U);
}

}  // namespace

void MotorCarga::LeeLineasPedido(CargaPendiente& carga) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString clave = QStringLiteral(" WHERE TC = ") + db.SQLValue(vb::Variant(carga.TC)) +
                        QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(carga.IdComprobante));
  carga.LineasPedido.clear();
  carga.UMCB4.clear();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT IDARTICULO, SECUENCIA, SUSTITUTO_DE, IDUNIDAD, IDUNIDADBASE, CANTIDADUD, "
                                   "CANTIDADAFACTURAR, CANTIDADAFACTURARUD FROM V_MV_CPTEINSUMOS") +
                        clave + QStringLiteral(" ORDER BY ID"),
                    rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  while (rs.State() != ado::adStateClosed && !rs.Eof()) {
    carga.LineasPedido.push_back({ClaveArticulo(CampoDe(rs, "IdArticulo")), vb::Trim(CampoDe(rs, "Secuencia")),
                                  CampoDe(rs, "SUSTITUTO_DE"), CampoDe(rs, "IdUnidad"), CampoDe(rs, "IdUnidadBase"),
                                  CampoDe(rs, "CantidadUd"), CampoDe(rs, "CANTIDADAFACTURAR"),
                                  CampoDe(rs, "CANTIDADAFACTURARUD")});
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  // The UMCB4 of the order's articles; a failing read leaves them empty.
  data::IgnoraErrores([&] {
    ado::Recordset u;
    db.AbrirRecordset(QStringLiteral("SELECT IDARTICULO, UMCB4 FROM V_MA_ARTICULOS WHERE IDARTICULO IN "
                                     "(SELECT IDARTICULO FROM V_MV_CPTEINSUMOS") +
                          clave + QStringLiteral(")"),
                      u, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    while (u.State() != ado::adStateClosed && !u.Eof()) {
      carga.UMCB4.insert(ClaveArticulo(CampoDe(u, "IdArticulo")), CampoDe(u, "UMCB4"));
      u.MoveNext();
    }
    db.CierraRecordset(u);
  });

  const ui::FlexGrid& g = cpte_.Articulos;
  carga.LineaDeFila.assign(static_cast<std::size_t>(g.Rows()), -1);
  for (int fila = 1; fila < g.Rows(); ++fila) {
    const QString articulo = ClaveArticulo(g.TextMatrix(fila, A::Codigo));
    if (articulo.isEmpty()) continue;
    const QString secuencia = vb::Trim(g.TextMatrix(fila, A::AuxSecuenciaOrigen));
    for (std::size_t i = 0; i < carga.LineasPedido.size(); ++i) {
      const CargaPendiente::LineaPedido& l = carga.LineasPedido[i];
      if (l.IdArticulo != articulo) continue;
      if (!secuencia.isEmpty() && l.Secuencia != secuencia) continue;
      carga.LineaDeFila[static_cast<std::size_t>(fila)] = static_cast<int>(i);
      break;
    }
  }
}

void MotorCarga::RevalidaSustitutosNP(CargaPendiente& carga) {
  LeeLineasPedido(carga);
  ui::FlexGrid& g = cpte_.Articulos;
  const int filas = g.Rows();
  for (int i = 1; i < filas && i < g.Rows(); ++i) {
    const int linea = i < static_cast<int>(carga.LineaDeFila.size()) ? carga.LineaDeFila[static_cast<std::size_t>(i)] : -1;
    const QString codigo = g.TextMatrix(i, A::Codigo);
    if (linea >= 0 && !vb::Trim(carga.LineasPedido[static_cast<std::size_t>(linea)].SustitutoDe).isEmpty()) {
      // Entered again as the operator types it, without the stock display of the lookups.
      struct Restaura {
        bool& valor;
        bool antes;
        ~Restaura() { valor = antes; }
      } restaura{cpte_.Inicio.MostrarStockEnConsultas, cpte_.Inicio.MostrarStockEnConsultas};
      cpte_.Inicio.MostrarStockEnConsultas = false;
      preguntas_.IngresaArticulo(i, codigo, QString());
      // The editor's Enter leaves the cursor on the quantity: back on the code, so that walking
      // the rows opens no bundle/kilo box.
      g.SetCol(A::Codigo);
    }
    g.SetTextMatrix(i, A::AuxUMCB4, carga.UMCB4.value(ClaveArticulo(codigo)));
    if (cpte_.Inicio.NoFacturaSinStock) {
      double stock = 0;
      ServiciosStock::Actual().Stock().ControlStock(preguntas_.TextoCampo(QStringLiteral("IdDeposito")), codigo,
                                                    vb::Trim(g.TextMatrix(i, A::AuxIdUnidadBase)), stock);
      g.SetTextMatrix(i, A::AuxStockDisponible, vb::CStr(vb::Variant(stock)));
    }
  }
}

void MotorCarga::AplicaCantidadesAFacturar(CargaPendiente& carga) {
  if (carga.LineaDeFila.empty()) LeeLineasPedido(carga);
  ui::FlexGrid& g = cpte_.Articulos;
  const session::EstadoConfiguracion& cfg = session::EstadoConfiguracion::Actual();
  const QString bulto = vb::Trim(cfg.UnidadMedidaBL), kilo = vb::Trim(cfg.UnidadMedidaKG);
  const int filas = g.Rows();
  for (int r = 1; r < filas && r < g.Rows(); ++r) {
    ui::DoEvents();
    const int linea = r < static_cast<int>(carga.LineaDeFila.size()) ? carga.LineaDeFila[static_cast<std::size_t>(r)] : -1;
    if (linea < 0) {
      // Walked on the code column: a row made current on its quantity would open the bundle/kilo box.
      g.SetCol(A::Codigo);
      g.SetRow(r);
      continue;
    }
    AplicaCantidadAFacturar(g, r, carga.LineasPedido[static_cast<std::size_t>(linea)], bulto, kilo);
    preguntas_.TotalizaLinea(r);
  }
}

void MotorCarga::AgregaLotesSeriesPreparados(CargaPendiente& carga) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(
      QStringLiteral(" Select idarticulo,nroserie,nrolote From MV_PREPARACION_DETALLES, MV_PREPARACION ") +
          QStringLiteral(" WHERE MV_PREPARACION_DETALLES.TC=") + db.SQLValue(vb::Variant(carga.TC)) +
          QStringLiteral(" and MV_PREPARACION_DETALLES.idcomprobante= ") + db.SQLValue(vb::Variant(carga.IdComprobante)) +
          QStringLiteral(" and MV_PREPARACION.idpreparacion = MV_PREPARACION_DETALLES.idpreparacion") +
          QStringLiteral(" and not MV_PREPARACION.fecha_finalizacion is null "),
      rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  ui::FlexGrid& g = cpte_.Articulos;
  // The list added to a cell: whole into an empty one, less its leading separator after a list.
  const auto agrega = [&](int fila, int col, const QString& lista) {
    const QString actual = g.TextMatrix(fila, col);
    g.SetTextMatrix(fila, col, vb::Trim(actual).isEmpty() ? actual + lista : actual + lista.mid(1));
  };
  while (rs.State() != ado::adStateClosed && !rs.Eof()) {
    const QString articulo = ClaveArticulo(CampoDe(rs, "IdArticulo"));
    for (int fila = 1; fila < g.Rows(); ++fila) {
      if (ClaveArticulo(g.TextMatrix(fila, A::Codigo)) != articulo) continue;
      g.SetRow(fila);
      agrega(fila, A::AuxNroLote, CampoDe(rs, "nrolote"));
      agrega(fila, A::AuxNroSerie, CampoDe(rs, "nroserie"));
      break;
    }
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
}

}  // namespace voucher
