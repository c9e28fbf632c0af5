// The lines of order-taking forms (V_MV_FORMPEDIDOS, prepared by another program of the suite)
// as article lines of the voucher: the first row's local deposit and price list go into the
// header, and each line with a quantity above 0 whose article does not come from a local
// supplier is entered through the article editor (PreguntasCarga::IngresaArticulo), code first,
// then its quantity converted from the article's base unit into the line's unit.
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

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

void MotorCarga::TomaPedidos(const QString& where) {
  if (vb::Trim(where).isEmpty()) return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_FORMPEDIDOS ") + where, rs, nullptr, ado::adOpenForwardOnly,
                    ado::adLockReadOnly);
  if (rs.State() == 0) return;
  if (!rs.Eof()) {
    preguntas_.PoneCampo(QStringLiteral("IDDEPOSITO"), vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("DepositoLocal")).Value())));
    preguntas_.PoneCampo(QStringLiteral("IDLISTA"), vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("IdLista")).Value())));
  }
  ui::FlexGrid& g = cpte_.Articulos;
  EstadoComprobante& comprobante = cpte_.Comprobante;
  // A failure half way through a line ends the load; the lines entered stay, and the voucher does
  // not keep believing a loader is writing.
  struct Limpia {
    bool& cargando;
    ~Limpia() { cargando = false; }
  } limpia{comprobante.CargandoLineas};
  while (!rs.Eof()) {
    const vb::Currency cantidad = util::TextoAImporte(rs.Fields(QStringLiteral("Cantidad")).Value());
    const QString articulo = util::TextoCampo(rs.Fields(QStringLiteral("IdArticulo")).Value());
    if (cantidad > vb::Currency() && !DeProveedorLocal(db, articulo)) {
      if (!vb::Trim(g.TextMatrix(g.Rows() - 1, ColArticulos::Codigo)).isEmpty() && !comprobante.ErrorValidacion)
        g.SetRows(g.Rows() + 1);
      comprobante.CargandoLineas = true;
      const int fila = g.Rows() - 1;
      if (preguntas_.IngresaArticulo(fila, vb::Trim(articulo), QString())) {
        const QString unidad = vb::Trim(g.TextMatrix(fila, ColArticulos::UD));
        const QString base = vb::Trim(g.TextMatrix(fila, ColArticulos::AuxIdUnidadBase));
        double enLinea = cantidad.ToDouble();
        if (unidad.compare(base, Qt::CaseInsensitive) != 0)
          enLinea = ServiciosStock::Actual().Stock().ConvierteCantidadUnidad(g.TextMatrix(fila, ColArticulos::Codigo), base,
                                                                             enLinea, unidad);
        preguntas_.IngresaCantidadArticulo(fila, vb::Currency::FromDouble(enLinea).ToInvariantText());
      }
      comprobante.CargandoLineas = false;
    }
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
}

}  // namespace voucher
