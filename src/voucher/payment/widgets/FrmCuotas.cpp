/*
 * Collects a card payment in instalments: it shows the card's plans, finds the one that fits the
 * number of instalments typed, and adds that plan's surcharge to the total. Form_Load reads plans
 * and totals once per window, so the caller sets pCuenta, pTotalTjt and pTotalPer before the first
 * Show. Confirming a box runs CampoValida, which for the instalments goes through CuotaValida to
 * CalculaRecargo and rewrites surcharge and amount. pAceptar and pRecargoTjt carry the outcome,
 * and Show copies the texts of the boxes into TxtFields at the end.
 */
#include "voucher/payment/widgets/FrmCuotas.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/forms/widgets/EstiloFormulario.h"
#include "common/sql/Formatos.h"
#include "controls/widgets/EventosControl.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Math.h"
#include "session/Configuracion.h"
#include "voucher/engine/Acceso.h"

namespace payment {

namespace {

using vb::Currency;

void Colores(QLineEdit* caja, const QColor& fondo, const QColor& texto) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, texto);
  caja->setPalette(p);
}

// A money value as the window shows it: its plain decimal text in the regional format.
QString TextoImporte(const Currency& importe) { return vb::CStr(vb::Variant(importe)); }

// Rounding both sides to cents before comparing keeps fractions of a cent from making a full
// payment look like a partial one.
double Redondea2(const Currency& importe) { return vb::Round(importe.ToDouble(), 2); }

}  // namespace

