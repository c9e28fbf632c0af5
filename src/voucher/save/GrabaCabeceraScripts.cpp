// The save: the deletion and replacement texts of the save (the stored version of a voucher
// saved again, the proforma an invoice is made from, a finished source voucher, the stock rows of
// a transport delivery note's source) and the replay of a saved order on the point-of-sale
// server (GrabaEnServerRemoto).

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ast.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/RetiroAlmacenado.h"

namespace voucher {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

void MotorGrabacion::SqlEliminaCpte(QString& SqlTemp) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const auto T = [&db](const QString& v) { return db.SQLValue(vb::Variant(v), QStringLiteral("'")); };
  const QString tc = T(FNTC());
  const QString id = ClaveCampos().Texto();
  const QString porId = QStringLiteral(" WHERE TC = ") + tc + QStringLiteral(" AND IDCOMPROBANTE = ") + T(id);

  // Delivery notes and invoices also lose their reservations, stock movements and journal lines.
  QString texto;
  if (Inicio.EsModificacionRemitos || Inicio.EsModificacionFacturas) {
    const QString asiento = QStringLiteral("TC = ") + tc + QStringLiteral(" AND SUCURSAL = ") +
                            T(ClaveComprobante::DeTexto(id).Sucursal()) + QStringLiteral(" AND NUMERO = ") +
                            T(ClaveComprobante::DeTexto(id).Numero()) + QStringLiteral(" AND LETRA = ") +
                            T(ClaveComprobante::DeTexto(id).Letra());
    // (The entry's cost-centre split first, found through the lines it splits.)
    texto = QStringLiteral("DELETE V_MV_RESERVAS") + porId + kCrLf + QStringLiteral("DELETE V_MV_STOCK") + porId + kCrLf +
            ast::RepartoDelAsiento(asiento) + kCrLf + QStringLiteral("DELETE MV_ASIENTOS WHERE ") + asiento;
  }
  for (const char* tabla : {"V_MV_CPTE_OBSERV", "V_MV_CPTETAREAS", "V_MV_CPTEINSUMOS_ORIGENES", "V_MV_CPTEINSUMOS", "V_MV_CPTE"}) {
    texto += kCrLf + QStringLiteral("DELETE ") + QString::fromLatin1(tabla) + porId;
  }
  // A delivery note or invoice: what its stored version left beside its own rows (its cost entry,
  // its kits' consumption, the receipt it was collected with) goes too, so that none of it is
  // written twice.
  if (Inicio.EsModificacionRemitos || Inicio.EsModificacionFacturas) {
    // (The note's count of what it has left to invoice, as the lines' save counts it down.)
    // (Sources loaded together were not counted down.)
    const bool devuelveAFacturar =
        !vb::IgualSinBlancos(FNTC(), "RM") && !retiro::DeVariosOrigenes(FNTC(), id) &&
        (Inicio.FacturacionPedidosKelto ||
         ModGlobal::ValorBooleano(ModGlobal::Cfg(QStringLiteral("EntregaParcialRemito")), true));
    // (And what an order or budget counts prepared, as the lines' save counts it up.)
    const bool devuelvePreparada = !vb::IgualSinBlancos(FNTC(), "NP") && !Inicio.FacturaNPPreparadas;
    for (const QString& s : retiro::RetiroDelAlmacenado(FNTC(), id, devuelveAFacturar, devuelvePreparada)) texto += kCrLf + s;
    // A credit note that freed the sources of the invoice it cancels and no longer cancels all of
    // it gives them back first.
    if (vb::IgualAAlgunoSinBlancos(FNTC(), {"NC", "NCFP"}) && !retiro::SigueLiberando(FNTC(), id, Totales().mTotal)) {
      for (const QString& s : retiro::DeshaceLiberacion(FNTC(), id)) texto += kCrLf + s;
    }
  }
  SqlTemp = texto + kCrLf + SqlTemp;
}

