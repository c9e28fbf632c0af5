// DB_Dll: the object itself, opening a server connection or a local file, the provider names
// and the Oracle hand-over.
#include "data/DB_Dll.h"

#include <utility>

#include "data/ArchivosSinEscritura.h"
#include "data/CadenaConexion.h"
#include "data/DialogoConexion.h"
#include "data/FilaUsuario.h"
#include "data/PistasConexion.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "data/oracle/OracleDialecto.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"

namespace data {

namespace {

const QString kCR = QStringLiteral("\r");
const QString kCRLF = QStringLiteral("\r\n");

bool EsVerdadero(const vb::Variant& v) {
  if (v.IsEmpty() || v.IsNull()) return false;
  if (v.Type() == vb::VarType::Boolean) return v.AsBool();
  if (v.IsNumeric()) return v.AsDouble() != 0;
  if (v.IsText()) {
    const QString t = v.AsString().trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (auto d = vb::ParseDouble(t)) return *d != 0;
  }
  return false;
}

}  // namespace

void AnotaFallo(ado::Connection& conexion, const ErrorCapturado& error) {
  if (conexion.Errors().Count() > 0) return;
  std::vector<ado::Error> lista;
  lista.emplace_back(error.numero, error.descripcion, error.origen, error.estado, error.nativo);
  conexion.Errors().Replace(std::move(lista));
}

DB_Dll::DB_Dll() { ado::RegisterDrivers(); }

DB_Dll::~DB_Dll() = default;

util::DialogoComun& DB_Dll::CmdDlg() {
  if (!cmdDlg_) cmdDlg_ = std::make_unique<util::DialogoComun>();
  return *cmdDlg_;
}

QString DB_Dll::ClaveBaseDatos(const QString& baseDatos) const {
  return ClaveInstalacion.isEmpty() ? baseDatos : ClaveInstalacion;
}

QString DB_Dll::pJETOLEDB40() { return kProveedorJet40; }
QString DB_Dll::pJETOLEDB35() { return kProveedorJet35; }
QString DB_Dll::pSQLOLEDB() { return kProveedorSqlServer; }

// ---- connection string ---------------------------------------------------------------------

void DB_Dll::ArmaCadenaConexion() {
  // The provider written is the platform's: SQL Server's for any provider that is none of the
  // others, Oracle's when the server holds "#".
  const QString proveedor = ProveedorPlataforma(PlataformaDeProveedor(gProveedor, gServidor));
  const QString cadena = CadenaDeProveedor(proveedor, gServidor, gDBName, gUsuario, gUserPassWord);
  if (EsProveedorOracle(proveedor)) {
    gConnString = cadena;
    return;
  }
  if (EsProveedorSqlite(proveedor) || TieneTiempoConexion(cadena)) {
    gConnString = cadena + gExtended;
    return;
  }
  gConnString = cadena + QStringLiteral("Connect Timeout=5;") + gExtended;
}

// ---- dialog step ---------------------------------------------------------------------------

bool DB_Dll::PasoDialogo() {
  SesionDatos& sesion = SesionDatos::Actual();
  std::unique_ptr<DialogoConexion> dialogo;
  if (const FabricaDialogoConexion& fabrica = ServiciosDatos::Actual().fabricaDialogoConexion) dialogo = fabrica();
  if (!dialogo) {
    // No window can ask: as if the person had cancelled.
    gOpenFlag = false;
    return false;
  }
  ValoresConexion valores;
  valores.TxtDbName = gDBName;
  valores.TxtServidor = gServidor;
  valores.TxtUserId = sesion.UsuarioActual;
  valores.TxtUserPassword = sesion.ClaveUsuario;
  valores.CboPlataformaDB = PlataformaDeProveedor(gProveedor, gServidor);
  dialogo->PonerValores(valores);
  if (dialogo->Mostrar()) {
    gOpenFlag = true;
    const ValoresConexion elegidos = dialogo->Valores();
    gDBName = elegidos.TxtDbName;
    gServidor = elegidos.TxtServidor;
    // The suite's login convention: a login named like the database.
    gUsuario = elegidos.TxtDbName;
    gUserPassWord = ClaveBaseDatos(elegidos.TxtDbName);
    gProveedor = ProveedorPlataforma(elegidos.CboPlataformaDB);
    if (elegidos.CboPlataformaDB == kPlataformaOracle && !gServidor.contains(QLatin1Char('#'))) {
      gServidor = QStringLiteral("#") + gServidor;
    }
  } else {
    gOpenFlag = false;
  }
  dialogo.reset();
  return gOpenFlag;
}

// ---- OpenServerADODB -----------------------------------------------------------------------

QString DB_Dll::TextoErrorConexion(const ado::Error& e) const {
  SesionDatos& sesion = SesionDatos::Actual();
  DB_Dll& principal = sesion.DbDllPrincipal();
  // The hints speak of what the opening tried: its own string's engine, file, server and login
  // (SQL Server's name the main object's server and login, as the suite's box does).
  const ado::driver::ConnectionParams intentada = ado::driver::ParseConnectionString(gConnString);
  IntentoConexion intento;
  intento.proveedor = intentada.provider.isEmpty() ? gProveedor : intentada.provider;
  const bool motorAgregado = EsProveedorSqlite(intento.proveedor) || EsProveedorPostgres(intento.proveedor);
  intento.servidor = motorAgregado ? intentada.server : principal.gServidor;
  intento.base = intentada.database;
  intento.usuario = motorAgregado ? intentada.user : principal.gUsuario;
  // A company file (or its folder) that takes no writes is said first, in the operator's words;
  // the engine's report follows as the suite shows it.
  const QString sinEscritura =
      EsProveedorSqlite(intento.proveedor) ? AvisoArchivoEmpresaSinEscritura(intento.base, e.NativeError()) : QString();
  return (sinEscritura.isEmpty() ? QString() : sinEscritura + kCRLF + kCRLF) + QStringLiteral(" Estado de Sql: ") +
         e.SQLState() + kCR + QStringLiteral("Numero de Error: ") +
         QString::number(e.Number()) + kCR + QStringLiteral("Descripcion: ") + e.Description() + kCR +
         QStringLiteral("Codigo Nativo: ") + QString::number(e.NativeError()) + kCR + kCRLF +
         QStringLiteral("Nombre de Proceso: ") + sesion.NombreEjecutable + kCR + kCRLF + kCRLF +
         PistasFalloConexion(intento, e).join(kCRLF) + kCRLF + kCRLF + kCRLF +
         QStringLiteral(" - Desea Intentarlo Nuevamente??? ");
}

QString DB_Dll::MensajeSinControlador(const ErrorCapturado& e) const {
  if (e.numero != ado::adErrProviderNotFound) return e.descripcion;
  QString proveedor = ProveedorDeCadena(gConnString);
  if (proveedor.isEmpty()) proveedor = gProveedor;
  return QStringLiteral("No hay en este equipo un controlador para el proveedor de datos \"") + proveedor +
         QStringLiteral("\": las bases Oracle y los archivos de Access no se pueden abrir aqui. "
                        "Elija SQL Server, PostgreSQL o un archivo SQLite.");
}

void DB_Dll::OpenServerADODB(bool PideParametrosSQL, int lCursor, const QString& ConnString, bool ValidaAdmin,
                             bool MuestraError) {
  SesionDatos& sesion = SesionDatos::Actual();
  bool reabierto = false;  // the one retry after "already open" (3705)

  const std::vector<Paso> pasos = {
      [&] {
        gOpenFlag = true;
        if (gProveedor.isEmpty()) gProveedor = pSQLOLEDB();
        return true;
      },
      [&] {
        if (vb::Trim(ConnString).isEmpty()) {
          ArmaCadenaConexion();
        } else {
          gConnString = ConnString;
        }
        return true;
      },
      [&] {
        if (!PideParametrosSQL) return true;
        if (!PasoDialogo()) return false;
        ArmaCadenaConexion();
        return true;
      },
      [&] {
        gCnn.SetConnectionTimeout(3);
        gCnn.SetCursorLocation(lCursor);
        // The list then holds this opening's own errors only (ADO asks for the clearing
        // before an Open).
        gCnn.Errors().Clear();
        tablasVistas_.clear();
        gCnn.Open(gConnString, QString(), QString(), -1);
        return true;
      },
      [&] {
        if (ValidaAdmin) return true;
        gEsAdmin = true;
        return false;
      },
      [&] {
        if (vb::Trim(gDBName).isEmpty()) return false;
        gCnn.SetDefaultDatabase(gDBName);
        return true;
      },
      [&] {
        if (!TablasAlAbrir.isEmpty()) gCnn.PrefetchColumns(std::exchange(TablasAlAbrir, QStringList()));
        return sesion.DbDllPrincipal().ExisteTablaDB(QStringLiteral("TA_USUARIOS"));
      },
      [&] {
        if (!MuestraError) {
          gEsAdmin = true;
          return false;
        }
        // The row is kept for the rest of the start-up (the preload and the login check read it).
        QString texto;
        try {
          texto = util::TextoCampo(LeeFilaUsuario(*this, sesion.UsuarioActual).Campo(QStringLiteral("Administrador")));
        } catch (const std::exception&) {
          // The reading has put its failure before the operator: no administrator.
        }
        gEsAdmin = vb::Val(texto) == 1.0;
        return true;
      },
  };

  const auto reabrir = [&]() {
    reabierto = true;
    try {
      if (gCnn.State() != ado::adStateClosed) gCnn.Close();
    } catch (const std::exception&) {
      // The connection is re-opened next; a close that fails on a connection already lost changes nothing.
    }
    return Tras::Reintentar;
  };

  CorrerPasos(pasos, [&](const ErrorCapturado& e, int) {
    if (!MuestraError) {
      if (e.numero == ado::adErrObjectOpen && !reabierto) return reabrir();
      gOpenFlag = false;
      return Tras::Salir;
    }
    if (gCnn.Errors().Count() > 0) {
      gOpenFlag = false;
      const int respuesta = ui::Operador::Actual().MsgBox(TextoErrorConexion(gCnn.Errors().Item(0)),
                                                           ui::vbYesNo + ui::vbCritical,
                                                           QStringLiteral(" Error de Conexion a Base de Datos"));
      if (respuesta == ui::vbYes) {
        gCnn.Errors().Clear();
        if (!PasoDialogo()) {
          gOpenFlag = false;
          return Tras::Salir;
        }
        ArmaCadenaConexion();
        return Tras::Reintentar;
      }
      return Tras::Salir;
    }
    if (e.numero == ado::adErrObjectOpen && !reabierto) return reabrir();
    // The flag tells whether the connection is open: a failure before the opening (no driver
    // for the provider, a refused string) must not read as connected.
    gOpenFlag = gCnn.State() == ado::adStateOpen;
    ui::Operador::Actual().MsgBox(MensajeSinControlador(e), ui::vbOKOnly, QString());
    return Tras::Salir;
  });
}

// ---- OpenLocalADODB ------------------------------------------------------------------------

void DB_Dll::OpenLocalADODB(const QString& ConnString, const QString& CadenaID, const QString& CadenaPWD) {
  // A refused password is asked again, and a missing file chosen again, at most this often.
  constexpr int kMaxIntentos = 3;
  int pedidosClave = 0;
  int pedidosArchivo = 0;
  QString clausula;

  const auto pasoArchivo = [&]() {
    util::DialogoComun& d = CmdDlg();
    d.Titulo = QStringLiteral("Buscar Base de Datos");
    d.Filtro = QStringLiteral("Base de Datos de Microsoft Access |*.MDB");
    d.MostrarAbrir();
    if (d.Cancelado) return false;
    gDBName = d.NombreArchivo;
    return true;
  };

  try {
    for (;;) {
      if (vb::Trim(gDBName).isEmpty() && !pasoArchivo()) return;
      QString cadena = ConnString;
      if (cadena.isEmpty()) {
        cadena = QStringLiteral("PROVIDER=") + ValorCadena(gProveedor) + QStringLiteral(";") + QStringLiteral("Data Source =") +
                 ValorCadena(gDBName) + QStringLiteral(";") + CadenaID + QStringLiteral("=") + ValorCadena(gUsuario) +
                 QStringLiteral(";") + CadenaPWD + QStringLiteral("=") + ValorCadena(gUserPassWord) +
                 QStringLiteral(";") + gExtended;
      }
      cadena += clausula;
      ErrorCapturado error;
      try {
        gCnn.Errors().Clear();
        gCnn.Open(cadena, QString(), QString(), -1);
        gConnString = cadena;
        return;
      } catch (const std::exception& ex) {
        error = ErrorCapturado::De(ex);
      }
      const QString estado = gCnn.Errors().Count() > 0 ? gCnn.Errors().Item(0).SQLState() : QString();
      if (estado == QLatin1String("3024") || estado == QLatin1String("3051") || estado == QLatin1String("3044")) {
        if (++pedidosArchivo > kMaxIntentos) {
          ui::Operador::Actual().MsgBox(QStringLiteral("No se pudo abrir el archivo de base de datos ") + gDBName,
                                        ui::vbCritical + ui::vbOKOnly, QString());
          return;
        }
        if (!pasoArchivo()) return;
        continue;
      }
      if (estado == QLatin1String("3031")) {
        if (++pedidosClave > kMaxIntentos) {
          ui::Operador::Actual().MsgBox(QStringLiteral("La base de datos rechazo la contrasena."),
                                        ui::vbCritical + ui::vbOKOnly, QString());
          return;
        }
        if (EsVerdadero(gIgnoraPassWord)) {
          clausula = QStringLiteral("Jet OLEDB:Database Password=") + ValorCadena(gUserPassWord) + QStringLiteral(";");
        } else {
          const QString tecleada =
              ui::Operador::Actual().InputBox(QStringLiteral("ingrese el password:"), QStringLiteral("Password Access"));
          clausula = QStringLiteral(" Jet OLEDB:Database Password=") + ValorCadena(tecleada) + QStringLiteral(";");
        }
        continue;
      }
      ui::Operador::Actual().MsgBox(QString::number(error.numero) + QStringLiteral("  ") + MensajeSinControlador(error),
                                    ui::vbCritical + ui::vbOKOnly, QString());
      return;
    }
  } catch (const std::exception&) {
    // The boxes themselves failed (no operator): nothing more can be done here.
  }
}

// ---- Oracle --------------------------------------------------------------------------------

bool DB_Dll::EsConexionOracle() const {
  QString cadena = gCnn.ConnectionString();
  if (cadena.isEmpty()) cadena = gConnString;
  if (cadena != cadenaOracle_) {
    esOracle_ = CadenaEsOracle(cadena);
    cadenaOracle_ = cadena;
  }
  return esOracle_;
}

QString DB_Dll::ORACLE_Dicc(const QString& Valor) const {
  if (!EsConexionOracle()) return Valor;
  return oracle::OracleDicc(Valor);
}

void DB_Dll::EjecutaScriptOracle(QString& script, long& recordsAffected) {
  oracle::EjecutaScriptOracle(gCnn, script, recordsAffected);
}

QString DB_Dll::QuitaSentenciasControl(QString& sql) { return oracle::QuitaSentenciasControl(sql); }

}  // namespace data
