// The card windows of a payment row as the operator meets them, with real keys through the event
// loop: the instalment plans of a surcharged card (FrmCuotas, on either engine), the card data
// with a swiped track (FrmDatosTarjeta, through ModMediosDePago::PideDatosTarjetaCredito) and the
// packages and kilos prompt (FrmPideBLKG).
#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "voucher/form/ProgramaDemo.h"
#include "voucher/payment/Pagos.h"
#include "voucher/payment/widgets/FrmCuotas.h"
#include "voucher/payment/widgets/FrmDatosTarjeta.h"
#include "voucher/payment/widgets/FrmPideBLKG.h"
#include "voucher/payment/widgets/VentanasTarjetas.h"

using namespace pagostest;
using payment::FrmCuotas;
using payment::FrmDatosTarjeta;
using qxtest::Escribe;
using qxtest::Pulsa;
using qxtest::Teclea;
using C = payment::VentanaCuotas;

namespace {

// Scripts an operator at three card windows: a test shows one, types into whichever box has the
// focus, and compares boxes, focus, messages and the values handed back. Muestra makes a window
// active, and the fixtures register a script that runs while the modal window is up and closes it
// if the test left it open. Cuotas needs a database with card plans, while DatosTarjeta works from
// plain strings. Since keys go to the focused widget, the order of the typing steps matters. With
// no focused widget Foco gives an empty name instead of dereferencing null.
QString Foco() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// Shows the window being scripted and makes it active, as the operator finds it.
void Muestra(QDialog* d) {
  // Qt reports a focus widget only for an active window, and activation and focus changes arrive
  // as events. Without the last two steps Foco could still be empty when the first key is sent.
  d->show();
  QApplication::setActiveWindow(d);
  QApplication::processEvents();
}

// A yellow background is how the window marks the plan it has chosen.
bool Resaltado(const QLineEdit* caja) { return caja->palette().color(QPalette::Base) == QColor(Qt::yellow); }

// A card with the plans 1 (0 %), 3 (5 %), 6 (10 %) and 12 (20 %), and one with thirty plans of 1 to
// 30 instalments.
QStringList Planes() {
  QStringList filas{
      QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO, NOPIDEDATOSTARJETA) VALUES ('1.1.20', 'MASTER CUOTAS', 'MC', '', 'TJ', 0)"),
      QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, DENOMINACION, RECARGO) VALUES ('1.1.20', '01 CUOTA', 0)"),
      QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, DENOMINACION, RECARGO) VALUES ('1.1.20', '03 CUOTAS', 5)"),
      QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, DENOMINACION, RECARGO) VALUES ('1.1.20', '06 CUOTAS', 10)"),
      QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, DENOMINACION, RECARGO) VALUES ('1.1.20', '12 CUOTAS', 20)"),
  };
  for (int n = 1; n <= 30; ++n) {
    // The count is padded to two digits, so text order and numeric order agree; n = 7 gives '07
    // CUOTAS' with a surcharge of 7 %. Equal count and percentage let a test tell from the
    // surcharge which plan was taken.
    filas << QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, DENOMINACION, RECARGO) VALUES ('1.1.21', '%1 CUOTAS', %2)")
                 .arg(n, 2, 10, QLatin1Char('0'))
                 .arg(n);
  }
  return filas;
}

