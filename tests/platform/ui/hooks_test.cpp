// The termination and DoEvents hooks: the defaults and their test replacements.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/ui/Hooks.h"

namespace {

// Checks the default termination and DoEvents hooks, then the scoped objects that replace them. A
// replacement works from its construction to its destruction, which restores the hook before it,
// so nested ones must end in reverse order.
TEST(Hooks, DefaultTerminationEndsTheProcessWithTheCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ui::TerminarPrograma(3), ::testing::ExitedWithCode(3), "");
}

TEST(Hooks, TestTerminationStopsTheCallerAndCounts) {
  // Built without arguments, it makes TerminarPrograma throw FinDelPrograma, so the line after the
  // call never runs; built with false, it records the code and returns.
  ui::TerminacionDePrueba fin;
  bool siguio = false;
  try {
    ui::TerminarPrograma(7);
    siguio = true;
  } catch (const ui::FinDelPrograma& f) {
    EXPECT_EQ(f.codigo, 7);
  }
  EXPECT_FALSE(siguio);
  EXPECT_EQ(fin.Veces(), 1);
  EXPECT_EQ(fin.UltimoCodigo(), 7);
}

TEST(Hooks, RecordingTerminationReturnsAndNestedHooksAreRestored) {
  ui::TerminacionDePrueba externa(false);
  {
    ui::TerminacionDePrueba interna(false);
    ui::TerminarPrograma(1);
    EXPECT_EQ(interna.Veces(), 1);
  }
  ui::TerminarPrograma(2);
  // The inner object took the call with 1, so the outer one counts just the call with 2.
  EXPECT_EQ(externa.Veces(), 1);
  EXPECT_EQ(externa.UltimoCodigo(), 2);
}

TEST(Hooks, DefaultDoEventsRunsPendingEvents) {
  bool temporizador = false, encolado = false;
  QTimer::singleShot(0, [&temporizador] { temporizador = true; });
  QMetaObject::invokeMethod(QCoreApplication::instance(), [&encolado] { encolado = true; }, Qt::QueuedConnection);
  ui::DoEvents();
  EXPECT_TRUE(temporizador);
  EXPECT_TRUE(encolado);
}

TEST(Hooks, TestDoEventsCountsAndRunsItsActionInsteadOfTheEventLoop) {
  bool eventoCorrio = false;
  // Queued before the replacement exists, this stays pending through both replaced calls, until
  // the default DoEvents runs the event loop.
  QMetaObject::invokeMethod(QCoreApplication::instance(), [&eventoCorrio] { eventoCorrio = true; }, Qt::QueuedConnection);
  int acciones = 0;
  {
    ui::DoEventsDePrueba de([&acciones] { ++acciones; });
    ui::DoEvents();
    ui::DoEvents();
    EXPECT_EQ(de.Veces(), 2);
    EXPECT_EQ(acciones, 2);
    EXPECT_FALSE(eventoCorrio);
  }
  ui::DoEvents();  // the default is back
  EXPECT_TRUE(eventoCorrio);
}

}  // namespace
