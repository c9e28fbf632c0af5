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
#include "platform/vb/Conversion.h"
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
  return ado::native::IsDuplicateKey(e.nativo);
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

// Closes the row of the box and date with its totals (computed before: a total that could not be
// read leaves the row as it is) in one transaction; with `abre` the missing row is made in the
// same transaction, with `cierraDia` the day row is closed too; without `sella` the row only
// takes its totals and stays open (a change of shift). A number taken meanwhile by another
// workstation starts the transaction again with a new one.
bool CierraEnTransaccion(const QString& IdCaja, const QString& FechaOperativa, bool abre, bool cierraDia,
                         const TotalesCaja& totales, long& IdCierre, bool sella = true) {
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
    if (sella)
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

// ---- the day's journal lines of a box, read once ----------------------------------------------

// One journal line of the box's day with its account (none when the account is not in MA_CUENTAS).
struct LineaDia {
  QString tc, cuenta, debeHaber, origen, libro, descripcion, medio, moneda;
  bool conDebeHaber = false, conLibro = false, conCuenta = false, conMedio = false, conMoneda = false,
       conDescripcion = false;
  std::optional<vb::Currency> importe, livaTotal, cotizacion;
  std::optional<qint64> secuencia;
  // ISNULL(LIVA_IMPIVA, 0) + ... + ISNULL(LIVA_IMPIVA4, 0).
  vb::Currency iva;
};

// The lines of the box and date, ordered by account (and within it by the groups of the
// payment-means section). `leido` false: the read failed (the access layer has told it).
struct DiaCaja {
  bool leido = false;
  std::vector<LineaDia> lineas;
};

// Texts compare as the database compares them: without regard to letter case or blanks around.
using vb::IgualSinEspacios;
bool EsUno(const QString& tc, std::initializer_list<const char*> tipos) {
  for (const char* t : tipos)
    if (IgualSinEspacios(tc, t)) return true;
  return false;
}

std::optional<vb::Currency> Importe(const vb::Variant& v) {
  if (v.IsNull() || v.IsEmpty()) return std::nullopt;
  return util::TextoAImporte(v);
}

DiaCaja LeeDia(const QString& IdCaja, const QString& FechaOperativa) {
  DiaCaja dia;
  ado::Recordset rs;
  if (!Lee(QStringLiteral("SELECT A.TC, A.CUENTA, A.[DEBE-HABER], A.IMPORTE, A.SECUENCIA, A.CPTE_ORIGEN, A.LIVA_TIPO, "
                          "A.LIVA_TOTAL, A.LIVA_IMPIVA, A.LIVA_IMPIVA2, A.LIVA_IMPIVA3, A.LIVA_IMPIVA4, A.MONEDA, A.COTIZACION, "
                          "C.CODIGO, C.DESCRIPCION, C.MEDIODEPAGO FROM MV_ASIENTOS A WITH(NOLOCK) LEFT JOIN MA_CUENTAS C "
                          "WITH(NOLOCK) ON C.CODIGO = A.CUENTA WHERE A.FECHA = ") +
               Texto(FechaOperativa) + QStringLiteral(" AND A.IDCAJAS = ") + Texto(CodigoCaja(IdCaja)) +
               QStringLiteral(" ORDER BY A.CUENTA, C.DESCRIPCION, A.MONEDA, A.COTIZACION"),
           rs))
    return dia;
  ado::Fields& f = rs.Fields();
  const auto texto = [&](int i, bool* hay) {
    const vb::Variant v = f.Item(i).Value();
    if (hay) *hay = !v.IsNull() && !v.IsEmpty();
    return util::TextoCampo(v);
  };
  for (; !rs.Eof(); rs.MoveNext()) {
    LineaDia l;
    l.tc = texto(0, nullptr);
    l.cuenta = texto(1, nullptr);
    l.debeHaber = texto(2, &l.conDebeHaber);
    l.importe = Importe(f.Item(3).Value());
    const vb::Variant secuencia = f.Item(4).Value();
    if (!secuencia.IsNull() && !secuencia.IsEmpty()) l.secuencia = static_cast<qint64>(util::TextoANumero(secuencia));
    bool conOrigen = false;
    l.origen = texto(5, &conOrigen);
    l.libro = texto(6, &l.conLibro);
    l.livaTotal = Importe(f.Item(7).Value());
    for (int i = 8; i <= 11; ++i) l.iva = l.iva + Importe(f.Item(i).Value()).value_or(vb::Currency());
    l.moneda = texto(12, &l.conMoneda);
    l.cotizacion = Importe(f.Item(13).Value());
    texto(14, &l.conCuenta);
    l.descripcion = texto(15, &l.conDescripcion);
    l.medio = texto(16, &l.conMedio);
    dia.lineas.push_back(std::move(l));
  }
  Db().CierraRecordset(rs);
  dia.leido = true;
  return dia;
}

// The signed amount of a line: its amount for a debit ("D"), else minus it; none without amount.
std::optional<vb::Currency> Firmado(const LineaDia& l) {
  if (!l.importe) return std::nullopt;
  return l.conDebeHaber && IgualSinEspacios(l.debeHaber, "D") ? *l.importe : -*l.importe;
}
bool EsTransferencia(const LineaDia& l) { return l.origen.startsWith(QLatin1String("TRANSF:"), Qt::CaseInsensitive); }
bool DelLibroVentas(const LineaDia& l) { return l.conLibro && IgualSinEspacios(l.libro, "Ventas"); }
// A line of a payment means (its account's MedioDePago neither null nor empty).
bool DeMedioDePago(const LineaDia& l) { return l.conCuenta && l.conMedio && !QStringView(l.medio).trimmed().isEmpty(); }
bool Positivo(const LineaDia& l) { return l.importe && *l.importe > vb::Currency(); }

// A sum as SQL's SUM gives it: Null when no line gave a value.
struct Acumulado {
  vb::Currency suma;
  bool hay = false;
  long lineas = 0;
  void Suma(const std::optional<vb::Currency>& v) {
    if (!v) return;
    suma = suma + *v;
    hay = true;
  }
  vb::Variant Valor() const { return hay ? vb::Variant(suma) : vb::Variant::Null(); }
};

TotalesCaja TotalesDelDia(const DiaCaja& dia, const QString& IdCaja, const QString& FechaOperativa) {
  TotalesCaja t;
  if (!dia.leido) {
    t.completos = false;
    return t;
  }
  const QString egreso = ModGlobal::Cfg(QStringLiteral("GOUR_CUENTAEGRESO"));
  const QString contado = ModGlobal::Cfg(QStringLiteral("MedioDePagoContado"));
  const QString efectivo = vb::Trim(util::TextoCampo(
      Db().DatosTabla(QStringLiteral("MA_CUENTAS"), contado, QStringLiteral("Codigo"), QStringLiteral("CodigoOpcional"),
                      vb::Variant(8), QString(), true, false)));
  const auto suma = [](vb::Currency& total, const std::optional<vb::Currency>& v) {
    if (v) total = total + *v;
  };
  for (const LineaDia& l : dia.lineas) {
    const std::optional<vb::Currency> firmado = Firmado(l);
    const bool debe = l.conDebeHaber && IgualSinEspacios(l.debeHaber, "D");
    const bool caja = IgualSinEspacios(l.cuenta, efectivo);
    if (DelLibroVentas(l)) suma(t.TotalVenta, firmado);
    if (EsUno(l.tc, {"FP", "NCFP"}) && l.secuencia == 1) suma(t.TotalProforma, firmado);
    // The collections: what the receipts took on each payment means, net of the change given
    // back and of the refunds (a credit note's receipt pays out on the credit side).
    if (DeMedioDePago(l) && EsUno(l.tc, {"CB", "CBCT"})) suma(t.TotalCob, firmado);
    if (DeMedioDePago(l) && EsUno(l.tc, {"CBFP"})) suma(t.TotalCobP, firmado);
    if (caja && debe && !EsUno(l.tc, {"CB", "CBCT", "CBFP", "TK", "TKFC", "FC"}) && !EsTransferencia(l))
      suma(t.TotalOtrosIngresos, l.importe);
    if (IgualSinEspacios(l.cuenta, egreso)) suma(t.TotalGastos, firmado);
    if (caja && Positivo(l) && !EsTransferencia(l)) suma(t.TotalEfectivo, firmado);
    if (DeMedioDePago(l) && Positivo(l) && !EsTransferencia(l)) {
      if (IgualSinEspacios(l.medio, "TJ"))
        suma(t.TotalTarjetas, firmado);
      else if (!caja)
        suma(t.TotalOtros, firmado);
    }
  }
  t.TotalEfectivoInformado = ObtieneEfectivoInformado(IdCaja, FechaOperativa);
  t.CambioInicial = ObtieneCambioInicial(IdCaja, FechaOperativa);
  t.CambioFinal = t.TotalEfectivoInformado;
  // The cash expected in the drawer: the opening change and the cash account's balance of the
  // day, which already holds every withdrawal and income of the box once.
  t.DifCaja = t.TotalEfectivoInformado - (t.CambioInicial + t.TotalEfectivo);
  return t;
}

// The payment-means section: the lines of payment means grouped by account, description,
// currency and rate, in the accounts' order, with the balance and the number of lines of each.
struct GrupoMedio {
  const LineaDia* primera;
  Acumulado saldo;
};
std::vector<GrupoMedio> MediosDePago(const DiaCaja& dia) {
  std::vector<GrupoMedio> grupos;
  const auto mismoGrupo = [](const LineaDia& a, const LineaDia& b) {
    return IgualSinEspacios(a.cuenta, b.cuenta) && a.conDescripcion == b.conDescripcion && IgualSinEspacios(a.descripcion, b.descripcion) &&
           a.conMoneda == b.conMoneda && IgualSinEspacios(a.moneda, b.moneda) && a.cotizacion == b.cotizacion;
  };
  for (const LineaDia& l : dia.lineas) {
    if (!DeMedioDePago(l)) continue;
    if (grupos.empty() || !mismoGrupo(*grupos.back().primera, l)) grupos.push_back({&l, {}});
    grupos.back().saldo.Suma(Firmado(l));
    ++grupos.back().saldo.lineas;
  }
  return grupos;
}

// A group's balance is in pesos; a group of another currency says which, how much of it the
// balance is at its rate and the rate ("DOLARES 0,25 COTIZ. 1030"), beside the balance. Empty
// (not set) for the local currency.
vb::Variant MonedaDelGrupo(const GrupoMedio& g) {
  const LineaDia& l = *g.primera;
  const QString moneda = vb::Trim(l.moneda);
  if (!l.conMoneda || moneda.isEmpty() || moneda == QLatin1String("1")) return vb::Variant();
  const QString nombre = NombreMoneda(moneda);
  if (!l.cotizacion || *l.cotizacion <= vb::Currency()) return vb::Variant(nombre);
  const vb::Currency enMoneda = g.saldo.suma / *l.cotizacion;
  return vb::Variant(nombre + QStringLiteral(" ") + vb::CStr(vb::Variant(enMoneda)) + QStringLiteral(" COTIZ. ") +
                     vb::CStr(vb::Variant(*l.cotizacion)));
}

// The sales-totals section, ordered by name: sales and credit notes of the sales VAT book,
// proformas and their credit notes (the latter's amounts negated).
struct TotalVentas {
  const char* nombre;
  Acumulado importe, iva;
};
std::array<TotalVentas, 4> TotalesDeVentas(const DiaCaja& dia) {
  std::array<TotalVentas, 4> v{{{"01 ACUMULADO VENTAS", {}, {}},
                                {"02 ACUM NOTA DE CREDITO", {}, {}},
                                {"03 ACUM PROFORMAS", {}, {}},
                                {"04 ACUM NC PROFORMA", {}, {}}}};
  for (const LineaDia& l : dia.lineas) {
    const auto cuenta = [&](TotalVentas& d, const std::optional<vb::Currency>& importe) {
      d.importe.Suma(importe);
      d.iva.Suma(l.iva);
      ++d.importe.lineas;
    };
    if (DelLibroVentas(l)) cuenta(v[IgualSinEspacios(l.tc, "NC") ? 1 : 0], l.livaTotal);
    if (l.secuencia == 1 && IgualSinEspacios(l.tc, "FP")) cuenta(v[2], l.importe);
    if (l.secuencia == 1 && IgualSinEspacios(l.tc, "NCFP")) cuenta(v[3], l.importe);
  }
  v[3].importe.suma = -v[3].importe.suma;
  v[3].iva.suma = -v[3].iva.suma;
  return v;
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

QString NombreMoneda(const QString& Moneda) {
  const QString moneda = vb::Trim(Moneda);
  const QString nombre = vb::Trim(util::TextoCampo(Db().DatosTabla(QStringLiteral("TA_MONEDAS"), moneda, QStringLiteral("DESCRIPCION"),
                                                                   QStringLiteral("CODIGO"), vb::Variant(8), QString(), true, true)));
  return nombre.isEmpty() ? QStringLiteral("MONEDA ") + moneda : nombre;
}

QString AvisoCajaCerrada(const QString& IdCaja, const QString& FechaOperativa) {
  if (EstadoCaja(IdCaja, FechaOperativa) != kCerrado) return QString();
  return QStringLiteral("La caja ") + vb::Trim(IdCaja) + QStringLiteral(" se encuentra cerrada para la fecha ") + FechaOperativa;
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
  return TotalesDelDia(LeeDia(IdCaja, FechaOperativa), IdCaja, FechaOperativa);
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
  return CierraEnTransaccion(IdCaja, FechaOperativa, false, false, CalculaTotalesCaja(IdCaja, FechaOperativa), IdCierre);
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
  // The box's lines of the day, read once: the totals of its closing, the payment means and the
  // sales totals of the summary all come from them.
  const DiaCaja delDia = LeeDia(IdCaja, fecha);
  long idCierre = 0;
  if (EsCierreZ) {
    // The box's row (made when missing) closed with its totals, and under blind close the day
    // too: all or nothing, committed before the summary is printed. The Z close ends the box's
    // day for every cashier (its date can no longer be invoiced at the box); the day row shared
    // by all boxes is closed only by a cashier under blind close.
    if (!CierraEnTransaccion(IdCaja, fecha, true, ciego, TotalesDelDia(delDia, IdCaja, fecha), idCierre)) return false;
  } else if (ciego) {
    // A change of shift under blind close: the row (made when missing) takes the totals of the
    // day so far, which its summary shows, and stays open; the day goes on at the box and at
    // every other box of the shop.
    if (!CierraEnTransaccion(IdCaja, fecha, true, false, TotalesDelDia(delDia, IdCaja, fecha), idCierre, false)) return false;
  } else if (!VerificaApertura(IdCaja, fecha, idCierre)) {
    return false;
  }
  // Once the box's row is stored the close is done, whatever happens to its summary: a summary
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
    for (const GrupoMedio& g : MediosDePago(delDia))
      mp << FilaImpresion(clave, QStringLiteral("MP"), vb::Variant(),
                          {g.primera->conDescripcion ? vb::Variant(g.primera->descripcion) : vb::Variant::Null(),
                           g.saldo.Valor(), MonedaDelGrupo(g), vb::Variant(g.saldo.lineas), vb::Variant(), vb::Variant()});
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
  if (delDia.leido) {
    for (const TotalVentas& v : TotalesDeVentas(delDia))
      vt << FilaImpresion(clave, QStringLiteral("VT"), vb::Variant(),
                          {vb::Variant(QString::fromLatin1(v.nombre)), v.importe.Valor(), v.iva.Valor(),
                           vb::Variant(v.importe.lineas), vb::Variant(), vb::Variant()});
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
