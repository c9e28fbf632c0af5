// The voucher window prepares a voucher of the chosen type: the per-voucher initialisation
// leaves it in the selection state, walking the type list with the keys applies each type's
// header rules and numbers the voucher from its book, F1 opens only web addresses, the close
// never confirms open work, and the type and code helpers keep typed codes out of the SQL.
// On both engines, with the window as a real widget under the offscreen platform.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "common/forms/widgets/MsgBoxTemporal.h"
#include "support/ControlesVentana.h"
#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "platform/shell/Shell.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/widgets/SSTab.h"
#include "session/ModGlobal.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Sistema.h"
#include "session/Configuracion.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/ServiciosComprobanteFalso.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/LecturasCabecera.h"

using voucher::FrmMvVentas;

namespace {

// The values are spliced between single quotes just as they come, so neither may hold a quote.
// Both places are filled in one pass, so a %2 inside the key would stay plain text.
// Clave("TituloClientes", "C") gives a row of group DATOS with VALOR 'C' and an empty VALORAUX.
QString Clave(const char* clave, const char* valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', '%1', '%2', '', 0)")
      .arg(QString::fromLatin1(clave), QString::fromLatin1(valor));
}

// A book of a type: its letters, and for each its point of sale and next number.
QString Libro(const char* tipo, int talonario, const char* letras, const char* unegocio,
              std::initializer_list<std::tuple<char, int, int>> porLetra) {
  // The column list and the value list grow side by side and must keep the same order: whatever is
  // appended to one needs its partner in the other.
  QString columnas = QStringLiteral("CODIGO, TALONARIO, DESCRIPCION, SISTEMA, Letras, UNEGOCIO");
  // The type code fills both CODIGO and DESCRIPCION, since %1 appears twice. A null unegocio
  // writes SQL NULL, a book tied to no business unit; a given one gets its quotes here, because %4
  // has none of its own.
  QString valores = QStringLiteral("'%1', %2, '%1', 'Ventas', '%3', %4")
                        .arg(QString::fromLatin1(tipo))
                        .arg(talonario)
                        .arg(QString::fromLatin1(letras))
                        .arg(unegocio ? QStringLiteral("'%1'").arg(QString::fromLatin1(unegocio)) : QStringLiteral("NULL"));
  // {'B', 2, 41} adds B_SUC_DEFAULT, B_NRO_DESDE, B_NRO_HASTA and B_ULTIMO_NRO with '2', 1,
  // 99999999 and 41. The window then shows 0002 and 00000041: the stored number itself padded to
  // eight digits, not the one after it.
  for (const auto& [l, suc, ultimo] : porLetra) {
    columnas += QStringLiteral(", %1_SUC_DEFAULT, %1_NRO_DESDE, %1_NRO_HASTA, %1_ULTIMO_NRO").arg(QChar::fromLatin1(l));
    valores += QStringLiteral(", '%1', 1, 99999999, %2").arg(suc).arg(ultimo);
  }
  return QStringLiteral("INSERT INTO V_TA_CPTE (%1) VALUES (%2)").arg(columnas, valores);
}

// The A and B numbers of a type differ, so a number on screen tells which letter's book was read:
// for FC, 00000041 can come from B but not from A, which stands at 7. The tests below rely on
// these figures, so a change here must be carried into their expectations.
qxtest::DefinicionBase Definicion(const QStringList& extra = {}) {
  qxtest::DefinicionBase d;
  d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
  d.filas = {Clave("CONDIVAEMPRESA", "1"),
             Clave("TituloClientes", "C"),
             Libro("FC", 1, "AB", nullptr, {{'A', 2, 7}, {'B', 2, 41}}),
             Libro("NC", 1, "AB", nullptr, {{'A', 2, 0}, {'B', 2, 12}}),
             Libro("ND", 1, "AB", nullptr, {{'A', 2, 3}, {'B', 2, 4}}),
             Libro("RM", 1, "R", nullptr, {{'R', 5, 100}}),
             Libro("NP", 1, "X", nullptr, {{'X', 1, 9}})};
  // The extra statements stand after the base rows, which lets a test pass an UPDATE that alters
  // one of them, as the used-up NC book does.
  d.filas << extra;
  return d;
}

// The window is a plain member, so a test gets a freshly built one. Its usual course is: create
// the database, call Abre, set up state, then Inicializa, and Muestra as well when focus matters.
class Ventana : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  // Opens the session's main connection on the test database and fills the type list. The order
  // fixes the indexes that the tests use: 0 FC, 1 NC, 2 ND, 3 RM, 4 NP. A failed ASSERT here
  // leaves this helper but not the test that called it.
  void Abre(qxtest::BaseTemporal& base) {
    base.AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ASSERT_TRUE(ModGlobal::Estado().DbDllPrincipal().gOpenFlag);
    // Four characters, right-aligned: a book is taken as the unit's own when its UNEGOCIO holds
    // this same padded text.
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    ModGlobal::Estado().TituloClientes = QStringLiteral("C");
    for (const auto& [caption, codigo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Factura", "FC"}, {"Nota de Credito", "NC"}, {"Nota de Debito", "ND"}, {"Remito", "RM"},
             {"Nota de Pedido", "NP"}}) {
      qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTipo(QString::fromLatin1(caption), QString::fromLatin1(codigo)));
    }
  }
  // Qt gives focus to a field only in a window that is visible and active, so the tests that check
  // hasFocus or focusWidget need this first. The events are processed so that showing and
  // activation have taken effect on return.
  void Muestra() {
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
  }
  // Sends the press and the release straight to the given widget, wherever the focus is. sendEvent
  // returns after the handlers have run, so the effect can be checked on the next line. If the
  // press moves the focus, the release still goes to the first widget.
  static void Tecla(QWidget* destino, int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = {}) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, mods, texto);
    QApplication::sendEvent(destino, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, mods, texto);
    QApplication::sendEvent(destino, &suelta);
  }
  QString Campo(const char* dataField) const { return w.CampoEncabezado(QString::fromLatin1(dataField))->text(); }
  // Finds the title through the label's DataField property rather than its index. The comparison
  // minds case, and a name that no label carries gives an empty string.
  QString Titulo(const char* dataField) const {
    for (QLabel* l : qxtest::Arreglo<QLabel>(w, QStringLiteral("lblTitulo"))) {
      if (l->property("DataField").toString() == QLatin1String(dataField)) return l->text();
    }
    return QString();
  }

  // Members are built in this order and destroyed in reverse: the test desk and the fake services
  // are in place before the window's constructor runs, and they outlive the window.
  qxtest::Puesto puesto;
  qxtest::ServiciosFalsos falsos = qxtest::RegistraServiciosFalsos();
  FrmMvVentas w;
};

