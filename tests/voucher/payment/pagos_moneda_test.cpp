// The currency window and the perceptions-by-province window as the operator uses them, offscreen
// with real key events, on both engines: the rate of the locked currency at the date, quantity
// times rate whatever was typed in the amount box, the refused rates, "Cancelar" giving back what
// the boxes hold, the keypad typing into the last focused box, and a payment row in dollars
// through the totals dialog; the perceptions listed one per province, their total with decimal
// commas, the refusals on add, the removal, and the list kept from one opening to the next.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "controls/widgets/UCTecladoNum.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/payment/Pagos.h"
#include "voucher/payment/widgets/FrmCargaPercepciones.h"
#include "voucher/payment/widgets/FrmCotiz.h"

using namespace pagostest;

namespace {

// Three currencies, the dollar at 350.5 (the rate of every date the cases use), a dollar cash
// medium, provinces.
QStringList Filas() {
  // The codes and the dollar's name carry padding on purpose, since the cases expect them trimmed
  // ("2", "DOLARES", "12"). Two rate rows exist so that the choice shows: on 02/03/2026 the later
  // one counts, 350.5 and not 300. The US account has currency 2, which is what makes its payment
  // row ask for a rate.
  return {
      QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('1', 'PESOS')"),
      QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('2', ' DOLARES ')"),
      QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('3', 'EUROS')"),
      QStringLiteral("INSERT INTO ta_Cotizacion (fecha_hora, Moneda1, Moneda2, moneda3, moneda4, moneda5) VALUES "
                     "('01/01/2000', 1, 300, 330, 1, 1)"),
      QStringLiteral("INSERT INTO ta_Cotizacion (fecha_hora, Moneda1, Moneda2, moneda3, moneda4, moneda5) VALUES "
                     "('01/01/2001', 1, 350.5, 380, 1, 1)"),
      QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO, MONEDA) VALUES "
                     "('1.1.3.01', 'CAJA DOLARES', 'US', '', 'EF', '2')"),
      QStringLiteral("INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('   1', 'BUENOS AIRES')"),
      QStringLiteral("INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('   4', 'CORDOBA')"),
      QStringLiteral("INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('  12', 'MENDOZA')"),
  };
}

// Drives the real windows through the keyboard. PideCotizacion and Percepciones install a script
// that runs in place of the modal wait, and the small helpers below act on whichever widget has
// the focus.
class MonedaYPercepciones : public Pagos {
 protected:
  void Abre() {
    const qxtest::DefinicionBase definicion = Definicion(Filas());
    QX_BASE_TEMPORAL(b, GetParam(), definicion);
    // The database is made in a local variable; moving it to the fixture's member keeps it open
    // after this method returns.
    base = std::move(b);
    Preparar();
    // The real windows are registered by class name, in place of the fakes other cases use.
    payment::RegistraVentanaCotizacion();
    payment::RegistraVentanaCargaPercepciones();
  }
  static void Activa(QWidget* v) {
    v->show();
    // QApplication::focusWidget() answers for the active window only. Without this line Foco()
    // could be null and Pulsa would fail.
    QApplication::setActiveWindow(v);
    QApplication::processEvents();
  }
  static void Enfoca(QWidget* w) {
    w->setFocus();
    QApplication::processEvents();
  }
  static QWidget* Foco() { return QApplication::focusWidget(); }
  // A key on the control with the focus, as the keyboard sends it.
  static void Pulsa(int tecla, const QString& texto = QString(), Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // The target is looked up again for each key, so a key that moves the focus sends the next one
    // to the new widget.
    QWidget* destino = Foco();
    // A failed ASSERT leaves only this helper; the calling script goes on with its next step.
    ASSERT_NE(destino, nullptr);
    Tecla(destino, tecla, mod, texto);
    QApplication::processEvents();
  }
  static void Enter() { Pulsa(Qt::Key_Return, QStringLiteral("\r")); }
  // Types a text into the focused box, key by key, after emptying it.
  static void Escribe(const QString& texto) {
    // Only a line edit is emptied; on another widget the keys are just sent.
    if (auto* caja = qobject_cast<QLineEdit*>(Foco())) caja->clear();
    // Qt's key codes for letters and digits equal their upper-case character codes, hence
    // toUpper() for the key. The text keeps the case as typed: "x" sends Key_X with the text "x".
    for (const QChar c : texto) Pulsa(c.toUpper().unicode(), QString(c));
  }
  // Presses a button from the keyboard: the focus on it and the space bar.
  static void Boton(QPushButton* b) {
    // The space bar goes to the focused widget, so the button needs the focus first. This also
    // makes the edited box lose it, as it does when the operator tabs away.
    Enfoca(b);
    Pulsa(Qt::Key_Space, QStringLiteral(" "));
  }

