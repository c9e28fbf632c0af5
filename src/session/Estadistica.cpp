// The statistics database and the connections to remote servers.
#include "session/Estadistica.h"

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <vector>

#include "data/CadenaConexion.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/NativeErrors.h"
#include "data/SesionDatos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Clock.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/FechaServidor.h"
#include "session/Inicio.h"

namespace ModGlobal {

namespace {

constexpr int kEsperaPredeterminada = 45;
constexpr int kEsperaRemota = 360;
const QString kBaseEstadistica = QStringLiteral("TQ_ESTADISTICAS");

session::EstadoConfiguracion& EstadoCfg() { return session::EstadoConfiguracion::Actual(); }
data::SesionDatos& Sesion() { return data::SesionDatos::Actual(); }

// The object of `destino`, made on first use.
data::DB_Dll& Objeto(std::unique_ptr<data::DB_Dll>& destino) {
  if (!destino) destino = std::make_unique<data::DB_Dll>();
  return *destino;
}

void CierraSiAbierta(data::DB_Dll& db) {
  try {
    if (db.gCnn.State() != ado::adStateClosed) db.gCnn.Close();
  } catch (const std::exception&) {
    // A connection that will not close is left for its object to release; the flag says it is not in use.
  }
  db.gOpenFlag = false;
}

// The server part handed to a connection: a PostgreSQL server keeps its port (host:port is the
// provider's own form); any other goes through ObtieneIP.
QString DireccionServidor(const QString& servidor, const QString& proveedor) {
  const QString s = servidor.trimmed();
  if (data::EsProveedorPostgres(proveedor)) {
    const qsizetype barra = s.indexOf(QLatin1Char('/'));
    return barra >= 0 ? s.mid(barra + 1) : s;
  }
  return ObtieneIP(s);
}

// Opens `db` without dialog or message with the coordinates already given to it.
bool Abre(data::DB_Dll& db) {
  db.gConnString.clear();
  {
    const data::SinMensajesDb silencio(db);
    db.OpenServerADODB(false, ado::adUseClient, QString(), true, false);
  }
  return db.gOpenFlag;
}

// The remote object pointed at a server, database and login, on the main object's provider.
void ApuntaRemota(data::DB_Dll& remota, const data::DB_Dll& principal, const QString& servidor, const QString& base,
                  const QString& usuario, const QString& clave) {
  remota.gProveedor = principal.gProveedor;
  remota.gServidor = DireccionServidor(servidor, principal.gProveedor);
  remota.gDBName = base.trimmed();
  remota.gUsuario = usuario.trimmed();
  remota.gUserPassWord = clave.trimmed();
}

// An open remote database made the connection's default one, with the remote time-out.
void AjustaRemotaAbierta(data::DB_Dll& remota) {
  remota.gCnn.SetDefaultDatabase(remota.gDBName);
  remota.gCnn.SetCommandTimeout(kEsperaRemota);
}

// The engine refused the statistics database's login (a missing role, a wrong password): the
// operator and the error log are told, once in the session; the program goes on without it. A
// database that is not there stays silent, as the suite's installations without statistics have it.
void AvisaLoginRechazado(data::DB_Dll& tq) {
  session::EstadoConfiguracion& e = EstadoCfg();
  const ado::Errors& errores = tq.gCnn.Errors();
  if (e.LoginEstadisticaAvisado || errores.Count() == 0 || errores.Item(0).NativeError() != ado::native::kLoginFailed) return;
  e.LoginEstadisticaAvisado = true;
  const QString texto = QStringLiteral("No se pudo iniciar la sesion en la base de estadisticas ") + tq.gDBName +
                        QStringLiteral(" con el usuario ") + tq.gUsuario + QStringLiteral(": ") +
                        errores.Item(0).Description().trimmed() +
                        QStringLiteral("\r\nEl programa sigue sin ella. Revise en el servidor ese inicio de sesion "
                                       "y la clave de la instalacion.");
  AgregaLineaLogErrores(LineaLogErrores(vb::Clock::Actual().Now(), QStringLiteral("VerificaConexionTq"), texto, 0));
  ui::Operador::Actual().MsgBox(texto, ui::vbExclamation + ui::vbOKOnly, QStringLiteral("Atencion!"));
}

// Where the result of a connection to a point of sale is recorded.
void RegistraConexionTPV(const QString& codigo, bool conectado) {
  data::DB_Dll& db = Sesion().DbDllPrincipal();
  const QString clave = db.SQLValue(vb::Variant(util::CodigoSQL(codigo)));
  QString sql;
  if (conectado) {
    sql = QStringLiteral("UPDATE V_TA_TPV SET CONECTADO = 1 WHERE CODIGO = ") + clave;
  } else {
    const QString fecha = FechaServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    sql = QStringLiteral("UPDATE V_TA_TPV SET CONECTADO = 0, ULTIMA_DETECCION = ") + db.SQLValue(vb::Variant(fecha)) +
          QStringLiteral(" WHERE CODIGO = ") + clave;
    // This program raises none of the pending flags of the other suite programs.
  }
  long filas = 0;
  db.EjecutaConsultaSQL(sql, filas);
}

// One set of remote coordinates of the statistics database's settings.
struct Juego {
  const char* servidor;
  const char* base;
  const char* usuario;
  const char* clave;
  bool primero;
};

}  // namespace

QString NombreBaseEstadistica() {
  const QString n = EstadoCfg().Ajustes.BaseEstadistica.trimmed();
  return n.isEmpty() ? kBaseEstadistica : n;
}

void VerificaConexionTq() {
  data::SesionDatos& s = Sesion();
  data::DB_Dll& principal = s.DbDllPrincipal();
  data::DB_Dll& tq = Objeto(s.DbDllEstadistica);
  const session::AjustesEstadistica& ajustes = EstadoCfg().Ajustes;
  bool abierta = false;
  // Every step runs even when one before it failed: a statistics database that cannot be reached
  // leaves its connection closed and the default time-out, and the start-up goes on.
  const auto paso = data::IgnoraErrores;
  paso([&] { s.TiempoEsperaComandos = kEsperaPredeterminada; });
  paso([&] { CierraSiAbierta(tq); });
  paso([&] {
    const QString base = NombreBaseEstadistica();
    tq.gProveedor = principal.gProveedor;
    tq.gServidor = principal.gServidor;
    if (data::EsProveedorSqlite(principal.gProveedor)) {
      tq.gDBName = QFileInfo(principal.gDBName).absoluteDir().filePath(base + QStringLiteral(".sqlite"));
    } else {
      tq.gDBName = base;
    }
    tq.gUsuario = ajustes.UsuarioEstadistica.trimmed().isEmpty() ? kBaseEstadistica : ajustes.UsuarioEstadistica;
    tq.gUserPassWord = ajustes.ClaveLoginEstadistica.isEmpty() ? base : ajustes.ClaveLoginEstadistica;
  });
  paso([&] { abierta = Abre(tq); });
  if (!abierta) paso([&] { AvisaLoginRechazado(tq); });
  if (abierta) {
    paso([&] { tq.gCnn.SetDefaultDatabase(tq.gDBName); });
    paso([&] {
      const QString guardado = CfgTq(QStringLiteral("TimeOut"));
      const int espera = static_cast<int>(vb::RoundHalfEven(util::TextoANumero(guardado)));
      s.TiempoEsperaComandos = espera;
      // A key that holds "0" already is not written again at every start.
      if (espera == 0 && guardado.trimmed() != QLatin1String("0")) {
        GrabaCfgTq(QStringLiteral("TimeOut"), vb::Variant(QStringLiteral("0")), QString(), false,
                   QStringLiteral("BaseDeDatos"), true);
      }
    });
  }
  if (s.TiempoEsperaComandos == 0) s.TiempoEsperaComandos = kEsperaPredeterminada;
}

bool ConexionBaseRemota(QString& Servidor, QString& BaseDatos, QString& Usuario, QString& Password,
                        QString& CodigoTPV, QString& Puerto, bool /*Ignorado*/) {
  if (Puerto.trimmed() == QLatin1String("3306")) return false;
  data::SesionDatos& s = Sesion();
  data::DB_Dll& principal = s.DbDllPrincipal();
  data::DB_Dll& remota = Objeto(s.DbDllRemota);
  const session::AjustesEstadistica& ajustes = EstadoCfg().Ajustes;
  bool resultado = false;
  bool terminado = false;

  const data::Manejador manejador = [](const data::ErrorCapturado& e, int) {
    if (e.numero == ado::adErrObjectClosed) return data::Tras::Seguir;
    const short r = MensajeError(e.Lib(), ui::vbRetryCancel, QStringLiteral("Conexion Base Remota"));
    return data::TrasDeRespuesta(r);
  };
  auto correr = [&](const std::vector<data::Paso>& pasos) {
    return data::CorrerPasos(pasos, manejador) != data::FinPasos::Abandonados;
  };

  if (!correr({[&] {
        if (remota.gCnn.State() != ado::adStateClosed) remota.gCnn.Close();
        remota.gOpenFlag = false;
        return true;
      }})) {
    return false;
  }

  if (!Servidor.isEmpty()) {
    bool abierta = false;
    const bool completo = correr({
        [&] {
          ApuntaRemota(remota, principal, Servidor, BaseDatos, Usuario, Password);
          return true;
        },
        [&] {
          ui::DoEvents();
          abierta = Abre(remota);
          return true;
        },
        [&] {
          if (abierta) AjustaRemotaAbierta(remota);
          return true;
        },
        [&] {
          if (!CodigoTPV.isEmpty()) RegistraConexionTPV(CodigoTPV, abierta);
          return true;
        },
    });
    return completo && abierta;
  }

  const Juego juegos[] = {{"grServer", "grdbname", "gruser", "grpass", true},
                          {"grServer1", "grdbname1", "gruser1", "grpass1", false}};
  for (const Juego& j : juegos) {
    QString servidor, base, usuario, clave;
    bool abierta = false;
    const bool completo = correr({
        [&] {
          servidor = CfgTq(QString::fromLatin1(j.servidor));
          base = CfgTq(QString::fromLatin1(j.base));
          usuario = CfgTq(QString::fromLatin1(j.usuario));
          clave = CfgTq(QString::fromLatin1(j.clave));
          return true;
        },
        [&] {
          const QString porDefecto = j.primero ? ajustes.ServidorRemotoDefault : ajustes.ServidorRemotoAlternativo;
          const bool retirado = j.primero && util::EstaEnLista(servidor.trimmed(), ajustes.ServidoresRemotosRetirados);
          if (retirado || servidor.trimmed().isEmpty()) {
            servidor = porDefecto;
            GrabaCfgTq(QString::fromLatin1(j.servidor), vb::Variant(servidor), QString(), false, QStringLiteral("DATOS"),
                       true);
          }
          if (base.trimmed().isEmpty()) {
            base = ajustes.BaseRemotaDefault;
            GrabaCfgTq(QString::fromLatin1(j.base), vb::Variant(base), QString(), false, QStringLiteral("DATOS"), true);
          }
          if (usuario.trimmed().isEmpty()) {
            usuario = ajustes.BaseRemotaDefault;
            GrabaCfgTq(QString::fromLatin1(j.usuario), vb::Variant(usuario), QString(), false, QStringLiteral("DATOS"),
                       true);
          }
          if (clave.trimmed().isEmpty()) clave = ajustes.ClaveRemotaDefault;
          return true;
        },
        [&] {
          remota.gCnn.SetCommandTimeout(s.TiempoEsperaComandos);
          ApuntaRemota(remota, principal, servidor, base, usuario, clave);
          return true;
        },
        [&] {
          ui::DoEvents();
          abierta = Abre(remota);
          return true;
        },
        [&] {
          if (!abierta) return true;
          AjustaRemotaAbierta(remota);
          session::EstadoConfiguracion& e = EstadoCfg();
          e.RemotoServidor = servidor.trimmed();
          e.RemotoBaseDatos = base.trimmed();
          e.RemotoUsuario = usuario.trimmed();
          e.RemotoPassword = clave.trimmed();
          resultado = true;
          terminado = true;
          return true;
        },
    });
    if (!completo) return false;
    if (terminado) return resultado;
  }
  return false;
}

}  // namespace ModGlobal
