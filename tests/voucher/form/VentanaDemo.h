#pragma once
// The fixture of the voucher window's header tests: the workstation of the tests (a scripted
// operator that answers unexpected boxes with their default), a database of the schema and the
// demo company on either engine with the session's main object open on it, and the voucher
// window for an invoice ("FC") on 15/01/2024, shown and active, with the account box left open
// after a customer is accepted. Real key events reach the window through Tecla.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "data/DB_Dll.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/ConfiguracionBase.h"
#include "support/Puesto.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace qxtest {

class VentanaDemo : public ::testing::TestWithParam<Motor> {
 protected:
  // The rows a case adds to the demo company, before the window is made.
  virtual void Filas() {}

  void SetUp() override {
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    QString motivo;
    bool sinServidor = false;
    DefinicionBase d;
    d.demo = true;
    base = BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'ModificaCuentaEnFacturador', 'SI', '', 0)"));
    Filas();
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().TituloClientes = QStringLiteral("1.3");
    w = std::make_unique<voucher::FrmMvVentas>();
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("15/01/2024"));
    w->show();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
  }
  void TearDown() override {
    w.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }

  // A key pressed and released on `destino`.
  static void Tecla(QWidget* destino, int tecla, const QString& texto) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &suelta);
  }
  // Types the text into the account box as the operator does, then Enter.
  void EscribeCuenta(const QString& texto) {
    QLineEdit* cuenta = qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0);
    cuenta->setFocus();
    QApplication::processEvents();
    cuenta->clear();
    for (QChar c : texto) Tecla(cuenta, c.toUpper().unicode(), QString(c));
    Tecla(cuenta, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
  }
  QString Campo(const char* dataField) const { return w->TextoCampo(QString::fromLatin1(dataField)); }
  // The line grids of an invoice made as the voucher preparation makes them.
  void InicializaGrillas() {
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
  }
  // The grids ready for lines typed by hand: the counter grid on, the detail shown, the keys kept
  // in the cell editors (no code-search list).
  void PreparaCargaLineas() {
    InicializaGrillas();
    w->Inicio.HabilitaGrillaTPV = true;
    w->resize(1200, 800);
    w->DetalleOn(true);
    qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;
  }
  // The operating dates a 2026 voucher's date is checked against (for Filas).
  void FechasDeOperacion2026() {
    PoneConfiguracion(*base, "FECHAOPERDESDE", "01/01/2026");
    PoneConfiguracion(*base, "FECHAOPERHASTA", "31/12/2026");
  }
  // The window as the hand-typed voucher tests start it: the lines ready to type, prices the
  // operator may change, and a date after the demo's last voucher.
  void PreparaComprobanteAMano() {
    PreparaCargaLineas();
    w->Inicio.PuedeModificarPrecio = true;
    w->Comprobante.VentasModificaPrecio = true;
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("10/03/2026"));
  }
  // The customer typed into the account box, the voucher's key 0002-00000025 given as the
  // numbering would (0001 is kept for electronic vouchers), and the cursor on the code cell of
  // the article grid's last row.
  void ClienteConClave(const char* cuenta, const char* letra = "A") {
    EscribeCuenta(QString::fromLatin1(cuenta));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    w->PoneCampo(QStringLiteral("LETRA"), QString::fromLatin1(letra));
    w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("2"));
    w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("25"));
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    w->MSFlexGrid2->MoverA(w->MSFlexGrid2->Rows() - 1, ::ColArticulos::Codigo);
  }
  // A key on the widget with the focus; the text typed into it; the text and Enter.
  static void Pulsa(int tecla, const QString& texto = QString()) {
    Tecla(QApplication::focusWidget(), tecla, texto);
    QApplication::processEvents();
  }
  static void Teclea(const QString& texto) {
    for (QChar c : texto) Pulsa(c.toUpper().unicode(), QString(c));
  }
  static void Escribe(const QString& texto) {
    Teclea(texto);
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  }
  // An article line typed as the operator types it (code, quantity, price), each value refused by
  // nothing.
  void Linea(const char* codigo, const char* cantidad, const char* precio) {
    Escribe(QString::fromLatin1(codigo));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    Escribe(QString::fromLatin1(cantidad));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    Escribe(QString::fromLatin1(precio));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  }
  // F2 on the window, as the operator saves.
  void Graba() {
    puesto.operador.Limpiar();
    Tecla(w.get(), Qt::Key_F2, QString());
    QApplication::processEvents();
  }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }

  Puesto puesto;
  std::unique_ptr<BaseTemporal> base;
  std::unique_ptr<voucher::FrmMvVentas> w;
};

// The window ready for lines typed by hand for the demo customer 2101 (registered, letter A).
class CargaDemo : public VentanaDemo {
 protected:
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    PreparaCargaLineas();
    EscribeCuenta(QStringLiteral("2101"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    puesto.operador.Limpiar();
  }
};

}  // namespace qxtest
