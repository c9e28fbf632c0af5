#pragma once
// What the cash register's tests share: the demo company opened as the session's main connection
// for the counter user at the demo's box 3341, the journal lines a case writes, and a report
// printer that records what it was asked to print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <memory>
#include <vector>

#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/engine/ast.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace cajatest {

inline data::DB_Dll& Principal() { return ModGlobal::Estado().DbDllPrincipal(); }

// The first column of the first row as text ("" when there is no row or it is Null).
inline QString Valor(const qxtest::BaseTemporal& base, const QString& sql) {
  const auto v = base.Dato(sql);
  return v ? util::TextoCampo(*v) : QString();
}
inline double Monto(const qxtest::BaseTemporal& base, const QString& sql) {
  return util::TextoANumero(Valor(base, sql));
}

// The session of the counter user at box 3341 of the demo, on workstation caja01 of maria.
inline void SesionCaja(const QString& usuario = QStringLiteral("MOSTRADOR")) {
  auto& e = ModGlobal::Estado();
  e.UsuarioActual = usuario;
  e.CajaActual = QStringLiteral("3341");
  e.UnidadNegocioActual = QStringLiteral("   1");
  e.ClavePCUsuario = QStringLiteral("CAJA01|MARIA");
}

// The demo's cashier CAJERA3341 at box 3341, under blind close.
inline void CajeraCiega(const qxtest::BaseTemporal& base) {
  EXPECT_EQ(Valor(base, "SELECT cierreciego FROM TA_USUARIOS WHERE NOMBRE = 'CAJERA3341'"), QStringLiteral("SI"));
  SesionCaja(QStringLiteral("CAJERA3341"));
}

// The day's journal can no longer be read (a column the box's totals read is gone), so that the
// totals of a close fail while the rest of the box reads as before.
inline void SinLecturaDelDia(const qxtest::BaseTemporal& base) {
  EXPECT_EQ(base.EnMotor(QStringLiteral("ALTER TABLE MV_ASIENTOS RENAME COLUMN LIVA_IMPIVA4 TO LIVA_IMPIVA4_FUERA")), QString());
}

// One journal line of box `caja` on `fecha`.
struct Linea {
  const char* tc;
  const char* cuenta;
  const char* dh;
  double importe;
  int secuencia = 1;
  const char* origen = nullptr;
  const char* caja = "3341";
  const char* fecha = "15/06/2026";
  const char* liva = nullptr;  // "Ventas": the line of the sales VAT book
  double ivaTotal = 0, iva = 0;
};
inline QString Inserta(const Linea& l, int numero) {
  auto txt = [](const char* v) { return v ? QStringLiteral("'") + QString::fromUtf8(v) + QStringLiteral("'") : QStringLiteral("NULL"); };
  return QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE, "
                        "IDCAJAS, CPTE_ORIGEN, LIVA_TIPO, LIVA_TOTAL, LIVA_IMPIVA, MONEDA, COTIZACION) VALUES (%1, %2, '3341', '%3', 'X', %4, "
                        "%5, %6, %7, %8, %9, %10, %11, %12, '   1', 1)")
      .arg(txt(l.cuenta), txt(l.tc), QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')), QString::number(l.secuencia),
           txt(l.fecha), txt(l.dh), QString::number(l.importe), txt(l.caja), txt(l.origen), txt(l.liva),
           l.liva ? QString::number(l.ivaTotal) : QStringLiteral("NULL"), l.liva ? QString::number(l.iva) : QStringLiteral("NULL"));
}

// The report printer of the entries and the closes: records each print, or fails it.
class ImpresorRegistro : public ast::ImpresorAsientos {
 public:
  struct Impresion {
    QString reporte, seleccion;
    QStringList asignaciones;
    bool pantalla = false;
  };
  void SetDestino(Destino d) override { pantalla_ = d == Destino::Pantalla; }
  void SetOpcionImpresion(bool) override {}
  void ImprimirReporte(const QString& reporte, const QStringList&, const QString& seleccion, const QString&,
                       const QStringList& asignaciones, const QString&, const QString&, const QString&) override {
    impresiones.push_back({reporte, seleccion, asignaciones, pantalla_});
  }
  void Finaliza(int) override {}
  std::vector<Impresion> impresiones;

 private:
  bool pantalla_ = false;
};

// Installs a recording printer in the module's slot for the life of the object.
struct ImpresorInstalado {
  ImpresorInstalado() : impresor(std::make_shared<ImpresorRegistro>()) { ast::EstadoAst::Actual().impresor = impresor; }
  std::shared_ptr<ImpresorRegistro> impresor;
};

inline qxtest::DefinicionBase Demo(const QStringList& filas = {}) {
  qxtest::DefinicionBase d;
  d.demo = true;
  d.filas = filas;
  return d;
}

}  // namespace cajatest

// Declares `var`, the demo company with the rows, opened as the main connection.
#define CAJA_DEMO(var, motor, filas)                                   \
  QX_BASE_TEMPORAL(var, motor, (::cajatest::Demo(filas)));             \
  var->AbrirEn(::cajatest::Principal());                               \
  ASSERT_TRUE(::cajatest::Principal().gOpenFlag)


namespace cajatest {

// A key pressed and released on the control that has the focus, and the events it caused run.
inline void Pulsa(int tecla, const QString& texto = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* foco = QApplication::focusWidget();
  if (!foco) {
    ADD_FAILURE() << "no control has the focus for key " << tecla;
    return;
  }
  QKeyEvent pulsa(QEvent::KeyPress, tecla, mods, texto);
  QApplication::sendEvent(foco, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, mods, texto);
  QApplication::sendEvent(foco, &suelta);
  QApplication::processEvents();
}
// The text typed key by key on the focused control.
inline void Teclea(const QString& texto) {
  for (QChar c : texto) Pulsa(c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode(), QString(c));
}
// The focused box emptied by keys (its text selected, then deleted).
inline void Borra() {
  Pulsa(Qt::Key_A, QString(), Qt::ControlModifier);
  Pulsa(Qt::Key_Backspace);
}

// The workstation of the window tests: unexpected boxes get their default answer.
inline app::PuestoAislado::Opciones OpcionesVentanas() {
  app::PuestoAislado::Opciones o;
  o.ahora = QDateTime(QDate(2026, 6, 15), QTime(10, 30, 0));
  o.sinRespuesta = ui::OperadorGuionado::SinRespuesta::Predeterminada;
  return o;
}

// The schema with the rows a case names.
inline qxtest::DefinicionBase Esquema(const QStringList& filas = {}) {
  qxtest::DefinicionBase d;
  d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
  d.filas = filas;
  return d;
}

}  // namespace cajatest

#define CAJA_ESQUEMA(var, motor, filas)                                \
  QX_BASE_TEMPORAL(var, motor, (::cajatest::Esquema(filas)));          \
  var->AbrirEn(::cajatest::Principal());                               \
  ASSERT_TRUE(::cajatest::Principal().gOpenFlag)
