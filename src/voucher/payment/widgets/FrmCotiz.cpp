/*
 * Lets the operator price a payment in foreign currency as quantity times exchange rate, and hands
 * currency, quantity, amount and rate back to the caller's fields. Show runs Prepara, which fills
 * the boxes from those fields, then shows the window; a local object copies the boxes back when
 * Show ends. In between, an event filter and the keypad's signals drive everything: both act on
 * cajaActual_, the box that last had the focus, and both end in ObtieneTxtImporte, which
 * recomputes the amount. The position in the currency list stands for the currency code, one less
 * than it, in both directions.
 */
#include "voucher/payment/widgets/FrmCotiz.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/forms/widgets/EstiloFormulario.h"
#include "common/sql/Formatos.h"
#include "controls/widgets/UCTecladoNum.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/Cotizaciones.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace payment {

namespace {

// Converts a layout given in twips to pixels at 15 twips each, by integer division: the window's
// 7800 by 3720 becomes 520 by 248.
QRect Twips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

// Changes the box's own copy of the palette, so its other colour roles stay as they were.
void Colores(QLineEdit* caja, const QColor& fondo, const QColor& texto) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, texto);
  caja->setPalette(p);
}

// Raised by SeleccionaMoneda when the caller's currency code has no place in the list.
constexpr int kErrIndiceFueraDeRango = 381;

}  // namespace

// Builds the widgets and their connections without touching the database; the currencies are read
// later, by Form_Load on the first Prepara.
FrmCotiz::FrmCotiz(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCotiz"));
  setWindowTitle(QStringLiteral("Ingrese Moneda y Cotización"));
  // A fixed tool window without a close box.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  setFixedSize(Twips(0, 0, 7800, 3720).size());

  auto etiqueta = [this](const QString& texto, const QRect& lugar) {
    auto* l = new QLabel(texto, this);
    l->setGeometry(lugar);
    return l;
  };
  etiqueta(QStringLiteral("Moneda:"), Twips(120, 180, 1200, 315));
  CmbMoneda = new QComboBox(this);
  CmbMoneda->setObjectName(QStringLiteral("CmbMoneda"));
  CmbMoneda->setGeometry(Twips(1320, 120, 2520, 360));
  etiqueta(QStringLiteral("Cotización:"), Twips(120, 720, 1200, 315));
  TxtCotiz = new QLineEdit(this);
  TxtCotiz->setObjectName(QStringLiteral("TxtCotiz"));
  TxtCotiz->setGeometry(Twips(1320, 660, 2520, 360));
  etiqueta(QStringLiteral("Cantidad"), Twips(120, 1260, 1200, 315));
  TxtCantidad = new QLineEdit(this);
  TxtCantidad->setObjectName(QStringLiteral("TxtCantidad"));
  TxtCantidad->setGeometry(Twips(1320, 1200, 2520, 360));
  etiqueta(QStringLiteral("Importe"), Twips(120, 1800, 1200, 315));
  TxtImporte = new QLineEdit(this);
  TxtImporte->setObjectName(QStringLiteral("TxtImporte"));
  TxtImporte->setGeometry(Twips(1320, 1740, 2520, 360));
  Colores(TxtImporte, ui::ColorQt(ui::OleColor(0x00C0FFFF)), Qt::black);
  for (QLineEdit* c : {TxtCotiz, TxtCantidad, TxtImporte}) c->setAlignment(Qt::AlignRight);

  CmdOK = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdOK->setObjectName(QStringLiteral("CmdOK"));
  CmdOK->setGeometry(Twips(120, 2880, 1800, 600));
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdCancelar->setGeometry(Twips(2040, 2880, 1800, 600));
  // Enter belongs to the boxes (it moves on); a button takes it only when it has the focus.
  CmdOK->setAutoDefault(false);
  CmdCancelar->setAutoDefault(false);

  UCTecladoNum1 = new controls::UCTecladoNum(this);
  UCTecladoNum1->move(Twips(3960, 120, 0, 0).topLeft());
  // The keypad's own display is no stop of the tab order.
  UCTecladoNum1->TxtImporte->setFocusPolicy(Qt::NoFocus);

  // This chain is more than the Tab key's path: Avanza follows it for Enter and for the keypad's
  // accept, so changing it changes where those lead.
  setTabOrder(CmbMoneda, TxtCotiz);
  setTabOrder(TxtCotiz, TxtCantidad);
  setTabOrder(TxtCantidad, TxtImporte);
  setTabOrder(TxtImporte, CmdOK);
  setTabOrder(CmdOK, CmdCancelar);

  // The two buttons are left out of the filter, so they keep their normal handling of Enter and
  // Space.
  for (QWidget* w : std::initializer_list<QWidget*>{CmbMoneda, TxtCotiz, TxtCantidad, TxtImporte}) w->installEventFilter(this);
  connect(CmbMoneda, &QComboBox::currentIndexChanged, this, [this] { CargarCotizacionMoneda(); });
  for (QLineEdit* c : {TxtCotiz, TxtCantidad}) {
    // textEdited fires for typing but not for setText, so text the keypad writes into a box is not
    // sent back to the keypad from here.
    connect(c, &QLineEdit::textEdited, this, [this, c](const QString& t) {
      if (c == cajaActual_) UCTecladoNum1->SetImporte(t);
    });
  }
  connect(UCTecladoNum1, &controls::UCTecladoNum::ImporteModificado, this, [this](QString& t) { UCTecladoNum1_Tecla(t); });
  connect(UCTecladoNum1, &controls::UCTecladoNum::ImporteAceptado, this, [this] { UCTecladoNum1_OK(); });
  connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
}

