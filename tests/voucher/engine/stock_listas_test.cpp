// The pipe lists of lots, series and positions, the lot routines of a line and the pick requests.
#include <gtest/gtest.h>

#include <QString>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "support/Puesto.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ListasSerieLote.h"
#include "voucher/engine/ServiciosStock.h"

namespace {

namespace L = voucher::listas;

// Given as a code point, so the separator doesn't hang on how the source file is encoded.
const QChar kFF = QChar(0x00FF);

// "|" stands for itself, "~" for the lot separator (character 255).
QString T(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('~'), kFF); }

// In these lists the leading pipe is optional, and a missing closing pipe is read as if it were
// there: "|A|B" splits like "|A|B|".
TEST(ListasSerieLote, SplitIndexCountAndSearch) {
  const struct {
    const char* lista;
    // Items come out trimmed, with one empty part after the last, so the count is the number of
    // parts less one: "||" gives two empty parts and counts 1.
    QStringList partes;
    int cantidad;
  } descomposiciones[] = {
      {"", {""}, 0},         {"|", {""}, 0},          {"||", {"", ""}, 1},        {"A", {"A", ""}, 1},
      {"|A|B", {"A", "B", ""}, 2}, {"| a |b|", {"a", "b", ""}, 2}, {"|-|-|", {"-", "-", ""}, 2},
  };
  for (const auto& c : descomposiciones) {
    EXPECT_EQ(L::DescomponeSerieLote(T(c.lista)), c.partes) << c.lista;
    EXPECT_EQ(L::Cantidad_Series_Lotes(T(c.lista)), c.cantidad) << c.lista;
  }
  // Extraction is by position from 1 and, unlike the split, keeps the blanks of an item. An
  // unclosed last item reads as empty ("|A|B" at 2), though a text without pipes is its own first
  // item; positions 0 and past the end give an empty text.
  const struct {
    const char* lista;
    int posicion;
    const char* item;
  } extracciones[] = {{"|A|B", 2, ""}, {"A", 1, "A"}, {"| a |", 1, " a "}, {"|A|B|", 0, ""}, {"|A|B|", 3, ""},
                      {"|A~|B7~|", 2, "B7~"}};
  for (const auto& c : extracciones) EXPECT_EQ(L::ExtraeSerieLote(T(c.lista), c.posicion), T(c.item)) << c.lista;

  // A miss isn't 0 but one past the last item (3 in a list of two), so a caller has to compare
  // with the count; 0 comes back for an empty list.
  EXPECT_EQ(L::Busca_Lotes_Series(QString(), QStringLiteral("A")), 0);
  EXPECT_EQ(L::Busca_Lotes_Series(T("|A|B|"), QStringLiteral("b")), 2);
  EXPECT_EQ(L::Busca_Lotes_Series(T("|A|B|"), QStringLiteral("C")), 3);
  EXPECT_EQ(L::Busca_Lotes_Series(T("|A12~|B7~|"), T("B7~")), 2);

  // The flag chooses between distinct items (false) and all of them (true): A, A, B count 2 or 3.
  // The lots are counted when the series list is empty, and the two lists are never added
  // together.
  EXPECT_EQ(L::Cuenta_Series_Lotes(T("|A|A|B|"), QString(), false), 2);
  EXPECT_EQ(L::Cuenta_Series_Lotes(T("|A|A|B|"), QString(), true), 3);
  EXPECT_EQ(L::Cuenta_Series_Lotes(T("|S1|S2|"), T("|L1|L2|"), false), 2);
  EXPECT_EQ(L::Cuenta_Series_Lotes(QString(), T("|L1|L1|"), false), 1);
  EXPECT_EQ(L::Cuenta_Series_Lotes(QString(), QString(), true), 0);

  // The first list picks the position: the first value other than 0 or "-" is the third, hence L3.
  // The lot is cut at its separator, and no such value gives an empty text.
  EXPECT_EQ(L::ExtraeSerieLoteConValor(T("|0|-|5|"), T("|L1|L2|L3|")), QStringLiteral("L3"));
  EXPECT_EQ(L::ExtraeSerieLoteConValor(T("|0|2|"), T("|A12~|B7~|")), QStringLiteral("B7"));
  EXPECT_EQ(L::ExtraeSerieLoteConValor(T("|0|-|"), T("|L1|L2|")), QString());

  // Each distinct item is written after a blank; empty ones and repeats in another letter case
  // drop out.
  EXPECT_EQ(L::StrSerieLote(T("|A||a|B|")), QStringLiteral(" A B"));
  EXPECT_EQ(L::StrSerieLote(QStringLiteral("A")), QString());
  EXPECT_EQ(L::InsertaCHR255(T("|A|B|")), T("|A~|B~|"));
  EXPECT_EQ(L::InsertaCHR255(QString()), QStringLiteral("|"));

  QStringList posiciones, cantidades, lotes;
  // Quantities travel inside the position items, after "*", and lots pair with them by index. All
  // three results keep the empty closing part, so their lengths match.
  L::DescomponePosicionCantidadLote(T("|P1*3|P2*2|"), T("|L1|L2|"), posiciones, cantidades, lotes);
  EXPECT_EQ(posiciones, (QStringList{"P1", "P2", ""}));
  EXPECT_EQ(cantidades, (QStringList{"3", "2", ""}));
  EXPECT_EQ(lotes, (QStringList{"L1", "L2", ""}));
}

