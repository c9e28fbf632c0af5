/*
 * Shows the vouchers that make up an account's balance: pending debits in one list, pending
 * credits in the other, and the totals below. The first time the window is shown it loads the
 * debits and then the credits; the second load subtracts its total from the one the first left in
 * `TotalPendientes`, so that order matters. Each row carries a hidden fixed-width key naming its
 * voucher. A right click opens a menu on the selected row, and that key is cut up again to print
 * the voucher on screen. `pCuenta` must be set before the window is shown.
 */
#include "dialogs/widgets/FrmDetalleSaldoAnterior.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>

#include "common/forms/widgets/EstiloFormulario.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/ServiciosDatos.h"
#include "dialogs/widgets/FrmMenus.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "printing/printdata/GeneraAuxiliarComprobantes.h"
#include "printing/recibos/IMP_Recibos.h"
#include "printing/reports/ImprimirComprobante.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"

namespace dialogs {

namespace {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
data::ServiciosGenerales& Generales() { return data::ServiciosDatos::Actual().Generales(); }

QString Campo(ado::Recordset& rs, const char* nombre) {
  return util::TextoCampo(util::ValorCampo(rs.Fields(QString::fromLatin1(nombre))));
}

// The plain amount text: the configured decimals, no thousands separators, no
// width.
QString Importe(const vb::Currency& m) {
  return util::TextoCampo(
      ModGlobal::FmtMoneda(vb::CurrencyToText(m), vb::Variant(ModGlobal::kDecimalesConfigurados), 0, 0));
}
// The Saldo column's form, aligned to ten characters. CargaLvwPendientes reads these texts back as
// amounts, so they must remain readable by TextoAImporte.
QString Importe10(const vb::Currency& m) { return util::AlineaDerecha(Importe(m), 10); }

// The key of a row: type, point of sale, number, letter at their widths.
QString ClaveFila(ado::Recordset& rs) {
  // The widths add up to 4 + 4 + 8 + 1 = 17 characters. Lvw_MouseDown takes the first four as the
  // type and the rest as the voucher's number, so a change of widths here must be made there too.
  return util::TextoAncho(Campo(rs, "TC"), 4) + util::AlineaDerecha(Campo(rs, "SUCURSAL"), 4) +
         util::AlineaDerecha(Campo(rs, "NUMERO"), 8) + util::TextoAncho(Campo(rs, "LETRA"), 1);
}

// The key is kept as item data of column 0, out of the operator's sight.
constexpr int kRolClave = Qt::UserRole + 1;
constexpr int kSaldo = 4;  // the Saldo column's sub-item

const QColor kRojo(255, 0, 0);

// The columns of a list, the pending list's with the due date.
void Columnas(ui::ListView* l, bool conVencimiento) {
  // The old columns go first, so that loading a list again does not add them twice.
  l->LimpiaColumnas();
  l->AgregaColumna(QStringLiteral("Cpte"), 600);
  l->AgregaColumna(QStringLiteral("Suc."), 700);
  l->AgregaColumna(QStringLiteral("Numero"), 1000);
  l->AgregaColumna(QStringLiteral("Let"), 250);
  l->AgregaColumna(QStringLiteral("Saldo"), 1000);
  l->AgregaColumna(QStringLiteral("Fecha"), 1200);
  // The due date comes last so that the columns before it, the Saldo one included, have the same
  // index in both lists.
  if (conVencimiento) l->AgregaColumna(QStringLiteral("Vencimiento"), 1200);
}

// Columns as wide as their texts need where the window's font is wider than the widths given.
void Ajusta(ui::ListView* l) {
  for (int c = 0; c < l->columnCount(); ++c) {
    // The width given is read first because fitting the column to its contents overwrites it. The
    // wider of the two stays: with 66 given and contents of 80 the column gets 86, while contents
    // of 40 would give 46 and it stays at 66.
    const int dado = l->columnWidth(c);
    l->resizeColumnToContents(c);
    l->setColumnWidth(c, std::max(dado, l->columnWidth(c) + 6));
  }
}

QLabel* Total(const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8.25);
  f.setBold(true);
  l->setFont(f);
  l->setAutoFillBackground(true);
  l->setFrameShape(QFrame::Box);
  l->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(170, 210, 250); }"));
  // Sizes in this window are written in twips, fifteen to the pixel: 255 makes 17 pixels.
  l->setFixedHeight(255 / 15);
  return l;
}

