/*
 * Completes the hour typed in a line edit when the space key arrives: a text without ":" becomes
 * whole hours with ":00", and too many minutes go back to "00". The minutes are left selected so
 * that the next typing replaces them.
 */
#include "common/sql/widgets/ValidaHora.h"

#include <vector>

#include "common/sql/EstadoComun.h"
#include "data/Pasos.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

namespace ModGlobal {

namespace {
constexpr int kTeclaEspacio = 32;
// A QLineEdit's maximum length when it has none.
constexpr int kSinLimite = 32767;
}  // namespace

void ValidaHoraTexto(QLineEdit* Caja, int& Tecla) {
  if (Tecla != kTeclaEspacio || !Caja) return;
  // Cleared before the steps run, so the space is swallowed even if one of them fails.
  Tecla = 0;
  QString texto;
  const std::vector<data::Paso> pasos = {
      [&] {
        texto = Caja->text().trimmed();
        if (texto.isEmpty()) Caja->setMaxLength(kSinLimite);
        return true;
      },
      [&] {
        const qsizetype p = texto.indexOf(QLatin1Char(':'));
        if (p >= 0) {
          // "8:75" becomes "8:00" with the two zeros selected.
          if (vb::Val(texto.mid(p + 1)) > 60) {
            const QString nuevo = texto.left(p) + QStringLiteral(":00");
            Caja->setText(nuevo);
            Caja->setSelection(static_cast<int>(p) + 1, 2);
          }
          return true;
        }
        const QString horas =
            vb::Format(vb::Variant(vb::Val(texto)), QStringLiteral("##########00")).trimmed() + QStringLiteral(":00");
        // The limit goes first because QLineEdit cuts a text longer than its maximum. "8" gives
        // "08:00", limit 7 and a selection from position 3; an empty box gives "00:00".
        Caja->setMaxLength(static_cast<int>(horas.size()) + 2);
        Caja->setText(horas);
        Caja->setSelection(static_cast<int>(horas.size()) - 2, 2);
        return true;
      },
  };
  data::CorrerPasos(pasos, ManejadorMensajeError(QString()));
}

}  // namespace ModGlobal