TEST_P(Ventana, TheInitialisationLeavesAnEmptyVoucherInTheSelectionState) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  Abre(*base);
  // These three values are dirtied first, so the checks after Inicializa show that it clears what
  // a previous voucher left, and not merely that a new window starts empty.
  w.Comprobante.ModoAlta = true;
  w.Comprobante.CargadoDesdeOrigen = true;
  w.CampoEncabezado(QStringLiteral("Nombre"))->setText(QStringLiteral("resto del anterior"));
  w.Inicializa();

  EXPECT_FALSE(w.Comprobante.ModoAlta);
  EXPECT_FALSE(w.Comprobante.CargadoDesdeOrigen);
  EXPECT_TRUE(w.Comprobante.VentaContado);
  EXPECT_EQ(w.Comprobante.SaldoObtenido, QStringLiteral("No Obtenido"));
  EXPECT_EQ(Campo("Nombre"), QString());
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("C")) << "the customers' title prefills the account";
  // Ten characters is the length of a date such as 15/03/2026; the day itself is not checked.
  EXPECT_EQ(Campo("FECHA").size(), 10);
  // Selection state: only the account is open, the bar offers NUEVO and CERRAR.
  EXPECT_TRUE(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)->isEnabled());
  EXPECT_FALSE(w.CampoEncabezado(QStringLiteral("Nombre"))->isEnabled());
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(w, QStringLiteral("UtilTql1"))->NuevoEnabled());
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(w, QStringLiteral("UtilTql1"))->CerrarEnabled());
  EXPECT_FALSE(qxtest::Control<controls::UtilTql>(w, QStringLiteral("UtilTql1"))->GrabarEnabled());
  EXPECT_FALSE(qxtest::Control<controls::UtilTql>(w, QStringLiteral("UtilTql1"))->CancelarEnabled());
  // The detail frame is closed as a whole in this state, and DetalleOn(true) opens it again
  // further down.
  EXPECT_FALSE(qxtest::Control<QFrame>(w, QStringLiteral("FrmDetalle"))->isEnabled());
  // The tabs keep their default captions in proper case, the counters start at zero.
  EXPECT_EQ(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->TabCaption(1), QStringLiteral("Detalle De Articulos"));
  EXPECT_EQ(qxtest::Control<QLabel>(w, QStringLiteral("lblEncabezadoTAB"), 1)->text(), QStringLiteral("Detalle De Articulos"));
  // The service status is asked once, reusing a check of up to 300 seconds.
  EXPECT_EQ(falsos.arca->verificaciones, 1);
  EXPECT_EQ(falsos.arca->ultimoMaximo, 300);
  EXPECT_EQ(falsos.arca->ultimoForzar, 0);
  EXPECT_EQ(qxtest::Control<QLabel>(w, QStringLiteral("LblEstadoARCA"))->text(), QStringLiteral("ARCA OK"));

  // Entry state: the header opens, the bar offers GRABAR and CANCELAR.
  w.DetalleOn(true);
  EXPECT_TRUE(w.CampoEncabezado(QStringLiteral("Nombre"))->isEnabled());
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(w, QStringLiteral("UtilTql1"))->GrabarEnabled());
  EXPECT_FALSE(qxtest::Control<controls::UtilTql>(w, QStringLiteral("UtilTql1"))->CerrarEnabled());
  EXPECT_TRUE(qxtest::Control<QFrame>(w, QStringLiteral("FrmDetalle"))->isEnabled());
}

