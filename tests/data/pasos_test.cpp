// The step runner of the database layer: what the handler decides for a failed step, a handler
// that fails itself, and the one step whose failure is ignored on purpose.
#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "data/Pasos.h"
#include "platform/vb/Error.h"

namespace {

using data::FinPasos;
using data::Tras;

struct Decision {
  const char* nombre;
  Tras tras;
  FinPasos fin;
  const char* corrida;  // the steps that ran, in order
};

class HandlerDecides : public ::testing::TestWithParam<Decision> {};

// Three steps; the second fails the first time it runs.
TEST_P(HandlerDecides, WhatRunsAfterAFailedStep) {
  const Decision& d = GetParam();
  QStringList corrida;
  int fallos = 0;
  const FinPasos fin = data::CorrerPasos(
      {[&] { corrida << "1"; return true; },
       [&] {
         corrida << "2";
         if (fallos++ == 0) vb::Raise(vb::ErrTypeMismatch);
         return true;
       },
       [&] { corrida << "3"; return true; }},
      [&](const data::ErrorCapturado& e, int paso) {
        EXPECT_EQ(e.numero, vb::ErrTypeMismatch);
        EXPECT_EQ(paso, 1);
        return d.tras;
      });
  EXPECT_EQ(fin, d.fin);
  EXPECT_EQ(corrida.join(' '), QString::fromUtf8(d.corrida));
}

INSTANTIATE_TEST_SUITE_P(Pasos, HandlerDecides,
                         ::testing::Values(Decision{"Reintentar", Tras::Reintentar, FinPasos::Completos, "1 2 2 3"},
                                           Decision{"Seguir", Tras::Seguir, FinPasos::Completos, "1 2 3"},
                                           Decision{"Salir", Tras::Salir, FinPasos::Abandonados, "1 2"}),
                         [](const auto& param_info) { return std::string(param_info.param.nombre); });

TEST(Pasos, AStepThatEndsTheRoutineStopsIt) {
  QStringList corrida;
  EXPECT_EQ(data::CorrerPasos({[&] { corrida << "1"; return false; }, [&] { corrida << "2"; return true; }},
                              [](const data::ErrorCapturado&, int) { return Tras::Seguir; }),
            FinPasos::Terminados);
  EXPECT_EQ(corrida, QStringList{"1"});
}

TEST(Pasos, AHandlerThatFailsItselfLeaves) {
  QStringList corrida;
  EXPECT_EQ(data::CorrerPasos({[&] { corrida << "1"; vb::Raise(vb::ErrOverflow); return true; },
                               [&] { corrida << "2"; return true; }},
                              [](const data::ErrorCapturado&, int) -> Tras { throw std::runtime_error("x"); }),
            FinPasos::Abandonados);
  EXPECT_EQ(corrida, QStringList{"1"});
}

TEST(Pasos, IgnoraErroresGoesOnAndLetsTheTestDoublesThrough) {
  int despues = 0;
  data::IgnoraErrores([] { vb::Raise(vb::ErrOverflow); });
  data::IgnoraErrores([] { throw std::runtime_error("any library failure"); });
  data::IgnoraErrores([&] { ++despues; });
  EXPECT_EQ(despues, 1);
  // What ends a test on purpose (not a std::exception) is not swallowed.
  struct FinDeLaPrueba {};
  EXPECT_THROW(data::IgnoraErrores([] { throw FinDeLaPrueba{}; }), FinDeLaPrueba);
}

}  // namespace
