#pragma once
// What the files of the save share: the main database object, the configuration reads, the
// four-character code form, the comparisons of codes and the points of the save.
#include <QString>

#include "data/DB_Dll.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/save/MotorGrabacion.h"

namespace voucher::grabacion {

// The table of the voucher's motives (the window's second account table; "V_TA_MotivoVta" when
// it names none) and its key column, as the save reads the motive's description.
struct TablaMotivo {
  QString tabla, clave;
};
inline TablaMotivo TablaDeMotivos(const QString& tablaCuenta) {
  const bool compras = tablaCuenta.compare(QLatin1String("V_TA_MotivoCpra"), Qt::CaseInsensitive) == 0;
  return {tablaCuenta.isEmpty() ? QStringLiteral("V_TA_MotivoVta") : tablaCuenta,
          compras ? QStringLiteral("IdMotivoCpra") : QStringLiteral("IdMotivoVta")};
}

inline QString Lit(const QString& texto) { return Db().SQLValue(vb::Variant(texto)); }

// The suite's four-character code form (left-aligned type codes, right-aligned numbers).
inline QString Codigo4(const QString& codigo) { return util::UtilGeneral::AlineaCodigo(codigo.trimmed(), 4); }

inline bool Es(const QString& a, const char* b) { return vb::IgualSinEspacios(a, b); }
inline bool EsUno(const QString& a, std::initializer_list<const char*> codigos) { return vb::IgualAAlgunoSinEspacios(a, codigos); }

inline bool Si(const QString& valor) { return vb::IgualSinEspacios(valor, "SI"); }

// Points of the save told to ServiciosGrabacion::Punto.
inline const QString kPuntoSentencias = QStringLiteral("sentencias");        // the list is complete
inline const QString kPuntoAntesScript = QStringLiteral("antes del script");  // the script is about to go
inline const QString kPuntoAntesCommit = QStringLiteral("antes del commit");  // the script ran, no COMMIT yet
inline const QString kPuntoTrasCommit = QStringLiteral("tras el commit");

// What the runs of the save's entries share: the save, its journal-line state, its totals, and
// the voucher date and month they book on.
struct CorridaAsiento {
  explicit CorridaAsiento(MotorGrabacion& motor)
      : m(motor), a(motor.Grabacion.Asiento), t(motor.Totales()) {}

  MotorGrabacion& m;
  EstadoAsiento& a;
  clsTotales& t;
  QString fecha;
  int mes = 0;
};

}  // namespace voucher::grabacion
