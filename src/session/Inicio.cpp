// The start of the session (VerificaConexion) and its two small routines.
#include "session/Inicio.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "data/CadenaConexion.h"
#include "data/Cartel.h"
#include "data/DB_Dll.h"
#include "data/DialogoConexion.h"
#include "data/FilaUsuario.h"
#include "data/ServiciosDatos.h"
#include "data/acceso/Plataforma.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Errores.h"
#include "session/Estadistica.h"
#include "session/ModGlobal.h"
#include "session/Parametros.h"
#include "session/Preload.h"
#include "session/Rendimiento.h"
#include "session/Usuarios.h"

namespace ModGlobal {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// ADO's read-uncommitted isolation level.
constexpr int kLecturaNoConfirmada = 256;
constexpr int kIntentosAcceso = 3;
const QString kTablaConfiguracion = QStringLiteral("TA_CONFIGURACION");

// The start-up has ended the program (the termination hook returned, as a recording test hook
// does): leave the routine.
struct Fin {};

data::ServiciosGenerales& Generales() { return data::ServiciosDatos::Actual().Generales(); }

void CierraCartel() {
  try {
    Generales().CartelCerrar();
  } catch (const std::exception&) {
    // The notice is a courtesy: one that cannot be closed must not stop the start-up.
  }
}

[[noreturn]] void Termina(int codigo) {
  CierraCartel();
  ui::TerminarPrograma(codigo);
  throw Fin{};
}

// One statement of the start-up: a failure closes the notice; one of the invalid-argument kind
// (5) only skips the statement, any other ends the program at once.
void Paso(const std::function<void()>& paso) {
  try {
    paso();
  } catch (const vb::VbError& e) {
    CierraCartel();
    if (e.Number() == vb::ErrInvalidProcedureCall) return;
    Termina(kFinFalla);
  } catch (const std::exception&) {
    // Any other failure of a start-up statement ends the program (Termina leaves through Fin).
    Termina(kFinFalla);
  }
}

QString TextoBool(bool valor) { return vb::CStr(vb::Variant(valor)); }

using vb::Igual;

// The server of a session in the item's form (with the engine's label for SQLite and PostgreSQL),
// for the comparison of the dialog's choice with the session's database.
QString ServidorDeSesion(const data::DB_Dll& db) {
  return data::acceso::ServidorConPlataforma(data::acceso::PlataformaDeProveedor(db.gProveedor), db.gServidor);
}

// What the start-up connects to.
struct Destino {
  QString servidor;  // the server item as read (the engine's label included)
  QString base;
  QString usuario;
  QString password;
};

class Inicio {
 public:
  Inicio(bool ultimoValor, const QString& parametros, QString& connString, int lCursor)
      : ultimoValor_(ultimoValor), parametros_(parametros), connString_(connString), lCursor_(lCursor) {}

  void Correr();

 private:
  void Conecta(const Destino& d);
  void Prepara();
  bool IntentosDeAcceso(Destino& nuevo);