// Builds the window without reading data. The plan boxes stay empty until CargarCuotas, and the
// handlers are attached to the five boxes the operator can edit.
FrmCuotas::FrmCuotas(QWidget* parent) : QDialog(parent) {
  setObjectName(kClaseFrmCuotas);
  setWindowTitle(QStringLiteral("Cobranzas con Tarjetas de Crédito. "));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);

  LBLTARJETA = new QLabel(this);
  LBLTARJETA->setObjectName(QStringLiteral("LBLTARJETA"));
  QFont negrita = LBLTARJETA->font();
  negrita.setBold(true);
  LBLTARJETA->setFont(negrita);
  v->addWidget(LBLTARJETA);

  // The plans: a disabled frame of two rows of twelve pairs, each row labelled.
  FramePlanes = new QGroupBox(this);
  FramePlanes->setObjectName(QStringLiteral("FramePlanes"));
  FramePlanes->setEnabled(false);
  auto* gp = new QGridLayout(FramePlanes);
  gp->setHorizontalSpacing(2);
  gp->setVerticalSpacing(2);
  for (int fila = 0; fila < 2; ++fila) {
    gp->addWidget(new QLabel(QStringLiteral("CUOTAS"), FramePlanes), fila * 2, 0);
    gp->addWidget(new QLabel(QStringLiteral("RECARGO"), FramePlanes), fila * 2 + 1, 0);
  }
  // Plans fill the first row of twelve and then the second, each with its surcharge directly
  // below. Plan 14, for example, has its instalments in grid row 2, column 3, and its surcharge in
  // row 3, column 3. Column 0 holds the row labels.
  for (int i = 0; i < kPlanes; ++i) {
    auto* billete = new QLineEdit(FramePlanes);
    billete->setObjectName(QStringLiteral("TxtBilletes_%1").arg(i));
    auto* recargo = new QLineEdit(FramePlanes);
    recargo->setObjectName(QStringLiteral("TxtCantidad_%1").arg(i));
    for (QLineEdit* c : {billete, recargo}) {
      c->setReadOnly(true);
      c->setFocusPolicy(Qt::NoFocus);
      c->setAlignment(Qt::AlignRight);
      c->setFixedWidth(56);
    }
    TxtBilletes[static_cast<size_t>(i)] = billete;
    TxtCantidad[static_cast<size_t>(i)] = recargo;
    const int fila = i < 12 ? 0 : 2;
    gp->addWidget(billete, fila, 1 + i % 12);
    gp->addWidget(recargo, fila + 1, 1 + i % 12);
  }
  v->addWidget(FramePlanes);

  // One row per box; indice is its place in TXTFIELDS, so the order of the rows here is free.
  // Every index below kCampos needs a row, because Show reads all those boxes when the window
  // closes.
  const struct {
    int indice;
    const char* campo;
    const char* etiqueta;
    int largo;  // 0: no limit
    bool editable;
    bool numerico;
  } cajas[] = {
      {CUOTAS, "CUOTAS", "INGRESE LA CANTIDAD DE CUOTAS   ", 0, true, true},
      {IMPORTE, "IMPORTE", "IMPORTE A PAGAR   ", 0, true, true},
      {RECARGO, "RECARGO", "IMPORTE RECARGO   ", 0, false, true},
      {TOTAL, "TOTAL", "Importe Total Comprobante   ", 0, false, true},
      {SOCIO, "SOCIO", "Tarjeta Nº", 20, true, false},
      {CUPONNRO, "CUPONNRO", "Cupón Nº", 20, true, false},
      {AUTORIZACION, "AUTORIZACION", "Autorización", 20, true, false},
      {PERCEPCIONES, "PERCEPCIONES", "Percepciones", 0, false, true},
  };
  for (const auto& c : cajas) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(c.indice));
    caja->setProperty("DataField", QString::fromLatin1(c.campo));
    caja->setProperty("Index", c.indice);
    if (c.largo > 0) caja->setMaxLength(c.largo);
    if (c.numerico) caja->setAlignment(Qt::AlignRight);
    // The calculated boxes take no focus, so they raise none of the events connected below and
    // stay out of the tab order.
    if (!c.editable) {
      caja->setReadOnly(true);
      caja->setFocusPolicy(Qt::NoFocus);
    }
    TXTFIELDS[static_cast<size_t>(c.indice)] = caja;
    auto* etiqueta = new QLabel(QString::fromUtf8(c.etiqueta), this);
    etiqueta->setObjectName(QStringLiteral("Label_%1").arg(c.indice));
    Etiquetas[static_cast<size_t>(c.indice)] = etiqueta;
  }
  // The amounts on the left, the card's data on the right.
  auto* gc = new QGridLayout();
  const int izquierda[] = {CUOTAS, IMPORTE, RECARGO, TOTAL};
  const int derecha[] = {SOCIO, CUPONNRO, AUTORIZACION, PERCEPCIONES};
  for (int f = 0; f < 4; ++f) {
    gc->addWidget(Etiquetas[static_cast<size_t>(izquierda[f])], f, 0, Qt::AlignRight);
    gc->addWidget(TXTFIELDS[static_cast<size_t>(izquierda[f])], f, 1);
    gc->addWidget(Etiquetas[static_cast<size_t>(derecha[f])], f, 3, Qt::AlignRight);
    gc->addWidget(TXTFIELDS[static_cast<size_t>(derecha[f])], f, 4);
  }
  gc->setColumnMinimumWidth(2, 24);
  gc->setColumnStretch(1, 1);
  gc->setColumnStretch(4, 1);
  v->addLayout(gc);

  auto* botones = new QHBoxLayout();
  CmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdCancelar = new QPushButton(QStringLiteral("[ESC] Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  botones->addStretch(1);
  for (QPushButton* b : {CmdAceptar, CmdCancelar}) {
    // Without this, Enter in a box could press a button; Enter there is meant to confirm the box
    // through TXTFIELDS_KeyDown.
    b->setAutoDefault(false);
    b->setMinimumSize(120, 32);
    botones->addWidget(b);
  }
  v->addLayout(botones);
  // The window follows the size of its contents, so it grows when CargarCuotas widens the plan
  // boxes.
  v->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(TXTFIELDS[CUOTAS], TXTFIELDS[IMPORTE]);
  setTabOrder(TXTFIELDS[IMPORTE], TXTFIELDS[SOCIO]);
  setTabOrder(TXTFIELDS[SOCIO], TXTFIELDS[CUPONNRO]);
  setTabOrder(TXTFIELDS[CUPONNRO], TXTFIELDS[AUTORIZACION]);
  setTabOrder(TXTFIELDS[AUTORIZACION], CmdAceptar);
  setTabOrder(CmdAceptar, CmdCancelar);

  for (int i : {static_cast<int>(CUOTAS), static_cast<int>(IMPORTE), static_cast<int>(SOCIO), static_cast<int>(CUPONNRO),
                static_cast<int>(AUTORIZACION)}) {
    controls::EventosControl::Conecta(TXTFIELDS[static_cast<size_t>(i)],
                                      {.KeyDown = [this, i](int& k, int s) { TXTFIELDS_KeyDown(i, k, s); },
                                       .KeyPress = [this, i](int& a) { TXTFIELDS_KeyPress(i, a); },
                                       .GotFocus = [this, i] { TXTFIELDS_GotFocus(i); },
                                       .LostFocus = [this, i] { TXTFIELDS_LostFocus(i); },
                                       .Validate = [this, i](bool& c) { TXTFIELDS_Validate(i, c); }});
  }
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
}

// Shows the window modally whatever the argument. Just the card's number, coupon and authorization
// are taken from TxtFields beforehand; on return all the boxes are copied there, after a cancel
// too, so pAceptar is what tells the two endings apart.
void FrmCuotas::Show(int) {
  if (!cargado_) Form_Load();
  for (int i : {static_cast<int>(SOCIO), static_cast<int>(CUPONNRO), static_cast<int>(AUTORIZACION)})
    TXTFIELDS[static_cast<size_t>(i)]->setText(TxtFields[static_cast<size_t>(i)]);
  TXTFIELDS[CUOTAS]->setFocus();
  ui::Operador::Actual().ShowModal(this, kClaseFrmCuotas);
  for (int i = 0; i < kCampos; ++i) TxtFields[static_cast<size_t>(i)] = TXTFIELDS[static_cast<size_t>(i)]->text();
}

// Resets the outcome as well as hiding the window, so pAceptar and pRecargoTjt have to be read
// before calling it.
void FrmCuotas::Unload() {
  pRecargoTjt = Currency();
  pAceptar = false;
  hide();
}

// Each step of the load is best effort: the window opens in any case.
void FrmCuotas::Form_Load() {
  cargado_ = true;
  // Each step has its own guard, so a failure in one, such as the reading of the plans, does not
  // skip the ones after it.
  data::IgnoraErrores([this] { LBLTARJETA->setText(QStringLiteral("TARJETA DE CREDITO ") + pCuenta); });
  data::IgnoraErrores([this] { CargarCuotas(); });
  data::IgnoraErrores([this] {
    TXTFIELDS[TOTAL]->setText(TextoImporte(pTotalTjt));
    TXTFIELDS[PERCEPCIONES]->setText(TextoImporte(pTotalPer));
  });
  // The setting counts as on for "SI" in any case and with spaces around it; any other text leaves
  // the perceptions inside the base of the surcharge.
  data::IgnoraErrores([this] {
    sinPercepcionEnBase_ =
        ModGlobal::Cfg(QStringLiteral("NoIncluirPercepcionEnCoefTJT"), QStringLiteral("DATOS")).trimmed().compare(
            QLatin1String("SI"), Qt::CaseInsensitive) == 0;
  });
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
}

// All the boxes are cleared first, so a card with fewer plans leaves no remains of earlier ones.
// Rows beyond kPlanes are not shown and therefore cannot be chosen.
void FrmCuotas::CargarCuotas() {
  for (int i = 0; i < kPlanes; ++i) {
    TxtBilletes[static_cast<size_t>(i)]->clear();
    TxtCantidad[static_cast<size_t>(i)]->clear();
  }
  data::DB_Dll& db = voucher::Db();
  ado::Recordset rs;
  // The order matters to CuotaValida, which takes the first plan that is large enough. Where the
  // column is text, "03" sorts before "12" but a bare "3" would sort after it.
  const QString sql = QStringLiteral("SELECT * FROM TA_MONEDAS_BILLETE WHERE CUENTA = ") + db.SQLValue(vb::Variant(pCuenta)) +
                      QStringLiteral(" ORDER BY DENOMINACION ");
  db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  for (int i = 0; i < kPlanes && rs.State() != ado::adStateClosed && !rs.Eof(); ++i) {
    const vb::Variant denominacion = rs.Fields(QStringLiteral("Denominacion")).Value();
    const vb::Variant recargo = rs.Fields(QStringLiteral("Recargo")).Value();
    // A null plan or surcharge becomes an empty box, which CuotaValida reads as zero instalments
    // or hands on as the surcharge text.
    TxtBilletes[static_cast<size_t>(i)]->setText(denominacion.IsNull() ? QString() : vb::CStr(denominacion).trimmed());
    TxtCantidad[static_cast<size_t>(i)]->setText(recargo.IsNull() ? QString() : vb::CStr(recargo));
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  // Each plan box wide enough for the longest plan text.
  int ancho = 56;
  // Plan and surcharge boxes share one width, the longest plan text plus 12 pixels and at least
  // 56, so the pairs stay aligned.
  for (QLineEdit* c : TxtBilletes) ancho = std::max(ancho, c->fontMetrics().horizontalAdvance(c->text()) + 12);
  for (int i = 0; i < kPlanes; ++i) {
    TxtBilletes[static_cast<size_t>(i)]->setFixedWidth(ancho);
    TxtCantidad[static_cast<size_t>(i)]->setFixedWidth(ancho);
  }
}

// Picks the first plan with at least the instalments typed: with plans of 1, 3, 6 and 12, typing 4
// takes the plan of 6. A number above the last plan returns false and leaves surcharge and amount
// as they were. The number must be above zero, because an empty plan box counts as 0 and would
// match; CampoValida checks that beforehand.
bool FrmCuotas::CuotaValida() {
  const int n = util::TextoAEntero(TXTFIELDS[CUOTAS]->text());
  // The old highlight is removed before the search, so a refused number leaves no plan marked.
  for (int i = 0; i < kPlanes; ++i) {
    Colores(TxtBilletes[static_cast<size_t>(i)], Qt::white, Qt::black);
    Colores(TxtCantidad[static_cast<size_t>(i)], Qt::white, Qt::black);
  }
  for (int i = 0; i < kPlanes; ++i) {
    // A plan's instalments are the number its text begins with ("03 CUOTAS" is 3).
    const QString texto = TxtBilletes[static_cast<size_t>(i)]->text();
    const double cuotas = texto.trimmed().isEmpty() ? 0 : std::nearbyint(vb::Val(texto));
    if (cuotas < n) continue;
    Colores(TxtBilletes[static_cast<size_t>(i)], Qt::yellow, Qt::black);
    Colores(TxtCantidad[static_cast<size_t>(i)], Qt::yellow, Qt::black);
    // At this point pRecargoTjt is the plan's percentage; CmdAceptar_Click later replaces it with
    // an amount.
    pRecargoTjt = util::TextoAImporte(TxtCantidad[static_cast<size_t>(i)]->text());
    CalculaRecargo();
    return true;
  }
  return false;
}

// With a total of 1000 that includes 50 of perceptions and a plan of 10 percent, the surcharge is
// 100 and the amount 1100. If perceptions are kept out of the base, it is 10 percent of 950, that
// is 95, and the amount 1095: the perceptions are still paid, they just bear no surcharge.
void FrmCuotas::CalculaRecargo() {
  const Currency base = sinPercepcionEnBase_ ? pTotalTjt - pTotalPer : pTotalTjt;
  const Currency recargo = base * pRecargoTjt / 100.0;
  TXTFIELDS[RECARGO]->setText(vb::CStr(ModGlobal::FmtMoneda(TextoImporte(recargo), vb::Variant(ModGlobal::kDecimalesConfigurados), 0, 0)));
  // Added from the box's formatted text and not from the unrounded value, so the amount equals the
  // total plus the surcharge as displayed. This replaces an amount typed earlier.
  TXTFIELDS[IMPORTE]->setText(TextoImporte(pTotalTjt + util::TextoAImporte(TXTFIELDS[RECARGO]->text())));
}

// The flag is what keeps TXTFIELDS_KeyDown from moving the focus on; the message alone would not.
void FrmCuotas::Refusa(const QString& mensaje) {
  ErrorValidacion = true;
  ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical, QStringLiteral("Aviso al operador..."));
}

// Checks one box and leaves the verdict in ErrorValidacion, cleared at the start. Each step
// returns true to go on, or false after a refusal. Boxes other than the amount and the instalments
// have no check, so they pass.
void FrmCuotas::CampoValida(int Index) {
  ErrorValidacion = false;
  const QString mayorACero = QStringLiteral("Debe ingresar un valor mayor a cero!!!");
  if (Index == IMPORTE) {
    // Declared outside the steps because the first one reads it and the next two use it.
    Currency v;
    data::CorrerPasos(
        {
            [&] {
              v = util::TextoAImporte(TXTFIELDS[IMPORTE]->text());
              if (v > Currency()) return true;
              Refusa(mayorACero);
              return false;
            },
            [&] {
              // The limit is the total plus the surcharge now in its box: with 1000 and 100, an
              // amount of 1100 passes and 1100.01 is refused.
              if (v <= util::TextoAImporte(TXTFIELDS[RECARGO]->text()) + pTotalTjt) return true;
              Refusa(QStringLiteral("Importe Incorrecto, no puede superar el total mas recargos"));
              return false;
            },
            [&] {
              // The card pays part of the amount: the surcharge of what it pays.
              const Currency recargo = util::TextoAImporte(TXTFIELDS[RECARGO]->text());
              // With a total of 1000, a surcharge of 100 and perceptions of 50, amounts below 1050
              // count as partial. Paying 500 on a plan of 10 percent then sets the surcharge to
              // 50. The smaller figure stays in the box until the instalments are confirmed again.
              if (Redondea2(v) < Redondea2(recargo + pTotalTjt - pTotalPer))
                TXTFIELDS[RECARGO]->setText(TextoImporte(v * pRecargoTjt / 100.0));
              return true;
            },
        },
        voucher::ManejadorDb(QStringLiteral("CAMPO_VALIDA")));
  } else if (Index == CUOTAS) {
    data::CorrerPasos(
        {
            [&] {
              // This has to come before CuotaValida, whose search would accept zero by matching
              // the first plan box.
              if (util::TextoAEntero(TXTFIELDS[CUOTAS]->text()) > 0) return true;
              Refusa(mayorACero);
              return false;
            },
            [&] {
              if (CuotaValida()) return true;
              Refusa(QStringLiteral("Cantidad de Cuotas incorrecto"));
              return false;
            },
        },
        voucher::ManejadorDb(QStringLiteral("CAMPO_VALIDA")));
  }
}

// pRecargoTjt changes meaning here, from the plan's percentage to the surcharge in money: 10
// percent on 1000 leaves as 100. A caller reading it after an acceptance gets the amount.
void FrmCuotas::CmdAceptar_Click() {
  pAceptar = true;
  pRecargoTjt = util::TextoAImporte(TXTFIELDS[RECARGO]->text());
  hide();
  done(QDialog::Accepted);
}

// Clears both results, so a percentage left by CuotaValida does not reach the caller as a
// surcharge.
void FrmCuotas::CmdCancelar_Click() {
  pRecargoTjt = Currency();
  pAceptar = false;
  hide();
  done(QDialog::Rejected);
}

// Entering a box arms its check on leaving; TXTFIELDS_KeyDown and TXTFIELDS_Validate disarm it, so
// one visit does not bring the same refusal twice.
void FrmCuotas::TXTFIELDS_GotFocus(int Index) {
  QLineEdit* caja = TXTFIELDS[static_cast<size_t>(Index)];
  validaAlSalir_[static_cast<size_t>(Index)] = true;
  const session::EstadoConfiguracion& c = session::EstadoConfiguracion::Actual();
  Colores(caja, ui::ColorQt(ui::OleColor(static_cast<std::uint32_t>(c.ColorFondo))),
          ui::ColorQt(ui::OleColor(static_cast<std::uint32_t>(c.ColorTexto))));
  util::EntraFoco(caja);
}

void FrmCuotas::TXTFIELDS_LostFocus(int Index) { Colores(TXTFIELDS[static_cast<size_t>(Index)], Qt::white, Qt::black); }

void FrmCuotas::TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift) {
  if (!util::EsTeclaAvance(KeyCode, Shift)) return;
  QLineEdit* caja = TXTFIELDS[static_cast<size_t>(Index)];
  // The check runs first because the move depends on its verdict. The box is disarmed before the
  // focus moves, since that move sets off TXTFIELDS_Validate, which would otherwise check again.
  // After a refusal the focus stays where it is.
  CampoValida(Index);
  validaAlSalir_[static_cast<size_t>(Index)] = false;
  if (!ErrorValidacion) util::AvanzaFoco(caja, KeyCode);
  KeyCode = 0;  // handled: Enter presses no button
}

