// Invoices on a supplier's behalf ("Factura por Cuenta y Orden"): for the voucher's customer,
// how much of the chosen articles was sold over a period (the daily sales AC_VENTASDIARIA) and at
// what average price, one article line per article entered through the article editor as if
// typed, and the commission at the customer's consignment percentage (MA_CUENTASADIC.CONSIGNACION)
// in the fourth row of the other-concepts grid, with "Recalcular" beside it.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "common/sql/Formatos.h"
#include "data/Cartel.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/widgets/FrmCuentayOrden.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"

namespace voucher {

namespace A = ColArticulos;
namespace O = ColConceptos;

namespace {

constexpr int kEnter = 13;
constexpr int kSolapaArticulos = 1;
constexpr int kFilaComision = 4;
constexpr int kTwips = 15;
const QString kTipoCuentaYOrden = QStringLiteral("Factura por Cuenta y Orden");
const QString kRutina = QStringLiteral("FacturacionXCuentayOrden");

// The filters of the dialog, as it hands them back.
struct FiltrosCuentayOrden {
  QString FDesde, FHasta, Rubros, Proveedor, UNegocio, Familia;
};

// "LTRIM(columna) in (...)": every item of the comma-separated list, untrimmed, a quoted literal.
QString EnLista(const data::DB_Dll& db, const char* columna, const QString& lista) {
  QStringList items;
  for (const QString& item : lista.split(QLatin1Char(','))) items << db.SQLValue(vb::Variant(item));
  return QStringLiteral(" AND LTRIM(") + QLatin1String(columna) + QStringLiteral(") in (") + items.join(QLatin1Char(',')) +
         QLatin1Char(')');
}

// A date of the dialog as the database takes a date literal: the dialog accepts only dates, typed
// in any of the forms the regional settings read ("1/6/26"), which are given their full form.
QString FechaLiteral(const data::DB_Dll& db, const QString& fecha) {
  return db.SQLValue(vb::Variant(vb::Format(vb::CDate(vb::Variant(fecha)), QStringLiteral("dd/mm/yyyy"))));
}

// The conditions every read of the load joins to AC_VENTASDIARIA and V_MA_ARTICULOS.
QString FiltroVentas(const data::DB_Dll& db, const FiltrosCuentayOrden& f) {
  QString filtro = QStringLiteral(" AND FECHA >= ") + FechaLiteral(db, f.FDesde) + QStringLiteral(" AND FECHA <= ") +
                   FechaLiteral(db, f.FHasta) + QStringLiteral(" AND SUSPENDIDO = 0 AND SUSPENDIDOV = 0");
  if (!f.Rubros.isEmpty()) filtro += EnLista(db, "IDRUBRO", f.Rubros);
  if (!vb::Trim(f.UNegocio).isEmpty()) filtro += EnLista(db, "UNEGOCIO", f.UNegocio);
  if (!vb::Trim(f.Familia).isEmpty()) filtro += EnLista(db, "IDFAMILIA", f.Familia);
  if (!vb::Trim(f.Proveedor).isEmpty()) filtro += QStringLiteral(" AND CUENTAPROVEEDOR = ") + db.SQLValue(vb::Variant(f.Proveedor));
  return filtro;
}

const QString kUnionVentas = QStringLiteral(
    " FROM AC_VENTASDIARIA INNER JOIN V_MA_ARTICULOS ON AC_VENTASDIARIA.IDARTICULO = V_MA_ARTICULOS.IDARTICULO");

// The read closed on every way out of the routine that opened it.
struct CierraAlSalir {
  data::DB_Dll& db;
  ado::Recordset& rs;
  ~CierraAlSalir() { db.CierraRecordset(rs); }
};

vb::Currency Absoluto(const vb::Currency& importe) { return importe < vb::Currency() ? -importe : importe; }

QString Formatea(const vb::Currency& importe) {
  return vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(importe)), vb::Variant(ModGlobal::kDecimalesConfigurados)));
}

// The average unit price of one article over the filtered daily sales: the sum of the absolute
// sale values over the sum of the absolute quantities (a quantity summing to 0 raises 11).
vb::Currency PrecioPromedioCuentayOrden(const QString& Filtro, const QString& Articulo) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  vb::Currency venta, consumo;
  bool hay = false;
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT Consumo, ValorVenta") + kUnionVentas + Filtro +
                        QStringLiteral(" AND AC_VENTASDIARIA.IDARTICULO = ") + db.SQLValue(vb::Variant(Articulo)),
                    rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  const CierraAlSalir cierra{db, rs};
  while (rs.State() == ado::adStateOpen && !rs.Eof()) {
    hay = true;
    ui::DoEvents();
    venta += Absoluto(util::TextoAImporte(util::TextoCampo(rs.Fields(QStringLiteral("ValorVenta")).Value())));
    consumo += Absoluto(util::TextoAImporte(util::TextoCampo(rs.Fields(QStringLiteral("Consumo")).Value())));
    rs.MoveNext();
  }
  if (!hay) return vb::Currency();
  // Sales of no quantity have no unit price: the failure goes to the loader's error box.
  if (consumo == vb::Currency()) throw vb::VbError(11, QStringLiteral("Division por cero"));
  return vb::Currency::FromDouble(venta.ToDouble() / consumo.ToDouble());
}

}  // namespace

