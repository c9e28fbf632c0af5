#pragma once
// What the tests of the article windows share: a database of the schema on each engine, opened as
// the session's main connection, with the stock movement rows and positions a case names; the
// keys and clicks of the operator on the windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QStringList>

#include "data/DB_Dll.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/engine/ListasSerieLote.h"
#include "support/ClicGrilla.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace articulostest {

inline const QString kSep = QString(voucher::listas::kSeparadorLote);

// A stock movement of article `articulo` in deposit 1 (an entry when the quantity is positive).
inline QString Movimiento(const QString& articulo, const QString& lote, const QString& serie, const QString& posicion,
                          const QString& cantidad, const QString& unidad = QStringLiteral("   1")) {
  const auto lit = [](const QString& v) { return v.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + v + QLatin1Char('\''); };
  return QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, IDDEPOSITO, IDPOSICION, IDARTICULO, "
                        "NROLOTE, NROSERIE, IDUNIDAD, CANTIDAD, CANTIDADUD, IDUNIDADBASE, UNEGOCIO) VALUES ('AJP', "
                        "'000100000009X', 0, '05/01/2024', '   1', ") +
         lit(posicion) + QStringLiteral(", '") + articulo + QStringLiteral("', ") + lit(lote) + QStringLiteral(", ") + lit(serie) +
         QStringLiteral(", '") + unidad + QStringLiteral("', ") + cantidad + QStringLiteral(", ") + cantidad + QStringLiteral(", '") +
         unidad + QStringLiteral("', '   1')");
}

inline QString Posicion(const QString& posicion, int orden) {
  return QStringLiteral("INSERT INTO MA_POSICIONES (IDPOSICION, DESCRIPCION, IDDEPOSITO, ORDENINGRESO) VALUES ('") + posicion +
         QStringLiteral("', '") + posicion + QStringLiteral("', '   1', ") + QString::number(orden) + QStringLiteral(")");
}

// The texts of a grid column over its data rows.
inline QStringList Columna(const ui::FlexGrid& g, int col) {
  QStringList r;
  for (int f = 1; f < g.Rows(); ++f) r << g.TextMatrix(f, col);
  return r;
}

class BaseArticulos : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;

  // The schema and the rows, opened as the main connection.
  void Abre(const QStringList& filas) {
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    d.filas = filas;
    QX_BASE_TEMPORAL(b, GetParam(), d);
    base = std::move(b);
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ASSERT_TRUE(ModGlobal::Estado().DbDllPrincipal().gOpenFlag);
  }
  bool Listo() const { return base && !HasFatalFailure() && !IsSkipped(); }
  ui::OperadorGuionado& Operador() { return puesto.operador; }
};

// A key pressed and released on `destino`, and the events it caused run.
inline void Tecla(QWidget* destino, int tecla, const QString& texto = QString()) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &suelta);
  QApplication::processEvents();
}

// The key on the control that has the focus.
inline void Pulsa(int tecla, const QString& texto = QString()) {
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr) << "no control has the focus for key " << tecla;
  Tecla(foco, tecla, texto);
}

inline void Teclea(const QString& texto) {
  for (QChar c : texto) Pulsa(c.toUpper().unicode(), QString(c));
}

// A click of the left button on a cell of the grid.
inline void Clic(ui::FlexGridView* vista, int fila, int col) { qxtest::ClicCelda(vista, fila, col); }

// The window shown and active, its grid with the focus.
inline void Activa(QWidget* ventana, QWidget* foco) {
  ventana->show();
  QApplication::setActiveWindow(ventana);
  foco->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
}

}  // namespace articulostest
