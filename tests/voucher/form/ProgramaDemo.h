#pragma once
// The fixture of the tests that run the program as a user runs it, on the demo company and
// either engine: the workstation of the tests (a scripted operator that answers unexpected boxes
// with their default, a clock that stands on 15/06/2026 10:30), a database of the schema and the
// demo company, and the program started by the counter user as the suite's menu starts it (the
// program's services registered, the parameter string, the session, the voucher window loaded,
// shown and active). The operator's keys reach the program through the event loop. Every case
// ends with the check of what it left stored (support/ChequeoGuardado.h): the stock rows, what
// the sources gave and the stock balances, against the database as it was made.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/lib/App.h"
#include "support/ControlesVentana.h"
#include "app/lib/Servicios.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/ChequeoGuardado.h"
#include "support/Puesto.h"
#include "support/PuestoDemo.h"
#include "voucher/form/widgets/FrmMvVentas.h"

// The window system's key, as Qt's own test library hands it (QtGui exports it for that).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods, const QString& text,
                                    bool autorep, ushort count);

namespace qxtest {

// A key pressed and released on `destino`, and the events it caused run.
inline void Tecla(QWidget* destino, int tecla, const QString& texto, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, mods, texto);
  QApplication::sendEvent(destino, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, mods, texto);
  QApplication::sendEvent(destino, &suelta);
  QApplication::processEvents();
}

// The key on the control that has the focus (a failure when none has it).
inline void Pulsa(int tecla, const QString& texto = QString()) {
  QWidget* foco = QApplication::focusWidget();
  if (!foco) {
    ADD_FAILURE() << "no control has the focus for key " << tecla;
    return;
  }
  Tecla(foco, tecla, texto);
}

inline void Teclea(const QString& texto) {
  for (QChar c : texto) Pulsa(c.toUpper().unicode(), QString(c));
}

// The text typed, then Enter.
inline void Escribe(const QString& texto) {
  Teclea(texto);
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
}

