// The slot of a service: the one installed or the built-in one, its reset, and its enrolment in
// the one list of the process.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <optional>
#include <typeinfo>

#include "platform/vb/Ranura.h"

namespace {

// A service whose built-in one keeps what it is told, as the registries that are filled member by
// member do.
class Avisos {
 public:
  virtual ~Avisos() = default;
  virtual QString Quien() const { return QStringLiteral("propio"); }
  // The tests leave a mark here to see whether a reset has made the object anew.
  QString ultimo;
};

class AvisosDePrueba : public Avisos {
 public:
  QString Quien() const override { return QStringLiteral("instalado"); }
};

// A built-in one of a class of its own.
class Base {
 public:
  virtual ~Base() = default;
  virtual int Valor() const = 0;
};
class BasePropia : public Base {
 public:
  int Valor() const override { return 7; }
};
class BaseInstalada : public Base {
 public:
  int Valor() const override { return 9; }
};

// Slots of their own for the cases that count enrolments (made by no other case).
class SoloInscripcion {};
class SinPropio {
 public:
  virtual ~SinPropio() = default;
};

// Compares the type_info objects themselves and not their addresses, which need not be the same
// for one type.
long VecesInscripta(const std::type_info& clase) {
  const auto lista = vb::ranuras::Inscriptas();
  return std::count_if(lista.begin(), lista.end(), [&](const vb::RanuraInscripta& r) { return *r.clase == clase; });
}

std::optional<vb::RanuraInscripta> Inscripta(const std::type_info& clase) {
  for (const vb::RanuraInscripta& r : vb::ranuras::Inscriptas()) {
    if (*r.clase == clase) return r;
  }
  return std::nullopt;
}

// The slot is shared by the whole process, so it is reset on both sides of each test. The tests
// install local objects, and the reset afterwards keeps a later test from finding a pointer to one
// that is gone.
class RanuraDeServicio : public ::testing::Test {
 protected:
  void SetUp() override { ranura.Reinicia(); }
  void TearDown() override { ranura.Reinicia(); }
  vb::Ranura<Avisos>& ranura = vb::Ranura<Avisos>::La();
};

TEST_F(RanuraDeServicio, TheInstalledOneServesUntilTakenAwayThenTheBuiltInOne) {
  // Kept to compare addresses at the end: installing others must not replace the built-in one.
  Avisos& propio = ranura.Actual();
  EXPECT_EQ(propio.Quien(), "propio");
  EXPECT_EQ(ranura.Instalado(), nullptr);

  AvisosDePrueba uno, dos;
  EXPECT_EQ(ranura.Instalar(&uno), nullptr);
  EXPECT_EQ(&ranura.Actual(), &uno);
  EXPECT_EQ(ranura.Instalar(&dos), &uno) << "answers the one in use before";
  EXPECT_EQ(ranura.Actual().Quien(), "instalado");
  EXPECT_EQ(ranura.Instalar(nullptr), &dos);
  EXPECT_EQ(&ranura.Actual(), &propio) << "nullptr: the built-in one again, as it was";
}

TEST_F(RanuraDeServicio, TheResetTakesTheInstalledOneAwayAndMakesTheBuiltInOneAgainInItsPlace) {
  Avisos& guardado = ranura.Actual();
  guardado.ultimo = QStringLiteral("antes");
  AvisosDePrueba instalado;
  ranura.Instalar(&instalado);

  ranura.Reinicia();

  EXPECT_EQ(ranura.Instalado(), nullptr);
  // Same address but empty fields: the reset rebuilds the built-in object where it stood, which
  // keeps old references good but loses what was stored in it.
  EXPECT_EQ(&ranura.Actual(), &guardado) << "a reference kept by a caller reaches the new one";
  EXPECT_TRUE(ranura.Actual().ultimo.isEmpty()) << "its fields as new";
}

TEST_F(RanuraDeServicio, TheProcessListResetsItThroughItsEnrolment) {
  ranura.Actual().ultimo = QStringLiteral("antes");
  const std::optional<vb::RanuraInscripta> r = Inscripta(typeid(Avisos));
  ASSERT_TRUE(r.has_value());
  AvisosDePrueba instalado;
  // RanuraInscripta is one type for the slots of all classes, so the pointer is first made an
  // Avisos*, the type that this slot serves.
  EXPECT_EQ(r->instalar(static_cast<Avisos*>(&instalado)), nullptr);
  EXPECT_EQ(&ranura.Actual(), &instalado);
  EXPECT_FALSE(r->libre());

  vb::ranuras::ReiniciaTodas();

  // r was copied from the list before the reset and still gives the present state, so its
  // functions look at the slot and not at a saved value.
  EXPECT_TRUE(r->libre());
  EXPECT_EQ(ranura.Actual().Quien(), "propio");
  EXPECT_TRUE(ranura.Actual().ultimo.isEmpty());
}

TEST(Ranura, ASlotEnrolsOnceWhenFirstMade) {
  // Must run before anything calls La() for this class; naming the type in typeid does not make
  // the slot.
  EXPECT_EQ(VecesInscripta(typeid(SoloInscripcion)), 0) << "not made yet";
  vb::Ranura<SoloInscripcion>::La();
  vb::Ranura<SoloInscripcion>::La().Actual();
  EXPECT_EQ(VecesInscripta(typeid(SoloInscripcion)), 1);
}

TEST(Ranura, TheBuiltInOneMayBeOfAClassOfItsOwnOrNone) {
  // Base is abstract and cannot be built itself, so the second argument names the class to build,
  // whose Valor gives 7.
  vb::Ranura<Base, BasePropia>& conPropio = vb::Ranura<Base, BasePropia>::La();
  EXPECT_EQ(conPropio.Actual().Valor(), 7);
  BaseInstalada instalada;
  conPropio.Instalar(&instalada);
  EXPECT_EQ(conPropio.Actual().Valor(), 9);
  conPropio.Reinicia();
  EXPECT_EQ(conPropio.Actual().Valor(), 7);

  // With void there is no built-in one, so this part asks only for Instalado(), which is nullptr
  // until something is installed and again after the reset.
  vb::Ranura<SinPropio, void>& sinPropio = vb::Ranura<SinPropio, void>::La();
  EXPECT_EQ(sinPropio.Instalado(), nullptr);
  SinPropio uno;
  sinPropio.Instalar(&uno);
  EXPECT_EQ(sinPropio.Instalado(), &uno);
  vb::ranuras::ReiniciaTodas();
  EXPECT_EQ(sinPropio.Instalado(), nullptr);
  // The reset empties the slot but leaves it enrolled, still once.
  EXPECT_EQ(VecesInscripta(typeid(SinPropio)), 1);
}

}  // namespace
