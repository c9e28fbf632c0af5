// ast: the accounting type of a voucher type, its register, the next entry number of a register
// and whether a voucher already has journal lines.
#include <QStringList>
#include <algorithm>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"
#include "voucher/engine/ast_Libros.h"

namespace ast {

using namespace interno;
using vb::Igual;

QString EquivalenciaTC(const QString& tc) {
  static const struct {
    const char* tipos[2];
    const char* clave;
  } kEquivalencias[] = {
      {{"FCC", nullptr}, "EQU_FCC"}, {{"FPC", nullptr}, "EQU_FPC"}, {{"FP", nullptr}, "EQU_FP"},
      {{"NCC", "LNCC"}, "EQU_NCC"},  {{"NDC", "LNDC"}, "EQU_NDC"},  {{"PG", nullptr}, "EQU_PG"},
      {{"FC", nullptr}, "EQU_FC"},   {{"NC", nullptr}, "EQU_NC"},   {{"ND", nullptr}, "EQU_ND"},
      {{"CB", nullptr}, "EQU_CB"},   {{"CBCT", nullptr}, "EQU_CBCT"}, {{"TK", nullptr}, "EQU_TK"},
      {{"TKFC", nullptr}, "EQU_TKFC"},
  };
  const QString tipo = vb::Trim(tc);
  for (const auto& e : kEquivalencias) {
    for (const char* t : e.tipos) {
      if (t && Igual(tipo, QString::fromLatin1(t))) return vb::Trim(Cfg(QString::fromLatin1(e.clave)));
    }
  }
  return tipo;
}

// Every voucher type's register and the register's own code (Null when it does not exist).
QString ConsultaRegistrosDeLosTipos() {
  return QStringLiteral(
      "SELECT S.TC AS TC, S.Subdiario AS SUBDIARIO, R.CODIGO AS REGISTRO FROM MA_SUBDIARIOSCOMPROBANTES S "
      "with(nolock) LEFT JOIN MA_SUBDIARIOS R with(nolock) ON R.CODIGO = S.Subdiario");
}

QString ObtieneTipoRegCont(const QString& tc) {
  QString resultado;
  data::CorrerPasos(
      {
          [&] {
            // The type's register and whether the register exists, read together. During a save
            // (the connection's read memo on) the registers of every type are read once, in one
            // statement, and each type asked for takes its own row from them.
            const QString tipo = util::CodigoSQL(vb::Trim(tc));
            const QString columnas = ConsultaRegistrosDeLosTipos();
            const bool todos = Db().gCnn.ReadMemo();
            const QList<Libro> filas =
                LeeLibros(todos ? columnas : columnas + QStringLiteral(" WHERE S.TC = ") + Lit(tipo));
            const Libro* fila = nullptr;
            for (const Libro& f : filas) {
              if (!todos || Igual(vb::RTrim(f[QStringLiteral("TC")]), vb::RTrim(tipo))) {
                fila = &f;
                break;
              }
            }
            const QString subdiario = fila ? (*fila)[QStringLiteral("SUBDIARIO")] : QString();
            const bool existe = fila && !(*fila)[QStringLiteral("REGISTRO")].isEmpty();
            // A type without a row, or whose row names no register or a register that does not
            // exist, has no register.
            resultado = vb::Trim(subdiario).isEmpty() || !existe ? QStringLiteral("    ") : subdiario;
            return true;
          },
      },
      Manejador(QStringLiteral("ObtieneTipoRegCont$")));
  return resultado;
}

namespace {

// The condition on register type and period shared by the entry-number reads.
QString CondicionRegistro(const QString& tipoReg, const QString& periodo) {
  if (tipoReg.isEmpty()) {
    return QStringLiteral(" AND (TIPO_REG = ") + Lit(QString(QChar(0xFF)) + QStringLiteral("RS")) +
           QStringLiteral(" OR TIPO_REG = '') AND PERIODO = ") + periodo;
  }
  return QStringLiteral(" AND TIPO_REG = ") + Lit(tipoReg) + QStringLiteral(" AND PERIODO = ") + periodo;
}

}  // namespace

std::int32_t ValidaTCRegistraciones(const MesOperativo& mes, const PeriodoContable& periodo, const TipoRegistro& tipoReg) {
  std::int32_t n = 0;
  QString condicion;
  QString textoMes;
  data::CorrerPasos(
      {
          [&] {
            textoMes = QString::number(static_cast<qint64>(vb::Val(vb::CStr(mes.valor))));
            const double p = periodo.valor.IsNull() ? 0 : vb::Val(vb::CStr(periodo.valor));
            condicion = CondicionRegistro(vb::Trim(tipoReg.codigo), QString::number(static_cast<qint64>(p)));
            return true;
          },
          [&] {
            // The highest entry of the journal, and of the cost-centre journal with whether the
            // number after the journal's highest is taken there, read in one statement.
            const QString textoPeriodo = QString::number(
                static_cast<qint64>(periodo.valor.IsNull() ? 0 : vb::Val(vb::CStr(periodo.valor))));
            const auto fila = [&](const QString& cond, int orden) {
              const QString donde = QStringLiteral(" WITH(NOLOCK) WHERE MES_OPERATIVO = ") + textoMes + cond;
              const QString maximo = QStringLiteral("(SELECT MAX([NUMERO ASIENTO]) FROM @ADMIN_MV_ASIENTOS") + donde +
                                     QStringLiteral(")");
              return QStringLiteral("SELECT ") + QString::number(orden) + QStringLiteral(" AS ORDEN, ") + maximo +
                     QStringLiteral(" AS NRO_ASIENTO, (SELECT COUNT(*) FROM @ADMIN_MV_ASIENTOSCCOSTO") + donde +
                     QStringLiteral(" AND [NUMERO ASIENTO] = COALESCE(") + maximo +
                     QStringLiteral(", 0) + 1) AS OCUPADO, (SELECT MAX([NUMERO ASIENTO]) FROM @ADMIN_MV_ASIENTOSCCOSTO") +
                     donde + QStringLiteral(") AS NRO_CCOSTO");
            };
            // During a save (the connection's read memo on) the numbers of every register the
            // voucher types name are read together, one row per register in a fixed order, so
            // that the save's entries of other registers find them in the memo.
            const QString codigo = vb::Trim(tipoReg.codigo);
            QStringList registros;
            if (Db().gCnn.ReadMemo() && !codigo.isEmpty()) {
              for (const Libro& l : LeeLibros(ConsultaRegistrosDeLosTipos())) {
                const QString r = vb::Trim(l[QStringLiteral("REGISTRO")]);
                if (r.isEmpty()) continue;
                bool ya = false;
                for (const QString& otro : registros) ya = ya || Igual(otro, r);
                if (!ya) registros << r;
              }
              std::sort(registros.begin(), registros.end(),
                        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
            }
            int posicion = -1;
            for (int i = 0; i < registros.size() && posicion < 0; ++i) {
              if (Igual(registros[i], codigo)) posicion = i;
            }
            QString sql;
            if (posicion < 0) {
              sql = fila(condicion, 0);
              posicion = 0;
            } else {
              QStringList partes;
              for (int i = 0; i < registros.size(); ++i) partes << fila(CondicionRegistro(registros[i], textoPeriodo), i);
              sql = partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY ORDEN");
            }
            ado::Recordset rs;
            n = 1;
            if (Abre(sql, rs)) {
              while (!rs.Eof() && util::TextoANumero(Campo(rs, QStringLiteral("ORDEN"))) != posicion) rs.MoveNext();
              if (!rs.Eof()) {
                const QString ultimo = Campo(rs, QStringLiteral("NRO_ASIENTO"));
                if (!ultimo.isEmpty()) n = static_cast<std::int32_t>(util::TextoANumero(ultimo)) + 1;
                // The number is taken by a cost-centre entry: the highest of those plus one.
                const QString ultimoCentros = Campo(rs, QStringLiteral("NRO_CCOSTO"));
                if (util::TextoANumero(Campo(rs, QStringLiteral("OCUPADO"))) > 0 && !ultimoCentros.isEmpty()) {
                  n = static_cast<std::int32_t>(util::TextoANumero(ultimoCentros)) + 1;
                }
              }
            }
            Db().CierraRecordset(rs);
            return true;
          },
      },
      [&](const data::ErrorCapturado& e, int paso) {
        const data::Tras tras = Manejador(QStringLiteral("ValidaTCRegistraciones"))(e, paso);
        if (tras == data::Tras::Salir) n = 0;
        return tras;
      });
  return n;
}

namespace {

QString CondicionAsiento(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra) {
  return QStringLiteral(" WHERE TC = ") + Lit(util::CodigoSQL(tc)) + QStringLiteral(" AND SUCURSAL = ") + Lit(sucursal) +
         QStringLiteral(" AND NUMERO = ") + Lit(numero) + QStringLiteral(" AND LETRA = ") + Lit(letra);
}

}  // namespace

QString ConsultaAsientoComprobante(const QString& tc, const QString& sucursal, const QString& numero,
                                   const QString& letra, const QString& cuenta, bool conNolock) {
  QString sql = QStringLiteral("SELECT * FROM MV_ASIENTOS") + (conNolock ? QStringLiteral(" with(nolock)") : QString()) +
                CondicionAsiento(tc, sucursal, numero, letra);
  if (!cuenta.isEmpty()) sql += QStringLiteral(" AND CUENTA = ") + Lit(cuenta);
  return sql;
}

bool NumeroAsientoComprobante(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                              QString& nroAsientoTexto, const QString& cuenta, bool conNolock) {
  if (Igual(tc, QStringLiteral("OC"))) return false;
  const QString sql = ConsultaAsientoComprobante(tc, sucursal, numero, letra, cuenta, conNolock);
  ado::Recordset rs;
  const bool hay = Abre(sql, rs);
  if (hay) {
    nroAsientoTexto = Ceros(static_cast<qint64>(util::TextoANumero(Campo(rs, QStringLiteral("Mes_Operativo")))), 2) +
                      QStringLiteral(" - ") +
                      Ceros(static_cast<qint64>(util::TextoANumero(Campo(rs, QStringLiteral("NUMERO ASIENTO")))), 6);
  }
  Db().CierraRecordset(rs);
  return hay;
}

QString DondeRepartoDelAsiento(const QString& condicion) {
  return QStringLiteral("EXISTS (SELECT 1 FROM MV_ASIENTOS A WHERE ") + condicion +
         QStringLiteral(" AND A.PERIODO = MV_ASIENTOSCCOSTO.PERIODO AND A.MES_OPERATIVO = MV_ASIENTOSCCOSTO.MES_OPERATIVO AND "
                        "A.TIPO_REG = MV_ASIENTOSCCOSTO.TIPO_REG AND A.[NUMERO ASIENTO] = MV_ASIENTOSCCOSTO.[NUMERO ASIENTO] AND "
                        "A.CUENTA = MV_ASIENTOSCCOSTO.CUENTA)");
}

QString RepartoDelAsiento(const QString& condicion) {
  return QStringLiteral("DELETE MV_ASIENTOSCCOSTO WHERE ") + DondeRepartoDelAsiento(condicion);
}

}  // namespace ast
