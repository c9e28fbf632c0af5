// How the list lookup dialog shows its columns, on SQLite and PostgreSQL: the captions a query
// gives its columns head them, a column whose size the engine does not give (a view's column,
// an expression) takes the room of its longest value, and the title strip's caption stands clear
// of the buttons that lie over the strip.
#include <QApplication>
#include <QLabel>

#include "lookup/Consultas.h"

using namespace lookuptest;

namespace {

const QStringList kFilas = {
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('1', 'TORNILLO', 0)",
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('2', 'KIT DE LIMPIEZA (LAVANDINA Y 2 DETERGENTES)', 0)",
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('12345', 'CLAVO', 0)",
    "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TIPOVISTA) VALUES ('2101', 'COMERCIAL LOS ANDES S.A.', 'X', 'CL')",
};

class VistaConsulta : public Consultas {
 protected:
  QStringList Filas() const override { return kFilas; }
  // The dialog loaded on a query, shown as the operator sees it, then cancelled.
  void Muestra(const QString& sql, std::function<void(lookup::Lib_FrmCons3&)> revisa) {
    AlElegir([revisa](lookup::Lib_FrmCons3& d) {
      d.show();
      QApplication::processEvents();
      revisa(d);
      d.CmdCancelar_Click();
    });
    QString campo, where;
    motor().ConsultaSearch(sql, nullptr, "", campo, where);
    ASSERT_EQ(vistas.size(), 1);
  }
  static int MasAncho(const lookup::Lib_FrmCons3& d, int columna) {
    const QFontMetrics fm(d.ListView1->font());
    int mas = fm.horizontalAdvance(d.ListView1->TextoColumna(columna));
    for (int f = 1; f <= d.ListView1->CantidadFilas(); ++f) mas = std::max(mas, fm.horizontalAdvance(d.ListView1->Celda(f, columna)));
    return mas;
  }
};

TEST_P(VistaConsulta, TheCaptionsAQueryGivesItsColumnsHeadThem) {
  Muestra("SELECT RAZON_SOCIAL AS [Razon Social], CODIGO AS Cuenta FROM VT_CLIENTES", [](lookup::Lib_FrmCons3& d) {
    ASSERT_EQ(d.ListView1->CantidadColumnas(), 2);
    EXPECT_EQ(d.ListView1->TextoColumna(1).toStdString(), "Razon Social");
    EXPECT_EQ(d.ListView1->TextoColumna(2).toStdString(), "Cuenta");
    EXPECT_EQ(d.IndiceColumna("razon social"), 1) << "found by its caption";
  });
}

// The article view and an expression: every value shows whole in its column, whatever size the
// engine reports for a view's column.
TEST_P(VistaConsulta, ColumnsWithoutASizeTakeTheRoomOfTheirLongestValue) {
  Muestra("SELECT DESCRIPCION, IDARTICULO, DESCRIPCION + '-' + IDARTICULO AS Rotulo FROM VT_MA_ARTICULOS",
          [](lookup::Lib_FrmCons3& d) {
            ASSERT_EQ(d.ListView1->CantidadColumnas(), 3);
            EXPECT_EQ(d.ListView1->CantidadFilas(), 3);
            // The view's columns (SQLite gives their declared sizes; PostgreSQL none).
            for (int c = 1; c <= 2; ++c) {
              SCOPED_TRACE(d.ListView1->TextoColumna(c).toStdString());
              EXPECT_GE(d.ListView1->columnWidth(c - 1), MasAncho(d, c));
            }
            for (int c = 1; c <= 3; ++c) EXPECT_LE(d.ListView1->columnWidth(c - 1), d.fontMetrics().horizontalAdvance(QString(61, 'X')));
            EXPECT_GE(d.width(), d.ListView1->columnWidth(0) + d.ListView1->columnWidth(1));
          });
}

// However few its columns, the dialog shows its "CONSULTA" caption in the part of the title
// strip the three buttons leave free.
TEST_P(VistaConsulta, TheTitleStandsClearOfTheButtons) {
  for (const char* sql : {"SELECT IDARTICULO FROM V_MA_ARTICULOS", "SELECT DESCRIPCION, IDARTICULO FROM V_MA_ARTICULOS"}) {
    SCOPED_TRACE(sql);
    vistas.clear();
    Muestra(sql, [](lookup::Lib_FrmCons3& d) {
      const QRect titulo = d.Label1->contentsRect().translated(d.Label1->pos());
      EXPECT_GT(titulo.left(), d.CmdConfigurar->geometry().right());
      EXPECT_GE(titulo.width(), d.Label1->fontMetrics().horizontalAdvance(d.Label1->text())) << "room for the caption";
      EXPECT_EQ(d.Label1->text().toStdString(), "CONSULTA");
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, VistaConsulta, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