  // The currency window for currency `moneda` at 02/03/2026, driven by `guion`.
  struct Cotizada {
    // The currency goes in as the caller wrote it and comes back as the window leaves it: "   2"
    // returns as "2". The quantity and amount are the texts of the boxes, not numbers.
    QString moneda, cantidad, importe;
    vb::Currency cotizacion;
    bool mostrada = false;
  };
  // Calls the same entry point as the program and collects what it hands back. The script must
  // close the window itself; its result() becomes the answer of the modal call.
  Cotizada PideCotizacion(const QString& moneda, const std::function<void(payment::FrmCotiz&)>& guion) {
    operador.GuionModal(QStringLiteral("FrmCotiz"), [&](QObject* o) {
      auto* v = static_cast<payment::FrmCotiz*>(o);
      Activa(v);
      guion(*v);
      return v->result();
    });
    Cotizada r;
    r.moneda = moneda;
    r.mostrada = ModMediosDePago::PideCotizacion(r.moneda, r.cotizacion, r.cantidad, r.importe, QStringLiteral("02/03/2026"));
    // The script holds references to this call's arguments, so it is removed before they go out of
    // scope.
    operador.QuitarGuionModal(QStringLiteral("FrmCotiz"));
    return r;
  }

  // The perceptions window shown from the totals dialog's button, driven by `guion`.
  void Percepciones(const std::function<void(payment::FrmCargaPercepciones&)>& guion) {
    // The visibility check after the script makes closing the window part of its duty: every
    // script has to end with an accept, a cancel or a close.
    operador.GuionModal(QStringLiteral("FrmCargaPercepciones"), [&](QObject* o) {
      auto* v = static_cast<payment::FrmCargaPercepciones*>(o);
      Activa(v);
      guion(*v);
      EXPECT_FALSE(v->isVisible());
      return v->result();
    });
    D().CmdCargaPercepciones_Click();
    operador.QuitarGuionModal(QStringLiteral("FrmCargaPercepciones"));
  }
  // Adds one perception the way the operator does, and expects it to be accepted: Enter goes from
  // the province to the amount, and from the amount back to the province. Refused entries leave
  // the focus elsewhere or show a message, so the refusal cases type their steps out instead.
  static void Agrega(payment::FrmCargaPercepciones& v, const QString& provincia, const QString& importe) {
    // findText gives -1 for a name that is not listed, and setting -1 leaves no province selected;
    // the focus checks below would then be the ones to fail.
    v.CmbProvincias->setCurrentIndex(v.CmbProvincias->findText(provincia));
    Enfoca(v.CmbProvincias);
    Enter();
    EXPECT_EQ(Foco(), v.txtImporte);
    Escribe(importe);
    Enter();
    EXPECT_EQ(Foco(), v.CmbProvincias);
  }
  // Turns the list into one text per row, code|province|amount, so a whole list compares at once.
  // Rows and cells count from 1.
  static QStringList Lista(const payment::FrmCargaPercepciones& v) {
    QStringList filas;
    for (int f = 1; f <= v.LstPercepciones->CantidadFilas(); ++f) {
      filas << v.LstPercepciones->Celda(f, 1) + QLatin1Char('|') + v.LstPercepciones->Celda(f, 2) + QLatin1Char('|') +
                   v.LstPercepciones->Celda(f, 3);
    }
    return filas;
  }
};

