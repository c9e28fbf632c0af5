// A control array's elements by DataField through the kept table: the same element the walk of
// IndiceCampo finds (letter case and blanks ignored, the first of equal DataFields, elements
// without a control skipped), also after an element changes its DataField, after the array holds
// another control in a place and after a control goes.
#include <gmock/gmock.h>

#include <QLineEdit>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "platform/util/widgets/Controles.h"
#include "platform/util/widgets/IndiceDataField.h"
#include "platform/vb/Error.h"

namespace {

class Arreglo : public ::testing::Test {
 protected:
  QLineEdit* Caja(const char* dataField) {
    auto* c = new QLineEdit(&ventana);
    c->setProperty("DataField", QString::fromUtf8(dataField));
    return c;
  }
  // The table and the walk agree on every name.
  template <class A>
  void MismoQueLaRecorrida(const A& arreglo, std::initializer_list<const char*> nombres) {
    for (const char* n : nombres) {
      const QString nombre = QString::fromUtf8(n);
      SCOPED_TRACE(n);
      const int esperado = util::TieneCampo(nombre, arreglo) ? util::IndiceCampo(nombre, arreglo) : -1;
      EXPECT_EQ(indice.Indice(nombre, arreglo), esperado);
    }
  }

  QWidget ventana;
  util::IndiceDataField indice;
};

TEST_F(Arreglo, FindsWhatTheWalkFinds) {
  const std::array<QLineEdit*, 6> campos = {Caja("Cuenta"), nullptr, Caja(" Fecha "), Caja("CUENTA"), Caja(""),
                                            Caja("Número")};
  MismoQueLaRecorrida(campos, {"Cuenta", "cuenta", "  CUENTA  ", "fecha", "FECHA ", "", "  ", "Numero", "número",
                               "NÚMERO", "otro"});
  EXPECT_EQ(indice.Indice(QStringLiteral("cuenta"), campos), 0);  // the first of the two
  EXPECT_EQ(indice.Indice(QStringLiteral("fecha"), campos), 2);
  EXPECT_EQ(indice.Indice(QStringLiteral("otro"), campos), -1);
  EXPECT_EQ(indice.IndiceObligado(QStringLiteral("FECHA"), campos), 2);
  try {
    indice.IndiceObligado(QStringLiteral("otro"), campos);
    ADD_FAILURE() << "no error for a DataField no element bears";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), util::kErrSinElemento);
  }
}

TEST_F(Arreglo, FollowsTheElementsAndTheirDataFields) {
  std::vector<QLineEdit*> campos = {Caja("Cuenta"), Caja("Fecha"), Caja("Letra")};
  ASSERT_EQ(indice.Indice(QStringLiteral("Fecha"), campos), 1);
  // An element takes another DataField.
  campos[1]->setProperty("DataField", QStringLiteral("Vencimiento"));
  MismoQueLaRecorrida(campos, {"Fecha", "Vencimiento"});
  // An element takes the DataField of an earlier one: the earlier stays the one found.
  campos[2]->setProperty("DataField", QStringLiteral("CUENTA"));
  MismoQueLaRecorrida(campos, {"Cuenta", "Letra"});
  // The earlier one loses it.
  campos[0]->setProperty("DataField", QVariant());
  MismoQueLaRecorrida(campos, {"Cuenta"});
  // Another control in a place, and one more place.
  campos[1] = Caja("Sucursal");
  campos.push_back(Caja("Numero"));
  MismoQueLaRecorrida(campos, {"Vencimiento", "Sucursal", "Numero", "Cuenta"});
  // A place left without a control, and a control that goes while the array still names it
  // elsewhere: its place emptied first.
  campos[1] = nullptr;
  MismoQueLaRecorrida(campos, {"Sucursal", "Numero"});
  std::unique_ptr<QLineEdit> ida(Caja("Letra"));
  campos[0] = ida.get();
  EXPECT_EQ(indice.Indice(QStringLiteral("Letra"), campos), 0);
  campos[0] = nullptr;
  ida.reset();
  MismoQueLaRecorrida(campos, {"Letra", "Cuenta", "Numero"});
}

}  // namespace