void MotorGrabacion::GeneraScriptFP(QStringList& ListaDeSentencias, const QString& AP_TC, const QString& AP_SucNroLetra,
                                 const QString& TC, const QString& SucNroLetra) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const auto T = [&db](const QString& v) { return db.SQLValue(vb::Variant(v), QStringLiteral("'")); };
  const QString fp = T(AP_TC);
  const QString p1 = T(ClaveComprobante::DeTexto(AP_SucNroLetra).Sucursal()), p2 = T(ClaveComprobante::DeTexto(AP_SucNroLetra).Numero()),
                p3 = T(ClaveComprobante::DeTexto(AP_SucNroLetra).Letra());
  const QString i1 = T(ClaveComprobante::DeTexto(SucNroLetra).Sucursal()), i2 = T(ClaveComprobante::DeTexto(SucNroLetra).Numero()), i3 = T(ClaveComprobante::DeTexto(SucNroLetra).Letra());
  const QString tc = T(TC);

  AgregaSentencia(ListaDeSentencias, QStringLiteral("DELETE MV_ASIENTOS where TC = ") + fp + QStringLiteral(" AND ") +
                                         QStringLiteral(" sucursal = ") + p1 + QStringLiteral(" AND ") +
                                         QStringLiteral(" numero = ") + p2 + QStringLiteral(" AND ") +
                                         QStringLiteral(" letra = ") + p3);
  AgregaSentencia(ListaDeSentencias, QStringLiteral("DELETE V_MV_STOCK where TC = ") + fp + QStringLiteral(" AND ") +
                                         QStringLiteral(" IDCOMPROBANTE  = ") + T(AP_SucNroLetra) + QStringLiteral(" "));
  // The proforma's applications to delivery notes, orders, budgets and work orders pass to the
  // invoice, unless the invoice already has one to the same source.
  AgregaSentencia(
      ListaDeSentencias,
      QStringLiteral("UPDATE MV_APLICACION SET TC = ") + tc + QStringLiteral(", ") + QStringLiteral("SUCURSAL = ") + i1 +
          QStringLiteral(", ") + QStringLiteral("NUMERO = ") + i2 + QStringLiteral(", ") + QStringLiteral("LETRA = ") + i3 +
          QStringLiteral(", ") + QStringLiteral("IDCOMPROBANTE = ") + T(SucNroLetra) + QStringLiteral(" ") +
          QStringLiteral("WHERE TC = ") + fp + QStringLiteral(" AND ") + QStringLiteral("SUCURSAL = ") + p1 +
          QStringLiteral(" AND ") + QStringLiteral("NUMERO = ") + p2 + QStringLiteral(" AND ") +
          QStringLiteral("LETRA = ") + p3 + QStringLiteral(" AND ") +
          QStringLiteral("TCO_ORIGEN IN ('RM','NP','PR','OT') AND ") +
          QStringLiteral("NOT EXISTS (SELECT 1 FROM MV_APLICACION X WHERE X.TC = ") + tc + QStringLiteral(" AND ") +
          QStringLiteral("X.SUCURSAL + X.NUMERO + X.LETRA = ") + T(SucNroLetra) + QStringLiteral(" AND ") +
          QStringLiteral("X.TCO_ORIGEN = MV_APLICACION.TCO_ORIGEN AND ") +
          QStringLiteral("X.SUCURSAL_ORIGEN + X.NUMERO_ORIGEN + X.LETRA_ORIGEN = MV_APLICACION.SUCURSAL_ORIGEN + "
                         "MV_APLICACION.NUMERO_ORIGEN + MV_APLICACION.LETRA_ORIGEN)"));
  AgregaSentencia(ListaDeSentencias, QStringLiteral("DELETE MV_APLICACION where TC = ") + fp + QStringLiteral(" AND ") +
                                         QStringLiteral("sucursal = ") + p1 + QStringLiteral(" AND ") +
                                         QStringLiteral("numero = ") + p2 + QStringLiteral(" AND ") +
                                         QStringLiteral("letra = ") + p3 + QStringLiteral(" AND ") +
                                         QStringLiteral("TCO_ORIGEN <> 'FC'"));
  AgregaSentencia(ListaDeSentencias, QStringLiteral("DELETE MV_APLICACION where TCO_ORIGEN = ") + fp +
                                         QStringLiteral(" AND ") + QStringLiteral("SUCURSAL_ORIGEN = ") + p1 +
                                         QStringLiteral(" AND ") + QStringLiteral("NUMERO_ORIGEN = ") + p2 +
                                         QStringLiteral(" AND ") + QStringLiteral("LETRA_ORIGEN = ") + p3 +
                                         QStringLiteral(" AND ") + QStringLiteral("TC <> 'FC'"));
}

void MotorGrabacion::finalizaCpte(const QString& SucNroLetra, const QString& TC, QStringList& ListaDeSentencias) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  AgregaSentencia(ListaDeSentencias,
                  QStringLiteral("UPDATE V_MV_CPTE SET V_MV_CPTE.FINALIZADA = 1  WHERE V_MV_CPTE.IDCOMPROBANTE = ") +
                      db.SQLValue(vb::Variant(SucNroLetra)) + QStringLiteral(" AND V_MV_CPTE.TC = ") +
                      db.SQLValue(vb::Variant(vb::Trim(TC))));
}

