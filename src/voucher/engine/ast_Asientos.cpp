// ast: the accounting type of a voucher type, its register, the next entry number of a register
// and whether a voucher already has journal lines.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"

namespace ast {

using namespace interno;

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
      if (t && Iguales(tipo, QString::fromLatin1(t))) return vb::Trim(Cfg(QString::fromLatin1(e.clave)));
    }
  }
  return tipo;
}

QString ObtieneTipoRegCont(const QString& tc) {
  QString resultado;
  QString subdiario;
  data::CorrerPasos(
      {
          [&] {
            ado::Recordset rs;
            const bool hay = Abre(QStringLiteral("SELECT * FROM MA_SUBDIARIOSCOMPROBANTES  with(nolock)  WHERE TC = ") +
                                      Lit(util::CodigoSQL(vb::Trim(tc))),
                                  rs);
            subdiario = hay ? Campo(rs, QStringLiteral("Subdiario")) : QString();
            Db().CierraRecordset(rs);
            // A type without a row, or whose row names no register, has no register.
            if (vb::Trim(subdiario).isEmpty()) {
              resultado = QStringLiteral("    ");
              return false;
            }
            return true;
          },
          [&] {
            ado::Recordset rs;
            const bool hay =
                Abre(QStringLiteral("SELECT * FROM MA_SUBDIARIOS  with(nolock)  WHERE CODIGO = ") + Lit(subdiario), rs);
            Db().CierraRecordset(rs);
            resultado = hay ? subdiario : QStringLiteral("    ");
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
  bool enCentros = false;
  data::CorrerPasos(
      {
          [&] {
            textoMes = QString::number(static_cast<qint64>(vb::Val(vb::CStr(mes.valor))));
            const double p = periodo.valor.IsNull() ? 0 : vb::Val(vb::CStr(periodo.valor));
            condicion = CondicionRegistro(vb::Trim(tipoReg.codigo), QString::number(static_cast<qint64>(p)));
            return true;
          },
          [&] {
            ado::Recordset rs;
            n = 1;
            if (Abre(QStringLiteral("SELECT MAX([NUMERO ASIENTO]) AS [NRO_ASIENTO] FROM @ADMIN_MV_ASIENTOS WITH(NOLOCK) WHERE MES_OPERATIVO = ") +
                         textoMes + condicion,
                     rs)) {
              const QString maximo = Campo(rs, QStringLiteral("NRO_ASIENTO"));
              if (!maximo.isEmpty()) n = static_cast<std::int32_t>(util::TextoANumero(maximo)) + 1;
            }
            Db().CierraRecordset(rs);
            return true;
          },
          [&] {
            ado::Recordset rs;
            enCentros = Abre(QStringLiteral("SELECT [NUMERO ASIENTO] AS [NRO_ASIENTO] FROM @ADMIN_MV_ASIENTOSCCOSTO WITH(NOLOCK) WHERE MES_OPERATIVO = ") +
                                 textoMes + condicion + QStringLiteral(" AND [NUMERO ASIENTO] = ") + QString::number(n),
                             rs) &&
                        !Campo(rs, QStringLiteral("NRO_ASIENTO")).isEmpty();
            Db().CierraRecordset(rs);
            return enCentros;
          },
          [&] {
            ado::Recordset rs;
            if (Abre(QStringLiteral("SELECT MAX([NUMERO ASIENTO]) AS [NRO_ASIENTO] FROM @ADMIN_MV_ASIENTOSCCOSTO WITH(NOLOCK) WHERE MES_OPERATIVO = ") +
                         textoMes + condicion,
                     rs)) {
              const QString maximo = Campo(rs, QStringLiteral("NRO_ASIENTO"));
              if (!maximo.isEmpty()) n = static_cast<std::int32_t>(util::TextoANumero(maximo)) + 1;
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

bool NumeroAsientoComprobante(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                              QString& nroAsientoTexto, const QString& cuenta, bool conNolock) {
  if (Iguales(tc, QStringLiteral("OC"))) return false;
  QString sql = QStringLiteral("SELECT * FROM MV_ASIENTOS") + (conNolock ? QStringLiteral(" with(nolock)") : QString()) +
                QStringLiteral(" WHERE TC = ") + Lit(util::CodigoSQL(tc)) + QStringLiteral(" AND SUCURSAL = ") + Lit(sucursal) +
                QStringLiteral(" AND NUMERO = ") + Lit(numero) + QStringLiteral(" AND LETRA = ") + Lit(letra);
  if (!cuenta.isEmpty()) sql += QStringLiteral(" AND CUENTA = ") + Lit(cuenta);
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

}  // namespace ast