void FrmCotiz::Form_Load() {
  cargado_ = true;
  CargarMonedas();
  // Icon and colours only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
  // Set again after the styling step, so the amount box ends in this colour whatever the style did
  // to it.
  Colores(TxtImporte, ui::ColorQt(ui::OleColor(0x00C0FFFF)), Qt::black);
}

// The list keeps descriptions alone, and the rest of the class takes position plus one as the
// code. That holds while the rows come ordered by CODIGO and the codes run 1, 2, 3 without gaps.
void FrmCotiz::CargarMonedas() {
  CmbMoneda->clear();
  // A failure while reading ends the list where it got (the layer has shown and logged it).
  data::IgnoraErrores([this] {
    ado::Recordset rs;
    ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(
        QStringLiteral("SELECT * FROM TA_MONEDAS  with(nolock)  ORDER BY CODIGO"), rs);
    while (rs.State() != ado::adStateClosed && !rs.Eof()) {
      CmbMoneda->addItem(vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("Descripcion")).Value())));
      rs.MoveNext();
    }
  });
  CmbMoneda->setVisible(true);
  if (CmbMoneda->count() > 0) CmbMoneda->setCurrentIndex(0);
}

// Turns a code into a list position: "2" selects position 1. An empty or non-numeric text gives 0,
// hence position -1, and raises just like a code past the end, so an unknown currency is not
// silently replaced by the first one.
void FrmCotiz::SeleccionaMoneda(const QString& moneda) {
  const int indice = static_cast<int>(vb::Val(vb::Trim(moneda))) - 1;
  if (indice < 0 || indice >= CmbMoneda->count()) {
    vb::Raise(kErrIndiceFueraDeRango, QStringLiteral("FrmCotiz"),
              QStringLiteral("La moneda ") + vb::Trim(moneda) + QStringLiteral(" no esta en la lista de monedas"));
  }
  CmbMoneda->setCurrentIndex(indice);
}

// The list must be loaded before the currency is selected, and the currency selected before the
// rate is looked up, because the lookup takes its code from the list's position. The amount box
// shows the caller's Importe until something recomputes it.
void FrmCotiz::Prepara() {
  if (!cargado_) Form_Load();
  TxtCantidad->setText(Cantidad);
  TxtImporte->setText(Importe);
  SeleccionaMoneda(Moneda);
  FechaAsiento = Fecha;
  CmbMoneda->setEnabled(!MonedaBloqueada);
  QString codigo = QString::number(CmbMoneda->currentIndex() + 1);
  QString fecha = FechaAsiento;
  // Kept apart from the box so that CmdCancelar_Click can put it back after the operator has
  // overwritten the rate with something unusable.
  cotizacionDeLaFecha_ = vb::CurrencyToText(ModGlobal::ObtieneCotizacion(codigo, fecha));
  TxtCotiz->setText(cotizacionDeLaFecha_);
}

void FrmCotiz::Show(int modal) {
  Prepara();
  // The results leave however the window closes.
  struct Copia {
    FrmCotiz* v;
    ~Copia() { v->CopiaResultados(); }
  } copia{this};
  if (modal) {
    // The window that opened this one takes the keys again once it closes, as its owner would.
    const QPointer<QWidget> llamador = QApplication::activeWindow();
    ui::Operador::Actual().ShowModal(this, QStringLiteral("FrmCotiz"));
    // The QPointer turns null if the calling window was destroyed meanwhile, so a dead widget is
    // not activated.
    if (llamador && llamador != this && llamador->isVisible()) llamador->activateWindow();
  } else {
    show();
  }
}

// The inverse of Prepara: position 1 goes back as code "2". It runs after a cancel too, which is
// why CmdCancelar_Click repairs the rate before closing.
void FrmCotiz::CopiaResultados() {
  Cantidad = TxtCantidad->text();
  Importe = TxtImporte->text();
  Cotizacion = util::TextoAImporte(vb::Trim(TxtCotiz->text()));
  Moneda = QString::number(CmbMoneda->currentIndex() + 1);
}

// Clearing the flag makes the next Prepara read the currencies again.
void FrmCotiz::Unload() {
  hide();
  cargado_ = false;
}

// A quantity of 100 at a rate of 10.50 gives 1050, formatted with the configured number of
// decimals. The amount box is a result: a text typed there lasts until the next call.
void FrmCotiz::ObtieneTxtImporte() {
  const vb::Currency producto = util::TextoAImporte(TxtCantidad->text()) * util::TextoAImporte(TxtCotiz->text());
  TxtImporte->setText(util::TextoCampo(
      ModGlobal::FmtMoneda(vb::CurrencyToText(producto), vb::Variant(ModGlobal::kDecimalesConfigurados), 0, 0)));
}

