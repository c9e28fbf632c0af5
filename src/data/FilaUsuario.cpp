#include "data/FilaUsuario.h"

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Errors.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace data {

namespace {

// ADO's "item cannot be found in the collection".
constexpr int kErrItemNoEncontrado = 3265;

QString Clave(const DB_Dll& db, const QString& usuario) {
  return db.gProveedor.trimmed().toUpper() + QLatin1Char('|') + db.gServidor.trimmed().toUpper() + QLatin1Char('|') +
         db.gDBName.trimmed() + QLatin1Char('|') + vb::Trim(usuario).toUpper();
}

}  // namespace

vb::Variant FilaUsuario::Campo(const QString& nombre) const {
  for (qsizetype i = 0; i < nombres_.size(); ++i) {
    if (nombres_[i].compare(nombre, Qt::CaseInsensitive) == 0) return existe_ ? valores_[static_cast<size_t>(i)] : vb::Variant();
  }
  vb::Raise(kErrItemNoEncontrado, QStringLiteral("ADODB.Fields"),
            QStringLiteral("No se encontro el elemento en la coleccion: ") + nombre);
}

const FilaUsuario* FilaUsuarioGuardada(const DB_Dll& db, const QString& usuario) {
  const FilaUsuario& fila = SesionDatos::Actual().FilaUsuarioInicio;
  const void* conexion = db.gCnn.Driver();
  if (fila.leida_ && conexion && fila.conexion_ == conexion && fila.clave_ == Clave(db, usuario)) return &fila;
  return nullptr;
}

QString ConsultaFilaUsuario(DB_Dll& db, const QString& usuario) {
  return QStringLiteral("SELECT TOP 1 * FROM TA_USUARIOS with(nolock) WHERE LTRIM(RTRIM(NOMBRE)) = ") +
         db.SQLValue(vb::Variant(vb::Trim(usuario)));
}

const FilaUsuario& LeeFilaUsuario(DB_Dll& db, const QString& usuario) {
  if (const FilaUsuario* guardada = FilaUsuarioGuardada(db, usuario)) return *guardada;
  FilaUsuario& fila = SesionDatos::Actual().FilaUsuarioInicio;
  const QString clave = Clave(db, usuario);
  const void* conexion = db.gCnn.Driver();

  OlvidaFilaUsuario();
  QString sql = ConsultaFilaUsuario(db, usuario);
  ado::Recordset rs;
  db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  if (rs.State() != ado::adStateOpen) {
    vb::Raise(ado::adErrObjectClosed, QStringLiteral("TA_USUARIOS"), QStringLiteral("No se pudo leer la tabla de usuarios."));
  }
  FilaUsuario leida;
  ado::Fields& campos = rs.Fields();
  for (int i = 0; i < campos.Count(); ++i) {
    leida.nombres_ << campos.Item(i).Name();
    leida.valores_.push_back(rs.Eof() ? vb::Variant() : vb::Variant(campos.Item(i).Value()));
  }
  leida.existe_ = !rs.Eof();
  db.CierraRecordset(rs);
  leida.clave_ = clave;
  leida.conexion_ = conexion;
  leida.leida_ = true;
  fila = std::move(leida);
  return fila;
}

namespace {
int g_ambitos = 0;
unsigned g_numero = 0;
}  // namespace

AmbitoFilaUsuario::AmbitoFilaUsuario() {
  if (g_ambitos++ == 0) {
    OlvidaFilaUsuario();
    if (++g_numero == 0) g_numero = 1;
  }
}

AmbitoFilaUsuario::~AmbitoFilaUsuario() {
  if (--g_ambitos == 0) OlvidaFilaUsuario();
}

bool AmbitoFilaUsuario::Activo() { return g_ambitos > 0; }

unsigned AmbitoFilaUsuario::Numero() { return g_ambitos > 0 ? g_numero : 0; }

void OlvidaFilaUsuario() { SesionDatos::Actual().FilaUsuarioInicio = FilaUsuario(); }

}  // namespace data
