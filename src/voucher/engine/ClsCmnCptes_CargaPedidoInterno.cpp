// Loading a stored voucher: an internal order (point of sale 9999, "NP") brought up to date in
// the database before it is loaded: internal taxes where the line has none, the VAT-inclusive
// price of lines stored without VAT under final prices, and the quantity to invoice cut down to
// what was prepared. Each correction is one statement of its own, outside any transaction.
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Errors.h"
#include "platform/ado/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "voucher/engine/CargaInterna.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/ServiciosCarga.h"

namespace voucher {

using carga::Raw;
using carga::V;
using util::ConversorValores::AjustaTexto;

void ClsCmnCptes::RefrescaPedidoInterno(CargaComprobante& c) {
  data::DB_Dll& db = Db();
  ado::Recordset cab, lineas, art, prep;
  const auto abre = [&](const QString& sql, ado::Recordset& rs) {
    db.CierraRecordset(rs);
    QString texto = sql;
    db.AbrirRecordset(texto, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs.State() == ado::adStateClosed) {
      ado::RaiseAdo(ado::adErrObjectClosed, QStringLiteral("ADODB.Recordset"));
    }
  };
  // After each update: the first error of the connection, if any, is shown; the refresh goes on.
  const auto actualiza = [&](const QString& sql) {
    QString texto = sql;
    long filas = 0;
    db.EjecutaConsultaSQL(texto, filas);
    if (db.gCnn.Errors().Count() > 0) {
      ui::Operador::Actual().MsgBox(db.gCnn.Errors().Item(0).Description(), ui::vbOKOnly, c.Ejecutable);
    }
  };
  const auto numero = [&](const vb::Variant& v) { return db.SQLValue(v, QStringLiteral("@")); };
  const auto cierra = [&] {
    db.CierraRecordset(cab);
    db.CierraRecordset(lineas);
    db.CierraRecordset(art);
    db.CierraRecordset(prep);
  };
  try {
    c.Op([&] {
      abre(QStringLiteral("SELECT * FROM ") + c.P + QStringLiteral("MV_CPTE  ") + c.W + QStringLiteral(" ORDER BY ID "), cab);
      cab.MoveFirst();
    });
    c.Op([&] { abre(QStringLiteral("SELECT * FROM ") + c.P + QStringLiteral("MV_CPTEINSUMOS  ") + c.W, lineas); });
    if (lineas.State() == ado::adStateClosed || lineas.Eof()) {
      cierra();
      return;
    }
    while (!lineas.Eof()) {
      // 3.1 Internal taxes from the article.
      c.Op([&] {
        std::int16_t modo = 0;
        const QString codigo = AjustaTexto(vb::Trim(util::TextoCampo(lineas.Fields(QStringLiteral("IdArticulo")))), 25);
        if (ServiciosCarga::Actual().Maestros().ExisteArticulo(codigo, art, true, false, QString(), modo)) {
          const vb::Variant impArt = Raw(art, QStringLiteral("Impuestos"));
          const vb::Variant impLinea = Raw(lineas, QStringLiteral("Impuestos"));
          if (!impArt.IsNull() && carga::Numero(impArt) > 0 && !impLinea.IsNull() && carga::Numero(impLinea) == 0) {
            actualiza(QStringLiteral("update v_mv_cpteinsumos set impuestos = ") + numero(impArt) +
                      QStringLiteral(" where id = ") + numero(Raw(lineas, QStringLiteral("id"))));
          }
        }
        db.CierraRecordset(art);
      });
      // 3.2 Final prices of lines stored without VAT, for a customer of letter A.
      c.Op([&] {
        if (!c.PreciosFinales) return;
        const vb::Variant exento = Raw(lineas, QStringLiteral("Exento"));
        if (exento.IsNull() || carga::Verdadero(exento)) return;
        const QString letra = ServiciosCarga::Actual().Letras().LetraComprobante(
            Cfg(QStringLiteral("CONDIVA")), util::TextoCampo(cab.Fields(QStringLiteral("CondicionIva"))));
        if (!vb::Igual(letra, QStringLiteral("A"))) return;
        const vb::Variant sinIva = Raw(lineas, QStringLiteral("Importe_S_IVA"));
        const vb::Variant importe = Raw(lineas, QStringLiteral("Importe"));
        if (sinIva.IsNull() || importe.IsNull() || carga::Importe(sinIva) != carga::Importe(importe)) return;
        const double precio = carga::Numero(sinIva) * (1 + carga::Numero(Raw(lineas, QStringLiteral("AlicIVA"))) / 100);
        const double total = precio * carga::Numero(Raw(lineas, QStringLiteral("Cantidad")));
        actualiza(QStringLiteral("update v_mv_cpteinsumos set IMPORTE = ") + numero(vb::Variant(precio)) +
                  QStringLiteral(", TOTAL = ") + numero(vb::Variant(total)) + QStringLiteral(" where id = ") +
                  numero(Raw(lineas, QStringLiteral("id"))));
      });
      // 3.3 The quantity to invoice cut down to what was prepared.
      c.Op([&] {
        if (!vb::Igual(carga::T(lineas, QStringLiteral("TC")), QStringLiteral("NP")) || !c.FacturaNPPreparadas ||
            c.esModificacion) {
          return;
        }
        abre(QStringLiteral("select * from MV_PREPARACION_DETALLES  where tc = ") + db.SQLValue(Raw(lineas, QStringLiteral("TC"))) +
                 QStringLiteral(" and idcomprobante = ") + db.SQLValue(Raw(lineas, QStringLiteral("idcomprobante"))) +
                 QStringLiteral(" and idarticulo = ") + db.SQLValue(Raw(lineas, QStringLiteral("IdArticulo"))),
             prep);
        if (!prep.Eof()) {
          const vb::Variant preparada = Raw(prep, QStringLiteral("Cantidadpreparada"));
          const vb::Variant aFacturar = Raw(lineas, QStringLiteral("CANTIDADAFACTURAR"));
          if (!preparada.IsNull() && !aFacturar.IsNull() && carga::Numero(preparada) < carga::Numero(aFacturar)) {
            actualiza(QStringLiteral("update v_mv_cpteinsumos set cantidadafacturar = ") + numero(preparada) +
                      QStringLiteral(" where id = ") + numero(Raw(lineas, QStringLiteral("id"))));
          }
        }
        db.CierraRecordset(prep);
      });
      c.Op([&] { lineas.MoveNext(); });
    }
  } catch (...) {
    cierra();
    throw;
  }
  cierra();
}

}  // namespace voucher