// Under the automatic-invoicing executable the service status is not asked again: the label says
// who checked it.
TEST_P(Ventana, TheAutomaticInvoicingBuildSkipsTheServiceCheck) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  Abre(*base);
  // The executable's name is session state read by Inicializa, so it has to be set before the
  // call.
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_FACTURACIONAUTOMATICA");
  w.Inicializa();
  EXPECT_EQ(falsos.arca->verificaciones, 0);
  EXPECT_EQ(qxtest::Control<QLabel>(w, QStringLiteral("LblEstadoARCA"))->text(), QStringLiteral("ARCA verificado por Fact. Automatica"));
  // The same window under the ordinary executable asks once. The counter goes from 0 to 1, which
  // shows that the check belongs to Inicializa and was merely skipped the first time.
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  w.Inicializa();
  EXPECT_EQ(falsos.arca->verificaciones, 1);
  EXPECT_EQ(qxtest::Control<QLabel>(w, QStringLiteral("LblEstadoARCA"))->text(), QStringLiteral("ARCA OK"));
}

// Walking the list with the keys: each type gets its header rules and its number.
TEST_P(Ventana, WalkingEveryTypeWithTheKeysAppliesItsRulesAndNumbersItFromItsBook) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  Abre(*base);
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  w.Inicializa();
  Muestra();
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setFocus();
  ASSERT_TRUE(qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->hasFocus());
  struct Paso {
    const char* tipo;
    const char* sucursal;
    const char* numero;
    const char* letra;
    const char* aplicacion;
    bool tomaPedido;
  };
  // The expected values come from the books in Definicion: RM stores branch 5 and number 100,
  // shown as 0005 and 00000100. The rows must follow the order of the type list, since a single
  // Down key separates one from the next. Only NP enables the TomaPedido button.
  const Paso pasos[] = {
      {"NC", "0002", "00000012", "B", "Aplicacion", false},
      {"ND", "0002", "00000004", "B", "Aplicacion", false},
      {"RM", "0005", "00000100", "R", "Aplicacion", false},
      {"NP", "0001", "00000009", "X", "Aplicacion", true},
  };
  // The first entry, chosen by the initialisation's caller.
  w.CmbTC_Click();
  // FC has a book for A at 7 and one for B at 41; at this point the voucher is numbered from B.
  EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0002"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000041"));
  EXPECT_EQ(Campo("LETRA"), QStringLiteral("B"));
  // The invoice renames this title; the table above expects it back as "Aplicacion" for the other
  // types, so leaving FC must undo the change.
  EXPECT_EQ(Titulo("Aplicacion"), QStringLiteral("Cpte Asoc."));
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.tipo);
    Tecla(qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC")), Qt::Key_Down);
    EXPECT_EQ(w.FNTC(), QString::fromLatin1(p.tipo));
    EXPECT_EQ(Campo("SUCURSAL"), QString::fromLatin1(p.sucursal));
    EXPECT_EQ(Campo("NUMERO"), QString::fromLatin1(p.numero));
    EXPECT_EQ(Campo("LETRA"), QString::fromLatin1(p.letra));
    EXPECT_EQ(Titulo("Aplicacion"), QString::fromLatin1(p.aplicacion));
    EXPECT_EQ(qxtest::Barra(w, QStringLiteral("TBPedidos"))->Buttons(QStringLiteral("TomaPedido")).Enabled(), p.tomaPedido);
    EXPECT_THAT(w.windowTitle().toStdString(), ::testing::StartsWith("Carga de Comprobantes"));
  }
  // Delete steps back; a letter does nothing; Enter lands in the account with its text selected.
  Tecla(qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC")), Qt::Key_Delete);
  EXPECT_EQ(w.FNTC(), QStringLiteral("RM"));
  Tecla(qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC")), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  EXPECT_EQ(w.FNTC(), QStringLiteral("RM"));
  // Enter has to reach the account with its text selected, so that what the operator types next
  // replaces the prefilled "C".
  Tecla(qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC")), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_TRUE(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)->hasFocus());
  EXPECT_EQ(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)->selectedText(), QStringLiteral("C"));
}

// ND has book 1 without a unit (branch 2) and book 2 of unit "   1" (branch 8), and the second
// wins although its number is higher. NC has a single book, and its last B number is raised to
// 99999999, the same as B_NRO_HASTA, so nothing is left to give out.
TEST_P(Ventana, AUsedUpBookIsToldAndAnotherBookOfTheUnitIsPreferred) {
  QX_BASE_TEMPORAL(base, GetParam(),
                   Definicion({Libro("ND", 2, "AB", "   1", {{'A', 8, 20}, {'B', 8, 30}}),
                               QStringLiteral("UPDATE V_TA_CPTE SET B_ULTIMO_NRO = 99999999 WHERE CODIGO = 'NC'")}));
  Abre(*base);
  w.Inicializa();
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setCurrentIndex(2);  // ND: the unit's own book comes first
  EXPECT_EQ(Campo("SUCURSAL"), QStringLiteral("0008"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000030"));
  // The answer is queued before the type changes, because the box appears inside setCurrentIndex.
  // Pendientes() at 0 afterwards proves that the box was really shown.
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Todos los talonarios del comprobante NC"));
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setCurrentIndex(1);
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

TEST_P(Ventana, TheCreditNotePasswordIsAskedOnceAndAWrongOneGoesBackToTheInvoice) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion({Clave("TPV_ClaveCancelar", "Secreta"), Clave("TPV_PedirClaveNC", "SI")}));
  Abre(*base);
  w.Inicializa();
  // The dialog script captures this variable by reference, so changing the text later is enough
  // for the same script to play the second attempt.
  QString tecleo = QStringLiteral("otra");
  // Stands in for the operator in the password dialog: it fills the box and marks the dialog as
  // accepted. The cast relies on the dialog's name, since the script receives a bare QObject.
  puesto.operador.GuionModal(QStringLiteral("FrmInputContrasenia"), [&](QObject* v) {
    auto* d = static_cast<forms::FrmInputContrasenia*>(v);
    d->txtfields->setText(tecleo);
    d->iAcepto = true;
    return 1;
  });
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("CLAVE INCORRECTA"));
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setCurrentIndex(1);
  EXPECT_EQ(w.FNTC(), QStringLiteral("FC")) << "a wrong password goes back to the invoice";
  EXPECT_TRUE(w.Comprobante.ClaveNCAceptada.isEmpty());

  // The stored password is "Secreta". The typed text has blanks around it and a small s, and is
  // still taken: the comparison trims and ignores case.
  tecleo = QStringLiteral("  secreta ");
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setCurrentIndex(1);
  EXPECT_EQ(w.FNTC(), QStringLiteral("NC"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000012"));
  // The number of dialogs shown so far. Leaving NC for FC and coming back must not add one,
  // because the accepted password is kept in ClaveNCAceptada until Inicializa empties it.
  const size_t mostradas = puesto.operador.Mostradas().size();
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setCurrentIndex(1);
  EXPECT_EQ(puesto.operador.Mostradas().size(), mostradas) << "asked once per voucher";
  w.Inicializa();
  EXPECT_TRUE(w.Comprobante.ClaveNCAceptada.isEmpty()) << "a new voucher asks again";
}

TEST_P(Ventana, F1OpensOnlyWebAddresses) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion({Clave("URL_AYUDA_VENTAS", "file:///etc/passwd")}));
  Abre(*base);
  // This opener notes the addresses instead of starting a browser, so the test can read what would
  // have been opened.
  auto abridor = std::make_shared<shell::RecordingOpener>();
  shell::Services::Actual().SetOpener(abridor);
  w.Inicializa();
  Muestra();
  qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)->setFocus();
  // The stored address begins with file:, so F1 answers with this message and the opener receives
  // nothing.
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("no es una direccion web"));
  Tecla(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0), Qt::Key_F1);
  EXPECT_TRUE(abridor->opened.empty());
  EXPECT_EQ(puesto.operador.Pendientes(), 0);

  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'https://ayuda.example/ventas' WHERE CLAVE = 'URL_AYUDA_VENTAS'"));
  // The UPDATE goes straight to the table, while configuration values are kept in a cache. Without
  // dropping this key, the second F1 could still see the old address.
  ModGlobal::CfgCacheInvalidar(QStringLiteral("URL_AYUDA_VENTAS"), QStringLiteral("DATOS"));
  const QString antes = qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)->text();
  Tecla(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0), Qt::Key_F1);
  ASSERT_EQ(abridor->opened.size(), 1u);
  EXPECT_EQ(abridor->opened[0].toString(), QStringLiteral("https://ayuda.example/ventas"));
  EXPECT_EQ(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)->text(), antes) << "the field never sees F1";
}

