#include "session/Usuarios.h"

#include <QStringList>

#include "common/sql/Scripts.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "data/ServiciosDatos.h"
#include "platform/ado/Errors.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/util/PasswordHash.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

const QString kSupervisor = QStringLiteral("SUPERVISOR TARQUEL RV");

bool Igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Runs a statement on the main connection; true when the connection reported no error.
bool Ejecuta(data::DB_Dll& db, const QString& texto) {
  QString sql = texto;
  long filas = 0;
  db.EjecutaConsultaSQL(sql, filas);
  return db.gCnn.Errors().Count() == 0;
}

}  // namespace

QString MomentoAcceso() { return vb::Clock::Actual().Now().toString(QStringLiteral("dd/MM/yy HH:mm")); }

bool EsAdministrador(const QString& valor) {
  const QString t = vb::Trim(valor);
  if (t.isEmpty()) return false;
  if (const std::optional<double> n = vb::ParseDouble(t)) return *n != 0;
  if (Igual(t, QStringLiteral("True")) || Igual(t, QStringLiteral("Verdadero"))) return true;
  return false;
}

bool UsuarioValido(const QString& Usuario, const QString& Password) {
  session::EstadoModGlobal& e = Estado();
  data::DB_Dll& db = e.DbDllPrincipal();
  QString sql = QStringLiteral("SELECT * FROM TA_USUARIOS with(nolock) WHERE NOMBRE = ") +
                db.SQLValue(vb::Variant(vb::Trim(Usuario))) +
                QStringLiteral(" AND (SISTEMA = 'kv000pr' OR SISTEMA = 'QUIV')");
  ado::Recordset rs;
  db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  if (rs.State() != ado::adStateOpen) {
    vb::Raise(ado::adErrObjectClosed, QStringLiteral("UsuarioValido"), QStringLiteral("No se pudo leer la tabla de usuarios."));
  }
  bool valido = false;
  if (!rs.Eof()) {
    e.UsuarioActual = Usuario;
    const QString guardada = util::TextoCampo(rs.Fields(QStringLiteral("Password")).Value());
    valido = util::VerifyPassword(Password.toUpper(), guardada);
    db.gEsAdmin = EsAdministrador(util::TextoCampo(rs.Fields(QStringLiteral("Administrador")).Value()));
  }
  db.CierraRecordset(rs);
  return valido;
}

QString NombreEnMenu(const QString& nombre) {
  static const QStringList delPrograma = {QStringLiteral("FS_QX_CARGAVTA"), QStringLiteral("FS_QX_CARGAVTAh"),
                                          QStringLiteral("QX_CARGAVTAPDVG"), QStringLiteral("QX_CARGAVTAPDV")};
  for (const QString& n : delPrograma) {
    if (Igual(nombre, n)) return QStringLiteral("QX_CARGAVTA");
  }
  if (Igual(nombre, QStringLiteral("QX_CARGAVTAPDVGEP"))) return QStringLiteral("QX_CARGAVTAPDVG");
  return nombre;
}

