// Article lines of a text file loaded into the voucher being entered with no window, on the demo
// company and both engines: each layout and a purchase-order file, the lines already entered kept,
// every line looked up (a bar code gives its article) and handed to the article editor on a new
// last row, a refused code's row taken by the next line, an unreadable quantity named at the end,
// and the ways out before and while reading.
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ui/MsgBox.h"
#include "voucher/load/CargaSinVentana.h"

namespace {

using ::testing::HasSubstr;
using qxtest::CargaSinVentana;
using Ingreso = qxtest::VentanaGuionada::Ingreso;
using Tipo = ui::OperadorGuionado::Tipo;
namespace Col = ::ColArticulos;

// Fixture for the text import. It inherits the session, grids and scripted window from
// CargaSinVentana, and the fixtures further down derive from it to change only Formato, the
// configured layout.
class ImportaTexto : public CargaSinVentana {
 protected:
  // Runs the import of the file, answering Yes to the question.
  void Importa(const QString& ruta) {
    // The answers are queued before the import starts because it asks its questions while it runs.
    // They are consumed in this order: the question, the file dialog, the closing box.
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Este proceso toma el contenido"));
    puesto.operador.ResponderArchivo(ruta);
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Proceso Completado!"));
    motor.ImportaTexto();
  }
};

// The two typed lines hold rows 1 and 2, so the three lines of the file must land on rows 3, 4 and
// 5.
TEST_P(ImportaTexto, AThreeLineFileFollowsTheLinesAlreadyEntered) {
  Tecleadas({QStringLiteral("1"), QStringLiteral("3")});
  Importa(Muestra("articulos_cdc_tab.txt"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "3", "1", "2", "3"})) << Mensajes();
  EXPECT_EQ(G2().TextMatrix(3, Col::Descripcion), QStringLiteral("CARTUCHO TINTA NEGRA")) << "the article's own description";
  EXPECT_EQ(G2().TextMatrix(4, Col::Descripcion), QStringLiteral("CARTUCHO TINTA COLOR")) << "a bar code enters its article";
  // The quantity cells are compared as exact text, leading blank included. Tests that care only
  // about the value read it through Num.
  EXPECT_EQ(G2().TextMatrix(3, Col::Cantidad), QStringLiteral(" 2"));
  EXPECT_EQ(G2().TextMatrix(4, Col::Cantidad), QStringLiteral(" 1.5"));
  // Row 5 shows both sides of a zero quantity: its cell reads 0 while the entry recorded for it
  // below carries 1.
  EXPECT_EQ(G2().TextMatrix(5, Col::Cantidad), QStringLiteral(" 0"));
  EXPECT_EQ(ventana.ingresos, (std::vector<Ingreso>{{3, "1", "2", true}, {4, "2", "1.5", true}, {5, "3", "1", true}}))
      << "each line through the article editor while the lines load, its quantity cleaned; a quantity of 0 enters 1";
  EXPECT_FALSE(cpte.Comprobante.CargandoLineas);
  EXPECT_EQ(ventana.cursor, (QList<bool>{true, false})) << "the wait cursor while the file is read and entered";

  const auto& cajas = puesto.operador.Mostradas();
  // The file dialog counts as a box too: question, dialog and closing message make three.
  ASSERT_EQ(cajas.size(), 3u) << Mensajes();
  EXPECT_EQ(cajas[0].prompt, QStringLiteral("Este proceso toma el contenido del archivo de texto seleccionado para "
                                            "ingresarlo a la grilla\r\nCodigo,Descripcion,Cantidad (Sep: TAB)"));
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Atencion"));
  EXPECT_EQ(cajas[0].botones, ui::vbYesNo);
  EXPECT_EQ(cajas[1].tipo, Tipo::Abrir);
  EXPECT_EQ(cajas[1].filtro, QStringLiteral("Archivos de Texto|*.Txt;"));
  EXPECT_EQ(cajas[1].titulo, QStringLiteral("Buscar Archivos"));
  EXPECT_EQ(cajas[2].prompt, QStringLiteral("Proceso Completado!"));
  EXPECT_EQ(cajas[2].titulo, QCoreApplication::applicationName());
  // No queued answer may be left over, which would mean that an expected box never appeared.
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

TEST_P(ImportaTexto, ARefusedCodesRowTakesTheNextLine) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("lineas.txt"));
  QFile f(ruta);
  // A fatal check, since the import would otherwise run on a file that was never written.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("NOEXISTE\tX\t1\r\n3\tY\t2\r\n");
  // Closing flushes the buffered text to disk, so the import, which opens the file by its path,
  // finds both lines.
  f.close();
  ventana.rechazados = {QStringLiteral("NOEXISTE")};
  Importa(ruta);
  EXPECT_EQ(Lineas(), QStringList{"3"}) << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 2.0);
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("TINTA CAPILAR CASTAÑO")) << "the article's description, not the file's";
  // Both entries name row 1: NOEXISTE is tried there and refused, then code 3 is entered on the
  // same row.
  EXPECT_EQ(ventana.ingresos, (std::vector<Ingreso>{{1, "NOEXISTE", "1", true}, {1, "3", "2", true}}));
  EXPECT_EQ(ventana.descartados, 1) << "the refused code's editor taken off";
}