TEST_P(Ventana, ShiftEnterGoesToTheNextVisibleLineTabAndEscapeCancelsTheVoucher) {
  // With this setting the other-concepts tab, index 2, is hidden, so the walk from tab 1 has a gap
  // to jump: 1, 3, then 0.
  QX_BASE_TEMPORAL(base, GetParam(), Definicion({Clave("NoUsaOtrosConceptos", "SI")}));
  Abre(*base);
  w.Inicializa();
  Muestra();
  qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->SetTab(1);
  qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0)->setFocus();
  Tecla(qxtest::Control<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0), Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
  EXPECT_EQ(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->Tab(), 3) << "the hidden other-concepts tab is skipped";
  // The key goes to whichever widget has the focus now, since the change of tab may have moved it
  // away from the account field.
  Tecla(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
  EXPECT_EQ(qxtest::Control<ui::SSTab>(w, QStringLiteral("SSTab1"))->Tab(), 0) << "past the last tab, the first";
  // Escape during entry runs CANCELAR: the voucher is abandoned, the window back to selection.
  w.DetalleOn(true);
  w.CampoEncabezado(QStringLiteral("Nombre"))->setText(QStringLiteral("a medio cargar"));
  w.CampoEncabezado(QStringLiteral("Nombre"))->setFocus();
  // CANCELAR asks before it abandons the voucher, so the Yes has to be waiting before Escape is
  // pressed.
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea abandonar la carga de datos?"));
  Tecla(w.CampoEncabezado(QStringLiteral("Nombre")), Qt::Key_Escape);
  EXPECT_EQ(Campo("Nombre"), QString());
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(w, QStringLiteral("UtilTql1"))->CerrarEnabled());
  // F3 is NUEVO: a new voucher in new-record mode.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  Tecla(QApplication::focusWidget(), Qt::Key_F3);
  EXPECT_TRUE(w.Comprobante.ModoAlta);
}