// The operator clicks the voucher-type box and walks it with the arrows to the entry of type
// `tc` (the entry of the type's own name, "Factura ... FC", not "Factura por Cuenta y Orden").
// The operator clicks the voucher-type box and walks it with the arrows to its entry `destino`.
inline void EligeEntrada(voucher::FrmMvVentas& w, int destino) {
  QComboBox* tipos = qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"));
  tipos->setFocus();
  QApplication::processEvents();
  ASSERT_GE(destino, 0);
  ASSERT_LT(destino, tipos->count());
  while (tipos->currentIndex() != destino) {
    const int antes = tipos->currentIndex();
    Pulsa(antes < destino ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_NE(tipos->currentIndex(), antes) << tipos->itemText(destino).toStdString();
  }
}

inline void EligeTipo(voucher::FrmMvVentas& w, const char* tc) {
  QComboBox* tipos = qxtest::Control<QComboBox>(w, QStringLiteral("CmbTC"));
  int destino = -1;
  for (int i = 0; i < tipos->count() && destino < 0; ++i) {
    if (tipos->itemText(i).section(QLatin1Char(' '), -1) == QLatin1String(tc)) destino = i;
  }
  ASSERT_GE(destino, 0) << tc;
  EligeEntrada(w, destino);
}

// The operator clicks the currency box and walks it with the arrows to its entry `indice` (0 the
// local currency).
inline void EligeMoneda(voucher::FrmMvVentas& w, int indice) {
  QComboBox* combo = qxtest::Control<QComboBox>(w, QStringLiteral("CmbMoneda"));
  ASSERT_TRUE(combo->isVisible());
  combo->setFocus();
  QApplication::processEvents();
  while (combo->currentIndex() > indice) Pulsa(Qt::Key_Up);
  while (combo->currentIndex() < indice) Pulsa(Qt::Key_Down);
  ASSERT_EQ(combo->currentIndex(), indice);
}

// A modal list shown, made active, and its first row taken as the operator takes it: Space
// selects it on the list, Enter accepts.
inline void TomaPrimeraFila(QWidget* dialogo, QWidget* lista) {
  dialogo->show();
  QApplication::setActiveWindow(dialogo);
  lista->setFocus();
  QApplication::processEvents();
  Pulsa(Qt::Key_Space, QStringLiteral(" "));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
}

// The program started by the parameter string `parametros` (ParametrosUsuario), as the suite's
// menu starts it: the session, the voucher window loaded, shown and active. nullptr when the
// start-up ended the program.
inline std::unique_ptr<voucher::FrmMvVentas> IniciaProgramaCon(const QString& parametros) {
  ModGlobal::ParametrosPrograma p;
  p.texto = parametros;
  p.origen = session::OrigenParametros::Entorno;
  std::unique_ptr<voucher::FrmMvVentas> w = app::IniciaPrograma(p);
  if (!w) return w;
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  return w;
}

// The program started on the demo company of a test database as a user starts it: the parameter
// string of the counter user MOSTRADOR at cash box 1 (`adicional` after its items).
inline std::unique_ptr<voucher::FrmMvVentas> IniciaProgramaDemo(const BaseTemporal& base,
                                                                const QString& adicional = QString()) {
  return IniciaProgramaCon(ParametrosMostrador(base, adicional));
}

// The window closed and the session reset, before the database goes.
inline void CierraProgramaDemo(std::unique_ptr<voucher::FrmMvVentas>& w) {
  if (w) {
    w->hide();
    w.reset();
  }
  ModGlobal::Estado().Reset();
}

class ProgramaDemo : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(demo, GetParam(), d);
    base = std::move(demo);
    guardado.emplace(*base);
  }
  void TearDown() override {
    CierraProgramaDemo(w);
    // Once the program is gone only what it committed stays: that is judged.
    if (guardado) guardado->Verifica();
    guardado.reset();
    base.reset();
  }
  // A case that stores by hand rows no save of the program writes leaves the check of what was
  // stored out, for `motivo` (recorded with the case's result).
  void SinChequeoGuardado(const char* motivo) {
    guardado.reset();
    RecordProperty("sin_chequeo_guardado", motivo);
  }

  // What a case puts in place once the program's services are registered and before the program
  // starts (the windows of parts not built yet).
  virtual void AntesDeIniciar() {}

  // The configuration keys of the case (group "DATOS", as the configuration program writes them,
  // in place of the demo company's value of the key), then the program started by the counter
  // user. The boxes of the start-up are checked (only the missing statistics database of the test
  // server may be told) and forgotten.
  void Arranca(std::initializer_list<std::pair<const char*, const char*>> claves = {}) {
    for (const auto& [clave, valor] : claves) PoneClave(clave, QString::fromUtf8(valor));
    app::RegistraServicios();
    AntesDeIniciar();
    Inicia();
  }
  // One configuration key of group "DATOS" as the configuration program writes it, in place of
  // the company's value.
  void PoneClave(const char* clave, const QString& valor) {
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = '%1'").arg(QLatin1String(clave)));
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                  "('DATOS', '%1', '%2', '', 0)")
                       .arg(QLatin1String(clave), valor));
  }
  // The program started again (or first) by the counter user, `adicional` after the connection's
  // items of the parameter string; what the start-up logged is kept in logInicio.
  void Inicia(const QString& adicional = QString()) {
    w = IniciaProgramaDemo(*base, adicional);
    ASSERT_TRUE(w) << Mensajes();
    AvisosDeInicio(puesto, GetParam());
    logInicio = puesto.LogErrores();
  }

  // The first value of a query on the test database: a count (-1 when none), a number (0), a
  // trimmed text ("").
  long Cuenta(const QString& sql) const { return CuentaDe(*base, sql); }
  double Numero(const QString& sql) const { return NumeroDe(*base, sql); }
  QString Texto(const QString& sql) const { return TextoDe(*base, sql); }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }
  QString Campo(const char* dataField) const { return w->TextoCampo(QString::fromLatin1(dataField)); }
  // A key at the voucher window, as the window system hands it.
  void TeclaVentana(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    qt_handleKeyEvent(w->windowHandle(), QEvent::KeyPress, tecla, mods, QString(), false, 1);
    qt_handleKeyEvent(w->windowHandle(), QEvent::KeyRelease, tecla, mods, QString(), false, 1);
    QApplication::processEvents();
  }
  // F2 at the window with the totals and payment dialog accepted by F2 in its turn;
  // `mientras`, when given, runs while the dialog is open (what another program does meanwhile).
  void GrabaConF2(const std::function<void()>& mientras = {}) {
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [mientras](QObject* v) {
      if (mientras) mientras();
      auto* d = static_cast<QWidget*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      Pulsa(Qt::Key_F2);
      return 0;
    });
    QApplication::setActiveWindow(w.get());
    TeclaVentana(Qt::Key_F2);
  }
  // The account typed into its box with real keys, then Enter.
  void Cliente(const QString& cuenta) {
    QLineEdit* caja = w->CampoEncabezado(QStringLiteral("CUENTA"));
    caja->setFocus();
    QApplication::processEvents();
    caja->clear();
    Escribe(cuenta);
  }

  Puesto puesto{OpcionesPuestoDemo()};
  std::unique_ptr<BaseTemporal> base;
  std::optional<ChequeoGuardado> guardado;  // the database as it was made, for the check at the end
  std::unique_ptr<voucher::FrmMvVentas> w;
  QString logInicio;  // the error log as the start-up left it
};

}  // namespace qxtest
