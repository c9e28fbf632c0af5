// Loading a stored voucher into the line grids: the call, its switches and queries, the order of
// the passes (tasks, articles, other concepts) and the end of the load. The passes are in
// ClsCmnCptes_Carga<Pass>.cpp.
#include <QRegularExpression>

#include "common/sql/EstadoComun.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Errors.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Ranura.h"
#include "session/Configuracion.h"
#include "voucher/engine/CargaInterna.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/ServiciosCarga.h"

namespace voucher {

using vb::Igual;
using util::ConversorValores::AjustaTexto;

// ---- Services ------------------------------------------------------------------------------

ServiciosCarga& ServiciosCarga::Actual() { return vb::Ranura<ServiciosCarga>::La().Actual(); }

namespace {
// Gives the service behind a registered pointer, or raises error 91 under the given name when none
// is registered. The reference doesn't share ownership, so it must not be kept past a Reset or a
// new registration.
template <class T>
T& Registrado(const std::shared_ptr<T>& p, const char* nombre) {
  if (!p) vb::Raise(91, QString::fromLatin1(nombre), QStringLiteral("Object variable or With block variable not set"));
  return *p;
}
}  // namespace

MaestrosCarga& ServiciosCarga::Maestros() const { return Registrado(maestros, "ModGlobal"); }
LetrasCarga& ServiciosCarga::Letras() const { return Registrado(letras, "ast"); }
StockCarga& ServiciosCarga::Stock() const { return Registrado(stock, "Stock"); }

// After this the three accessors raise error 91 until services are registered again.
void ServiciosCarga::Reset() {
  maestros.reset();
  letras.reset();
  stock.reset();
}

// ---- Line filters --------------------------------------------------------------------------

FiltroLineas& FiltroLineas::Y(const QString& columna, const QString& operador, const vb::Variant& valor) {
  // Nothing is checked here: a bad column or operator raises only when Texto builds the SQL. The
  // filter returns itself so that calls can be chained, and conditions keep the order they were
  // added in.
  CondicionLinea c;
  c.columna = columna;
  c.operador = operador;
  c.valor = valor;
  condiciones_.push_back(std::move(c));
  return *this;
}

// Adds an ordinary condition with a blank value, then turns that last entry into a list. Texto
// reads only the list for such an entry, and an empty list matches no row.
FiltroLineas& FiltroLineas::YUnoDe(const QString& columna, const std::vector<vb::Variant>& valores) {
  Y(columna, QStringLiteral("="), vb::Variant());
  condiciones_.back().unoDe = true;
  condiciones_.back().valores = valores;
  return *this;
}

// Turns a condition text such as "and (id = 3 or id = 7)" into a filter on ID with the values 3
// and 7. Only the numbers are kept, so none of the caller's text reaches the query. An empty text
// doesn't have this form and raises error 5.
FiltroLineas FiltroLineas::DeCondicionIds(const QString& condicion) {
  // Accepts one comparison without brackets, or one or more joined by "or" inside brackets. "and
  // id = 3 or id = 7" is refused, because without brackets the "or" would escape the rest of the
  // WHERE clause.
  static const QRegularExpression kForma(
      QStringLiteral("^\\s*and(?:\\s+id\\s*=\\s*\\d+|\\s*\\(\\s*id\\s*=\\s*\\d+(?:\\s+or\\s+id\\s*=\\s*\\d+)*\\s*\\))\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  if (!kForma.match(condicion).hasMatch()) {
    vb::Raise(5, QStringLiteral("FiltroLineas"), QStringLiteral("Invalid procedure call or argument"));
  }
  static const QRegularExpression kNumero(QStringLiteral("\\d+"));
  std::vector<vb::Variant> ids;
  // The whole text has already matched the form, so each run of digits found here is an id.
  for (auto it = kNumero.globalMatch(condicion); it.hasNext();) ids.emplace_back(it.next().captured().toLongLong());
  FiltroLineas filtro;
  filtro.YUnoDe(QStringLiteral("ID"), ids);
  return filtro;
}

// Builds the text to append to a query that already has its WHERE: each condition brings its own
// leading " AND ", and a filter without conditions gives an empty text.
QString FiltroLineas::Texto(const data::DB_Dll& db) const {
  static const QStringList operadores = {"=", "<>", "<", ">", "<=", ">="};
  QString texto;
  for (const CondicionLinea& c : condiciones_) {
    // The column and operator go into the SQL as they are, unlike the values, which pass through
    // SQLValue. So a column must be a plain ASCII name that doesn't start with a digit, and the
    // operator one of the six listed; anything else raises error 5.
    bool nombre = !c.columna.isEmpty() && (c.columna[0].isLetter() || c.columna[0] == QLatin1Char('_'));
    for (QChar ch : c.columna) nombre = nombre && (ch.isLetterOrNumber() || ch == QLatin1Char('_')) && ch.unicode() < 128;
    if (!nombre || !operadores.contains(c.operador)) {
      vb::Raise(5, QStringLiteral("FiltroLineas"), QStringLiteral("Invalid procedure call or argument"));
    }
    const auto comparacion = [&](const vb::Variant& valor) {
      const QString tipo = valor.IsNumeric() ? QStringLiteral("@") : QStringLiteral("'");
      return c.columna + QLatin1Char(' ') + c.operador + QLatin1Char(' ') + db.SQLValue(valor, tipo);
    };
    if (!c.unoDe) {
      texto += QStringLiteral(" AND ") + comparacion(c.valor);
    } else if (c.valores.empty()) {
      // An empty list must select nothing; adding no condition would select every line of the
      // voucher.
      texto += QStringLiteral(" AND 1 = 0");
    } else {
      QStringList partes;
      for (const vb::Variant& v : c.valores) partes << comparacion(v);
      // The brackets keep the alternatives together, since AND binds tighter than OR in SQL.
      texto += QStringLiteral(" AND (") + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
  }
  return texto;
}

// ---- The load's helpers --------------------------------------------------------------------

void CargaComprobante::Op(const std::function<void()>& paso) const {
  // Runs one step of the load under the common error handler. The step itself reports true, so a
  // false result means the load is to stop.
  const bool seguir = data::CorrerPaso(
      [&] {
        paso();
        return true;
      },
      ModGlobal::ManejadorMensajeError(QStringLiteral("AsignarDatosComprobante")));
  // Unwinds from any depth of the passes to the catch in AsignarDatosComprobante, which still
  // closes the record sets.
  if (!seguir) throw CargaAbandonada{};
}

// The answer stays false when the test fails but the load goes on, so callers must treat false as
// the fallback case.
bool CargaComprobante::Si(const std::function<bool()>& prueba) const {
  bool resultado = false;
  Op([&] { resultado = prueba(); });
  return resultado;
}

QString carga::Fmt(const QString& importe) {
  return util::TextoCampo(ModGlobal::FmtMoneda(importe, vb::Variant(ModGlobal::kDecimalesConfigurados), 0, 0));
}

// ---- The load ------------------------------------------------------------------------------

void ClsCmnCptes::AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                                          ui::FlexGrid& MSFlexGrid1, ui::FlexGrid& MSFlexGrid2,
                                          ui::FlexGrid& MSFlexGrid3, bool /*Inicializar*/, ado::Recordset* LrcsCpte,
                                          bool Compras, const QString& Proveedor, std::int16_t& IdRepartoRM,
                                          bool ConvertirMoneda, const FiltroLineas& WhrTareas,
                                          const QString& CpteDestino, QString& LetraDestino, bool esModificacion,
                                          const FiltroLineas& WhrInsumos,
                                          const std::optional<vb::Currency>& CotizacionConversion) {
  // The optional hook runs before anything is read or any grid is touched.
  if (AlCargarAlmacenado) AlCargarAlmacenado(TC, SucNroLetra);
  CargaComprobante c(IdRepartoRM, LetraDestino);
  c.TC = TC;
  c.SucNroLetra = SucNroLetra;
  c.IdComplemento = IdComplemento;
  c.MSFlexGrid1 = &MSFlexGrid1;
  c.MSFlexGrid2 = &MSFlexGrid2;
  c.MSFlexGrid3 = &MSFlexGrid3;
  c.Compras = Compras;
  c.Proveedor = Proveedor;
  c.ConvertirMoneda = ConvertirMoneda;
  c.CotizacionConversion = CotizacionConversion;
  c.WhrTareas = WhrTareas;
  c.WhrInsumos = WhrInsumos;
  c.CpteDestino = CpteDestino;
  c.esModificacion = esModificacion;
  c.Ejecutable = interno::Ejecutable();
  const session::EstadoConfiguracion& cfg = session::EstadoConfiguracion::Actual();
  c.Maderera = cfg.Maderera;
  c.UnidadKG = vb::Trim(cfg.UnidadMedidaKG);
  c.MadTiras = vb::Trim(cfg.MadTiras);

  data::DB_Dll& db = Db();
  const auto lit = [&](const QString& v) { return db.SQLValue(vb::Variant(v)); };
  // Closes the record set first, so the same one can be opened again, as step 12 does with the
  // article lines. A set still closed after the open raises here, inside the step, and not later
  // when a pass reads it.
  const auto abre = [&](const QString& sql, ado::Recordset& rs) {
    db.CierraRecordset(rs);
    QString texto = sql;
    db.AbrirRecordset(texto, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs.State() == ado::adStateClosed) {
      ado::RaiseAdo(ado::adErrObjectClosed, QStringLiteral("ADODB.Recordset"));
    }
  };
  const auto hay = [](ado::Recordset& rs) { return rs.State() != ado::adStateClosed && !(rs.Bof() && rs.Eof()); };
  bool entregaCabecera = false;

  try {
    // 1-2. Switches and the negate-quantities flag.
    c.Op([&] {
      c.PideBultosAPP = CfgSi(QStringLiteral("PideBultosAPP"));
      c.NoConvertirBLaKG = CfgSi(QStringLiteral("NoConvertirBLaKG"));
      c.FacturaNPPreparadas = CfgSi(QStringLiteral("FacturaNPPreparadas"));
      c.PreciosFinales = CfgSi(QStringLiteral("PreciosFinales"));
      c.DescargaStockRemitos = CfgSi(QStringLiteral("DescargaStockRemitos"));
    });
    // Must come before step 14, which overwrites IdRepartoRM with the header's delivery number;
    // the flag depends on the value the caller passed in.
    c.NegarCantidades = IdRepartoRM == -98;
    // 3. Lines per page of the voucher being entered.
    c.Op([&] {
      ado::Recordset rs;
      abre(QStringLiteral("SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE WHERE TC=") + lit(CpteDestino) +
               QStringLiteral(" AND LETRA=") + lit(LetraDestino) + QStringLiteral(" ORDER BY ID"),
           rs);
      // Without a configured row the limit is 9999, which the article pass takes as no split over
      // several invoices.
      c.LineasPorHoja = hay(rs) ? vb::CInt(vb::Variant(util::TextoAImporte(util::ValorCampo(rs.Fields(QStringLiteral("CantLineas"))))))
                                : std::int16_t{9999};
      db.CierraRecordset(rs);
    });
    // 4. Partial delivery of delivery notes.
    c.Op([&] { c.EntregaParcialRemito = ModGlobal::ValorBooleano(Cfg(QStringLiteral("EntregaParcialRemito")), true); });
    // 5-6. Table prefix and voucher filter.
    c.P = Compras ? QStringLiteral("C_") : QStringLiteral("V_");
    // The key of the voucher, shared by the queries below. A purchase is told apart by its
    // supplier account, a sale by IdComplemento. It opens with WHERE, so further conditions must
    // start with AND and the ORDER BY must come last.
    c.Op([&] {
      const QString t4 = AjustaTexto(vb::Trim(TC), 4);
      c.W = QStringLiteral(" WHERE TC = ") + lit(t4) + QStringLiteral(" AND IDCOMPROBANTE = ") + lit(vb::Trim(SucNroLetra));
      c.W += Compras ? QStringLiteral(" AND CUENTA = ") + lit(Proveedor)
                     : QStringLiteral(" AND IdComplemento = ") + db.SQLValue(vb::Variant(IdComplemento), QStringLiteral("@"));
    });
    // 7. An internal order is brought up to date first.
    if (ClaveComprobante::DeTexto(SucNroLetra).Sucursal() == QLatin1String("9999") && Igual(TC, QStringLiteral("NP"))) {
      // Has to run before the record sets below are opened, so that they read the refreshed order.
      RefrescaPedidoInterno(c);
    }
    // 8. The purchase-type flag.
    c.Op([&] {
      // EsCompra comes from the voucher type's own record, while Compras is the caller's choice
      // and selects the tables; the passes test them separately.
      const QString sistema = util::TextoCampo(db.DatosTabla(QStringLiteral("V_TA_CPTE"), TC, QStringLiteral("SISTEMA"),
                                                             QStringLiteral("Codigo"), vb::Variant(8), QString(), true, false));
      c.EsCompra = Igual(vb::Trim(sistema), QStringLiteral("COMPRAS"));
    });
    // 9-11. Header, tasks, article lines.
    c.Op([&] { abre(QStringLiteral("SELECT * FROM ") + c.P + QStringLiteral("MV_CPTE  ") + c.W + c.O, c.cabecera); });
    c.Op([&] {
      abre(QStringLiteral("SELECT * FROM ") + c.P + QStringLiteral("MV_CPTETAREAS  ") + c.W + c.WhrTareas.Texto(db) + c.O,
           c.tareas);
    });
    const QString insumos = QStringLiteral("SELECT * FROM ") + c.P + QStringLiteral("MV_CPTEINSUMOS  ") + c.W;
    c.Op([&] {
      // This branch leaves WhrInsumos out, so a sales order loads all its lines in ID order; the
      // other two apply the caller's filter.
      if (CfgSi(QStringLiteral("FacturaNPPreparadas")) && Igual(TC, QStringLiteral("NP")) && !c.EsCompra) {
        abre(insumos + QStringLiteral(" ORDER BY  ID"), c.insumos);
      } else if (CfgSi(QStringLiteral("OrdenaPorCodigo"))) {
        abre(insumos + c.WhrInsumos.Texto(db) + QStringLiteral(" ORDER BY IDARTICULO "), c.insumos);
      } else {
        abre(insumos + c.WhrInsumos.Texto(db) + c.O, c.insumos);
      }
    });
    // 12. An order turned into an invoice.
    if ((Igual(CpteDestino, QStringLiteral("FC")) || Igual(CpteDestino, QStringLiteral("FP"))) && Igual(TC, QStringLiteral("NP"))) {
      // LetraDestino is the caller's variable, so the default letter reaches the caller too.
      if (LetraDestino.isEmpty()) LetraDestino = QStringLiteral("A");
      // Replaces the article lines opened in step 11; none of these three queries carries
      // WhrInsumos.
      c.Op([&] {
        if (CfgSi(QStringLiteral("FacturaNPPreparadas"))) {
          // Only lines with something left to invoice are loaded: a line of 10 with 4 to invoice
          // comes in, one with 0 doesn't, nor does a return line with a quantity below 0.
          abre(insumos + QStringLiteral(" AND ((Cantidad >= 0 AND CANTIDADAFACTURAR  > 0 )) ORDER BY ID "), c.insumos);
        } else if (CfgSi(QStringLiteral("OrdenaPorCodigo"))) {
          abre(insumos + QStringLiteral(" ORDER BY IDARTICULO"), c.insumos);
        } else {
          abre(insumos + QStringLiteral(" ORDER BY ID"), c.insumos);
        }
      });
    }
    // 13. Other-concept rows.
    c.Op([&] {
      abre(QStringLiteral("SELECT * FROM ") + c.P + QStringLiteral("MV_CPTE_Observ  ") + c.W +
               QStringLiteral(" AND TIPO_OBS ='OC' ") + c.O,
           c.observaciones);
    });
    // 14. The delivery number.
    if (!c.EsCompra) {
      // Writes the stored delivery number into the caller's variable; for a purchase type it keeps
      // the value passed in.
      c.Op([&] { IdRepartoRM = vb::CInt(util::ValorCampo(carga::Raw(c.cabecera, QStringLiteral("IdReparto")))); });
    }
    // 15. Tasks.
    CargaTareas(c);
    // 16. Articles.
    CargaArticulos(c);
    // 17. Other concepts.
    CargaOtrosConceptos(c);
    // 18. The header goes to the caller.
    if (LrcsCpte) {
      *LrcsCpte = std::move(c.cabecera);
      // Set only after the move, so a load abandoned earlier leaves it false and the header is
      // closed below.
      entregaCabecera = true;
    }
  } catch (const CargaAbandonada&) {
    // The operator ended the load: the rows written so far stay, the record sets are released
    // below and LrcsCpte is left as it was.
  }
  // Reached both after a full load and after an abandoned one.
  db.CierraRecordset(c.tareas);
  db.CierraRecordset(c.insumos);
  db.CierraRecordset(c.observaciones);
  db.CierraRecordset(c.articulo);
  db.CierraRecordset(c.lista);
  // Once handed over, the header is the caller's to close.
  if (!entregaCabecera) db.CierraRecordset(c.cabecera);
}

}  // namespace voucher
