// A delivery note carried by transport made the article lines of the transport delivery note
// being entered. Its stock rows not yet reviewed by an earlier transport note become lines, as
// many as one printed page of the voucher being entered holds; when the note has more, the
// operator is told how many stay out, and they are offered again after the save, which marks
// reviewed only the rows carried (the sequences in column 98).
#include <functional>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

namespace A = ColArticulos;

QString Texto(ado::Recordset& rs, const char* campo) {
  return util::TextoCampo(util::ValorCampo(rs.Fields(QString::fromLatin1(campo))));
}

}  // namespace

void MotorCarga::AsignarDatosComprobantePendientesENtrega(const QString& TC, const QString& SucNroLetra,
                                                          const QString& IdComplemento, ado::Recordset* LrcsCpte,
                                                          std::int16_t& IdRepartoRM, const QString& CpteDestino,
                                                          const QString& LetraDestino) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ui::FlexGrid& g = cpte_.Articulos;
  // Each step under the common error dialog: Retry runs it again, Ignore goes on, any other
  // answer leaves with what was written.
  const auto paso = [&](const std::function<void()>& cuerpo) {
    return data::CorrerPaso(
        [&] {
          cuerpo();
          return true;
        },
        [&](const data::ErrorCapturado& e, int) {
          const short r = db.TratamientoErrores(e.Lib(), data::kBotonesError,
                                                QStringLiteral("AsignarDatosComprobantePendientesENtrega"));
          return data::TrasDeRespuesta(r);
        });
  };
  const auto abre = [&](const QString& sql, ado::Recordset& rs) {
    db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  };
  const auto hay = [](const ado::Recordset& rs) { return rs.State() != ado::adStateClosed && !(rs.Bof() && rs.Eof()); };

  // 1. The lines of one printed page.
  std::int16_t limite = 9999;
  if (!paso([&] {
        ado::Recordset rs;
        abre(QStringLiteral("SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE WHERE TC = ") + db.SQLValue(vb::Variant(CpteDestino)) +
                 QStringLiteral(" AND LETRA = ") + db.SQLValue(vb::Variant(LetraDestino)) + QStringLiteral(" ORDER BY ID"),
             rs);
        if (hay(rs)) limite = vb::CInt(vb::Variant(util::TextoAImporte(util::ValorCampo(rs.Fields(QStringLiteral("CantLineas"))))));
        db.CierraRecordset(rs);
      }))
    return;

  // 2, 3. The note's header and its stock rows still to carry.
  const QString filtro = QStringLiteral(" WHERE TC = ") + db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(TC), 4))) +
                         QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(vb::Trim(SucNroLetra))) +
                         QStringLiteral(" AND IdComplemento = ") +
                         db.SQLValue(vb::Variant(vb::Val(IdComplemento)), QStringLiteral("@"));
  ado::Recordset cabecera, stock;
  if (!paso([&] { abre(QStringLiteral("SELECT * FROM V_MV_CPTE") + filtro + QStringLiteral(" ORDER BY ID"), cabecera); })) return;
  if (!paso([&] {
        abre(QStringLiteral("SELECT * FROM V_MV_STOCK") + filtro +
                 QStringLiteral(" AND (REVISADO = 0 OR REVISADO IS NULL) ORDER BY ID"),
             stock);
      }))
    return;
  // 4. The delivery run.
  if (!paso([&] { IdRepartoRM = vb::CInt(vb::Variant(vb::Val(vb::CStr(util::ValorCampo(cabecera.Fields(QStringLiteral("IdReparto"))))))); }))
    return;

  // 5. The rows, one page at most.
  if (hay(stock)) {
    int n = 0;
    long fuera = 0;
    bool primera = true;
    while (!stock.Eof()) {
      if (!primera) g.SetRows(g.Rows() + 1);
      primera = false;
      ++n;
      if (limite > 0 && n > limite) {
        for (; !stock.Eof(); stock.MoveNext()) ++fuera;
        break;
      }
      if (!paso([&] {
            const int f = g.Rows() - 1;
            const QString unidad = vb::Trim(Texto(stock, "IdUnidad"));
            g.SetTextMatrix(f, A::Codigo, vb::Trim(Texto(stock, "IdArticulo")));
            g.SetTextMatrix(f, A::Descripcion, vb::Trim(Texto(stock, "Descripcion")));
            g.SetTextMatrix(f, A::UD, unidad);
            g.SetTextMatrix(f, A::AuxIdUnidadOriginal, unidad);
            g.SetTextMatrix(f, A::AuxSecuenciaOrigen, vb::Trim(Texto(stock, "Secuencia")));
            vb::Currency cantidad = util::TextoAImporte(util::ValorCampo(stock.Fields(QStringLiteral("Cantidad"))));
            if (cantidad < vb::Currency()) cantidad = vb::Currency() - cantidad;
            g.SetTextMatrix(f, A::Cantidad, vb::Trim(vb::CStr(vb::Variant(cantidad))));
            g.SetTextMatrix(f, A::AuxCantBL, Texto(stock, "Cant_BL"));
            g.SetTextMatrix(f, A::AuxCantKG, Texto(stock, "CANT_KG"));
            g.SetTextMatrix(f, A::AuxCantM3, Texto(stock, "CANT_M3"));
            g.SetRow(f);
            if (const auto unidades = ServiciosCarga::Actual().stock) unidades->ValidaUnidadesFila(g);
          }))
        return;
      stock.MoveNext();
    }
    g.SetRows(g.Rows() + 1);
    if (fuera > 0) {
      preguntas_.Pregunta(
          QStringLiteral("El comprobante tiene mas lineas de las que entran en una hoja (") + QString::number(limite) +
              QStringLiteral("): quedan ") + QString::number(fuera) +
              QStringLiteral(" lineas sin cargar, que seguiran pendientes para otro remito."),
          ui::vbInformation, QStringLiteral("Atencion"));
    }
  }

  // 6, 7. The header to the caller.
  if (LrcsCpte) *LrcsCpte = std::move(cabecera);
  db.CierraRecordset(stock);
}

}  // namespace voucher
