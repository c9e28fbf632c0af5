// Typing where the code search takes over, on the running program and the demo company (whose
// configuration leaves the search on), on both engines: the first key typed into the article cell
// or a header field opens the search box over it, and every key typed after it, at any speed,
// lands in the box in order. A bar-code scanner types faster than the program reacts: its keys
// are queued at the window before the first one has been handled, and the window hands each to
// the control that has the focus when its turn comes.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

#include "app/lib/Servicios.h"
#include "support/ControlesVentana.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

namespace Col = ::ColArticulos;

// How the keys reach the window.
enum class Ritmo {
  Pausado,  // one at a time, the program done with each before the next
  Seguido,  // back to back to the control with the focus, no event handled in between
  EnCola,   // all queued at the window first, then handed out by the event loop
};

app::PuestoAislado::Opciones Opciones() {
  app::PuestoAislado::Opciones o;
  o.ahora = QDateTime(QDate(2026, 6, 15), QTime(10, 30, 0));
  o.sinRespuesta = ui::OperadorGuionado::SinRespuesta::Predeterminada;
  return o;
}

class DemoTeclado : public ::testing::TestWithParam<std::tuple<qxtest::Motor, Ritmo>> {
 protected:
  static qxtest::Motor Motor() { return std::get<0>(GetParam()); }
  static Ritmo RitmoCaso() { return std::get<1>(GetParam()); }

  void SetUp() override {
    // The program lets pending events run where it says so (a configuration read, the first
    // connection of a search box): here as in the program.
    puesto.eventos.SetAccion([] { QCoreApplication::processEvents(); });
    qxtest::DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(demo, Motor(), d);
    base = std::move(demo);
    app::RegistraServicios();
    w = qxtest::IniciaProgramaDemo(*base);
    ASSERT_TRUE(w) << Mensajes();
    ASSERT_FALSE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->DeshabilitarBCTodos) << "the demo company searches codes";
    ASSERT_FALSE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos);
    ASSERT_FALSE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCArticulos);
    puesto.operador.Limpiar();
  }
  void TearDown() override {
    qxtest::CierraProgramaDemo(w);
    base.reset();
  }

  static QKeyEvent* Evento(QEvent::Type tipo, QChar c) {
    const int tecla = c == u'\r' ? static_cast<int>(Qt::Key_Return) : c.toUpper().unicode();
    return new QKeyEvent(tipo, tecla, Qt::NoModifier, QString(c));
  }
  // Each character of `texto` pressed and released ("\r" is Enter), at the pace `ritmo`.
  void Teclea(const QString& texto, Ritmo ritmo) {
    for (QChar c : texto) {
      for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        std::unique_ptr<QKeyEvent> e(Evento(tipo, c));
        if (ritmo == Ritmo::EnCola) {
          QCoreApplication::postEvent(w->windowHandle(), e.release());
          continue;
        }
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco) << "no control has the focus for " << QString(c).toStdString();
        QApplication::sendEvent(foco, e.get());
      }
      if (ritmo == Ritmo::Pausado) QApplication::processEvents();
    }
    QApplication::processEvents();
    QApplication::processEvents();
  }
  // Slow keys, as the operator walks the window.
  void Pulsa(int tecla, const QString& texto = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco);
    QKeyEvent pulsa(QEvent::KeyPress, tecla, mods, texto);
    QApplication::sendEvent(foco, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, mods, texto);
    QApplication::sendEvent(foco, &suelta);
    QApplication::processEvents();
  }
  // A new invoice to 2102 typed by hand: its type, its account, Enter through the customer's data.
  void Cabecera() {
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
    Teclea(QStringLiteral("2102\r"), RitmoCaso());
    ASSERT_EQ(Campo("CUENTA"), QStringLiteral("2102")) << Mensajes();
    for (int i = 0; i < 10 && QApplication::focusWidget() != w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")));
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }
  // ... and on to its article grid (Shift+Enter).
  void HastaLosArticulos() {
    ASSERT_NO_FATAL_FAILURE(Cabecera());
    Pulsa(Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    ASSERT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 1);
    ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")));
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }
  QString Celda(int fila, int col) const { return vb::Trim(w->MSFlexGrid2->TextMatrix(fila, col)); }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }
  QString Campo(const char* dataField) const { return w->TextoCampo(QString::fromLatin1(dataField)); }

  qxtest::Puesto puesto{Opciones()};
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<voucher::FrmMvVentas> w;
};

