#include "data/acceso/Registro.h"
#include "platform/ado/Errors.h"

#include <QFileInfo>
#include <functional>
#include <vector>

#include "data/CadenaConexion.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/acceso/Plataforma.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"

namespace data::acceso {

namespace {

// VB's Trim: blanks only.
// Failures the registration passes over: an object already closed, a provider or service that
// is not there, and the setup program's own refusals.
bool FalloIgnorado(int numero) {
  return numero == ado::adErrObjectClosed || numero == 440 || numero == 1056 || numero == -2147023840 || numero == 20480;
}

QString TextoFallo(const ErrorCapturado& e) {
  const QString numero = (e.numero >= 0 ? QStringLiteral(" ") : QString()) + QString::number(e.numero);
  return QStringLiteral("SQL Server start failed.  ") + QChar(13) + QStringLiteral("SQL-DMO error:  ") + numero +
         QStringLiteral(" ") + e.descripcion;
}

bool ConexionAbierta(const DB_Dll& db) { return db.gOpenFlag && db.gCnn.State() == ado::adStateOpen; }

}  // namespace

std::optional<BaseRegistrada> DatosBase(const BasesRegistradas& bases, const QString& nombre, ui::Operador& operador) {
  try {
    return bases.Buscar(nombre);
  } catch (const std::exception& e) {
    util::MensajeErrorLib(util::ErrorLib(ErrorCapturado::De(e).Lib()), 0, QStringLiteral("DatosBase"), operador);
  }
  return std::nullopt;
}

bool ExisteBaseDeDatos(DB_Dll& db, const QString& Servidor, const QString& Dbname, const QString& Usuario,
                       const QString& Password, const QString& Proveedor) {
  bool resultado = true;
  // The shared connection is closed first when it is open. The flag alone is no proof: the
  // opening raises it before its dialog step, and a close that finds the connection already
  // closed must not make a reachable database look unreachable.
  try {
    if (db.gOpenFlag && db.gCnn.State() != ado::adStateClosed) db.gCnn.Close();
  } catch (const std::exception&) {
    // A connection that cannot be closed cannot be reused for the test: the database counts as unreachable.
    resultado = false;
  }
  try {
    const QString cadena = CadenaConexion(PlataformaDeProveedor(Proveedor), Servidor, Dbname, Usuario, Password);
    db.gCnn.SetConnectionTimeout(3);
    db.gCnn.Open(cadena, QString(), QString(), -1);
  } catch (const std::exception&) {
    // The database cannot be opened: that is the answer, not an error to show.
    resultado = false;
  }
  if (resultado) {
    try {
      db.gCnn.Close();
    } catch (const std::exception&) {
      // A test connection that will not close is not sound: the database counts as unreachable.
      resultado = false;
    }
  }
  return resultado;
}

FinRegistro Registrar(CajasRegistro& cajas, DB_Dll& db, BasesRegistradas& bases, QVariant& puerto,
                      ui::Operador& operador) {
  QString nombre;
  // The server with the port box's port: as the connection takes it, and as the record keeps it.
  QString conexion;
  QString registrable;
  bool conecta = false;
  std::optional<FinRegistro> fin;
  bool huboError = false;

  auto agregar = [&] {
    LBM_Common::AgregaBaseRegistrada(bases, nombre, cajas.base, cajas.base,
                                     ServidorConPlataforma(cajas.plataforma, registrable));
    return true;
  };

  // One entry per statement of the routine, so that a failure passed over goes on with the next
  // statement, as the routine's own handler does.
  std::vector<std::function<bool()>> pasos = {
      // 1. the entry name
      [&] {
        const QString servidor =
            cajas.plataforma == kPlataformaSqlite ? QStringLiteral("SQLITE")
                                                  : ServidorConPlataforma(cajas.plataforma, cajas.servidor);
        nombre = NombreEntrada(cajas.base, servidor);
        return true;
      },
      // 2. registered before?
      [&] {
        const std::optional<BaseRegistrada> previa = DatosBase(bases, nombre, operador);
        if (previa && !vb::Trim(previa->servidor).isEmpty()) {
          operador.MsgBox(QStringLiteral("La conexion que intenta registrar ya existe "), ui::vbInformation,
                          QStringLiteral("Atencion"));
          fin = FinRegistro::YaExiste;
          return false;
        }
        return true;
      },
      // 3. the port value
      [&] {
        qint64 numero = util::TextoAImporte(cajas.puerto).RoundToUnits();
        if (numero == 0) numero = 1433;
        puerto = QVariant::fromValue(numero);
        return true;
      },
      // 4. the boxes trimmed
      [&] {
        cajas.servidor = vb::Trim(cajas.servidor);
        cajas.usuario = vb::Trim(cajas.usuario);
        cajas.clave = vb::Trim(cajas.clave);
        cajas.base = vb::Trim(cajas.base);
        conexion = ServidorConPuerto(cajas.plataforma, cajas.servidor, cajas.puerto);
        registrable = ServidorRegistrable(cajas.plataforma, cajas.servidor, cajas.puerto);
        return true;
      },
      // 5. probe with the login convention
      [&] {
        // SQL Server compares database and login names without regard to case; the other
        // engines do not (and an SQLite database is a file path).
        const QString login = cajas.plataforma == kPlataformaSqlServer ? cajas.base.toUpper() : cajas.base;
        conecta = ExisteBaseDeDatos(db, conexion, login, login, db.ClaveBaseDatos(login),
                                    ProveedorPlataforma(cajas.plataforma));
        return true;
      },
      // 6./7. otherwise with the typed user and password
      [&] {
        if (!conecta && db.gOpenFlag) db.gCnn.Close();
        return true;
      },
      [&] {
        if (conecta) return true;
        db.gProveedor = ProveedorPlataforma(cajas.plataforma);
        db.gServidor = conexion;
        db.gUsuario = cajas.usuario;
        db.gUserPassWord = cajas.clave;
        db.gDBName = cajas.base;
        db.OpenServerADODB(false, ado::adUseClient, QString(), true, true);
        return true;
      },
      // 8. connected one way or the other?
      [&] {
        if (conecta) return true;
        if (ConexionAbierta(db)) return true;
        operador.MsgBox(QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR ") + cajas.servidor +
                            QStringLiteral(" VERIFIQUE EL NOMBRE DE USUARIO Y PASSWORD INGRESADO"),
                        ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"));
        fin = FinRegistro::SinConexion;
        return false;
      },
      // 9. the record
      agregar,
  };
  const size_t kPasoPrograma = pasos.size();
  pasos.push_back(
      // 10. the data-source setup program, when the installation has one
      [&] {
        const QString programa = util::CarpetaPrograma() + kProgramaOrigenDatos;
        const QFileInfo info(programa);
        if (info.isFile() && info.isExecutable()) {
          shell::LaunchRequest pedido;
          pedido.program = programa;
          pedido.arguments = {QStringLiteral("Server=") + cajas.servidor + QStringLiteral(";DB=") + cajas.base +
                              QStringLiteral(";")};
          pedido.workingFolder = util::CarpetaPrograma();
          pedido.wait = false;
          shell::Services::Actual().launcher().Launch(pedido);
        }
        return true;
      });
  pasos.push_back(
      // 11. the shared connection closed
      [&] {
        db.gCnn.Close();
        return true;
      });

  size_t i = 0;
  while (i < pasos.size()) {
    try {
      if (!pasos[i]()) break;
      ++i;
      continue;
    } catch (const std::exception& e) {
      const ErrorCapturado error = ErrorCapturado::De(e);
      if (FalloIgnorado(error.numero)) {
        ++i;
        continue;
      }
      huboError = true;
      operador.MsgBox(TextoFallo(error), ui::vbOKOnly, QString());
      i = i < kPasoPrograma ? kPasoPrograma : i + 1;
    }
  }
  if (fin) return *fin;
  return huboError ? FinRegistro::ConError : FinRegistro::Registrado;
}

bool EjecutarCmdRegDB(const QString& programa, const QStringList& argumentos, QString& ErrDevuelto) {
  shell::LaunchRequest pedido;
  pedido.program = programa;
  pedido.arguments = argumentos;
  pedido.wait = true;
  const shell::LaunchResult r = shell::Services::Actual().launcher().Launch(pedido);
  if (!r.started) {
    ErrDevuelto = QStringLiteral("Error al ejecutar el comando");
    return false;
  }
  return true;
}

}  // namespace data::acceso