TEST_P(MonedaYPercepciones, LaMonedaBloqueadaTraeSuCotizacionYElImporteEsCantidadPorCotizacion) {
  Abre();
  QString mostrada, moneda;
  bool habilitada = true;
  int monedas = 0;
  // The padded code must still find its entry in the list. The values seen on opening are copied
  // out, because the script changes the boxes afterwards.
  const Cotizada r = PideCotizacion(QStringLiteral("   2"), [&](payment::FrmCotiz& v) {
    monedas = v.CmbMoneda->count();
    moneda = v.CmbMoneda->currentText();
    habilitada = v.CmbMoneda->isEnabled();
    mostrada = v.TxtCotiz->text();
    Enfoca(v.TxtCotiz);
    Enter();
    EXPECT_EQ(Foco(), v.TxtCantidad);
    Escribe(QStringLiteral("100"));
    Enter();
    EXPECT_EQ(Foco(), v.TxtImporte);
    // 100 * 350.5 = 35050, already worked out when Enter leaves the quantity, before anything is
    // accepted.
    EXPECT_EQ(v.TxtImporte->text(), QStringLiteral("35050,00"));
    // An amount typed by hand does not stand: "Aceptar" computes it again.
    Escribe(QStringLiteral("999"));
    Boton(v.CmdOK);
    EXPECT_FALSE(v.isVisible());
  });
  EXPECT_EQ(monedas, 3);
  EXPECT_EQ(moneda, QStringLiteral("DOLARES"));
  // The caller fixed the currency, so the operator may change the rate but not the currency.
  EXPECT_FALSE(habilitada);
  EXPECT_EQ(mostrada, QStringLiteral("350,5"));
  EXPECT_TRUE(r.mostrada);
  EXPECT_EQ(r.moneda, QStringLiteral("2"));
  EXPECT_EQ(r.cotizacion, M("350.5"));
  EXPECT_EQ(r.cantidad, QStringLiteral("100"));
  EXPECT_EQ(r.importe, QStringLiteral("35050,00"));
}

TEST_P(MonedaYPercepciones, UnaCotizacionQueNoEsNumeroOEsCeroNoSeAcepta) {
  Abre();
  // Text that is not a number and an empty box share one message; zero has its own, however it is
  // written ("0" or "0,00").
  const struct {
    const char* cotizacion;
    const char* mensaje;
  } casos[] = {
      {"abc", "El campo cotización debe ser numérico"},
      {"", "El campo cotización debe ser numérico"},
      {"0", "La cotización no puede ser un Cero (0)"},
      {"0,00", "La cotización no puede ser un Cero (0)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cotizacion);
    // Clears the record from the previous case, so the count of one box below belongs to this case
    // alone.
    operador.Limpiar();
    const Cotizada r = PideCotizacion(QStringLiteral("2"), [&](payment::FrmCotiz& v) {
      Enfoca(v.TxtCantidad);
      Escribe(QStringLiteral("10"));
      Enfoca(v.TxtCotiz);
      Escribe(QString::fromUtf8(c.cotizacion));
      Boton(v.CmdOK);
      EXPECT_TRUE(v.isVisible()) << "the window stays open";
      // Exactly one box: typing the quantity and leaving the boxes must not warn, only the accept
      // does.
      ASSERT_EQ(operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).size(), 1u);
      EXPECT_EQ(operador.Ultima().prompt, QString::fromUtf8(c.mensaje));
      EXPECT_EQ(operador.Ultima().titulo, QStringLiteral("Aviso al operador"));
      // The style may carry other bits, so only the critical icon's bits are compared.
      EXPECT_EQ(operador.Ultima().estilo & ui::vbCritical, ui::vbCritical);
      // A negative rate is accepted.
      Enfoca(v.TxtCotiz);
      Escribe(QStringLiteral("-2,5"));
      Boton(v.CmdOK);
      EXPECT_FALSE(v.isVisible());
    });
    // The refused rate leaves no trace: the values returned are those of the second accept, 10 *
    // -2.5 = -25.
    EXPECT_EQ(r.cotizacion, M("-2.5"));
    EXPECT_EQ(r.importe, QStringLiteral("-25,00"));
  }
}