  session::EstadoModGlobal& e_ = Estado();
  bool ultimoValor_;
  const QString& parametros_;
  QString& connString_;
  int lCursor_;
  float inicioRutina_ = 0;
  float inicioFase_ = 0;
  QString carpeta_;
  // The notice of the start-up: it goes with the start-up, however the start-up ends.
  std::optional<data::AvisoProgreso> aviso_;
};

void Inicio::Correr() {
  inicioRutina_ = Timer();
  RegistraPerfInicio(QStringLiteral("VerificaConexion inicio"), inicioRutina_,
                     QStringLiteral("UltimoValor=") + TextoBool(ultimoValor_));

  Paso([&] {
    aviso_.emplace(e_.CartelCompartido(), QStringLiteral("Conectando Base de Datos"), false);
    bool cancelado = false;
    aviso_->Mostrar(cancelado, QStringLiteral("Iniciando Aplicacion"), e_.NombreEjecutable,
                    QStringLiteral("Espere por favor"));
  });
  Paso([&] {
    carpeta_ = util::UtilGeneral::CarpetaConBarra(util::CarpetaDatos());
    e_.CarpetaPrograma = carpeta_;
  });
  Paso([&] { ConfiguraArchivoErrores(); });
  Paso([&] {
    e_.ColorTexto = 0;
    e_.ColorFondo = 16777215;
  });

  QString texto;
  Paso([&] { texto = TextoParametros(ultimoValor_, parametros_); });
  Paso([&] { FijaValoresPuesto(); });
  if (parametros_.isEmpty() && e_.OrigenLineaComando == session::OrigenParametros::LineaComando &&
      TieneClave(texto)) {
    // Whatever the command line carried is visible to every account of the workstation.
    ui::Operador::Actual().MsgBox(MensajeClaveEnLineaComando(), ui::vbCritical + ui::vbOKOnly,
                                  QStringLiteral("Atencion!"));
    Termina(kFinClaveEnLinea);
  }

  data::DB_Dll& db = e_.DbDllPrincipal();
  bool conectar = !db.gOpenFlag;
  Destino destino;
  if (conectar) {
    ParametrosLeidos leidos;
    Paso([&] {
      leidos = LeeParametrosLlamada(texto);
      // The string built from the INI file names box 1 for every workstation: the user's own
      // box stands.
      if (vb::Trim(parametros_.isEmpty() ? e_.LineaComando : parametros_).isEmpty()) e_.CajaDeLaLlamada.clear();
    });
    destino = Destino{leidos.Servidor, leidos.BaseDatos, leidos.Usuario, leidos.Password};
    Paso([&] {
      const QString s = vb::Trim(destino.servidor);
      if (!s.isEmpty() && s.startsWith(QLatin1Char('#'))) {
        destino.servidor = s.mid(1);
        db.gProveedor = data::kProveedorOracle;
        if (connString_.isEmpty()) {
          connString_ = data::CadenaDeProveedor(data::kProveedorOracle, QString(), destino.base, destino.usuario,
                                                destino.password);
        }
      }
    });
  }

  for (;;) {
    if (conectar) Conecta(destino);
    Prepara();

    bool valido = false;
    inicioFase_ = Timer();
    Paso([&] { valido = UsuarioValido(e_.UsuarioActual, e_.ClaveUsuario); });
    if (valido) break;

    Destino nuevo;
    if (IntentosDeAcceso(nuevo)) break;
    // The dialog named another database: the whole connection phase runs again on it.
    destino = nuevo;
    conectar = true;
    Paso([&] {
      if (db.gCnn.State() == ado::adStateOpen) db.gCnn.Close();
      db.gOpenFlag = false;
      e_.Cache.Destruir();
      e_.CfgCachePrecargada = false;
    });
  }

  RegistraPerfInicio(QStringLiteral("VerificaConexion UsuarioValido ok"), inicioFase_,
                     QStringLiteral("Usuario=") + e_.UsuarioActual);
  inicioFase_ = Timer();
  bool acceso = false;
  Paso([&] { acceso = RegistraIngresoTarea(QString()); });
  RegistraPerfInicio(QStringLiteral("VerificaConexion RegistraIngresoTarea"), inicioFase_, QString());
  // A session whose access row is missing would never record its exit: none is opened.
  if (!acceso) Termina(kFinSinAcceso);
  aviso_.reset();
  RegistraPerfInicio(QStringLiteral("VerificaConexion fin"), inicioRutina_, QString());
}

// Steps of the connection: login values, server, the opening, the statistics database.
void Inicio::Conecta(const Destino& d) {
  data::DB_Dll& db = e_.DbDllPrincipal();
  RegistraPerfInicio(QStringLiteral("VerificaConexion parametros"), inicioRutina_,
                     QStringLiteral("Server=") + d.servidor + QStringLiteral(" Db=") + d.base +
                         QStringLiteral(" Usuario=") + d.usuario + QStringLiteral(" UsuarioLogeado=") +
                         e_.UsuarioActual);
  Paso([&] {
    session::AplicaAjustesInstalacion();
    db.gUsuario = d.base;
    db.gDBName = d.base;
    db.gUserPassWord = db.ClaveBaseDatos(d.base);
  });
  inicioFase_ = Timer();
  Paso([&] {
    const data::acceso::ServidorDePlataforma s = data::acceso::LeeServidorConPlataforma(d.servidor);
    if (s.plataforma == data::kPlataformaSqlite || s.plataforma == data::kPlataformaPostgres) {
      // The engines added beside SQL Server keep their server as host[:port].
      db.gProveedor = data::acceso::ProveedorPlataforma(s.plataforma);
      db.gServidor = s.servidor;
    } else {
      if (!data::EsProveedorOracle(db.gProveedor)) db.gProveedor = data::kProveedorSqlServer;
      db.gServidor = ObtieneIP(d.servidor);
    }
  });
  RegistraPerfInicio(QStringLiteral("VerificaConexion ObtieneIP"), inicioFase_,
                     QStringLiteral("Servidor=") + d.servidor + QStringLiteral(" IP=") + db.gServidor);

  inicioFase_ = Timer();
  Paso([&] {
    const bool pide = vb::Trim(d.servidor).isEmpty() || vb::Trim(d.usuario).isEmpty();
    // The columns of the tables the start-up reads, learnt in one read as the connection opens.
    db.TablasAlAbrir = e_.TablasDeInicio;
    db.OpenServerADODB(pide, lCursor_, connString_, true, true);
  });
  RegistraPerfInicio(QStringLiteral("VerificaConexion OpenServerADODB"), inicioFase_,
                     QStringLiteral("OpenFlag=") + TextoBool(db.gOpenFlag));
  // An opening that ended before its reads left the tables: they are read now.
  const QStringList pendientes = std::exchange(db.TablasAlAbrir, QStringList());
  if (!db.gOpenFlag) Termina(kFinSinConexion);
  db.gCnn.PrefetchColumns(pendientes);

  inicioFase_ = Timer();
  Paso([&] { VerificaConexionTq(); });
  RegistraPerfInicio(QStringLiteral("VerificaConexion VerificaConexionTQ"), inicioFase_, QString());
  Paso([&] { db.gCnn.SetCommandTimeout(e_.TiempoEsperaComandos); });
  Paso([&] { db.gCnn.SetIsolationLevel(kLecturaNoConfirmada); });
}

// The set-up on an open connection: the report printer, the lookup engine, the preload.
void Inicio::Prepara() {
  data::DB_Dll& db = e_.DbDllPrincipal();
  if (vb::Trim(db.gDBName).isEmpty()) return;
  Paso([&] {
    e_.ConexionDSN = QStringLiteral("DSN=") + db.gDBName + QStringLiteral("; UID=") + db.gUsuario +
                     QStringLiteral("; PWD=") + db.gUserPassWord;
  });
  Paso([&] { util::ImpresorReportes::Actual().FijaCarpetaPrograma(util::UtilSistema::CarpetaPrograma()); });
  Paso([&] { db.gCnn.SetDefaultDatabase(db.gDBName); });
  Paso([&] {
    data::ServiciosConsultas& consultas = data::ServiciosDatos::Actual().Consultas();
    consultas.gConnString = db.gConnString;
    consultas.gUsarMascarasConsultas = true;
    consultas.gRutaMascaraConsultas = carpeta_ + QStringLiteral("consultas.tqx");
    if (!Generales().ExisteArchivo(consultas.gRutaMascaraConsultas)) consultas.CreaMascaraConsultas();
  });
  Paso([&] { db.gCnn.SetDefaultDatabase(db.gDBName); });
  // Without the configuration table every value of the start-up would fail on its own: one
  // message names the table and the start-up ends. (The list of tables is the one the opening
  // read already.)
  bool hayConfiguracion = true;
  Paso([&] { hayConfiguracion = db.ExisteTablaDB(kTablaConfiguracion); });
  if (!hayConfiguracion) {
    ui::Operador::Actual().MsgBox(MensajeFaltaTabla(kTablaConfiguracion, db.gDBName), ui::vbCritical + ui::vbOKOnly,
                                  QStringLiteral("Atencion!"));
    Termina(kFinFalla);
  }
  inicioFase_ = Timer();
  Paso([&] { CfgMasUsadas(carpeta_); });
  RegistraPerfInicio(QStringLiteral("VerificaConexion CfgMasUsadas"), inicioFase_, QString());
}

// The check failed: up to three attempts in the connection dialog. True when one passed on the
// session's database; false with `nuevo` filled when it passed and named another database.
bool Inicio::IntentosDeAcceso(Destino& nuevo) {
  data::DB_Dll& db = e_.DbDllPrincipal();
  ui::Operador& operador = ui::Operador::Actual();
  RegistraPerfInicio(QStringLiteral("VerificaConexion UsuarioValido fallo"), inicioFase_,
                     QStringLiteral("Usuario=") + e_.UsuarioActual);
  operador.MsgBox(MensajeUsuarioIncorrecto(), ui::vbCritical + ui::vbOKOnly, QStringLiteral("Atencion!"));

  for (int intento = 1; intento <= kIntentosAcceso; ++intento) {
    std::unique_ptr<data::DialogoConexion> dialogo;
    Paso([&] {
      if (const data::FabricaDialogoConexion& fabrica = data::ServiciosDatos::Actual().fabricaDialogoConexion) {
        dialogo = fabrica();
      }
    });
    // No window to ask with counts as Cancelar.
    if (!dialogo) Termina(kFinSinConexion);

    data::ValoresConexion valores;
    valores.TxtDbName = db.gDBName;
    valores.TxtServidor = db.gServidor;
    valores.TxtUserId = e_.UsuarioActual;
    valores.TxtUserPassword = e_.ClaveUsuario;
    // The entry of the engine in use (the list begins with SQL Server).
    valores.CboPlataformaDB = data::acceso::PlataformaDeProveedor(db.gProveedor);
    bool aceptar = false;
    data::ValoresConexion elegidos;
    Paso([&] {
      dialogo->PonerValores(valores);
      aceptar = dialogo->Mostrar();
      elegidos = dialogo->Valores();
      dialogo.reset();
    });
    if (!aceptar) Termina(kFinSinConexion);
    e_.UsuarioActual = elegidos.TxtUserId;
    e_.ClaveUsuario = elegidos.TxtUserPassword;

    bool valido = false;
    Paso([&] { valido = UsuarioValido(e_.UsuarioActual, e_.ClaveUsuario); });
    if (valido) {
      const QString servidor = data::acceso::ServidorConPlataforma(elegidos.CboPlataformaDB, elegidos.TxtServidor);
      if (Igual(elegidos.TxtDbName, db.gDBName) && Igual(servidor, ServidorDeSesion(db))) return true;
      nuevo = Destino{servidor, elegidos.TxtDbName, elegidos.TxtUserId, elegidos.TxtUserPassword};
      return false;
    }
    operador.MsgBox(QStringLiteral("Usuario o Clave incorrecta"), ui::vbInformation + ui::vbOKOnly,
                    QStringLiteral("Atencion"));
    InsertaAccionCpte(QString(), QString(), QStringLiteral("0"), true, false, false,
                      QStringLiteral("Intento de inicio de sesion fallido"), QString(), false);
  }
  operador.MsgBox(MensajeDemasiadosIntentos(), ui::vbCritical + ui::vbOKOnly, QStringLiteral("Atencion!"));
  Termina(kFinUsuarioInvalido);
}

}  // namespace

