// FrmMvVentas: two steps the save asks of the window. The counter delivery of a sale kept for the
// delivery run: the stock rows of what the customer took away at once, collected into the
// voucher's own script. And the repair after the tax authority refused the voucher's number: the
// electronic books in step with the authority, the next number, and the offer to move a stored
// voucher that holds it.
#include <QLineEdit>

#include "common/sql/Registros.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/form/ServiciosComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"

namespace voucher {

namespace {

namespace A = ::ColArticulos;

// A copy of the article grid in which only the rows delivered at the counter keep a quantity
// (their delivered one); false when no row was delivered. The grid on screen stays as it is.
bool SoloEntregado(const ui::FlexGrid& grilla, ui::FlexGrid& copia) {
  copia.SetCols(grilla.Cols());
  copia.SetRows(grilla.Rows());
  copia.SetFixedRows(grilla.FixedRows());
  for (int r = 0; r < grilla.Rows(); ++r)
    for (int c = 0; c < grilla.Cols(); ++c) copia.SetTextMatrix(r, c, grilla.TextMatrix(r, c));
  bool entregado = false;
  for (int r = 1; r < copia.Rows(); ++r) {
    const QString cantidad = vb::Trim(copia.TextMatrix(r, A::Entregado));
    if (util::TextoANumero(cantidad) > 0 && !vb::Trim(copia.TextMatrix(r, A::Codigo)).isEmpty()) {
      copia.SetTextMatrix(r, A::Cantidad, cantidad);
      entregado = true;
    } else {
      copia.SetTextMatrix(r, A::Cantidad, QStringLiteral("0"));
    }
  }
  return entregado;
}

}  // namespace

bool FrmMvVentas::ActualizaEntregaMostrador(QStringList& ListaDeSentencias) {
  if (!MSFlexGrid2) return true;
  ui::FlexGrid copia;
  if (!SoloEntregado(*MSFlexGrid2, copia)) return true;

  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString tc = FNTC();
  const QString id = ClaveDelEncabezado(*this).Texto();

  // The next free complement of the voucher's stock rows.
  QString complemento = QStringLiteral("0");
  {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("Select max(idcomplemento) as Ultimo from v_mv_stock where tc = ") + db.SQLValue(tc) +
                          QStringLiteral(" and idcomprobante = ") + db.SQLValue(id),
                      rs);
    if (rs.State() != ado::adStateOpen) {
      Comprobante.ErrorValidacion = true;
      return false;
    }
    if (!rs.Eof()) {
      const vb::Variant ultimo = rs.Fields(QStringLiteral("Ultimo")).Value();
      if (!ultimo.IsNull() && !ultimo.IsEmpty()) {
        complemento = QString::number(static_cast<qint64>(util::TextoANumero(util::TextoCampo(ultimo))) + 1);
      }
    }
    db.CierraRecordset(rs);
  }

  ArgumentosStock a;
  a.IdDeposito = vb::Trim(TextoCampo(QStringLiteral("iddeposito")));
  if (a.IdDeposito.isEmpty()) a.IdDeposito = ModGlobal::Cfg(QStringLiteral("DEPOSITODEFAULT"));
  a.IdMotivoStock = Inicio.MotivoStockDefault;
  a.Cuenta = vb::Trim(TextoCampo(QStringLiteral("CUENTA")));
  a.GeneraSentenciaSQL = true;
  a.IdTecnico = QStringLiteral("Null");
  a.ArtMoneda = QStringLiteral("   1");
  a.ArtCotizacion = vb::Currency::FromDouble(1);
  a.NumerosTomados = &Grabacion.NumerosTomados;
  gCmnCpte().ActualizaStock(copia, tc, id, complemento, TextoCampo(QStringLiteral("Fecha")), a);
  if (a.HayError) {
    Comprobante.ErrorValidacion = true;
    return false;
  }
  AgregaSentencia(ListaDeSentencias, a.SqlTemp);
  AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE V_MV_STOCK SET IDVIAJE='TTE' WHERE TC=") + db.SQLValue(tc) +
                                         QStringLiteral(" AND IDCOMPROBANTE=") + db.SQLValue(id) +
                                         QStringLiteral(" AND IDCOMPLEMENTO=") + db.SQLValue(complemento));
  return true;
}

void FrmMvVentas::CorrigeDuplicado() {
  const QString tc = FNTC();
  // Each step on its own: a failed one leaves what it touched as it was and the next one runs.
  data::IgnoraErrores([&] { ServiciosComprobante::Actual().ARCA().VerificaNumeracionFE(tc); });
  data::IgnoraErrores([&] { AsignarNumeroComprobante(false); });
  if (!vb::Igual(vb::Trim(tc), "FC") || !Comprobante.EsComprobanteElectronico) return;
  data::IgnoraErrores([&] {
    const ClaveComprobante clave = ClaveDelEncabezado(*this);
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    const bool guardado = ModGlobal::BuscaRegistro(
        QStringLiteral("V_MV_CPTE"), clave.Texto(), QStringLiteral("IDCOMPROBANTE"), &RsCabeceraCpte, 8,
        QStringLiteral("IDCOMPROBANTE = ") + db.SQLValue(clave.Texto()) + QStringLiteral(" AND IDCOMPLEMENTO = 0 AND TC = ") +
            db.SQLValue(util::CodigoSQL(vb::Trim(tc), 4)));
    if (guardado) RenumeraPorElectronica(tc, clave.Sucursal(), clave.Numero(), clave.Letra());
  });
}

}  // namespace voucher
