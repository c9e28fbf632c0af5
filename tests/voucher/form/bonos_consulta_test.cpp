// The voucher-book dialog offscreen on the demo company, on both engines: what each listing mode
// lists and its caption, the operator's choice with real keys (arrows, Space ticks a row, Enter
// accepts, Esc cancels), the order on screen after a header click, the annulled book that cannot
// be invoiced, and an apostrophe in the account and in the names.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/ui/widgets/ListView.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/frmConsultaBONOS.h"

namespace {

using qxtest::Tecla;
using voucher::frmConsultaBONOS;

class BonosConsulta : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
    // Books of another account and of another type, as the book program records them.
    base->Ejecutar(QStringLiteral(
        "INSERT INTO v_mv_bonos (IDTIPOBONO, IDBONO, FECHACARGA, CUENTA, DESCRIPCIONCUENTA, DESDE, HASTA, UNITARIO, TOTAL, "
        "CUENTACREDITO, ANULADO) VALUES ('   1', 900, '01/04/2026', '2101', 'COMERCIAL LOS ANDES S.A.', 1, 10, 12.1, 121, "
        "'4.1.01', NULL)"));
    base->Ejecutar(QStringLiteral(
        "INSERT INTO v_mv_bonos (IDTIPOBONO, IDBONO, FECHACARGA, CUENTA, DESCRIPCIONCUENTA, DESDE, HASTA, UNITARIO, TOTAL, "
        "CUENTACREDITO, ANULADO) VALUES ('   2', 2001, '01/04/2026', '2110', 'CLUB SOCIAL O''HIGGINS', 1, 10, 50, 500, "
        "'4.1.01', 0)"));
  }
  // A fresh dialog for the account, loaded and shown as the caller shows it, the list with the
  // focus.
  frmConsultaBONOS& Abre(const QString& cuenta, bool pendientes = true, bool facturadas = false,
                         const QString& tipo = QStringLiteral("   1")) {
    d = std::make_unique<frmConsultaBONOS>();
    d->IN_Cuenta = cuenta;
    d->IN_idTipoBONO = tipo;
    d->IN_SoloChequerasPendientes = pendientes;
    d->IN_SoloChequerasFacturadas = facturadas;
    d->Form_Load();
    d->show();
    QApplication::setActiveWindow(d.get());
    d->ListView1->setFocus();
    QApplication::processEvents();
    return *d;
  }
  QStringList Libros() const {
    QStringList l;
    for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) l << d->ListView1->SubItem(f, 1);
    return l;
  }
  void Key(int tecla, const QString& texto = QString()) { Tecla(d->ListView1, tecla, texto); }
  void ClickCabecera(int columna) {
    QHeaderView* h = d->ListView1->header();
    const QPoint p(h->sectionViewportPosition(columna - 1) + 5, h->height() / 2);
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, h->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, h->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &suelta);
    QApplication::processEvents();
  }
  std::unique_ptr<frmConsultaBONOS> d;
};

