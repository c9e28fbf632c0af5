// The lines of order-taking forms (V_MV_FORMPEDIDOS, prepared by another program of the suite)
// as article lines of the voucher: the first row's local deposit and price list go into the
// header, and each line with a quantity above 0 whose article does not come from a local
// supplier is entered through the article editor, code first, then its quantity converted from
// the article's base unit into the line's unit.
#include <QLineEdit>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

constexpr int kEnter = 13;

// Whether the article's supplier account is a local supplier.
bool DeProveedorLocal(data::DB_Dll& db, const QString& articulo) {
  const QString cuenta = vb::Trim(util::TextoCampo(db.DatosTabla(QStringLiteral("v_ma_articulos"), articulo,
                                                                 QStringLiteral("cuentaproveedor"), QStringLiteral("idarticulo"),
                                                                 vb::Variant(8), QString(), true)));
  if (cuenta.isEmpty()) return false;
  const QString local = util::TextoCampo(db.DatosTabla(QStringLiteral("ma_cuentasadic"), cuenta, QStringLiteral("ProveedorLocal"),
                                                       QStringLiteral("codigo"), vb::Variant(8), QString(), true));
  return ModGlobal::ValorBooleano(local, true);
}

}  // namespace

void FrmMvVentas::TomaPedidos(const QString& Where) {
  if (vb::Trim(Where).isEmpty()) return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_FORMPEDIDOS ") + Where, rs, nullptr, ado::adOpenForwardOnly,
                    ado::adLockReadOnly);
  if (rs.State() == 0) return;
  if (!rs.Eof()) {
    PoneCampo(QStringLiteral("IDDEPOSITO"), vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("DepositoLocal")).Value())));
    PoneCampo(QStringLiteral("IDLISTA"), vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("IdLista")).Value())));
  }
  ui::FlexGrid* g = MSFlexGrid2;
  // A failure half way through a line ends the load; the lines entered stay, and the window does
  // not keep believing a loader is writing.
  struct Limpia {
    bool& cargando;
    ~Limpia() { cargando = false; }
  } limpia{Comprobante.CargandoLineas};
  while (!rs.Eof()) {
    const vb::Currency cantidad = util::TextoAImporte(rs.Fields(QStringLiteral("Cantidad")).Value());
    const QString articulo = util::TextoCampo(rs.Fields(QStringLiteral("IdArticulo")).Value());
    if (cantidad > vb::Currency() && !DeProveedorLocal(db, articulo)) {
      if (!vb::Trim(g->TextMatrix(g->Rows() - 1, ColArticulos::Codigo)).isEmpty() && !Comprobante.ErrorValidacion)
        g->SetRows(g->Rows() + 1);
      Comprobante.CargandoLineas = true;
      const int fila = g->Rows() - 1;
      g->SetRow(fila);
      g->SetCol(ColArticulos::Codigo);
      MSFlexGrid2_DblClick();
      txtEdit2->setText(vb::Trim(articulo));
      Comprobante.ErrorValidacion = false;
      int enter = kEnter;
      TxtEdit2_KeyDown(enter, 0);
      if (!Comprobante.ErrorValidacion) {
        const int linea = fila;
        const QString unidad = vb::Trim(g->TextMatrix(linea, ColArticulos::UD));
        const QString base = vb::Trim(g->TextMatrix(linea, ColArticulos::AuxIdUnidadBase));
        double enLinea = cantidad.ToDouble();
        if (unidad.compare(base, Qt::CaseInsensitive) != 0)
          enLinea = ServiciosStock::Actual().Stock().ConvierteCantidadUnidad(g->TextMatrix(linea, ColArticulos::Codigo), base,
                                                                             enLinea, unidad);
        g->SetRow(linea);
        g->SetCol(ColArticulos::Cantidad);
        MSFlexGrid2_DblClick();
        if (!txtEdit2->isHidden()) {
          txtEdit2->setText(vb::Currency::FromDouble(enLinea).ToInvariantText());
          Comprobante.ErrorValidacion = false;
          enter = kEnter;
          TxtEdit2_KeyDown(enter, 0);
        }
      }
      Comprobante.CargandoLineas = false;
    }
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
}

}  // namespace voucher
