// FrmMvVentas: the delivery note of a trip priced from the trip's purchase.
#include <QCheckBox>
#include <QLineEdit>

#include "common/sql/Formatos.h"
#include "lookup/maestros/Lecturas.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"

namespace voucher {

using namespace calculo;

// Reads the trip's key from txtReparto, finds the purchase the trip was applied to, and gives each
// article row the amount, IMPUESTOS and ITC of that purchase's line for the same article. Each row
// found is totalled again and then passed through the edit box's validation.
void FrmMvVentas::PreciosDesdeCompraViaje() {
  data::DB_Dll& db = maestros::Principal();
  ui::FlexGrid& g = *MSFlexGrid2;
  const QString clave = txtReparto ? txtReparto->text() : QString();
  const ClaveComprobante claveClave = ClaveComprobante::DeTexto(clave);
  const QString sucursal = claveClave.Sucursal(), numero = claveClave.Numero(), letra = claveClave.Letra();
  ado::Recordset aplicacion;
  // The first application of the trip to a purchase note or invoice, in the order of entry.
  maestros::Abrir(db,
                  QStringLiteral("SELECT TOP 1 TCO_ORIGEN, IDCOMPROBANTE_ORIGEN FROM MV_APLICACION with(nolock) "
                                 "WHERE TC = 'VJ' AND SUCURSAL = ") +
                      db.SQLValue(sucursal) + QStringLiteral(" AND NUMERO = ") + db.SQLValue(numero) +
                      QStringLiteral(" AND LETRA = ") + db.SQLValue(letra) +
                      QStringLiteral(" AND TCO_ORIGEN IN ('RMC', 'FCC') ORDER BY ID"),
                  aplicacion);
  // A trip with no RMC or FCC application leaves the grid as it was.
  if (!maestros::HayFila(aplicacion)) {
    db.CierraRecordset(aplicacion);
    return;
  }
  const QString tipoOrigen = maestros::Campo(aplicacion, QStringLiteral("TCO_ORIGEN"));
  const QString origen = maestros::Campo(aplicacion, QStringLiteral("IDCOMPROBANTE_ORIGEN"));
  db.CierraRecordset(aplicacion);
  // A partially checked box counts as exempt too; a missing box counts as not exempt.
  const bool articulosExentos = ChkInsumosExentos && ChkInsumosExentos->checkState() != Qt::Unchecked;
  const QString condicion = vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA")));
  for (std::int16_t i = 1; i < g.Rows(); ++i) {
    const QString codigo = util::CodigoSQL(g.TextMatrix(i, A::Codigo), 25);
    if (vb::Trim(codigo).isEmpty()) continue;
    ado::Recordset linea;
    // Only the first line by ID is used: an article bought at 100 and then at 120 in the same
    // purchase is priced at 100 on every row that carries it.
    maestros::Abrir(db,
                    QStringLiteral("SELECT IMPORTE, IMPUESTOS, ITC FROM C_MV_CPTEINSUMOS with(nolock) WHERE TC = ") +
                        db.SQLValue(tipoOrigen) + QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(origen) +
                        QStringLiteral(" AND IDARTICULO = ") + db.SQLValue(codigo) + QStringLiteral(" ORDER BY ID"),
                    linea);
    // An article that the purchase does not contain keeps its present price.
    if (maestros::HayFila(linea)) {
      g.SetRow(i);
      g.SetTextMatrix(i, A::Importe, Texto(util::TextoAImporte(maestros::Campo(linea, QStringLiteral("IMPORTE")))));
      QString letraFila = LetraLineas(condicion);
      const bool exentoFila = ModGlobal::ValorBooleano(g.TextMatrix(i, A::AuxEsExento), true);
      // The amount is read back from the cell written above, so that write has to come first.
      const Money sinIva = Totales().ImporteSinIvaSegunLetra(util::TextoAImporte(g.TextMatrix(i, A::Importe)), letraFila,
                                                             exentoFila, articulosExentos,
                                                             util::TextoANumero(g.TextMatrix(i, A::IVA)));
      g.SetTextMatrix(i, A::AuxPrecioSinIVA, Texto(sinIva));
      g.SetTextMatrix(i, A::Impuestos, Texto(util::TextoAImporte(maestros::Campo(linea, QStringLiteral("IMPUESTOS")))));
      g.SetTextMatrix(i, A::ITC, Texto(util::TextoAImporte(maestros::Campo(linea, QStringLiteral("ITC")))));
      letraFila = LetraLineas(condicion);
      // This call receives the grid and the row, not the amounts, so the cells above must be
      // filled before it.
      Totales().TotalizaLineaArticulos(g, i, letraFila, codigo, false, false, articulosExentos, true, FNTC(),
                                       Comprobante.RobaIvaProforma);
      // CampoValida is handed only the box, so the current row, the text and the ArtImporte field
      // name are all set before it runs.
      CampoActual = txtEdit2;
      txtEdit2->setText(g.TextMatrix(i, A::Importe));
      EditorDe(txtEdit2).SetDataField(QStringLiteral("ArtImporte"));
      CampoValida(txtEdit2);
    }
    // Closed on each pass, line found or not, because the next row opens its own recordset.
    db.CierraRecordset(linea);
  }
}

}  // namespace voucher