TEST_P(BonosConsulta, EachListingModeListsItsBooksUnderItsCaption) {
  const QString pendientes = QStringLiteral("Consulta de Chequeras de Bonos Pendientes de Facturar");
  const struct {
    const char* cuenta;
    bool pendientes, facturadas;
    const char* tipo;
    const char* titulo;
    QStringList libros;
  } casos[] = {
      {"2110", true, false, "   1", "Consulta de Chequeras de Bonos Pendientes de Facturar", {"1003", "1002", "1001"}},
      {"2110", true, true, "1", "Consulta de Chequeras de Bonos Pendientes de Facturar", {"1003", "1002", "1001"}},
      {"2110", false, true, "   1", "Consulta de Chequeras de Bonos Facturados", {"1000"}},
      {"2110", false, false, "   1", "Consulta de Chequeras de Bonos Pendientes y Facturados", {"1003", "1002", "1001", "1000"}},
      {" 2110 ", true, false, "", "Consulta de Chequeras de Bonos Pendientes de Facturar", {"1003", "1002", "1001"}},
      {"2110", true, false, "   2", "Consulta de Chequeras de Bonos Pendientes de Facturar", {"2001"}},
      {"", true, false, "   1", "Consulta de Chequeras de Bonos Pendientes de Facturar", {"1003", "1002", "1001", "900"}},
      {"2102", true, false, "   1", "Consulta de Chequeras de Bonos Pendientes de Facturar", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulo + std::string(" ") + c.cuenta + "/" + c.tipo);
    Abre(QString::fromLatin1(c.cuenta), c.pendientes, c.facturadas, QString::fromLatin1(c.tipo));
    EXPECT_EQ(d->windowTitle(), QString::fromLatin1(c.titulo));
    EXPECT_EQ(Libros(), c.libros);
    if (QString::fromLatin1(c.tipo).trimmed().isEmpty()) {
      EXPECT_EQ(d->IN_idTipoBONO, QStringLiteral("   1"));
    }
  }
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();

  // The row of a book: its date, number, account, name, range and total; the annulled one with
  // its picture and in red.
  Abre(QStringLiteral("2110"));
  ASSERT_EQ(d->ListView1->CantidadColumnas(), 7);
  EXPECT_EQ(d->ListView1->TextoColumna(1), QStringLiteral("FECHA"));
  EXPECT_EQ(d->ListView1->TextoColumna(7), QStringLiteral("TOTAL"));
  EXPECT_GT(d->ListView1->AnchoColumna(4), d->ListView1->AnchoColumna(7)) << "21 letters against 10";
  const QStringList fila = {d->ListView1->Celda(2, 1), d->ListView1->Celda(2, 2), d->ListView1->Celda(2, 3),
                            d->ListView1->Celda(2, 4), d->ListView1->Celda(2, 5), d->ListView1->Celda(2, 6),
                            d->ListView1->Celda(2, 7)};
  EXPECT_EQ(fila, (QStringList{"10/06/2026", "1002", "2110", "CLUB SOCIAL O'HIGGINS", "101", "200", "2420"}));
  EXPECT_EQ(d->ObtieneIndiceImagen(QStringLiteral(" bono ")), 12);
  EXPECT_EQ(d->ObtieneIndiceImagen(QStringLiteral("Anulado")), 2);
  EXPECT_EQ(d->ObtieneIndiceImagen(QStringLiteral("XYZ")), d->ObtieneIndiceImagen(QStringLiteral("Generico")));
  const auto icono = [&](int f) { return d->ListView1->topLevelItem(f - 1)->icon(0).pixmap(16, 16).toImage(); };
  EXPECT_EQ(icono(1), d->ImageList1[1].Picture.pixmap(16, 16).toImage()) << "1003 is annulled";
  EXPECT_EQ(icono(2), d->ImageList1[11].Picture.pixmap(16, 16).toImage());
  EXPECT_NE(d->ListView1->Color(1, 4), d->ListView1->Color(2, 4));

  // An apostrophe in the account is a value of the query, nothing more.
  Abre(QStringLiteral("21' OR '1'='1"));
  EXPECT_TRUE(Libros().isEmpty());
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

TEST_P(BonosConsulta, TheOperatorTicksBooksWithTheKeysAndAcceptsWithEnter) {
  const struct {
    const char* caso;
    std::vector<int> teclas;  // Home, Down, Up and Space (ticks the current row) on the list, then Enter
    const char* elegidos;
  } casos[] = {
      {"two ticked, in the order on screen", {Qt::Key_Home, Qt::Key_Down, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space}, "1002,1001"},
      {"none ticked: the selected one", {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down}, "1001"},
      {"a tick and the selection elsewhere", {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space, Qt::Key_Up}, "1001"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Abre(QStringLiteral("2110"));
    for (int t : c.teclas) Key(t, t == Qt::Key_Space ? QStringLiteral(" ") : QString());
    Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->OUT_NroComprobante, QString::fromLatin1(c.elegidos));
  }

  // The first row comes selected: Enter takes it.
  Abre(QStringLiteral("2110"));
  EXPECT_EQ(d->ListView1->FilaSeleccionada(), 1);
  d->ListView1->Marcar(2, true);
  Key(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(d->OUT_NroComprobante, QStringLiteral("1002")) << "a tick wins over the selection";

  // Ticks with no row selected are ignored.
  Abre(QStringLiteral("2110"));
  d->ListView1->clearSelection();
  d->ListView1->Marcar(2, true);
  d->ListView1->Marcar(3, true);
  Key(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(d->OUT_NroComprobante.isEmpty());

  // An empty list accepts nothing, by Enter and by the button.
  Abre(QStringLiteral("2102"));
  Key(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(d->OUT_NroComprobante.isEmpty());
  Abre(QStringLiteral("2102"));
  d->CmdAceptar->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(d->OUT_NroComprobante.isEmpty());

  // The dialog adds to what it finds in the variable.
  Abre(QStringLiteral("2110"));
  d->OUT_NroComprobante = QStringLiteral("77");
  Key(Qt::Key_Home);
  Key(Qt::Key_Down);
  Key(Qt::Key_Space, QStringLiteral(" "));
  d->CmdAceptar->click();
  EXPECT_EQ(d->OUT_NroComprobante, QStringLiteral("77,1002"));
}

TEST_P(BonosConsulta, EscAndCancelarLeaveTheCallersValue) {
  for (const bool esc : {true, false}) {
    SCOPED_TRACE(esc ? "Esc" : "Cancelar");
    Abre(QStringLiteral("2110"));
    d->OUT_NroComprobante = QString();
    Key(Qt::Key_Home);
    Key(Qt::Key_Down);
    Key(Qt::Key_Space, QStringLiteral(" "));
    if (esc) {
      Key(Qt::Key_Escape);
    } else {
      d->CmdCancelar->click();
    }
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_TRUE(d->OUT_NroComprobante.isEmpty());
    EXPECT_EQ(d->ListView1->CantidadFilas(), 0) << "the unload clears the list";
  }
}

TEST_P(BonosConsulta, AHeaderClickSortsByItsTextOneWayThenTheOther) {
  Abre(QString(), true, false);
  ASSERT_EQ(Libros(), (QStringList{"1003", "1002", "1001", "900"}));
  ClickCabecera(2);  // CHEQUERA: texts, so "900" after "1003"
  const QStringList primera = Libros();
  ClickCabecera(2);
  const QStringList segunda = Libros();
  EXPECT_EQ(primera, (QStringList{"900", "1003", "1002", "1001"}));
  EXPECT_EQ(segunda, (QStringList{"1001", "1002", "1003", "900"}));
  ClickCabecera(7);  // TOTAL, the order flipped again
  EXPECT_EQ(Libros().first(), QStringLiteral("1002")) << "2420 sorts last ascending, first descending";

  // The ticked rows come out in the order on screen.
  Abre(QString(), true, false);
  ClickCabecera(2);
  ClickCabecera(2);
  d->ListView1->Marcar(1, true);  // 1001
  d->ListView1->Marcar(4, true);  // 900
  d->ListView1->Seleccionar(4);
  Key(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(d->OUT_NroComprobante, QStringLiteral("1001,900"));
}

TEST_P(BonosConsulta, AnAnnulledBookIsNotTakenForInvoicing) {
  // 1003 ticked with 1001: refused with its number, the dialog stays open as it was.
  Abre(QStringLiteral("2110"));
  Key(Qt::Key_Home);
  Key(Qt::Key_Space, QStringLiteral(" "));
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Space, QStringLiteral(" "));
  puesto.operador.Limpiar();
  Key(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(puesto.operador.Mensajes(), QStringList{"La chequera de bonos Nro 1003 esta anulada, no puede facturarse."});
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion"));
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(d->OUT_NroComprobante.isEmpty());
  EXPECT_TRUE(d->ListView1->Marcada(1));
  // The operator takes the tick off 1003 and accepts.
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  Key(Qt::Key_Space, QStringLiteral(" "));
  Key(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->OUT_NroComprobante, QStringLiteral("1001"));

  // Selected alone (the first row), by a double click on its row.
  Abre(QStringLiteral("2110"));
  puesto.operador.Limpiar();
  const QRect r = d->ListView1->visualItemRect(d->ListView1->topLevelItem(0));
  QMouseEvent doble(QEvent::MouseButtonDblClick, r.center(), d->ListView1->viewport()->mapToGlobal(r.center()), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(d->ListView1->viewport(), &doble);
  QApplication::processEvents();
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{"La chequera de bonos Nro 1003 esta anulada, no puede facturarse."});
  EXPECT_TRUE(d->isVisible());

  // Listing every state, an annulled book is only shown: the choice is the caller's.
  Abre(QStringLiteral("2110"), false, false);
  d->ListView1->Seleccionar(1);
  d->CmdAceptar->click();
  EXPECT_EQ(d->OUT_NroComprobante, QStringLiteral("1003"));
}

INSTANTIATE_TEST_SUITE_P(Motores, BonosConsulta, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
