// Accounting period, payment media by user and small voucher checks.
#include "lookup/maestros/Periodos.h"

#include <QSet>

#include "common/sql/Formatos.h"
#include "common/sql/Sentencias.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/MotorConsulta.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

// Whether the query returns a row.
bool HayFilas(data::DB_Dll& db, const QString& sql) {
  ado::Recordset rs;
  maestros::Abrir(db, sql, rs);
  const bool hay = maestros::HayFila(rs);
  db.CierraRecordset(rs);
  return hay;
}

QString CondicionUsuario(data::DB_Dll& db) {
  return QStringLiteral("GrupoUser = ") + maestros::Texto(db, Estado().UsuarioActual);
}

}  // namespace

QString ConsultaPeriodo(const QString& Fecha) {
  data::DB_Dll& db = maestros::Principal();
  const vb::Variant texto(Fecha);
  // The date alone (day, month, year), as the periods hold their first and last days.
  const QString fecha = vb::IsDate(texto) ? db.SQLValue(vb::Variant(vb::Variant(vb::CDate(texto)).ToDateTime().date()))
                                          : db.SQLValue(texto);
  return QStringLiteral("SELECT Periodo FROM MV_EJERCICIOS WHERE [FECHA DESDE] <= ") + fecha +
         QStringLiteral(" AND [FECHA HASTA] >= ") + fecha;
}

std::int16_t ObtienePeriodo(const QString& Fecha) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, ConsultaPeriodo(Fecha), rs);
  std::int16_t periodo = 1;
  if (maestros::HayFila(rs)) periodo = static_cast<std::int16_t>(util::TextoANumero(util::ValorCampo(rs.Fields(0))));
  db.CierraRecordset(rs);
  return periodo;
}

QString CargaMediosPagoGrupo() {
  data::DB_Dll& db = maestros::Principal();
  const bool restringido =
      HayFilas(db, QStringLiteral("SELECT Cuenta FROM MA_CUENTAS_USUARIOS WHERE ") + CondicionUsuario(db));
  QString sql;
  if (!restringido) {
    sql = QStringLiteral(
        "Select Descripcion ,CodigoOpcional, Codigo from ma_cuentas where (MedioDePago is not null AND mediodepago <> '')  "
        "order by Descripcion, CodigoOpcional ");
  } else {
    sql = QStringLiteral(
              "Select C.DESCRIPCION, C.CodigoOpcional, U.Cuenta, U.GrupoUser, C.MedioDePago "
              "from MA_CUENTAS_USUARIOS U left outer join ma_cuentas C on U.Cuenta = C.CODIGO "
              "where U.GrupoUser = ") +
          maestros::Texto(db, Estado().UsuarioActual) + QStringLiteral(" AND C.MedioDePago is not null");
  }
  maestros::MotorConsulta* motor = maestros::MotorConsulta::Actual();
  if (!motor) return QString();
  const vb::Variant valor = motor->ConsultaSearch(sql, QStringLiteral("CodigoOpcional"), false);
  return util::TextoCampo(valor);
}

bool MedioPagoHabilitado(QString& Codigo) {
  Codigo = vb::Trim(Codigo);
  if (Codigo.isEmpty()) return false;
  data::DB_Dll& db = maestros::Principal();
  Codigo = util::TextoCampo(db.DatosTabla(QStringLiteral("MA_CUENTAS"), Codigo, QStringLiteral("CODIGO"),
                                          QStringLiteral("CODIGOOPCIONAL"), vb::Variant(8), QString(), true));
  const QString usuario = QStringLiteral("SELECT Cuenta FROM MA_CUENTAS_USUARIOS WHERE ") + CondicionUsuario(db);
  if (HayFilas(db, usuario + QStringLiteral(" AND Cuenta = ") + maestros::Texto(db, Codigo))) return true;
  return !HayFilas(db, usuario);
}

bool PuedeModificarImporte(const QString& Tarea) {
  data::DB_Dll& db = maestros::Principal();
  bool resultado = false;
  maestros::Paso(ManejadorError(QStringLiteral("PuedeModificarImporte")), [&] {
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT modificavalor FROM V_TA_TAREAS WHERE IDTAREA = ") +
                        maestros::Texto(db, util::CodigoSQL(vb::Trim(Tarea), 4)),
                    rs);
    resultado = maestros::HayFila(rs) && vb::CBool(util::ValorCampo(rs.Fields(0)));
    db.CierraRecordset(rs);
  });
  return resultado;
}

bool ValidaMaximoAlicuotas(const ui::FlexGrid& Grilla, QString& Mensaje) {
  Mensaje = kMasDeTresAlicuotas;
  QSet<QString> contadas;
  for (int fila = 1; fila < Grilla.Rows(); ++fila) {
    const QString alicuota = vb::Trim(Grilla.TextMatrix(fila, kColumnaAlicuota));
    Mensaje += QStringLiteral("\r\nArticulo : ") + vb::Trim(Grilla.TextMatrix(fila, 0)) +
               QStringLiteral(" - Alicuota : ") + alicuota;
    if (alicuota.isEmpty() || util::TextoANumero(alicuota) == 0) continue;
    contadas.insert(alicuota.toUpper());
  }
  return contadas.size() <= 3;
}

void AgregaCampoSegunTipo(ado::Recordset& Rs, QString& Campo, QString& Valor, bool Reiniciar) {
  Campo.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
  if (NombreEjecutable().compare(QLatin1String("V_TA_TECNICOS"), Qt::CaseInsensitive) == 0 &&
      Campo.compare(QLatin1String("RutaImagen"), Qt::CaseInsensitive) == 0) {
    Campo = QStringLiteral("Fotografia");
  }
  const ado::Field campo = Rs.Fields(Campo);
  const int tipo = campo.Type();
  QString valor;
  QString marca = QStringLiteral("'");
  if (data::DB_Dll::ADOText(tipo)) {
    if (vb::Trim(Valor).isEmpty()) {
      valor = QStringLiteral("Null");
    } else if (campo.DefinedSize() > 0 && campo.DefinedSize() < 30) {
      valor = util::AjustaAncho(Valor, campo.DefinedSize());
    } else {
      valor = vb::Trim(Valor);
    }
  } else if (data::DB_Dll::ADONumeric(tipo)) {
    valor = Valor;
    marca = QStringLiteral("@");
  } else if (data::DB_Dll::ADOBoolean(tipo)) {
    valor = ValorBooleano(Valor, true) ? QStringLiteral("1") : QStringLiteral("0");
  } else if (data::DB_Dll::ADOCurrency(tipo)) {
    valor = Valor;
    marca = QStringLiteral("@");
  } else if (data::DB_Dll::adodate(tipo) || vb::IsDate(vb::Variant(Valor))) {
    valor = Valor;
  } else {
    valor = QStringLiteral("Null");
  }
  AgregaCampo(Campo, valor, marca, Reiniciar);
}

}  // namespace ModGlobal

namespace MV_VENTAS {

void ConsultaDeRubroTipoProveedorArticulos(const vb::Variant& /*Arg1*/, const vb::Variant& /*Arg2*/) {}

void ConsultaDeRubroTipoProveedorArticulos2(const vb::Variant& /*Arg1*/, const vb::Variant& /*Arg2*/,
                                            const vb::Variant& /*Arg3*/) {}

}  // namespace MV_VENTAS
