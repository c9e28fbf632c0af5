#pragma once
// The program as a user starts it on the pristine demo company, on either engine: the parameter
// string, the session, the voucher window loaded and shown; the operator types a voucher with
// real keys (the type box, the account, Enter through the header, the article lines) and saves
// it with F2, answering the totals dialog with its keys.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <functional>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/lib/App.h"
#include "data/SesionDatos.h"
#include "dialogs/ModAutoSaveCarga.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MsgBox.h"
#include "support/ControlesVentana.h"
#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmCuentayOrden.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/payment/ModMediosDePago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace qxtest {

// The dates and the supplier of the filter dialog of an invoice on a supplier's behalf.
struct FiltroCuentaYOrden {
  const char* desde;
  const char* hasta;
  const char* proveedor;
};

class DemoAMano : public ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
  }

  // The operator's keys (voucher/form/ProgramaDemo.h), for the cases written in the fixture.
  static void Tecla(QWidget* destino, int tecla, const QString& texto, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    qxtest::Tecla(destino, tecla, texto, mods);
  }
  static void Pulsa(int tecla, const QString& texto = QString()) { qxtest::Pulsa(tecla, texto); }
  static void Teclea(const QString& texto) { qxtest::Teclea(texto); }
  static void Escribe(const QString& texto) { qxtest::Escribe(texto); }
  static QString Foco() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return QStringLiteral("<none>");
    return f->objectName() + QStringLiteral("/") + QString::fromLatin1(f->metaObject()->className()) +
           QStringLiteral("/") + f->property("DataField").toString();
  }
  // The type `tc` chosen and the account `cuenta` typed with Enter, accepted.
  void TipoYCuenta(const char* tc, const char* cuenta) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    QLineEdit* caja = qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0);
    if (QApplication::focusWidget() == caja &&
        qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText().section(QLatin1Char(' '), -1) == QLatin1String(tc)) {
      // The keys are in the account box of a voucher of that type (a refused save sent them
      // there): the operator types the account where they are. Leaving the box would validate
      // what it shows.
      caja->selectAll();
      Escribe(QString::fromLatin1(cuenta));
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      ASSERT_EQ(Campo("CUENTA"), QString::fromLatin1(cuenta));
      return;
    }
    // The operator clicks the type box and walks it with the arrows; Enter lands in the account.
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, tc)) << Mensajes();
    ASSERT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText().section(QLatin1Char(' '), -1), QString::fromLatin1(tc));
    ASSERT_NO_FATAL_FAILURE(CuentaTrasElTipo(cuenta));
  }
  // From the type box chosen: Enter, and the account `cuenta` typed with Enter, accepted.
  void CuentaTrasElTipo(const char* cuenta) {
    QLineEdit* caja = qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0);
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    if (!caja->isEnabled()) {
      // A voucher under way whose customer was accepted: its account box stays greyed, and Enter
      // goes on past it. The voucher is that customer's.
      ASSERT_EQ(Campo("CUENTA"), QString::fromLatin1(cuenta)) << Mensajes();
      return;
    }
    ASSERT_EQ(QApplication::focusWidget(), caja) << "Enter on the type box goes on to the account box: " << Foco().toStdString();
    Escribe(QString::fromLatin1(cuenta));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(Campo("CUENTA"), QString::fromLatin1(cuenta));
  }
  // The filter dialog ("Filtros de Carga") that the account of an invoice on a supplier's behalf
  // opens, answered with its keys: `filtro` typed and F2, or Esc without one; `filtrosMostrados`
  // counts its showings.
  void GuionFiltrosCuentaYOrden(const FiltroCuentaYOrden* filtro) {
    filtrosMostrados = 0;
    puesto.operador.GuionModal(QStringLiteral("FrmCuentayOrden"), [this, filtro](QObject* v) {
      auto* d = qobject_cast<voucher::FrmCuentayOrden*>(v);
      EXPECT_NE(d, nullptr);
      if (!d) return 0;
      ++filtrosMostrados;
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      if (!filtro) {
        Pulsa(Qt::Key_Escape);
        return 0;
      }
      const std::pair<int, const char*> campos[] = {{0, filtro->desde}, {1, filtro->hasta}, {3, filtro->proveedor}};
      for (const auto& [campo, texto] : campos) {
        d->txtFields[campo]->setFocus();
        QApplication::processEvents();
        Teclea(QString::fromLatin1(texto));
      }
      Pulsa(Qt::Key_F2);
      return 0;
    });
  }
  int filtrosMostrados = 0;
  // A new voucher of type `tc` for `cuenta` (sale condition `condicion` typed over the
  // customer's when given), its article lines typed code and quantity.
  void Comprobante(const char* tc, const char* cuenta, std::initializer_list<std::pair<const char*, const char*>> lineas,
                   const char* condicion = nullptr) {
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta(tc, cuenta));
    ASSERT_NO_FATAL_FAILURE(HastaLasLineas(lineas, condicion));
  }
  // From the account accepted: the rest of the header and the article lines of Comprobante.
  void HastaLasLineas(std::initializer_list<std::pair<const char*, const char*>> lineas, const char* condicion = nullptr) {
    // Enter through the customer's data to the tax number, which ends the header.
    for (int i = 0; i < 10 && QApplication::focusWidget() != w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO"))) << Foco().toStdString();
    if (condicion) {
      QLineEdit* caja = w->CampoEncabezado(QStringLiteral("IDCOND_CPRA_VTA"));
      caja->setFocus();  // a click on the box
      QApplication::processEvents();
      caja->selectAll();
      Escribe(QString::fromLatin1(condicion));
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    }
    // Shift+Enter: the next line tab, the articles.
    Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    ASSERT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 1);
    ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))) << Foco().toStdString();
    for (const auto& [codigo, cantidad] : lineas) {
      Escribe(QString::fromLatin1(codigo));
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      Escribe(QString::fromLatin1(cantidad));
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    }
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }
  // The program started again (as after a crash: the window gone without its close), in the start
  // mode `modo` when given (" @ParametroAdicional=...;"). The voucher left on screen is not
  // brought back, unless `recupera`; every other notice is taken as it comes. `entretanto`, when
  // given, runs once the program is gone and before it starts again, with the path of the copy the
  // program kept against a crash (what befalls the copy meanwhile).
  void Reinicia(const char* modo = nullptr, bool recupera = false,
                const std::function<void(const QString& copia)>& entretanto = {}) {
    // The workstation's folder of the copy kept against a crash and the executable's name outlive
    // the program.
    const QString carpeta = ModAutoSaveCarga::CarpetaTemporal();
    const QString ejecutable = data::SesionDatos::Actual().NombreEjecutable;
    const QString vivo = ModAutoSaveCarga::RutaAutosave();
    qxtest::CierraProgramaDemo(w);
    if (entretanto) entretanto(vivo);
    shell::Services::Actual().folders().SetOverride(shell::Folder::Temp, carpeta);
    data::SesionDatos::Actual().NombreEjecutable = ejecutable;
    app::RegistraServicios();
    puesto.operador.Limpiar();
    puesto.operador.SetResponderMsgBox([recupera](const ui::OperadorGuionado::Caja& c) {
      if (c.prompt.contains(QLatin1String("Desea recuperarla"))) return int(recupera ? ui::vbYes : ui::vbNo);
      return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
    });
    w = qxtest::IniciaProgramaDemo(*base, modo ? QString::fromLatin1(modo) : QString());
    puesto.operador.SetResponderMsgBox(nullptr);
    avisosReinicio = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_TRUE(w) << Mensajes();
    puesto.operador.Limpiar();
  }
  std::vector<ui::OperadorGuionado::Caja> avisosReinicio;  // the message boxes the last Reinicia met
  // Of those, the ones that told a refused copy kept against a crash, and whether the copy was
  // offered.
  QList<ui::OperadorGuionado::Caja> Rechazos() const {
    QList<ui::OperadorGuionado::Caja> r;
    for (const auto& caja : avisosReinicio)
      if (caja.prompt.startsWith(QLatin1String("La carga pendiente sin grabar no se recupero:"))) r << caja;
    return r;
  }
  bool Ofrecida() const {
    for (const auto& caja : avisosReinicio)
      if (caja.prompt.contains(QLatin1String("Desea recuperarla"))) return true;
    return false;
  }
  // F2 on the voucher of type `tc` for 2102 on screen (a sale on account, accepted as it comes;
  // the book's number may be told as reassigned: the demo holds some of its numbers): one voucher
  // more for 2102, and its key as stored.
  QString GrabaYClave(const char* tc) {
    const long antes = DelCliente(tc);
    QString clave = Clave13();
    PulsaGrabar();
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_EQ(DelCliente(tc), antes + 1) << Mensajes();
    const QString asignado = QStringLiteral("El numero asignado es: ");
    for (const QString& m : puesto.operador.Mensajes())
      if (m.startsWith(asignado)) clave = m.mid(asignado.size()).remove(QLatin1Char(' '));
    EXPECT_EQ(Texto(QStringLiteral("SELECT CUENTA FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), clave)),
              QStringLiteral("2102"))
        << clave.toStdString() << " " << Mensajes();
    puesto.operador.Limpiar();
    return clave;
  }
  // The vouchers of type `tc` stored for 2102.
  long DelCliente(const char* tc) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = '%1' AND CUENTA = '2102'").arg(QLatin1String(tc)));
  }
  // The voucher `id` of type `tc`: its header rows and the quantity of its lines.
  QString Guardado(const char* tc, const QString& id) const {
    const QString donde = QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
    return QStringLiteral("%1 x %2")
        .arg(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE") + donde))
        .arg(Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_CPTEINSUMOS") + donde));
  }
  // The operator clicks an applied-voucher box and types `texto` with Enter.
  void CampoAplicado(const char* campo, const QString& texto) {
    QLineEdit* caja = w->CampoEncabezado(QString::fromLatin1(campo));
    caja->setFocus();
    QApplication::processEvents();
    caja->selectAll();
    Escribe(texto);
  }
  // The voucher of key `clave` typed in the applied-voucher boxes (point of sale, number, letter).
  void AplicadoA(const QString& clave) {
    CampoAplicado("AP_SUCURSAL", clave.mid(0, 4));
    CampoAplicado("AP_NUMERO", clave.mid(4, 8));
    CampoAplicado("AP_LETRA", clave.mid(12, 1));
  }
  // In a correction mode: the stored voucher of type `tc` and key `clave` for `cuenta` typed by
  // its number and letter, which reloads it.
  void TecleaGuardado(const char* tc, const QString& clave, const char* cuenta = "2102") {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta(tc, cuenta));
    for (const auto& [campo, texto] : {std::pair{"SUCURSAL", clave.mid(0, 4)}, std::pair{"NUMERO", clave.mid(4, 8)},
                                       std::pair{"LETRA", clave.mid(12, 1)}}) {
      QLineEdit* caja = w->CampoEncabezado(QString::fromLatin1(campo));
      caja->setFocus();
      QApplication::processEvents();
      caja->selectAll();
      Escribe(texto);
    }
  }
  // A voucher of type `tc` for 2102 typed and saved with F2; its key.
  QString Guarda(const char* tc, std::initializer_list<std::pair<const char*, const char*>> lineas) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    Comprobante(tc, "2102", lineas);
    const QString clave = Clave13();
    Graba();
    return clave;
  }
  QString Clave13() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }
  // The article rows of the grid, as "code unit quantity".
  QStringList LineasUD() const {
    QStringList l;
    for (int f = 1; f < w->MSFlexGrid2->Rows(); ++f) {
      const QString c = w->MSFlexGrid2->TextMatrix(f, ColArticulos::Codigo).trimmed();
      if (c.isEmpty()) continue;
      l << c + QLatin1Char(' ') + w->MSFlexGrid2->TextMatrix(f, ColArticulos::UD).trimmed() + QLatin1Char(' ') +
               QString::number(util::TextoANumero(w->MSFlexGrid2->TextMatrix(f, ColArticulos::Cantidad)));
    }
    return l;
  }
  // The article rows of the grid, as "code quantity".
  QStringList Lineas() const {
    QStringList l;
    for (int f = 1; f < w->MSFlexGrid2->Rows(); ++f) {
      const QString c = w->MSFlexGrid2->TextMatrix(f, ColArticulos::Codigo).trimmed();
      if (c.isEmpty()) continue;
      l << c + QLatin1Char(' ') + QString::number(util::TextoANumero(w->MSFlexGrid2->TextMatrix(f, ColArticulos::Cantidad)));
    }
    return l;
  }
  QString Clave() const { return Campo("SUCURSAL") + QStringLiteral("-") + Campo("NUMERO") + Campo("LETRA"); }
  // Each case of a table after the first on a demo company of its own (the case then starts the
  // program with its keys).
  void OtroCaso(bool& primero) {
    if (!primero) {
      TearDown();
      ProgramaDemo::SetUp();
    }
    primero = false;
    puesto.operador.Limpiar();
  }
  // The operator clicks the cell of column `col` of the grid's row `fila` and types `texto` with
  // Enter; what the program made of it is left for the case to read.
  void TecleaCelda(int fila, int col, const char* texto) {
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    w->MSFlexGrid2->SetRow(fila);
    w->MSFlexGrid2->SetCol(col);
    QApplication::processEvents();
    Escribe(QString::fromLatin1(texto));
  }
  // The operator clicks the quantity of the grid's row `fila` and types `cantidad` with Enter.
  void CambiaCantidad(int fila, const char* cantidad) {
    TecleaCelda(fila, ColArticulos::Cantidad, cantidad);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  }
  // F2 saves; the totals dialog is answered with its keys: a sale on account is accepted as it
  // comes (F2), a cash sale is paid with `medio` for the whole amount (the medium's code over the
  // proposed cash, Enter, Enter to load the row, then F2). Payments the dialog already shows (kept
  // from an attempt that failed) are accepted as they are when they cover the total, as the
  // operator would; short of it, the rest is paid with `medio`.
  void Graba(const char* medio = nullptr) {
    PulsaGrabar(medio);
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    puesto.operador.Limpiar();
  }
  // F2 with the totals dialog answered as above; what followed is left for the case to read.
  // `mientras`, when given, runs while the dialog is open, before its keys (what another
  // workstation does meanwhile).
  void PulsaGrabar(const char* medio = nullptr, const std::function<void()>& mientras = {}) {
    dialogo.clear();
    // A surcharged card's plans: the instalments typed with Enter, then F2.
    puesto.operador.GuionModal(QStringLiteral("FrmCuotas"), [this](QObject* v) {
      return Modal(v, QStringLiteral("cuotas"), [this] {
        Escribe(cuotasTecleadas);
        Pulsa(Qt::Key_F2);
      });
    });
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, medio, mientras](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      if (mientras) mientras();
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      dialogo << QStringLiteral("tab %1 foco %2").arg(d->SSTab1->Tab()).arg(Foco());
      totalDialogo = d->TxtTot_Debitos ? d->TxtTot_Debitos->text() : QString();
      bool conservados = false;
      pagosAlAbrir.clear();
      for (int i = 1; i < d->MSFlexGrid2->Rows(); ++i) {
        const QString codigo = d->MSFlexGrid2->TextMatrix(i, ModMediosDePago::Cpte).trimmed();
        if (codigo.isEmpty()) continue;
        conservados = true;
        pagosAlAbrir << codigo + QLatin1Char(' ') +
                            QString::number(util::TextoAImporte(d->MSFlexGrid2->TextMatrix(i, ModMediosDePago::Importe)).ToDouble());
      }
      if (conservados) dialogo << QStringLiteral("pagos conservados");
      // Kept payments that cover the total are accepted; short of it, the rest is paid.
      const auto importe = [](const QLineEdit* e) { return e ? util::TextoAImporte(e->text()).ToDouble() : 0.0; };
      const bool pagado = conservados && importe(d->TxtTot_Cobrado) + 0.005 >= importe(d->TxtTot_Debitos);
      if (medio && !pagado) {
        if (d->SSTab1->Tab() != 1) {
          d->SSTab1->setCurrentIndex(1);  // a click on "Medios de Pago"
          QApplication::processEvents();
        }
        d->TxtAux1->setFocus();
        QApplication::processEvents();
        d->TxtAux1->selectAll();
        Teclea(QString::fromLatin1(medio));
        for (int i = 0; i < 2 && d->isVisible(); ++i) {
          Pulsa(Qt::Key_Return, QStringLiteral("\r"));
          dialogo << Foco();
        }
      }
      if (d->isVisible()) Pulsa(Qt::Key_F2);
      dialogo << QStringLiteral("aceptado %1 visible %2").arg(d->pAcepto).arg(d->isVisible());
      return 0;
    });
    Pulsa(Qt::Key_F2);
  }
  // A modal window of the payment shown and active while the operator's keys run, then the
  // window that opened it active again (closed unless the keys closed it).
  int Modal(QObject* v, const QString& nombre, const std::function<void()>& teclas) {
    auto* d = static_cast<QDialog*>(v);
    QWidget* antes = QApplication::activeWindow();
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    dialogo << nombre;
    teclas();
    if (d->isVisible()) d->reject();
    if (antes) QApplication::setActiveWindow(antes);
    QApplication::processEvents();
    return d->result();
  }
  // The voucher's header, its lines (a receipt has none) and its balanced journal entry.
  void Guardado(const char* tc, const char* id, const char* cuenta, double total) {
    const QString donde = QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), QLatin1String(id));
    ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + donde), 1) << id;
    EXPECT_EQ(Texto("SELECT CUENTA FROM V_MV_CPTE" + donde), QString::fromLatin1(cuenta));
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde), total);
    if (QLatin1String(tc) != QLatin1String("CBCT")) {
      EXPECT_GE(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + donde), 1);
    }
    const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4'")
                                .arg(QLatin1String(tc), QString::fromLatin1(id).mid(0, 4), QString::fromLatin1(id).mid(4, 8),
                                     QString::fromLatin1(id).mid(12, 1));
    EXPECT_GE(Cuenta("SELECT COUNT(*)" + asiento), 2) << "the journal entry";
    EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE)" + asiento + " AND [DEBE-HABER] = 'D'"),
                     Numero("SELECT SUM(IMPORTE)" + asiento + " AND [DEBE-HABER] = 'H'"))
        << "the entry balances";
  }
  // Ctrl+M on an invoice to 3102: every pending mutual-aid item ticked in the list it opens and
  // accepted, each one a line of the other concepts.
  void TildaMutuales() {
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      EXPECT_NE(d, nullptr) << "the items are listed in the lookup library's list";
      if (!d) return 0;
      for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) d->ListView1->Marcar(f, true);
      d->CmdAceptar_Click();
      return 1;
    });
    TeclaVentana(Qt::Key_M, Qt::ControlModifier);
    QApplication::setActiveWindow(w.get());
  }
  // The line `fila` of the grid of other concepts removed with the Delete key.
  void BorraConcepto(int fila) {
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid3"))->setFocus();
    w->MSFlexGrid3->SetRow(fila);
    w->MSFlexGrid3->SetCol(0);
    QApplication::processEvents();
    Pulsa(Qt::Key_Delete, QString(QChar(0x7F)));
  }
  // The journal entry of voucher `tc` `id` (13-character key), as "account side amount" in its
  // order, each line with its box after it when `conCaja`.
  QStringList Asiento(const QString& tc, const QString& id, bool conCaja = false) const {
    QStringList l;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT CUENTA, [DEBE-HABER] AS LADO, IMPORTE, IDCAJAS FROM MV_ASIENTOS WHERE TC = '%1' AND "
                                     "SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4' ORDER BY SECUENCIA")
                          .arg(tc, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1)),
                      rs);
    for (; rs.State() != ado::adStateClosed && !rs.Eof(); rs.MoveNext()) {
      QStringList campos;
      for (int i = 0; i < (conCaja ? 4 : 3); ++i) campos << vb::Trim(util::TextoCampo(rs.Fields(i).Value()));
      campos[2] = QString::number(util::TextoAImporte(campos[2]).ToDouble());
      l << campos.join(QLatin1Char(' '));
    }
    db.CierraRecordset(rs);
    return l;
  }
  vb::Currency Saldo(const char* cuenta) const {
    return vb::Currency::FromDouble(Numero(QStringLiteral("SELECT Saldo FROM Ve_SaldosCta WHERE Cuenta = '%1'").arg(QLatin1String(cuenta))));
  }
  double Stock(const char* articulo) const {
    return Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_STOCK WHERE IDARTICULO = '%1'").arg(QString::fromLatin1(articulo).rightJustified(25)));
  }
  // What a voucher moved of article 1 in the demo deposit.
  double Movido(const char* tc, const char* id) const {
    return Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_STOCK WHERE TC = '%1' AND IDCOMPROBANTE = '%2' AND IDDEPOSITO = '   1' "
                                 "AND IDARTICULO = '                        1'")
                      .arg(QLatin1String(tc), QLatin1String(id)));
  }
  QStringList dialogo;  // what the totals dialog's script met
  QStringList pagosAlAbrir;  // the payment rows the dialog opened with, as "code amount"
  QString totalDialogo;  // the total the totals dialog showed when it opened
  QString cuotasTecleadas = QStringLiteral("3");  // the instalments typed in a card's plans
};

}  // namespace qxtest