// The amount is recomputed first, so it matches the boxes even if the one being edited has not
// lost the focus. Each refusal returns before the window is hidden, leaving the focus on the rate.
void FrmCotiz::CmdOK_Click() {
  ObtieneTxtImporte();
  const QString cotizacion = vb::Trim(TxtCotiz->text());
  if (!util::EsNumero(cotizacion)) {
    ui::Operador::Actual().MsgBox(QStringLiteral("El campo cotización debe ser numérico"), ui::vbCritical, QStringLiteral("Aviso al operador"));
    TxtCotiz->setFocus();
    return;
  }
  if (util::TextoAImporte(cotizacion) == vb::Currency()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("La cotización no puede ser un Cero (0)"), ui::vbCritical, QStringLiteral("Aviso al operador"));
    TxtCotiz->setFocus();
    return;
  }
  hide();
  done(QDialog::Accepted);
}

void FrmCotiz::CmdCancelar_Click() {
  // A rate that is no number, or zero, would reach the payment row as a zero rate: the rate of
  // the date takes its place, and the amount follows it.
  const QString cotizacion = vb::Trim(TxtCotiz->text());
  // With "abc" in the box, a date rate of 10.50 and a quantity of 100, the window goes back with
  // 10.50 and 1050. A usable rate typed by the operator is left alone and goes back as typed.
  if (!util::EsNumero(cotizacion) || util::TextoAImporte(cotizacion) == vb::Currency()) {
    TxtCotiz->setText(cotizacionDeLaFecha_);
    ObtieneTxtImporte();
  }
  hide();
  done(QDialog::Rejected);
}

// Escape arrives here through QDialog, and so gets the same repair of the rate as the button.
// CmdCancelar_Click ends with done, not reject, so the two do not call each other in a loop.
void FrmCotiz::reject() { CmdCancelar_Click(); }

// Does nothing until a box has had the focus. An equal text is not set again, since setText would
// move the cursor to the end.
void FrmCotiz::UCTecladoNum1_Tecla(const QString& texto) {
  if (!cajaActual_) return;
  if (cajaActual_->text() != texto) cajaActual_->setText(texto);
  ObtieneTxtImporte();
}

void FrmCotiz::UCTecladoNum1_OK() {
  // With no box visited yet it starts from the list and so lands on the rate. From the amount box
  // it moves on to "Aceptar" without pressing it, unlike Enter there.
  Avanza(cajaActual_ ? static_cast<QWidget*>(cajaActual_) : CmbMoneda);
  ObtieneTxtImporte();
}

void FrmCotiz::Avanza(QWidget* desde) {
  if (QWidget* siguiente = util::SiguienteEnTabulacion(desde)) siguiente->setFocus(Qt::TabFocusReason);
}

// cajaActual_ changes before the keypad receives the text, so a signal raised by that call would
// be applied to the new box and not to the one just left. Sale does not clear it, so the keypad
// still has its target when the focus has gone elsewhere.
void FrmCotiz::Entra(QLineEdit* caja) {
  if (caja != TxtImporte) {
    const session::EstadoConfiguracion& c = session::EstadoConfiguracion::Actual();
    Colores(caja, ui::ColorQt(ui::OleColor(static_cast<std::uint32_t>(c.ColorFondo))),
            ui::ColorQt(ui::OleColor(static_cast<std::uint32_t>(c.ColorTexto))));
  }
  cajaActual_ = caja;
  UCTecladoNum1->SetImporte(caja->text());
}

// The amount box returns early: it keeps its own colour, and leaving it starts no recalculation.
void FrmCotiz::Sale(QLineEdit* caja) {
  if (caja == TxtImporte) return;
  Colores(caja, Qt::white, Qt::black);
  ObtieneTxtImporte();
}

// Focus events are observed and still passed on, because the line edit needs them for its cursor.
// Keys handled here return true, which keeps Enter from reaching the dialog as well. For the list,
// caja is null, so it is recognised by objeto.
bool FrmCotiz::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (caja && evento->type() == QEvent::FocusIn) {
    Entra(caja);
  } else if (caja && evento->type() == QEvent::FocusOut) {
    Sale(caja);
  } else if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (objeto == CmbMoneda) {
      // Only Enter acts in the list: it moves on; every other key is swallowed.
      if (enter) Avanza(CmbMoneda);
      if (tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab) return true;
    } else if (enter && (caja == TxtCotiz || caja == TxtCantidad)) {
      if (caja == TxtCantidad) ObtieneTxtImporte();
      Avanza(caja);
      return true;
    } else if (enter && caja == TxtImporte) {
      // The last box: Enter accepts, with the checks of "Aceptar" (a refused rate keeps the
      // window open, the focus on the rate).
      CmdOK_Click();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void RegistraVentanaCotizacion() {
  ui::RegistroFormularios::Actual().Registrar(kClaseFrmCotiz, [] { return std::make_shared<FrmCotiz>(); });
}

}  // namespace payment