// Runs FrmCuotas over a temporary database that holds the two cards of Planes. A test calls Abre
// once and then Muestra as often as it needs, with a new window each time.
class Cuotas : public Pagos {
 protected:
  void Abre(const QStringList& claves = {}) {
    // The plans, and the configuration keys a test passes, go into the definition as statements,
    // so they are in the database before a window looks for them.
    const qxtest::DefinicionBase definicion = Definicion(Planes() + claves);
    QX_BASE_TEMPORAL(b, GetParam(), definicion);
    // The fixture takes over the database here, so it outlives this function and lasts while the
    // windows query it.
    base = std::move(b);
    Preparar();
    payment::RegistraVentanasTarjetas();
  }
  // The window made by its class name as the totals dialog makes it, shown with `total` (and
  // `percepciones`) of card `cuenta`; `teclas` is the operator at the window.
  std::shared_ptr<C> Muestra(const char* cuenta, const char* total, const char* percepciones,
                             const std::function<void(FrmCuotas&)>& teclas) {
    // The form is made by name, which relies on the registration done in Abre. EXPECT_NE does not
    // stop the function, and ASSERT cannot be used where a value is returned, hence the separate
    // null check.
    auto v = ui::CreaFormularioPorNombre<C>(payment::kClaseFrmCuotas);
    EXPECT_NE(v, nullptr);
    if (!v) return v;
    v->pCuenta = QString::fromLatin1(cuenta);
    v->pTotalTjt = M(total);
    v->pTotalPer = M(percepciones);
    // Card data the row already has; the window must show it in its boxes when it opens.
    v->TxtFields[C::SOCIO] = QStringLiteral("4509");
    v->TxtFields[C::CUPONNRO] = QStringLiteral("77");
    // The script captures `teclas` by reference, which holds because it runs inside Show(1) and is
    // removed straight after. Within this class the plain name Muestra finds the four-argument
    // member, so the free function needs the leading `::`.
    operador.GuionModal(payment::kClaseFrmCuotas, [&teclas](QObject* o) {
      auto* d = static_cast<FrmCuotas*>(o);
      ::Muestra(d);
      EXPECT_EQ(Foco(), QStringLiteral("TXTFIELDS_0")) << "the instalments box first";
      teclas(*d);
      // A test that neither accepts nor cancels ends as a cancel, so the modal call can return.
      if (d->isVisible()) d->CmdCancelar->click();
      return d->result();
    });
    v->Show(1);
    operador.QuitarGuionModal(payment::kClaseFrmCuotas);
    return v;
  }
};