TEST(LotesDeLaLinea, RealLotsAndGrouping) {
  qxtest::Puesto puesto;
  // LotesReales: the lots with a quantity, stopping at the first blank item.
  const struct {
    // The result is cut at the separator. A lot beyond the end of the quantities counts as having
    // none, and a purely numeric lot comes back padded with blanks on the left.
    const char* lotes;
    const char* cantidades;
    const char* reales;
  } reales[] = {{"|L1~x|L2~y|", "|0|5|", "L2"},
                {"|L1~|  |L3~|", "|1|1|1|", "L1"},
                {"|L1~|L2~|L3~|", "|1|", "L1"},
                {"|123~|", "|2|", "                      123"}};
  for (const auto& c : reales) EXPECT_EQ(L::LotesReales(T(c.lotes), T(c.cantidades)), T(c.reales)) << c.lotes;

  // AgruparLotes over rows of the article grid.
  const struct {
    // With both flags "0" the results are emptied; with a flag on and no items they are a lone
    // "|".
    const char* pideSerie;
    const char* pideLote;
    // Grouping compares the whole item, text after the separator included, so "A~x" and "A~y" stay
    // apart. In the first row A adds 2 + 4 = 6 at its first place, and a missing quantity adds 0.
    const char* lotes;
    const char* cantidades;
    const char* agrupados;
    const char* sumas;
  } filas[] = {
      {"0", "1", "|A~|B~|A~|", "|2|3|4|", "|A~|B~|", "|6|3|"},
      {"0", "1", "|A~|A~|A~|", "|1|1,5|2|", "|A~|", "|4,5|"},
      {"0", "1", "|A~x|A~y|", "|1|2|", "|A~x|A~y|", "|1|2|"},
      {"0", "1", "|A~|B~|C~|", "|1|", "|A~|B~|C~|", "|1|0|0|"},
      {"0", "0", "", "", "", ""},
      {"0", "1", "", "", "|", "|"},
      {"-1", "0", "|S1|s1|", "|1|1|", "|S1|", "|2|"},
  };
  ui::FlexGrid g;
  g.SetCols(100);
  g.SetRows(2);
  for (const auto& c : filas) {
    g.SetTextMatrix(1, 22, QString::fromUtf8(c.pideSerie));
    g.SetTextMatrix(1, 23, QString::fromUtf8(c.pideLote));
    g.SetTextMatrix(1, 24, T(c.lotes));
    g.SetTextMatrix(1, 25, T(c.cantidades));
    // Starting from "x" shows that the routine overwrites both results even when the row asks for
    // neither series nor lots.
    QString lotes = QStringLiteral("x"), sumas = QStringLiteral("x");
    L::AgruparLotes(g, lotes, sumas, 1);
    EXPECT_EQ(lotes, T(c.agrupados)) << c.lotes;
    EXPECT_EQ(sumas, T(c.sumas)) << c.lotes;
  }
}

// The pick dialog as the tests drive it: it records what it was given and answers lists.
class DialogoDePrueba : public voucher::DialogoLotesSeries {
 public:
  // The counters belong to the test, since a new dialog is made per request and handed over to the
  // engine.
  int* mostrado;
  int* aceptado;
  DialogoDePrueba(int* m, int* a) : mostrado(m), aceptado(a) {}
  void CargaDatos() override { cargado = true; }
  void MostrarModal() override {
    // Counts across requests, so a later unseen one must leave the total as it was.
    ++*mostrado;
    Lotes = QStringLiteral(" |L1| ");
    Series = QStringLiteral("|S1|");
  }
  void CmdAceptar_Click() override {
    ++*aceptado;
    // On this path Series carries the quantity of each lot, 3 + 2 = 5, the same total as Cantidad.
    Lotes = T("|L1~|L2~|");
    Series = QStringLiteral("|3|2|");
    Cantidad = 5;
  }
  bool cargado = false;
};

