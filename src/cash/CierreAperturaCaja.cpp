#include "cash/CierreAperturaCaja.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "data/DB_Dll.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "common/sql/Formatos.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"

namespace CierreAperturaCaja {

namespace {

// A row whose key another workstation took at the same moment is numbered again this many times.
constexpr int kIntentosNumero = 10;

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
QString Texto(const QString& v) { return Db().SQLValue(vb::Variant(v)); }
QString Numero(const vb::Currency& v) { return Db().SQLValue(vb::Variant(v), QStringLiteral("@")); }
QString AhoraServidor() { return ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

// Opens the read-only recordset; false when the query failed (the access layer has shown it).
bool Lee(const QString& sql, ado::Recordset& rs) {
  Db().AbrirRecordset(sql, rs);
  return rs.State() == ado::adStateOpen;
}

// The first column of the first row; nullopt when the query failed; Null without a row.
std::optional<vb::Variant> PrimerValor(const QString& sql) {
  ado::Recordset rs;
  if (!Lee(sql, rs)) return std::nullopt;
  vb::Variant v = vb::Variant::Null();
  if (!rs.Eof()) v = rs.Fields(0).Value();
  Db().CierraRecordset(rs);
  return v;
}

QString FiltroFila(const QString& IdCaja, const QString& FechaOperativa) {
  return QStringLiteral(" WHERE idCaja = ") + Texto(CodigoCaja(IdCaja)) + QStringLiteral(" AND FechaOperativa = ") +
         Texto(FechaOperativa);
}

// The first database error of the last statement, or none.
struct ErrorBase {
  bool hay = false;
  int nativo = 0;
  QString descripcion;
};
ErrorBase UltimoError() {
  const auto& errores = Db().gCnn.Errors();
  if (errores.Count() == 0) return {};
  return {true, errores.Item(0).NativeError(), errores.Item(0).Description()};
}
bool EsClaveDuplicada(const ErrorBase& e) {
  return e.nativo == ado::native::kDuplicateKey || e.nativo == ado::native::kDuplicateIndexKey;
}
ErrorBase Ejecuta(const QString& sql) {
  Db().gCnn.Errors().Clear();
  Db().EjecutaConsultaSQL(sql);
  return UltimoError();
}
void Muestra(const QString& mensaje) { ui::Operador::Actual().MsgBox(mensaje, ui::vbOKOnly); }

// The highest IdCierre of the whole table plus 1 (1 for an empty table); 0 when the read failed.
long SiguienteIdCierre() {
  const auto v = PrimerValor(QStringLiteral("SELECT MAX(idcierre) AS Maximo FROM V_Mv_CierreCaja"));
  if (!v) return 0;
  return v->IsNull() ? 1 : static_cast<long>(util::TextoANumero(*v)) + 1;
}

QString InsertaFila(long IdCierre, const QString& IdCaja, const QString& FechaOperativa) {
  const auto& e = ModGlobal::Estado();
  return QStringLiteral("INSERT INTO V_MV_CIERRECAJA (IdCierre, FechaOperativa, Usuario, Unegocio, IdCaja, FechaApertura) "
                        "VALUES (") +
         QString::number(IdCierre) + QStringLiteral(", ") + Texto(FechaOperativa) + QStringLiteral(", ") +
         Texto(e.UsuarioActual) + QStringLiteral(", ") + Texto(e.UnidadNegocioActual) + QStringLiteral(", ") +
         Texto(CodigoCaja(IdCaja)) + QStringLiteral(", ") + Texto(AhoraServidor()) + QStringLiteral(")");
}

// A money sum of the totals: false when the query failed.
bool Suma(const QString& sql, vb::Currency& total) {
  const auto v = PrimerValor(sql);
  if (!v) return false;
  total = v->IsNull() ? vb::Currency() : util::TextoAImporte(util::TextoCampo(*v));
  return true;
}

// The money sums of one row, in the order of its columns: false when the query failed.
bool Sumas(const QString& sql, const std::vector<vb::Currency*>& totales) {
  ado::Recordset rs;
  if (!Lee(sql, rs)) return false;
  for (std::size_t i = 0; i < totales.size(); ++i) {
    const vb::Variant v = rs.Eof() ? vb::Variant::Null() : rs.Fields(static_cast<int>(i)).Value();
    *totales[i] = v.IsNull() ? vb::Currency() : util::TextoAImporte(util::TextoCampo(v));
  }
  Db().CierraRecordset(rs);
  return true;
}

// Closes the row of the box and date with its totals in one transaction; with `abre` the missing
// row is made in the same transaction, with `cierraDia` the day row is closed too. A number taken
// meanwhile by another workstation starts the transaction again with a new one.
bool CierraEnTransaccion(const QString& IdCaja, const QString& FechaOperativa, bool abre, bool cierraDia,
                         long& IdCierre) {
  // Every total first: a total that cannot be read leaves the row as it is.
  const TotalesCaja totales = CalculaTotalesCaja(IdCaja, FechaOperativa);
  if (!totales.completos) return false;
  for (int intento = 0; intento < kIntentosNumero; ++intento) {
    long id = ObtieneIdCierre(IdCaja, FechaOperativa);
    QStringList script{QStringLiteral("BEGIN TRANSACTION")};
    if (id == 0) {
      if (!abre) return false;
      id = SiguienteIdCierre();
      if (id == 0) return false;
      script << InsertaFila(id, IdCaja, FechaOperativa);
    }
    script << QStringLiteral("UPDATE V_MV_CIERRECAJA SET FECHACIERRE = ") + Texto(AhoraServidor()) +
                  QStringLiteral(", USUARIO = ") + Texto(Db().gUsuario) + QStringLiteral(" WHERE IDCIERRE = ") +
                  QString::number(id);
    script << SentenciaTotales(id, totales);
    if (cierraDia) {
      script << QStringLiteral("UPDATE V_MV_COMANDACAB SET CERRADA = 1, USUARIO = ") +
                    Texto(ModGlobal::Estado().UsuarioActual) + QStringLiteral(", FECHAHORA = ") + Texto(AhoraServidor()) +
                    QStringLiteral(" WHERE FECHA = ") + Texto(FechaOperativa);
    }
    const ErrorBase error = Ejecuta(script.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    if (!error.hay) {
      const ErrorBase commit = Ejecuta(QStringLiteral("COMMIT TRANSACTION"));
      if (commit.hay) {
        Muestra(commit.descripcion);
        return false;
      }
      IdCierre = id;
      return true;
    }
    Ejecuta(QStringLiteral("ROLLBACK TRANSACTION"));
    if (!EsClaveDuplicada(error)) {
      Muestra(error.descripcion);
      return false;
    }
  }
  Muestra(QStringLiteral("No se pudo numerar el cierre de caja."));
  return false;
}

}  // namespace

QString CodigoCaja(const QString& IdCaja) { return util::CodigoSQL(vb::Trim(IdCaja), 4); }

bool VerificaApertura(const QString& IdCaja, const QString& FechaOperativa, long& IdCierre) {
  for (int intento = 0; intento < kIntentosNumero; ++intento) {
    const auto fila = PrimerValor(QStringLiteral("SELECT idCierre FROM V_Mv_CierreCaja") + FiltroFila(IdCaja, FechaOperativa));
    if (!fila) break;
    if (!fila->IsNull()) {
      IdCierre = static_cast<long>(util::TextoANumero(*fila));
      return true;
    }
    const long nuevo = SiguienteIdCierre();
    if (nuevo == 0) break;
    const ErrorBase error = Ejecuta(InsertaFila(nuevo, IdCaja, FechaOperativa));
    if (!error.hay) {
      IdCierre = nuevo;
      return true;
    }
    // Another workstation took the number or opened the same box: read them again.
    if (EsClaveDuplicada(error)) continue;
    Muestra(error.descripcion);
    break;
  }
  IdCierre = 0;
  return false;
}

long ObtieneIdCierre(const QString& IdCaja, const QString& FechaOperativa) {
  const auto v = PrimerValor(QStringLiteral("SELECT idCierre FROM V_Mv_CierreCaja") + FiltroFila(IdCaja, FechaOperativa));
  return v && !v->IsNull() ? static_cast<long>(util::TextoANumero(*v)) : 0;
}

QString EstadoCaja(const QString& IdCaja, const QString& FechaOperativa) {
  QString estado = kAbierto;
  {
    ado::Recordset rs;
    const QString sql = vb::Trim(IdCaja).isEmpty()
                            ? QStringLiteral("SELECT fechacierre FROM V_Mv_CierreCaja WHERE FechaOperativa = ") + Texto(FechaOperativa)
                            : QStringLiteral("SELECT fechacierre FROM V_Mv_CierreCaja") + FiltroFila(IdCaja, FechaOperativa);
    if (Lee(sql, rs)) {
      if (!rs.Eof() && !rs.Fields(0).Value().IsNull()) estado = kCerrado;
      Db().CierraRecordset(rs);
    }
  }
  if (estado == kAbierto) {
    ado::Recordset rs;
    if (Lee(QStringLiteral("SELECT CERRADA FROM V_Mv_ComandaCab WHERE Fecha = ") + Texto(FechaOperativa), rs)) {
      if (!rs.Eof() && vb::Trim(util::TextoCampo(rs.Fields(0).Value())) == QLatin1String("1")) estado = kCerrado;
      Db().CierraRecordset(rs);
    }
  }
  return estado;
}

vb::Currency ObtieneCambioInicial(const QString& IdCaja, const QString& FechaOperativa) {
  const QString sql = vb::Trim(IdCaja).isEmpty()
                          ? QStringLiteral("SELECT CambioInicial FROM V_Mv_CierreCaja WHERE FechaOperativa = ") + Texto(FechaOperativa)
                          : QStringLiteral("SELECT CambioInicial FROM V_Mv_CierreCaja") + FiltroFila(IdCaja, FechaOperativa);
  vb::Currency v;
  Suma(sql, v);  // a failed read leaves 0, as a missing row does
  return v;
}

vb::Currency ObtieneEfectivoInformado(const QString& IdCaja, const QString& FechaOperativa) {
  const QString sql =
      vb::Trim(IdCaja).isEmpty()
          ? QStringLiteral("SELECT SUM(TOTALEFECTIVOINFORMADO) FROM V_Mv_CierreCaja WHERE FechaOperativa = ") + Texto(FechaOperativa)
          : QStringLiteral("SELECT TotalEfectivoInformado FROM V_Mv_CierreCaja") + FiltroFila(IdCaja, FechaOperativa);
  vb::Currency v;
  Suma(sql, v);  // a failed read leaves 0, as a missing row does
  return v;
}

TotalesCaja CalculaTotalesCaja(const QString& IdCaja, const QString& FechaOperativa) {
  TotalesCaja t;
  const QString egreso = ModGlobal::Cfg(QStringLiteral("GOUR_CUENTAEGRESO"));
  const QString contado = ModGlobal::Cfg(QStringLiteral("MedioDePagoContado"));
  const QString efectivo = vb::Trim(util::TextoCampo(
      Db().DatosTabla(QStringLiteral("MA_CUENTAS"), contado, QStringLiteral("Codigo"), QStringLiteral("CodigoOpcional"),
                      vb::Variant(8), QString(), true, false)));
  const QString fecha = Texto(FechaOperativa);
  const QString caja = Texto(CodigoCaja(IdCaja));
  const QString diaCaja = QStringLiteral(" WHERE A.fecha = ") + fecha + QStringLiteral(" AND A.IdCajas = ") + caja;
  const QString firmado = QStringLiteral("CASE WHEN A.[DEBE-HABER] = 'D' THEN A.IMPORTE ELSE -A.IMPORTE END");
  const QString noTransferencia = QStringLiteral("(A.CPTE_ORIGEN IS NULL OR A.CPTE_ORIGEN NOT LIKE 'TRANSF:%')");
  const QString medioPago = QStringLiteral("C.MedioDePago IS NOT NULL AND C.MedioDePago <> '' AND A.IMPORTE > 0 AND ") + noTransferencia;
  const auto suma = [](const QString& condicion, const QString& valor) {
    return QStringLiteral("SUM(CASE WHEN ") + condicion + QStringLiteral(" THEN ") + valor + QStringLiteral(" END)");
  };
  // Three reads of the day's lines of the box: the sales VAT book, the collections, and the
  // journal lines with their accounts (each total one sum of its own lines).
  const struct {
    QString sql;
    std::vector<vb::Currency*> totales;
  } lecturas[] = {
      {QStringLiteral("SELECT ") + suma(QStringLiteral("1 = 1"), firmado) + QStringLiteral(" FROM LibroIvaVentas A WITH(NOLOCK)") +
           diaCaja,
       {&t.TotalVenta}},
      {QStringLiteral("SELECT ") + suma(QStringLiteral("A.tc IN ('CB', 'CBCT')"), firmado) + QStringLiteral(", ") +
           suma(QStringLiteral("A.tc = 'CBFP'"), firmado) + QStringLiteral(" FROM v_cobranzasporusuario A WITH(NOLOCK)") + diaCaja,
       {&t.TotalCob, &t.TotalCobP}},
      {QStringLiteral("SELECT ") + suma(QStringLiteral("A.tc IN ('FP', 'NCFP') AND A.secuencia = 1"), firmado) + QStringLiteral(", ") +
           suma(QStringLiteral("A.CUENTA = ") + Texto(efectivo) +
                    QStringLiteral(" AND A.[DEBE-HABER] = 'D' AND A.tc NOT IN ('CB', 'CBCT', 'CBFP', 'TK', 'TKFC', 'FC') AND ") +
                    noTransferencia,
                QStringLiteral("A.IMPORTE")) +
           QStringLiteral(", ") + suma(QStringLiteral("A.cuenta = ") + Texto(egreso), firmado) + QStringLiteral(", ") +
           suma(QStringLiteral("A.CUENTA = ") + Texto(efectivo) + QStringLiteral(" AND A.IMPORTE > 0 AND ") + noTransferencia, firmado) +
           QStringLiteral(", ") + suma(medioPago + QStringLiteral(" AND C.MedioDePago = 'TJ'"), firmado) + QStringLiteral(", ") +
           suma(medioPago + QStringLiteral(" AND A.CUENTA <> ") + Texto(efectivo) + QStringLiteral(" AND C.MedioDePago <> 'TJ'"), firmado) +
           QStringLiteral(" FROM MV_ASIENTOS A WITH(NOLOCK) LEFT JOIN MA_CUENTAS C WITH(NOLOCK) ON A.CUENTA = C.CODIGO") + diaCaja,
       {&t.TotalProforma, &t.TotalOtrosIngresos, &t.TotalGastos, &t.TotalEfectivo, &t.TotalTarjetas, &t.TotalOtros}},
  };
  for (const auto& l : lecturas) {
    if (!Sumas(l.sql, l.totales)) {
      t.completos = false;
      return t;
    }
  }
  t.TotalEfectivoInformado = ObtieneEfectivoInformado(IdCaja, FechaOperativa);
  t.CambioInicial = ObtieneCambioInicial(IdCaja, FechaOperativa);
  t.CambioFinal = t.TotalEfectivoInformado;
  t.DifCaja = t.TotalEfectivoInformado - (t.CambioInicial + (t.TotalEfectivo - t.TotalGastos));
  return t;
}

QString SentenciaTotales(long IdCierre, const TotalesCaja& t) {
  const std::pair<const char*, const vb::Currency*> columnas[] = {
      {"TotalVenta", &t.TotalVenta},
      {"TotalProforma", &t.TotalProforma},
      {"TotalCob", &t.TotalCob},
      {"TotalCobP", &t.TotalCobP},
      {"TotalOtrosIngresos", &t.TotalOtrosIngresos},
      {"TotalGastos", &t.TotalGastos},
      {"TotalTarjetas", &t.TotalTarjetas},
      {"TotalEfectivo", &t.TotalEfectivo},
      {"TotalEfectivoInformado", &t.TotalEfectivoInformado},
      {"TotalOtros", &t.TotalOtros},
      {"CambioInicial", &t.CambioInicial},
      {"CambioFinal", &t.CambioFinal},
      {"DifCaja", &t.DifCaja},
  };
  QStringList sets;
  for (const auto& [columna, valor] : columnas) sets << QString::fromLatin1(columna) + QStringLiteral(" = ") + Numero(*valor);
  return QStringLiteral("UPDATE V_MV_CIERRECAJA SET ") + sets.join(QStringLiteral(", ")) +
         QStringLiteral(" WHERE IDCIERRE = ") + QString::number(IdCierre);
}

bool ActualizaTotalesCierre(const QString& IdCaja, const QString& FechaOperativa) {
  const long id = ObtieneIdCierre(IdCaja, FechaOperativa);
  if (id == 0) return false;
  const TotalesCaja t = CalculaTotalesCaja(IdCaja, FechaOperativa);
  if (!t.completos) return false;
  const ErrorBase error = Ejecuta(SentenciaTotales(id, t));
  if (error.hay) Muestra(error.descripcion);
  return !error.hay;
}

bool CierraCaja(const QString& IdCaja, const QString& FechaOperativa, long& IdCierre) {
  return CierraEnTransaccion(IdCaja, FechaOperativa, false, false, IdCierre);
}

bool EsCierreCiego() {
  const auto v = PrimerValor(QStringLiteral("SELECT cierreciego FROM TA_USUARIOS WITH(NOLOCK) WHERE NOMBRE = ") +
                             Texto(ModGlobal::Estado().UsuarioActual));
  return v && ModGlobal::ValorBooleano(util::TextoCampo(*v), false);
}

namespace {

// One print row of the close: TIPO, SECCION and COLUMNA2 to COLUMNA7 (empty: not set).
QString FilaImpresion(const QString& clave, const QString& tipo, const vb::Variant& seccion,
                      const std::array<vb::Variant, 6>& columnas) {
  QString sql = QStringLiteral("INSERT INTO AUX_MV_CPTE (TIPO, SECCION, USUARIO, IDCOMPROBANTE, IDCOMPLEMENTO, TC, COLUMNA2, "
                               "COLUMNA3, COLUMNA4, COLUMNA5, COLUMNA6, COLUMNA7) VALUES (") +
                Texto(tipo) + QStringLiteral(", ") + (seccion.IsEmpty() ? QStringLiteral("NULL") : Texto(util::TextoCampo(seccion))) +
                QStringLiteral(", ") + Texto(clave) + QStringLiteral(", 'CZ', 0, 'CZ'");
  for (const vb::Variant& c : columnas) sql += QStringLiteral(", ") + (c.IsEmpty() ? QStringLiteral("NULL") : Texto(util::TextoCampo(c)));
  return sql + QStringLiteral(")");
}

}  // namespace

bool CierreZ(bool EsCierreZ, QString& IdCaja, const QString& FechaOperativa, bool PorPantalla) {
  auto& e = ModGlobal::Estado();
  const bool ciego = EsCierreCiego();
  IdCaja = e.CajaActual;
  QString fecha = FechaOperativa;
  if (vb::Trim(fecha).isEmpty()) fecha = ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy"));
  long idCierre = 0;
  if (ciego || EsCierreZ) {
    // The box's row (made when missing) closed with its totals, and under blind close the day
    // too: all or nothing, committed before the summary is printed. The Z close ends the box's
    // day for every cashier (its date can no longer be invoiced at the box); the day row shared
    // by all boxes is closed only by a cashier under blind close.
    if (!CierraEnTransaccion(IdCaja, fecha, true, ciego, idCierre)) return false;
  } else if (!VerificaApertura(IdCaja, fecha, idCierre)) {
    return false;
  }
  // Once the box's row is closed the close is done, whatever happens to its summary: a summary
  // that cannot be made or printed is told as such, and the close is not reported as failed.
  const bool cerrado = ciego || EsCierreZ;
  const auto sinResumen = [&]() {
    if (!cerrado) return false;
    ui::Operador::Actual().MsgBox(
        QStringLiteral("El cierre de la caja quedo grabado, pero su resumen no se pudo imprimir. Revise el aviso anterior."),
        ui::vbExclamation, QStringLiteral("ATENCION"));
    return true;
  };
  const QString clave = vb::Trim(e.ClavePCUsuario);
  const QString caja = Texto(CodigoCaja(IdCaja));
  const QString dia = Texto(fecha);
  // The print rows of the workstation are rewritten in a transaction of their own.
  QStringList filas{QStringLiteral("BEGIN TRANSACTION"),
                    QStringLiteral("DELETE FROM AUX_MV_CPTE WHERE USUARIO = ") + Texto(clave)};
  const auto seccion = [&](const QStringList& s) { filas << s; };
  QStringList mp, xn, xo, vt;
  if (ciego) {
    mp << FilaImpresion(clave, QStringLiteral("MP"), vb::Variant(),
                        {vb::Variant(QStringLiteral("No autorizado")), vb::Variant(QStringLiteral("0")), vb::Variant(),
                         vb::Variant(QStringLiteral("0")), vb::Variant(), vb::Variant()});
  } else {
    ado::Recordset rs;
    if (Lee(QStringLiteral("SELECT CUENTA, IDCAJAS, DESCRIPCION, MONEDA, COTIZACION, SUM(SALDO) AS SALDO, COUNT(*) AS LINEAS "
                           "FROM VT_CONSOLIDADO_CAJA WHERE fecha = ") +
                dia + QStringLiteral(" AND IDCAJAS = ") + caja +
                QStringLiteral(" GROUP BY CUENTA, IDCAJAS, DESCRIPCION, MONEDA, COTIZACION ORDER BY Cuenta"),
            rs)) {
      for (; !rs.Eof(); rs.MoveNext())
        mp << FilaImpresion(clave, QStringLiteral("MP"), vb::Variant(),
                            {rs.Fields(QStringLiteral("DESCRIPCION")).Value(), rs.Fields(QStringLiteral("SALDO")).Value(),
                             vb::Variant(), rs.Fields(QStringLiteral("LINEAS")).Value(), vb::Variant(), vb::Variant()});
      Db().CierraRecordset(rs);
    }
  }
  {
    ado::Recordset rs;
    if (Lee(QStringLiteral("SELECT CuentaMoneda, Denominacion, Cantidad, Valor FROM V_MV_CierreCaja00 WHERE idcierre = ") +
                QString::number(idCierre) + QStringLiteral(" ORDER BY cuentamoneda, id"),
            rs)) {
      for (; !rs.Eof(); rs.MoveNext())
        xn << FilaImpresion(clave, QStringLiteral("XN"), vb::Variant(vb::Trim(util::TextoCampo(rs.Fields(0).Value()))),
                            {rs.Fields(1).Value(), vb::Variant(), vb::Variant(), vb::Variant(), rs.Fields(2).Value(),
                             rs.Fields(3).Value()});
      Db().CierraRecordset(rs);
    }
  }
  {
    ado::Recordset rs;
    if (Lee(QStringLiteral("SELECT * FROM V_Mv_CierreCaja WHERE idcierre = ") + QString::number(idCierre), rs)) {
      if (!rs.Eof()) {
        const std::pair<const char*, const char*> resumen[] = {
            {"EFECTIVO INFORMADO", "TotalEfectivoInformado"}, {"EFECTIVO INICIAL", "CambioInicial"},
            {"EFECTIVO COBRADO", "TotalEfectivo"},           {"OTROS INGRESOS", "TotalOtrosIngresos"},
            {"EGRESOS", "TotalGastos"},                      {"SALDO FINAL", "DifCaja"}};
        for (const auto& [etiqueta, columna] : resumen)
          xo << FilaImpresion(clave, QStringLiteral("XO"), vb::Variant(QStringLiteral("RESUMEN FINAL")),
                              {vb::Variant(QString::fromLatin1(etiqueta)), vb::Variant(), vb::Variant(), vb::Variant(),
                               rs.Fields(QString::fromLatin1(columna)).Value(), vb::Variant()});
      }
      Db().CierraRecordset(rs);
    }
  }
  {
    const QString iva = QStringLiteral("ISNULL(LIVA_IMPIVA, 0) + ISNULL(LIVA_IMPIVA2, 0) + ISNULL(LIVA_IMPIVA3, 0) + "
                                       "ISNULL(LIVA_IMPIVA4, 0)");
    const QString filtro = QStringLiteral(" WHERE FECHA = ") + dia + QStringLiteral(" AND IDCAJAS = ") + caja;
    const QString sql =
        QStringLiteral("SELECT '01 ACUMULADO VENTAS' AS NOMBRE, SUM(LIVA_TOTAL) AS IMPORTE, SUM(") + iva +
        QStringLiteral(") AS IVA, COUNT(*) AS CANTIDAD FROM libroivaventas WITH(NOLOCK)") + filtro +
        QStringLiteral(" AND TC <> 'NC' UNION ALL SELECT '02 ACUM NOTA DE CREDITO', SUM(LIVA_TOTAL), SUM(") + iva +
        QStringLiteral("), COUNT(*) FROM libroivaventas WITH(NOLOCK)") + filtro +
        QStringLiteral(" AND TC = 'NC' UNION ALL SELECT '03 ACUM PROFORMAS', SUM(IMPORTE), SUM(") + iva +
        QStringLiteral("), COUNT(*) FROM MV_ASIENTOS WITH(NOLOCK)") + filtro +
        QStringLiteral(" AND TC = 'FP' AND SECUENCIA = 1 UNION ALL SELECT '04 ACUM NC PROFORMA', SUM(IMPORTE) * -1, SUM(") +
        iva + QStringLiteral(") * -1, COUNT(*) FROM MV_ASIENTOS WITH(NOLOCK)") + filtro +
        QStringLiteral(" AND TC = 'NCFP' AND SECUENCIA = 1 ORDER BY NOMBRE");
    ado::Recordset rs;
    if (Lee(sql, rs)) {
      for (; !rs.Eof(); rs.MoveNext())
        vt << FilaImpresion(clave, QStringLiteral("VT"), vb::Variant(),
                            {rs.Fields(0).Value(), rs.Fields(1).Value(), rs.Fields(2).Value(), rs.Fields(3).Value(),
                             vb::Variant(), vb::Variant()});
      Db().CierraRecordset(rs);
    }
  }
  seccion(mp);
  seccion(xn);
  seccion(xo);
  seccion(vt);
  const ErrorBase error = Ejecuta(filas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  if (error.hay) {
    Ejecuta(QStringLiteral("ROLLBACK TRANSACTION"));
    Muestra(error.descripcion);
    return sinResumen();
  }
  if (Ejecuta(QStringLiteral("COMMIT TRANSACTION")).hay) return sinResumen();
  // Without the sales totals (their query failed) nothing is printed.
  if (vt.isEmpty()) return sinResumen();
  const QString descripcion = vb::Trim(util::TextoCampo(
      Db().DatosTabla(QStringLiteral("V_TA_Cajas"), CodigoCaja(IdCaja), QStringLiteral("Descripcion"), QStringLiteral("IdCajas"),
                      vb::Variant(8), QString(), true, true)));
  QStringList formulas{QStringLiteral("FECHA = '") + fecha + QStringLiteral("'"),
                       QStringLiteral("CAJA = '") + IdCaja + QStringLiteral(" ") + descripcion + QStringLiteral("'"),
                       QStringLiteral("NOMBREEMPRESA= '") + vb::Trim(ModGlobal::Cfg(QStringLiteral("NOMBRE"))) + QStringLiteral("'"),
                       QStringLiteral("ENCABEZADO = 'CIERRE NRO: ") + QString::number(idCierre) + QStringLiteral("'")};
  ast::ImpresorAsientos& impresor = ast::EstadoAst::Actual().Impresor();
  try {
    impresor.SetDestino(PorPantalla ? ast::ImpresorAsientos::Destino::Pantalla : ast::ImpresorAsientos::Destino::Impresora);
    impresor.SetOpcionImpresion(false);
    impresor.ImprimirReporte(EsCierreZ ? QStringLiteral("CZ80MM") : QStringLiteral("CX80MM"), QStringList(),
                             QStringLiteral("{AUX_MV_CPTE.TC} = 'CZ' AND {AUX_MV_CPTE.USUARIO}='") + clave + QStringLiteral("'"),
                             e.ConexionDSN, formulas, QString(), QString(), QString());
    impresor.Finaliza(10);
  } catch (const std::exception& ex) {
    // A print that failed is told; an X close that stored nothing is reported as failed.
    ModGlobal::MensajeError(data::ErrorCapturado::De(ex).Lib(), ui::vbOKOnly, QStringLiteral("CierreZ"));
    return sinResumen();
  }
  return true;
}

}  // namespace CierreAperturaCaja