// The article cell: a code typed into it opens the search at its first key and the rest follows
// into the box; Enter gives the line of the article it names (by its bar code or its code). A
// scanner sends the Enter with the code. The first opening of the box is its first connection,
// which lets pending events run.
TEST_P(DemoTeclado, ACodeTypedIntoTheArticleCellGivesTheLineOfItsArticle) {
  ASSERT_NO_FATAL_FAILURE(HastaLosArticulos());
  const struct {
    const char* tecleado;
    bool conEnter;  // Enter typed with the code, or after a look at the box
    const char* articulo;
    const char* descripcion;
  } casos[] = {{"7790001000014", true, "1", "CARTUCHO TINTA NEGRA"},
               {"12345", false, "12345", "QUESO CREMOSO POR KG"},
               {"7790001000014", false, "1", "CARTUCHO TINTA NEGRA"},
               {"12345", true, "12345", "QUESO CREMOSO POR KG"}};
  int fila = 1;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tecleado) + (c.conEnter ? " with Enter" : ""));
    ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")));
    ASSERT_EQ(w->MSFlexGrid2->Row(), fila);
    ASSERT_EQ(w->MSFlexGrid2->Col(), Col::Codigo);
    const QString codigo = QString::fromLatin1(c.tecleado);
    if (c.conEnter) {
      Teclea(codigo + QStringLiteral("\r"), RitmoCaso());
    } else {
      Teclea(codigo, RitmoCaso());
      ASSERT_TRUE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->isVisible()) << "the search took over the cell";
      EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->TxtBusqueda);
      EXPECT_EQ(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->TxtBusqueda->text(), codigo) << "every key in the box, in order";
      EXPECT_EQ(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->TxtBusqueda->cursorPosition(), codigo.size());
      EXPECT_EQ(Celda(fila, Col::Codigo), QString()) << "nothing validated yet";
      Teclea(QStringLiteral("\r"), RitmoCaso());
    }
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    EXPECT_FALSE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(Celda(fila, Col::Codigo).toStdString(), c.articulo);
    EXPECT_EQ(Celda(fila, Col::Descripcion).toStdString(), c.descripcion);
    EXPECT_FALSE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(w->MSFlexGrid2->Col(), Col::Cantidad);
    // The quantity, typed as fast.
    Teclea(QStringLiteral("2\r"), RitmoCaso());
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    EXPECT_EQ(Celda(fila, Col::Cantidad).toStdString(), "2,00");
    puesto.operador.Limpiar();
    // A click on the next row's code cell.
    ++fila;
    w->MSFlexGrid2->SetRow(fila);
    w->MSFlexGrid2->SetCol(Col::Codigo);
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
  }
}

// The voucher date: the operator clicks it (its text selected) and types a new date over it; the
// calendar opens at the first key and the box ends with exactly what was typed.
TEST_P(DemoTeclado, ADateTypedOverTheSelectedVoucherDateIsTakenAsTyped) {
  ASSERT_NO_FATAL_FAILURE(Cabecera());
  QLineEdit* fecha = w->CampoEncabezado(QStringLiteral("FECHA"));
  ASSERT_TRUE(fecha);
  fecha->setFocus();  // a click on the box
  QApplication::processEvents();
  fecha->selectAll();
  Teclea(QStringLiteral("20/06/2026"), RitmoCaso());
  ASSERT_TRUE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->isVisible()) << "the calendar took over the field";
  EXPECT_TRUE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->CalendarioVisible());
  EXPECT_EQ(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->TxtBusqueda->text().toStdString(), "20/06/2026");
  Teclea(QStringLiteral("\r"), RitmoCaso());
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Campo("FECHA").toStdString(), "20/06/2026");
  EXPECT_FALSE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->isVisible());
}

std::string NombreCaso(const ::testing::TestParamInfo<std::tuple<qxtest::Motor, Ritmo>>& caso) {
  const char* ritmos[] = {"Pausado", "Seguido", "EnCola"};
  return qxtest::NombreMotorParam(::testing::TestParamInfo<qxtest::Motor>(std::get<0>(caso.param), 0)) + "_" +
         ritmos[static_cast<int>(std::get<1>(caso.param))];
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoTeclado,
                         ::testing::Combine(qxtest::kMotores, ::testing::Values(Ritmo::EnCola, Ritmo::Seguido, Ritmo::Pausado)),
                         NombreCaso);

}  // namespace
