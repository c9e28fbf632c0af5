// The save: the sentences that follow the voucher's header row in the save's list (an applied
// advance invoice consumed, the trip of a delivery note that opens its own, the links to a trip
// named in the delivery box or on the command line, the counters of the customer's automatic
// vouchers, the finalisation of a partly invoiced order, the additional charges invoiced) and the
// trip itself (ActualizaViaje). Nothing here runs: every sentence goes into the list and is
// committed or rolled back with the voucher.

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"
#include "voucher/save/MotorGrabacion.h"

namespace voucher {

namespace {

using vb::Igual;

const QString kCr = QStringLiteral("\r");

// The head of a trip's application row, as every writer of such rows spells it.
const QString kInsertAplicacionViaje = QStringLiteral(
    "insert into mv_APLICACION (CUENTA,TC , SUCURSAL, NUMERO, LETRA,  TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
    "LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN)");

// "values(" + the account, ", 'VJ' ", then the other eleven values separated by " , ", ") ".
QString ValoresAplicacionViaje(const QString& cuenta, const QStringList& resto) {
  return QStringLiteral("values(") + cuenta + QStringLiteral(", 'VJ' ") + QStringLiteral(" , ") +
         resto.join(QStringLiteral(" , ")) + QStringLiteral(") ");
}

}  // namespace

void MotorGrabacion::SentenciasSeguimientoCabecera(QStringList& ListaDeSentencias, const QString& TC,
                                                const QString& SucNroLetra, const QString& AP_SucNroLetra,
                                                const QString& TCOrigen, bool EnlazaViaje) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  clsTotales& t = Totales();
  const auto T = [&db](const QString& v) { return db.SQLValue(vb::Variant(v), QStringLiteral("'")); };
  const auto N = [&db](const vb::Variant& v) { return db.SQLValue(v, QStringLiteral("@")); };

  // 1. The applied advance invoice is consumed.
  if (t.mImporteFCAnticipo > vb::Currency()) {
    AgregaSentencia(ListaDeSentencias, QStringLiteral("Update V_MV_Cpte Set Anticipo = 2 where TC = 'FC' and IdComprobante = ") +
                                           T(Entrega.IdFCAnticipoAplicada));
  }

  // 2. A delivery note that opens its own trip. 3. The link to the trip named in full in the
  // delivery box: the earlier links of the voucher to trips go first. When the note opens its own
  // trip in the same save, that removal comes before the trip, so that the new trip keeps its link.
  const QString tipo = EnlazaViaje ? FNTC() : QString();
  const QString bajaEnlaces = QStringLiteral("DELETE FROM MV_APLICACION WHERE TC='VJ' AND TCO_ORIGEN=") + T(tipo) +
                              QStringLiteral(" AND IDCOMPROBANTE=") + T(SucNroLetra);
  if (Comprobante.EsRemitoTransporte) {
    if (EnlazaViaje) AgregaSentencia(ListaDeSentencias, bajaEnlaces);
    ActualizaViaje(ListaDeSentencias, TC, SucNroLetra);
  }
  if (EnlazaViaje) {
    if (!Comprobante.EsRemitoTransporte) AgregaSentencia(ListaDeSentencias, bajaEnlaces);
    const QString viaje = Controles.TextoReparto;
    const QStringList valores = {
        T(ClaveComprobante::DeTexto(viaje).Sucursal()),
        T(ClaveComprobante::DeTexto(viaje).Numero()),
        T(ClaveComprobante::DeTexto(viaje).Letra()),
        T(tipo),
        T(vb::Format(vb::Variant(vb::Val(TextoCampo(QStringLiteral("SUCURSAL")))), QStringLiteral("0000"))),
        T(vb::Format(vb::Variant(vb::Val(TextoCampo(QStringLiteral("NUMERO")))), QStringLiteral("00000000"))),
        T(TextoCampo(QStringLiteral("LETRA"))),
        N(t.mTotal),
        T(viaje),
        T(SucNroLetra),
        T(QStringLiteral("0")),
    };
    AgregaSentencia(ListaDeSentencias, QStringLiteral(" ") + kInsertAplicacionViaje +
                                           ValoresAplicacionViaje(T(TextoCampo(QStringLiteral("CUENTA"))), valores));
  }

