#include "transfer/QuivCloud.h"

#include <QSet>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "data/TransaccionScript.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Ranura.h"
#include "session/Configuracion.h"
#include "session/Estadistica.h"
#include "session/ModGlobal.h"
#include "transfer/ModGruposEmp.h"

namespace QuivCloud {

ProveedorNube::~ProveedorNube() = default;
bool ProveedorNube::DatosCuentaNube(const QString&, DatosCuenta&) { return false; }
ProveedorNube& ProveedorNube::Actual() { return vb::Ranura<ProveedorNube>::La().Actual(); }
ProveedorNube* ProveedorNube::Instalar(ProveedorNube* proveedor) { return vb::Ranura<ProveedorNube>::La().Instalar(proveedor); }

namespace {

data::DB_Dll& Principal() { return data::SesionDatos::Actual().DbDllPrincipal(); }

void GrabaVPS(const char* clave, const QString& valor) {
  ModGlobal::GrabaCfgTq(QString::fromLatin1(clave), vb::Variant(valor), QString(), false, QStringLiteral("VPS"), true);
}

}  // namespace

void CargaDatosNube() {
  // Each step that fails is skipped and the next one runs: the settings not yet written keep
  // their former values, and the caller goes on.
  data::IgnoraErrores([] { ModGlobal::VerificaConexionTq(); });
  QString licencia;
  data::IgnoraErrores([&] { licencia = ModGlobal::CfgTq(QStringLiteral("LICENCIAPRINCIPAL")).trimmed(); });
  if (licencia.isEmpty()) return;
  ui::DoEvents();
  DatosCuenta d;
  bool hay = false;
  data::IgnoraErrores([&] { hay = ProveedorNube::Actual().DatosCuentaNube(licencia, d); });
  if (!hay) return;
  data::IgnoraErrores([&] {
    if (ModGlobal::Cfg(QStringLiteral("SERVERFTP_LOCAL")).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0)
      d.servidorFtp = ModGlobal::Cfg(QStringLiteral("SERVERFTP_LOCAL_DIR")).trimmed();
  });
  data::IgnoraErrores([&] { GrabaVPS("FTP_CODIGOCTA", d.idCliente); });
  data::IgnoraErrores([&] { GrabaVPS("FTP_SERVER", d.servidorFtp); });
  data::IgnoraErrores([&] { GrabaVPS("FTP_USER", d.usuarioFtp); });
  data::IgnoraErrores([&] { GrabaVPS("FTP_PASS", d.claveFtp); });
  QString servidor, base, usuario, clave, codigo, puerto;
  bool conectada = false;
  data::IgnoraErrores([&] { conectada = ModGlobal::ConexionBaseRemota(servidor, base, usuario, clave, codigo, puerto); });
  if (!conectada) return;
  data::IgnoraErrores([&] {
    data::DB_Dll& remota = *data::SesionDatos::Actual().DbDllRemota;
    const QString tpv = ModGlobal::Cfg(QStringLiteral("TPV_CODIGO")).trimmed();
    ado::Recordset rs;
    remota.AbrirRecordset(QStringLiteral("SELECT * FROM V_TA_TPV WHERE LTRIM(CODIGO) = ") + remota.SQLValue(vb::Variant(tpv)) +
                              QStringLiteral(" AND idcliente = ") + remota.SQLValue(vb::Variant(d.idCliente)),
                          rs);
    if (maestros::HayFila(rs)) {
      GrabaVPS("COD_CLIENTE_TPV", maestros::Campo(rs, QStringLiteral("CodCliente")).trimmed());
      GrabaVPS("BASE_SERVER_TPV", maestros::Campo(rs, QStringLiteral("baseServidor")).trimmed());
      GrabaVPS("SERVER_REMOTO_TPV", maestros::Campo(rs, QStringLiteral("serverRemoto")).trimmed());
      GrabaVPS("NOMBRE_REMOTO_TPV", maestros::Campo(rs, QStringLiteral("Descripcion")).trimmed());
    }
    remota.CierraRecordset(rs);
  });
}

bool CreaTipoNotaPedido() {
  data::DB_Dll& db = Principal();
  const QString sucursalCfg = ModGlobal::Cfg(QStringLiteral("TPV_SUCURSAL")).trimmed();
  if (sucursalCfg.isEmpty()) return false;
  const QString sucursal = QString::number(static_cast<qint64>(vb::Val(sucursalCfg))).rightJustified(4, QLatin1Char('0'));
  const QString suc = db.SQLValue(vb::Variant(sucursal));
  if (db.ExisteEnTabla(QStringLiteral("V_TA_CPTE"), QStringLiteral("NP"), QStringLiteral("CODIGO"), nullptr, vb::Variant(8),
                       QStringLiteral("CODIGO = 'NP' AND X_SUC_DEFAULT = ") + suc))
    return true;
  // The first book of the type is book 1.
  db.EjecutaConsultaSQL(
      QStringLiteral("INSERT INTO V_TA_Cpte (CODIGO, DESCRIPCION, SISTEMA, PIDEVENCIMIENTO, ModificaNumeracion, X_NRO_DESDE, "
                     "X_NRO_HASTA, X_SUC_DEFAULT, LETRAS, UNEGOCIO, TALONARIO, DEBEHABER, ES) VALUES ('NP', 'NOTA DE PEDIDO POR "
                     "REPOSICION', 'Ventas', 0, 1, '1', '99999999', ") +
      suc + QStringLiteral(", 'X', ") + db.SQLValue(vb::Variant(util::AjustaAncho(ModGlobal::Estado().UnidadNegocioActual, 4))) +
      QStringLiteral(", ISNULL((SELECT MAX(TALONARIO) FROM V_TA_CPTE WHERE CODIGO = 'NP'), 0) + 1, '', '')"));
  if (db.gCnn.Errors().Count() > 0) {
    ui::Operador::Actual().MsgBox(db.gCnn.Errors().Item(0).Description(), ui::vbCritical, QStringLiteral("Aviso"));
    return false;
  }
  return true;
}

namespace {

// One row's values as the head office's literals: by the field's type, Cuenta and Nombre as the
// shop is known there.
QString Valores(data::DB_Dll& db, ado::Recordset& rs, const QString& cuenta, const QString& nombre) {
  QString valores;
  for (int i = 0; i < rs.Fields().Count(); ++i) {
    ado::Field f = rs.Fields().Item(i);
    const QString campo = f.Name();
    vb::Variant v = f.Value();
    if (campo.compare(QLatin1String("Cuenta"), Qt::CaseInsensitive) == 0) v = vb::Variant(cuenta);
    if (campo.compare(QLatin1String("Nombre"), Qt::CaseInsensitive) == 0) v = vb::Variant(nombre);
    QString literal;
    if (v.IsNull() || v.IsEmpty()) {
      literal = QStringLiteral("Null");
    } else if (f.Type() == 11) {
      const QString t = util::TextoCampo(v);
      literal = !t.isEmpty() && ModGlobal::ValorBooleano(t, true) ? QStringLiteral("1") : QStringLiteral("0");
    } else if (f.Type() == 3 || f.Type() == 5 || f.Type() == 6) {
      literal = db.SQLValue(v, QStringLiteral("@"));
    } else {
      literal = db.SQLValue(v);
    }
    if (i > 0) valores += QLatin1Char(',');
    valores += literal;
  }
  return valores;
}

// The INSERT lines of a table's rows under `condicion`, from the main base.
bool CopiaTabla(data::DB_Dll& db, const QString& tabla, const QString& condicion, const QString& cuenta,
                const QString& nombre, QString& script) {
  QString tipos;
  const QString columnas = ModGruposEmp::VerificaCampos(tabla, db, QStringLiteral("ID"), QStringLiteral("IMAGEN"),
                                                        QStringLiteral("TRANSMISION"), QStringLiteral("RECEPCION"), false, tipos);
  if (columnas.isEmpty()) return false;
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + tabla + condicion, rs);
  if (rs.State() != ado::adStateOpen) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    ui::DoEvents();
    script += QStringLiteral("\r\nINSERT INTO ") + tabla + QStringLiteral("(") + columnas + QStringLiteral(")  VALUES (") +
              Valores(db, rs, cuenta, nombre) + QStringLiteral(")");
  }
  db.CierraRecordset(rs);
  return true;
}

