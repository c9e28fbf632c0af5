// The pending-supply section of a retail delivery note's print data: when the note was made from
// an order, the order's article lines still to prepare (VT_V_MV_Insumos_NPPendiente), each as an
// "IN" row with nothing delivered and the ordered quantity beside it.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/DatosImpresion.h"
#include "printing/printdata/FilasSeccion.h"

namespace printing {

namespace {

// A "|"-separated batch or series list as printed: the items run together, cleaned up.
QString ListaImpresa(const QString& lista) { return util::DepuraTexto(util::QuitaCaracteres(lista, QStringLiteral("|"))); }

}  // namespace

void AgregaFilasInsumosPendientes(DatosImpresion& d) {
  using namespace filas;
  if (!d.Db || !d.Cabecera || !HayFila(*d.Cabecera)) return;
  data::DB_Dll& db = *d.Db;
  vb::Variant origen;
  QString tcOrigen;
  try {
    origen = d.Cabecera->Fields(QStringLiteral("ComprobanteOrigen")).Value();
    tcOrigen = TextoDe(*d.Cabecera, QStringLiteral("TcOrigen"));
  } catch (const std::exception&) {
    // A header without the origin columns was made from no order: nothing pending to list.
    return;
  }
  if (origen.IsNull() || vb::Trim(tcOrigen).compare(QLatin1String("NP"), Qt::CaseInsensitive) != 0) return;

  ado::Recordset lineas;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE =") +
                        Literal(d, vb::CStr(origen)) + QStringLiteral("  ORDER BY ID"),
                    lineas, &db.gCnn);
  if (!HayFila(lineas)) {
    db.CierraRecordset(lineas);
    return;
  }
  AgregaTituloSeccion(d, QStringLiteral("Insumos - Materiales Utilizados - Productos (Sin Preparacion)"));

  ado::Recordset pendiente;
  while (HayFila(lineas)) {
    try {
      const QString articulo = TextoDe(lineas, QStringLiteral("IdArticulo"));
      const bool pendienteDePreparar =
          db.ExisteEnTabla(QStringLiteral("VT_V_MV_Insumos_NPPendiente"), QStringLiteral("NP"), QStringLiteral("TC"),
                           &pendiente, vb::Variant(8),
                           QStringLiteral(" TC = 'NP' AND IDCOMPROBANTE = ") +
                               Literal(d, TextoDe(lineas, QStringLiteral("idcomprobante"))) +
                               QStringLiteral(" AND IDARTICULO = ") + Literal(d, articulo),
                           true);
      if (pendienteDePreparar) {
        ModGlobal::ListaCamposSQL c = InicioFila(d, QStringLiteral("IN"));
        c.Agregar(QStringLiteral("COLUMNA1"), Literal(d, vb::Trim(articulo)));
        c.Agregar(QStringLiteral("COLUMNA2"),
                  Literal(d, util::QuitaCaracteres(vb::Trim(TextoDe(lineas, QStringLiteral("Descripcion"))),
                                                   QStringLiteral("'"))));
        c.Agregar(QStringLiteral("COLUMNA3"), Literal(d, TextoDe(lineas, QStringLiteral("IdUnidad"))));
        c.Agregar(QStringLiteral("COLUMNA4"), Literal(d, QStringLiteral("0")));
        c.Agregar(QStringLiteral("COLUMNA5"), Literal(d, Formateado(TextoDe(lineas, QStringLiteral("Importe")))));
        c.Agregar(QStringLiteral("COLUMNA6"), Literal(d, Formateado(TextoDe(lineas, QStringLiteral("Total")))));
        c.Agregar(QStringLiteral("COLUMNA7"), Literal(d, Formateado(TextoDe(lineas, QStringLiteral("Importe_S_IVA")))));
        c.Agregar(QStringLiteral("COLUMNA8"),
                  Literal(d, vb::Trim(ListaImpresa(TextoDe(lineas, QStringLiteral("Nro_Lote"))))));
        c.Agregar(QStringLiteral("COLUMNA9"), Literal(d, ListaImpresa(TextoDe(lineas, QStringLiteral("Nro_Serie")))));
        c.Agregar(QStringLiteral("COLUMNA10"), Literal(d, TextoDe(lineas, QStringLiteral("PorcDto"))));
        c.Agregar(QStringLiteral("COLUMNA11"), Literal(d, TextoDe(lineas, QStringLiteral("Impuestos"))));
        c.Agregar(
            QStringLiteral("COLUMNA12"),
            Literal(d, vb::CStr(vb::Variant(util::TextoAImporte(TextoDe(lineas, QStringLiteral("ControladoPor")))))));
        c.Agregar(QStringLiteral("COLUMNA13"), Literal(d, TextoDe(lineas, QStringLiteral("CantidadUd"))));
        c.Agregar(QStringLiteral("COLUMNA14"), Literal(d, TextoDe(lineas, QStringLiteral("IdUnidadBase"))));
        c.Agregar(QStringLiteral("COLUMNA15"), Literal(d, TextoDe(lineas, QStringLiteral("Equiv_UDBase"))));
        c.Agregar(QStringLiteral("CANTIDAD_ORIGEN"), LiteralNumero(d, TextoDe(lineas, QStringLiteral("Cantidad"))));
        InsertaFila(d, c);
      }
    } catch (const std::exception&) {
      // A line that cannot be read or written is passed over; the next one still prints.
    }
    lineas.MoveNext();
  }
  db.CierraRecordset(pendiente);
  db.CierraRecordset(lineas);
}

}  // namespace printing