QString MensajeFaltaTabla(const QString& tabla, const QString& base) {
  return QStringLiteral("La base de datos ") + base + QStringLiteral(" no tiene la tabla ") + tabla + QStringLiteral(".") +
         kCRLF + QStringLiteral("Cree el esquema de la empresa (qx_schema create) o elija otra base de datos.");
}

QString MensajeUsuarioIncorrecto() {
  return QStringLiteral("El usuario o clave en la base de datos es incorrecto!") + kCRLF +
         QStringLiteral("Intentelo nuevamente");
}

QString MensajeDemasiadosIntentos() {
  return QStringLiteral("Demasiados intentos para iniciar sesion!") + kCRLF +
         QStringLiteral("Comuniquese con el administrador de sistemas");
}

bool VerificaConexion(bool UltimoValor, const QString& ParametrosLlamada, QString& ConnString, int lCursor) {
  // The user's row read during the start-up serves it alone: later reads ask the table. (Inside
  // a wider scope, the start-up to the main window, the scope decides.)
  struct Olvida {
    ~Olvida() {
      if (!data::AmbitoFilaUsuario::Activo()) data::OlvidaFilaUsuario();
    }
  } olvida;
  try {
    Inicio(UltimoValor, ParametrosLlamada, ConnString, lCursor).Correr();
    return true;
  } catch (const Fin&) {
    // Fin is no error: the start-up ended the program; the caller learns it from the false result.
    return false;
  }
}

void ConfiguraArchivoErrores() {
  QString carpeta = Estado().CarpetaPrograma;
  if (carpeta.isEmpty()) carpeta = util::UtilGeneral::CarpetaConBarra(util::CarpetaDatos());
  QString ruta = util::UtilGeneral::CarpetaConBarra(carpeta) + kArchivoLogErrores;
  // A folder where the file cannot be written (or not safely: shared with other accounts, a
  // link under its name) gives way to the log's folder.
  if (!util::AgregaArchivoErrores(ruta, QByteArray())) ruta = CarpetaLogErrores() + kArchivoLogErrores;
  util::UtilGeneral::FijaArchivoErroresLib(ruta);
}

QString ObtieneIP(const QString& Servidor) {
  QString s = Servidor;
  const qsizetype barra = s.indexOf(QLatin1Char('/'));
  if (barra >= 0) s = s.mid(barra + 1);
  const qsizetype dosPuntos = s.indexOf(QLatin1Char(':'));
  if (dosPuntos >= 0) s = s.left(dosPuntos);
  return s;
}

}  // namespace ModGlobal
