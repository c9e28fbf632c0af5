/*
 * Builds, without running it, the SQL text that converts the stored amounts of one journal entry
 * to another currency value. The pieces are the SET part with the main amount, one piece per
 * further amount column, and the WHERE part that picks the entry; they are joined at the end into
 * the caller's string. The statement multiplies what the columns hold, so running it twice applies
 * the rate twice.
 */
#include "voucher/engine/MonedaAsiento.h"

#include <QStringList>

#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/Acceso.h"

namespace ModMediosDePago {

void ActualizaMonedaAsiento(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                            std::int16_t Mes, std::int32_t NumeroAsiento, const QString& TipoReg, const QString& Periodo,
                            const QString& Moneda, vb::Currency Cotizacion, QString& SentenciaSQL) {
  // Val reads the leading number and gives 0 for an empty or non-numeric text, so those codes
  // leave here just as "1" does.
  const double codigo = vb::Val(vb::Trim(Moneda));
  if (codigo < 2) return;
  const data::DB_Dll& db = voucher::Db();
  const QString r = db.SQLValue(vb::Variant(Cotizacion), QStringLiteral("@"));
  const auto texto = [&](const QString& v) { return db.SQLValue(vb::Variant(v)); };
  const QString moneda = util::AlineaDerecha(vb::Trim(Moneda), 4);

  QStringList piezas;
  piezas << QStringLiteral("update mv_asientos set importe = importe * ") + r + QStringLiteral(", Moneda = ") +
                texto(moneda) + QStringLiteral(", COTIZACION =  ") + r;
  // Each piece brings its own leading comma, so a column can be added or removed without touching
  // its neighbours. A new amount column of the table must be listed here, or it keeps its
  // unconverted value.
  for (const char* columna : {"CabImporte", "LIVA_ImpNetoGrav", "LIVA_ImpNetoNGrav", "LIVA_EXENTO", "LIVA_ImpIVA",
                              "LIVA_ImpIVARec", "LIVA_Ret_Perc", "LIVA_Ret_IBtos", "LIVA_Ret_Ganancias", "LIVA_TOTAL",
                              "LIVA_ImpIva2", "LIVA_ImpIva3", "LIVA_ImpIva4"}) {
    const QString c = QLatin1String(columna);
    piezas << QStringLiteral(",") + c + QStringLiteral(" = ") + c + QStringLiteral(" * ") + r;
  }
  // The period is a number: written as the number it reads as, so no text of it reaches the
  // statement otherwise.
  const QString periodo = QString::number(static_cast<qlonglong>(vb::Val(vb::Trim(Periodo))));
  // The lines must match on the entry's month, number, register type and period as well as on the
  // voucher's type, branch, number and letter. An empty period is compared as 0.
  piezas << QStringLiteral(" WHERE (MES_OPERATIVO = ") + QString::number(Mes) + QStringLiteral(" AND [NUMERO ASIENTO] = ") +
                QString::number(NumeroAsiento) + QStringLiteral(" AND TIPO_REG = ") + texto(TipoReg) +
                QStringLiteral(" AND PERIODO = ") + periodo + QStringLiteral(" AND (TC = ") + texto(TC) +
                QStringLiteral(" AND SUCURSAL = ") + texto(Sucursal) + QStringLiteral(" AND NUMERO = ") + texto(Numero) +
                QStringLiteral(" AND LETRA = ") + texto(Letra) + QStringLiteral("))");

  const QChar cr(13);
  QString sql;
  for (const QString& p : piezas) sql += cr + p;
  sql += cr;
  SentenciaSQL = sql;
}

}  // namespace ModMediosDePago