  // 4. The counters of the customer's automatic vouchers, in the automatic-invoicing build.
  if (EsFacturacionAutomatica()) {
    const QString cuenta = T(TextoCampo(QStringLiteral("CUENTA")));
    AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE MA_CUENTAS_AUTOCPTES SET FECHAULTMOV = ") +
                                           T(TextoCampo(QStringLiteral("FECHA"))) + QStringLiteral(" WHERE CUENTA = ") + cuenta);
    AgregaSentencia(ListaDeSentencias,
                    QStringLiteral("UPDATE MA_CUENTAS_AUTOCPTESDET SET NROULTIMACUOTA = NROULTIMACUOTA + 1 WHERE CUENTA = ") +
                        cuenta + QStringLiteral(" AND CUOTAS > 0"));
  }

  // 5. A partly invoiced order finalised all the same; never in timber-yard mode. The update goes
  // into the list, so that a save that fails leaves the order open.
  if (ModGlobal::Estado().Maderera) {
    Entrega.QuedanPendientesEnOrigen = false;
    Entrega.FinalizaPedidoOrigen = true;
  }
  if (Igual(TCOrigen, "NP") && Entrega.QuedanPendientesEnOrigen && Entrega.FinalizaPedidoOrigen) {
    const QString momento = vb::Format(vb::Variant(ModGlobal::FechaServidor()), ModGlobal::FmtFechaHora());
    AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1, FECHAFINALIZACION = ") +
                                           T(momento) + QStringLiteral(" WHERE TC = 'NP' AND IDCOMPROBANTE = ") +
                                           T(AP_SucNroLetra));
  }

  // 6. The link to the trip given on the command line (no DELETE before it).
  if (!vb::Trim(Inicio.IdViaje).isEmpty()) {
    const QString& viaje = Inicio.IdViaje;
    const QStringList valores = {
        T(ClaveComprobante::DeTexto(viaje).Sucursal()),       T(ClaveComprobante::DeTexto(viaje).Numero()),       T(ClaveComprobante::DeTexto(viaje).Letra()),
        T(TC),                         T(ClaveComprobante::DeTexto(SucNroLetra).Sucursal()), T(ClaveComprobante::DeTexto(SucNroLetra).Numero()),
        T(ClaveComprobante::DeTexto(SucNroLetra).Letra()), N(0),                          T(viaje),
        T(SucNroLetra),                T(QStringLiteral("0")),
    };
    AgregaSentencia(ListaDeSentencias,
                    kCr + QStringLiteral(" ") + kInsertAplicacionViaje.toUpper() +
                        ValoresAplicacionViaje(T(vb::Trim(TextoCampo(QStringLiteral("CUENTA")))), valores));
  }

  // 7. The period's additional charges are invoiced.
  if (!vb::Trim(Entrega.AdicionalesPeriodo).isEmpty()) {
    AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE V_MV_AdicionalesAFacturar SET FACTURADO = 1, OBSERVACIONES = ") +
                                           T(TC + QStringLiteral(" ") + SucNroLetra) + QStringLiteral(" WHERE CUENTA = ") +
                                           T(vb::Trim(TextoCampo(QStringLiteral("CUENTA")))) +
                                           QStringLiteral(" AND PERIODO = ") + T(Entrega.AdicionalesPeriodo));
  }
}

void MotorGrabacion::ActualizaViaje(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra) {
  if (!Igual(vb::Trim(TC), "RM")) return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  clsTotales& t = Totales();
  const auto T = [&db](const QString& v) { return db.SQLValue(vb::Variant(v), QStringLiteral("'")); };
  const auto N = [&db](const vb::Variant& v) { return db.SQLValue(v, QStringLiteral("@")); };

  // The trip's number, from the books of type "VJ".
  QString tipo = QStringLiteral("VJ"), sucursal, numero, letra = QStringLiteral("X");
  bool modifica = false;
  ast::Obtener_Nro_Comprobante(tipo, sucursal, numero, letra, modifica, true, QString(), QString(), false);
  if (vb::Val(numero) == 0) numero = QStringLiteral("1");

  // The driver and the vehicle.
  const QString chofer = util::CodigoSQL(Entrega.ChoferEntrega, 4);
  QString nombreChofer, vehiculo;
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM ma_choferes with(nolock) WHERE codigo = ") + T(chofer), rs);
  if (rs.State() == ado::adStateOpen && !rs.Bof() && !rs.Eof()) {
    const auto campo = [&rs](const char* nombre) {
      return vb::CStr(util::ValorCampo(rs.Fields(QString::fromLatin1(nombre)).Value()));
    };
    nombreChofer = vb::Trim(campo("apellido") + QStringLiteral(", ") + campo("Nombres"));
    vehiculo = campo("VEHICULO");
  }
  db.CierraRecordset(rs);

  // The book's counter, as text of the same script.
  QString libro;
  QString letraLibro = QStringLiteral("X");
  ast::GrabaUltimoNroComprobante(tipo, QStringLiteral("Ventas"), sucursal, vb::Str(vb::Variant(vb::Val(numero) + 1)),
                                 letraLibro, true, libro, true);

  const QString sucViaje = vb::Format(vb::Variant(vb::Val(sucursal)), QStringLiteral("0000"));
  const QString nroViaje = vb::Format(vb::Variant(vb::Val(numero)), QStringLiteral("00000000"));
  const QString idViaje = sucViaje + nroViaje + QStringLiteral("X");

  QString texto = libro + kCr;
  texto += QStringLiteral(
               " insert into mv_VIAJES (TC,IDCOMPROBANTE, fecha,vehiculo, chofer,Nombre_chofer, Precinto,Observaciones, "
               "Total_kilos, Total_bultos, Total_m3)") +
           QStringLiteral("values('VJ', ") + T(idViaje) + QStringLiteral(",  ") + T(Entrega.FechaEntrega) +
           QStringLiteral(" ,  ") + T(vehiculo) + QStringLiteral(" , ") + T(chofer) + QStringLiteral(" , ") +
           T(nombreChofer) + QStringLiteral(" , ''") + QStringLiteral(" , ") + T(vb::Trim(Cabecera.LugarEntrega)) +
           QStringLiteral(" , ") + N(t.mTotalKG) + QStringLiteral(" , ") + N(t.mTotalBL) + QStringLiteral(" , ") +
           N(t.mTotalM3) + QStringLiteral(") ");
  const QStringList valores = {
      T(sucViaje),
      T(nroViaje),
      T(QStringLiteral("X")),
      T(TC),
      T(ClaveComprobante::DeTexto(SucNroLetra).Sucursal()),
      T(ClaveComprobante::DeTexto(SucNroLetra).Numero()),
      T(ClaveComprobante::DeTexto(SucNroLetra).Letra()),
      N(vb::Str(vb::Variant(t.mTotal))),
      T(SucNroLetra),
      T(idViaje),
      T(QStringLiteral("0")),
  };
  texto += kCr + QStringLiteral(" ") + kInsertAplicacionViaje +
           ValoresAplicacionViaje(T(vb::Trim(TextoCampo(QStringLiteral("CUENTA")))), valores);
  AgregaSentencia(ListaDeSentencias, texto);
  ListaDeSentencias.append(QString());
}

}  // namespace voucher