// An open transaction at closing time is rolled back, the operator is told with a single OK box,
// and the program ends through the session's end.
TEST_P(Ventana, ClosingRollsBackOpenWorkTellsTheOperatorAndEndsThroughTheSessionsEnd) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  Abre(*base);
  w.Inicializa();
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // The transaction is opened and written on the window's own main connection, so it is that
  // connection's open work which the close has to deal with.
  db.EjecutaConsultaSQL(QStringLiteral("BEGIN TRANSACTION"));
  db.EjecutaConsultaSQL(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', 'X1', 0)"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("transaccion abierta"));
  bool cancelar = false;
  // Ending the program is seen here as the FinDelPrograma exception, so the test carries on after
  // it. The cancel flag stays false: the open transaction does not veto the close.
  EXPECT_THROW(w.Form_Unload(cancelar), ui::FinDelPrograma);
  EXPECT_FALSE(cancelar);
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_EQ(puesto.terminacion.Veces(), 1);
  EXPECT_EQ(falsos.autosave->archivados.size(), 1);
  EXPECT_FALSE(base->Dato(QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE IDCOMPROBANTE = 'X1'")).has_value())
      << "work never confirmed is not kept";
}

// The same close request takes three paths: during entry it cancels the voucher and refuses the
// close, under an internal caller it lets the window go and leaves the program running, and
// otherwise it ends the session.
TEST_P(Ventana, ClosingDuringEntryCancelsAndAnInternalCallerKeepsTheProgram) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion());
  Abre(*base);
  w.Inicializa();
  w.DetalleOn(true);
  bool cancelar = false;
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea abandonar la carga de datos?"));
  w.Form_QueryUnload(cancelar, 0);
  EXPECT_TRUE(cancelar) << "a voucher being entered is cancelled, not lost";
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(w, QStringLiteral("UtilTql1"))->CerrarEnabled());
  EXPECT_EQ(puesto.terminacion.Veces(), 0);
  w.Inicio.pLlamadaInterna = true;
  cancelar = false;
  w.Form_QueryUnload(cancelar, 0);
  EXPECT_FALSE(cancelar);
  EXPECT_EQ(puesto.terminacion.Veces(), 0);
  // A user-started program with no voucher in progress ends through the session's end.
  w.Inicio.pLlamadaInterna = false;
  // The flag is passed by reference and keeps its value from one call to the next, so it is reset
  // before the request.
  cancelar = false;
  EXPECT_THROW(w.Form_QueryUnload(cancelar, 0), ui::FinDelPrograma);
  EXPECT_EQ(puesto.terminacion.Veces(), 1);
  EXPECT_FALSE(ModGlobal::Estado().DbDllPrincipal().gOpenFlag) << "the session was closed first";
}