void MotorGrabacion::actualizaStockTransporte(const QString& SucNroLetra, const QString& TC, const QString& IdComplemento,
                                           QStringList& ListaDeSentencias) {
  if (vb::Trim(SucNroLetra).isEmpty()) return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // Only the rows the voucher carries (the source sequences of its lines): a note longer than a
  // page keeps the rest to be carried later. Lines without a source sequence mark the whole note.
  QStringList secuencias;
  if (MSFlexGrid2 && MSFlexGrid2->Cols() > ColArticulos::AuxSecuenciaOrigen) {
    for (int fila = 1; fila < MSFlexGrid2->Rows(); ++fila) {
      const QString secuencia = vb::Trim(MSFlexGrid2->TextMatrix(fila, ColArticulos::AuxSecuenciaOrigen));
      if (secuencia.isEmpty() || vb::Trim(MSFlexGrid2->TextMatrix(fila, ColArticulos::Codigo)).isEmpty()) continue;
      secuencias << db.SQLValue(vb::Variant(vb::Val(secuencia)), QStringLiteral("@"));
    }
  }
  secuencias.removeDuplicates();
  AgregaSentencia(ListaDeSentencias,
                  QStringLiteral("UPDATE V_MV_STOCK SET REVISADO = 1 WHERE TC = ") + db.SQLValue(vb::Variant(TC)) +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(SucNroLetra)) +
                      QStringLiteral(" AND IDCOMPLEMENTO=") + QString::number(static_cast<qint64>(vb::Val(IdComplemento))) +
                      (secuencias.isEmpty() ? QString()
                                            : QStringLiteral(" AND SECUENCIA IN (") + secuencias.join(QStringLiteral(", ")) +
                                                  QStringLiteral(")")));
}

void MotorGrabacion::GrabaEnServerRemoto(QString& SqlOrig) {
  session::EstadoModGlobal& sesion = ModGlobal::Estado();
  if (!sesion.HayConexionTPV() || !sesion.ConexionTPV().gOpenFlag) return;
  data::DB_Dll& tpv = sesion.ConexionTPV();
  const data::SinMensajesDb silencio(tpv);
  const QString script = SqlOrig;  // the text as the save built it, for the error record

  Ventana.Mensaje(QStringLiteral("ACTUALIZANDO SERVIDOR... ESPERE.."));
  ui::DoEvents();

  // Every step goes on whatever the one before did; only the connection's error list decides.
  const auto corre = [&tpv](QString texto) {
    try {
      long filas = 0;
      tpv.EjecutaConsultaSQL(texto, filas);
    } catch (const std::exception&) {
      // Left in the connection's error list, which decides what follows.
    }
  };
  const auto primerError = [&tpv](int& nativo, QString& descripcion) {
    const ado::Errors& errores = tpv.gCnn.Errors();
    if (errores.Count() == 0) return false;
    nativo = errores.Item(0).NativeError();
    descripcion = errores.Item(0).Description();
    return true;
  };

  corre(SqlOrig);
  int nativo = 0;
  QString descripcion;
  bool fallo = primerError(nativo, descripcion);
  if (!fallo) {
    corre(QStringLiteral("COMMIT TRANSACTION"));
    fallo = primerError(nativo, descripcion);
    if (!fallo) return;
  }
  // The server refused a statement, or the connection is gone: the order is missing there. The
  // save stays committed here; the script is kept in AUX_ERR and the operator is told.
  const bool perdida = nativo == 0 || nativo == ado::native::kServerGone;
  if (perdida) {
    tpv.gOpenFlag = false;
    Ventana.Mensaje(QStringLiteral("Servidor: NO CONECTADO"));
  } else {
    Ventana.Mensaje(QStringLiteral("Servidor: PEDIDO NO ACTUALIZADO"));
  }
  corre(QStringLiteral("ROLLBACK TRANSACTION"));
  ModGlobal::RegistraErrorBase(script, QStringLiteral("GrabaEnServerRemoto"), nativo, descripcion);
  ui::Operador::Actual().MsgBox(
      QStringLiteral("El pedido quedo grabado, pero no se pudo grabar en el servidor de punto de venta") +
          (perdida ? QStringLiteral(" (servidor no conectado).") : QStringLiteral(": ") + descripcion) +
          QStringLiteral("\nEl detalle quedo registrado en la tabla de errores."),
      ui::vbExclamation + ui::vbOKOnly, QStringLiteral("Aviso al Operador"));
}

}  // namespace voucher