void FrmMvVentas::FacturacionXCuentayOrden() {
  if (!CmbTC->currentText().contains(kTipoCuentaYOrden, Qt::CaseInsensitive) || MSFlexGrid2->Rows() != 2) return;
  FiltrosCuentayOrden f;
  {
    FrmCuentayOrden dialogo(this);
    ui::Operador::Actual().ShowModal(&dialogo, QStringLiteral("FrmCuentayOrden"));
    f = {dialogo.FDesde, dialogo.FHasta, dialogo.Rubros, dialogo.Proveedor, dialogo.UNegocio, dialogo.Familia};
  }
  // Left with "[Esc] Salir" or closed: a new voucher.
  if (!vb::IsDate(vb::Variant(f.FDesde))) {
    Inicializa();
    return;
  }
  // The account's check that started the load holds the guard against a second confirm key; the
  // loader's own Enter in each cell goes through, and the guard is as it was afterwards.
  struct Guarda {
    bool& validando;
    bool antes;
    ~Guarda() { validando = antes; }
  } guarda{Comprobante.ValidandoCampo, Comprobante.ValidandoCampo};
  Comprobante.ValidandoCampo = false;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const data::Manejador manejador = ModGlobal::ManejadorError(kRutina);
  QString filtro;
  ado::Recordset rs;
  const CierraAlSalir cierra{db, rs};
  const data::FinPasos inicio = data::CorrerPasos(
      {[&] {
         gCmnCpte().InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                                    &EditorDe(txtEdit3), obj(), FNTC(), MSFlexGrid4);
         return true;
       },
       [&] {
         CargaAnchoColumnas();
         return true;
       },
       [&] {
         SSTab1->setCurrentIndex(kSolapaArticulos);
         return true;
       },
       [&] {
         filtro = FiltroVentas(db, f);
         return true;
       },
       [&] {
         db.AbrirRecordset(QStringLiteral("SELECT AC_VENTASDIARIA.IdArticulo, SUM(consumo) AS Consumo") + kUnionVentas + filtro +
                               QStringLiteral(" GROUP BY AC_VENTASDIARIA.IDARTICULO ORDER BY AC_VENTASDIARIA.IDARTICULO"),
                           rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
         return true;
       }},
      manejador);
  if (inicio != data::FinPasos::Completos) return;
  if (rs.State() != ado::adStateOpen || rs.Eof()) return;

  data::AvisoProgreso aviso(ModGlobal::Estado().CartelCompartido(), QStringLiteral("Cargando Articulos"), true);
  ui::FlexGrid& g = *MSFlexGrid2;
  const int filas = rs.RecordCount();
  std::int16_t fila = static_cast<std::int16_t>(g.Rows() - 1);
  while (!rs.Eof()) {
    ui::DoEvents();
    const QString articulo = util::TextoCampo(rs.Fields(QStringLiteral("IdArticulo")).Value());
    const QString codigo = vb::Trim(articulo);
    bool cancelado = false;
    const QString porcentaje = vb::CStr(ModGlobal::FmtMoneda(
        vb::CStr(vb::Variant(static_cast<double>(rs.AbsolutePosition()) * 100 / std::max(filas, 1))),
        vb::Variant(ModGlobal::kDecimalesConfigurados)));
    aviso.Mostrar(cancelado, QStringLiteral("Cargando Articulos"), codigo, porcentaje + QStringLiteral(" %"));
    if (cancelado) {
      CalculaComision();
      aviso.Cerrar();
      return;
    }
    // Each cell as the operator enters it: written, made current, its editor started and Enter.
    const auto entra = [&](int col, const QString& texto) {
      g.SetTextMatrix(fila, col, texto);
      g.SetRow(fila);
      g.SetCol(col);
      MSFlexGrid2_DblClick();
      if (txtEdit2->isHidden()) return;  // a cell the line does not let change keeps the text written
      Comprobante.ErrorValidacion = false;
      int enter = kEnter;
      TxtEdit2_KeyDown(enter, 0);
    };
    const data::FinPasos articuloFin = data::CorrerPasos(
        {[&] {
           entra(A::Codigo, codigo);
           return true;
         },
         [&] {
           // The average price is the load's own figure, not a price the operator changes: its
           // cell takes it through the editor whatever the user may type there.
           const QString precio = Formatea(PrecioPromedioCuentayOrden(filtro, articulo));
           struct Permiso {
             bool& puede;
             bool antes;
             ~Permiso() { puede = antes; }
           } permiso{Inicio.PuedeModificarPrecio, Inicio.PuedeModificarPrecio};
           Inicio.PuedeModificarPrecio = true;
           entra(A::Importe, precio);
           return true;
         },
         [&] {
           entra(A::Cantidad, Formatea(Absoluto(util::TextoAImporte(util::TextoCampo(rs.Fields(QStringLiteral("Consumo")).Value())))));
           return true;
         },
         [&] {
           // The next article goes to a new last row (the editor's Enter may have added it).
           if (fila == INT16_MAX) throw vb::VbError(6, QStringLiteral("Desbordamiento"));
           ++fila;
           if (g.Rows() <= fila) g.SetRows(fila + 1);
           return true;
         }},
        manejador);
    if (articuloFin != data::FinPasos::Completos) return;
    rs.MoveNext();
  }
  data::CorrerPaso(
      [&] {
        CalculaComision();
        return true;
      },
      manejador);
  aviso.Cerrar();
}