TEST_P(ImportaTexto, NoOrACancelledDialogEndsQuietly) {
  Tecleadas({QStringLiteral("1"), QStringLiteral("3")});
  puesto.operador.ResponderMsgBox(ui::vbNo);
  motor.ImportaTexto();
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u);
  // Clears the boxes already shown, so the second run is counted from zero; without it the count
  // below would be three instead of two.
  puesto.operador.Limpiar();
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(QString());
  motor.ImportaTexto();
  EXPECT_EQ(puesto.operador.Mostradas().size(), 2u) << "the question and the dialog, no error box: " << Mensajes();
  EXPECT_EQ(Lineas(), (QStringList{"1", "3"}));
  EXPECT_TRUE(ventana.ingresos.empty());
  // The wait cursor is not touched until a file has been chosen.
  EXPECT_TRUE(ventana.cursor.isEmpty());
}

TEST_P(ImportaTexto, AFileThatCannotBeOpenedGoesToTheErrorRoutine) {
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(QStringLiteral("/no/existe/lineas.txt"));
  // This third answer is for the error box that follows the failed opening.
  puesto.operador.ResponderMsgBox(ui::vbAbort);
  motor.ImportaTexto();
  EXPECT_THAT(Mensajes(), HasSubstr("No se pudo abrir el archivo"));
  EXPECT_TRUE(Lineas().isEmpty());
  // The cursor is switched on before the file is opened and must be restored when the opening
  // fails.
  EXPECT_EQ(ventana.cursor, (QList<bool>{true, false}));
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

// Parameterized tests belong to the fixture they name, so each derived fixture needs its own
// instantiation and does not run these tests again.
INSTANTIATE_TEST_SUITE_P(Motores, ImportaTexto, qxtest::kMotores, qxtest::NombreMotorParam);

// ---- the other layouts

class ImportaTextoComa : public ImportaTexto {
 protected:
  QString Formato() const override {
    // The thirteen blanks are part of the configured text, so the layout has to be recognised with
    // that padding in it.
    return QStringLiteral("Codigo,Cantidad") + QString(13, QLatin1Char(' ')) + QStringLiteral("(Sep: ,) coma");
  }
};

// The dropped line takes no grid row: article 1 stays on row 1 with 3, and article 3 moves up to
// row 2 with 1.
TEST_P(ImportaTextoComa, AnUnreadableQuantityLeavesItsLineOutAndIsNamedAtTheEnd) {
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(Muestra("cantidad_ilegible_cc.txt"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Proceso Completado!"));
  motor.ImportaTexto();
  EXPECT_EQ(Lineas(), (QStringList{"1", "3"})) << "blank lines, blank codes and single fields are skipped: " << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 3.0);
  EXPECT_EQ(Num(2, Col::Cantidad), 1.0) << "the line after does not take the unreadable one's quantity";
  // The skipped line is reported in the closing box itself, not in a box of its own.
  const QString fin = puesto.operador.Ultima().prompt;
  EXPECT_THAT(fin.toStdString(), HasSubstr("Proceso Completado!"));
  EXPECT_THAT(fin.toStdString(), HasSubstr("Linea 2: 2 (cantidad \"dos\")"));
}

// The configured layout has the quantity in second place, where this file carries its unit, so a
// quantity of 4 shows that the configured layout was not applied.
TEST_P(ImportaTextoComa, APurchaseOrderFileIsReadWithItsOwnLayout) {
  Importa(Muestra("OC_000123_PROVEEDOR01.txt"));
  EXPECT_EQ(Lineas(), (QStringList{"1", "2"})) << Mensajes();
  EXPECT_EQ(Num(1, Col::Cantidad), 4.0) << "code, unit, quantity whatever the configured layout";
  EXPECT_EQ(Num(2, Col::Cantidad), 1.0);
  EXPECT_EQ(G2().TextMatrix(1, Col::UD), QStringLiteral("UN")) << "the file's unit";
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportaTextoComa, qxtest::kMotores, qxtest::NombreMotorParam);

class ImportaTextoPuntoYComa : public ImportaTexto {
 protected:
  QString Formato() const override { return QStringLiteral("Cantidad; Codigo; Descripcion; otro (sep ;)"); }
};

TEST_P(ImportaTextoPuntoYComa, TheQuantityComesFirst) {
  // Matching on the layout's text also checks that the question shows the operator the configured
  // layout.
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Cantidad; Codigo; Descripcion; otro (sep ;)"));
  puesto.operador.ResponderArchivo(Muestra("ccd_punto_y_coma.txt"));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Proceso Completado!"));
  motor.ImportaTexto();
  EXPECT_EQ(Lineas(), QStringList{"1"}) << Mensajes();
  // Code 1 and quantity 2 differ, so swapping the two fields would give article 2 with quantity 1
  // and fail here.
  EXPECT_EQ(Num(1, Col::Cantidad), 2.0);
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("CARTUCHO TINTA NEGRA"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportaTextoPuntoYComa, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
