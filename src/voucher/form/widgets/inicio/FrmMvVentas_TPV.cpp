// The point-of-sale server of FrmMvVentas: the station's point-of-sale number and the second
// database-access object ModGlobal.ConexionTPV (VerificaTPVenta), the server step of the load step
// that marks the server connected (voucher/engine/ServidorTPV.h).
#include <QLabel>
#include <QLineEdit>

#include "platform/ado/Enums.h"
#include "platform/ui/Operador.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "session/Rendimiento.h"
#include "voucher/engine/ServidorTPV.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"

namespace voucher {

using namespace inicio;
using vb::Igual;

namespace {

// "0000" applied to a typed point of sale: a number gets its leading zeros, an empty text stays
// empty, any other text is kept as typed.
QString CuatroDigitos(const QString& texto) {
  // For example " 7 " gives "0007", "12345" stays "12345" because the format only sets a minimum
  // width, and "A1" comes back unchanged.
  const QString t = vb::Trim(texto);
  if (t.isEmpty()) return t;
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? vb::Format(vb::Variant(v), QStringLiteral("0000")) : t;
}

}  // namespace

// Runs as a list of steps sharing the locals below by reference. A step that acts returns true; a
// step that tests returns the condition the steps after it rely on. No result is handed back, so
// the caller looks at the connection's gOpenFlag.
void ArranqueVentana::VerificaTPVenta() {
  QString sucursal;
  data::DB_Dll& tpv = ModGlobal::Estado().ConexionTPV();
  ModGlobal::CorrerRutina(
      QStringLiteral("VerificaTPVenta"),
      {
          [&] { return ModGlobal::ObtieneServidorTPV(); },
          [&] {
            sucursal = vb::Trim(Cfg(QStringLiteral("TPV_SUCURSAL")));
            // The operator is asked only while no number is stored. The answer is saved already
            // padded, and an empty answer leaves the setting empty, so the question comes up again
            // next time.
            if (sucursal.isEmpty()) {
              sucursal = CuatroDigitos(ui::Operador::Actual().InputBox(QStringLiteral("Ingrese el Punto de Venta: "),
                                                                       QStringLiteral("Configuracion de Punto de Venta")));
              ModGlobal::GrabaCfg(QStringLiteral("TPV_SUCURSAL"), vb::Variant(sucursal));
            }
            return true;
          },
          [&] {
            // Padded again because a number read from the settings may have been stored without
            // its zeros. Doing it twice is harmless: "0007" stays "0007".
            inicio::Campo(w, QStringLiteral("SUCURSAL"))->setText(CuatroDigitos(sucursal));
            return true;
          },
          [&] { return Igual(vb::Trim(Cfg(QStringLiteral("TPV_PORINTERNET"))), QStringLiteral("NO")); },
          [&] {
            // An earlier connection is closed before its settings are replaced. Clearing the flag
            // makes the open step's result speak for this attempt alone.
            if (tpv.gOpenFlag && tpv.gCnn.State() == ado::adStateOpen) tpv.gCnn.Close();
            tpv.gOpenFlag = false;
            return true;
          },
          [&] {
            const QString servidor = Cfg(QStringLiteral("TPV_SERVER"));
            // Reads the settings directly, since the connection object is filled only in the next
            // step.
            return !Igual(servidor, QStringLiteral("a")) && !vb::Trim(Cfg(QStringLiteral("TPV_DBNAME"))).isEmpty();
          },
          [&] {
            tpv.gServidor = Cfg(QStringLiteral("TPV_SERVER"));
            tpv.gDBName = Cfg(QStringLiteral("TPV_DBNAME"));
            tpv.gUsuario = Cfg(QStringLiteral("TPV_USUARIO"));
            tpv.gUserPassWord = Cfg(QStringLiteral("TPV_PASSWORD"));
            // The point-of-sale server runs the engine of the suite's own database.
            if (tpv.gProveedor.isEmpty()) tpv.gProveedor = Db().gProveedor;
            return true;
          },
          [&] {
            tpv.OpenServerADODB(false, ado::adUseClient, QString(), true, false);
            return tpv.gOpenFlag;
          },
          [&] {
            // Needs the open connection, hence its place after the step that tests gOpenFlag.
            tpv.gCnn.SetDefaultDatabase(tpv.gDBName);
            return true;
          },
      });
}

// Decides whether this station works with a point-of-sale server, tries to connect and shows the
// outcome in LblMsj. A failed connection does not stop the load; it only changes the message and
// leaves the server unmarked.
void ArranqueVentana::ServidorTPVInicio() {
  session::EstadoModGlobal& s = ModGlobal::Estado();
  const float t0 = ModGlobal::Timer();
  s.ServidorTPV = ModGlobal::ObtieneServidorTPV();
  w.RegistraPerf(QStringLiteral("FrmMvVentas.Form_Load tramo VerificaSiEsTPV TPV"), t0);
  if (!s.ServidorTPV) {
    // Other stations leave here with an empty message and without touching the second connection.
    w.LblMsj->clear();
    return;
  }
  const float t1 = ModGlobal::Timer();
  VerificaTPVenta();
  w.RegistraPerf(QStringLiteral("FrmMvVentas.Form_Load tramo VerificaTPVenta"), t1);
  data::DB_Dll& tpv = s.ConexionTPV();
  // The flag is the only sign of success, as VerificaTPVenta returns nothing. The server is marked
  // as connected only in this branch.
  if (tpv.gOpenFlag) {
    w.LblMsj->setText(QStringLiteral("Servidor: ") + tpv.gServidor + QStringLiteral(" Db: ") + tpv.gDBName);
    MarcaServidorTPVConectado(tpv);
  } else {
    // Shows the settings and not the connection's own fields, which may not have been filled if
    // the routine ended before that step.
    w.LblMsj->setText(QStringLiteral("NO CONECTADO Srv: ") + Cfg(QStringLiteral("TPV_SERVER")) + QStringLiteral(" db: ") +
                    vb::Trim(Cfg(QStringLiteral("TPV_DBNAME"))));
  }
}

}  // namespace voucher