ui::ListView* Lista(const char* nombre, int altoTwips, QWidget* padre) {
  auto* l = new ui::ListView(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  // For the debits' list, 8535 by 2055 twips make a minimum of 569 by 137 pixels.
  l->setMinimumSize(8535 / 15, altoTwips / 15);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);  // line texts cannot be edited
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setRootIsDecorated(false);
  return l;
}

}  // namespace

FrmDetalleSaldoAnterior::FrmDetalleSaldoAnterior(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDetalleSaldoAnterior"));
  setWindowTitle(QStringLiteral("Detalle de Saldos"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto* raiz = new QVBoxLayout(this);
  Titulo = new QLabel(QStringLiteral("Detalle de Saldo "), this);
  Titulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont grande(QStringLiteral("MS Sans Serif"));
  grande.setPointSize(18);
  grande.setBold(true);
  Titulo->setFont(grande);
  raiz->addWidget(Titulo);
  Ayuda = new QLabel(QStringLiteral("< Haga Click con el boton Secundario del Mouse sobre un "
                                    "comprobante para mas Opciones>"),
                     this);
  Ayuda->setAlignment(Qt::AlignRight);
  Ayuda->setForegroundRole(QPalette::Highlight);
  raiz->addWidget(Ayuda);
  QFont negrita = font();
  negrita.setBold(true);
  auto* arriba = new QGroupBox(QStringLiteral("Detalle de Debitos Pendientes"), this);
  arriba->setFont(negrita);
  LvwPendientes = Lista("LvwPendientes", 2055, arriba);
  // The group box's bold font would pass down to the list inside it, so the list gets the window's
  // normal font back.
  LvwPendientes->setFont(font());
  (new QVBoxLayout(arriba))->addWidget(LvwPendientes);
  raiz->addWidget(arriba, 3);
  auto* abajo = new QGroupBox(QStringLiteral("Detalle de Creditos Pendientes"), this);
  abajo->setFont(negrita);
  LvwCreditos = Lista("LvwCreditos", 1215, abajo);
  LvwCreditos->setFont(font());
  (new QVBoxLayout(abajo))->addWidget(LvwCreditos);
  raiz->addWidget(abajo, 2);
  LblPendientes = Total(QStringLiteral("Total Comprobantes Pendientes: 0.00     "), this);
  lblCreditosPendientes = Total(QStringLiteral("Total Anticipos/Créditos Pendientes: 0.00     "), this);
  LblSaldo = Total(QStringLiteral("Saldo Actual: 0.00     "), this);
  raiz->setSpacing(4);
  for (QLabel* l : {LblPendientes, lblCreditosPendientes, LblSaldo}) raiz->addWidget(l);
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setFont(negrita);
  CmdAceptar->setFixedSize(2295 / 15, 375 / 15);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(CmdAceptar);
  botones->addStretch();
  raiz->addLayout(botones);
  connect(CmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
  // An item view receives its mouse events on its viewport; a filter on the list itself would not
  // see the clicks.
  for (ui::ListView* l : {LvwPendientes, LvwCreditos}) l->viewport()->installEventFilter(this);
  resize(8970 / 15, 6180 / 15);
}

// Loading waits for the first show so that the caller can set the account and the menus after
// building the window. The flag is raised before the load, so another show event arriving
// meanwhile does not start a second one. Showing the window again keeps the rows it already has.
void FrmDetalleSaldoAnterior::showEvent(QShowEvent* evento) {
  if (!cargado_) {
    cargado_ = true;
    Form_Load();
  }
  QDialog::showEvent(evento);
}

void FrmDetalleSaldoAnterior::Form_Load() {
  // The debits must come first: the credits' load works out the balance from their total.
  CargaLvwPendientes(pCuenta);
  CargaLvwCreditos(pCuenta);
  forms::AplicarEstiloFormulario(this);
}

// The load runs as a list of steps under CorrerRutina. The recordset lives outside them because
// one step opens it, another reads it and the last closes it. The total restarts from zero, so
// calling this again does not add to the old figure.
void FrmDetalleSaldoAnterior::CargaLvwPendientes(const QString& cuenta) {
  TotalPendientes = vb::Currency();
  Generales().CartelInicio(QStringLiteral("Cargando Datos"), false);
  ado::Recordset rs;
  const data::FinPasos fin = ModGlobal::CorrerRutina(
      QStringLiteral("CArgaLvwPendientes"),
      {[&] {
         Columnas(LvwPendientes, true);
         // Set once the columns exist, so that the heading lines up with its amounts.
         LvwPendientes->headerItem()->setTextAlignment(kSaldo, Qt::AlignRight | Qt::AlignVCenter);
         return true;
       },
       [&] {
         // IMPORTE and PAGO in the local currency (a voucher of another currency at its rate),
         // so that the rows add up to the balance; SALDO_MONEDA in the voucher's own currency.
         Db().AbrirRecordset(QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA, IMPORTE, PAGO, FECHA, "
                                            "VENCIMIENTO, MONEDA, SALDO_MONEDA "
                                            "FROM VE_CPTES_IMPAGOS with(nolock) WHERE cuenta = ") +
                                 Db().SQLValue(vb::Variant(cuenta)),
                             rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
         return true;
       },
       [&] {
         LvwPendientes->LimpiaFilas();
         return true;
       },
       [&] {
         while (!rs.Eof()) {
           const QString clave = ClaveFila(rs);
           bool cancelado = false;
           Generales().CartelMostrar(cancelado, QStringLiteral("Cargando Datos"),
                                     Campo(rs, "SUCURSAL") + Campo(rs, "NUMERO") + Campo(rs, "LETRA"), Campo(rs, "TC"));
           // What is still owed: an amount of 1000 with 400 paid leaves 600.
           const vb::Currency saldo =
               util::TextoAImporte(Campo(rs, "IMPORTE")) - util::TextoAImporte(Campo(rs, "PAGO"));
           // Records with the same key share one row. Rows count from 1, so 0 means not found and
           // also keeps the search going.
           int hallada = 0;
           for (int f = 1; f <= LvwPendientes->CantidadFilas() && !hallada; ++f)
             if (Clave(LvwPendientes, f).compare(clave, Qt::CaseInsensitive) == 0) hallada = f;
           if (hallada) {
             // The balance is added to the one the row shows: 600 there and 150 more make 750. The
             // row's dates and currency note remain those of the first record.
             LvwPendientes->FijaSubItem(
                 hallada, kSaldo, Importe10(saldo + util::TextoAImporte(LvwPendientes->SubItem(hallada, kSaldo))));
             TotalPendientes = TotalPendientes + saldo;
           } else {
             const int f = LvwPendientes->AgregaFila(util::TextoAncho(Campo(rs, "TC"), 4));
             // AgregaFila's row numbers start at 1, while Qt's top-level items start at 0.
             QTreeWidgetItem* item = LvwPendientes->topLevelItem(f - 1);
             item->setData(0, kRolClave, clave);
             LvwPendientes->FijaSubItem(f, 1, Campo(rs, "SUCURSAL"));
             LvwPendientes->FijaSubItem(f, 2, Campo(rs, "NUMERO"));
             LvwPendientes->FijaSubItem(f, 3, Campo(rs, "LETRA"));
             LvwPendientes->FijaSubItem(f, kSaldo, Importe10(saldo));
             item->setTextAlignment(kSaldo, Qt::AlignRight | Qt::AlignVCenter);
             LvwPendientes->FijaSubItem(f, 5, Campo(rs, "FECHA").trimmed());
             LvwPendientes->FijaSubItem(f, 6, Campo(rs, "VENCIMIENTO").trimmed());
             const QString moneda = Campo(rs, "MONEDA").trimmed();
             // Currency code "1" gets no mark. With another code, or none, the row gets a red mark
             // and a tooltip with the currency's description and the balance in that currency; the
             // Saldo column itself stays in local currency.
             if (moneda != QLatin1String("1")) {
               LvwPendientes->FijaColor(f, 1, kRojo);
               const QString descripcion =
                   util::TextoCampo(Db().DatosTabla(QStringLiteral("ta_monedas"), moneda, QStringLiteral("DESCRIPCION"),
                                                    QStringLiteral("Codigo"), vb::Variant(8), QString(), true));
               const QString enSuMoneda = QStringLiteral(" (saldo en esa moneda: ") +
                                          Importe(util::TextoAImporte(Campo(rs, "SALDO_MONEDA"))) + QStringLiteral(")");
               // Tooltips belong to single cells, so the text is repeated for each column to
               // appear wherever the mouse rests on the row.
               for (int c = 0; c < LvwPendientes->CantidadColumnas(); ++c)
                 item->setToolTip(c, QStringLiteral("Comprobante expresado en la siguiente moneda: ") + descripcion + enSuMoneda);
             }
             // The new row's amount is read back from the column, so the total adds the figure as
             // it is displayed.
             TotalPendientes = TotalPendientes + util::TextoAImporte(LvwPendientes->SubItem(f, kSaldo));
           }
           // Stands outside the branches because both a merged record and a new one must advance;
           // otherwise the loop would not end.
           rs.MoveNext();
         }
         return true;
       },
       [&] {
         // State 0 is a closed recordset, which has nothing to close.
         if (rs.State() != 0) Db().CierraRecordset(rs);
         Generales().CartelCerrar();
         // The order is set once the rows are in, since the loop reaches each new row by the
         // number it was given. The widths follow, because they depend on the texts loaded.
         LvwPendientes->FijaOrden(true, 2, false);
         Ajusta(LvwPendientes);
         LblPendientes->setText(QStringLiteral("Total Comprobantes Pendientes: ") + Importe(TotalPendientes));
         return true;
       }});
  // An abandoned load still closes its notice.
  if (fin == data::FinPasos::Abandonados) Generales().CartelCerrar();
}

// Needs `TotalPendientes` already worked out, because it also writes the balance. Unlike the
// debits, records are not merged: each one gets its own row.
void FrmDetalleSaldoAnterior::CargaLvwCreditos(const QString& cuenta) {
  vb::Currency total;
  std::int16_t filas = 0;
  ado::Recordset rs;
  ModGlobal::CorrerRutina(
      QStringLiteral("CargaLVWCreditos"),
      {[&] {
         Columnas(LvwCreditos, false);
         total = vb::Currency();
         filas = 0;
         return true;
       },
       [&] {
         Db().AbrirRecordset(QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA, SALDO, FECHA "
                                            "FROM VE_CPTES_CREDITOS_PENDIENTES with(nolock) "
                                            "WHERE cuenta = ") +
                                 Db().SQLValue(vb::Variant(cuenta)),
                             rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
         return true;
       },
       [&] {
         LvwCreditos->LimpiaFilas();
         return true;
       },
       [&] {
         while (!rs.Eof()) {
           ++filas;
           const int f = LvwCreditos->AgregaFila(util::TextoAncho(Campo(rs, "TC"), 4));
           // The running number after the key keeps two records of one voucher apart: the second
           // row's key ends in four spaces and "2". The type and the number keep their places at
           // the front.
           LvwCreditos->topLevelItem(f - 1)->setData(0, kRolClave,
                                                     ClaveFila(rs) + QStringLiteral("    ") + QString::number(filas));
           LvwCreditos->FijaSubItem(f, 1, Campo(rs, "SUCURSAL"));
           LvwCreditos->FijaSubItem(f, 2, Campo(rs, "NUMERO"));
           LvwCreditos->FijaSubItem(f, 3, Campo(rs, "LETRA"));
           const vb::Currency saldo = util::TextoAImporte(Campo(rs, "SALDO"));
           LvwCreditos->FijaSubItem(f, kSaldo, Importe10(saldo));
           LvwCreditos->FijaSubItem(f, 5, Campo(rs, "FECHA").trimmed());
           total = total + saldo;
           rs.MoveNext();
         }
         return true;
       },
       [&] {
         if (rs.State() != 0) Db().CierraRecordset(rs);
         LvwCreditos->FijaOrden(true, 2, false);
         Ajusta(LvwCreditos);
         lblCreditosPendientes->setText(QStringLiteral("Total Anticipos/Créditos Pendientes: ") + Importe(total));
         // Debits less credits: 750 pending and 200 in credits leave 550. With 900 in credits the
         // balance is -150, in the account's favour.
         LblSaldo->setText(QStringLiteral("SaldoActual: ") + Importe(TotalPendientes - total));
         return true;
       }});
}

// Rows count from 1; a row outside the list gives an empty key instead of reaching for an item
// that does not exist.
QString FrmDetalleSaldoAnterior::Clave(const ui::ListView* lista, int fila) {
  if (fila < 1 || fila > lista->CantidadFilas()) return QString();
  return lista->topLevelItem(fila - 1)->data(0, kRolClave).toString();
}

bool FrmDetalleSaldoAnterior::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress) {
    for (ui::ListView* l : {LvwPendientes, LvwCreditos}) {
      if (objeto == l->viewport()) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        // Other buttons go on to the list, so a left click still selects the line.
        if (raton->button() == Qt::RightButton) {
          Lvw_MouseDown(l, raton->buttons());
          return true;  // the selection stays where it was: the menu acts on the
                        // selected line
        }
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void FrmDetalleSaldoAnterior::Lvw_MouseDown(ui::ListView* lista, Qt::MouseButtons botones) {
  // These are all the buttons held down, so a right click made while another is pressed opens no
  // menu.
  if (botones != Qt::RightButton) return;
  const int fila = lista->FilaSeleccionada();
  // Without a selected row there is no voucher to act on, and without `Menus` there is no menu to
  // show.
  if (fila < 1 || !Menus) return;
  // The last answer is wiped first; a menu dismissed without a choice would otherwise seem to
  // repeat it. Muestra must return after the operator has chosen, since the answer is read
  // straight away.
  Menus->PRespuesta.clear();
  Menus->Muestra(QStringLiteral("MNU_CRM"));
  if (Menus->PRespuesta.compare(QStringLiteral("Reimpresion"), Qt::CaseInsensitive) != 0) return;
  const QString clave = Clave(lista, fila);
  // The type is the first four characters without their padding, "CB  " becoming "CB"; the point
  // of sale, number and letter are taken from position 4 on.
  QString tc = clave.mid(0, 4).trimmed();
  const voucher::ClaveComprobante cpte = voucher::ClaveComprobante::DeTexto(clave.mid(4));
  const QString &sucursal = cpte.Sucursal(), &numero = cpte.Numero(), &letra = cpte.Letra();
  QStringList formulas{QString()};
  // Receipts, types CB and CBCT, have their own preparation, which also hands back the formulas
  // for the report. Other vouchers keep the single empty formula. Either preparation has to run
  // before the print call below.
  if (tc.compare(QStringLiteral("CB"), Qt::CaseInsensitive) == 0 ||
      tc.compare(QStringLiteral("CBCT"), Qt::CaseInsensitive) == 0) {
    QStringList delRecibo;
    IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(tc, sucursal, numero, letra, QString(), delRecibo, 1, -1);
    formulas = delRecibo;
  } else {
    ModGlobal::GeneraAuxiliarComprobantes(tc, sucursal, numero, letra, QStringLiteral("0"), 3);
  }
  QStringList campos{QString()};
  QString seleccion;
  std::int16_t destino = 0;  // the report's on-screen preview
  bool contable = false;
  // The voucher goes in as its type and, apart from it, the point of sale, number and letter
  // joined in one text.
  ModGlobal::ImprimirComprobante(tc, sucursal + numero + letra, QStringLiteral("0"), QString(), campos, seleccion,
                                 formulas, destino, false, QString(), QString(), contable, false);
}

}  // namespace dialogs
