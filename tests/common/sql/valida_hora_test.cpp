// The hours editor's space key, on a real text box.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/sql/widgets/ValidaHora.h"

namespace {

TEST(ValidaHoraTexto, CompletaLaHoraConLaTeclaEspacio) {
  struct Caso {
    const char* antes;
    const char* despues;
    int inicioSeleccion;  // -1: nothing selected
    int largoMaximo;      // -1: unchanged
  };
  const Caso casos[] = {
      {"8", "08:00", 3, 7},
      {"", "00:00", 3, 7},
      {"8:75", "8:00", 2, -1},
      {"8:60", "8:60", -1, -1},
      {"12:61", "12:00", 3, -1},
      {"123", "123:00", 4, 8},
  };
  for (const Caso& c : casos) {
    QLineEdit caja;
    caja.setMaxLength(100);
    caja.setText(QString::fromUtf8(c.antes));
    caja.deselect();
    int tecla = 32;
    ModGlobal::ValidaHoraTexto(&caja, tecla);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(caja.text(), QString::fromUtf8(c.despues)) << c.antes;
    if (c.inicioSeleccion < 0) {
      EXPECT_FALSE(caja.hasSelectedText()) << c.antes;
    } else {
      EXPECT_EQ(caja.selectionStart(), c.inicioSeleccion) << c.antes;
      EXPECT_EQ(caja.selectedText(), "00") << c.antes;
    }
    if (c.largoMaximo > 0) {
      EXPECT_EQ(caja.maxLength(), c.largoMaximo) << c.antes;
    }
  }
}

TEST(ValidaHoraTexto, OtrasTeclasPasanSinCambios) {
  QLineEdit caja;
  caja.setText("8");
  for (int tecla : {13, 48, 56, 8}) {
    int t = tecla;
    ModGlobal::ValidaHoraTexto(&caja, t);
    EXPECT_EQ(t, tecla);
    EXPECT_EQ(caja.text(), "8");
  }
}

}  // namespace