void FrmCuotas::TXTFIELDS_KeyPress(int Index, int& KeyAscii) { util::FiltraTecla(TXTFIELDS[static_cast<size_t>(Index)], KeyAscii); }

// Leaving by other means checks the box once; a refusal never holds the focus. The amount is
// checked only by its confirming key.
void FrmCuotas::TXTFIELDS_Validate(int Index, bool& Cancel) {
  Cancel = false;
  if (Index == IMPORTE || !validaAlSalir_[static_cast<size_t>(Index)]) return;
  // Disarmed before the check, so that if the message of a refusal shifts the focus and brings
  // control back here, the check is not repeated.
  validaAlSalir_[static_cast<size_t>(Index)] = false;
  CampoValida(Index);
}

// Both keys go through click(), so they behave exactly as the buttons do. Escape is taken before
// QDialog sees it, which would otherwise turn it into reject.
void FrmCuotas::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_F2) {
    CmdAceptar->click();
    return;
  }
  if (evento->key() == Qt::Key_Escape) {
    CmdCancelar->click();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Unload clears the results before QDialog ends the dialog as rejected, so whoever was waiting for
// it finds no acceptance and no surcharge.
void FrmCuotas::reject() {
  Unload();
  QDialog::reject();
}

// The close box counts as a cancel. QDialog's handler calls reject for a visible window, which
// clears the results too; clearing them here covers a close that does not go through reject.
void FrmCuotas::closeEvent(QCloseEvent* evento) {
  pRecargoTjt = Currency();
  pAceptar = false;
  QDialog::closeEvent(evento);
}

}  // namespace payment