void RegistraIngresoTarea(const QString& Nombre) {
  session::EstadoModGlobal& e = Estado();
  QString nombre;
  QString tarea;
  QStringList script{QString()};
  bool fallido = true;

  // Every statement's failure is ignored and the next one runs.
  const auto ignorar = [](const data::ErrorCapturado&, int) { return data::Tras::Seguir; };
  data::CorrerPasos(
      {
          [&] {
            nombre = Nombre.isEmpty() ? e.NombreEjecutable : Nombre;
            if (e.UsuarioActual.isEmpty()) e.UsuarioActual = e.DbDllPrincipal().gUsuario;
            return true;
          },
          [&] {
            nombre = NombreEnMenu(nombre);
            return true;
          },
          [&] {
            data::DB_Dll& db = e.DbDllPrincipal();
            QString sql =
                QStringLiteral("SELECT TA_TAREAS.USUARIO, TA_MENU.Proceso, TA_MENU.Clave, TA_MENU.Nombre "
                               "FROM TA_TAREAS with(nolock) INNER JOIN TA_MENU with(nolock) "
                               "ON TA_TAREAS.TAREA = TA_MENU.Clave WHERE TA_TAREAS.USUARIO = ") +
                db.SQLValue(vb::Variant(e.UsuarioActual)) + QStringLiteral(" AND TA_MENU.Proceso LIKE ") +
                db.SQLValue(vb::Variant(QStringLiteral("%") + nombre + QStringLiteral("%")));
            ado::Recordset rs;
            db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            if (rs.State() == ado::adStateOpen && !rs.Eof()) {
              tarea = util::TextoCampo(rs.Fields(QStringLiteral("Nombre")).Value());
            } else if (Igual(db.gUsuario, db.gDBName) || Igual(db.gUsuario, kSupervisor)) {
              tarea = e.NombreEjecutable;
            }
            db.CierraRecordset(rs);
            return true;
          },
          [&] {
            QString maquina = vb::Trim(util::UtilSistema::NombrePC()).toUpper();
            QString usuario = vb::Trim(e.UsuarioActual).toUpper();
            QString formulario = vb::Trim(nombre).toUpper();
            QString tareaFila = vb::Trim(tarea).toUpper();
            QString ingreso = MomentoAcceso();
            QString nombreUsuario = e.UsuarioActual;
            const QString texto = QStringLiteral("'");
            AgregaCampo(QStringLiteral("Maquina"), maquina, texto, true);
            AgregaCampo(QStringLiteral("Usuario"), usuario, texto, false);
            AgregaCampo(QStringLiteral("Formulario"), formulario, texto, false);
            AgregaCampo(QStringLiteral("Tarea"), tareaFila, texto, false);
            AgregaCampo(QStringLiteral("Ingreso"), ingreso, texto, false);
            AgregaCampo(QStringLiteral("NombreUsuario"), nombreUsuario, texto, false);
            ArmaSentenciaSQL(script, QStringLiteral("Control_Acceso"));
            return true;
          },
          [&] {
            long numero = 0;
            GActualizarDatoScript(script, fallido, numero);
            return true;
          },
          [&] {
            // This session's row: the identity the connection generated for its insert.
            e.IdControlAcceso = 0;
            if (fallido) return true;
            data::DB_Dll& db = e.DbDllPrincipal();
            QString sql = QStringLiteral("SELECT @@IDENTITY AS id");
            ado::Recordset rs;
            db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            if (rs.State() == ado::adStateOpen && !rs.Eof()) {
              const vb::Variant id = rs.Fields(0).Value();
              if (!id.IsNull() && !id.IsEmpty()) e.IdControlAcceso = vb::CLng(id);
            }
            db.CierraRecordset(rs);
            return true;
          },
      },
      ignorar);
}

void RegistraEgreso() {
  session::EstadoModGlobal& e = Estado();
  // Without a row of this session there is nothing to fill in.
  if (e.IdControlAcceso == 0) return;
  try {
    data::DB_Dll& db = e.DbDllPrincipal();
    const QString sql = QStringLiteral("UPDATE CONTROL_ACCESO ") + QStringLiteral(" SET EGRESO = '") + MomentoAcceso() +
                        QStringLiteral("'") + QStringLiteral(" WHERE EGRESO IS NULL AND ") + QStringLiteral(" ID = ") +
                        QString::number(e.IdControlAcceso);
    if (!Ejecuta(db, sql)) {
      const ado::Errors& errores = db.gCnn.Errors();
      ui::Operador::Actual().MsgBox(errores.Item(0).Description(), ui::vbOKOnly, QString());
    }
  } catch (const std::exception& ex) {
    ui::Operador::Actual().MsgBox(util::ErrorLib(ex).descripcion, ui::vbOKOnly, QString());
  }
}

QString TextoTransaccionAbierta(int niveles) {
  return QStringLiteral("Al cerrar el programa habia una transaccion abierta (%1 nivel/es): se deshizo.")
      .arg(niveles);
}

void FinalizaAplicacion() {
  session::EstadoModGlobal& e = Estado();
  if (e.HayDbDllPrincipal()) {
    data::DB_Dll& db = e.DbDllPrincipal();
    try {
      const int niveles = db.gCnn.State() == ado::adStateOpen ? db.gCnn.TransactionDepth() : 0;
      if (niveles > 0) {
        // Work never confirmed is not kept: undo it before anything else runs on the connection.
        Ejecuta(db, QStringLiteral("ROLLBACK TRANSACTION"));
        const QString texto = TextoTransaccionAbierta(niveles);
        RegistraErrorBase(QStringLiteral("ROLLBACK TRANSACTION"), QString(), 0, texto);
        AgregaLineaLogErrores(
            LineaLogErrores(vb::Clock::Actual().Now(), QStringLiteral("FinalizaAplicacion"), texto, 0));
      }
    } catch (const std::exception&) {
      // The program ends in any case; with the server gone, the open work is undone by the server itself.
    }
  }

  RegistraEgreso();

  try {
    data::ServiciosDatos::Actual().Generales().CartelCerrar();
  } catch (const std::exception&) {
    // The notice is a courtesy: one that cannot be closed must not stop the program's end.
  }
  // The session's database-access objects: connections closed, objects released.
  try {
    if (e.HayDbDllPrincipal()) {
      data::DB_Dll& db = e.DbDllPrincipal();
      if (db.gCnn.State() == ado::adStateOpen) db.gCnn.Close();
      db.gOpenFlag = false;
    }
  } catch (const std::exception&) {
    // The program ends in any case: a connection that will not close is released with its object.
  }
  e.DbDllEstadistica.reset();
  e.DbDllRemota.reset();
}

}  // namespace ModGlobal
