// Typing where the code-search field takes over a host's field, on SQLite and PostgreSQL: the box
// opens at the first key with the text and the caret the field had, the date box with the
// field's text in its mask's form, and keys typed ahead while the box opens (its first
// connection lets pending events run) reach it in order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QWindow>

#include "controls/AnfitrionBusqueda.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "data/SesionDatos.h"
#include "support/Base.h"
#include "support/Puesto.h"

namespace {

using qxtest::Anfitrion;
using qxtest::Motor;

qxtest::DefinicionBase Definicion() {
  qxtest::DefinicionBase d;
  d.esquema = QStringList{"tables", "views"};
  for (const char* r : {"'   1', 'TINTAS Y CARTUCHOS'", "'   4', 'BEBIDAS'"}) {
    d.filas << QStringLiteral("INSERT INTO V_TA_RUBROS (IDRUBRO, DESCRIPCION) VALUES (%1)").arg(QLatin1String(r));
  }
  return d;
}

int TeclaDe(QChar c) {
  if (c == u'\b') return Qt::Key_Backspace;
  if (c == u'\r') return Qt::Key_Return;
  return c.toUpper().unicode();
}

// The key of each character of `texto` ("\b" Backspace, "\r" Enter), pressed and released on the
// control that has the focus when the key comes.
void Teclea(const QString& texto) {
  for (QChar c : texto) {
    const QString caracter = c == u'\b' ? QString() : QString(c);
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco);
    QKeyEvent pulsa(QEvent::KeyPress, TeclaDe(c), Qt::NoModifier, caracter);
    QApplication::sendEvent(foco, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, TeclaDe(c), Qt::NoModifier, caracter);
    QApplication::sendEvent(foco, &suelta);
  }
}

class TecladoBusqueda : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    data::SesionDatos::Actual().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    // Pending events run where the control lets them run (its configuration reads).
    puesto.eventos.SetAccion([] { QCoreApplication::processEvents(); });
  }
  // The host shown and active, the caret in its field.
  static void Enfoca(Anfitrion& a) {
    QApplication::setActiveWindow(&a);
    a.campo->setFocus();
    QApplication::processEvents();
  }
  qxtest::Puesto puesto;
};

// The field as the operator left it (its text, the caret or, with -1, all of it selected), the
// first key typed into it, and what follows into the box.
TEST_P(TecladoBusqueda, TheBoxGoesOnFromTheTextAndCaretOfTheField) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  const struct {
    const char* tag;
    const char* campo;
    int cursor;
    const char* tecleado;
    const char* caja;
    int cursorCaja;  // -1: not looked at
  } casos[] = {
      {"V_TA_Rubros", "beb", 1, "xy", "bxyeb", 3},          // typed in the middle of the text
      {"V_TA_Rubros", "bebidas", 7, "\b\bs", "bebids", 6},  // Backspace opens it, the next keys follow
      {"FECHA", "15/01/2024", -1, "20/06/2026", "20/06/2026", -1},  // a date typed over the selected one
      {"FECHA", "", 0, "25122025", "25/12/2025", -1},               // digits only: the mask puts the "/"
      {"FECHA", "15/06/2026", 10, "\b7", "15/06/2027", -1},          // the last digit typed again
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.campo + " " + c.tecleado);
    Anfitrion a(base->cadena(), QString::fromLatin1(c.tag));
    Enfoca(a);
    a.campo->setText(QString::fromLatin1(c.campo));
    if (c.cursor < 0) {
      a.campo->selectAll();
    } else {
      a.campo->setCursorPosition(c.cursor);
    }
    ASSERT_NO_FATAL_FAILURE(Teclea(QString::fromLatin1(c.tecleado)));
    ASSERT_TRUE(a.busqueda->Visible());
    EXPECT_EQ(QApplication::focusWidget(), a.busqueda->TxtBusqueda);
    EXPECT_EQ(a.busqueda->TxtBusqueda->text().trimmed().toStdString(), c.caja);
    if (c.cursorCaja >= 0) {
      EXPECT_EQ(a.busqueda->TxtBusqueda->cursorPosition(), c.cursorCaja);
    }
    ASSERT_NO_FATAL_FAILURE(Teclea(QStringLiteral("\r")));
    EXPECT_EQ(a.codigos.join(u'|').toStdString(), c.caja);
  }
}

// A field emptied with Backspace opens the box empty, not with what it held the last time.
TEST_P(TecladoBusqueda, AnEmptiedFieldOpensAnEmptyBox) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  Anfitrion a(base->cadena(), QStringLiteral("V_TA_Rubros"));
  Enfoca(a);
  ASSERT_NO_FATAL_FAILURE(Teclea(QStringLiteral("beb\r")));
  ASSERT_EQ(a.codigos.join(u'|').toStdString(), "beb");
  a.campo->setFocus();
  a.campo->setText(QStringLiteral("x"));
  ASSERT_NO_FATAL_FAILURE(Teclea(QStringLiteral("\b")));
  ASSERT_TRUE(a.busqueda->Visible());
  EXPECT_EQ(a.busqueda->TxtBusqueda->text().toStdString(), "");
  EXPECT_EQ(a.busqueda->LstBusqueda->count(), 0);
}

// Keys queued at the window before the first one is handled, as a scanner sends them: the first
// opens the box, whose first connection lets the others come while it opens. They all reach the
// box in order (Enter among them chooses the typed code); over a field whose table the control
// refuses, they all reach the field.
TEST_P(TecladoBusqueda, KeysTypedAheadWhileTheBoxOpensReachItInOrder) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  const struct {
    const char* tag;
    bool abre;
  } casos[] = {{"V_TA_Rubros", true}, {"IMPUTACION", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tag);
    Anfitrion a(base->cadena(), QString::fromLatin1(c.tag));
    Enfoca(a);
    ASSERT_FALSE(a.busqueda->Conectado());
    const int antes = puesto.eventos.Veces();
    for (QChar ch : QStringLiteral("bebidas\r")) {
      for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QCoreApplication::postEvent(a.windowHandle(), new QKeyEvent(tipo, TeclaDe(ch), Qt::NoModifier, QString(ch)));
      }
    }
    QApplication::processEvents();
    EXPECT_GT(puesto.eventos.Veces(), antes) << "the opening let pending events run";
    if (c.abre) {
      EXPECT_EQ(a.codigos.join(u'|').toStdString(), "bebidas");
      EXPECT_EQ(a.busqueda->TxtBusqueda->text().toStdString(), "bebidas");
      EXPECT_EQ(a.campo->text().toStdString(), "b") << "the field keeps the text it had when the search opened";
    } else {
      EXPECT_TRUE(a.codigos.isEmpty());
      EXPECT_FALSE(a.busqueda->Visible());
      EXPECT_EQ(a.campo->text().toStdString(), "bebidas");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, TecladoBusqueda, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