TEST_P(MonedaYPercepciones, CancelarDevuelveLoQueMuestranLasCajasYNuncaUnaCotizacionInvalida) {
  Abre();
  Cotizada r = PideCotizacion(QStringLiteral("2"), [&](payment::FrmCotiz& v) {
    Enfoca(v.TxtCantidad);
    Escribe(QStringLiteral("10"));
    Enter();
    // Escape cancels, yet the quantity, rate and amount shown still go back to the caller: 10 *
    // 350.5 = 3505.
    Pulsa(Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
  });
  EXPECT_EQ(r.cantidad, QStringLiteral("10"));
  EXPECT_EQ(r.cotizacion, M("350.5"));
  EXPECT_EQ(r.importe, QStringLiteral("3505,00"));
  // A rate left unusable gives back the rate of the date, and the amount follows it.
  r = PideCotizacion(QStringLiteral("3"), [&](payment::FrmCotiz& v) {
    Enfoca(v.TxtCantidad);
    Escribe(QStringLiteral("2"));
    Enfoca(v.TxtCotiz);
    Escribe(QStringLiteral("xx"));
    Boton(v.CmdCancelar);
  });
  EXPECT_EQ(r.moneda, QStringLiteral("3"));
  // "xx" is dropped for the euro's rate at the date, 380, and the amount is worked out with it: 2
  // * 380 = 760.
  EXPECT_EQ(r.cotizacion, M("380"));
  EXPECT_EQ(r.importe, QStringLiteral("760,00"));
  // Unlike the accept, cancelling with an unusable rate shows no message.
  EXPECT_TRUE(operador.Mensajes().isEmpty());
}

TEST_P(MonedaYPercepciones, UnaMonedaFueraDeLaListaVaAlDialogoDeErrores) {
  Abre();
  // The answer has to be in place before the call, since the error dialog comes up inside it.
  operador.ResponderMsgBox(ui::vbAbort, QStringLiteral("(381)"));
  bool mostrada = false;
  // Currency 9 is in no row of TA_MONEDAS. The script only records that it ran, which it must not.
  const Cotizada r = PideCotizacion(QStringLiteral("9"), [&](payment::FrmCotiz&) { mostrada = true; });
  EXPECT_FALSE(mostrada) << "the window is not shown";
  ASSERT_EQ(operador.Mensajes().size(), 1);
  EXPECT_TRUE(operador.Mensajes().front().contains(QStringLiteral("La moneda 9 no esta en la lista de monedas")))
      << operador.Mensajes().front().toStdString();
  // The amount stays as it was before the call, empty.
  EXPECT_EQ(r.importe, QString());
}

TEST_P(MonedaYPercepciones, ElTecladoEscribeEnLaUltimaCajaQueTuvoElFoco) {
  Abre();
  {
    // Before any box had the focus, the keys change no box.
    payment::FrmCotiz v;
    // This window is built by hand and never shown, so no box can have taken the focus. The
    // currency and the date are set before Prepara, which fills the rate box from them.
    v.Moneda = QStringLiteral("2");
    v.Fecha = QStringLiteral("02/03/2026");
    v.Prepara();
    // With no current box the digit has nowhere to go: the rate stays at 350,5 and the other two
    // boxes stay empty.
    v.UCTecladoNum1->CmbBoton[5]->click();
    EXPECT_EQ(v.CajaActual(), nullptr);
    EXPECT_EQ(v.TxtCantidad->text(), QString());
    EXPECT_EQ(v.TxtCotiz->text(), QStringLiteral("350,5"));
    EXPECT_EQ(v.TxtImporte->text(), QString());
  }
  const Cotizada r = PideCotizacion(QStringLiteral("2"), [&](payment::FrmCotiz& v) {
    controls::UCTecladoNum& t = *v.UCTecladoNum1;
    // The locked list takes no focus: the window opens on the rate box, shown in the display.
    EXPECT_EQ(Foco(), v.TxtCotiz);
    EXPECT_EQ(v.CajaActual(), v.TxtCotiz);
    EXPECT_EQ(t.Texto(), QStringLiteral("350,5"));
    Enfoca(v.TxtCantidad);
    EXPECT_EQ(v.CajaActual(), v.TxtCantidad);
    // The first digit replaces nothing, as the quantity is empty, and the second is appended:
    // "12". The amount follows each change, 12 * 350.5 = 4206.
    t.CmbBoton[1]->click();
    t.CmbBoton[2]->click();
    QApplication::processEvents();
    EXPECT_EQ(v.TxtCantidad->text(), QStringLiteral("12"));
    EXPECT_EQ(v.TxtImporte->text(), QStringLiteral("4206,00"));
    // OK moves on from the box, as Enter would.
    t.CmdAceptar->click();
    QApplication::processEvents();
    EXPECT_EQ(Foco(), v.TxtImporte);
    // Typing in a box shows in the keypad's display.
    Enfoca(v.TxtCotiz);
    Escribe(QStringLiteral("351"));
    // The link works both ways: the keypad writes to the box, and keys typed in the box reach the
    // display.
    EXPECT_EQ(t.Texto(), QStringLiteral("351"));
    Boton(v.CmdOK);
  });
  EXPECT_EQ(r.cantidad, QStringLiteral("12"));
  // The amount box held 4206,00 from the old rate and was not touched again, so this shows the new
  // rate reaching it: 12 * 351 = 4212.
  EXPECT_EQ(r.importe, QStringLiteral("4212,00"));
}

TEST_P(MonedaYPercepciones, LaFilaEnDolaresDelDialogoDeTotalesTomaCantidadPorCotizacion) {
  Abre();
  // The window opens from inside the validation of the row, so the script must be installed before
  // ValidaCelda runs.
  operador.GuionModal(QStringLiteral("FrmCotiz"), [&](QObject* o) {
    auto* v = static_cast<payment::FrmCotiz*>(o);
    Activa(v);
    EXPECT_FALSE(v->CmbMoneda->isEnabled());
    EXPECT_EQ(v->TxtCotiz->text(), QStringLiteral("350,5"));
    Enfoca(v->TxtCantidad);
    Escribe(QStringLiteral("2,5"));
    Enter();
    Boton(v->CmdOK);
    return v->result();
  });
  // The row starts with no amount; what it ends up with can only come from the currency window.
  Fila(1, QStringLiteral("US"), QString());
  ValidaCelda("MP_CUENTA", QStringLiteral("US"));
  EXPECT_FALSE(D().ErrorValidacion);
  EXPECT_EQ(Celda(1, MP::Moneda), QStringLiteral("2"));
  EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Cotizacion)), M("350.5"));
  // 2.5 * 350.5 = 876.25, kept to the cent. The row also stores the currency and the rate it was
  // worked out with.
  EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Importe)), M("876.25"));
  // The quick-entry amount box takes the same figure as the grid, in the operator's format with a
  // decimal comma.
  EXPECT_EQ(D().TxtAux2->text(), QStringLiteral("876,25"));
}

