// Exchange rates and the currency list.
#include "lookup/maestros/Cotizaciones.h"

#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

// The moment as an SQL literal, written as the date it reads as (day, month, year and, when it
// has one, the time), so that every engine compares it as a date. A text that is no date cannot
// be compared (type mismatch, 13).
QString LiteralMomento(data::DB_Dll& db, const QString& momento) {
  return db.SQLValue(vb::Variant(vb::CDate(vb::Variant(momento))));
}

// The rate column of a currency number (1-5); empty for any other.
QString ColumnaMoneda(int numero) {
  switch (numero) {
    case 1: return QStringLiteral("Moneda1");
    case 2: return QStringLiteral("Moneda2");
    case 3: return QStringLiteral("moneda3");
    case 4: return QStringLiteral("moneda4");
    case 5: return QStringLiteral("moneda5");
    default: return QString();
  }
}

}  // namespace

vb::Currency ObtieneCotizacion(QString& Moneda, QString& Momento) {
  Moneda = vb::Trim(Moneda);
  if (Moneda.isEmpty()) return vb::Currency(1);
  if (vb::Trim(Momento).isEmpty()) Momento = vb::Clock::Actual().Now().date().toString(QStringLiteral("dd/MM/yyyy"));
  data::DB_Dll& db = maestros::Principal();
  // The rate never reports a failure to the operator.
  const data::SinMensajesDb silencio(db);
  vb::Currency cotizacion;
  bool fila = false;
  data::IgnoraErrores([&] {
    // A rate that cannot be read leaves 0.
    const QString momento = LiteralMomento(db, Momento);
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT * FROM ta_Cotizacion WHERE fecha_hora = ") + momento, rs);
    if (maestros::HayFila(rs)) {
      fila = true;
      const int numero = Moneda == QLatin1String("2")   ? 2
                         : Moneda == QLatin1String("3") ? 3
                         : Moneda == QLatin1String("4") ? 4
                         : Moneda == QLatin1String("5") ? 5
                                                        : 0;
      cotizacion = numero == 0 ? vb::Currency(1) : util::TextoAImporte(util::ValorCampo(rs.Fields(ColumnaMoneda(numero))));
      db.CierraRecordset(rs);
      return;
    }
    db.CierraRecordset(rs);
    maestros::Abrir(db,
                    QStringLiteral("SELECT TOP 1 * FROM ta_Cotizacion WHERE fecha_hora < ") + momento +
                        QStringLiteral(" ORDER BY fecha_hora DESC"),
                    rs);
    if (maestros::HayFila(rs)) {
      fila = true;
      const double numero = util::TextoANumero(Moneda);
      const QString columna = numero == static_cast<int>(numero) ? ColumnaMoneda(static_cast<int>(numero)) : QString();
      if (!columna.isEmpty()) cotizacion = util::TextoAImporte(util::ValorCampo(rs.Fields(columna)));
    }
    db.CierraRecordset(rs);
    if (!fila) cotizacion = vb::Currency(1);
  });
  return cotizacion;
}

void CargaMonedas(maestros::ListaDesplegable& Lista) {
  const bool varias = Estado().UsaMultiplesMonedas;
  Lista.SetVisible(varias);
  Lista.Clear();
  if (varias) {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT * FROM TA_MONEDAS ORDER BY CODIGO"), rs);
    while (maestros::HayFila(rs)) {
      Lista.AddItem(vb::Trim(maestros::Campo(rs, QStringLiteral("Descripcion"))).toUpper());
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    if (Lista.ListCount() > 0) {
      Lista.SetListIndex(0);
      Lista.SetText(Lista.List(0));
    }
  }
  Lista.SetVisible(varias);
}

}  // namespace ModGlobal