TEST_P(Cuotas, TheTypedInstalmentsPickTheFirstPlanWithAsManyAndItsSurcharge) {
  Abre();
  // The plan is the first whose count is not below the one typed: 4 falls between 3 and 6, takes 6
  // at 10 %, and 1000 becomes 1100. 13 exceeds the largest plan, 12, and is refused, as are zero
  // and negative counts.
  const struct {
    const char* cuotas;
    int plan;  // the pair highlighted; -1 none
    const char* recargo;
    const char* importe;
    const char* mensaje;  // the refusal, when one
  } casos[] = {
      {"4", 2, "100,00", "1100", nullptr},
      {"6", 2, "100,00", "1100", nullptr},
      {"1", 0, "0,00", "1000", nullptr},
      {"12", 3, "200,00", "1200", nullptr},
      {"13", -1, "", "", "Cantidad de Cuotas incorrecto"},
      {"0", -1, "", "", "Debe ingresar un valor mayor a cero!!!"},
      {"-2", -1, "", "", "Debe ingresar un valor mayor a cero!!!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuotas);
    operador.Limpiar();
    // What the window shows is copied out while it is open and compared once it has closed.
    QStringList planes;
    bool resaltado = true;
    QString foco, recargoVisto;
    auto v = Muestra("1.1.20", "1000", "0", [&](FrmCuotas& d) {
      EXPECT_EQ(d.LBLTARJETA->text(), QStringLiteral("TARJETA DE CREDITO 1.1.20"));
      EXPECT_EQ(d.TXTFIELDS[C::TOTAL]->text(), QStringLiteral("1000"));
      EXPECT_EQ(d.TXTFIELDS[C::SOCIO]->text(), QStringLiteral("4509")) << "the row's card data";
      // Five pairs are read although the card has four plans, to see that the next one stays blank
      // and leaves a lone slash in the joined text.
      for (int i = 0; i < 5; ++i) planes << d.TxtBilletes[i]->text() + QLatin1Char('/') + d.TxtCantidad[i]->text();
      Escribe(QString::fromLatin1(c.cuotas));
      foco = Foco();
      // Going over every pair catches a stray highlight as well as a missing one; with plan -1 no
      // pair may be yellow.
      for (int i = 0; i < FrmCuotas::kPlanes; ++i) {
        const bool esperado = i == c.plan;
        if (Resaltado(d.TxtBilletes[i]) != esperado || Resaltado(d.TxtCantidad[i]) != esperado) resaltado = false;
      }
      recargoVisto = d.TXTFIELDS[C::RECARGO]->text();
      Pulsa(Qt::Key_F2);
    });
    EXPECT_EQ(planes.join(QLatin1Char(' ')), QStringLiteral("01 CUOTA/0 03 CUOTAS/5 06 CUOTAS/10 12 CUOTAS/20 /"));
    EXPECT_TRUE(resaltado) << "only the chosen plan is highlighted";
    EXPECT_EQ(recargoVisto.toStdString(), c.recargo);
    EXPECT_TRUE(v->pAceptar) << "F2 accepts whatever the boxes hold";
    EXPECT_EQ(v->TxtFields[C::IMPORTE].toStdString(), c.importe);
    EXPECT_EQ(v->pRecargoTjt, util::TextoAImporte(QString::fromLatin1(c.recargo)));
    EXPECT_EQ(v->TxtFields[C::CUOTAS].toStdString(), c.cuotas);
    if (c.mensaje) {
      // ASSERT leaves the test at once, so Ultima is not asked for a message that was never shown.
      ASSERT_EQ(operador.Mensajes(), QStringList{QString::fromLatin1(c.mensaje)});
      EXPECT_EQ(operador.Ultima().titulo, QStringLiteral("Aviso al operador..."));
      EXPECT_EQ(operador.Ultima().icono, ui::vbCritical);
      EXPECT_EQ(foco, QStringLiteral("TXTFIELDS_0")) << "a refused count keeps the focus";
    } else {
      EXPECT_TRUE(operador.Mensajes().isEmpty()) << operador.Mensajes().join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(foco, QStringLiteral("TXTFIELDS_1")) << "on to the amount";
    }
    // Unload resets the acceptance and the surcharge, so a caller has to read both before it.
    v->Unload();
    EXPECT_FALSE(v->pAceptar);
    EXPECT_EQ(v->pRecargoTjt, vb::Currency());
  }
}

TEST_P(Cuotas, TheAmountTypedIsCheckedAgainstTheTotalAndAPartPaymentTakesItsShareOfTheSurcharge) {
  Abre();
  // Six instalments give 10 %, so the ceiling is 1000 + 100 = 1100. 1200 is over it and refused,
  // exactly 1100 passes, and 500 pays 10 % of itself, 50. A refused amount leaves the surcharge of
  // the plan as it was.
  const struct {
    const char* importe;
    const char* recargo;  // after the amount's Enter
    const char* mensaje;
  } casos[] = {
      {"1200", "100,00", "Importe Incorrecto, no puede superar el total mas recargos"},
      {"500", "50", nullptr},
      {"1100", "100,00", nullptr},
      {"0", "100,00", "Debe ingresar un valor mayor a cero!!!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.importe);
    operador.Limpiar();
    QString foco;
    auto v = Muestra("1.1.20", "1000", "0", [&](FrmCuotas& d) {
      Escribe(QStringLiteral("6"));
      // The plan has already filled this box with 1100; selecting it makes the typed amount
      // replace that text.
      d.TXTFIELDS[C::IMPORTE]->selectAll();
      Escribe(QString::fromLatin1(c.importe));
      foco = Foco();
      // Compared as text, so the format counts: the plan's own surcharge has two decimals, the
      // share of a part payment has none here.
      EXPECT_EQ(d.TXTFIELDS[C::RECARGO]->text().toStdString(), c.recargo);
      Pulsa(Qt::Key_F2);
    });
    EXPECT_EQ(v->TxtFields[C::IMPORTE].toStdString(), c.importe) << "the amount typed stays";
    EXPECT_EQ(v->pRecargoTjt, util::TextoAImporte(QString::fromLatin1(c.recargo)));
    if (c.mensaje) {
      EXPECT_EQ(operador.Mensajes(), QStringList{QString::fromLatin1(c.mensaje)});
      EXPECT_EQ(foco, QStringLiteral("TXTFIELDS_1"));
    } else {
      EXPECT_TRUE(operador.Mensajes().isEmpty());
      EXPECT_EQ(foco, QStringLiteral("TXTFIELDS_4")) << "on to the card number";
    }
  }
}

TEST_P(Cuotas, PerceptionsLeftOutOfTheBaseStillPayTheSurchargeOnTheWholeAmount) {
  // With this key on, the percentage applies to the total less the perceptions: (1000 - 50) x 10 %
  // = 95. The surcharge is then added to the full 1000, which gives 1095.
  Abre({totalestest::Clave(QStringLiteral("NoIncluirPercepcionEnCoefTJT"), QStringLiteral("si"))});
  auto v = Muestra("1.1.20", "1000", "50", [&](FrmCuotas& d) {
    EXPECT_EQ(d.TXTFIELDS[C::PERCEPCIONES]->text(), QStringLiteral("50"));
    Escribe(QStringLiteral("6"));
    Pulsa(Qt::Key_F2);
  });
  EXPECT_TRUE(v->pAceptar);
  EXPECT_EQ(v->pRecargoTjt, M("95"));
  EXPECT_EQ(v->TxtFields[C::IMPORTE], QStringLiteral("1095"));
}

TEST_P(Cuotas, EscapeAndTheCloseBoxCancelAndTheCardBoxesComeBack) {
  Abre();
  // Three ways out that must act alike: whatever was typed, the window hides, nothing is accepted
  // and the surcharge returns to zero.
  const std::function<void(FrmCuotas&)> salidas[] = {
      [](FrmCuotas&) { Pulsa(Qt::Key_Escape); },
      [](FrmCuotas& d) { d.CmdCancelar->click(); },
      [](FrmCuotas& d) { d.close(); },
  };
  for (const auto& sale : salidas) {
    auto v = Muestra("1.1.20", "1000", "0", [&](FrmCuotas& d) {
      Escribe(QStringLiteral("6"));
      Pulsa(Qt::Key_Tab);  // to the card number
      Teclea(QStringLiteral("1"));
      sale(d);
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(v->pAceptar);
    EXPECT_EQ(v->pRecargoTjt, vb::Currency());
  }
  // Accepted: the card boxes the operator typed come back.
  auto v = Muestra("1.1.20", "1000", "0", [&](FrmCuotas&) {
    // Each Escribe ends with Enter, which carries the focus to the next box. Three instalments add
    // 5 %, so 1050 is the highest amount accepted, and after the authorisation the focus rests on
    // the accept button, which Space presses.
    Escribe(QStringLiteral("3"));
    Escribe(QStringLiteral("1050"));
    Escribe(QStringLiteral("4509123"));
    Escribe(QStringLiteral("88"));
    Escribe(QStringLiteral("AUT9"));
    EXPECT_EQ(Foco(), QStringLiteral("CmdAceptar"));
    Pulsa(Qt::Key_Space, QStringLiteral(" "));
  });
  EXPECT_TRUE(v->pAceptar);
  EXPECT_EQ(v->pRecargoTjt, M("50"));
  EXPECT_EQ(v->TxtFields[C::SOCIO], QStringLiteral("4509123"));
  EXPECT_EQ(v->TxtFields[C::CUPONNRO], QStringLiteral("88"));
  EXPECT_EQ(v->TxtFields[C::AUTORIZACION], QStringLiteral("AUT9"));
}

TEST_P(Cuotas, OnlyTheTwentyFourPlansWithFewestInstalmentsAreShownAndChosen) {
  Abre();
  // This card has thirty plans but the window holds 24 pairs. 24 instalments on 100 cost 24; 25 is
  // refused although the database has such a plan, because the choice is made among the plans
  // shown.
  for (const auto& [cuotas, acepta] : {std::pair{"24", true}, std::pair{"25", false}}) {
    SCOPED_TRACE(cuotas);
    operador.Limpiar();
    QString ultimo;
    auto v = Muestra("1.1.21", "100", "0", [&](FrmCuotas& d) {
      ultimo = d.TxtBilletes[23]->text();
      Escribe(QString::fromLatin1(cuotas));
      Pulsa(Qt::Key_F2);
    });
    EXPECT_EQ(ultimo, QStringLiteral("24 CUOTAS"));
    EXPECT_EQ(operador.Mensajes().isEmpty(), acepta);
    EXPECT_EQ(v->pRecargoTjt, acepta ? M("24") : vb::Currency());
  }
}

// The totals dialog opens the plans of a surcharged card's row: the instalments typed pick the
// plan, and its surcharge and the amount with it go into the row.
TEST_P(Cuotas, TheTotalsDialogCarriesThePlanIntoTheRow) {
  Abre();
  // The row and the total must be in place before the cell is validated, since the validation
  // itself opens the plans window with them.
  Fila(1, QStringLiteral("VI"), QStringLiteral("1000"));
  D().pTotal = M("1000");
  operador.GuionModal(payment::kClaseFrmCuotas, [](QObject* o) {
    auto* d = static_cast<FrmCuotas*>(o);
    ::Muestra(d);
    EXPECT_EQ(d->pCuenta, QStringLiteral("1.1.07"));
    EXPECT_EQ(d->TXTFIELDS[C::TOTAL]->text(), QStringLiteral("1000"));
    // Two instalments move up to the plan of three, so the surcharge is 150 and the row becomes
    // 1150. The row keeps the 2 that was typed, not the 3 of the plan, and its remarks carry the
    // surcharge after an @.
    Escribe(QStringLiteral("2"));  // the plan of three instalments, 15 %
    Pulsa(Qt::Key_F2);
    return d->result();
  });
  ValidaCelda("MP_CUENTA", QStringLiteral("VI"));
  EXPECT_FALSE(D().ErrorValidacion) << UltimoMensaje().toStdString();
  EXPECT_EQ(operador.Mostradas(ui::OperadorGuionado::Tipo::Modal).size(), 1u);
  EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Importe)), M("1150"));
  EXPECT_EQ(Celda(1, MP::Observaciones), QStringLiteral("@150"));
  EXPECT_EQ(Celda(1, MP::Cuotas), QStringLiteral("2"));
  EXPECT_EQ(D().Pagos.RecargoPlan, M("150"));
}

// Runs the Cuotas tests once per engine; the card data and the packages prompt use no database and
// stay outside it.
INSTANTIATE_TEST_SUITE_P(Motores, Cuotas, qxtest::kMotores, qxtest::NombreMotorParam);

// ---- the card data --------------------------------------------------------------------------

class DatosTarjeta : public ::testing::Test {
 protected:
  void SetUp() override { payment::RegistraVentanasTarjetas(); }
  // The values of one payment row. The prompt reads them and writes its answers back into the same
  // strings, so a test can pass one object through several prompts in a row.
  struct Valores {
    QString codigo = QStringLiteral("1.1.07"), descripcion = QStringLiteral("TARJETA VISA EN CUOTAS");
    QString socio, cupon, cuotas, autorizacion, observaciones;
  };
  // The prompt of a payment row holding `v`, the operator at the window; `v` as it comes back.
  void Pide(Valores& v, const std::function<void(FrmDatosTarjeta&)>& teclas) {
    puesto.operador.GuionModal(payment::kClaseFrmDatosTarjeta, [&teclas](QObject* o) {
      auto* d = static_cast<FrmDatosTarjeta*>(o);
      Muestra(d);
      teclas(*d);
      // Cancelling empties the card values, so a test that expects answers back must accept within
      // `teclas`.
      if (d->isVisible()) d->CmdCancelar->click();
      return d->result();
    });
    ModMediosDePago::PideDatosTarjetaCredito(v.codigo, v.descripcion, v.socio, v.cupon, v.cuotas, v.autorizacion, v.observaciones);
    puesto.operador.QuitarGuionModal(payment::kClaseFrmDatosTarjeta);
  }
  qxtest::Puesto puesto;
};

TEST_F(DatosTarjeta, ASwipedTrackKeepsTheLastFourDigitsAndTheHolderAndMovesToTheCoupon) {
  // A track is split at the & signs: number after %B, in either case, then the holder up to the
  // second &. Sixteen digits become twelve asterisks and the last four, while a number as short as
  // 45 stays readable. Without a second & the number is still taken but the holder stays empty.
  const struct {
    const char* banda;
    const char* socio;  // the box after Enter
    const char* observaciones;
    const char* foco;
  } casos[] = {
      {"%B4509953566233704&GOMEZ/MARIA&2812101000000", "************3704", "GOMEZ/MARIA", "TXTFIELDS_2"},
      {"%b45&PEREZ&xyz", "45", "PEREZ", "TXTFIELDS_2"},
      {"%B4509953566233704&SIN SEGUNDO SEPARADOR", "************3704", "", "TXTFIELDS_2"},
      // Not taken apart: the text and the focus stay.
      {"%B4&PEREZ&", "%B4&PEREZ&", "", "TXTFIELDS_0"},
      {"%B4509953566233704", "%B4509953566233704", "", "TXTFIELDS_0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.banda);
    Valores v;
    QString socio, observaciones, foco;
    Pide(v, [&](FrmDatosTarjeta& d) {
      EXPECT_EQ(d.lblTarjeta->text(), QStringLiteral("1.1.07 - TARJETA VISA EN CUOTAS"));
      EXPECT_EQ(Foco(), QStringLiteral("TXTFIELDS_0"));
      Escribe(QString::fromLatin1(c.banda));
      // Read before the cancel, which closes the window and drops the values.
      socio = d.Texto(FrmDatosTarjeta::kSocio);
      observaciones = d.Texto(FrmDatosTarjeta::kObservaciones);
      foco = Foco();
      d.CmdCancelar->click();
    });
    EXPECT_EQ(socio.toStdString(), c.socio);
    EXPECT_EQ(observaciones.toStdString(), c.observaciones);
    EXPECT_EQ(foco.toStdString(), c.foco);
  }
  // Accepted: only the masked number is handed back, also of a track that was not taken apart.
  for (const auto& [banda, socio] : {std::pair{"%B4509953566233704&GOMEZ/MARIA&2812", "************3704"},
                                     std::pair{"%B4509953566233704", "**************3704"}}) {
    Valores v;
    Pide(v, [&](FrmDatosTarjeta&) {
      Escribe(QString::fromLatin1(banda));
      // A track that was split has already moved the focus to the coupon, and neither Tab is sent.
      // Otherwise two Tabs lead there through the remarks, and the three texts that follow land in
      // the same boxes in both cases.
      if (Foco() == QLatin1String("TXTFIELDS_0")) Pulsa(Qt::Key_Tab);
      if (Foco() == QLatin1String("TXTFIELDS_1")) Pulsa(Qt::Key_Tab);
      for (const char* t : {"123", "3", "A1"}) Escribe(QString::fromLatin1(t));
      Pulsa(Qt::Key_Space, QStringLiteral(" "));
    });
    EXPECT_EQ(v.socio.toStdString(), socio);
    EXPECT_EQ(v.cupon, QStringLiteral("123"));
    EXPECT_EQ(v.cuotas, QStringLiteral("3"));
    EXPECT_EQ(v.autorizacion, QStringLiteral("A1"));
    // The full number must not slip out through another value either, such as the remarks that
    // receive the holder.
    for (const QString& s : {v.socio, v.cupon, v.cuotas, v.autorizacion, v.observaciones})
      EXPECT_FALSE(s.contains(QStringLiteral("4509953566233704")));
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
  }
}

TEST_F(DatosTarjeta, ATypedNumberKeepsTenCharactersAndEnterInTheRemarksStays) {
  Valores v;
  QString foco;
  Pide(v, [&](FrmDatosTarjeta&) {
    // Fourteen digits are typed and the first ten come back. The limit does not cut a swiped
    // track, which stays whole in this same box.
    Escribe(QStringLiteral("12345678901234"));
    EXPECT_EQ(Foco(), QStringLiteral("TXTFIELDS_1"));
    // Teclea sends no Enter of its own, so the Return after it is the only one the remarks get.
    // Tab is what leaves this box.
    Teclea(QStringLiteral("pago en mostrador"));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    foco = Foco();
    Pulsa(Qt::Key_Tab);
    for (const char* t : {"9", "6", "X7"}) Escribe(QString::fromLatin1(t));
    Pulsa(Qt::Key_Space, QStringLiteral(" "));
  });
  EXPECT_EQ(foco, QStringLiteral("TXTFIELDS_1")) << "Enter in the remarks does not move";
  EXPECT_EQ(v.socio, QStringLiteral("1234567890"));
  EXPECT_EQ(v.observaciones, QStringLiteral("pago en mostrador"));
  EXPECT_EQ(v.cupon, QStringLiteral("9"));
  EXPECT_EQ(v.cuotas, QStringLiteral("6"));
  EXPECT_EQ(v.autorizacion, QStringLiteral("X7"));
  EXPECT_EQ(v.codigo, QStringLiteral("1.1.07"));
}

TEST_F(DatosTarjeta, AMissingFieldIsAskedAndCancelEmptiesTheCardValues) {
  // The coupon left empty: Yes keeps the window open, then No closes it as it is.
  Valores v;
  v.socio = QStringLiteral(" 4509 ");
  v.cuotas = QStringLiteral("3");
  v.autorizacion = QStringLiteral("A1");
  bool abiertaTrasSi = false;
  // The answers are used in order: the first accept gets Yes and keeps the window, the second gets
  // No and closes it with the coupon still empty.
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderMsgBox(ui::vbNo);
  Pide(v, [&](FrmDatosTarjeta& d) {
    EXPECT_EQ(d.Texto(FrmDatosTarjeta::kSocio), QStringLiteral("4509")) << "the row's values, trimmed";
    d.CmdAceptar->click();
    abiertaTrasSi = d.isVisible();
    d.CmdAceptar->click();
  });
  EXPECT_TRUE(abiertaTrasSi);
  ASSERT_EQ(puesto.operador.Mensajes().size(), 2);
  EXPECT_THAT(puesto.operador.Mensajes()[0].toStdString(), ::testing::StartsWith("Los Campos Nro de Socio, Nro de Cupon"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Confirmacion"));
  EXPECT_EQ(v.socio, QStringLiteral("4509"));
  EXPECT_TRUE(v.cupon.isEmpty());

  // Everything but the remarks: no question.
  puesto.operador.Limpiar();
  // The other card values are still in `v` from the prompt before, so the coupon was the last one
  // missing. Empty remarks raise no question.
  v.cupon = QStringLiteral("12");
  Pide(v, [](FrmDatosTarjeta& d) { d.CmdAceptar->click(); });
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
  EXPECT_EQ(v.cupon, QStringLiteral("12"));

  // Escape after typing: the five card values come back empty.
  Pide(v, [](FrmDatosTarjeta&) {
    Teclea(QStringLiteral("99"));
    Pulsa(Qt::Key_Escape);
  });
  // Escape also wipes the values the row had on entry, not just the digits typed now; the
  // description is left alone.
  for (const QString& s : {v.socio, v.cupon, v.cuotas, v.autorizacion, v.observaciones}) EXPECT_TRUE(s.isEmpty()) << s.toStdString();
  EXPECT_EQ(v.descripcion, QStringLiteral("TARJETA VISA EN CUOTAS"));
}

// ---- packages and kilos ---------------------------------------------------------------------

TEST(PideBLKG, FourCharactersEachEnterMovesOnAndLeavingTheKilosOrEscapeHidesIt) {
  qxtest::Puesto puesto;
  // Each pass builds a new window and leaves the kilos box in another way: Enter, Tab or Escape.
  for (int salida = 0; salida < 3; ++salida) {
    SCOPED_TRACE(salida);
    payment::FrmPideBLKG d;
    Muestra(&d);
    // The window is shown directly, not through a modal script, so the test sets the starting box
    // itself. Cyan marks the box with the focus, which turns white again when the focus leaves.
    d.TXTFIELDS[0]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d.TXTFIELDS[0]->palette().color(QPalette::Base), QColor(Qt::cyan));
    // The fifth character is dropped, and the focus waits for Enter even when the box is full.
    Teclea(QStringLiteral("12345"));
    EXPECT_EQ(d.TXTFIELDS[0]->text(), QStringLiteral("1234"));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Foco(), QStringLiteral("TXTFIELDS_1"));
    EXPECT_EQ(d.TXTFIELDS[0]->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(d.isVisible());
    Teclea(QStringLiteral("75"));
    if (salida == 0) Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    if (salida == 1) Pulsa(Qt::Key_Tab);
    if (salida == 2) Pulsa(Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.TXTFIELDS[1]->text(), QStringLiteral("75")) << "Enter never reaches the box";
  }
}

}  // namespace
