/*
 * Writes one-table SELECTs, runs them on the main connection, and searches lists held in memory.
 * The query text comes first, with numbers passed through NumeroSQL; BuscaRegistro then applies
 * the synonym rewrite and opens the result in a second step, on the caller's recordset or on a
 * private one. The two steps share local variables, so the rewrite must run before the opening.
 * The list searches use no connection.
 */
#include "common/sql/Registros.h"

#include <cmath>

#include "common/sql/EstadoComun.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Enums.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"

namespace ModGlobal {

QString NumeroSQL(double valor) {
  // NaN and infinity have no SQL number form, and their text would be read as a name.
  if (!std::isfinite(valor)) return QStringLiteral("0");
  // Ten fixed decimals are cut back to the shortest form: 2.5 goes through "2.5000000000" to
  // "2.5", and 100 through "100." to "100". Digits past the tenth decimal are rounded away.
  QString t = QString::number(valor, 'f', 10);
  if (t.contains(QLatin1Char('.'))) {
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  }
  // A tiny negative such as -1e-12 is written "-0.0000000000" and trimmed to "-0".
  if (t == QLatin1String("-0")) t = QStringLiteral("0");
  return t;
}

QString ConsultaBuscaRegistro(const QString& Tabla, const QString& Valor, const QString& Columna, int TipoDato,
                              const QString& Condicion) {
  if (!Condicion.isEmpty()) {
    const bool tieneWhere = Condicion.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive);
    return QStringLiteral("SELECT * FROM ") + Tabla + QStringLiteral(" with(nolock)  ") +
           (tieneWhere ? QStringLiteral(" ") : QStringLiteral(" WHERE ")) + Condicion;
  }
  const QString cabeza = QStringLiteral("SELECT * FROM ") + Tabla + QStringLiteral("  with(nolock)  WHERE ");
  switch (TipoDato) {
    case 8: {
      QString v = Valor;
      v.replace(QLatin1String("'"), QLatin1String("''"));
      return cabeza + QStringLiteral("LTRIM(RTRIM(") + Columna + QStringLiteral(")) ='") + v + QStringLiteral("'");
    }
    case 7:
      return cabeza + Columna + QStringLiteral(" = ") + Valor.trimmed() + QStringLiteral(" ");
    // Val stops where the number ends: "12abc" searches for 12, and a text with no leading number
    // searches for 0.
    case 3:
    case 4:
    case 5:
      return cabeza + Columna + QStringLiteral(" = ") + NumeroSQL(vb::Val(Valor));
    default:
      return cabeza + Columna + QStringLiteral(" = ") + Valor;
  }
}

bool BuscaRegistro(const QString& Tabla, const QString& Valor, const QString& Columna, ado::Recordset* Registro,
                   int TipoDato, const QString& Condicion, bool SoloLectura) {
  data::DB_Dll& db = EstadoComun::Actual().Servicios().DbDllPrincipal();
  bool hallado = false;
  QString sql;
  ado::Recordset propio;
  const std::vector<data::Paso> pasos = {
      [&] {
        sql = db.SS_TSinonimos(ConsultaBuscaRegistro(Tabla, Valor, Columna, TipoDato, Condicion));
        return true;
      },
      [&] {
        if (!Registro) {
          propio.Open(sql, db.gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly);
          // A freshly opened recordset stands at Bof when it has no rows. State is asked first
          // because Bof fails on a closed recordset.
          hallado = propio.State() != ado::adStateClosed && !propio.Bof();
          if (propio.State() != ado::adStateClosed) propio.Close();
          return true;
        }
        // ADO refuses to open a recordset that is already open.
        if (Registro->State() != ado::adStateClosed) Registro->Close();
        if (SoloLectura) {
          Registro->Open(sql, db.gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly);
        } else {
          // The caller chooses both types on its recordset before the call; they survive the Close
          // above.
          Registro->Open(sql, db.gCnn, Registro->CursorType(), Registro->LockType());
        }
        hallado = Registro->State() != ado::adStateClosed && !Registro->Bof();
        return true;
      },
  };
  data::CorrerPasos(pasos, [](const data::ErrorCapturado& e, int) {
    const int r = ui::Operador::Actual().MsgBox(e.descripcion, ui::kBotonesError,
                                                QStringLiteral("Aviso al Operador"));
    return data::TrasDeRespuesta(r);
  });
  return hallado;
}

short IndiceEnArray(const QStringList& Lista, const QString& Texto, short Inicio) {
  if (Inicio < 0) vb::Raise(vb::ErrSubscriptOutOfRange);
  for (qsizetype i = Inicio; i < Lista.size(); ++i) {
    if (Lista.at(i).compare(Texto, Qt::CaseInsensitive) == 0) return static_cast<short>(i);
  }
  return -1;
}

bool EstaEnArray(const vb::Variant& Valor, const std::vector<vb::Variant>& Lista) {
  // The try surrounds the whole loop, so the first comparison that fails ends the search and later
  // items are not looked at.
  try {
    for (const vb::Variant& item : Lista) {
      if (vb::Equal(Valor, item, vb::vbTextCompare)) return true;
    }
  } catch (const std::exception&) {
    // Values that cannot be compared (an object against a number) are not in the list: any failure gives
    // false.
  }
  return false;
}

bool EstaEnArray(const vb::Variant& Valor, const QStringList& Lista) {
  std::vector<vb::Variant> items;
  items.reserve(static_cast<size_t>(Lista.size()));
  for (const QString& s : Lista) items.emplace_back(s);
  return EstaEnArray(Valor, items);
}

}  // namespace ModGlobal