TEST(PedidosDeLotes, TheDialogIsFilledShownAndRead) {
  qxtest::Puesto puesto;
  voucher::ClsCmnCptes motor;
  int mostrado = 0, aceptado = 0;
  DialogoDePrueba* ultimo = nullptr;
  voucher::ServiciosStock::Actual().fabricaLotesSeries = [&] {
    auto d = std::make_unique<DialogoDePrueba>(&mostrado, &aceptado);
    // Borrowed from the pointer being handed over; later it is only compared with null, never
    // followed, as the dialog may be gone by then.
    ultimo = d.get();
    return d;
  };
  // Incoming: nothing asked for a quantity of 0.
  QString series = QStringLiteral("x"), lotes = QStringLiteral("x");
  motor.PideSerieLote(QStringLiteral("A1"), 0, QString(), QString(), series, lotes, true, true, false);
  EXPECT_EQ(series, QString());
  EXPECT_EQ(lotes, QString());
  EXPECT_EQ(mostrado, 0);
  motor.PideSerieLote(QStringLiteral("A1"), 2, QStringLiteral("|S0|"), QStringLiteral("|L0|"), series, lotes, true, false,
                      false);
  EXPECT_EQ(mostrado, 1);
  EXPECT_EQ(series, QStringLiteral("|S1|"));
  // The answer replaces the lists passed in, and the blanks around " |L1| " are trimmed off.
  EXPECT_EQ(lotes, QStringLiteral("|L1|"));

  // Outgoing, accepted unseen, with the lots the other rows of the article hold.
  ui::FlexGrid g;
  g.SetCols(100);
  g.SetRows(3);
  for (int fila : {1, 2}) g.SetTextMatrix(fila, 0, QStringLiteral("A1"));
  g.SetTextMatrix(1, 24, QStringLiteral("|A|"));
  g.SetTextMatrix(1, 25, QStringLiteral("|1|"));
  g.SetTextMatrix(2, 24, QStringLiteral("|B|"));
  g.SetTextMatrix(2, 25, QStringLiteral("|2|"));
  QString lotesEnGrid, cantidadesEnGrid;
  // The article matches whatever its letter case, and the lists of its rows are joined in row
  // order.
  motor.CuentaLotesEnGrilla(g, QStringLiteral("a1"), lotesEnGrid, cantidadesEnGrid);
  EXPECT_EQ(lotesEnGrid, QStringLiteral("|A|B|"));
  EXPECT_EQ(cantidadesEnGrid, QStringLiteral("|1|2|"));
  // Passed by reference: 6 are requested and the dialog's 5 comes back.
  double cantidad = 6;
  QString deposito = QStringLiteral("1"), nuevosLotes, nuevasCantidades;
  motor.PideSerieLote_Salidas(g, QStringLiteral("A1"), QStringLiteral("ALCOHOL"), cantidad, QString(), QString(),
                              nuevosLotes, nuevasCantidades, true, false, false, deposito, false);
  EXPECT_EQ(aceptado, 1);
  EXPECT_EQ(mostrado, 1);
  ASSERT_NE(ultimo, nullptr);
  EXPECT_EQ(nuevosLotes, T("|L1~|L2~|"));
  EXPECT_EQ(nuevasCantidades, QStringLiteral("|3|2|"));
  EXPECT_EQ(cantidad, 5);
  // The factory captures locals of this test by reference, so it mustn't outlive them; the last
  // request also needs it gone.
  voucher::ServiciosStock::Actual().Reset();

  // Without a registered dialog the request reports under its name; Abort leaves the lists.
  puesto.operador.ResponderMsgBox(ui::vbAbort, QStringLiteral("Ha ocurrido el Siguiente Error"));
  series = QStringLiteral("queda");
  motor.PideSerieLote(QStringLiteral("A1"), 2, QString(), QString(), series, lotes, true, false, false);
  EXPECT_EQ(series, QStringLiteral("queda"));
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_TRUE(puesto.operador.Mostradas()[0].titulo.contains(QStringLiteral("PideSerieLote")));
}

}  // namespace
