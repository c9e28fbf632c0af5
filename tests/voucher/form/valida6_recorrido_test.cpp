// The save's re-totalling of the article rows, both engines: F2 walks every article row again
// from the customer's VAT condition. With the last sales not asked for, the rows' codes are
// checked without writing the hidden cell editor; with them asked for, the editor is written on
// every row. Either way the press ends alike: the same messages, the totals reached, the grid on
// the same cell, and the cell editor hidden with the same text, properties and undo, also when a
// row's check wrote another code into the editor before refusing the row.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include "platform/util/widgets/Controles.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaLineasCopiadas.h"

namespace Col = ::ColArticulos;

namespace {

// What the press leaves that the walk's way of checking could change.
struct Final {
  std::string mensajes;
  int totalizados = 0;
  int fila = 0, columna = 0, filaRechazada = 0;
  bool oculto = false, deshacer = false, modificado = false;
  QString texto, campo, tabla;
  int largo = 0;
  bool operator==(const Final&) const = default;
};

void PrintTo(const Final& f, std::ostream* os) {
  *os << "{" << f.mensajes << " totals=" << f.totalizados << " cell=" << f.fila << "," << f.columna
      << " refused=" << f.filaRechazada << " hidden=" << f.oculto << " undo=" << f.deshacer << " modified=" << f.modificado
      << " text='" << f.texto.toStdString() << "' field=" << f.campo.toStdString() << " table=" << f.tabla.toStdString()
      << " length=" << f.largo << "}";
}

class RecorridoArticulos : public qxtest::VentanaLineasCopiadas {
 protected:
  Final Pulsa(bool ultimasVentas) {
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkUltimosDiez"))->setChecked(ultimasVentas);
    w->DescargarFormTotales();
    const int antes = dialogos.Totalizados();
    Graba();
    Final f;
    f.mensajes = Mensajes();
    f.totalizados = dialogos.Totalizados() - antes;
    f.fila = G2().Row();
    f.columna = G2().Col();
    f.filaRechazada = w->Validacion.FilaRechazada;
    QLineEdit* e = qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"));
    f.oculto = e->isHidden();
    f.deshacer = e->isUndoAvailable();
    f.modificado = e->isModified();
    f.texto = e->text();
    f.campo = util::DataFieldDe(e);
    f.tabla = util::TagDe(e);
    f.largo = e->maxLength();
    return f;
  }
};

TEST_P(RecorridoArticulos, ThePressEndsAlikeWithTheEditorWrittenOnEveryRowOrOnlyAtTheEnd) {
  // Two articles typed by their bar codes, whose rows' checks write the article's own code into
  // the editor and then refuse the row: one blocked for sales (the editor keeps the code), one
  // missing from the customer's price list (that check empties the editor).
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, SUSPENDIDOV, TasaIVA, "
                                "CODIGOBARRA) VALUES ('BLOQ', 'BLOQUEADO PARA VENTAS', '   1', '   1', 1, 21, 'B9')"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', 'BLOQ', 500, 'V')"));
  base->Ejecutar(QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, "
                                "Exento, Impuestos, ConIva, TasaIVA) VALUES ('BLOQ', '   1', 'V', 500, '1', 0, 0, 0, 21)"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, TasaIVA, CODIGOBARRA) "
                                "VALUES ('FUERA', 'FUERA DE LISTA', '   1', '   1', 21, 'B8')"));
  const struct {
    const char* caso;
    int lineas;
    int fila;            // the row typed as a bar code (0: none)
    const char* barra;   // its bar code
    const char* editor;  // the editor's text after the refusal
  } casos[] = {{"three lines", 3, 0, "", ""},
               {"forty lines", 40, 0, "", ""},
               {"a blocked article typed by its bar code", 12, 7, "B9", "BLOQ"},
               {"an article out of the list typed by its bar code", 12, 5, "B8", ""}};
  int numero = 26;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const auto prepara = [&] {
      Lineas(c.lineas);
      if (c.fila > 0) G2().SetTextMatrix(c.fila, Col::Codigo, QString::fromLatin1(c.barra));
      G2().MoverA(G2().Rows() - 1, Col::Codigo);
    };
    const int totalizados = c.fila > 0 ? 0 : 1;
    // The same voucher twice over: once with the editor written on every row, once without.
    prepara();
    const Final escribiendo = Pulsa(true);
    EXPECT_EQ(escribiendo.totalizados, totalizados) << escribiendo.mensajes;
    ASSERT_NO_FATAL_FAILURE(ClienteConClave("2101"));
    w->PoneCampo(QStringLiteral("NUMERO"), QString::number(numero++));
    prepara();
    const Final sinEscribir = Pulsa(false);
    EXPECT_EQ(sinEscribir.totalizados, totalizados) << sinEscribir.mensajes;
    EXPECT_EQ(sinEscribir, escribiendo);
    EXPECT_TRUE(sinEscribir.oculto);
    if (c.fila > 0) {
      EXPECT_EQ(sinEscribir.filaRechazada, c.fila) << sinEscribir.mensajes;
      EXPECT_EQ(sinEscribir.texto, QString::fromLatin1(c.editor)) << sinEscribir.mensajes;
    }
    ASSERT_NO_FATAL_FAILURE(ClienteConClave("2101"));
    w->PoneCampo(QStringLiteral("NUMERO"), QString::number(numero++));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, RecorridoArticulos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