// Type PR has one book with empty letters and one with AB, and counts as existing; OT has just a
// NULL and does not. A type therefore needs at least one book with letters.
TEST_P(Ventana, TypeAndCodeHelpers) {
  QX_BASE_TEMPORAL(base, GetParam(),
                   Definicion({QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Letras) VALUES ('PR', 1, '')"),
                               QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Letras) VALUES ('PR', 2, 'AB')"),
                               QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Letras) VALUES ('OT', 1, NULL)")}));
  Abre(*base);
  QString pr = QStringLiteral("PR"), ot = QStringLiteral("OT"), vacio = QStringLiteral("  ");
  EXPECT_TRUE(voucher::LecturasCabecera::existeCpteTabla(pr));
  EXPECT_FALSE(voucher::LecturasCabecera::existeCpteTabla(ot));
  EXPECT_FALSE(voucher::LecturasCabecera::existeCpteTabla(vacio));
  // The lookup ignores case. An unknown code gives 0, which is also the index of FC, so the result
  // alone cannot tell "not found" from the invoice.
  EXPECT_EQ(w.ObtieneIndexTC(QStringLiteral("nc")), 1);
  EXPECT_EQ(w.ObtieneIndexTC(QStringLiteral("ZZ")), 0);

  // A typed code reaches the SQL only as a literal: a quote in it finds nothing and breaks nothing.
  ado::Recordset rs;
  bool error = false;
  QString mensaje;
  QLineEdit* campo = w.CampoEncabezado(QStringLiteral("IDPROVINCIA"));
  // The tooltip is filled beforehand to show that a failed validation clears the old description.
  campo->setToolTip(QStringLiteral("anterior"));
  w.ValidaCodigoTabla(QStringLiteral("IDPROVINCIA"), QStringLiteral("x' OR '1'='1"), QStringLiteral("TA_ESTADOS"), error,
                      mensaje, campo, rs);
  EXPECT_TRUE(error);
  EXPECT_EQ(mensaje, QStringLiteral("El Codigo informado para el Campo: IDPROVINCIA no existe"));
  EXPECT_EQ(campo->toolTip(), QString());
  // The validation reports through these two references, so they are cleared between calls; a
  // leftover true would spoil the check below.
  error = false;
  mensaje.clear();
  w.ValidaCodigoTabla(QStringLiteral("IDPROVINCIA"), QStringLiteral(" "), QStringLiteral("TA_ESTADOS"), error, mensaje,
                      campo, rs);
  EXPECT_FALSE(error) << "an empty code is no error here";
  // The same empty code is an error for this field, with its own message: whether blank is
  // accepted depends on the field being validated.
  w.ValidaCodigoTabla(QStringLiteral("IDCOND_CPRA_VTA"), QString(), QStringLiteral("V_TA_Cpra_Vta"), error, mensaje, campo, rs);
  EXPECT_TRUE(error);
  EXPECT_EQ(mensaje, QStringLiteral("El campo Seleccionado para la Tabla V_TA_Cpra_Vta no existe"));
  // Had the quote broken the statement, the failed SQL would have left its text in the error log.
  EXPECT_FALSE(puesto.LogErrores().contains(QLatin1String("OR '1'")));
}

