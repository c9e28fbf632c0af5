// The save's re-totalling of the article rows, both engines: F2 walks every article row again
// from the customer's VAT condition. With the last sales not asked for, the rows' codes are
// checked without writing the hidden cell editor; with them asked for, the editor is written on
// every row. Either way the press ends alike: the same messages, the totals reached, the grid on
// the same cell, and the cell editor hidden with the same text, properties and undo.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include "platform/util/widgets/Controles.h"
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
    w->ChkUltimosDiez->setChecked(ultimasVentas);
    w->DescargarFormTotales();
    const int antes = dialogos.Totalizados();
    Graba();
    Final f;
    f.mensajes = Mensajes();
    f.totalizados = dialogos.Totalizados() - antes;
    f.fila = G2().Row();
    f.columna = G2().Col();
    f.filaRechazada = w->Validacion.FilaRechazada;
    QLineEdit* e = w->txtEdit2;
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
  const struct {
    const char* caso;
    int lineas;
  } casos[] = {{"three lines", 3}, {"forty lines", 40}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The same voucher twice over: once with the editor written on every row, once without.
    Lineas(c.lineas);
    G2().MoverA(G2().Rows() - 1, Col::Codigo);
    const Final escribiendo = Pulsa(true);
    EXPECT_EQ(escribiendo.totalizados, 1) << escribiendo.mensajes;
    ASSERT_NO_FATAL_FAILURE(ClienteConClave("2101"));
    w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("26"));
    Lineas(c.lineas);
    G2().MoverA(G2().Rows() - 1, Col::Codigo);
    const Final sinEscribir = Pulsa(false);
    EXPECT_EQ(sinEscribir.totalizados, 1) << sinEscribir.mensajes;
    EXPECT_EQ(sinEscribir, escribiendo);
    EXPECT_TRUE(sinEscribir.oculto);
    ASSERT_NO_FATAL_FAILURE(ClienteConClave("2101"));
    w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("27"));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, RecorridoArticulos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
