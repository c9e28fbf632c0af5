// The start-up to a ready voucher window on the demo company of either engine, the program
// started as a user starts it: the user's row and the business unit's company data are read once
// on the way (the connection's opening, the preload and the window's load share them), nothing
// read outlives the start-up (the next one sees the rows as they are then), and the settings the
// preload found absent are not asked for again.
#include <QComboBox>
#include <initializer_list>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "session/ModGlobal.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

class ArranqueLecturas : public qxtest::ProgramaDemo {
 protected:
  void AntesDeIniciar() override {
    enviadas.clear();
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace([this](const QString& s) { enviadas << s; });
  }
  void TearDown() override {
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace({});
    qxtest::ProgramaDemo::TearDown();
  }
  // How many statements the start-up sent that hold every one of `partes` (letter case and
  // blanks aside).
  long Enviadas(std::initializer_list<const char*> partes) const {
    long n = 0;
    for (const QString& s : enviadas) {
      const QString t = s.simplified().remove(QLatin1Char(' '));
      bool todas = true;
      for (const char* p : partes) todas = todas && t.contains(QString::fromLatin1(p).remove(QLatin1Char(' ')), Qt::CaseInsensitive);
      if (todas) ++n;
    }
    return n;
  }
  std::string Lista() const { return enviadas.join(QLatin1Char('\n')).toStdString(); }

  QStringList enviadas;
};

TEST_P(ArranqueLecturas, TheUsersRowAndTheUnitsDataAreReadOnceOnTheWayToTheWindow) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  // The row of the user by its trimmed name: the opening reads it (the administrator flag), the
  // login check, the preload, the window's rights and the user's deposit take it from there.
  EXPECT_EQ(Enviadas({"FROM TA_USUARIOS", "LTRIM(RTRIM(NOMBRE))", "'MOSTRADOR'"}), 1) << Lista();
  // The unit's company data: read by the preload and served again to the window's load (the
  // totals' VAT rates look the same row up on their own).
  EXPECT_LE(Enviadas({"SELECT TOP 1 * FROM v_ta_unidadNegocio", "LTRIM(RTRIM(codigo))", "'1'"}), 2) << Lista();
  // What the window took from the row: the counter user gives no discounts.
  EXPECT_FALSE(w->Inicio.PuedeAplicarDescuentos);
  EXPECT_FALSE(w->Inicio.PuedeModificarPrecio);
}

TEST_P(ArranqueLecturas, TheNextStartUpSeesTheUsersRowAsItIsThen) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_FALSE(w->Inicio.PuedeAplicarDescuentos);
  qxtest::CierraProgramaDemo(w);
  base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_Descuentos = 1 WHERE NOMBRE = 'MOSTRADOR'"));
  ASSERT_NO_FATAL_FAILURE(Inicia());
  EXPECT_TRUE(w->Inicio.PuedeAplicarDescuentos) << "the row of the first start-up is not kept";
  EXPECT_FALSE(w->Inicio.PuedeModificarPrecio);
}

// The code-search switches of the window: a key the configuration holds is asked for (the
// procedure of the configuration), a key it does not hold is known absent from the preload; the
// switches follow the configuration either way.
TEST_P(ArranqueLecturas, TheCodeSearchSwitchesFollowTheConfiguration) {
  const struct {
    std::initializer_list<std::pair<const char*, const char*>> claves;
    bool articulos;
    bool todos;
  } casos[] = {
      {{}, false, false},
      {{{"DeshabilitaBusquedaCodigoArt", "SI"}}, true, false},
      {{{"DeshabilitaBusquedaCodigo", "si"}, {"DeshabilitaBusquedaCodigoArt", "NO"}}, false, true},
  };
  for (const auto& c : casos) {
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE LIKE 'DeshabilitaBusquedaCodigo%'"));
    ASSERT_NO_FATAL_FAILURE(Arranca(c.claves));
    for (controls::BusquedaCodigo* b : {qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1")), qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))}) {
      EXPECT_EQ(b->DeshabilitarBCArticulos, c.articulos);
      EXPECT_EQ(b->DeshabilitarBCTodos, c.todos);
    }
    qxtest::CierraProgramaDemo(w);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ArranqueLecturas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