// Runs the tests of the class once for each engine listed in kMotores, with the engine's name in
// the test name.
INSTANTIATE_TEST_SUITE_P(Motores, Ventana, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace

namespace {

// Ctrl+A, Ctrl+S and Ctrl+N switch the type; an invoice or proforma choice becomes the
// workstation's default type, a credit note does not; the proforma needs its right.
TEST_P(Ventana, TheQuickSwitchKeysChangeTheTypeAndRememberTheDefault) {
  QX_BASE_TEMPORAL(base, GetParam(), Definicion({Libro("FP", 1, "X", nullptr, {{'X', 3, 5}})}));
  Abre(*base);
  // The proforma is not among the five types of Abre; it is added last, at index 5, with a book
  // whose number is 5.
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTipo(QStringLiteral("Proforma"), QStringLiteral("FP")));
  puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  // Starting from ND makes both the first Ctrl+N and the following Ctrl+A a real change of type.
  qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"))->setCurrentIndex(2);  // ND
  w.Inicializa();
  Muestra();
  // The default is kept per machine, under the computer's name in capitals followed by this
  // suffix.
  const QString clave = util::NombrePC().toUpper() + QStringLiteral("_GOUR_CPTE_PC");
  auto porDefecto = [&] { return ModGlobal::Cfg(clave).trimmed(); };
  // The key is sent to the window itself and not to a field, and the events are processed so that
  // work queued by the key is done before the checks.
  auto ctrl = [&](int tecla) {
    Tecla(&w, tecla, Qt::ControlModifier);
    QApplication::processEvents();
  };

  ctrl(Qt::Key_N);
  EXPECT_EQ(w.FNTC(), QStringLiteral("NC"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000012"));
  EXPECT_EQ(porDefecto(), QString()) << "a credit note is not remembered";
  ctrl(Qt::Key_A);
  EXPECT_EQ(w.FNTC(), QStringLiteral("FC"));
  EXPECT_EQ(porDefecto(), QStringLiteral("FC"));

  // Without the proforma right: told, and nothing changes.
  ModGlobal::Estado().UsaFacturaProforma = false;
  // Earlier boxes are forgotten, so entry 0 of the list is the one raised by the Ctrl+S that
  // follows.
  puesto.operador.Limpiar();
  ctrl(Qt::Key_S);
  EXPECT_EQ(w.FNTC(), QStringLiteral("FC"));
  ASSERT_FALSE(puesto.operador.Mostradas().empty());
  EXPECT_EQ(puesto.operador.Mostradas()[0].prompt, QStringLiteral("Opcion no Disponible!!"));
  EXPECT_EQ(porDefecto(), QStringLiteral("FC"));
  // With the right granted, the same key switches to FP and also replaces the remembered FC.
  ModGlobal::Estado().UsaFacturaProforma = true;
  ctrl(Qt::Key_S);
  EXPECT_EQ(w.FNTC(), QStringLiteral("FP"));
  EXPECT_EQ(Campo("NUMERO"), QStringLiteral("00000005"));
  EXPECT_EQ(porDefecto(), QStringLiteral("FP"));
}

}  // namespace