TEST_P(MonedaYPercepciones, AgregarSinProvinciaOSinImporteAvisaYNoCambiaLaLista) {
  Abre();
  // An amount of zero, an empty one and one that is not a number share a message. "12x" shows that
  // the whole text has to be numeric, not just its start.
  const struct {
    const char* provincia;
    const char* importe;
    const char* mensaje;
  } casos[] = {
      {"", "100", "Debe seleccionar una provincia, verifiquelo y vuelva a intentarlo!!!"},
      {"CORDOBA", "0", "Debe Informar un importe, verifiquelo y vuelva a intentarlo!!!"},
      {"CORDOBA", "", "Debe Informar un importe, verifiquelo y vuelva a intentarlo!!!"},
      {"CORDOBA", "abc", "Debe Informar un importe, verifiquelo y vuelva a intentarlo!!!"},
      {"CORDOBA", "12x", "Debe Informar un importe, verifiquelo y vuelva a intentarlo!!!"},
  };
  Percepciones([&](payment::FrmCargaPercepciones& v) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.provincia) + "/" + c.importe);
      operador.Limpiar();
      v.CmbProvincias->setCurrentIndex(v.CmbProvincias->findText(QString::fromLatin1(c.provincia)));
      // Goes straight to the amount box, so a missing province is met only when the entry is
      // added.
      Enfoca(v.txtImporte);
      Escribe(QString::fromLatin1(c.importe));
      Enter();
      EXPECT_EQ(operador.Mensajes(), QStringList{QString::fromLatin1(c.mensaje)});
      EXPECT_EQ(operador.Ultima().titulo, QStringLiteral("Aviso al operador!!!"));
      EXPECT_EQ(v.LstPercepciones->CantidadFilas(), 0);
    }
    // None of the refusals closes the window, so the script has to, or the check in Percepciones
    // fails.
    Pulsa(Qt::Key_Escape);
  });
}