void AvisaError(const QString& descripcion) {
  ui::Operador::Actual().MsgBox(QStringLiteral("Error en base de datos ") + descripcion, ui::vbInformation,
                                QStringLiteral("Atencion"));
}

}  // namespace

bool TransmiteComprobante(const QString& TC, const QString& IdComprobante, bool& HuboError) {
  CargaDatosNube();
  const QString cuenta = ModGlobal::CfgTq(QStringLiteral("COD_CLIENTE_TPV")).trimmed();
  QString base = ModGlobal::CfgTq(QStringLiteral("BASE_SERVER_TPV")).trimmed();
  QString servidor = ModGlobal::CfgTq(QStringLiteral("SERVER_REMOTO_TPV")).trimmed();
  const QString nombre = ModGlobal::CfgTq(QStringLiteral("NOMBRE_REMOTO_TPV")).trimmed();
  if (cuenta.isEmpty()) return false;
  const session::AjustesInstalacion& instalacion = ModGlobal::Estado().Instalacion;
  QString usuario = instalacion.UsuarioCentral, clave = instalacion.ClaveCentral, codigo, puerto;
  if (!ModGlobal::ConexionBaseRemota(servidor, base, usuario, clave, codigo, puerto)) return false;
  data::DB_Dll& db = Principal();
  data::DB_Dll& remota = *data::SesionDatos::Actual().DbDllRemota;
  const QString clave1 = QStringLiteral(" WHERE TC = ") + db.SQLValue(vb::Variant(TC)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                         db.SQLValue(vb::Variant(IdComprobante));
  {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE") + clave1, rs);
    const bool hay = maestros::HayFila(rs);
    db.CierraRecordset(rs);
    if (!hay) return false;
  }
  // The articles of the lines must be known at head office: a missing one fails the order.
  QStringList articulos;
  {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT IDARTICULO FROM V_MV_CPTEINSUMOS") + clave1 + QStringLiteral(" GROUP BY IDARTICULO"), rs);
    for (; rs.State() == ado::adStateOpen && !rs.Eof(); rs.MoveNext()) articulos << util::TextoCampo(rs.Fields(0).Value());
    db.CierraRecordset(rs);
  }
  for (const QString& articulo : articulos) {
    ado::Recordset rs;
    remota.AbrirRecordset(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE IDARTICULO = ") +
                              remota.SQLValue(vb::Variant(articulo)),
                          rs);
    const bool abierta = rs.State() == ado::adStateOpen;
    const bool hay = maestros::HayFila(rs);
    remota.CierraRecordset(rs);
    if (!abierta || !hay) {
      HuboError = true;
      AvisaError(abierta ? QStringLiteral("el articulo ") + articulo.trimmed() + QStringLiteral(" no existe en la base central")
                         : QStringLiteral("no se pudo leer la base central"));
      return false;
    }
  }
  // The units the lines use, missing ones first; then the header and the lines.
  QString script = QStringLiteral("BEGIN TRANSACTION ");
  {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT b.IdUnidad,b.Descripcion from V_MV_CpteInsumos a LEFT JOIN V_TA_Unidad b ON "
                                     "a.IDUNIDAD=b.IdUnidad where a.TC=") +
                          db.SQLValue(vb::Variant(TC)) + QStringLiteral(" and a.IDCOMPROBANTE=") +
                          db.SQLValue(vb::Variant(IdComprobante)) + QStringLiteral(" GROUP BY a.IDUNIDAD,b.IdUnidad,b.Descripcion"),
                      rs);
    for (; rs.State() == ado::adStateOpen && !rs.Eof(); rs.MoveNext()) {
      const QString unidad = util::TextoCampo(rs.Fields(0).Value()).trimmed();
      if (unidad.isEmpty()) continue;
      const QString u = remota.SQLValue(vb::Variant(util::AjustaAncho(unidad, 4)));
      script += QStringLiteral("\r\nINSERT INTO V_TA_Unidad (IdUnidad, Descripcion) SELECT ") + u + QStringLiteral(", ") +
                remota.SQLValue(vb::Variant(util::TextoCampo(rs.Fields(1).Value()).trimmed())) +
                QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM V_TA_Unidad WHERE IdUnidad = ") + u + QStringLiteral(")");
    }
    db.CierraRecordset(rs);
  }
  if (!CopiaTabla(db, QStringLiteral("V_MV_CPTE"), clave1, cuenta, nombre, script) ||
      !CopiaTabla(db, QStringLiteral("V_MV_CPTEINSUMOS"), clave1, cuenta, nombre, script))
    return false;
  data::TransaccionScript transaccion(remota);
  data::TransaccionScript::Resultado r = transaccion.Inicia(script);
  if (r.ok) r = transaccion.Confirma();
  if (!r.ok) {
    transaccion.Deshace();
    HuboError = true;
    AvisaError(r.descripcion);
    return false;
  }
  return true;
}

}  // namespace QuivCloud
