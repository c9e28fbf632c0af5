// The operator's answer to the data object's error box decides what the routine does next: Retry
// runs the failed step again, Ignore goes on, Abort leaves; the routines whose Ignore or Retry
// mean otherwise say so.
#include <gtest/gtest.h>

#include <QStringList>
#include <utility>
#include <vector>

#include "Entorno.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/vb/Error.h"

namespace {

using data::FinPasos;
using data::Tras;
using datatest::Entorno;

struct CasoRespuesta {
  const char* que;
  Tras siIgnora;
  Tras siReintenta;
  int respuesta;
  FinPasos fin;
  const char* corrida;
};

TEST(RespuestaError, TheAnswerDecidesTheNextStep) {
  const std::vector<CasoRespuesta> casos = {
      {"Retry runs the step again", Tras::Seguir, Tras::Reintentar, ui::vbRetry, FinPasos::Completos, "1 2 2 3"},
      {"Ignore goes on", Tras::Seguir, Tras::Reintentar, ui::vbIgnore, FinPasos::Completos, "1 2 3"},
      {"Abort leaves", Tras::Seguir, Tras::Reintentar, ui::vbAbort, FinPasos::Abandonados, "1 2"},
      {"Ignore that repeats the step", Tras::Reintentar, Tras::Reintentar, ui::vbIgnore, FinPasos::Completos,
       "1 2 2 3"},
      {"Ignore that leaves", Tras::Salir, Tras::Reintentar, ui::vbIgnore, FinPasos::Abandonados, "1 2"},
      {"Retry that leaves", Tras::Seguir, Tras::Salir, ui::vbRetry, FinPasos::Abandonados, "1 2"},
      {"Ignore where Retry leaves", Tras::Seguir, Tras::Salir, ui::vbIgnore, FinPasos::Completos, "1 2 3"},
  };
  for (const CasoRespuesta& c : casos) {
    SCOPED_TRACE(c.que);
    Entorno env;
    data::DB_Dll db;
    env.operador.ResponderMsgBox(c.respuesta);
    // Three steps; the second fails the first time it runs.
    QStringList corrida;
    bool fallo = false;
    std::vector<data::Paso> pasos;
    for (const QString& paso : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
      pasos.push_back([&corrida, &fallo, paso] {
        corrida << paso;
        if (paso == QLatin1String("2") && !std::exchange(fallo, true)) vb::Raise(vb::ErrTypeMismatch);
        return true;
      });
    }
    const FinPasos fin = data::CorrerPasos(pasos, [&](const data::ErrorCapturado& e, int) {
      return data::TrasDeRespuesta(db.TratamientoErrores(e.Lib(), data::kBotonesError, QStringLiteral("Rutina")),
                                   c.siIgnora, c.siReintenta);
    });
    EXPECT_EQ(fin, c.fin);
    EXPECT_EQ(corrida.join(' '), QString::fromLatin1(c.corrida));
    EXPECT_EQ(env.operador.Pendientes(), 0);
  }
}

}  // namespace