void FrmMvVentas::CalculaComision() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // 1. The customer's percentage (none: 0).
  const QString cuenta = TXTFIELDS[util::AsistenteControles::IndicePorCampo(QStringLiteral("CUENTA"), TXTFIELDS)]->text();
  const vb::Currency porcentaje = util::TextoAImporte(util::TextoCampo(db.DatosTabla(
      QStringLiteral("MA_CUENTASADIC"), vb::Trim(cuenta), QStringLiteral("CONSIGNACION"), QStringLiteral("CODIGO"), vb::Variant(8),
      QString(), true)));
  // 2. Titles and four rows.
  ui::FlexGrid& g = *MSFlexGrid3;
  if (g.Rows() < kFilaComision + 1) g.SetRows(kFilaComision + 1);
  // 3. "Recalcular" over the commission row, at the right of the amount column.
  const int izquierda = (g.ColWidth(O::Detalle) + g.ColWidth(O::ImporteSinIVA)) / kTwips - 2 * cmdRecalComision->width() + 150 / kTwips;
  const int arriba = (4 * g.CellHeight() + 30) / kTwips;
  cmdRecalComision->move(VistaMSFlexGrid3->x() + izquierda, VistaMSFlexGrid3->y() + arriba);
  cmdRecalComision->setVisible(true);
  cmdRecalComision->raise();
  // 4.
  TotalizaSinDialogo();
  // 5. The fourth row must be the commission's.
  const QString detalle = g.TextMatrix(kFilaComision, O::Detalle);
  if (!detalle.isEmpty() && detalle.compare(QLatin1String("Comision"), Qt::CaseInsensitive) != 0) {
    ui::Operador::Actual().MsgBox(
        QStringLiteral("La cuarta fila debe ser la de comision.\r\nPor favor ubiquela correctamente y vuelva a recalcular"),
        ui::vbInformation, QStringLiteral("Aviso al Usuario"));
    return;
  }
  // 6, 7. The base: the amounts before VAT, the commission's own left out.
  const vb::Currency actual = util::TextoAImporte(g.TextMatrix(kFilaComision, O::ImporteSinIVA));
  clsTotales& t = Totales();
  const vb::Currency base = vb::Currency(t.mServiciosSinIVA) + vb::Currency(t.mRepuestosSinIVA) + vb::Currency(t.mOtrosSinIVA) - actual;
  const QString textoBase = vb::CStr(vb::Variant(base));
  // 8.
  g.SetTextMatrix(2, O::IdBonificacion, QStringLiteral("0"));
  g.SetTextMatrix(2, O::Detalle, QStringLiteral("Neto Gravado:") + QString(19, QLatin1Char(' ')) + textoBase);
  g.SetTextMatrix(2, O::ImporteSinIVA, QStringLiteral("0"));
  g.SetTextMatrix(3, O::IdBonificacion, QStringLiteral("0"));
  g.SetTextMatrix(3, O::Detalle, QStringLiteral("Ventas Realizadas:") + QString(12, QLatin1Char(' ')) + textoBase);
  g.SetTextMatrix(3, O::ImporteSinIVA, QStringLiteral("0"));
  g.SetTextMatrix(kFilaComision, O::IdBonificacion, QString());
  g.SetTextMatrix(kFilaComision, O::Detalle, QStringLiteral("Comision"));
  // 9. base x percentage / 100, rounded as amounts are, negative.
  const QString comision = vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant((base * porcentaje).ToDouble() / 100)),
                                                         vb::Variant(ModGlobal::kDecimalesConfigurados)));
  g.SetTextMatrix(kFilaComision, O::ImporteSinIVA, vb::CStr(vb::Variant(-util::TextoAImporte(comision))));
  // 10.
  g.SetTextMatrix(kFilaComision, O::AuxEsExento, t.mAlicIVA);
  // 11. Through the amount's editor, which totals the row with its VAT.
  g.SetRow(kFilaComision);
  g.SetCol(O::ImporteSinIVA);
  MSFlexGrid3_DblClick();
  if (!txtEdit3->isHidden()) {
    int enter = kEnter;
    txtEdit3_KeyDown(enter, 0);
  } else {
    PreguntasCargaVentana(*this).IngresaImporteConcepto(g.TextMatrix(kFilaComision, O::ImporteSinIVA));
  }
  // 12, 13.
  g.SetTextMatrix(kFilaComision, O::IdBonificacion, QString());
  TotalizaSinDialogo();
}

}  // namespace voucher