TEST_P(MonedaYPercepciones, LasPercepcionesConComaDecimalSumanExactoYSiguenAlReabrir) {
  Abre();
  // Keeps the box's starting text, to put it back later and tell whether a cancelled window wrote
  // to it.
  const QString percepIb = D().Campo(QStringLiteral("PercepIb"))->text();
  vb::Currency total;
  Percepciones([&](payment::FrmCargaPercepciones& v) {
    Agrega(v, QStringLiteral("BUENOS AIRES"), QStringLiteral("100"));
    Agrega(v, QStringLiteral("BUENOS AIRES"), QStringLiteral("150"));  // the province's amount replaced
    Agrega(v, QStringLiteral("CORDOBA"), QStringLiteral("-20"));
    Agrega(v, QStringLiteral("MENDOZA"), QStringLiteral("10,75"));
    // Four additions leave three rows, because a province appears once and its second amount
    // replaces the first. A negative amount is accepted.
    EXPECT_EQ(Lista(v), (QStringList{"1|BUENOS AIRES|150", "4|CORDOBA|-20", "12|MENDOZA|10,75"}));
    // Each addition clears both fields, so the next one cannot reuse the last province or amount
    // by accident.
    EXPECT_EQ(v.CmbProvincias->currentIndex(), -1);
    EXPECT_EQ(v.txtImporte->text(), QString());
    Pulsa(Qt::Key_F2);  // F2 anywhere accepts
    total = v.pTotalPercepciones;
  });
  // 150 - 20 + 10.75 = 140.75; the replaced 100 does not count.
  EXPECT_EQ(total, M("140.75"));
  // Asking by name gives back the window already used, not a new one: pAcepto is still true from
  // the F2 above. This is why the list survives between openings, and why v can be checked after
  // each of them.
  auto v = ui::CreaFormularioPorNombre<payment::FrmCargaPercepciones>(payment::kClaseFrmCargaPercepciones);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->pAcepto);
  EXPECT_EQ(util::TextoAImporte(D().Campo(QStringLiteral("PercepIb"))->text()), M("140.75"));

  // Cancelled, and then closed by its close box: the list stays and the box is left alone.
  D().Campo(QStringLiteral("PercepIb"))->setText(percepIb);
  Percepciones([&](payment::FrmCargaPercepciones& w) {
    EXPECT_EQ(Lista(w).size(), 3);
    // Replaces Cordoba's -20. The cancel below does not undo it, as the next opening shows.
    Agrega(w, QStringLiteral("CORDOBA"), QStringLiteral("5,5"));
    Boton(w.CmdCancelar);
  });
  // The flag was true after the first opening, so cancelling has to reset it.
  EXPECT_FALSE(v->pAcepto);
  Percepciones([&](payment::FrmCargaPercepciones& w) { w.close(); });
  EXPECT_FALSE(v->pAcepto);
  EXPECT_EQ(D().Campo(QStringLiteral("PercepIb"))->text(), percepIb);

  // Opened again, "Aceptar" totals what is still listed.
  Percepciones([&](payment::FrmCargaPercepciones& w) {
    EXPECT_EQ(Lista(w), (QStringList{"1|BUENOS AIRES|150", "4|CORDOBA|5,5", "12|MENDOZA|10,75"}));
    Boton(w.CmdAceptar);
  });
  // 150 + 5.5 + 10.75 = 166.25: the total is taken from the list at accept, including the change
  // made before the cancel.
  EXPECT_EQ(v->pTotalPercepciones, M("166.25"));
  EXPECT_EQ(util::TextoAImporte(D().Campo(QStringLiteral("PercepIb"))->text()), M("166.25"));
}

TEST_P(MonedaYPercepciones, EliminarPideUnItemYConfirmacion) {
  Abre();
  Percepciones([&](payment::FrmCargaPercepciones& v) {
    Agrega(v, QStringLiteral("BUENOS AIRES"), QStringLiteral("100"));
    Agrega(v, QStringLiteral("CORDOBA"), QStringLiteral("50"));
    // Both the current item and the selection are cleared, so the delete button finds nothing
    // chosen whichever of the two it looks at.
    v.LstPercepciones->setCurrentItem(nullptr);
    v.LstPercepciones->clearSelection();
    operador.Limpiar();
    v.imgEliminar->click();
    EXPECT_EQ(operador.Mensajes(), QStringList{QStringLiteral("Debe seleccionar un item para poder eliminarlo")});
    EXPECT_EQ(operador.Ultima().titulo, QStringLiteral("Aviso al Operador!!!"));
    v.LstPercepciones->Seleccionar(1);
    // Answering No keeps both rows; the same row is then deleted by the second click, with Yes.
    operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Realmente desea eliminar el item seleccionado?"));
    v.imgEliminar->click();
    EXPECT_EQ(Lista(v).size(), 2);
    operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea eliminar el item seleccionado?"));
    v.imgEliminar->click();
    EXPECT_EQ(Lista(v), QStringList{QStringLiteral("4|CORDOBA|50")});
    // An empty list accepts with 0 once the last entry goes too.
    v.LstPercepciones->Seleccionar(1);
    operador.ResponderMsgBox(ui::vbYes);
    v.imgEliminar->click();
    Pulsa(Qt::Key_F2);
    // A default Currency is zero. An empty list is still a valid accept, which lets the operator
    // take back perceptions entered earlier.
    EXPECT_EQ(v.pTotalPercepciones, vb::Currency());
    EXPECT_TRUE(v.pAcepto);
  });
}

// Runs each case above once per engine in kMotores; Abre reads the engine through GetParam().
INSTANTIATE_TEST_SUITE_P(Motores, MonedaYPercepciones, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
